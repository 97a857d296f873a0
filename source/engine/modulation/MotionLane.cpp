/*
 * Plays a 64-step pattern of parameter values at a tempo-derived step rate, reading every setting
 * through atomic pointers at each control block. It adds the scaled and optionally smoothed step
 * value to one field of MotionLaneSums. bind, usually through bindMotionLaneParams, must come
 * before process, and reset returns the position to step 0 at each note start. position counts
 * steps as a double. stepIndex maps its whole part to a step in loop, one-shot or ping-pong order,
 * and process advances it only after the block's value has been taken.
 */
#include "engine/modulation/MotionLane.h"

#include <cmath>

namespace
{
constexpr double rateBeats[] { 0.125, 0.25, 0.5, 1.0, 2.0, 4.0 }; // "1/32" ... "1 Bar"
constexpr int numRates = (int) (sizeof (rateBeats) / sizeof (rateBeats[0]));
constexpr float smoothThreshold = 0.001f;
constexpr float cutoffOctavesPerUnit = 4.0f;
constexpr float pitchSemitonesPerUnit = 24.0f;
constexpr float pulseWidthPerUnit = 0.45f;
constexpr float maxVolumeFactor = 2.0f;

const char* const settingNames[MotionLane::numSettings] { "DEST", "AMT", "RATE", "LEN", "SMOOTH", "MODE" };

// Stands in for a parameter the tree does not have: reads as 0 (lane off).
std::atomic<float> absentParameter { 0.0f };

// A parameter value taken as an index: NaN and anything out of range land inside lo..hi.
int toIndex (float value, int lo, int hi) noexcept
{
    // NaN fails this comparison and lands on lo; values in range are truncated, so 2.7 gives 2.
    if (! (value >= (float) lo))
        return lo;
    if (value >= (float) hi)
        return hi;
    return (int) value;
}

float clampFinite (float value, float lo, float hi) noexcept
{
    // NaN and infinities give 0, not a bound.
    return std::isfinite (value) ? juce::jlimit (lo, hi, value) : 0.0f;
}
} // namespace

void MotionLane::bind (const ParameterPointers& pointers) noexcept
{
    // Each missing pointer is aimed at the shared zero so that read never dereferences null; a
    // destination of 0 means off.
    for (size_t i = 0; i < params.size(); ++i)
        params[i] = pointers[i] != nullptr ? pointers[i] : &absentParameter;
}

void MotionLane::reset() noexcept
{
    position = 0.0;
    currentStep = 0;
}

double MotionLane::rateInBeats (int rateChoice) noexcept
{
    return rateBeats[juce::jlimit (0, numRates - 1, rateChoice)];
}

int MotionLane::stepIndex (long long k, int length, int mode) noexcept
{
    if (length <= 1)
        return 0;

    if (mode == oneShotMode)
        return (int) juce::jmin (k, (long long) length - 1);

    if (mode == pingPongMode)
    {
        // For a length of 4 the period is 6, and k = 0..5 gives steps 0, 1, 2, 3, 2, 1, so the end
        // steps are not played twice.
        const long long period = 2LL * length - 2;
        const long long r = k % period;
        return (int) (r < length ? r : period - r);
    }

    return (int) (k % length);
}

float MotionLane::stepValue (int index) const noexcept
{
    // The step slots follow the six settings in params.
    return clampFinite (read (numSettings + index), -1.0f, 1.0f);
}

int MotionLane::process (int numSamples, double sampleRate, double bpm, MotionLaneSums& sums,
                         std::atomic<int>* publishTo) noexcept
{
    // An unbound lane has only null pointers and does nothing.
    if (params[0] == nullptr)
        return -1;

    const auto dest = toIndex (read (destSetting), 0, numMotionLaneDestinationChoices);
    if (dest == (int) MotionLaneDestination::off)
        return -1;

    const int length = toIndex (read (lengthSetting), 1, numSteps);
    const int mode = toIndex (read (modeSetting), 0, pingPongMode + 1); // unknown modes loop
    const double p = position;
    const auto m = (long long) std::floor (p);

    const int cur = stepIndex (m, length, mode);
    const int next = stepIndex (m + 1, length, mode);

    float value = stepValue (cur);
    const float smooth = clampFinite (read (smoothSetting), 0.0f, 1.0f);
    if (smooth > smoothThreshold)
    {
        // The glide fills the last smooth fraction of each step. With smooth 0.25 and position
        // 3.9, u = (0.9 - 0.75) / 0.25 = 0.6; below a fraction of 0.75, u clamps to 0.
        const auto u = juce::jlimit (0.0, 1.0, (p - (double) m - (1.0 - (double) smooth)) / (double) smooth);
        value += (stepValue (next) - value) * (float) u;
    }

    currentStep = cur;

    // Advance; the new position is heard from the next control block on.
    const double samplesPerStep = rateInBeats (toIndex (read (rateSetting), 0, numRates - 1)) * 60.0 / bpm * sampleRate;
    double advanced = p;
    if (samplesPerStep > 0.0 && std::isfinite (samplesPerStep) && numSamples > 0)
        advanced += (double) numSamples / samplesPerStep;

    if (mode == oneShotMode)
    {
        // Held at length, so floor(position) stays past the end and stepIndex keeps the last step.
        advanced = juce::jmin (advanced, (double) length);
    }
    else if (mode == pingPongMode)
    {
        // The period is at least 1, so a length of 1 still wraps.
        const double period = juce::jmax (2.0 * (length - 1), 1.0);
        if (advanced >= period)
            advanced = std::fmod (advanced, period);
    }
    else if (advanced >= (double) length)
    {
        advanced = std::fmod (advanced, (double) length);
    }
    position = advanced;

    // The amount scales the bipolar step value, which stays in -1..1.
    const float out = clampFinite (read (amountSetting), 0.0f, 1.0f) * value;

    switch ((MotionLaneDestination) dest)
    {
        case MotionLaneDestination::cutoff:         sums.cutoffOctaves += cutoffOctavesPerUnit * out; break;
        case MotionLaneDestination::resonance:      sums.resonance += out; break;
        // Rounded to whole semitones: an output of 0.3 gives 7.2, which rounds to 7.
        case MotionLaneDestination::pitch:          sums.pitchSemitones += std::round (pitchSemitonesPerUnit * out); break;
        case MotionLaneDestination::osc2Pitch:      sums.osc2PitchSemitones += std::round (pitchSemitonesPerUnit * out); break;
        case MotionLaneDestination::pulseWidth:     sums.pulseWidth += pulseWidthPerUnit * out; break;
        case MotionLaneDestination::osc2Level:      sums.osc2Level += out; break;
        case MotionLaneDestination::supersawDetune: sums.supersawDetune += out; break;
        case MotionLaneDestination::ringMod:        sums.ring += out; break;
        case MotionLaneDestination::noise:          sums.noise += out; break;
        case MotionLaneDestination::crossMod:       sums.crossMod += out; break;
        // The factor 1 + out is clamped to 0..2, so an output of -1 silences the voice; the
        // factors of both lanes multiply.
        case MotionLaneDestination::volume:         sums.gain *= juce::jlimit (0.0f, maxVolumeFactor, 1.0f + out); break;
        case MotionLaneDestination::off:
        default: break;
    }

    if (publishTo != nullptr)
        publishTo->exchange (cur);

    return cur;
}

// getRawParameterValue returns null for an ID the tree lacks, and bind maps those to the reading
// of 0.
void bindMotionLaneParams (MotionLane& lane, juce::AudioProcessorValueTreeState& tree, const juce::String& prefix)
{
    MotionLane::ParameterPointers pointers {};
    for (int i = 0; i < MotionLane::numSettings; ++i)
        pointers[(size_t) i] = tree.getRawParameterValue (prefix + settingNames[i]);
    for (int n = 1; n <= MotionLane::numSteps; ++n)
        pointers[(size_t) (MotionLane::numSettings + n - 1)] = tree.getRawParameterValue (prefix + "S" + juce::String (n));

    lane.bind (pointers);
}
