#pragma once

#include "engine/VoiceSharedState.h"

#include <juce_audio_processors/juce_audio_processors.h>

// One of the instrument's 16 voices. For now a plain sine with a short linear release, enough
// for the processor frame to sound; the layered voice replaces it.
class SynthVoice final : public juce::SynthesiserVoice
{
public:
    SynthVoice (juce::AudioProcessorValueTreeState& parameters, VoiceSharedState* shared);

    void prepare (double sampleRate, int maxBlockSize);

    bool canPlaySound (juce::SynthesiserSound*) override { return true; }
    void startNote (int midiNote, float velocity, juce::SynthesiserSound*, int pitchWheel) override;
    void stopNote (float velocity, bool allowTailOff) override;
    void pitchWheelMoved (int) override {}
    void controllerMoved (int, int) override {}
    void renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples) override;
    using juce::SynthesiserVoice::renderNextBlock;

    int unisonCount = 1;
    float unisonPosition = 0.0f;
    bool unisonCentre = true;
    int getSerial() const noexcept { return serial; }

private:
    int serial = 0;

    VoiceSharedState* sharedState;
    double phase = 0.0, increment = 0.0;
    float level = 0.0f, gain = 0.0f, releaseStep = 0.0f;
    bool releasing = false;
};
