/*
 * Piano-roll editor for the processor's step sequencer. Columns are the steps up to
 * `getSequencerLength()`, and rows are notes from the processor's grid base over its octave count.
 * `geometry()` is recomputed from processor state and component size on every hit test and paint,
 * so nothing about the layout is stored. A left press places a note, or starts erasing when it
 * hits the note already there, and a drag carries that action across the steps it passes. A right
 * press toggles accent. Writes go through `setSequencerStep`, and reads come from the processor's
 * atomic step arrays.
 */
#include "editor/components/SeqGrid.h"

#include "editor/look/Palette.h"
#include "processor/ZentrikAudioProcessor.h"

#include <cmath>

namespace
{
// Stored note value for a rest. Painting skips any negative note.
constexpr int restNote = -1;
constexpr int plainVelocity = 100;
constexpr int accentVelocity = 127;
// Velocities of 120 or more count as accented. Right-click toggles between 100 and 127.
constexpr int accentThreshold = 120;
// SEQ_RATE values from 3 up are drawn with triplet bars of 12 steps and beats of 3.
constexpr int firstTripletRate = 3;
constexpr int straightBar = 16, straightBeat = 4;
constexpr int tripletBar = 12, tripletBeat = 3;
// Octave number given to middle C in the C-row labels.
constexpr int middleCOctave = 4;
constexpr float labelMaxHeight = 11.0f;
constexpr float warningHeight = 11.0f;

const juce::Colour background { 0xff141414 };
const juce::Colour blackKeyRow { 0xff171717 };
const juce::Colour whiteKeyRow { 0xff1f1f1f };
const juce::Colour blackKey { 0xff1a1a1a };
const juce::Colour whiteKey { 0xffd9d5cc };
const juce::Colour octaveLine { 0xff3a3a3a };
const juce::Colour barLine { 0xff5a5a5a };
const juce::Colour beatLine { 0xff3a3a3a };
const juce::Colour stepLine { 0xff262626 };
const juce::Colour playColumn { 0x203fd0b0 };
const juce::Colour noteColour { 0xff3fd0b0 };
const juce::Colour accentColour { 0xffff5a36 };
const juce::Colour warningColour { 0xffffb020 };

bool isBlackKey (int note)
{
    // Pitch classes 1, 3, 6, 8 and 10 are the black keys.
    switch (note % 12)
    {
        case 1: case 3: case 6: case 8: case 10: return true;
        default: return false;
    }
}
} // namespace

SeqGrid::SeqGrid (ZentrikAudioProcessor& processorToEdit)
    : processor (processorToEdit),
      rateValue (processorToEdit.parameters.getRawParameterValue ("SEQ_RATE"))
{
}

int SeqGrid::getBottomNote() const
{
    // The bottom row is the processor's grid base passed through `limitGridBase` together with the
    // octave count.
    return ZentrikAudioProcessor::limitGridBase (processor.gridBase.load(), processor.gridOctaves.load());
}

int SeqGrid::getTopNote() const
{
    // The top row is inclusive, so there are 12 × octaves + 1 rows. For example, 2 octaves from C
    // give 25 rows, with C at both ends.
    return getBottomNote() + 12 * ZentrikAudioProcessor::limitGridOctaves (processor.gridOctaves.load());
}

SeqGrid::Geometry SeqGrid::geometry() const
{
    Geometry geo;
    // A length of at least 1 keeps the column width division defined.
    geo.length = juce::jmax (1, processor.getSequencerLength());
    geo.bottomNote = getBottomNote();
    geo.topNote = getTopNote();
    geo.rows = geo.topNote - geo.bottomNote + 1;
    geo.gridWidth = (float) juce::jmax (getWidth() - gridLeft, 0);
    geo.columnWidth = geo.gridWidth / (float) geo.length;
    geo.rowHeight = (float) getHeight() / (float) geo.rows;
    return geo;
}

int SeqGrid::stepAtX (float x) const
{
    const auto geo = geometry();
    // A zero or NaN column width, or a non-finite x, falls back to step 0. Otherwise the result is
    // clamped to 0..length - 1.
    if (! (geo.columnWidth > 0.0f) || ! std::isfinite (x))
        return 0;
    const auto column = (x - (float) gridLeft) / geo.columnWidth;
    return (int) juce::jlimit (0.0f, (float) (geo.length - 1), std::trunc (column));
}

int SeqGrid::noteAtY (float y) const
{
    const auto geo = geometry();
    if (! (geo.rowHeight > 0.0f) || ! std::isfinite (y))
        return geo.topNote;
    // Row 0 is the top note, so a larger y gives a lower note. A y beyond either edge is clamped
    // to the end rows.
    const auto row = (int) juce::jlimit (0.0f, (float) (geo.rows - 1), std::trunc (y / geo.rowHeight));
    return geo.topNote - row;
}

void SeqGrid::writeStep (int index, int note, int velocity)
{
    processor.setSequencerStep (index, note, velocity);
}

void SeqGrid::mouseDown (const juce::MouseEvent& e)
{
    const int step = stepAtX (e.position.x);
    const int note = noteAtY (e.position.y);
    const int current = processor.stepNotes[(size_t) step].load();

    if (e.mods.isRightButtonDown())
    {
        if (current >= 0)
        {
            const bool accented = processor.stepVelocities[(size_t) step].load() >= accentThreshold;
            // Right-click changes only the velocity of an existing note; on a rest it does
            // nothing. Resetting `lastDragStep` to -1 makes the following drag do nothing.
            writeStep (step, current, accented ? plainVelocity : accentVelocity);
        }
        lastDragStep = -1;
    }
    else
    {
        // Pressing the cell that already holds this step's note erases it. The drag that follows
        // erases too.
        eraseMode = note == current;
        writeStep (step, eraseMode ? restNote : note, plainVelocity);
        lastDragStep = step;
    }

    repaint();
}

void SeqGrid::mouseDrag (const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown() || lastDragStep < 0)
        return;

    const int target = stepAtX (e.position.x);
    const int note = noteAtY (e.position.y);
    // Walks from the last step towards the new one. For example, from 3 to 6 it covers 3, 4, 5 and
    // 6; from 6 to 3 it covers 6, 5, 4 and 3.
    const int direction = target >= lastDragStep ? 1 : -1;

    // Every step between the last event and this one, so a fast drag leaves no gaps.
    for (int step = lastDragStep;; step += direction)
    {
        if (eraseMode)
            writeStep (step, restNote, plainVelocity);
        else if (processor.stepNotes[(size_t) step].load() != note)
            writeStep (step, note, plainVelocity);

        if (step == target)
            break;
    }

    lastDragStep = target;
    repaint();
}

void SeqGrid::paint (juce::Graphics& g)
{
    const auto geo = geometry();
    g.fillAll (background);
    paintKeysAndRows (g, geo);
    paintStepLines (g, geo);

    // The play column is drawn before the notes, so the notes stay on top of it.
    if (playStep >= 0 && playStep < geo.length)
    {
        g.setColour (playColumn);
        g.fillRect (juce::Rectangle<float> ((float) gridLeft + (float) playStep * geo.columnWidth, 0.0f,
                                            geo.columnWidth, (float) getHeight()));
    }

    paintNotes (g, geo);
}

void SeqGrid::paintKeysAndRows (juce::Graphics& g, const Geometry& geo) const
{
    // The label font follows the row height but never exceeds 11 px.
    const auto labelFont = juce::Font (juce::jmin (geo.rowHeight + 1.0f, labelMaxHeight), juce::Font::bold);

    for (int row = 0; row < geo.rows; ++row)
    {
        const int note = geo.topNote - row;
        const bool black = isBlackKey (note);
        const float y = (float) row * geo.rowHeight;

        g.setColour (black ? blackKeyRow : whiteKeyRow);
        g.fillRect (juce::Rectangle<float> ((float) gridLeft, y, geo.gridWidth, geo.rowHeight));
        g.setColour (black ? blackKey : whiteKey);
        g.fillRect (juce::Rectangle<float> (0.0f, y, (float) keyStripWidth, geo.rowHeight - 1.0f));

        // Each C row gets an octave line along its bottom edge and its note name on the key strip.
        if (note % 12 == 0)
        {
            g.setColour (octaveLine);
            g.fillRect (juce::Rectangle<float> ((float) gridLeft, y + geo.rowHeight - 1.0f, geo.gridWidth, 1.0f));
            g.setColour (uiBlack);
            g.setFont (labelFont);
            g.drawText (juce::MidiMessage::getMidiNoteName (note, true, true, middleCOctave),
                        juce::Rectangle<int> (0, (int) y, keyStripWidth - 2, (int) geo.rowHeight),
                        juce::Justification::centredRight, true);
        }
    }
}

void SeqGrid::paintStepLines (juce::Graphics& g, const Geometry& geo) const
{
    // The finiteness check comes before the cast to int.
    const bool triplet = rateValue != nullptr && std::isfinite (rateValue->load())
                         && (int) rateValue->load() >= firstTripletRate;
    const int bar = triplet ? tripletBar : straightBar;
    const int beat = triplet ? tripletBeat : straightBeat;

    // Runs to `length` inclusive so the grid also gets a closing line at its right edge.
    for (int j = 0; j <= geo.length; ++j)
    {
        g.setColour (j % bar == 0 ? barLine : (j % beat == 0 ? beatLine : stepLine));
        g.fillRect (juce::Rectangle<float> ((float) gridLeft + (float) j * geo.columnWidth, 0.0f, 1.0f, (float) getHeight()));
    }
}

void SeqGrid::paintNotes (juce::Graphics& g, const Geometry& geo) const
{
    int outside = 0;

    for (int i = 0; i < geo.length; ++i)
    {
        const int note = processor.stepNotes[(size_t) i].load();
        if (note < 0)
            continue;
        // Notes outside the shown rows are counted instead of drawn, so they can be reported in
        // the warning.
        if (note < geo.bottomNote || note > geo.topNote)
        {
            ++outside;
            continue;
        }

        auto colour = processor.stepVelocities[(size_t) i].load() < accentThreshold ? noteColour : accentColour;
        // The playing step's note is brightened whatever its colour.
        if (i == playStep)
            colour = colour.brighter (0.6f);

        g.setColour (colour);
        g.fillRoundedRectangle (juce::Rectangle<float> ((float) gridLeft + (float) i * geo.columnWidth + 1.5f,
                                                        (float) (geo.topNote - note) * geo.rowHeight + 1.0f,
                                                        geo.columnWidth - 3.0f, geo.rowHeight - 2.0f),
                                2.0f);
    }

    if (outside > 0)
    {
        g.setColour (warningColour);
        g.setFont (juce::Font (warningHeight, juce::Font::bold));
        // The warning is right-aligned along the top of the grid area.
        g.drawText (juce::String (outside) + " note(s) outside the visible grid: use OCT - / OCT +",
                    juce::Rectangle<float> (48.0f, 6.0f, juce::jmax (geo.gridWidth - 12.0f, 0.0f),
                                            juce::jmax ((float) getHeight() - 12.0f, 0.0f)).toNearestInt(),
                    juce::Justification::topRight, true);
    }
}
