#pragma once

#include "Audition.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

// How far apart two factory sounds are to the ear: each is played on the same held triad, its
// third-octave band levels are taken over short frames, and two sounds are as far apart as the
// RMS difference of those levels in dB. Voices start at random phases, so one sound against a
// second render of itself is not at zero: levels are averaged over a few renders, and the
// self-distance gives the scale to read a pair's distance against.
namespace twins
{
constexpr double sampleRate = audition::sampleRate;
constexpr int triad[] { 60, 64, 67 };  // C4, E4, G4
constexpr int velocity = 100;
constexpr double heldSeconds = 2.0;
constexpr double releaseSeconds = 1.0; // rendered and measured after the keys are let go
constexpr double frameSeconds = 0.05;  // one row of band levels
constexpr int fftOrder = 13;           // 8192 points: at least one bin in the lowest band
constexpr int bandCount = 30;          // third-octave bands centred on 25 Hz to 20 kHz
constexpr float floorDb = -80.0f;      // a band under this in both sounds is left out
constexpr int defaultRenders = 4;      // renders in each of an entry's two sets
constexpr float apartDb = 8.0f;        // sounds with different names lie at least this far apart

// Centre frequency of band b (0 is 25 Hz, base-2 thirds around 1 kHz).
double bandCentre (int band);

// Band levels in dBFS (a full-scale sine reads 0), frame by frame: levels[frame * bandCount + band],
// the power of both channels averaged. Levels under the floor are raised to it.
struct BandLevels
{
    int frames = 0;
    std::vector<float> levels;
};

BandLevels measure (const juce::AudioBuffer<float>& audio);

// Loads bank entry index into a fresh processor as a host's program change does and plays the
// triad: held, then released, at the tempo and sample rate above.
juce::AudioBuffer<float> renderTriad (int index);

// RMS difference in dB over every band and frame that either holds above the floor; 0 when none.
float distance (const BandLevels& a, const BandLevels& b);

// One entry measured twice over: each half is the power average of `renders` renders, so the
// figures read the sound rather than one draw of its start phases, and the distance between the
// halves shows what is left of that chance.
struct Measured
{
    int index = 0;
    BandLevels first, second;
};

Measured measureProgram (int index, int renders = defaultRenders);

// The distance between the two halves of one entry.
float selfDistance (const Measured& program);

// The mean of first against first and second against second.
float pairDistance (const Measured& a, const Measured& b);

// Prints each entry's self-distance and, for a few entries, every pair's distance; for many, each
// entry's nearest neighbour among them and every pair closer than apartDb. Returns 0.
int printReport (const std::vector<int>& indices, int renders);
} // namespace twins
