/*
 * Holds the out-of-line parts of LadderFilter. Static helpers turn a drive into its gains and a
 * tap set into output weights, and LayerFilterBank calls the same helpers. The setters keep the
 * filter's derived fields consistent: setDrive refreshes all four drive fields together, setTapSet
 * loads weights and clears the state, and prepare sets the rate-dependent values before selecting
 * LP 24.
 */
#include "engine/filters/LadderFilter.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double twoPi = 6.283185307179586476925286766559;

constexpr float tapScale = 1.2f;

// Output weights of input, stage 1..4 and the share of the driven input that the resonance
// feedback gives back, one row per tap set. The high-passes take none back, so resonance there
// subtracts only the saturated fourth stage.
struct TapSetRow
{
    float weights[LadderFilter::numTaps];
    float feedbackInputWeight;
};

// The row index is the tap set. The high-pass rows take input and stages with binomial signs, for
// example 1, -4, 6, -4, 1 for HP 24.
constexpr TapSetRow tapSetRows[LadderFilter::numTapSets] {
    { { 0.0f, 0.0f, 1.0f, 0.0f, 0.0f }, 0.5f },   // 0: LP 12
    { { 1.0f, -2.0f, 1.0f, 0.0f, 0.0f }, 0.0f },  // 1: HP 12
    { { 0.0f, 1.0f, -1.0f, 0.0f, 0.0f }, 0.5f },  // 2: BP 12
    { { 0.0f, 0.0f, 0.0f, 0.0f, 1.0f }, 0.5f },   // 3: LP 24
    { { 1.0f, -4.0f, 6.0f, -4.0f, 1.0f }, 0.0f }, // 4: HP 24
};

// Indexed by mode in the order LP 24, LP 12, HP 24, HP 12, BP 12; mode 0 maps to tap set 3.
constexpr int modeTapSets[LadderFilter::numTapSets] {
    LadderFilter::lp24, LadderFilter::lp12, LadderFilter::hp24, LadderFilter::hp12, LadderFilter::bp12
};

constexpr float minDrive = 1.0f, maxDrive = 5.0f, initialDrive = 1.2f;
constexpr float feedbackDriveSlope = 0.04f, feedbackDriveBase = 0.96f;

// Gain compensation of a drive d: d^-2.642 * 0.6103 + 0.3903 (1.0006 at d = 1).
constexpr float compensationExponent = -2.642f;
constexpr float compensationScale = 0.6103f;
constexpr float compensationFloor = 0.3903f;

constexpr double minCutoffHz = 20.0, maxCutoffHz = 20000.0, maxCutoffShareOfRate = 0.45;
constexpr double defaultSampleRate = 44100.0;

} // namespace

// At d = 5 this gives 5^-2.642 × 0.6103 + 0.3903, about 0.399, so the gain falls from about 1
// toward 0.39 as the drive rises.
float LadderFilter::driveCompensation (float d) noexcept
{
    return std::pow (d, compensationExponent) * compensationScale + compensationFloor;
}

float LadderFilter::clampDrive (float d) noexcept
{
    // d == d is false only for NaN.
    return d == d ? std::clamp (d, minDrive, maxDrive) : minDrive;
}

float LadderFilter::feedbackDriveFor (float d) noexcept
{
    // 1.0 at drive 1 and 1.16 at drive 5.
    return d * feedbackDriveSlope + feedbackDriveBase;
}

void LadderFilter::tapSetWeights (int set, float* weights, float& inputWeight) noexcept
{
    const auto& row = tapSetRows[std::clamp (set, 0, numTapSets - 1)];
    for (int i = 0; i < numTaps; ++i)
        weights[i] = row.weights[i] * tapScale;
    inputWeight = row.feedbackInputWeight;
}

int LadderFilter::tapSetForMode (int filterMode) noexcept
{
    return modeTapSets[std::clamp (filterMode, 0, numTapSets - 1)];
}

LadderFilter::LadderFilter()
{
    // Without this call driveGain and feedbackGain would stay 0 and mute the filter.
    setDrive (initialDrive);
}

void LadderFilter::prepare (double newSampleRate) noexcept
{
    // A zero, negative or non-finite rate falls back to 44100 Hz.
    sampleRate = newSampleRate > 0.0 && std::isfinite (newSampleRate) ? newSampleRate : defaultSampleRate;
    coefFactor = (float) (-twoPi / sampleRate);
    cutoffSmoother.reset (sampleRate, rampSeconds);
    resonanceSmoother.reset (sampleRate, rampSeconds);
    reset();
    // This resets again only if the tap set was not already LP 24.
    setTapSet (lp24);
}

void LadderFilter::reset() noexcept
{
    input = 0.0f;
    std::fill (std::begin (stages), std::end (stages), 0.0f);
    cutoffSmoother.setCurrentAndTargetValue (cutoffSmoother.getTargetValue());
    resonanceSmoother.setCurrentAndTargetValue (resonanceSmoother.getTargetValue());
}

void LadderFilter::setDrive (float newDrive) noexcept
{
    drive = clampDrive (newDrive);
    driveGain = driveCompensation (drive);
    feedbackDrive = feedbackDriveFor (drive);
    feedbackGain = driveCompensation (feedbackDrive);
}

void LadderFilter::setTapSet (int newTapSet) noexcept
{
    newTapSet = std::clamp (newTapSet, 0, numTapSets - 1);

    // An unchanged set returns early, so calling this every block keeps the filter state.
    if (newTapSet == tapSet)
        return;

    tapSetWeights (newTapSet, taps, feedbackInputWeight);
    tapSet = newTapSet;
    reset();
}

void LadderFilter::setCutoffTarget (float onePoleCoefficient) noexcept
{
    cutoffSmoother.setTargetValue (clampUnit (onePoleCoefficient));
}

void LadderFilter::setResonanceTarget (float resonance) noexcept
{
    resonanceSmoother.setTargetValue (clampUnit (resonance));
}

float LadderFilter::cutoffCoefficient (double cutoffHz) const noexcept
{
    const auto rate = sampleRate > 0.0 ? sampleRate : defaultSampleRate;
    const auto upper = std::min (maxCutoffShareOfRate * rate, maxCutoffHz);
    // At 48 kHz the upper bound is min(21600, 20000) = 20000 Hz; 1000 Hz gives h = exp(-0.1309),
    // about 0.877. NaN gives 20 Hz.
    const auto hz = cutoffHz == cutoffHz ? std::clamp (cutoffHz, minCutoffHz, upper) : minCutoffHz;
    return (float) std::exp (hz * (-twoPi / rate));
}

void LadderFilter::process (float* samples, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
        samples[i] = processSample (samples[i]);
}
