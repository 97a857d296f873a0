/*
 * Sets up and controls LayerFilterBank lane by lane. It builds one shared tanh segment table and
 * starts every lane as a fresh LadderFilter would. Drive and tap weights come from LadderFilter's
 * own static helpers, so each lane's values match a scalar filter. Ramp::setTarget arms a
 * countdown that the inline next() consumes step by step, and setAside and putBack copy a lane's
 * moving state to and from asideStates.
 */
#include "engine/filters/LayerFilterBank.h"

#include <cmath>

namespace
{
constexpr float initialDrive = 1.2f;
constexpr float initialCutoff = 0.5f;    // as LadderFilter's smoothers start
constexpr float initialResonance = 0.1f;

float clampUnit (float value) noexcept { return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; } // NaN -> 0
} // namespace

const LayerFilterBank::Segment* LayerFilterBank::getTanhSegments() noexcept
{
    // The function-local static is built once, on first use, and every bank shares it.
    struct Segments
    {
        Segments() noexcept
        {
            const auto* points = getTanhTable().points();
            for (int i = 0; i < TanhTable::numPoints; ++i)
            {
                values[i][0] = points[i];
                // Reads points[i + 1], so the table must have numPoints + 1 points.
                values[i][1] = points[i + 1] - points[i];
            }
            // The last entry rises by 0, so an index that lands exactly on the last point returns
            // that point.
            values[TanhTable::numPoints][0] = points[TanhTable::numPoints];
            values[TanhTable::numPoints][1] = 0.0f;
        }

        Segment values[TanhTable::numPoints + 1];
    };

    static const Segments segments;
    return segments.values;
}

LayerFilterBank::LayerFilterBank() noexcept
    : tanhSegments (getTanhSegments())
{
    for (int lane = 0; lane < numLanes; ++lane)
    {
        cutoff.current[lane] = cutoff.target[lane] = initialCutoff;
        resonance.current[lane] = resonance.target[lane] = initialResonance;
        setDrive (lane, initialDrive);
        // -1 matches no valid set, so the next call always loads the weights.
        tapSet[lane] = -1;
        setTapSet (lane, LadderFilter::lp24);
    }
}

void LayerFilterBank::prepare (double sampleRate) noexcept
{
    // 48 steps at 48 kHz and 44 at 44.1 kHz; below 1 kHz this is 0, and setTarget then jumps.
    const int steps = (int) std::floor (LadderFilter::rampSeconds * sampleRate);
    cutoff.stepsToTarget = steps;
    resonance.stepsToTarget = steps;

    for (int lane = 0; lane < numLanes; ++lane)
    {
        reset (lane);
        setTapSet (lane, LadderFilter::lp24);
    }
}

void LayerFilterBank::reset (int lane) noexcept
{
    input[lane] = 0.0f;
    for (auto& stage : stages)
        stage[lane] = 0.0f;
    cutoff.jump (lane);
    resonance.jump (lane);
}

// Only what a sample changes is copied; targets, steps, drive and taps stay in place.
void LayerFilterBank::setAside (int lane) noexcept
{
    auto& state = asideStates[lane];
    state.input = input[lane];
    for (int s = 0; s < LadderFilter::numStages; ++s)
        state.stages[s] = stages[s][lane];
    state.cutoff = cutoff.current[lane];
    state.resonance = resonance.current[lane];
    state.cutoffCountdown = cutoff.countdown[lane];
    state.resonanceCountdown = resonance.countdown[lane];
}

void LayerFilterBank::putBack (int lane) noexcept
{
    const auto& state = asideStates[lane];
    input[lane] = state.input;
    for (int s = 0; s < LadderFilter::numStages; ++s)
        stages[s][lane] = state.stages[s];
    cutoff.current[lane] = state.cutoff;
    resonance.current[lane] = state.resonance;
    cutoff.countdown[lane] = state.cutoffCountdown;
    resonance.countdown[lane] = state.resonanceCountdown;
}

void LayerFilterBank::setDrive (int lane, float newDrive) noexcept
{
    const float d = LadderFilter::clampDrive (newDrive);
    // driveGain is 0 only before the first computation, so the first call always fills the lane.
    if (d == drive[lane] && driveGain[lane] != 0.0f)
        return; // the compensation is costly and the drive rarely changes

    drive[lane] = d;
    driveGain[lane] = LadderFilter::driveCompensation (d);
    feedbackDrive[lane] = LadderFilter::feedbackDriveFor (d);
    feedbackGain[lane] = LadderFilter::driveCompensation (feedbackDrive[lane]);
}

void LayerFilterBank::setTapSet (int lane, int newTapSet) noexcept
{
    newTapSet = newTapSet < 0 ? 0 : (newTapSet >= LadderFilter::numTapSets ? LadderFilter::numTapSets - 1 : newTapSet);
    if (newTapSet == tapSet[lane])
        return;

    float weights[LadderFilter::numTaps];
    LadderFilter::tapSetWeights (newTapSet, weights, feedbackInputWeight[lane]);
    for (int t = 0; t < LadderFilter::numTaps; ++t)
        taps[t][lane] = weights[t];
    tapSet[lane] = newTapSet;
    reset (lane);
}

void LayerFilterBank::setCutoffTarget (int lane, float onePoleCoefficient) noexcept
{
    cutoff.setTarget (lane, clampUnit (onePoleCoefficient));
}

void LayerFilterBank::setResonanceTarget (int lane, float amount) noexcept
{
    resonance.setTarget (lane, clampUnit (amount));
}

void LayerFilterBank::Ramp::setTarget (int lane, float value) noexcept
{
    // An unchanged target returns early, so repeated calls do not restart a running ramp.
    if (value == target[lane])
        return;

    if (stepsToTarget <= 0)
    {
        current[lane] = target[lane] = value;
        countdown[lane] = 0;
        return;
    }

    target[lane] = value;
    countdown[lane] = stepsToTarget;
    // From 0.5 to 0.9 in 48 steps, step is about 0.00833. next() adds it on 47 samples, and the
    // 48th, whose countdown reaches 0, selects the target exactly.
    step[lane] = (target[lane] - current[lane]) / (float) countdown[lane];
}
