#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <functional>
#include <memory>

// The SYNTH page's three oscillator rows: title, waveform name and an ON switch per layer. A
// click on a row asks the editor to edit that layer; the editor writes `selected` and repaints.
class OscSelector : public juce::Component
{
public:
    explicit OscSelector (juce::AudioProcessorValueTreeState& tree);
    ~OscSelector() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

    // Height of one row and the top of row i, for the component's current height.
    int getRowHeight() const noexcept { return (getHeight() - 12) / 3; }
    int getRowTop (int row) const noexcept { return row * (getRowHeight() + 6); }

    std::function<void (int)> onSelect;
    juce::AudioProcessorValueTreeState& parameterTree;
    std::array<juce::ToggleButton, 3> onToggles;
    std::array<std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment>, 3> onAttachments;
    int selected = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OscSelector)
};
