#pragma once

// The plug-in's own state inside what the framework's VST3 host saves, as a host's project holds
// it: read it out, put an edited one back, restore it.
#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace hosttest::chunks
{
// The framework's VST3 host keeps the plug-in's own state ("IComponent") as base64 text in an
// XML wrapper of its own; these reach into it as a host's project file would hold it.
inline juce::MemoryBlock componentChunk (const juce::MemoryBlock& hostState)
{
    juce::MemoryBlock chunk;
    if (const auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize()))
        if (const auto* component = xml->getChildByName ("IComponent"))
            chunk.fromBase64Encoding (component->getAllSubText());
    return chunk;
}

inline juce::MemoryBlock withComponentChunk (const juce::MemoryBlock& hostState, const juce::MemoryBlock& chunk)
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

inline juce::MemoryBlock hostState (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock state;
    plugin.getStateInformation (state);
    return state;
}

// The plug-in's XML inside its chunk (the framework's wrapper appends data of its own after it).
inline std::unique_ptr<juce::XmlElement> pluginXml (juce::AudioPluginInstance& plugin)
{
    const auto chunk = componentChunk (hostState (plugin));
    return juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize());
}

inline double savedValue (const juce::XmlElement& xml, const char* id)
{
    const auto* param = xml.getChildByAttribute ("id", id);
    EXPECT_NE (param, nullptr) << id;
    return param != nullptr ? param->getDoubleAttribute ("value") : 0.0;
}

inline juce::MemoryBlock chunkOf (const juce::XmlElement& xml)
{
    juce::MemoryBlock chunk;
    juce::AudioProcessor::copyXmlToBinary (xml, chunk);
    return chunk;
}

inline void restoreChunk (juce::AudioPluginInstance& plugin, const juce::MemoryBlock& chunk)
{
    const auto state = withComponentChunk (hostState (plugin), chunk);
    ASSERT_GT (state.getSize(), 0u);
    plugin.setStateInformation (state.getData(), (int) state.getSize());
}

inline void renderOneBlock (juce::AudioPluginInstance& plugin)
{
    juce::AudioBuffer<float> buffer (2, 256);
    buffer.clear();
    juce::MidiBuffer midi;
    plugin.processBlock (buffer, midi);
}
} // namespace hosttest::chunks
