#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// One user preset file found on disk.
struct UserPreset
{
    juce::String pack;
    juce::String name;
    juce::File file;
};

// The user presets in the documents folder. For now it only holds its (empty) list; the store
// with its files replaces this.
class UserPresetStore
{
public:
    explicit UserPresetStore (juce::AudioProcessorValueTreeState& tree) : parameters (tree) {}

    void rescan() { presets.clear(); }
    const juce::Array<UserPreset>& getPresets() const noexcept { return presets; }

private:
    juce::AudioProcessorValueTreeState& parameters;
    juce::Array<UserPreset> presets;
};
