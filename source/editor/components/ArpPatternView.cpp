/*
 * Draws and edits a 16-step arpeggiator pattern whose visible values all live in parameters of the
 * value tree: a step-kind row on top, a tab strip, and a value lane below that shows either the
 * transpose or the degree parameter of each step. The constructor caches raw parameter pointers by
 * id. Reads go through currentInt and writes through writeParameter, so the only copy of the
 * pattern the view keeps is lastSeenValues, the snapshot that pollParameterChanges compares
 * against. mouseDown picks a dragMode from where the press lands, and mouseDrag continues in that
 * mode until the next press. Hit-testing and painting share cellHeight, laneHeight and laneMiddle,
 * so clicks and bars line up.
 */
#include "editor/components/ArpPatternView.h"
#include "editor/ParameterValues.h"

#include "editor/look/Palette.h"

#include <cmath>

namespace
{
constexpr float fallbackStepKind = 1.0f;   // a missing step plays a note
// Used when the length parameter is missing, so the whole row counts as inside the pattern.
constexpr float fallbackLength = 16.0f;

const juce::Colour backgroundColour { 0xff141414 };
const juce::Colour captionColour { 0xff6d6d6d };
const juce::Colour transposeColour { 0xff2fbfa8 };
const juce::Colour idleTabColour { 0xff262626 };
const juce::Colour idleTabTextColour { 0xff8a8a8a };
const juce::Colour strongBeatLineColour { 0xff3a3a3a };
const juce::Colour beatLineColour { 0xff262626 };
const juce::Colour beatNumberColour { 0xffd8d6d0 };
const juce::Colour stepNumberColour { 0xff8a8a8a };
const juce::Colour cellColour { 0xff1d1d1d };
const juce::Colour restOutlineColour { 0xff3d3d3d };
const juce::Colour negativeValueColour { 0xffe0508f };
const juce::Colour middleLineColour { 0xff4a4a4a };

// Thin wrapper over currentRealValue that hands on the caller's fallback.
float currentValue (const juce::RangedAudioParameter* parameter, float fallback)
{
    return currentRealValue (parameter, fallback);
}

// Rounds to the nearest int, so a stored 2.6 reads as 3; step kinds, lane values and the length
// are all read this way.
int currentInt (const juce::RangedAudioParameter* parameter, float fallback)
{
    return juce::roundToInt (currentValue (parameter, fallback));
}

// JUCE returns nullptr for an id the tree lacks; the pointer is stored as is.
juce::RangedAudioParameter* lookUp (juce::AudioProcessorValueTreeState& tree, const juce::String& id)
{
    return tree.getParameter (id);
}

juce::Font boldFont (float height) { return juce::Font (height, juce::Font::bold); }
} // namespace

ArpPatternView::ArpPatternView (juce::AudioProcessorValueTreeState& tree)
{
    // Parameter ids are 1-based (ARP_P1 to ARP_P16) while the arrays are 0-based, hence n - 1.
    for (int n = 1; n <= numSteps; ++n)
    {
        stepTypeParams[(size_t) n - 1] = lookUp (tree, "ARP_P" + juce::String (n));
        transposeParams[(size_t) n - 1] = lookUp (tree, "ARP_T" + juce::String (n));
        degreeParams[(size_t) n - 1] = lookUp (tree, "ARP_D" + juce::String (n));
    }

    lengthParam = lookUp (tree, "ARP_LEN");
    playParam = lookUp (tree, "ARP_PLAY");
    onParam = lookUp (tree, "ARP_ON");
    // Seeding the snapshot here means the first pollParameterChanges reports only changes made
    // after construction.
    lastSeenValues = readShownValues();
}

ArpPatternView::~ArpPatternView() = default;

void ArpPatternView::writeParameter (juce::RangedAudioParameter* parameter, float value)
{
    writeWithGesture (parameter, value);
}

// ---- geometry ------------------------------------------------------------------------------

float ArpPatternView::cellHeight() const noexcept
{
    // The step row takes 42% of the height left after 76 px of fixed space, but never less than 30
    // px; at height 200 that is (200 - 76) * 0.42 = 52.08.
    return juce::jmax (((float) getHeight() - 76.0f) * 0.42f, 30.0f);
}

float ArpPatternView::laneHeight() const noexcept
{
    // The lane starts at cellHeight + 58 and ends 6 px above the bottom, so at height 200 it is
    // 200 - 64 - 52.08 = 83.92 px tall.
    return (float) getHeight() - 64.0f - cellHeight();
}

float ArpPatternView::laneMiddle() const noexcept
{
    // Centre of the lane, halfway between its top (cell + 58) and its bottom (height - 6); at
    // height 200 that is (110.08 + 194) / 2 = 152.04. Zero values sit on this line.
    return ((float) getHeight() - 6.0f + cellHeight() + 58.0f) / 2.0f;
}

int ArpPatternView::stepIndexAt (float x) const noexcept
{
    // Columns are equal in width: at width 320 each step is 20 px, so x = 65 maps to 3.25 and
    // truncates to step 3. A zero-width view or a NaN position falls back to step 0.
    const auto column = (float) getWidth() / (float) numSteps;
    if (! (column > 0.0f) || ! std::isfinite (x))
        return 0;

    // Clamp before the conversion: a drag far outside the view must not overflow the int.
    return (int) juce::jlimit (0.0f, (float) (numSteps - 1), x / column);
}

std::array<juce::Rectangle<float>, 2> ArpPatternView::getTabBounds() const
{
    // The tabs sit just under the step row, which ends at cell + 36. They overlap the bottom 5 px
    // of the row's click band, which ends at cell + 46.
    const auto top = cellHeight() + 41.0f;
    return { juce::Rectangle<float> (8.0f, top, 76.0f, 15.0f),
             juce::Rectangle<float> (88.0f, top, 60.0f, 15.0f) };
}

// Returns 0 or 1, which match transposeTab and degreeTab, or -1 for a point outside both tabs.
int ArpPatternView::tabAt (juce::Point<float> position) const
{
    const auto tabs = getTabBounds();
    for (int tab = 0; tab < (int) tabs.size(); ++tab)
        if (tabs[(size_t) tab].contains (position))
            return tab;

    return -1;
}

// ---- values --------------------------------------------------------------------------------

int ArpPatternView::getStepState (int step) const
{
    // An out-of-range step reads as a note, the same as a missing step parameter.
    if (! juce::isPositiveAndBelow (step, numSteps))
        return (int) fallbackStepKind;

    return currentInt (stepTypeParams[(size_t) step], fallbackStepKind);
}

int ArpPatternView::getStepValue (int step) const
{
    if (! juce::isPositiveAndBelow (step, numSteps))
        return 0;

    // The lane that is read depends on valueTab, so the same step returns a different value after
    // a tab switch.
    const auto& lane = valueTab == degreeTab ? degreeParams : transposeParams;
    return currentInt (lane[(size_t) step], 0.0f);
}

int ArpPatternView::getPatternLength() const
{
    // Clamped to 1..16 so that a bad stored value never places the END marker outside the view.
    return juce::jlimit (1, numSteps, currentInt (lengthParam, fallbackLength));
}

bool ArpPatternView::isOff() const
{
    // Compares the normalised value, so a switch below half way counts as off; with no ON
    // parameter the pattern never shows as off.
    return onParam != nullptr && onParam->getValue() < 0.5f;
}

bool ArpPatternView::degreesActive() const
{
    // True only when PLAY rounds to 1; the degree lane then takes effect and is drawn at full
    // strength.
    return playParam != nullptr && currentInt (playParam, 0.0f) == 1;
}

ArpPatternView::ShownValues ArpPatternView::readShownValues() const
{
    // Layout: [0,16) holds step kinds, [16,32) transposes and [32,48) degrees, followed by the
    // length, the off flag and the degrees-active flag at 48, 49 and 50. Both lanes are captured
    // whatever the tab, so a change to the hidden lane also counts; playStep and valueTab are not
    // included.
    ShownValues values {};
    for (size_t i = 0; i < (size_t) numSteps; ++i)
    {
        values[i] = currentInt (stepTypeParams[i], fallbackStepKind);
        values[numSteps + i] = currentInt (transposeParams[i], 0.0f);
        values[2 * numSteps + i] = currentInt (degreeParams[i], 0.0f);
    }

    values[3 * numSteps] = getPatternLength();
    values[3 * numSteps + 1] = isOff() ? 1 : 0;
    values[3 * numSteps + 2] = degreesActive() ? 1 : 0;
    return values;
}

bool ArpPatternView::pollParameterChanges()
{
    const auto values = readShownValues();
    // Because the whole array is compared, several changes between two polls still yield a single
    // true.
    if (values == lastSeenValues)
        return false;

    lastSeenValues = values;
    return true;
}

// ---- editing -------------------------------------------------------------------------------

void ArpPatternView::mouseDown (const juce::MouseEvent& event)
{
    const auto position = event.position;

    // Tabs are tested before the row bands because they overlap the bottom of the step row's band.
    if (const auto tab = tabAt (position); tab >= 0)
    {
        if (tab != valueTab)
        {
            valueTab = tab;
            repaint();
        }

        // Mode -1 makes any following drag do nothing, so dragging off a tab edits no step.
        dragMode = -1;
        return;
    }

    // Only a press in the step row sets a real index below.
    dragIndex = -1;

    if (position.y < headerBottom)
    {
        // Presses on the step numbers start mode 0, in which dragging does nothing.
        dragMode = 0;
    }
    else if (position.y < cellHeight() + 46.0f)
    {
        dragMode = 1;
        const auto step = stepIndexAt (position.x);
        // A left click cycles the kind 0 → 1 → 2 → 3 → 0 (rest, note, accent, tie as paintStep
        // draws them); a right click sets rest. The chosen kind becomes dragValue and is painted
        // onto every step the drag then crosses.
        dragValue = event.mods.isRightButtonDown() ? 0 : (getStepState (step) + 1) % 4;
        writeParameter (stepTypeParams[(size_t) step], (float) dragValue);
        dragIndex = step;
        repaint();
    }
    else
    {
        // Below the row band the press sets the lane value directly, and dragging keeps setting
        // it.
        dragMode = 2;
        setValueAt (position);
    }
}

void ArpPatternView::mouseDrag (const juce::MouseEvent& event)
{
    if (dragMode == 1)
    {
        const auto step = stepIndexAt (event.position.x);

        // A fast drag skips cells between two mouse events; they get the painted kind as well.
        if (dragIndex >= 0 && std::abs (step - dragIndex) > 1)
        {
            // Example: with dragIndex 2 and step 6 the loop fills steps 3, 4 and 5, then step 6 is
            // written below. Dragging left walks with direction -1.
            const auto direction = step > dragIndex ? 1 : -1;
            for (int between = dragIndex + direction; between != step; between += direction)
                applyDragValue (between);
        }

        applyDragValue (step);

        dragIndex = step;
        repaint();
    }
    else if (dragMode == 2)
    {
        setValueAt (event.position);
    }
}

void ArpPatternView::applyDragValue (int step)
{
    // Moving within one cell changes nothing, and must not send the host a gesture per move.
    if (getStepState (step) != dragValue)
        writeParameter (stepTypeParams[(size_t) step], (float) dragValue);
}

void ArpPatternView::setValueAt (juce::Point<float> position)
{
    // Degrees span -24..24 and transposes -12..12 over half the lane's height.
    const auto range = valueTab == degreeTab ? 24 : 12;
    // A view too short for a lane still maps the press to a value, never a division by zero.
    const auto halfScale = juce::jmax (laneHeight() / 2.0f - 3.0f, 1.0f);
    // Distance above the middle, scaled so that a press halfway to the lane's edge gives half the
    // range. With a lane of 83.92 px, halfScale is 38.96, so a press 19.48 px above the middle
    // gives 6 on the transpose tab. paintStep's bar height uses the inverse of this formula.
    const auto scaled = (laneMiddle() - position.y) / halfScale * (float) range;
    // The ±1000 clamp keeps roundToInt from overflowing on a press far outside the view; NaN or
    // infinity maps to 0.
    const auto value = std::isfinite (scaled) ? juce::jlimit (-range, range, juce::roundToInt (juce::jlimit (-1000.0f, 1000.0f, scaled)))
                                              : 0;
    const auto step = stepIndexAt (position.x);
    auto* parameter = valueTab == degreeTab ? degreeParams[(size_t) step] : transposeParams[(size_t) step];

    // Writing only on a real change keeps a drag that stays on one value from sending a gesture on
    // every mouse move.
    if (parameter != nullptr && currentInt (parameter, 0.0f) != value)
        writeParameter (parameter, (float) value);

    repaint();
}

void ArpPatternView::mouseDoubleClick (const juce::MouseEvent& event)
{
    const auto position = event.position;
    // Only the value lane reacts; the row and the tabs keep their single-click behaviour.
    if (position.y < headerBottom || position.y < cellHeight() + 46.0f || tabAt (position) >= 0)
        return;

    const auto step = stepIndexAt (position.x);
    // Restores the step's default as resetPattern sets it: a degree equal to the step index, or a
    // transpose of 0.
    if (valueTab == degreeTab)
        writeParameter (degreeParams[(size_t) step], (float) step);
    else
        writeParameter (transposeParams[(size_t) step], 0.0f);

    repaint();
}

void ArpPatternView::fillDegrees (int kind)
{
    // Makes a new generator on each call; the other overload lets a caller supply its own, for
    // example a seeded one for repeatable fills.
    juce::Random random;
    fillDegrees (kind, random);
}

void ArpPatternView::fillDegrees (int kind, juce::Random& random)
{
    // Starting point of the random walk. The walk moves before the first value is taken, so step 0
    // lands in 2..6.
    int walk = 4;

    for (int i = 0; i < numSteps; ++i)
    {
        int value = 0;

        // Example values for steps 0 to 5: thirds gives 0, 2, 1, 3, 2, 4 and rootBetween gives 0,
        // 1, 0, 2, 0, 3. upAndDown climbs 0..8 and then falls from 7 down to 1. random draws
        // 0..12, and randomWalk moves -2..+2 per step within 0..14. An unknown kind fills every
        // step with the root.
        switch (static_cast<DegreeFill> (kind))
        {
            case DegreeFill::rising:      value = i; break;
            case DegreeFill::falling:     value = 15 - i; break;
            case DegreeFill::upAndDown:   value = i <= 8 ? i : 16 - i; break;
            case DegreeFill::random:      value = random.nextInt (13); break;
            case DegreeFill::randomWalk:  walk = juce::jlimit (0, 14, walk + random.nextInt (5) - 2); value = walk; break;
            case DegreeFill::thirds:      value = i % 2 == 0 ? i / 2 : (i - 1) / 2 + 2; break;
            case DegreeFill::rootBetween: value = i % 2 == 0 ? 0 : (i + 1) / 2; break;
            case DegreeFill::allOnRoot:
            default:                      value = 0; break;
        }

        // Every step is written, including those past the pattern length.
        writeParameter (degreeParams[(size_t) i], (float) value);
    }

    repaint();
}

void ArpPatternView::resetPattern()
{
    // Every step becomes a note with no transpose and a degree equal to its index, and the length
    // becomes the full 16 steps.
    for (int i = 0; i < numSteps; ++i)
    {
        writeParameter (stepTypeParams[(size_t) i], 1.0f);
        writeParameter (transposeParams[(size_t) i], 0.0f);
        writeParameter (degreeParams[(size_t) i], (float) i);
    }

    writeParameter (lengthParam, (float) numSteps);
    repaint();
}

// ---- painting ------------------------------------------------------------------------------

void ArpPatternView::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();
    const auto cell = cellHeight();
    const auto column = width / (float) numSteps;
    const auto length = getPatternLength();
    const auto off = isOff();

    g.setColour (backgroundColour);
    g.fillRoundedRectangle (0.0f, 0.0f, width, height, 4.0f);

    g.setColour (captionColour);
    g.setFont (boldFont (10.0f));
    g.drawText ("STEPS", juce::Rectangle<float> (8.0f, 20.0f, 60.0f, 12.0f), juce::Justification::left, false);

    paintTabs (g, cell);

    // Steps are painted before the middle line and the END marker, so both stay visible above the
    // cells and bars.
    for (int step = 0; step < numSteps; ++step)
        paintStep (g, step, cell, length, off);

    g.setColour (middleLineColour);
    g.fillRect (2.0f, laneMiddle(), width - 4.0f, 1.0f);

    if (length < numSteps)
    {
        // The marker sits on the boundary after the last played step: length 12 at width 320 puts
        // it at x = 240.
        const auto x = (float) length * column;
        // An alpha of 217 out of 255, about 85% opacity.
        g.setColour (uiAccent.withAlpha ((juce::uint8) 217));
        g.fillRect (x - 1.0f, 2.0f, 2.0f, height - 4.0f);
        g.setFont (boldFont (10.0f));
        g.drawText ("END", juce::Rectangle<float> (x + 3.0f, 34.0f, 40.0f, 12.0f), juce::Justification::left, false);
    }
}

void ArpPatternView::paintTabs (juce::Graphics& g, float cell) const
{
    const auto tabs = getTabBounds();
    // Indexed by tab number, in the same order as getTabBounds.
    const char* const names[] = { "TRANSPOSE", "DEGREE" };
    const juce::Colour selectedColours[] = { transposeColour, uiBlue };

    g.setFont (boldFont (10.0f));
    for (int tab = 0; tab < 2; ++tab)
    {
        const auto selected = tab == valueTab;
        g.setColour (selected ? selectedColours[tab] : idleTabColour);
        g.fillRoundedRectangle (tabs[(size_t) tab], 3.0f);
        g.setColour (selected ? uiBlack : idleTabTextColour);
        g.drawText (names[tab], tabs[(size_t) tab], juce::Justification::centred, false);
    }

    juce::String help;
    // The DEGREE help text follows degreesActive and says whether the degree lane currently has
    // any effect.
    if (valueTab != degreeTab)
        help = "semitones added to the note of each step";
    else if (degreesActive())
        help = "0 = root, 1 = next note of the scale, 5 = an octave up (pentatonic)..., negative = below the root";
    else
        help = "inactive: set PLAY to Step Degrees (NOTES frame)";

    g.setColour (captionColour);
    g.setFont (juce::Font (10.0f));
    // Starts at x = 158, 10 px to the right of the DEGREE tab's right edge at 148.
    g.drawText (help, juce::Rectangle<float> (158.0f, cell + 41.0f, 560.0f, 15.0f), juce::Justification::centredLeft, false);
}

void ArpPatternView::paintStep (juce::Graphics& g, int step, float cell, int length, bool off) const
{
    const auto column = (float) getWidth() / (float) numSteps;
    const auto height = (float) getHeight();
    const auto x = (float) step * column;
    const auto inside = step < length;
    const auto playing = step == playStep && inside && ! off;
    // The playing step is at full strength. Steps inside the length are also full, or 0.4 when the
    // arpeggiator is off, and steps past the length drop to 0.15.
    const auto alpha = playing ? 1.0f : (inside ? (off ? 0.4f : 1.0f) : 0.15f);

    // A divider every four steps; with 16 steps only step 0 gets the strong colour.
    if (step % 4 == 0)
    {
        g.setColour (step % 16 == 0 ? strongBeatLineColour : beatLineColour);
        g.fillRect (x, 2.0f, 1.0f, height - 4.0f);
    }

    const juce::Rectangle<float> numberArea (x, 0.0f, column, 20.0f);
    g.setFont (boldFont (11.0f));
    if (playing)
    {
        g.setColour (uiWhite);
        g.fillRoundedRectangle (x + 4.0f, 3.0f, column - 8.0f, 14.0f, 3.0f);
        g.setColour (uiBlack);
    }
    else
    {
        // Numbers at the start of a beat are brighter, and numbers past the length fade to an
        // alpha of 0x66.
        g.setColour ((step % 4 == 0 ? beatNumberColour : stepNumberColour).withAlpha ((juce::uint8) (inside ? 0xff : 0x66)));
    }
    g.drawText (juce::String (step + 1), numberArea, juce::Justification::centred, false);

    const juce::Rectangle<float> cellArea (x + 3.0f, 36.0f, column - 6.0f, cell);
    g.setColour (cellColour);
    g.fillRoundedRectangle (cellArea, 3.0f);

    // Kind 1 fills the lower 58% of the cell, and kind 2 fills all of it with a "!". Kind 3 draws
    // a band across the cell's vertical middle. Any other value, including rest, draws only an
    // outline.
    switch (getStepState (step))
    {
        case 1:
            g.setColour (uiYellow.withMultipliedAlpha (alpha));
            // The top is cell + 36 - 0.58 * cell, so the bar rests on the cell's bottom edge at
            // cell + 36.
            g.fillRoundedRectangle (x + 3.0f, cell + 36.0f - 0.58f * cell, column - 6.0f, 0.58f * cell, 3.0f);
            break;
        case 2:
            g.setColour (uiAccent.withMultipliedAlpha (alpha));
            g.fillRoundedRectangle (cellArea, 3.0f);
            g.setColour (uiBlack.withMultipliedAlpha (alpha * 0.55f));
            g.setFont (boldFont (18.0f));
            g.drawText ("!", cellArea, juce::Justification::centred, false);
            break;
        case 3:
            // One pixel past the column on each side, so consecutive ties read as one band.
            g.setColour (uiBlue.withMultipliedAlpha (alpha));
            // The band is 0.32 * cell tall and centred at 36 + cell / 2.
            g.fillRect (x - 1.0f, cell + 36.0f - 0.5f * cell - 0.16f * cell, column + 2.0f, 0.32f * cell);
            break;
        default:
            g.setColour (restOutlineColour.withMultipliedAlpha (alpha));
            // Half-pixel offsets keep the 1 px outline on whole pixels; jmax stops a narrow or
            // short view from giving a negative size.
            g.drawRoundedRectangle (x + 3.5f, 36.5f, juce::jmax (column - 7.0f, 0.0f), juce::jmax (cell - 1.0f, 0.0f), 3.0f, 1.0f);
            break;
    }

    if (playing)
    {
        g.setColour (uiWhite);
        g.drawRoundedRectangle (cellArea, 3.0f, 2.0f);
    }

    // The value lane.
    const auto onDegrees = valueTab == degreeTab;
    // On the degree tab with degrees inactive, the lane is dimmed to 30% of the step's alpha.
    const auto laneAlpha = onDegrees && ! degreesActive() ? alpha * 0.3f : alpha;
    const auto range = onDegrees ? 24 : 12;
    const auto lane = laneHeight();
    const auto middle = laneMiddle();

    g.setColour (cellColour);
    g.fillRoundedRectangle (x + 3.0f, cell + 58.0f, column - 6.0f, lane, 3.0f);

    const auto value = getStepValue (step);
    g.setFont (boldFont (10.5f));

    if (value != 0)
    {
        // Uses the same scale as setValueAt: a value of 6 on a transpose lane of 83.92 px gives 6
        // * 38.96 / 12 = 19.48 px.
        const auto barHeight = (float) std::abs (value) * (lane / 2.0f - 3.0f) / (float) range;
        const auto barColour = value < 0 ? negativeValueColour : (onDegrees ? uiBlue : transposeColour);
        g.setColour (barColour.withMultipliedAlpha (laneAlpha));
        // Positive bars grow up from the middle line, and negative ones grow down from it.
        g.fillRoundedRectangle (x + 3.0f, value > 0 ? middle - barHeight : middle, column - 6.0f, barHeight, 2.0f);

        // A full-scale bar would put its label over the tabs or past the view's bottom edge.
        const auto wantedTop = value > 0 ? middle - barHeight - 14.0f : middle + barHeight + 1.0f;
        // Clamped between the lane top and 19 px above the view's bottom.
        const auto labelTop = juce::jmax (cell + 58.0f, juce::jmin (height - 19.0f, wantedTop));
        g.setColour (uiTextColour.withMultipliedAlpha (laneAlpha));
        g.drawText (value > 0 ? "+" + juce::String (value) : juce::String (value),
                    juce::Rectangle<float> (x, labelTop, column, 13.0f), juce::Justification::centred, false);
    }
    else if (onDegrees)
    {
        // A zero degree is the root and so gets a label; a zero transpose shows nothing.
        g.setColour (uiTextColour.withMultipliedAlpha (laneAlpha));
        g.drawText ("0", juce::Rectangle<float> (x, middle - 14.0f, column, 13.0f), juce::Justification::centred, false);
    }
}
