// States no save of ours wrote, restored through the built VST3 bundle as a host restores a
// project: nesting and crowding that would take the parser down are refused as a damaged state is.
#include "host/PluginLoader.h"
#include "host/StateChunks.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace
{
using namespace hosttest::chunks;

juce::MemoryBlock chunkOfText (const juce::String& xmlText)
{
    // As the framework's wrapper lays it out: magic, length, the text and a zero byte.
    const auto bytes = xmlText.getNumBytesAsUTF8();
    juce::MemoryOutputStream out;
    out.writeInt (0x21324356);
    out.writeInt ((int) bytes);
    out.write (xmlText.toRawUTF8(), bytes);
    out.writeByte (0);
    return out.getMemoryBlock();
}

juce::String nestedElements (const juce::String& tag, int levels)
{
    return juce::String::repeatedString ("<" + tag + ">", levels) + juce::String::repeatedString ("</" + tag + ">", levels);
}

juce::String withAttributes (const juce::String& start, int count)
{
    juce::MemoryOutputStream text;
    text << start;
    for (int i = 0; i < count; ++i)
        text << " a" << i << "=\"1\"";
    return text.toString();
}

class HostHostileStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        plugin = hosttest::loadPlugin();
        ASSERT_NE (plugin, nullptr) << hosttest::bundlePath;
        plugin->enableAllBuses();
        plugin->prepareToPlay (44100.0, 256);
    }

    void TearDown() override
    {
        if (plugin != nullptr)
            plugin->releaseResources();
    }

    std::unique_ptr<juce::AudioPluginInstance> plugin;
};
} // namespace

// The parser recurses once per level: 30,000 levels overflow a host's stack, and 4,000 do where
// the host's main thread has 1 MB of it. A state nests two levels.
TEST_F (HostHostileStateTest, DeepOrCrowdedStatesAreRefusedWhole)
{
    plugin->setCurrentProgram (1);
    renderOneBlock (*plugin);
    const auto good = hostState (*plugin);
    const auto before = componentChunk (good);

    const juce::String root ("<PARAMS program=\"7\" userPreset=\"\">");
    const juce::String cutoff ("<PARAM id=\"CUTOFF\" value=\"100\"/>");
    const std::pair<const char*, juce::String> cases[] {
        { "30,000 nested unknown elements", root + nestedElements ("X", 30000) + "</PARAMS>" },
        { "4,000 levels inside a PARAM", root + "<PARAM id=\"CUTOFF\" value=\"100\">" + nestedElements ("X", 4000) + "</PARAM></PARAMS>" },
        { "one element inside a PARAM", root + "<PARAM id=\"CUTOFF\" value=\"100\"><X/></PARAM></PARAMS>" },
        { "one element inside the SEQUENCE", root + cutoff + "<SEQUENCE steps=\"60:100\"><X/></SEQUENCE></PARAMS>" },
        { "a PARAM crowded with attributes", root + withAttributes ("<PARAM id=\"CUTOFF\" value=\"100\"", 200000) + "/></PARAMS>" },
        { "a root crowded with attributes", withAttributes ("<PARAMS program=\"7\"", 40) + ">" + cutoff + "</PARAMS>" },
    };

    for (const auto& [what, text] : cases)
    {
        const auto damaged = withComponentChunk (good, chunkOfText (text));
        plugin->setStateInformation (damaged.getData(), (int) damaged.getSize());
        renderOneBlock (*plugin);
        EXPECT_EQ (componentChunk (hostState (*plugin)), before) << what;
        EXPECT_EQ (plugin->getCurrentProgram(), 1) << what;
    }

    // Within those limits the same state restores.
    const auto fitting = withComponentChunk (good, chunkOfText (root + cutoff + "</PARAMS>"));
    plugin->setStateInformation (fitting.getData(), (int) fitting.getSize());
    EXPECT_EQ (plugin->getCurrentProgram(), 7);
}
