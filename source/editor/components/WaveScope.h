#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

// Two cycles of the bound oscillator's waveform, drawn with the engine's own sample function.
// The editor's timer compares the live values with the last* fields and repaints on a change.
class WaveScope : public juce::Component
{
public:
    WaveScope() = default;
    ~WaveScope() override = default;

    void setOscillator (juce::AudioProcessorValueTreeState& tree, int oscillatorNumber);
    void paint (juce::Graphics&) override;

    // The label under the curve for a waveform index.
    static juce::String getFamilyLabel (int waveIndex);

    std::atomic<float>* waveValue = nullptr;
    std::atomic<float>* shapeValue = nullptr;
    std::atomic<float>* pulseWidthValue = nullptr;
    int lastWave = -1;
    float lastShape = -1.0f;
    float lastPulseWidth = -1.0f;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveScope)
};
