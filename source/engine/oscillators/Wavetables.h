#pragma once

#include <array>
#include <vector>

// Additive single-cycle wavetables and their reader. The two tables the waveforms use are
// process-wide function-local statics, built on first use and read-only afterwards; the
// processor touches both in its constructor so that no voice ever builds one.

constexpr int wavetableFrameSize = 2048;
constexpr int numHarmonics = 40;

using WavetableFrame = std::array<float, wavetableFrameSize>; // one cycle, peak normalised to 1
using Wavetable = std::vector<WavetableFrame>;                 // frames in morph order
using HarmonicList = std::vector<float>;                       // amplitude of harmonic (index + 1)
using HarmonicRecipe = float (*) (int harmonic);               // harmonic 1..40 -> amplitude

// One frame per list, in list order.
Wavetable buildAdditiveFrames (const std::vector<HarmonicList>& lists);

// The recipe evaluated at harmonics 1..40.
HarmonicList makeHarmonicList (HarmonicRecipe recipe);

// Linear interpolation along the cycle and between neighbouring frames. t is wrapped into
// [0, 1) and position (0..1 across the frames) clamped, so no input reads outside the table.
float readWavetable (const Wavetable& table, double t, double position) noexcept;

const Wavetable& getMorphWavetable(); // 8 frames, "PPG Wave"
const Wavetable& getOrganWavetable(); // 4 frames, "Organ"
