#pragma once

#include "common/SteadyPlayHead.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <string>
#include <utility>
#include <vector>

class ZentrikAudioProcessor;
struct FactoryPreset;

// Plays factory presets through the real processor with a short fixed phrase that suits each
// sound, and measures what came out. Shared by the audition tool and the bank tests, so both
// judge a preset by the same numbers.
namespace audition
{
enum class Phrase
{
    chord,     // one four-note chord held: pads, keys, brass, strings
    stabs,     // a short four-note chord struck on every off-beat eighth: stabs, hits and drums
    bassLine,  // sixteenth notes low down
    leadLine,  // a legato eighth-note melody in the middle of the keyboard
    notes,     // four separate notes, half a second apart: plucks and bells
    heldChord, // a three-note chord held for the arpeggiator to play
    heldNote   // one note held: effects
};

const char* phraseName (Phrase phrase);

// The phrase a preset is auditioned with, from its arpeggiator switch, category and name.
Phrase phraseFor (const FactoryPreset& preset);

constexpr double sampleRate = 48000.0;
constexpr double bpm = 120.0;
constexpr double heldSeconds = 2.0;      // every phrase's notes end by then
constexpr double measureFrom = 1.0;      // loudness is measured over [measureFrom, heldSeconds)
constexpr double releaseSeconds = 0.5;   // rendered after the notes end, counted in the peak
constexpr float silentBelow = 1.0e-4f;   // -80 dBFS

// The phrase as note events with timestamps in samples at sampleRate.
juce::MidiMessageSequence makePhrase (Phrase phrase);

// Parameter values (ID, value in the parameter's own units) set after a preset, to try a change
// before writing it into the bank.
using Overrides = std::vector<std::pair<juce::String, float>>;

// Applies bank entry index to the processor's parameters the way a host's program change does,
// then the overrides.
void loadPreset (ZentrikAudioProcessor& processor, int index, const Overrides& overrides = {});

// The notes struck together at the start and released after secondsHeld.
juce::MidiMessageSequence heldNotes (const std::vector<int>& notes, int velocity, double secondsHeld);

// Plays the sequence (timestamps in samples at sampleRate) through the processor, prepared here for
// stereo at sampleRate with a steady play head at bpm, in host blocks of 512 samples; returns
// totalSamples of its output.
juce::AudioBuffer<float> play (ZentrikAudioProcessor& processor, const juce::MidiMessageSequence& sequence,
                               int totalSamples);

// The same, a stretch at a time, for renders whose length depends on what they have played so
// far: each call plays the events of the sequence that fall in its stretch (timestamps in samples
// from the first call) and appends its output.
class Player
{
public:
    explicit Player (ZentrikAudioProcessor& processor);
    ~Player();

    void play (const juce::MidiMessageSequence& sequence, int samples);

    const juce::AudioBuffer<float>& output() const noexcept { return audio; }
    int position() const noexcept { return played; }

private:
    ZentrikAudioProcessor& processor;
    SteadyPlayHead playHead;
    juce::AudioBuffer<float> audio, buffer;
    juce::MidiBuffer midi;
    int played = 0;
};

struct Result
{
    juce::AudioBuffer<float> audio;   // the whole render, notes, release and any extra tail
    float peak = 0.0f;                // over the whole render
    float rmsDb = -200.0f;            // over the measuring window, both channels, DC removed
    int voiceStarts = 0;              // voices the synthesiser started (unison stacks count each)
    float dcRatio = 0.0f;             // |mean| over the measuring window against its AC level, worst channel
    float lowShare = 0.0f;            // share of the power (DC included) below 20 Hz, notes and release
    bool finite = true;
    bool silent() const noexcept { return peak < silentBelow; }
    // The level before the final tanh soft clipper (which is the last thing that touches a sample).
    float peakBeforeClipper() const noexcept;
};

// Loads preset index (with the overrides) into a fresh processor and plays its phrase; extraTail
// seconds are rendered after the measured part, for listening.
Result render (int index, double extraTailSeconds = 0.0, const Overrides& overrides = {});

// The power below hz as a share of all the power in samples [0, count): a fourth-order
// Butterworth low-pass (two biquads) run from silence, as a render starts.
double shareBelow (const float* samples, int count, double hz);

// The power of samples [0, count) without their mean (the square of their AC level).
double acPower (const float* samples, int count);

// The offset (0 Hz) of samples [first, last) of each channel against that channel's AC level (its
// RMS without the offset); the worse channel. The offset is a Hann-weighted mean, so the part-cycles
// of the notes at the window's edges do not read as one.
float offsetRatio (const juce::AudioBuffer<float>& audio, int first, int last);

// Median of the values (the middle one, or the mean of the two middle ones); 0 for none.
float median (std::vector<float> values);
} // namespace audition
