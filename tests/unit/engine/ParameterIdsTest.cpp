/*
 * Checks the per-layer parameter naming. layerIdTable gives each base name's expected ID on layers
 * 1, 2 and 3, and the tests match getLayerBaseNames and makeLayerParamId against it by index. Base
 * names outside the table, different case and other layer numbers fall to the "O<n>_" pattern. The
 * fixed name lists are checked for contents and for whether each call returns a copy or the same
 * object. A full processor shows lookupRawParameter resolves every per-layer ID except layer 1's
 * routing switch.
 */
#include "engine/parameters/ParameterIds.h"
#include "processor/ZentrikAudioProcessor.h"

#include <gtest/gtest.h>

namespace
{
// One row per base name, with the exact ID expected on each layer.
struct LayerIdRow
{
    const char* base;
    const char* layer1;
    const char* layer2;
    const char* layer3;
};

// Every base name for all three layers: the fixed historic IDs of layers 1 and 2, and the
// "O<n>_" pattern everywhere else.
const LayerIdRow layerIdTable[] {
    { "ON", "O1_ON", "O2_ON", "O3_ON" },
    { "WAVE", "WAVE1", "WAVE2", "O3_WAVE" },
    { "SHAPE", "SHAPE1", "SHAPE2", "O3_SHAPE" },
    { "PW", "PW", "O2_PW", "O3_PW" },
    { "LVL", "OSC1LVL", "OSC2LVL", "O3_LVL" },
    { "OCT", "O1_OCT", "O2_OCT", "O3_OCT" },
    { "SEMI", "O1_SEMI", "OSC2_SEMI", "O3_SEMI" },
    { "FINE", "O1_FINE", "DETUNE", "O3_FINE" },
    { "PAN", "O1_PAN", "O2_PAN", "O3_PAN" },
    { "ROUTE", "O1_ROUTE", "O2_ROUTE", "O3_ROUTE" },
    { "LFO_SHAPE", "O1_LFO_SHAPE", "O2_LFO_SHAPE", "O3_LFO_SHAPE" },
    { "LFO_RATE", "O1_LFO_RATE", "O2_LFO_RATE", "O3_LFO_RATE" },
    { "LFO_SYNC", "O1_LFO_SYNC", "O2_LFO_SYNC", "O3_LFO_SYNC" },
    { "LFO_DIV", "O1_LFO_DIV", "O2_LFO_DIV", "O3_LFO_DIV" },
    { "LFO_DELAY", "O1_LFO_DELAY", "O2_LFO_DELAY", "O3_LFO_DELAY" },
    { "LFO_SHP", "O1_LFO_SHP", "O2_LFO_SHP", "O3_LFO_SHP" },
    { "LFO_LVL", "O1_LFO_LVL", "O2_LFO_LVL", "O3_LFO_LVL" },
    { "LFO_PW", "O1_LFO_PW", "O2_LFO_PW", "O3_LFO_PW" },
    { "LFO_PIT", "O1_LFO_PIT", "O2_LFO_PIT", "O3_LFO_PIT" },
    { "FLT_MODE", "FLT_MODE", "O2_FLT_MODE", "O3_FLT_MODE" },
    { "CUTOFF", "CUTOFF", "O2_CUTOFF", "O3_CUTOFF" },
    { "RESO", "RESO", "O2_RESO", "O3_RESO" },
    { "DRIVE", "DRIVE", "O2_DRIVE", "O3_DRIVE" },
    { "FENV_AMT", "FENV_AMT", "O2_FENV_AMT", "O3_FENV_AMT" },
    { "KEYTRK", "KEYTRK", "O2_KEYTRK", "O3_KEYTRK" },
    { "F_ATTACK", "F_ATTACK", "O2_F_ATTACK", "O3_F_ATTACK" },
    { "F_DECAY", "F_DECAY", "O2_F_DECAY", "O3_F_DECAY" },
    { "F_SUSTAIN", "F_SUSTAIN", "O2_F_SUSTAIN", "O3_F_SUSTAIN" },
    { "F_RELEASE", "F_RELEASE", "O2_F_RELEASE", "O3_F_RELEASE" },
    { "ATTACK", "ATTACK", "O2_ATTACK", "O3_ATTACK" },
    { "DECAY", "DECAY", "O2_DECAY", "O3_DECAY" },
    { "SUSTAIN", "SUSTAIN", "O2_SUSTAIN", "O3_SUSTAIN" },
    { "RELEASE", "RELEASE", "O2_RELEASE", "O3_RELEASE" },
};
} // namespace

TEST (LayerParamIdTest, EveryLayerAndBaseName)
{
    // The table and the base-name list must be the same length, since rows are paired by index.
    ASSERT_EQ (std::size (layerIdTable), (size_t) getLayerBaseNames().size());

    for (size_t i = 0; i < std::size (layerIdTable); ++i)
    {
        const auto& row = layerIdTable[i];
        // Row i must hold the same base name as entry i of the list, so reordering either breaks
        // the pairing.
        EXPECT_EQ (getLayerBaseNames()[(int) i], juce::String (row.base)) << "base-name order";
        EXPECT_EQ (makeLayerParamId (1, row.base), juce::String (row.layer1)) << row.base;
        EXPECT_EQ (makeLayerParamId (2, row.base), juce::String (row.layer2)) << row.base;
        EXPECT_EQ (makeLayerParamId (3, row.base), juce::String (row.layer3)) << row.base;
    }
}

TEST (LayerParamIdTest, MatchingIsWholeTextAndCaseSensitive)
{
    // Lowercase "wave" does not map to WAVE1, and "WAVES" is not matched by its prefix; both get
    // the general pattern.
    EXPECT_EQ (makeLayerParamId (1, "wave"), "O1_wave");
    EXPECT_EQ (makeLayerParamId (1, "WAVES"), "O1_WAVES");
    EXPECT_EQ (makeLayerParamId (1, "cutoff"), "O1_cutoff");
    // Layer numbers outside 1–3 are not rejected but written into the pattern as they are.
    EXPECT_EQ (makeLayerParamId (4, "ON"), "O4_ON");
    EXPECT_EQ (makeLayerParamId (0, "WAVE"), "O0_WAVE");
}

TEST (NameListTest, ListsHoldTheirEntriesInOrder)
{
    const auto waves = getWaveformNames();
    ASSERT_EQ (waves.size(), 18);
    EXPECT_EQ (waves[0], "Saw");
    EXPECT_EQ (waves[2], "Supersaw");
    EXPECT_EQ (waves[6], "Juno Saw+Pulse");
    EXPECT_EQ (waves[17], "NES Triangle");

    auto other = getWaveformNames();
    other.set (0, "changed");
    EXPECT_EQ (getWaveformNames()[0], "Saw") << "each call returns its own array";

    const auto& divisions = getLfoSyncDivisionNames();
    ASSERT_EQ (divisions.size(), 11);
    EXPECT_EQ (divisions[5], "1/4 T");
    EXPECT_EQ (divisions[10], "1/32");
    EXPECT_EQ (&divisions, &getLfoSyncDivisionNames());

    const auto& filterEnv = getLayerFilterEnvIds();
    // 14 entries, the same count as the table's rows from FLT_MODE to RELEASE; only the first and
    // last are checked.
    ASSERT_EQ (filterEnv.size(), 14);
    EXPECT_EQ (filterEnv[0], "FLT_MODE");
    EXPECT_EQ (filterEnv[13], "RELEASE");
    EXPECT_EQ (&filterEnv, &getLayerFilterEnvIds());
}

TEST (LookupRawParameterTest, KnownAndUnknownIds)
{
    // A whole processor is built so that its parameter tree holds every real ID.
    ZentrikAudioProcessor processor;
    EXPECT_NE (lookupRawParameter (processor.parameters, "MASTER"), nullptr);
    // Layer 1 has no routing parameter, and the lowercase lookup shows matching is case sensitive.
    EXPECT_EQ (lookupRawParameter (processor.parameters, "O1_ROUTE"), nullptr);
    EXPECT_EQ (lookupRawParameter (processor.parameters, "master"), nullptr);
    EXPECT_NE (lookupRawParameter (processor.parameters, "O2_ROUTE"), nullptr);

    // Every per-layer ID names a parameter; only layer 1 has no routing switch.
    for (int layer = 1; layer <= 3; ++layer)
    {
        for (const auto& base : getLayerBaseNames())
        {
            const auto id = makeLayerParamId (layer, base);
            // Excludes the single per-layer ID that has no parameter.
            if (id != "O1_ROUTE")
            {
                EXPECT_NE (lookupRawParameter (processor.parameters, id), nullptr) << id;
            }
        }
    }
}
