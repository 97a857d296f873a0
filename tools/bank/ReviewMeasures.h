#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

// The measures a review of the whole bank takes on fixed notes, the same for every sound whatever
// its category: how loud a held chord gets, how much of the power lies below hearing, whether a
// hit leaves lone pulses after its body and whether a chord phrase jumps from one sample to the
// next. Each plays through the real processor as a host's program change loads the preset.
namespace review
{
constexpr int velocity = 100;
constexpr double levelWindowSeconds = 0.3;     // the loudness is the loudest window of this length
constexpr double chordHeldSeconds = 4.0;       // C3-E3-G3
constexpr double bassHeldSeconds = 2.0;        // C2
constexpr double noteHeldSeconds = 4.0;        // C4
constexpr double tailSeconds = 2.0;            // rendered and measured after every held note
constexpr double subsonicHz = 20.0;
constexpr double phraseChordSeconds = 2.0;     // each triad of the phrase, struck at this spacing
constexpr int phraseChords = 8;                // Am F C G twice: 16 s
constexpr double phraseTailSeconds = 4.0;

const std::vector<int>& heldChord();           // C3 E3 G3
constexpr int bassNote = 36;                   // C2
constexpr int middleNote = 60;                 // C4

// The level of the loudest levelWindowSeconds of the render in dBFS (both channels' power
// averaged, offset removed), in steps of 10 ms.
float loudestRmsDb (const juce::AudioBuffer<float>& audio, double windowSeconds = levelWindowSeconds);

// The share of the power (offset included) that passes a fourth-order Butterworth low-pass at hz,
// run from silence over the whole render; the worse of the two channels.
float lowPassShare (const juce::AudioBuffer<float>& audio, double hz = subsonicHz);

// Lone pulses from `from` seconds on: samples at or above -80 dBFS (either channel) that follow at
// least 5 ms below -100 dBFS or stand more than ten times (20 dB) above the RMS of the 10 ms around
// them, the millisecond around the sample left out; pulses within 1 ms count once. Noise and tones peak at two to four times their RMS,
// a bit-reduced body at up to about seven; a bit reduction whose last step flickers on and off as
// a fading body crosses it leaves pulses far above what is around them, alone in silence or over
// a quiet dry share.
int countLonePulses (const juce::AudioBuffer<float>& audio, double from = 0.0);

// One-sample jumps: changes from one sample to the next (left plus right) larger than `factor`
// times the largest change of the 2 ms before and of the 2 ms after, and above -40 dBFS. A waveform
// switched in one sample (a shape or level that steps between control blocks) makes one; the
// edges of a waveform repeat every cycle and do not count.
int countJumps (const juce::AudioBuffer<float>& audio, float factor = 2.0f);

// Renders of a preset: notes struck together at the start, held, then the tail.
juce::AudioBuffer<float> renderChord (int index);  // heldChord() for chordHeldSeconds
juce::AudioBuffer<float> renderBass (int index);   // bassNote for bassHeldSeconds
juce::AudioBuffer<float> renderNote (int index);   // middleNote for noteHeldSeconds
juce::AudioBuffer<float> renderPhrase (int index); // Am F C G triads, twice, then the tail

struct Figures
{
    float chordLevelDb = -200.0f;  // loudest 300 ms of the held chord
    float chordSubsonic = 0.0f;    // the held chord's share below 20 Hz
    float bassSubsonic = 0.0f;     // the held C2's
    float noteSubsonic = 0.0f;     // the held C4's
    int lonePulses = 0;            // on the held chord and the held C4
    int phraseJumps = 0;           // over the chord phrase and its tail
    bool finite = true;
};

// The renders the figures were taken from, for listening.
struct Renders
{
    juce::AudioBuffer<float> chord, bass, note, phrase;
};

Figures measure (int index, Renders* keep = nullptr);
} // namespace review
