#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

// One parameter's live value together with the range it is clamped to when read, so that a value
// pushed out of range (or a NaN) can never index past a table or size a delay beyond its line.
struct CachedParameter
{
    std::atomic<float>* value = nullptr;
    float minimum = 0.0f;
    float maximum = 0.0f;
    float fallback = 0.0f; // the layout default; also used when the tree has no such parameter

    void bind (juce::AudioProcessorValueTreeState& tree, const char* id, float neutralValue);

    float read() const noexcept
    {
        if (value == nullptr)
            return fallback;

        const float v = value->load (std::memory_order_relaxed);
        return v != v ? fallback : juce::jlimit (minimum, maximum, v);
    }

    int readIndex() const noexcept { return (int) read(); }
    bool isOn() const noexcept { return read() > 0.5f; }
};

// The master chain's parameters, looked up once when the processor is built so that the audio
// thread never turns an ID into a string.
struct MasterChainParameters
{
    CachedParameter dirtBits, dirtRate, dirtFuzz, dirtTone, dirtMix;
    CachedParameter phaserMix, phaserStages, phaserSync, phaserDivision, phaserRate, phaserDepth, phaserFeedback;
    CachedParameter chorusMode;
    CachedParameter delayMix, delayTime, delayFeedback;
    CachedParameter reverbMix, reverbSize;
    CachedParameter tapeWow, tapeFlutter, tapeHiss, tapeCrackle;

    void bind (juce::AudioProcessorValueTreeState& tree);
};
