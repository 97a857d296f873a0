#pragma once

#include "Audition.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <utility>
#include <vector>

// Measures of what a factory sound is, beyond its level: whether a bell rings inharmonic and dies
// away, whether a drum is short, whether modulation clicks, whether a sound is silent once its tail
// has gone, how much low end a bass carries, and whether a held chord comes out as one note at a
// time. Every measure plays fixed notes for fixed lengths through the real processor; where a sound
// draws random start phases, the caller averages a few renders.
namespace character
{
constexpr int middleC = 60;                       // C4
constexpr int bassC = 36;                         // C2
constexpr double stepChordSeconds = 8.0;          // the held chord searched for clicks
constexpr double tailHeldSeconds = 2.0;           // the note held before its tail is checked
constexpr double tailSeconds = 3.0;               // seconds rendered after the note-off
constexpr double bellSeconds = 4.0;               // how long a held bell has to die away
constexpr double lowPartialsBelowHz = 200.0;      // where a bass's low end lies
constexpr double balanceFrom = 0.5;               // partials are compared after the attack,
constexpr double balanceTo = 3.0;                 // over several cycles of slow modulation

// The held chord the step and single-note measures play: a C minor seventh spread over two octaves
// for the clicks, a C major triad for the one-note-at-a-time measure (the audition's held chord).
const std::vector<int>& clickChord();
const std::vector<int>& arpChord();

using Overrides = audition::Overrides;

// Loads bank entry index into a fresh processor as a host's program change does, applies the
// overrides and holds the notes (velocity 100) from the start for heldSeconds; renders
// totalSeconds in all (stereo, at the audition's sample rate and tempo).
juce::AudioBuffer<float> renderHeld (int index, const std::vector<int>& notes, double heldSeconds, double totalSeconds,
                                     const Overrides& overrides = {});

// The same as one given performance: the voices' random draws (start phases, drift, noise) follow
// from `performance`, so a performance renders the same on every run while performances differ
// as much as a player's do. A measure that must hold for every performance checks several.
juce::AudioBuffer<float> renderHeldPerformance (int index, const std::vector<int>& notes, double heldSeconds,
                                                double totalSeconds, int performance);

// The share of the power in [from, to) seconds (left plus right, 20 Hz to 20 kHz) that lies more
// than 25 cents away from every harmonic of the fundamental: 0 for a harmonic tone (detuned layers
// and chorus included), most of it for noise or for partials at ratios like 2.7 or 3.5.
float offHarmonicShare (const juce::AudioBuffer<float>& audio, double fundamentalHz, double from, double to);

// How far the sound falls over its first second: the loudest 50 ms in the first 0.25 s against the
// 50 ms around 1 s, in dB (positive when it decays).
float decayOverFirstSecondDb (const juce::AudioBuffer<float>& audio);

// The same against the 50 ms around any time.
float decayByDb (const juce::AudioBuffer<float>& audio, double seconds);

// One-sample steps in [from, to) seconds: samples whose change from the previous sample stands out
// more than eight times from the RMS change of the surrounding 10 ms (left plus right); steps closer
// than 1 ms count once. A smooth sound has none; a hard switch of a waveform or level makes one.
// Meant for held, filtered sounds: the edges of a bright low saw or pulse and the attacks of an
// arpeggio count too.
int countSteps (const juce::AudioBuffer<float>& audio, double from, double to);

// Sounds that come back after silence, from `from` seconds on: samples at or above -80 dBFS that
// follow at least 5 ms below -100 dBFS. A tail that fades out has none; a bit reduction whose last
// steps flicker on and off as the tail crosses them leaves a few.
int countReturnsFromSilence (const juce::AudioBuffer<float>& audio, double from);

// The share of the power in [from, to) seconds below the given frequency (left plus right).
float shareBelow (const juce::AudioBuffer<float>& audio, double hz, double from, double to);

// The level of one partial in [from, to) seconds, in dB: the power within 25 cents either side of
// hz (at least the window's main lobe), left plus right. Only differences between partials mean
// anything.
float partialDb (const juce::AudioBuffer<float>& audio, double hz, double from, double to);

// The loudest partial from 20 Hz up to the given frequency, on the scale of partialDb: the
// highest level of any spectral peak there.
float loudestPartialBelowDb (const juce::AudioBuffer<float>& audio, double hz, double from, double to);

// For a held chord rendered one note at a time (every note has its own voices and lanes, so the
// sum is what the chord plays): the mean number of notes, per sixteenth, within 6 dB of the
// loudest one. 1 when the notes take turns, the chord size when they move together.
float notesAtOnce (const std::vector<juce::AudioBuffer<float>>& notesAlone, double from, double to);

// All the measures for one entry, each the mean over `renders` renders.
struct Profile
{
    float offHarmonic = 0.0f;   // held C4, 0.1 to 1.1 s
    float decayDb = 0.0f;       // held C4
    float steps = 0.0f;         // the click chord held 8 s
    float returns = 0.0f;       // C4 held 2 s, from its release on
    float lowShare = 0.0f;      // held C2, power below 200 Hz over 0.05 to 1 s
    float notesAtOnce = 0.0f;   // the arpeggio chord, a note at a time, 0.5 to 4 s
    float decayByBellDb = 0.0f;        // held C4, by bellSeconds
    float secondOverThirdDb = 0.0f;    // held C4, harmonic 2 against harmonic 3, balanceFrom to balanceTo
    float fundamentalOverLowDb = 0.0f; // held C2, its fundamental against the loudest partial below
                                       // lowPartialsBelowHz, balanceFrom to balanceTo
};

Profile measure (int index, int renders = 3, const Overrides& overrides = {});
} // namespace character
