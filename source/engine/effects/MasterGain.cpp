#include "engine/effects/MasterChainStages.h"

void effects::applyMasterGain (float& previousGain, float target, juce::AudioBuffer<float>& buffer) noexcept
{
    const int n = buffer.getNumSamples();

    // An empty block has no ramp to spread: the previous gain stays for the next block.
    if (n <= 0)
        return;

    const float step = (target - previousGain) / (float) n;

    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
    {
        auto* samples = buffer.getWritePointer (ch);
        float gain = previousGain;
        for (int k = 0; k < n; ++k)
        {
            samples[k] = std::tanh (samples[k] * gain);
            gain += step;
        }
    }

    previousGain = target;
}
