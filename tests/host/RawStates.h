#pragma once

// The state a VST3 host keeps for the component, taken apart and put together by the test: the
// plug-in's own chunk, then the framework wrapper's trailer (eight zero bytes, its private data,
// the data's size as 64 bits and the tag "JUCEPrivateData").
#include <juce_audio_processors/juce_audio_processors.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace rawvst3::states
{
using Bytes = std::vector<char>;

inline const char* const trailerTag = "JUCEPrivateData";
constexpr std::size_t tagSize = 15;

inline Bytes operator+ (Bytes a, const Bytes& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}

inline Bytes bytesOf (const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const char*> (block.getData());
    return Bytes (data, data + block.getSize());
}

inline Bytes int64Bytes (std::uint64_t value)
{
    Bytes result (8);
    for (int i = 0; i < 8; ++i)
        result[(std::size_t) i] = (char) ((value >> (8 * i)) & 0xff);
    return result;
}

inline Bytes tagBytes() { return Bytes (trailerTag, trailerTag + tagSize); }

// The plug-in's own chunk at the front of a saved state: magic, length, text and a zero byte.
inline Bytes productChunk (const Bytes& state)
{
    if (state.size() < 8)
        return {};
    std::uint32_t length = 0;
    std::memcpy (&length, state.data() + 4, 4);
    const auto size = std::min<std::size_t> (state.size(), (std::size_t) length + 9);
    return Bytes (state.begin(), state.begin() + (std::ptrdiff_t) size);
}

inline std::unique_ptr<juce::XmlElement> productXml (const Bytes& state)
{
    return juce::AudioProcessor::getXmlFromBinary (state.data(), (int) state.size());
}

// A chunk of the plug-in's with one parameter's saved value changed.
inline Bytes withValue (const Bytes& chunk, const char* id, double value)
{
    auto xml = productXml (chunk);
    if (xml == nullptr)
        return {};
    if (auto* param = xml->getChildByAttribute ("id", id))
        param->setAttribute ("value", value);
    juce::MemoryBlock result;
    juce::AudioProcessor::copyXmlToBinary (*xml, result);
    return bytesOf (result);
}

inline double savedValue (const Bytes& state, const char* id)
{
    if (const auto xml = productXml (state))
        if (const auto* param = xml->getChildByAttribute ("id", id))
            return param->getDoubleAttribute ("value");
    return -1.0;
}

// Private data as the framework's wrapper writes it: one tree with the bypass flag.
inline Bytes bypassTree (bool bypassed)
{
    juce::ValueTree tree (trailerTag);
    tree.setProperty ("Bypass", bypassed, nullptr);
    juce::MemoryOutputStream out;
    tree.writeToStream (out);
    return bytesOf (out.getMemoryBlock());
}

inline Bytes trailer (const Bytes& privateData, std::uint64_t claimedSize)
{
    return int64Bytes (0) + privateData + int64Bytes (claimedSize) + tagBytes();
}

inline Bytes trailer (const Bytes& privateData) { return trailer (privateData, privateData.size()); }

// The bypass flag in the trailer of a state the plug-in saved itself.
inline bool savedBypass (const Bytes& state)
{
    if (state.size() < tagSize + 8)
        return false;
    std::uint64_t size = 0;
    std::memcpy (&size, state.data() + state.size() - tagSize - 8, 8);
    if (size > state.size() - tagSize - 8)
        return false;
    const auto* data = state.data() + state.size() - tagSize - 8 - size;
    return (bool) juce::ValueTree::readFromData (data, (std::size_t) size).getProperty ("Bypass", false);
}
} // namespace rawvst3::states
