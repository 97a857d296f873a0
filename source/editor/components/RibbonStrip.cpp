/*
 * Drives the "RIBBON" parameter from a horizontal drag measured from the press point. Each touch
 * opens one change gesture in `mouseDown`. `endTouch` closes it and writes 0, and it is reached
 * from `mouseUp`, from a new press, from `releaseIfMouseUp` and from the destructor. `dragging`,
 * `pressX` and `currentX` are shared by the value written and the drawing. The label turns the
 * bend into semitones using the octave range from "RIBBON_RANGE".
 */
#include "editor/components/RibbonStrip.h"
#include "editor/ParameterValues.h"

#include "editor/look/Palette.h"

namespace
{
float currentValue (const juce::RangedAudioParameter& parameter)
{
    return currentRealValue (&parameter, 0.0f);
}
} // namespace

// Missing ids leave null pointers, and every use checks for them.
RibbonStrip::RibbonStrip (juce::AudioProcessorValueTreeState& tree)
    : ribbonParam (tree.getParameter ("RIBBON")),
      rangeParam (tree.getParameter ("RIBBON_RANGE"))
{
}

RibbonStrip::~RibbonStrip()
{
    // Closing the editor mid-touch must not leave the host with an open gesture or a held bend.
    endTouch();
}

void RibbonStrip::mouseDown (const juce::MouseEvent& event)
{
    if (dragging) // a press while a lost touch is still open: close that one first
        endTouch();

    dragging = true;
    // The press point becomes the zero of this touch, so the first value sent is 0.
    pressX = currentX = event.x;
    if (ribbonParam != nullptr)
        ribbonParam->beginChangeGesture();
    sendDragValue();
}

void RibbonStrip::mouseDrag (const juce::MouseEvent& event)
{
    if (! dragging)
        return;

    currentX = event.x;
    sendDragValue();
}

void RibbonStrip::mouseUp (const juce::MouseEvent&)
{
    endTouch();
}

void RibbonStrip::releaseIfMouseUp()
{
    // No mouse source dragging while a touch is still open means its release went elsewhere.
    if (dragging && juce::Desktop::getInstance().getNumDraggingMouseSources() == 0)
        endTouch();
}

void RibbonStrip::endTouch()
{
    if (! dragging)
        return;

    // Clearing the flag first makes repeated calls return early, so each gesture ends once.
    dragging = false;
    // Zero is written before the gesture ends, so the host records the return to centre as part of
    // the same touch.
    writeValue (0.0f);
    if (ribbonParam != nullptr)
        ribbonParam->endChangeGesture();
    repaint();
}

void RibbonStrip::sendDragValue()
{
    const auto halfWidth = (float) getWidth() * 0.5f;
    // Half the width is full bend. With a width of 200, a press at 50 and a pointer at 125 give 75
    // / 100 = 0.75. Moving more than 100 px clamps the value to ±1.
    const auto value = halfWidth > 0.0f ? (float) (currentX - pressX) / halfWidth : 0.0f;
    writeValue (juce::jlimit (-1.0f, 1.0f, value));
    repaint();
}

void RibbonStrip::writeValue (float value)
{
    if (ribbonParam == nullptr)
        return;

    const auto& range = ribbonParam->getNormalisableRange();
    // The value is snapped to the parameter's legal range, then normalised, because
    // `setValueNotifyingHost` takes 0..1.
    ribbonParam->setValueNotifyingHost (range.convertTo0to1 (range.snapToLegalValue (value)));
}

float RibbonStrip::getBendValue() const
{
    return ribbonParam != nullptr ? currentValue (*ribbonParam) : 0.0f;
}

int RibbonStrip::getOctaves() const
{
    // Range choice index 0..3 gives 1..4 octaves. Without the parameter the strip assumes 3.
    return rangeParam != nullptr ? juce::jlimit (1, 4, truncatedValue (currentValue (*rangeParam)) + 1) : 3;
}

juce::String RibbonStrip::getLabelText() const
{
    const auto octaves = getOctaves();
    juce::String text ("RIBBON");

    if (dragging)
    {
        const auto v = getBendValue();
        // Semitones are octaves × bend × 12, with one decimal place. For example, 2 octaves at 0.5
        // give "+12.0 st". Negative values carry their own minus sign.
        text = (v >= 0.0f ? "+" : "") + juce::String ((double) octaves * (double) v * 12.0, 1, false) + " st";
    }

    return text + "   (+/- " + juce::String (octaves) + " oct)";
}

void RibbonStrip::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();
    const juce::Rectangle<float> area (1.0f, 1.0f, (float) juce::jmax (w - 2, 0), (float) juce::jmax (h - 2, 0));
    const auto right = w - 1;
    const auto innerH = (float) (h - 2);

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xff3c3c3c), 1.0f,
                                                       juce::Colour (0xff141414), (float) (h - 1)));
    g.fillRoundedRectangle (area, 4.0f);
    g.setColour (juce::Colour (0xff5a5a5a));
    g.drawRoundedRectangle (area, 4.0f, 1.0f);

    g.setColour (juce::Colour (0x18ffffff));
    // Faint grip lines every 6 px across the inner area.
    for (int x = 7; x < right - 4; x += 6)
        g.fillRect ((float) x, 5.0f, 1.0f, innerH - 8.0f);

    if (dragging)
    {
        // Keeps the drawn handle inside the border even when the drag has left the strip.
        const auto cur = currentX < 1 ? 1 : juce::jmin (currentX, right);
        g.setColour (juce::Colour (0x40ff5a36));
        g.fillRect ((float) juce::jmin (cur, pressX), 3.0f, (float) std::abs (cur - pressX), innerH - 4.0f);
        g.setColour (juce::Colour (0xffff5a36));
        g.fillRoundedRectangle ((float) cur - 3.0f, 3.0f, 6.0f, innerH - 4.0f, 3.0f);
    }

    g.setColour (dragging ? uiWhite : juce::Colour (0xff8a8a8a));
    g.setFont (juce::Font (12.0f, juce::Font::bold));
    g.drawText (getLabelText(), area, juce::Justification::centred, true);
}
