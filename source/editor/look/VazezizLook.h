#pragma once

#include "editor/look/EmbeddedFonts.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The editor's look: hardware knobs and faders, push keys with a status LED, gradient text
// buttons, flat dark choice boxes and dark popup menus that open inside the plug-in window.
class VazezizLook : public juce::LookAndFeel_V4
{
public:
    VazezizLook();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&,
                           bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    juce::PopupMenu::Options getOptionsForComboBoxPopupMenu (juce::ComboBox&, juce::Label&) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle,
                           juce::Slider&) override;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height,
                           float sliderPosProportional, float rotaryStartAngle,
                           float rotaryEndAngle, juce::Slider&) override;

    // A knob's value bubble stands above the knob and a tooltip below the pointer, so the two
    // never cover each other while the pointer rests on a knob.
    int getSliderPopupPlacement (juce::Slider&) override;
    juce::Rectangle<int> getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                           juce::Rectangle<int> parentArea) override;

    // The shipped faces for the default sans-serif typeface, so text does not depend on the
    // fonts a machine has installed.
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

private:
    juce::SharedResourcePointer<EmbeddedFonts> fonts;
};
