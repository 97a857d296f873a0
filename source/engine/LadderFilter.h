#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// The 4-pole filter of each layer: four one-pole stages with a zero, tanh-saturated input and
// resonance feedback, and five output tap sets (LP 24, LP 12, HP 24, HP 12, BP 12). Cutoff and
// resonance reach it as targets of 1 ms linear ramps, so the per-sample step needs no
// exponentials.
//
// The fields are public and named as the voice addresses them; the methods keep every input
// (NaN and out-of-range values included) from making the output non-finite.
class LadderFilter
{
public:
    static constexpr int numStages = 4;
    static constexpr int numTaps = numStages + 1;
    static constexpr int numTapSets = 5;

    // Tap set of each "FLT_MODE" choice (0 "LP 24" .. 4 "BP 12").
    static constexpr int lp24 = 3, lp12 = 0, hp24 = 4, hp12 = 1, bp12 = 2;
    static int tapSetForMode (int filterMode) noexcept;

    LadderFilter();

    // Coefficient factor, 1 ms ramps, the "LP 24" tap set and a cleared state.
    void prepare (double sampleRate) noexcept;

    // Clears the stages; both smoothers jump to their targets.
    void reset() noexcept;

    void setDrive (float newDrive) noexcept;    // 1..5
    void setTapSet (int newTapSet) noexcept;    // 0..4; clears the state when it changes

    void setCutoffTarget (float onePoleCoefficient) noexcept; // h = e^(-2 pi fc / sr), 0..1
    void setResonanceTarget (float resonance) noexcept;       // 0.1..1
    float cutoffCoefficient (double cutoffHz) const noexcept; // h for a cutoff, clamped to the audio range
    void setCutoffFrequency (double cutoffHz) noexcept { setCutoffTarget (cutoffCoefficient (cutoffHz)); }

    float processSample (float in) noexcept;
    void process (float* samples, int numSamples) noexcept; // in place

    float input = 0.0f;
    float stages[numStages] {};
    float taps[numTaps] { 0.0f, 0.0f, 0.0f, 0.0f, 1.2f }; // "LP 24"
    float feedbackInputWeight = 0.5f;
    float drive = 1.2f;
    float feedbackDrive = 1.008f;
    float driveGain = 0.0f;    // set from drive by the constructor
    float feedbackGain = 0.0f; // set from feedbackDrive by the constructor
    float coefFactor = -0.0001f; // -2 pi / sample rate once prepared
    int tapSet = lp24;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> cutoffSmoother { 0.5f };
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> resonanceSmoother { 0.1f };

private:
    double sampleRate = 0.0;
};
