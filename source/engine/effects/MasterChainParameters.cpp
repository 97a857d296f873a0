/*
 * Links each master-chain CachedParameter to its live value in the tree. The clamp range and the
 * NaN fallback are taken from the parameter's own range and default. When the parameter or its
 * value cannot be found, the range collapses to one neutral value, so read() always returns that
 * value.
 */
#include "engine/effects/MasterChainParameters.h"

#include "engine/parameters/ParameterIds.h"

void CachedParameter::bind (juce::AudioProcessorValueTreeState& tree, const char* id, float neutralValue)
{
    value = lookupRawParameter (tree, id);
    // While the range is collapsed to the neutral value, read() returns that value whatever the
    // pointer holds.
    minimum = maximum = fallback = neutralValue;

    // The range and default are taken only when both the parameter and its raw value were found.
    if (auto* parameter = tree.getParameter (id); parameter != nullptr && value != nullptr)
    {
        const auto& range = parameter->getNormalisableRange();
        minimum = range.start;
        maximum = range.end;
        // The default is stored normalised, so it is converted back to real units to serve as the
        // NaN fallback.
        fallback = parameter->convertFrom0to1 (parameter->getDefaultValue());
    }
}

void MasterChainParameters::bind (juce::AudioProcessorValueTreeState& tree)
{
    // The neutral values only matter when the tree lacks a parameter: each leaves its stage idle.
    dirtBits.bind (tree, "DIRT_BITS", 16.0f);
    // 48000 is above the hold's 47900 Hz ceiling, and 16 bits is above the 15.95 crush threshold,
    // so neither part runs.
    dirtRate.bind (tree, "DIRT_RATE", 48000.0f);
    dirtFuzz.bind (tree, "DIRT_FUZZ", 0.0f);
    dirtTone.bind (tree, "DIRT_TONE", 1.0f);
    dirtMix.bind (tree, "DIRT_MIX", 1.0f);

    phaserMix.bind (tree, "PH_MIX", 0.0f);
    phaserStages.bind (tree, "PH_STAGES", 1.0f);
    phaserSync.bind (tree, "PH_SYNC", 0.0f);
    phaserDivision.bind (tree, "PH_DIV", 2.0f);
    phaserRate.bind (tree, "PH_RATE", 0.4f);
    phaserDepth.bind (tree, "PH_DEPTH", 0.7f);
    phaserFeedback.bind (tree, "PH_FEEDBACK", 0.5f);

    chorusMode.bind (tree, "CHORUS", 0.0f);

    delayMix.bind (tree, "DLY_MIX", 0.0f);
    // A neutral value of 1 selects the second time choice.
    delayTime.bind (tree, "DLY_TIME", 1.0f);
    delayFeedback.bind (tree, "DLY_FB", 0.35f);

    reverbMix.bind (tree, "REV_MIX", 0.0f);
    reverbSize.bind (tree, "REV_SIZE", 0.6f);

    tapeWow.bind (tree, "DIRT_WOW", 0.0f);
    tapeFlutter.bind (tree, "DIRT_FLUTTER", 0.0f);
    tapeHiss.bind (tree, "DIRT_HISS", 0.0f);
    tapeCrackle.bind (tree, "DIRT_CRACKLE", 0.0f);
}
