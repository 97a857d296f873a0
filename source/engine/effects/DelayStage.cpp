/*
 * A stereo ping-pong echo whose time is a note length at the host tempo. Each sample, both lines
 * are read at the same delay and each repeat is darkened by a one-pole smoother. The mono input
 * goes into the left line only. Each line is then fed the other's smoothed repeat times the
 * feedback. The repeats are added on top of the untouched dry signal, scaled by the mix.
 */
#include "engine/effects/MasterChainStages.h"

// A tempo-synced ping-pong echo: the left line takes the input and the right line's repeats, the
// right line the left line's; each repeat passes a one-pole smoother that darkens it.

namespace
{
constexpr float minimumMix = 0.0001f;
constexpr double timeBeats[] { 1.0, 0.75, 0.5, 0.25, 1.5 }; // 1/4, 1/8 dotted, 1/8, 1/16, 1/4 dotted
constexpr int numTimes = (int) std::size (timeBeats);
constexpr double maxDelaySeconds = 3.9; // inside the lines' 4 s
constexpr double minDelaySamples = 1.0;
constexpr float repeatSmoothing = 0.35f;
} // namespace

void effects::processDelay (DelayState& delay, const MasterChainParameters& params, double sampleRate, double bpm,
                            juce::AudioBuffer<float>& buffer) noexcept
{
    const float mix = params.delayMix.read();
    // With a negligible mix, or with no channel at all, the block is left untouched.
    if (mix <= minimumMix || buffer.getNumChannels() == 0)
        return;

    const double sr = sampleRate;
    const double beats = timeBeats[juce::jlimit (0, numTimes - 1, params.delayTime.readIndex())];
    const double capacity = (double) std::min (delay.left.getMaximumDelayInSamples(),
                                               delay.right.getMaximumDelayInSamples());
    const double upper = std::min (maxDelaySeconds * sr, capacity);
    // The delay in samples is beats × 60 / tempo × sr. For example, 1/8 (0.5 beats) at 120 bpm and
    // 48000 Hz gives 12000 samples. The result is clamped to at least one sample and at most 3.9 s
    // or the shorter line's capacity.
    const auto d = (float) juce::jlimit (minDelaySamples, upper, beats * 60.0 / safeTempo (bpm) * sr);
    const float fb = params.delayFeedback.read();

    const int n = buffer.getNumSamples();
    float* left = buffer.getWritePointer (0);
    float* right = buffer.getNumChannels() > 1 ? buffer.getWritePointer (1) : nullptr;

    for (int k = 0; k < n; ++k)
    {
        const float m = right != nullptr ? (left[k] + right[k]) * 0.5f : left[k];
        // Both lines are read before either is written, so each line's feedback comes from the
        // other line's repeat of this same sample.
        const float l = delay.left.popSample (0, d);
        const float r = delay.right.popSample (0, d);
        delay.smoothedLeft += (l - delay.smoothedLeft) * repeatSmoothing;
        delay.smoothedRight += (r - delay.smoothedRight) * repeatSmoothing;
        // Only the left line takes new input, so echoes alternate left, right, left as each repeat
        // crosses to the other line.
        delay.left.pushSample (0, delay.smoothedRight * fb + m);
        delay.right.pushSample (0, fb * delay.smoothedLeft);

        if (right != nullptr)
        {
            left[k] += l * mix;
            right[k] += r * mix;
        }
        else
        {
            // A mono block gets both repeats averaged into its single channel.
            left[k] += (l + r) * mix * 0.5f;
        }
    }
}
