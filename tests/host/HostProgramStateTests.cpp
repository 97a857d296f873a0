// Programs and saved state as a host sees them through the built VST3 bundle: the program list,
// program changes, a state carried into a fresh instance, and damaged or foreign chunks.
#include "host/PluginLoader.h"
#include "host/PreparedPluginTest.h"
#include "host/StateChunks.h"
#include "support/ScopedTestHome.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace
{
using hosttest::loadPlugin;
using namespace hosttest::chunks;

using HostProgramStateTest = hosttest::PreparedPluginTest;
} // namespace

TEST_F (HostProgramStateTest, EveryProgramIsListedWithItsName)
{
    ASSERT_EQ (plugin->getNumPrograms(), 216);
    const std::pair<int, const char*> landmarks[] {
        { 0, "Init" },           { 1, "Acid Bass" },   { 60, "Trance Gate" }, { 88, "Three Drifting Souls" },
        { 100, "Gallop Bass Arp" }, { 135, "Laser Harp" }, { 215, "VHS Keys" },
    };
    for (const auto& [index, name] : landmarks)
        EXPECT_EQ (plugin->getProgramName (index), name) << index;

    // As a validator's program checks demand: every program of the list has a name.
    for (int i = 0; i < plugin->getNumPrograms(); ++i)
        EXPECT_TRUE (plugin->getProgramName (i).isNotEmpty()) << i;
    EXPECT_EQ (plugin->getCurrentProgram(), 0);
}

TEST_F (HostProgramStateTest, AProgramChangeLoadsTheFactoryPreset)
{
    struct Expected
    {
        const char* id;
        double value;
    };
    struct Case
    {
        int program;
        std::vector<Expected> values;
    };
    const Case cases[] {
        // Single-layer sounds are upgraded: layers 2 and 3 take layer 1's filter.
        { 1, { { "CUTOFF", 250.0 }, { "RESO", 0.8 }, { "O2_CUTOFF", 250.0 }, { "O3_RESO", 0.8 }, { "O2_ROUTE", 1.0 }, { "MASTER", -2.5 } } },
        { 60, { { "CUTOFF", 6000.0 }, { "MA_DEST", 11.0 }, { "MA_S3", -1.0 }, { "MA_S4", 0.0 }, { "O3_CUTOFF", 6000.0 }, { "MASTER", -2.0 } } },
        // A three-layer sound keeps its own layers.
        { 88, { { "CUTOFF", 900.0 }, { "O2_CUTOFF", 1400.0 }, { "O3_CUTOFF", 3200.0 }, { "O2_ROUTE", 0.0 }, { "WAVE2", 14.0 } } },
        { 100, { { "OSC2_SEMI", -12.0 }, { "ARP_ON", 1.0 }, { "ARP_P1", 2.0 }, { "O2_ROUTE", 1.0 }, { "MASTER", 6.9 } } },
        { 0, { { "CUTOFF", (double) layout.tree.getParameter ("CUTOFF")->convertFrom0to1 (layout.tree.getParameter ("CUTOFF")->getDefaultValue()) },
               { "O2_ROUTE", 0.0 }, { "O3_ROUTE", 0.0 } } },
    };

    for (const auto& c : cases)
    {
        plugin->setCurrentProgram (c.program);
        renderOneBlock (*plugin);
        EXPECT_EQ (plugin->getCurrentProgram(), c.program);

        const auto xml = pluginXml (*plugin);
        ASSERT_NE (xml, nullptr);
        EXPECT_EQ (xml->getIntAttribute ("program", -1), c.program);
        for (const auto& expected : c.values)
        {
            // Values land snapped and limited to the parameter's range ("MASTER" tops out at +6 dB).
            auto* reference = layout.tree.getParameter (expected.id);
            const auto landed = (double) reference->convertFrom0to1 (reference->convertTo0to1 ((float) expected.value));
            EXPECT_NEAR (savedValue (*xml, expected.id), landed, 1.0e-3 * juce::jmax (1.0, std::abs (landed)))
                << c.program << " " << expected.id;
        }
    }
}

TEST_F (HostProgramStateTest, AProjectRestoresIntoAFreshInstance)
{
    plugin->setCurrentProgram (88);
    hosted ("CUTOFF")->setValueNotifyingHost (0.3f);
    hosted ("ARP_LATCH")->setValueNotifyingHost (1.0f);
    renderOneBlock (*plugin);

    // Steps, grid and program as a project could hold them.
    auto xml = pluginXml (*plugin);
    ASSERT_NE (xml, nullptr);
    auto* sequence = xml->getChildByName ("SEQUENCE");
    ASSERT_NE (sequence, nullptr);
    juce::StringArray steps;
    for (int i = 0; i < 64; ++i)
        steps.add (i % 3 == 0 ? "-1:100" : juce::String (30 + i) + ":" + juce::String (1 + i));
    sequence->setAttribute ("steps", steps.joinIntoString (","));
    sequence->setAttribute ("gridBase", 48);
    sequence->setAttribute ("gridOctaves", 4);
    juce::MemoryBlock chunk;
    juce::AudioProcessor::copyXmlToBinary (*xml, chunk);
    const auto saved = withComponentChunk (hostState (*plugin), chunk);

    auto fresh = loadPlugin();
    ASSERT_NE (fresh, nullptr);
    fresh->setStateInformation (saved.getData(), (int) saved.getSize());

    const auto restored = pluginXml (*fresh);
    ASSERT_NE (restored, nullptr);
    EXPECT_TRUE (restored->isEquivalentTo (xml.get(), false))
        << restored->toString().substring (0, 200) << "\n" << xml->toString().substring (0, 200);
    EXPECT_EQ (fresh->getCurrentProgram(), 88);

    // The host's own view of the fresh instance holds every restored value.
    for (auto* parameter : layout.getParameters())
    {
        auto* reference = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        const auto id = reference->getParameterID();
        EXPECT_NEAR (fresh->getParameters()[reference->getParameterIndex()]->getValue(),
                     reference->convertTo0to1 ((float) savedValue (*xml, id.toRawUTF8())), 1.0e-5)
            << id;
    }
}

// Projects saved by earlier builds must keep opening as they were saved: this chunk was written by
// the 1.0.0 build (a factory program, edited values, a step pattern on a 4-octave grid).
TEST_F (HostProgramStateTest, AProjectSavedByAnEarlierBuildRestoresAsItWasSaved)
{
    juce::MemoryBlock chunk;
    ASSERT_TRUE (juce::File (CORVANE_HOST_TEST_DATA).getChildFile ("session-1.0.0.bin").loadFileAsData (chunk));
    const auto saved = juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize());
    ASSERT_NE (saved, nullptr);

    restoreChunk (*plugin, chunk);

    const auto restored = pluginXml (*plugin);
    ASSERT_NE (restored, nullptr);
    EXPECT_TRUE (restored->isEquivalentTo (saved.get(), false));
    EXPECT_EQ (plugin->getCurrentProgram(), 137);
    for (auto* parameter : layout.getParameters())
    {
        auto* reference = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        const auto id = reference->getParameterID();
        EXPECT_NEAR (plugin->getParameters()[reference->getParameterIndex()]->getValue(),
                     reference->convertTo0to1 ((float) savedValue (*saved, id.toRawUTF8())), 1.0e-5)
            << id;
    }
}

TEST_F (HostProgramStateTest, ADamagedOrForeignChunkChangesNothing)
{
    plugin->setCurrentProgram (1);
    renderOneBlock (*plugin);
    const auto good = hostState (*plugin);
    const auto before = componentChunk (good);
    ASSERT_GT (before.getSize(), 16u);

    juce::MemoryBlock foreign;
    juce::AudioProcessor::copyXmlToBinary (juce::XmlElement ("SOMEONE_ELSES_STATE"), foreign);
    juce::MemoryBlock garbage;
    for (int i = 0; i < 4000; ++i)
        garbage.append ("\x13\x37", 2);
    auto badLength = before;
    static_cast<char*> (badLength.getData())[7] = (char) 0x80; // a negative length
    const auto xmlLength = (size_t) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (before.getData(), 4));
    ASSERT_LT (8 + xmlLength, before.getSize());

    const std::pair<const char*, juce::MemoryBlock> cases[] {
        { "foreign XML", foreign },
        { "garbage", garbage },
        { "cut in half", juce::MemoryBlock (before.getData(), before.getSize() / 2) },
        { "negative length", badLength },
        { "header only", juce::MemoryBlock (before.getData(), 8) },
        // Cut inside the root's attributes or between parameters: what is left still parses.
        { "cut after 46 bytes of XML", juce::MemoryBlock (before.getData(), 8 + 46) },
        { "cut after 55 bytes of XML", juce::MemoryBlock (before.getData(), 8 + 55) },
        { "cut after 70 bytes of XML", juce::MemoryBlock (before.getData(), 8 + 70) },
        { "last byte of its XML missing", juce::MemoryBlock (before.getData(), 8 + xmlLength - 1) },
    };

    for (const auto& [what, chunk] : cases)
    {
        const auto damaged = withComponentChunk (good, chunk);
        plugin->setStateInformation (damaged.getData(), (int) damaged.getSize());
        renderOneBlock (*plugin);
        EXPECT_EQ (componentChunk (hostState (*plugin)), before) << what;
        EXPECT_EQ (plugin->getCurrentProgram(), 1) << what;
    }
}

// A host that left a switch at an in-between raw value (0.41 reads as off) reads back exactly what
// the restored state says, as a validator's state restoration check demands.
TEST_F (HostProgramStateTest, ARestoreSetsSwitchesToTheStoredValue)
{
    struct Case
    {
        const char* id;
        float raw;       // what the host sets before the restore
        float expected;  // what the saved state says
    };
    const Case cases[] {
        { "ARP_ON", 0.41f, 0.0f },     { "ARP_ROOTTOP", 0.12f, 0.0f }, { "SYNC", 0.3f, 0.0f },
        { "GLIDE_OSC2", 0.49f, 0.0f }, { "UNI_ON", 0.2f, 0.0f },       { "ENV_SNAP", 0.7f, 1.0f },
        { "O1_ON", 0.55f, 1.0f },      { "O2_ON", 0.93f, 1.0f },
    };

    const auto saved = hostState (*plugin);
    for (const auto& c : cases)
    {
        hosted (c.id)->setValueNotifyingHost (c.raw);
        renderOneBlock (*plugin);
        ASSERT_FLOAT_EQ (hosted (c.id)->getValue(), c.raw) << c.id;
    }

    plugin->setStateInformation (saved.getData(), (int) saved.getSize());
    renderOneBlock (*plugin);
    for (const auto& c : cases)
        EXPECT_EQ (hosted (c.id)->getValue(), c.expected) << c.id;
}

// A state that names only some parameters leaves the others as they are, and the next save
// still holds a value for every parameter.
TEST_F (HostProgramStateTest, AParameterMissingFromAStateKeepsItsValue)
{
    hosted ("CUTOFF")->setValueNotifyingHost (0.3f);
    hosted ("ARP_ON")->setValueNotifyingHost (1.0f);
    const float wave2 = layout.tree.getParameter ("WAVE2")->convertTo0to1 (4.0f);
    hosted ("WAVE2")->setValueNotifyingHost (wave2);
    renderOneBlock (*plugin);

    const auto partial = juce::parseXML (R"(<PARAMS program="0" userPreset="">)"
                                         R"(<PARAM id="RESO" value="0.5"/><PARAM id="O2_ROUTE" value="0"/>)"
                                         R"(<PARAM id="MASTER" value="-3"/></PARAMS>)");
    ASSERT_NE (partial, nullptr);
    restoreChunk (*plugin, chunkOf (*partial));
    renderOneBlock (*plugin);

    EXPECT_FLOAT_EQ (hosted ("CUTOFF")->getValue(), 0.3f);
    EXPECT_EQ (hosted ("ARP_ON")->getValue(), 1.0f);
    EXPECT_EQ (hosted ("WAVE2")->getValue(), wave2);
    const auto* reso = layout.tree.getParameter ("RESO");
    EXPECT_FLOAT_EQ (hosted ("RESO")->getValue(), reso->convertTo0to1 (0.5f));

    const auto xml = pluginXml (*plugin);
    ASSERT_NE (xml, nullptr);
    int withoutValue = 0;
    for (const auto* param : xml->getChildWithTagNameIterator ("PARAM"))
        withoutValue += param->hasAttribute ("value") ? 0 : 1;
    EXPECT_EQ (withoutValue, 0);
    EXPECT_EQ (xml->getNumChildElements(), layout.getParameters().size() + 1);
    EXPECT_NEAR (savedValue (*xml, "CUTOFF"), layout.tree.getParameter ("CUTOFF")->convertFrom0to1 (0.3f), 0.01);
}

// Only the first "SEQUENCE" is read; another one must not linger and come back with a later save.
TEST_F (HostProgramStateTest, OnlyTheFirstSequenceCounts)
{
    auto xml = pluginXml (*plugin);
    ASSERT_NE (xml, nullptr);
    xml->getChildByName ("SEQUENCE")->setAttribute ("steps", "60:90");
    auto* second = xml->createNewChildElement ("SEQUENCE");
    second->setAttribute ("steps", "70:80");
    second->setAttribute ("gridBase", 60);
    restoreChunk (*plugin, chunkOf (*xml));

    const auto saved = hostState (*plugin);
    const auto restored = pluginXml (*plugin);
    ASSERT_NE (restored, nullptr);
    int sequences = 0;
    for (const auto* sequence : restored->getChildWithTagNameIterator ("SEQUENCE"))
    {
        ++sequences;
        EXPECT_TRUE (sequence->getStringAttribute ("steps").startsWith ("60:90,-1:100,")) << sequence->toString();
        EXPECT_EQ (sequence->getIntAttribute ("gridBase"), 36);
    }
    EXPECT_EQ (sequences, 1);

    auto fresh = loadPlugin();
    ASSERT_NE (fresh, nullptr);
    fresh->setStateInformation (saved.getData(), (int) saved.getSize());
    const auto again = pluginXml (*fresh);
    ASSERT_NE (again, nullptr);
    EXPECT_TRUE (again->getChildByName ("SEQUENCE")->getStringAttribute ("steps").startsWith ("60:90,"));
}

// Pack folders and file names may hold "~" and ":" here; such a saved user preset comes back.
TEST (HostUserPresetStateTest, PathsWithTildesAndColonsAreRestored)
{
    testhome::ScopedTestHome home;
    const char* const paths[] { "~Pack/Lead.k74preset", "Pack/Lead:2.k74preset", "~/x.k74preset", "a~b:c/~d:e.k74preset" };
    for (const auto* path : paths)
    {
        const auto file = home.presetFolder().getChildFile ("./" + juce::String (path));
        ASSERT_TRUE (file.isAChildOf (home.presetFolder())) << path;
        file.getParentDirectory().createDirectory();
        ASSERT_TRUE (file.replaceWithText ("<CORVANE74_PRESET/>")) << path;
    }

    auto plugin = hosttest::loadPlugin();
    ASSERT_NE (plugin, nullptr);
    for (const auto* path : paths)
    {
        auto xml = pluginXml (*plugin);
        ASSERT_NE (xml, nullptr);
        xml->setAttribute ("program", 4);
        xml->setAttribute ("userPreset", path);
        restoreChunk (*plugin, chunkOf (*xml));

        const auto restored = pluginXml (*plugin);
        ASSERT_NE (restored, nullptr);
        EXPECT_EQ (restored->getStringAttribute ("userPreset"), juce::String (path));
        EXPECT_EQ (restored->getIntAttribute ("program"), 4) << path;
    }
}
