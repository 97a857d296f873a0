/*
 * Implements VazezizLook's drawing. The constructor sets colour IDs for choice boxes, popup menus,
 * bubbles, tooltips and text buttons, and each override draws one kind of control from those
 * colours and the file-local ones. Fill, key and arrow colours are read from the control through
 * findColour, so a single component can be restyled without another look. Text goes through the
 * shared EmbeddedFonts, and LookAndFeel_V4 handles any font those faces do not cover.
 */
#include "editor/look/VazezizLook.h"

#include "editor/look/Palette.h"

#include <cmath>

namespace
{
const juce::Colour comboOutline { 0xff3a3c41 };
const juce::Colour faderScale { 0xff45474c };
const juce::Colour faderSlot { 0xff050506 };
const juce::Colour faderCapTop { 0xffeceef1 };
const juce::Colour faderCapBottom { 0xff8f939a };
const juce::Colour knobScale { 0xff6a6c71 };
const juce::Colour knobBodyLight { 0xff5d5f65 };
const juce::Colour knobBodyDark { 0xff0c0c0e };
const juce::Colour knobCap { 0xff1b1c1f };
const juce::Colour ledGlow { 0x66ff3b2a };
const juce::Colour ledOn { 0xffff4a36 };
const juce::Colour ledOff { 0xff3a1210 };
const juce::Colour keyLabel { 0xff111111 };

// Fonts built here use the default typeface name, so getTypefaceForFont maps them to the shipped
// bold face.
juce::Font boldFont (float height)
{
    return juce::Font (height, juce::Font::bold);
}
} // namespace

VazezizLook::VazezizLook()
{
    setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff0b0806));
    setColour (juce::ComboBox::outlineColourId, comboOutline);
    setColour (juce::ComboBox::textColourId, uiRed);
    setColour (juce::ComboBox::arrowColourId, uiRed.withAlpha (0.7f));
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff141517));
    setColour (juce::PopupMenu::textColourId, uiTextColour);
    setColour (juce::PopupMenu::headerTextColourId, uiAccent);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, uiAccent.darker (0.3f));
    setColour (juce::BubbleComponent::backgroundColourId, juce::Colour (0xff111111));
    setColour (juce::TooltipWindow::textColourId, uiWhite);
    setColour (juce::TextButton::buttonColourId, juce::Colour (0xffb9bcc2));
    setColour (juce::TextButton::buttonOnColourId, uiAccent);
    setColour (juce::TextButton::textColourOffId, keyLabel);
    setColour (juce::TextButton::textColourOnId, keyLabel);
}

juce::Typeface::Ptr VazezizLook::getTypefaceForFont (const juce::Font& font)
{
    // The embedded face is tried first; an empty result, for any other typeface name, falls
    // through to LookAndFeel_V4.
    if (auto face = fonts->getTypefaceFor (font))
        return face;

    return juce::LookAndFeel_V4::getTypefaceForFont (font);
}

int VazezizLook::getSliderPopupPlacement (juce::Slider&)
{
    return juce::BubbleComponent::above;
}

juce::Rectangle<int> VazezizLook::getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                                    juce::Rectangle<int> parentArea)
{
    // The framework's size and side, but always just below the pointer: the pointer rests on the
    // control, whose bubble ends above it.
    const auto tip = juce::LookAndFeel_V4::getTooltipBounds (tipText, screenPos, parentArea);
    // Only the top edge is moved; constrainedWithin shifts the tip back inside parentArea when it
    // would run past the bottom.
    return tip.withY (screenPos.y + 10).constrainedWithin (parentArea);
}

void VazezizLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                        bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // The key keeps a 1 px margin on each side, and jmax stops a tiny button from giving a
    // negative size.
    const auto w = (float) juce::jmax (button.getWidth() - 2, 0);
    const auto h = (float) juce::jmax (button.getHeight() - 2, 0);

    // The colour follows the toggle state, and the backgroundColour argument is ignored.
    auto base = button.findColour (button.getToggleState() ? juce::TextButton::buttonOnColourId
                                                           : juce::TextButton::buttonColourId);
    if (! button.isEnabled())
        base = base.darker (0.6f);
    if (shouldDrawButtonAsHighlighted)
        base = base.brighter (0.1f);

    // t is the key's top; pressing moves both the key and its shadow 1 px down.
    const auto t = shouldDrawButtonAsDown ? 2.0f : 1.0f;

    g.setColour (uiBlack.withAlpha (0.6f));
    g.fillRoundedRectangle (1.0f, t + 2.0f, w, h, 2.0f);

    g.setGradientFill (juce::ColourGradient (base.brighter (0.15f), 0.0f, t,
                                             base.darker (0.15f), 0.0f, t + h, false));
    g.fillRoundedRectangle (1.0f, t, w, h, 2.0f);
}

juce::Font VazezizLook::getTextButtonFont (juce::TextButton&, int)
{
    return boldFont (11.0f);
}

void VazezizLook::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button,
                                    bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    const auto width = (float) button.getWidth();
    const auto height = (float) button.getHeight();
    // s is the height of the LED strip above the key, at most 10 px, and the LED is centred in it.
    const auto s = juce::jmin (height, 10.0f);
    const juce::Point<float> led (width / 2.0f, s / 2.0f);

    if (button.getToggleState())
    {
        g.setColour (ledGlow);
        // When on, a 12 px translucent glow sits behind the 7 px LED.
        g.fillEllipse (led.x - 6.0f, led.y - 6.0f, 12.0f, 12.0f);
        g.setColour (ledOn);
    }
    else
    {
        g.setColour (ledOff);
    }
    g.fillEllipse (led.x - 3.5f, led.y - 3.5f, 7.0f, 7.0f);

    // The key starts 1 px below the LED strip and drops one more pixel while pressed.
    const auto t = s + 1.0f + (shouldDrawButtonAsDown ? 1.0f : 0.0f);
    const auto keyW = juce::jmax (width - 2.0f, 0.0f);
    const auto keyH = juce::jmax (height - s - 2.0f, 0.0f);

    // The key colour comes from the button's tick colour; an off key is darkened, so its state
    // shows on the key as well as the LED.
    auto key = button.findColour (juce::ToggleButton::tickColourId);
    if (! button.getToggleState())
        key = key.darker (0.45f);
    if (shouldDrawButtonAsHighlighted)
        key = key.brighter (0.12f);

    g.setColour (uiBlack.withAlpha (0.6f));
    g.fillRoundedRectangle (1.0f, t + 2.0f, keyW, keyH, 2.0f);
    g.setColour (key);
    g.fillRoundedRectangle (1.0f, t, keyW, keyH, 2.0f);

    g.setColour (uiWhite.withAlpha (0.25f));
    // A faint 1 px line along the top edge lights the key.
    g.fillRect (2.0f, t, keyW - 2.0f, 1.0f);

    g.setColour (keyLabel.withAlpha (button.isEnabled() ? 1.0f : 0.4f));
    g.setFont (boldFont (10.5f));
    g.drawText (button.getButtonText(), juce::Rectangle<float> (1.0f, t, keyW, keyH),
                juce::Justification::centred, true);
}

void VazezizLook::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                juce::ComboBox& box)
{
    const auto w = (float) width;
    const auto h = (float) height;

    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle (0.0f, 0.0f, w, h, 2.0f);

    g.setColour (comboOutline);
    g.drawRoundedRectangle (0.5f, 0.5f, juce::jmax (w - 1.0f, 0.0f), juce::jmax (h - 1.0f, 0.0f), 2.0f, 1.0f);

    juce::Path arrow;
    // An 8 px wide triangle sits in the rightmost 16 px, inside the 20 px strip that
    // positionComboBoxText leaves free of text.
    arrow.addTriangle (w - 16.0f, h / 2.0f - 2.0f, w - 8.0f, h / 2.0f - 2.0f, w - 12.0f, h / 2.0f + 3.0f);
    g.setColour (box.findColour (juce::ComboBox::arrowColourId).withAlpha (box.isEnabled() ? 1.0f : 0.3f));
    g.fillPath (arrow);
}

juce::Font VazezizLook::getComboBoxFont (juce::ComboBox&)
{
    return boldFont (13.0f);
}

void VazezizLook::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The text keeps 4 px on the left and 20 px on the right, which stay free for the arrow.
    label.setBounds (4, 1, box.getWidth() - 20, box.getHeight() - 2);
    label.setFont (getComboBoxFont (box));
}

juce::PopupMenu::Options VazezizLook::getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label)
{
    auto options = juce::LookAndFeel_V4::getOptionsForComboBoxPopupMenu (box, label);

    // The first AudioProcessorEditor among the box's ancestors becomes the menu's parent, so the
    // menu opens inside the plug-in window; with no editor among them, the framework's options
    // stay unchanged.
    for (auto* parent = box.getParentComponent(); parent != nullptr; parent = parent->getParentComponent())
        if (auto* editor = dynamic_cast<juce::AudioProcessorEditor*> (parent))
            return options.withParentComponent (editor);

    return options;
}

void VazezizLook::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                    float, float, juce::Slider::SliderStyle, juce::Slider& slider)
{
    const auto cx = (float) x + (float) width / 2.0f;

    g.setColour (faderScale);
    // Eleven marks divide the track into tenths. The two ends and the middle are 5 px long and the
    // others 3 px, and each set is aligned on its outer edge: left marks start at cx − 11, while
    // right marks start at cx + 6 or cx + 8 and end at cx + 11.
    for (int i = 0; i <= 10; ++i)
    {
        const auto ty = (float) y + (float) i * (float) height / 10.0f;
        const bool longMark = i == 0 || i == 5 || i == 10;
        const auto markW = longMark ? 5.0f : 3.0f;
        g.fillRect (cx - 11.0f, ty, markW, 1.0f);
        g.fillRect (cx + (longMark ? 6.0f : 8.0f), ty, markW, 1.0f);
    }

    g.setColour (faderSlot);
    // The slot reaches 2 px beyond the track at each end, so the cap never sits past it.
    g.fillRoundedRectangle (cx - 2.5f, (float) y - 2.0f, 5.0f, (float) height + 4.0f, 2.5f);

    const auto capX = cx - 10.0f;
    // The 20 × 14 px cap is centred on sliderPos, 7 px above and below it.
    const auto capY = sliderPos - 7.0f;

    g.setColour (uiBlack.withAlpha (0.5f));
    g.fillRoundedRectangle (capX, capY + 2.0f, 20.0f, 14.0f, 2.0f);

    g.setGradientFill (juce::ColourGradient (faderCapTop, capX, capY, faderCapBottom, capX, capY + 14.0f, false));
    g.fillRoundedRectangle (capX, capY, 20.0f, 14.0f, 2.0f);

    // The line across the cap takes the rotary fill colour, so one colour setting serves faders
    // and knobs alike.
    g.setColour (slider.findColour (juce::Slider::rotarySliderFillColourId));
    g.fillRect (cx - 7.0f, sliderPos - 1.0f, 14.0f, 2.0f);

    // A disabled fader has only its cap dimmed, by a half-opaque black layer drawn over it.
    if (! slider.isEnabled())
    {
        g.setColour (uiBlack.withAlpha (0.5f));
        g.fillRoundedRectangle (capX, capY, 20.0f, 14.0f, 2.0f);
    }
}

void VazezizLook::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                    float sliderPosProportional, float rotaryStartAngle,
                                    float rotaryEndAngle, juce::Slider& slider)
{
    // The knob keeps a 2 px inset on each side, and r is half of the smaller remaining side.
    const auto w = (float) juce::jmax (width - 4, 0);
    const auto h = (float) juce::jmax (height - 4, 0);
    const auto r = juce::jmin (w, h) / 2.0f;
    const auto cx = (float) x + 2.0f + w / 2.0f;
    const auto cy = (float) y + 2.0f + h / 2.0f;
    // The position scales linearly between the two angles; with start −2.4, end 2.4 and a position
    // of 0.25, the angle is −1.2.
    const auto angle = rotaryStartAngle + sliderPosProportional * (rotaryEndAngle - rotaryStartAngle);
    const auto alpha = slider.isEnabled() ? 1.0f : 0.35f;
    const auto fill = slider.findColour (juce::Slider::rotarySliderFillColourId);

    // Angle 0 points straight up and grows clockwise, because screen y runs downward.
    auto pointAt = [cx, cy] (float radius, float theta)
    {
        return juce::Point<float> (cx + radius * std::sin (theta), cy - radius * std::cos (theta));
    };

    g.setColour (knobScale.withAlpha (alpha));
    for (int i = 0; i <= 10; ++i)
    {
        const auto theta = rotaryStartAngle + (rotaryEndAngle - rotaryStartAngle) * (float) i / 10.0f;
        const bool longMark = i == 0 || i == 5 || i == 10;
        // Each mark runs inward from the rim: 4 px for the ends and the middle, 2.5 px for the
        // others.
        g.drawLine (juce::Line<float> (pointAt (r - 0.5f, theta), pointAt (longMark ? r - 4.5f : r - 3.0f, theta)), 1.0f);
    }

    // The body sits 6 px inside the scale radius, which leaves room for the marks.
    const auto bodyR = r - 6.0f;

    g.setColour (uiBlack.withAlpha (0.55f));
    g.fillEllipse (cx - bodyR, cy - bodyR + 2.0f, 2.0f * bodyR, 2.0f * bodyR);

    // A radial gradient centred above and left of the middle lights the body from the upper left.
    g.setGradientFill (juce::ColourGradient (knobBodyLight, cx - 0.4f * bodyR, cy - 0.6f * bodyR,
                                             knobBodyDark, cx + 0.5f * bodyR, cy + bodyR, true));
    g.fillEllipse (cx - bodyR, cy - bodyR, 2.0f * bodyR, 2.0f * bodyR);

    const auto capR = 0.68f * bodyR;
    g.setColour (knobCap);
    g.fillEllipse (cx - capR, cy - capR, 2.0f * capR, 2.0f * capR);

    g.setColour (uiBlack);
    g.drawEllipse (cx - bodyR, cy - bodyR, 2.0f * bodyR, 2.0f * bodyR, 1.0f);

    juce::Path pointer;
    // The pointer is built pointing up from the origin, starting 1 px inside the body's edge and
    // 0.62 of the body radius long; it is then rotated by the angle and moved to the knob's
    // centre.
    pointer.addRoundedRectangle (-1.6f, 1.0f - bodyR, 3.2f, 0.62f * bodyR, 1.6f);
    pointer.applyTransform (juce::AffineTransform::rotation (angle).translated (cx, cy));
    g.setColour (fill.withAlpha (alpha));
    g.fillPath (pointer);
}
