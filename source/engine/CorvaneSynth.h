#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// The instrument's polyphonic synthesiser: the framework's synthesiser whose note-on starts a
// stack of unison voices.
class CorvaneSynth final : public juce::Synthesiser
{
public:
    CorvaneSynth();
    ~CorvaneSynth() override = default;

    bool unisonOn = false; // written by the audio callback every block
    int unisonVoices = 1;  // 1..8, written by the audio callback every block
};
