#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// The instrument's polyphonic synthesiser: the framework's synthesiser whose note-on starts a
// stack of unison voices for one key instead of a single voice.
class CorvaneSynth final : public juce::Synthesiser
{
public:
    CorvaneSynth();
    ~CorvaneSynth() override = default;

    void noteOn (int midiChannel, int midiNoteNumber, float velocity) override;

    bool unisonOn = false; // written by the audio callback every block
    int unisonVoices = 1;  // 1..8, written by the audio callback every block

private:
    // A voice for member `numChosen` of a stack: a free voice, or (with stealing on) one chosen
    // by the framework's stealing rule, never one already chosen for the same stack.
    juce::SynthesiserVoice* chooseStackVoice (juce::SynthesiserSound* sound, int midiNoteNumber,
                                              juce::SynthesiserVoice* const* chosen, int numChosen) const;
    juce::SynthesiserVoice* chooseVoiceToSteal (juce::SynthesiserSound* sound, int midiNoteNumber,
                                                juce::SynthesiserVoice* const* chosen, int numChosen) const;
};
