#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <vector>

// A knob or fader with its binding. The attachment is declared after the widget, so it goes
// first when the record is destroyed.
struct KnobControl
{
    std::unique_ptr<juce::Slider> slider;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;
    juce::String label;
    juce::String paramId; // parameter ID, or the base ID of a per-oscillator knob
};

// A choice box. The two grouped arpeggiator menus list their choices out of order, so they are
// bound by item id through `choiceAttachment` instead of `attachment`.
struct ChoiceControl
{
    std::unique_ptr<juce::ComboBox> box;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> attachment;
    std::unique_ptr<juce::ParameterAttachment> choiceAttachment;
    juce::String label;
    juce::String paramId;
};

// A switch; its caption is the button's own text.
struct ToggleControl
{
    std::unique_ptr<juce::ToggleButton> button;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> attachment;
    juce::String paramId;
};

// One control as a page's builder lists it: the widget, the parameter it binds, its caption and its
// colour (a choice box draws in the look's colours and takes none).
struct ControlRow
{
    enum class Kind
    {
        knob,
        toggle,
        choice
    };

    Kind kind;
    juce::String paramId;
    juce::String label;
    juce::Colour colour {};
};

// One painted section of a page.
struct SectionPanel
{
    juce::String title;
    juce::Colour colour;
    juce::Rectangle<int> bounds;
    int page = 0;
    bool isSubSection = false;
};

// A heading of a grouped menu and the choice indices under it, in menu order.
struct ArpMenuSection
{
    juce::String heading;
    std::vector<int> choiceIndices;
};

std::vector<ArpMenuSection> arpModeMenuSections();
std::vector<ArpMenuSection> arpRateMenuSections();

// Headings of the oscillator waveform box, by the index of the first waveform under each.
struct WaveformHeading
{
    int firstIndex;
    const char* text;
};

const std::vector<WaveformHeading>& getWaveformHeadings();
