/*
 * Implements a four-stage ladder filter with a tanh-saturated input and resonance feedback. Its
 * output is a weighted sum of the input and the four stage outputs, and the weights come from the
 * active tap set. prepare must come first: it fixes the sample rate, the 1 ms smoothers and the LP
 * 24 tap set. Cutoff, as a one-pole coefficient, and resonance are set as targets that ramp per
 * sample in processSample. setDrive derives the input and feedback compensation gains, and
 * changing the tap set clears the filter state.
 */
#include "engine/LadderFilter.h"

#include "engine/TanhTable.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double twoPi = 6.283185307179586476925286766559;

// Every tap weight is multiplied by this when a tap set is loaded.
constexpr float tapScale = 1.2f;

// Output weights of input, stage 1..4 and the share of the driven input that the resonance
// feedback gives back, one row per tap set. The high-passes take none back, so resonance there
// subtracts only the saturated fourth stage.
struct TapSetRow
{
    float weights[LadderFilter::numTaps];
    float feedbackInputWeight;
};

// Rows are indexed by tap-set number. The high-pass rows are binomial coefficients with
// alternating signs, taken across the input and the stages.
constexpr TapSetRow tapSetRows[LadderFilter::numTapSets] {
    { { 0.0f, 0.0f, 1.0f, 0.0f, 0.0f }, 0.5f },   // 0: LP 12
    { { 1.0f, -2.0f, 1.0f, 0.0f, 0.0f }, 0.0f },  // 1: HP 12
    { { 0.0f, 1.0f, -1.0f, 0.0f, 0.0f }, 0.5f },  // 2: BP 12
    { { 0.0f, 0.0f, 0.0f, 0.0f, 1.0f }, 0.5f },   // 3: LP 24
    { { 1.0f, -4.0f, 6.0f, -4.0f, 1.0f }, 0.0f }, // 4: HP 24
};

// Maps a filter-mode index, ordered like the oscillator filter names LP 24, LP 12, HP 24, HP 12
// and BP 12, to a tap set. For example, mode 2 gives hp24, and out-of-range modes are clamped, so
// mode 7 gives bp12.
constexpr int modeTapSets[LadderFilter::numTapSets] {
    LadderFilter::lp24, LadderFilter::lp12, LadderFilter::hp24, LadderFilter::hp12, LadderFilter::bp12
};

constexpr float minDrive = 1.0f, maxDrive = 5.0f, initialDrive = 1.2f;
// The feedback path's drive rises gently with the input drive: drive 1 gives 1.0 and drive 5 gives
// 1.16.
constexpr float feedbackDriveSlope = 0.04f, feedbackDriveBase = 0.96f;

// Gain compensation of a drive d: d^-2.642 * 0.6103 + 0.3903 (1.0006 at d = 1).
constexpr float compensationExponent = -2.642f;
constexpr float compensationScale = 0.6103f;
constexpr float compensationFloor = 0.3903f;

constexpr float resonanceFeedback = 4.0f;
// The two shares sum to 1, so a settled stage satisfies s = h * s + (1 - h) * x, that is s = x,
// and each stage passes DC at unity gain.
constexpr float stageInputShare = 3.0f / 13.0f;   // weight of the stage's previous input (the zero)
constexpr float stageCurrentShare = 10.0f / 13.0f;

constexpr double rampSeconds = 0.001;
constexpr double minCutoffHz = 20.0, maxCutoffHz = 20000.0, maxCutoffShareOfRate = 0.45;
constexpr double defaultSampleRate = 44100.0;

float driveCompensation (float d) noexcept
{
    return std::pow (d, compensationExponent) * compensationScale + compensationFloor;
}

float clampUnit (float value) noexcept { return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; } // NaN -> 0
} // namespace

int LadderFilter::tapSetForMode (int filterMode) noexcept
{
    return modeTapSets[std::clamp (filterMode, 0, numTapSets - 1)];
}

LadderFilter::LadderFilter()
{
    setDrive (initialDrive);
}

// A zero, negative or non-finite rate falls back to 44100. reset runs explicitly here because
// setTapSet returns early, without resetting, when the tap set is unchanged.
void LadderFilter::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate > 0.0 && std::isfinite (newSampleRate) ? newSampleRate : defaultSampleRate;
    coefFactor = (float) (-twoPi / sampleRate);
    cutoffSmoother.reset (sampleRate, rampSeconds);
    resonanceSmoother.reset (sampleRate, rampSeconds);
    reset();
    setTapSet (lp24);
}

void LadderFilter::reset() noexcept
{
    input = 0.0f;
    std::fill (std::begin (stages), std::end (stages), 0.0f);
    // The smoothers jump to their targets, so no ramp carries over from before the reset.
    cutoffSmoother.setCurrentAndTargetValue (cutoffSmoother.getTargetValue());
    resonanceSmoother.setCurrentAndTargetValue (resonanceSmoother.getTargetValue());
}

void LadderFilter::setDrive (float newDrive) noexcept
{
    // NaN fails the self-comparison and falls back to the minimum drive of 1.
    drive = newDrive == newDrive ? std::clamp (newDrive, minDrive, maxDrive) : minDrive;
    driveGain = driveCompensation (drive);
    feedbackDrive = drive * feedbackDriveSlope + feedbackDriveBase;
    feedbackGain = driveCompensation (feedbackDrive);
}

void LadderFilter::setTapSet (int newTapSet) noexcept
{
    newTapSet = std::clamp (newTapSet, 0, numTapSets - 1);

    // Repeated calls with the same set leave the taps and the filter state untouched. Only a real
    // change clears the stages.
    if (newTapSet == tapSet)
        return;

    const auto& row = tapSetRows[newTapSet];

    for (int i = 0; i < numTaps; ++i)
        taps[i] = row.weights[i] * tapScale;

    feedbackInputWeight = row.feedbackInputWeight;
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

// Turns a frequency into a one-pole coefficient, exp(-2 pi hz / rate), after clamping to 20 Hz up
// to the lower of 45 % of the rate and 20 kHz. At 44100 Hz the ceiling is 19845 Hz, and 1000 Hz
// gives exp(-0.1425), about 0.867.
float LadderFilter::cutoffCoefficient (double cutoffHz) const noexcept
{
    const auto rate = sampleRate > 0.0 ? sampleRate : defaultSampleRate;
    const auto upper = std::min (maxCutoffShareOfRate * rate, maxCutoffHz);
    const auto hz = cutoffHz == cutoffHz ? std::clamp (cutoffHz, minCutoffHz, upper) : minCutoffHz;
    return (float) std::exp (hz * (-twoPi / rate));
}

float LadderFilter::processSample (float in) noexcept
{
    // Clamped per sample as well, since the voice may set the smoothers' targets directly.
    const auto h = clampUnit (cutoffSmoother.getNextValue());
    const auto r = clampUnit (resonanceSmoother.getNextValue());
    // a + b = 1 - h, the share of each stage's new value not taken from its own past output.
    const auto a = (1.0f - h) * stageInputShare;
    const auto b = (1.0f - h) * stageCurrentShare;

    const auto x1 = lookupTanh (in * drive) * driveGain;
    const auto feedback = lookupTanh (stages[3] * feedbackDrive) * feedbackGain;
    // The fourth stage's saturated output, less a share of the driven input, is fed back, scaled
    // by 4 times the resonance.
    const auto x = x1 - resonanceFeedback * r * (feedback - feedbackInputWeight * x1);

    // Each stage mixes its own past output, the previous stage's old value through a and its new
    // value through b. The state is written only after all four are computed so that the a terms
    // still see last sample's values.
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

void LadderFilter::process (float* samples, int numSamples) noexcept
{
    // Filters the buffer in place, and a count of zero or less leaves it unchanged.
    for (int i = 0; i < numSamples; ++i)
        samples[i] = processSample (samples[i]);
}
