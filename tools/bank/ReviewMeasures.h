#pragma once

#include "Audition.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

// The measures a review of the whole bank takes on fixed notes, the same for every sound whatever
// its category: how loud a held chord gets and where it sits between the speakers, how much of the
// power lies below hearing, how even the sound is across the keyboard, whether a note carries an
// offset, whether a hit leaves lone pulses after its body and whether a chord phrase jumps from one
// sample to the next. Each plays through the real processor as a host's program change loads the
// preset.
namespace review
{
constexpr int velocity = 100;
constexpr double levelWindowSeconds = 0.3;     // the loudness is the loudest window of this length
// A held chord or key whose level is measured is held until it stops rising: at least the shortest hold, then on a second at
// a time, up to the longest hold, while its last second holds a louder window than the second
// before it (still rising) or lies more than 3 dB under the loudest so far (in a trough between
// swells, or fading, unless it has died away 60 dB). A slow swell is measured at its top, and one
// that swells again is measured over its next swell.
constexpr double shortestHeldSeconds = 10.0;
constexpr double longestHeldSeconds = 20.0;
constexpr double risingStepSeconds = 1.0;
constexpr double bassHeldSeconds = 2.0;        // C2
constexpr double keyHeldSeconds = 4.0;         // C2, C4 and C6 against each other
constexpr double keyTailSeconds = 0.5;
constexpr double noteHeldSeconds = 4.0;        // C4
constexpr double tailSeconds = 2.0;            // rendered and measured after every held note
constexpr double subsonicHz = 20.0;
constexpr double phraseChordSeconds = 2.0;     // each triad of the phrase, struck at this spacing
constexpr int phraseChords = 8;                // Am F C G twice: 16 s
constexpr double phraseTailSeconds = 4.0;

// Every render's voices draw from generators seeded the same way (the default), so a figure reads
// the same on every run; off, each render draws afresh, to see how far a figure moves between
// performances.
void useSeededVoices (bool seeded);

const std::vector<int>& heldChord();           // C3 E3 G3
constexpr int bassNote = 36;                   // C2
constexpr int middleNote = 60;                 // C4
constexpr int highNote = 84;                   // C6

// The level of the loudest levelWindowSeconds of the render in dBFS (both channels' power
// averaged, offset removed), in steps of 10 ms.
float loudestRmsDb (const juce::AudioBuffer<float>& audio, double windowSeconds = levelWindowSeconds);

// The share of the power (offset included) that passes a fourth-order Butterworth low-pass at hz,
// run from silence over the whole render; the worse of the two channels.
float lowPassShare (const juce::AudioBuffer<float>& audio, double hz = subsonicHz);

// Left against right in dB while the notes are held: the level difference of each third-octave
// band within 30 dB of the loudest band, averaged over those bands; 0 in the middle, positive when
// the sound leans left. It shows a lean spread over the spectrum that one partial, reinforced on
// one side by an echo or a reverb, would hide; how far the whole sound leans is the broadband
// figure below.
float leftOverRightDb (const juce::AudioBuffer<float>& audio);

// Left against right in dB as a listener hears the whole sound: the RMS of the left channel (offset
// removed) against the right's over the whole buffer; positive when it leans left. The loudest
// bands decide it, where the band mean above weighs a quiet band like a loud one: a chord whose
// fundamentals lean 2 to 3 dB read 1.5 dB left here and 0.2 dB there. Over a balanceHeldSeconds
// chord a render costs about 50 ms of one core.
float broadbandLeftOverRightDb (const juce::AudioBuffer<float>& audio);

// How wide a sound is: the power of the side signal (left minus right) against the mid (left plus
// right) in dB, offsets removed; -200 for a mono sound, 0 for two unrelated channels.
float sideOverMidDb (const juce::AudioBuffer<float>& audio);

// The held chord's broadband balance: heldChord() held balanceHeldSeconds, the median over
// renders whose voices draw afresh, because through an echo or a reverb one performance can sit
// 1 to 3 dB from the next. Seeded (useSeededVoices), render r is performance r, the same on every
// run, so a figure never rests on the luck of one run's draws; else every render is a new one. Every sound gets balanceRenders; one whose median
// of those lies more than doubtfulBalanceDb from the middle gets doubtfulBalanceRenders in all, so
// a figure near a limit rests on its true median rather than on a lucky or an unlucky draw.
constexpr double balanceHeldSeconds = 4.0;
constexpr int balanceRenders = 8;
constexpr float doubtfulBalanceDb = 1.0f;
constexpr int doubtfulBalanceRenders = 64;
juce::AudioBuffer<float> renderBalanceChord (int index, int performance, const audition::Overrides& overrides = {});

struct Balance
{
    float leftDb = 0.0f;  // broadbandLeftOverRightDb, median
    float sideDb = 0.0f;  // sideOverMidDb, median
    int renders = 0;
};

// The presets' renders are spread over the machine's cores; in the order of the indices.
std::vector<Balance> heldChordBalances (const std::vector<int>& indices, const audition::Overrides& overrides = {});
Balance heldChordBalance (int index, const audition::Overrides& overrides = {});

// A fixed number of renders per preset, every render's figures kept, to see how far they spread.
struct RenderBalance
{
    float leftDb = 0.0f;
    float sideDb = 0.0f;
};
std::vector<std::vector<RenderBalance>> heldChordBalanceRenders (const std::vector<int>& indices,
                                                                 const audition::Overrides& overrides, int renders);

// The share of the samples (either channel) that the output's soft clipper bends by more than
// 1 dB: output above tanh (clipperBendInput).
constexpr double clipperBendInput = 0.6;
float clippedShare (const juce::AudioBuffer<float>& audio);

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
juce::AudioBuffer<float> renderChord (int index, const audition::Overrides& overrides = {});  // heldChord() until it stops rising (above)
juce::AudioBuffer<float> renderBass (int index, const audition::Overrides& overrides = {});   // bassNote for bassHeldSeconds
juce::AudioBuffer<float> renderNote (int index, const audition::Overrides& overrides = {});   // middleNote for noteHeldSeconds
// The notes held until they stop rising (above), then the tail.
juce::AudioBuffer<float> renderUntilSettled (int index, const std::vector<int>& notes,
                                             const audition::Overrides& overrides = {});
// One key held for keyHeldSeconds and keyTailSeconds after it, for levels across the keyboard:
// every key at the same stage of the sound.
juce::AudioBuffer<float> renderKey (int index, int note, const audition::Overrides& overrides = {});
juce::AudioBuffer<float> renderPhrase (int index, const audition::Overrides& overrides = {}); // Am F C G triads, twice, then the tail
// Sixteen notes at once, every voice: C, E, G and B flat in four octaves from C2, held
// denseHeldSeconds, then the tail.
constexpr double denseHeldSeconds = 2.0;
juce::AudioBuffer<float> renderDense (int index, const audition::Overrides& overrides = {});

// How long a held chord sounded before its release: the rendered length less the tail.
double heldSecondsOf (const juce::AudioBuffer<float>& audio);

// The offset of a note held at least audition::heldSeconds against its AC level (Audition's
// offsetRatio), over the window the audition measures its phrases in: the second after the attack.
float heldOffset (const juce::AudioBuffer<float>& audio);

struct Figures
{
    float chordLevelDb = -200.0f;  // loudest 300 ms of the held chord
    float chordHeldSeconds = 0.0f; // how long it was held before it stopped rising
    float chordSubsonic = 0.0f;    // the held chord's share below 20 Hz
    float chordLeftDb = 0.0f;      // the held chord's left against its right, band by band
    float chordBroadLeftDb = 0.0f; // the same broadband, the median of balanceRenders fresh renders
    float bassSubsonic = 0.0f;     // the held C2's
    float noteSubsonic = 0.0f;     // the held C4's
    float highOverBassDb = 0.0f;   // loudest 300 ms of the held C6 against the held C2's
    float noteOffset = 0.0f;       // the worst offset of the held C2, C4 and C6
    float denseClipped = 0.0f;     // the sixteen-note chord's share bent by the clipper
    int lonePulses = 0;            // on the held chord and the held C4
    int phraseJumps = 0;           // over the chord phrase and its tail
    bool finite = true;
};

// The renders the figures were taken from, for listening.
struct Renders
{
    juce::AudioBuffer<float> chord, bass, note, high, phrase, dense;
};

Figures measure (int index, Renders* keep = nullptr, const audition::Overrides& overrides = {});
} // namespace review
