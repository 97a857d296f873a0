// Programs and saved state as a host sees them through the built VST3 bundle: the program list,
// program changes, a state carried into a fresh instance, and damaged or foreign chunks.
#include "host/LayoutHolder.h"
#include "host/PluginLoader.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace
{
using hosttest::loadPlugin;

// The framework's VST3 host keeps the plug-in's own state ("IComponent") as base64 text in an
// XML wrapper of its own; these reach into it as a host's project file would hold it.
juce::MemoryBlock componentChunk (const juce::MemoryBlock& hostState)
{
    juce::MemoryBlock chunk;
    if (const auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize()))
        if (const auto* component = xml->getChildByName ("IComponent"))
            chunk.fromBase64Encoding (component->getAllSubText());
    return chunk;
}

juce::MemoryBlock withComponentChunk (const juce::MemoryBlock& hostState, const juce::MemoryBlock& chunk)
{
    auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    juce::MemoryBlock result;
    if (xml == nullptr || xml->getChildByName ("IComponent") == nullptr)
        return result;

    auto* component = xml->getChildByName ("IComponent");
    component->deleteAllChildElements();
    component->addTextElement (chunk.toBase64Encoding());
    juce::AudioProcessor::copyXmlToBinary (*xml, result);
    return result;
}

juce::MemoryBlock hostState (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock state;
    plugin.getStateInformation (state);
    return state;
}

// The plug-in's XML inside its chunk (the framework's wrapper appends data of its own after it).
std::unique_ptr<juce::XmlElement> pluginXml (juce::AudioPluginInstance& plugin)
{
    const auto chunk = componentChunk (hostState (plugin));
    return juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize());
}

double savedValue (const juce::XmlElement& xml, const char* id)
{
    const auto* param = xml.getChildByAttribute ("id", id);
    EXPECT_NE (param, nullptr) << id;
    return param != nullptr ? param->getDoubleAttribute ("value") : 0.0;
}

void renderOneBlock (juce::AudioPluginInstance& plugin)
{
    juce::AudioBuffer<float> buffer (2, 256);
    buffer.clear();
    juce::MidiBuffer midi;
    plugin.processBlock (buffer, midi);
}

class HostProgramStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        plugin = loadPlugin();
        ASSERT_NE (plugin, nullptr) << hosttest::bundlePath;
        plugin->enableAllBuses();
        plugin->prepareToPlay (44100.0, 256);
    }

    void TearDown() override
    {
        if (plugin != nullptr)
            plugin->releaseResources();
    }

    // The host's parameter at the registration index of a layout ID.
    juce::AudioProcessorParameter* hosted (const char* id)
    {
        auto* parameter = layout.tree.getParameter (id);
        return parameter != nullptr ? plugin->getParameters()[parameter->getParameterIndex()] : nullptr;
    }

    hosttest::LayoutHolder layout;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
};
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

    const std::pair<const char*, juce::MemoryBlock> cases[] {
        { "foreign XML", foreign },
        { "garbage", garbage },
        { "cut in half", juce::MemoryBlock (before.getData(), before.getSize() / 2) },
        { "negative length", badLength },
        { "header only", juce::MemoryBlock (before.getData(), 8) },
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
