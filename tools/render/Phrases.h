#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// Built-in phrases for the renderer, as note events timed in seconds at a given tempo.
namespace phrases
{
// The names accepted by makePhrase, for the help text.
juce::StringArray names();

// The phrase called name at bpm, or an empty sequence when the name is unknown. Timestamps are
// in seconds.
juce::MidiMessageSequence makePhrase (const juce::String& name, double bpm);
} // namespace phrases
