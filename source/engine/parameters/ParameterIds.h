#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

// Per-layer parameter IDs. Layers 1 and 2 keep a handful of historic IDs ("WAVE1", "DETUNE",
// "CUTOFF"...) so that older sessions keep loading; everything else follows "O<n>_<BASE>".
// Nothing outside this file spells a per-layer ID: ask makeLayerParamId.
juce::String makeLayerParamId (int layer, const juce::String& baseName);

// The 33 per-layer base names, in the order the voice caches them.
const juce::StringArray& getLayerBaseNames();

// The 18 waveform names; a fresh array on every call.
juce::StringArray getWaveformNames();

// The 14 base names of a layer's filter and its two envelopes.
const juce::StringArray& getLayerFilterEnvIds();

// The 11 tempo divisions shared by the layer LFOs and the phaser.
const juce::StringArray& getLfoSyncDivisionNames();

// The live value of a parameter, or nullptr when the tree holds no parameter with that ID.
std::atomic<float>* lookupRawParameter (juce::AudioProcessorValueTreeState& tree, const juce::String& id);
