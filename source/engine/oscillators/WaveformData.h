#pragma once

// Fixed data of the waveforms: the vowel formants of "Vox Formant" and the drawbar-like harmonic
// lists of the "Organ" wavetable.

namespace WaveformData
{
constexpr int numVowels = 5;
constexpr int numFormants = 3;

// Formant frequencies in hertz, one row per vowel.
constexpr double vowelFormants[numVowels][numFormants] {
    { 800.0, 1150.0, 2900.0 },
    { 400.0, 1600.0, 2700.0 },
    { 300.0, 2200.0, 3000.0 },
    { 450.0, 800.0, 2830.0 },
    { 325.0, 700.0, 2530.0 },
};

constexpr double formantWeights[numFormants] { 1.0, 0.6, 0.25 };

constexpr int numOrganFrames = 4;
constexpr int numOrganHarmonics = 8;

// Amplitudes of harmonics 1..8, one row per frame.
constexpr float organHarmonics[numOrganFrames][numOrganHarmonics] {
    { 1.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f },
    { 1.0f, 0.8f, 0.5f, 0.4f, 0.0f, 0.0f, 0.0f, 0.0f },
    { 1.0f, 0.8f, 0.7f, 0.6f, 0.0f, 0.4f, 0.0f, 0.3f },
    { 1.0f, 1.0f, 0.9f, 0.8f, 0.0f, 0.8f, 0.0f, 0.8f },
};
} // namespace WaveformData
