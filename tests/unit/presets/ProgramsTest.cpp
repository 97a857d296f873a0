// The factory bank as the host's programs, and the factory loader.
#include "presets/FactoryPreset.h"
#include "engine/parameters/ParameterIds.h"
#include "support/PresetTestRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using presettest::getDefault;
using presettest::getReal;
using presettest::setReal;
using presettest::snapped;

namespace
{
class ProgramsTest : public presettest::PresetRig
{
protected:
    // Moves every parameter away from its default, to see what a load resets.
    void scrambleEveryParameter()
    {
        // Each parameter goes to the far end of its normalised range from its default. A default
        // above 0.5 goes to 0; any other default goes to 1. So a default of 0.3 becomes 1.0 and a
        // default of 0.8 becomes 0.0, and any value found back at its default afterwards was put
        // there by the load.
        for (auto* parameter : processor->getParameters())
            parameter->setValueNotifyingHost (parameter->getDefaultValue() > 0.5f ? 0.0f : 1.0f);
    }
};

// These are the parameters the tests expect a factory load to keep. Because the first two checks
// match by prefix, any later SEQ_ or RIBBON id falls into the kept set without an edit here.
bool isKept (const juce::String& id)
{
    return id.startsWith ("SEQ_") || id.startsWith ("RIBBON") || id == "ARP_LATCH";
}

// Scans the entry's value list and answers whether any value names the id. The tests use it to
// tell single-layer entries (those without O2_ROUTE) and entries that set RIBBON_RANGE themselves.
bool entrySets (const FactoryPreset& preset, const juce::String& id)
{
    for (const auto& value : preset.values)
        if (id == value.paramID)
            return true;
    return false;
}

// The IDs the single-layer upgrade writes.
std::set<juce::String> upgradedIds()
{
    std::set<juce::String> ids { "WAVE2" };
    // For layers 2 and 3 the set gains each filter-envelope base id, plus PW and ROUTE, under that
    // layer's id. A single-layer entry's own values for these ids are overwritten by the upgrade,
    // so the per-entry check skips them.
    for (const int layer : { 2, 3 })
    {
        for (const auto& base : getLayerFilterEnvIds())
            ids.insert (makeLayerParamId (layer, base));
        ids.insert (makeLayerParamId (layer, "PW"));
        ids.insert (makeLayerParamId (layer, "ROUTE"));
    }
    return ids;
}
} // namespace

TEST_F (ProgramsTest, ProgramListAndNames)
{
    // The bank holds 216 programs, so valid indices run from 0 to 215 and 216 is the first index
    // out of range.
    ASSERT_EQ (processor->getNumPrograms(), 216);
    // The out-of-range indices here are negative, one past the end and far past it. Each must give
    // an empty name rather than fail.
    const std::pair<int, const char*> names[] {
        { 0, "Init" }, { 1, "Acid Bass" }, { -1, "" }, { 216, "" }, { 100000, "" },
    };
    for (const auto& [index, name] : names)
        EXPECT_EQ (processor->getProgramName (index), name) << index;

    EXPECT_EQ (processor->getProgramCategory (0), "INIT");
    EXPECT_EQ (processor->getProgramCategory (216), "");
    EXPECT_EQ (processor->getProgramCategory (-1), "");
    for (int i = 0; i < processor->getNumPrograms(); ++i)
    {
        EXPECT_TRUE (processor->getProgramName (i).isNotEmpty()) << i;
        // Each program's category is the category string of the bank entry at the same index.
        EXPECT_EQ (processor->getProgramCategory (i), juce::String (getFactoryPresets()[(size_t) i].category)) << i;
    }

    // Factory names are read-only: the rename call is accepted, but the name stays.
    processor->changeProgramName (1, "Renamed");
    EXPECT_EQ (processor->getProgramName (1), "Acid Bass");
}

TEST_F (ProgramsTest, InitResetsEverythingButThePerformanceSettings)
{
    scrambleEveryParameter();
    // Snapshots the normalised value of each kept parameter after the scramble, so the values can
    // be compared once Init has loaded.
    const auto keptBefore = [this]
    {
        std::map<juce::String, float> kept;
        for (auto* parameter : processor->getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter); isKept (ranged->getParameterID()))
                kept[ranged->getParameterID()] = ranged->getValue();
        return kept;
    }();

    processor->loadFactoryPreset (0);

    for (auto* parameter : processor->getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        const auto id = ranged->getParameterID();
        // There are three outcomes. Kept parameters are untouched. Both routes read a real 0, so
        // Init counts as routed. Everything else is back at its default, which shows the
        // single-layer upgrade did not run.
        if (isKept (id))
            EXPECT_EQ (ranged->getValue(), keptBefore.at (id)) << id;
        else if (id == "O2_ROUTE" || id == "O3_ROUTE")
            EXPECT_EQ (getReal (*processor, id), 0.0f) << id;
        else
            EXPECT_FLOAT_EQ (ranged->getValue(), ranged->getDefaultValue()) << id << " (no upgrade after Init)";
    }
    EXPECT_EQ (processor->getCurrentProgram(), 0);
    // The selected id is the program index plus one, so Init at program 0 is id 1.
    EXPECT_EQ (processor->selectedPresetId.load(), 1);
}

TEST_F (ProgramsTest, EveryEntryAppliesItsValuesThenUpgradesSingleLayerSounds)
{
    const auto upgraded = upgradedIds();
    const auto& bank = getFactoryPresets();

    for (int index = 0; index < (int) bank.size(); ++index)
    {
        const auto& preset = bank[(size_t) index];
        scrambleEveryParameter();
        // RIBBON_RANGE is set to a known real value after the scramble, so an entry that does not
        // set it can show that the value was kept.
        setReal (*processor, "RIBBON_RANGE", 1.0f);
        processor->loadFactoryPreset (index);

        // An entry that does not set O2_ROUTE is treated as single-layer: its values are applied
        // first and then upgraded.
        const bool singleLayer = ! entrySets (preset, "O2_ROUTE");
        for (const auto& value : preset.values)
        {
            if (singleLayer && upgraded.count (value.paramID) > 0)
                continue;
            // The tree stores real values and hands out normalised ones: allow the float round trip.
            const auto expected = snapped (*processor, value.paramID, value.value);
            // The tolerance grows with the value: 1e-5 times max(1, |expected|). An expected 250
            // allows 0.0025, while an expected 0.2 allows 1e-5.
            EXPECT_NEAR (getReal (*processor, value.paramID), expected, 1.0e-5f * juce::jmax (1.0f, std::abs (expected)))
                << index << " " << value.paramID;
        }
        if (singleLayer)
        {
            // After the upgrade, layer 2 is routed (1), layer 3's cutoff equals layer 1's, and a
            // WAVE2 value of 2 never survives.
            EXPECT_EQ (getReal (*processor, "O2_ROUTE"), 1.0f) << index;
            EXPECT_FLOAT_EQ (getReal (*processor, "O3_CUTOFF"), getReal (*processor, "CUTOFF")) << index;
            EXPECT_NE (getReal (*processor, "WAVE2"), 2.0f) << index;
        }
        if (! entrySets (preset, "RIBBON_RANGE"))
        {
            EXPECT_EQ (getReal (*processor, "RIBBON_RANGE"), 1.0f) << index;
        }
        EXPECT_EQ (processor->getCurrentProgram(), index);
        // The selected id again tracks the index plus one, for every entry in the bank.
        EXPECT_EQ (processor->selectedPresetId.load(), index + 1);
    }
}

TEST_F (ProgramsTest, AcidBassIsUpgradedFromItsOwnValues)
{
    // Program 1 is single-layer, so its cutoff of 250 reappears on layer 2, and layer 3's
    // resonance of 0.8 is derived from the entry's own values rather than from defaults.
    processor->loadFactoryPreset (1);
    EXPECT_NEAR (getReal (*processor, "CUTOFF"), 250.0f, 0.5f);
    EXPECT_NEAR (getReal (*processor, "O2_CUTOFF"), 250.0f, 0.5f);
    EXPECT_NEAR (getReal (*processor, "O3_RESO"), 0.8f, 1.0e-4f);
    EXPECT_EQ (getReal (*processor, "O3_ROUTE"), 1.0f);
    // The fixture's processor never moved RIBBON_RANGE, so it stays at its default through the
    // load.
    EXPECT_FLOAT_EQ (getReal (*processor, "RIBBON_RANGE"), getDefault (*processor, "RIBBON_RANGE"));
}

TEST_F (ProgramsTest, SetCurrentProgramLoadsOnlyANewIndex)
{
    processor->loadFactoryPreset (1);
    setReal (*processor, "CUTOFF", 5000.0f);

    // Asking for the program that is already current does not reload it, which leaves the edited
    // cutoff in place.
    processor->setCurrentProgram (1);
    EXPECT_NEAR (getReal (*processor, "CUTOFF"), 5000.0f, 1.0f) << "the same program changes nothing";

    // loadFactoryPreset reloads even the current index, restoring the entry's 250.
    processor->loadFactoryPreset (1);
    EXPECT_NEAR (getReal (*processor, "CUTOFF"), 250.0f, 0.5f) << "the loader itself reloads";

    // A different index does load: Init brings the cutoff back to its default.
    processor->setCurrentProgram (0);
    EXPECT_EQ (processor->getCurrentProgram(), 0);
    EXPECT_FLOAT_EQ (getReal (*processor, "CUTOFF"), getDefault (*processor, "CUTOFF"));
}

TEST_F (ProgramsTest, OutOfRangeIndicesChangeNothing)
{
    processor->loadFactoryPreset (1);
    setReal (*processor, "CUTOFF", 5000.0f);
    // The indices are negative, one past the end and 2^30. Both entry points ignore them, so
    // program 1 (selected id 2) and the edited cutoff remain.
    for (const int index : { -1, 216, 1 << 30 })
    {
        processor->loadFactoryPreset (index);
        processor->setCurrentProgram (index);
        EXPECT_EQ (processor->getCurrentProgram(), 1) << index;
        EXPECT_EQ (processor->selectedPresetId.load(), 2) << index;
        EXPECT_NEAR (getReal (*processor, "CUTOFF"), 5000.0f, 1.0f) << index;
    }
}

TEST_F (ProgramsTest, AFactoryPresetForgetsTheUserPreset)
{
    // Saving a user preset selects it with an id of 10000 or more, which keeps user ids apart from
    // the factory range 1 to 216.
    ASSERT_TRUE (processor->saveUserPreset ("Mine", "Pack"));
    ASSERT_GE (processor->selectedPresetId.load(), 10000);

    processor->loadFactoryPreset (5);
    // A factory load clears the current user preset file, and the selected id becomes the index
    // plus one.
    EXPECT_EQ (processor->currentUserPresetFile, juce::File());
    EXPECT_EQ (processor->selectedPresetId.load(), 6);

    juce::MemoryBlock state;
    processor->getStateInformation (state);
    const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    ASSERT_NE (xml, nullptr);
    // The state still writes the userPreset attribute, but empty: the fallback "absent" would show
    // if the attribute were missing. The program index is stored as well.
    EXPECT_EQ (xml->getStringAttribute ("userPreset", "absent"), "");
    EXPECT_EQ (xml->getIntAttribute ("program"), 5);
}
