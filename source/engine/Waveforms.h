#pragma once

// The oscillator waveforms: the polyBLEP edge correction, a band-limited pulse, the per-sample
// waveform function shared by the voices and the editor's waveform preview, and the pieces of
// the seven-saw supersaw. Everything here is stateless apart from the wavetables that waveforms
// 14 and 15 build on first use (see Wavetables.h).
//
// Conventions: phases t in [0, 1) (any other value is wrapped into it), increments dt in cycles
// per sample (0 or less switches the edge corrections off: the editor's preview passes 0), pulse
// width 0.05..0.95, shape 0..1. No input, NaN included, gives a non-finite sample.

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
double wrapPhase (double phase) noexcept;

// phase + increment, wrapped into [0, 1).
inline double advancePhase (double phase, double increment) noexcept { return wrapPhase (phase + increment); }

// The slave's phase after a hard-sync reset: where the slave would be had it restarted exactly
// when the master wrapped. 0 when the master does not run forwards.
double hardSyncPhase (double masterPhase, double slaveIncrement, double masterIncrement) noexcept;

// The polyBLEP residual to subtract at a rising saw's falling edge (t = 0).
float polyBlep (double t, double dt) noexcept;

// Band-limited pulse: +1 before the width, -1 after it.
float blepPulse (double t, double dt, double width) noexcept;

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
