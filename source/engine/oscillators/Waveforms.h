#pragma once

// The oscillator waveforms: the polyBLEP edge correction, a band-limited pulse, the per-sample
// waveform function shared by the voices and the editor's waveform preview, and the pieces of
// the seven-saw supersaw. Everything here is stateless apart from the wavetables that waveforms
// 14 and 15 build on first use (see Wavetables.h).
//
// Conventions: phases t in [0, 1) (any other value is wrapped into it), increments dt in cycles
// per sample (0 or less switches the edge corrections off: the editor's preview passes 0), pulse
// width 0.05..0.95, shape 0..1. No input, NaN included, gives a non-finite sample.

#include <algorithm>
#include <cmath>

namespace Waveform
{
// Indices of the "WAVE" parameters' choices, in the order of getWaveformNames.
enum : int
{
    saw,
    square,
    supersaw,
    triangle,
    sine,
    sharkTooth,
    junoSawPulse,
    czSaw,
    czSquare,
    czPulse,
    czResoSaw,
    czResoTri,
    dxBrass,
    dxTine,
    ppgWave,
    organ,
    voxFormant,
    nesTriangle,
    count
};
} // namespace Waveform

// Any phase folded into [0, 1); NaN and infinities give 0. Cross-modulation and hard sync can
// move a phase by more than one cycle per sample, so a single subtraction of 1 is not enough.
inline double wrapPhase (double phase) noexcept
{
    if (phase >= 0.0 && phase < 1.0)
        return phase;

    if (! std::isfinite (phase))
        return 0.0;

    const auto wrapped = phase - std::floor (phase);
    return wrapped < 1.0 ? wrapped : 0.0; // a tiny negative phase rounds up to exactly 1
}

// phase + increment, wrapped into [0, 1).
inline double advancePhase (double phase, double increment) noexcept { return wrapPhase (phase + increment); }

// The slave's phase after a hard-sync reset: where the slave would be had it restarted exactly
// when the master wrapped. 0 when the master does not run forwards.
double hardSyncPhase (double masterPhase, double slaveIncrement, double masterIncrement) noexcept;

// Above half a cycle per sample the two edge regions of the residual would overlap and the
// correction would overshoot; such increments only come from extreme cross-modulation.
inline constexpr double maxBlepIncrement = 0.5;

// The polyBLEP residual to subtract at a rising saw's falling edge (t = 0), for a phase already in
// [0, 1). Inline: every band-limited edge of every voice goes through it.
inline float polyBlepInRange (double t, double dt) noexcept
{
    if (! (dt > 0.0))
        return 0.0f;

    dt = std::min (dt, maxBlepIncrement);

    if (t < dt)
    {
        const auto x = t / dt;
        return (float) (2.0 * x - x * x - 1.0);
    }

    if (t > 1.0 - dt)
    {
        const auto x = (t - 1.0) / dt;
        return (float) (x * x + 2.0 * x + 1.0);
    }

    return 0.0f;
}

// The same residual for any phase.
inline float polyBlep (double t, double dt) noexcept
{
    return polyBlepInRange (wrapPhase (t), dt);
}

// Band-limited pulse: +1 before the width, -1 after it. Inline: the voice's square and sub
// oscillators run it every sample.
inline float blepPulse (double t, double dt, double width) noexcept
{
    constexpr double defaultWidth = 0.5;
    t = wrapPhase (t);
    width = width == width ? std::clamp (width, 0.0, 1.0) : defaultWidth;

    // The phase from the falling edge lies in [0, 2]; one fold gives what fmod by 1 gives, at a
    // fraction of its cost (an exact 1, which only rounding leaves, polyBlep reads as 0).
    auto edgePhase = t + 1.0 - width;
    if (edgePhase >= 1.0)
        edgePhase -= 1.0;

    const auto naive = t < width ? 1.0f : -1.0f;
    return naive + polyBlep (t, dt) - polyBlep (edgePhase, dt);
}

// The band-limited saw of waveform 0 ("Saw"), for a wrapped phase and a finite increment.
inline float blepSaw (double t, double dt) noexcept
{
    return (float) (2.0 * t - 1.0) - polyBlep (t, dt);
}

// One sample of waveform waveIndex (0..17; any other index gives 0).
float computeWaveSample (int waveIndex, double t, double dt, float pulseWidth, float shape) noexcept;

// The seven-saw supersaw, which only a voice plays (it needs seven phases of its own).
namespace Supersaw
{
constexpr int numSaws = 7;
constexpr int centreSaw = 3;

// Detune offsets of the seven saws' increments at full detune. Deliberately not symmetric.
constexpr double detuneOffsets[numSaws] { -0.11, -0.063, -0.02, 0.0, 0.02, 0.062, 0.107 };

constexpr float centreMixDrop = 0.55f; // the centre saw falls to 0.45 at full mix
constexpr float sideMixGain = 0.35f;   // each side saw at full mix
} // namespace Supersaw

// One supersaw sample from seven saw phases, which are then advanced (and wrapped) by their
// detuned increments. detune and mix 0..1.
float renderSupersaw (double* phases, double dt, float detune, float mix) noexcept;
