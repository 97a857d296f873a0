#include "processor/ZentrikAudioProcessor.h"

void ZentrikAudioProcessor::applyMasterGain (juce::AudioBuffer<float>& buffer)
{
    const int n = buffer.getNumSamples();

    // An empty block has no ramp to spread: the previous gain stays for the next block.
    if (n <= 0)
        return;

    const float target = masterGainTarget();
    const float step = (target - previousMasterGain) / (float) n;

    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
    {
        auto* samples = buffer.getWritePointer (ch);
        float gain = previousMasterGain;
        for (int k = 0; k < n; ++k)
        {
            samples[k] = std::tanh (samples[k] * gain);
            gain += step;
        }
    }

    previousMasterGain = target;
}
