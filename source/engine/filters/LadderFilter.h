#pragma once

#include "engine/filters/TanhTable.h"

#include <juce_audio_basics/juce_audio_basics.h>

// The 4-pole filter of each layer: four one-pole stages with a zero, tanh-saturated input and
// resonance feedback, and five output tap sets (LP 24, LP 12, HP 24, HP 12, BP 12). Cutoff and
// resonance reach it as targets of 1 ms linear ramps, so the per-sample step needs no
// exponentials. The per-sample step is inline: the voice runs up to three of them per sample.
//
// The fields are public and named as the voice addresses them; the methods keep every input
// (NaN and out-of-range values included) from making the output non-finite.
class LadderFilter
{
public:
    static constexpr float resonanceFeedback = 4.0f;
    static constexpr float stageInputShare = 3.0f / 13.0f; // weight of the stage's previous input (the zero)
    static constexpr float stageCurrentShare = 10.0f / 13.0f;
    static constexpr double rampSeconds = 0.001;           // of the cutoff and resonance ramps

    static constexpr int numStages = 4;
    static constexpr int numTaps = numStages + 1;
    static constexpr int numTapSets = 5;

    // Tap set of each "FLT_MODE" choice (0 "LP 24" .. 4 "BP 12").
    static constexpr int lp24 = 3, lp12 = 0, hp24 = 4, hp12 = 1, bp12 = 2;
    static int tapSetForMode (int filterMode) noexcept;

    // The drive a "DRIVE" value gives (NaN gives the minimum), and its gain compensation.
    static float clampDrive (float drive) noexcept;
    static float driveCompensation (float drive) noexcept;
    static float feedbackDriveFor (float drive) noexcept;

    // The output weights (times the tap scale) and feedback input weight of a tap set 0..4.
    static void tapSetWeights (int tapSet, float* weights, float& inputWeight) noexcept;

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

    float processSample (float in) noexcept
    {
        // Clamped per sample as well, since the voice may set the smoothers' targets directly.
        const auto h = clampUnit (cutoffSmoother.getNextValue());
        const auto r = clampUnit (resonanceSmoother.getNextValue());
        const auto a = (1.0f - h) * stageInputShare;
        const auto b = (1.0f - h) * stageCurrentShare;

        const auto x1 = lookupTanh (in * drive) * driveGain;
        const auto feedback = lookupTanh (stages[3] * feedbackDrive) * feedbackGain;
        const auto x = x1 - resonanceFeedback * r * (feedback - feedbackInputWeight * x1);

        const auto s1 = h * stages[0] + a * input + b * x;
        const auto s2 = h * stages[1] + a * stages[0] + b * s1;
        const auto s3 = h * stages[2] + a * stages[1] + b * s2;
        const auto s4 = h * stages[3] + a * stages[2] + b * s3;

        input = x;
        stages[0] = s1;
        stages[1] = s2;
        stages[2] = s3;
        stages[3] = s4;

        return taps[0] * x + taps[1] * s1 + taps[2] * s2 + taps[3] * s3 + taps[4] * s4;
    }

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
    static float clampUnit (float value) noexcept { return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; } // NaN -> 0

    double sampleRate = 0.0;
};
