#include "engine/effects/MasterChainStages.h"

// Two modulated delay lines swept in opposite directions around 6 ms, added to the dry signal.

namespace
{
constexpr double lfoRatesHz[] { 0.0, 0.5, 0.83, 6.0 }; // by mode: Off, I, II, I+II
constexpr double depthsMs[] { 0.0, 1.8, 2.6, 0.4 };
constexpr int numModes = (int) std::size (lfoRatesHz);
constexpr double centreDelayMs = 6.0;
constexpr float dryGain = 0.7f;
constexpr float wetGain = 0.6f;
} // namespace

void effects::processChorus (ChorusState& chorus, const MasterChainParameters& params, double sampleRate,
                             juce::AudioBuffer<float>& buffer) noexcept
{
    const int mode = juce::jlimit (0, numModes - 1, params.chorusMode.readIndex());
    if (mode == 0 || buffer.getNumChannels() == 0)
        return;

    const double sr = sampleRate;
    const double increment = lfoRatesHz[mode] / sr;
    const double depth = depthsMs[mode];
    const double samplesPerMs = sr / 1000.0;
    // Never read past a line, even one still at its size from before preparation.
    const auto maxDelay = (double) std::min (chorus.left.getMaximumDelayInSamples(),
                                             chorus.right.getMaximumDelayInSamples());

    const int n = buffer.getNumSamples();
    float* left = buffer.getWritePointer (0);
    float* right = buffer.getNumChannels() > 1 ? buffer.getWritePointer (1) : nullptr;

    for (int k = 0; k < n; ++k)
    {
        const double s = std::sin (juce::MathConstants<double>::twoPi * chorus.lfoPhase);
        advancePhase (chorus.lfoPhase, increment);

        const float l = left[k];
        const float r = right != nullptr ? right[k] : l;
        chorus.left.pushSample (0, l);
        chorus.right.pushSample (0, r);

        const auto delayLeft = (float) std::min ((centreDelayMs + s * depth) * samplesPerMs, maxDelay);
        const auto delayRight = (float) std::min ((centreDelayMs - s * depth) * samplesPerMs, maxDelay);
        const float yl = chorus.left.popSample (0, delayLeft);
        const float yr = chorus.right.popSample (0, delayRight); // fed and read on mono too

        left[k] = dryGain * l + wetGain * yl;
        if (right != nullptr)
            right[k] = dryGain * r + wetGain * yr;
    }
}
