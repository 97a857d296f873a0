/*
 * Paints the editor's fixed surroundings and its text. paint runs its layers in a fixed order:
 * background, section panels, control captions, page texts, keyboard strip. Later layers draw over
 * earlier ones. Section panels and page texts are filtered by currentPage, and captions follow
 * each control's own visibility, so controls on hidden pages get no captions. noteRangeText makes
 * the "low - high" note label used by both the sequencer grid and the keyboard strip.
 */
#include "editor/ZentrikAudioProcessorEditor.h"

#include "editor/look/Palette.h"
#include "engine/parameters/ParameterIds.h"
#include "processor/ZentrikAudioProcessor.h"

#include <cmath>

namespace
{
// The width of each side cheek. The rules at the top and bottom span the width between the two
// cheeks.
constexpr int cheekWidth = 26;
// The knob caption colour. Captions of disabled knobs lower its alpha.
const juce::Colour captionColour { 0xffd8d6d0 };

juce::Font boldFont (float height)
{
    return juce::Font (height, juce::Font::bold);
}

// One wooden side cheek; fixed seeds keep its grain the same on every repaint and every machine.
void paintCheek (juce::Graphics& g, int x0, int height, juce::int64 seed)
{
    const auto x = (float) x0;
    const auto h = (float) height;

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff4a2a16), x, 0.0f,
                                             juce::Colour (0xff5c3319), x + (float) cheekWidth, 0.0f, false));
    g.fillRect (x, 0.0f, (float) cheekWidth, h);

    juce::Random random (seed);
    // 26 grain lines, each at a random x inside the cheek. Each wavers up to 2.2 px by a sine
    // sampled every 40 px.
    for (int k = 0; k < 26; ++k)
    {
        const auto r1 = random.nextFloat();
        const auto r2 = random.nextFloat();
        const auto r3 = random.nextFloat();
        const auto gx = x + (float) cheekWidth * r1;

        juce::Path grain;
        grain.startNewSubPath (gx, 0.0f);
        for (int y = 0; y <= height; y += 40)
            grain.lineTo (gx + 2.2f * std::sin (0.013f * (float) y + (float) k), (float) y);

        // Every third line is light. Alpha runs from 0.35 to 0.65 and stroke width from 0.6 to 1.6
        // px.
        g.setColour (juce::Colour (k % 3 == 0 ? 0xff8a5230u : 0xff35190bu).withAlpha (0.35f + 0.3f * r2));
        g.strokePath (grain, juce::PathStrokeType (0.6f + r3));
    }
}
} // namespace

juce::String ZentrikAudioProcessorEditor::noteRangeText (int lowestNote, int span)
{
    // Sharps are used, the octave is included, and middle C is octave 4. So 48 with a span of 36
    // reads "C3 - C6".
    auto name = [] (int note) { return juce::MidiMessage::getMidiNoteName (note, true, true, 4); };
    return name (lowestNote) + " - " + name (lowestNote + span);
}

void ZentrikAudioProcessorEditor::paint (juce::Graphics& g)
{
    paintBackground (g);
    paintSections (g);
    paintCaptions (g);
    paintSeqPageTexts (g);
    paintArpPageTexts (g);
    paintKeyboardStrip (g);
}

void ZentrikAudioProcessorEditor::paintBackground (juce::Graphics& g)
{
    // Paints at the fixed editorWidth and editorHeight, not at the component's current size.
    const auto W = editorWidth;
    const auto H = editorHeight;

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff222327), 0.0f, 0.0f,
                                             juce::Colour (0xff111214), 0.0f, (float) H, false));
    g.fillAll();

    g.setColour (juce::Colour (0xff9a9ea5));
    g.fillRect (cheekWidth, 0, W - 2 * cheekWidth, 3);
    g.setColour (juce::Colour (0xff6d7076));
    g.fillRect (cheekWidth, H - 3, W - 2 * cheekWidth, 3);

    // Different seeds make the left and right grain differ, but each stays the same on every
    // repaint.
    paintCheek (g, 0, H, 74);
    g.setColour (uiBlack.withAlpha (0.45f));
    // A dark 3 px strip on the inner edge of each cheek: x 23 to 26 on the left, and the first 3
    // px of the right cheek.
    g.fillRect (23, 0, 3, H);
    paintCheek (g, W - cheekWidth, H, 47);
    g.setColour (uiBlack.withAlpha (0.45f));
    g.fillRect (W - cheekWidth, 0, 3, H);

    g.setColour (juce::Colour (0xffd0d3d8));
    g.setFont (juce::Font (34.0f, juce::Font::bold | juce::Font::italic));
    g.drawText ("CORVANE 74", 40, 8, 260, 38, juce::Justification::left);

    g.setColour (uiGrey);
    g.setFont (boldFont (10.0f));
    g.drawText ("POLYPHONIC SYNTHESIZER  -  3 OSCILLATORS  -  16 VOICES", 42, 44, 360, 14, juce::Justification::left);

    const std::pair<int, juce::Colour> swatches[] = { { 316, juce::Colour (0xffd8392c) }, { 354, uiAccent },
                                                      { 392, uiYellow }, { 430, uiBlue } };
    for (const auto& [x, colour] : swatches)
    {
        g.setColour (colour);
        g.fillRect (x, 25, 34, 8);
    }

    g.setColour (juce::Colour (0xff3a3c41));
    g.fillRect (38, 64, W - 76, 2);

    g.setColour (uiGrey);
    g.setFont (boldFont (9.5f));
    // Placed 13 px above presetBox, so it depends on presetBox being laid out already.
    g.drawText ("PROGRAM", presetBox.getX(), presetBox.getY() - 13, 80, 12, juce::Justification::left);
}

void ZentrikAudioProcessorEditor::paintSections (juce::Graphics& g)
{
    for (const auto& section : sections)
    {
        // Sections of all pages are kept in one list. Only those of the current page are drawn.
        if (section.page != currentPage)
            continue;

        const auto b = section.bounds.toFloat();
        if (! section.isSubSection)
        {
            g.setColour (juce::Colour (0xff1d1e22));
            g.fillRoundedRectangle (b, 3.0f);
            g.setColour (juce::Colour (0xff2e3035));
            // The half-pixel inset puts the 1 px outline on pixel centres. jmax keeps very small
            // sections from getting negative sizes.
            g.drawRoundedRectangle (b.getX() + 0.5f, b.getY() + 0.5f, juce::jmax (b.getWidth() - 1.0f, 0.0f),
                                    juce::jmax (b.getHeight() - 1.0f, 0.0f), 3.0f, 1.0f);
            g.setColour (section.colour);
            g.fillRect (b.getX(), b.getY(), b.getWidth(), 4.0f);
            g.setColour (uiTextColour);
            g.setFont (boldFont (12.5f));
            g.drawText (section.title, section.bounds.getX() + 10, section.bounds.getY() + 7,
                        section.bounds.getWidth() - 20, 18, juce::Justification::left);
        }
        else
        {
            g.setColour (juce::Colour (0xff33353a));
            // A sub-section gets no panel, only a 1 px divider 8 px to its left and a small title
            // in its own colour.
            g.fillRect (section.bounds.getX() - 8, section.bounds.getY() + 2, 1, section.bounds.getHeight() - 4);
            g.setColour (section.colour.withAlpha (0.9f));
            g.setFont (boldFont (10.0f));
            g.drawText (section.title, section.bounds.getX(), section.bounds.getY(), section.bounds.getWidth(), 12,
                        juce::Justification::left);
        }
    }
}

void ZentrikAudioProcessorEditor::paintCaptions (juce::Graphics& g)
{
    const auto shapeCaption = getShapeKnobLabel();

    auto drawKnobCaption = [&g, &shapeCaption] (const KnobControl& record)
    {
        const auto& slider = *record.slider;
        if (! slider.isVisible())
            return;

        // The SHAPE knob's caption comes from getShapeKnobLabel, fetched once per paint. Every
        // other knob uses its stored label.
        const auto caption = record.paramId == "SHAPE" ? shapeCaption : record.label;
        // Disabled knobs draw their caption at alpha 102 of 255, about 40 %.
        g.setColour (captionColour.withAlpha ((juce::uint8) (slider.isEnabled() ? 255 : 102)));
        g.drawText (caption, slider.getX() - 10, slider.getBottom() + 1, slider.getWidth() + 20, 13,
                    juce::Justification::centred);
    };

    auto drawComboCaption = [&g] (const ChoiceControl& record)
    {
        const auto& box = *record.box;
        // Captions go 13 px above the box, the space placeControlColumn reserves. Boxes with empty
        // labels get none.
        if (box.isVisible() && record.label.isNotEmpty())
            g.drawText (record.label, box.getX(), box.getY() - 13, box.getWidth() + 30, 12, juce::Justification::left);
    };

    g.setFont (boldFont (10.0f));
    for (const auto& record : knobs)
        drawKnobCaption (record);
    for (const auto& record : oscKnobs)
        drawKnobCaption (record);

    g.setColour (uiGrey);
    g.setFont (boldFont (9.5f));
    for (const auto& record : choices)
        drawComboCaption (record);
    for (const auto& record : oscChoices)
        drawComboCaption (record);
}

void ZentrikAudioProcessorEditor::paintSeqPageTexts (juce::Graphics& g)
{
    // Only page 1 draws these texts, and only once its matrix area has been laid out.
    if (currentPage != 1 || seqMatrixArea.isEmpty())
        return;

    g.setColour (uiGrey);
    g.setFont (boldFont (9.5f));

    const std::pair<const char*, juce::Component*> boxCaptions[] = {
        { "MODE", &seqModeBox }, { "STEPS", &seqLengthBox }, { "RATE", &seqRateBox }, { "GRID RANGE", &gridRangeBox }
    };
    for (const auto& [text, box] : boxCaptions)
        g.drawText (text, box->getX(), box->getY() - 13, box->getWidth(), 12, juce::Justification::left);

    g.drawText ("GATE", seqGateSlider.getX() - 10, seqGateSlider.getBottom(), seqGateSlider.getWidth() + 20, 12,
                juce::Justification::centred);

    const auto down = gridOctaveDownButton.getBounds();
    // The span is top minus bottom, so a grid from 48 to 72 reads "C3 - C5".
    g.drawText (noteRangeText (seqGrid.getBottomNote(), seqGrid.getTopNote() - seqGrid.getBottomNote()), down.getX(), down.getY() - 13,
                gridOctaveUpButton.getRight() - down.getX(), 12, juce::Justification::centred);
}
