/*
 * Copies layer 1's filter, envelope and pulse-width values into layers 2 and 3, routes both layers
 * through layer 1, and swaps a layer-2 supersaw for a saw.
 */
#include "engine/parameters/SingleLayerUpgrade.h"

#include "engine/parameters/ParameterIds.h"

namespace
{
constexpr int routeThroughLayer1 = 1;
constexpr int waveSupersaw = 2;
constexpr int waveSaw = 0;

void writeValue (juce::AudioProcessorValueTreeState& tree, const juce::String& id, float value)
{
    // The raw value is in the parameter's own range, so it is converted to 0..1 before the write.
    // An unknown ID is skipped.
    if (auto* parameter = tree.getParameter (id))
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

void copyValue (juce::AudioProcessorValueTreeState& tree, const juce::String& from, const juce::String& to)
{
    if (const auto* source = lookupRawParameter (tree, from))
        writeValue (tree, to, source->load());
}
} // namespace

void migrateSingleLayerState (juce::AudioProcessorValueTreeState& tree)
{
    for (int layer = 2; layer <= 3; ++layer)
    {
        // Layer 1's filter and envelope IDs carry no prefix, so "CUTOFF" is copied to "O2_CUTOFF"
        // and "O3_CUTOFF".
        for (const auto& base : getLayerFilterEnvIds())
            copyValue (tree, makeLayerParamId (1, base), makeLayerParamId (layer, base));

        copyValue (tree, makeLayerParamId (1, "PW"), makeLayerParamId (layer, "PW"));
        writeValue (tree, makeLayerParamId (layer, "ROUTE"), (float) routeThroughLayer1);
    }

    if (const auto* wave2 = lookupRawParameter (tree, makeLayerParamId (2, "WAVE")))
        if ((int) wave2->load() == waveSupersaw)
            writeValue (tree, makeLayerParamId (2, "WAVE"), (float) waveSaw);
}
