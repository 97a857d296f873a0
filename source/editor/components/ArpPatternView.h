#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

// The ARP page's rhythm pattern editor (step kinds and the TRANSPOSE / DEGREE lane). This first
// form holds the parameters and the editor-facing state; the pattern drawing and editing come
// with the ARP page.
class ArpPatternView : public juce::Component
{
public:
    explicit ArpPatternView (juce::AudioProcessorValueTreeState& tree);
    ~ArpPatternView() override = default;

    void paint (juce::Graphics&) override;

    void fillDegrees (int kind);
    void resetPattern();

    std::array<juce::RangedAudioParameter*, 16> stepTypeParams {};
    std::array<juce::RangedAudioParameter*, 16> transposeParams {};
    std::array<juce::RangedAudioParameter*, 16> degreeParams {};
    juce::RangedAudioParameter* lengthParam = nullptr;
    juce::RangedAudioParameter* onParam = nullptr;
    juce::RangedAudioParameter* playParam = nullptr;
    int playStep = -1;
    int valueTab = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArpPatternView)
};
