#include "engine/effects/MasterChainStages.h"

// The framework's freeverb-style reverb.
//
// juce::Reverb doubles the dry level it is given, so the text's dry level of 1 - 0.4 x mix would
// make the dry sound jump by 6 dB the moment the mix passes the skip threshold. It is handed half
// of that level instead, which keeps the dry signal at unity gain just above the threshold.

namespace
{
constexpr float minimumMix = 0.0001f;
constexpr float damping = 0.45f;
constexpr float wetPerMix = 0.5f;
constexpr float dryDropPerMix = 0.4f;
constexpr float reverbDryScale = 2.0f; // what juce::Reverb multiplies the dry level by

juce::Reverb::Parameters reverbParameters (float mix, float roomSize) noexcept
{
    juce::Reverb::Parameters p;
    p.roomSize = roomSize;
    p.damping = damping;
    p.wetLevel = wetPerMix * mix;
    p.dryLevel = (1.0f - dryDropPerMix * mix) / reverbDryScale;
    p.width = 1.0f;
    p.freezeMode = 0.0f;
    return p;
}
} // namespace

void effects::prepareReverb (juce::Reverb& reverb, const MasterChainParameters& params, double sampleRate)
{
    // Settle the reverb's smoothed gains where the stage starts from (dry at unity, no wet), so
    // the first block after the mix leaves zero does not ramp in from the framework's defaults.
    reverb.setParameters (reverbParameters (0.0f, params.reverbSize.read()));
    reverb.setSampleRate (sampleRate);
    reverb.reset();
}

void effects::processReverb (juce::Reverb& reverb, const MasterChainParameters& params, juce::AudioBuffer<float>& buffer) noexcept
{
    const float mix = params.reverbMix.read();
    if (mix <= minimumMix || buffer.getNumChannels() == 0)
        return;

    reverb.setParameters (reverbParameters (mix, params.reverbSize.read()));

    const int n = buffer.getNumSamples();
    if (buffer.getNumChannels() == 1)
        reverb.processMono (buffer.getWritePointer (0), n);
    else
        reverb.processStereo (buffer.getWritePointer (0), buffer.getWritePointer (1), n);
}
