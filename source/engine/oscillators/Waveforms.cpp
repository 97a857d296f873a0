/*
 * Computes one sample of each numbered waveform and renders the seven-saw supersaw.
 * computeWaveSample sanitises its inputs once, so every helper can rely on a wrapped phase, a
 * finite increment, a width in 0.05..0.95 and a shape in 0..1. Edge-corrected waves use the
 * header's polyBLEP helpers, the two table waves read lazily built wavetables, and the rest are
 * closed-form. renderSupersaw keeps its state in the caller's seven phases, which it advances on
 * each call.
 */
#include "engine/oscillators/Waveforms.h"

#include "engine/oscillators/WaveformData.h"
#include "engine/oscillators/Wavetables.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double twoPi = 6.283185307179586476925286766559;

constexpr float minPulseWidth = 0.05f;
constexpr float maxPulseWidth = 0.95f;
constexpr float defaultPulseWidth = 0.5f;

constexpr float sharkKneeBase = 0.5f, sharkKneeRange = 0.47f;
constexpr float junoPulseShift = 0.45f, junoGain = 0.6f;
constexpr float czSawKneeRange = 0.48f;
constexpr float czSquareKneeRange = 0.47f;
constexpr float czPulseKneeRange = 0.46f;
constexpr double czResoMaxRatio = 15.0;
constexpr double czResoTriGain = 1.3;
constexpr double dxBrassIndex = 5.0;
constexpr double dxTineIndex = 0.8, dxTineBellIndex = 1.6, dxTineBellRatio = 14.0;

constexpr float voxMaxVowel = 3.999f;
constexpr double voxReferenceRate = 44100.0; // the voice scales dt so that dt * 44100 is the pitch in Hz
constexpr double voxMinFundamental = 20.0;
constexpr double voxPreviewFundamental = 130.0;
constexpr double voxGain = 0.9;

constexpr float nesMaxSteps = 28.0f;

float clampShape (float s) noexcept { return s > 0.0f ? (s < 1.0f ? s : 1.0f) : 0.0f; } // NaN -> 0

float clampPulseWidth (float pw) noexcept
{
    // NaN is the only value unequal to itself, and std::clamp would pass it straight through
    // because every comparison with it is false.
    if (! (pw == pw))
        return defaultPulseWidth;
    return std::clamp (pw, minPulseWidth, maxPulseWidth);
}

double finiteOrZero (double value) noexcept { return std::isfinite (value) ? value : 0.0; }

// The phase-distortion waves: a cosine of a bent phase that starts at -1.
float bentCosine (double theta) noexcept { return (float) -std::cos (twoPi * theta); }

float voxFormant (double t, double dt, float s) noexcept
{
    using namespace WaveformData;

    // 4·s spans the five vowel rows and is capped at 3.999, so vowel + 1 is at most 4, the last
    // row. For s = 0.6, v = 2.4, which mixes rows 2 and 3 at 60/40.
    const auto v = std::clamp (4.0f * s, 0.0f, voxMaxVowel);
    const auto vowel = (int) v;
    const auto u = (double) (v - (float) vowel);

    const auto pitch = dt * voxReferenceRate;
    // The preview passes dt 0, so pitch is 0 and a fixed 130 Hz fundamental sets the formant
    // ratios.
    const auto f0 = pitch > voxMinFundamental ? pitch : voxPreviewFundamental;

    double sum = 0.0;

    for (int k = 0; k < numFormants; ++k)
    {
        const auto lo = vowelFormants[vowel][k];
        const auto formant = lo + (vowelFormants[vowel + 1][k] - lo) * u;
        sum += formantWeights[k] * std::sin (twoPi * t * formant / f0);
    }

    // The squared fade reaches 0 at t = 1, and every sine is 0 at t = 0, so a non-integer formant
    // ratio leaves no jump where the cycle restarts.
    const auto window = 1.0 - t;
    return (float) (window * window * sum * voxGain);
}

float nesTriangle (float tri, float s) noexcept
{
    // n is the number of levels per unit of amplitude. s = 0 gives r = 0 and n = 2, and s = 1
    // gives r = 28 and n = 16. Integer division raises n by one for every second step of r.
    const auto r = (int) std::round (nesMaxSteps * s);
    const auto n = (float) ((r + 4) / 2);
    return std::round (tri * n) / n;
}
} // namespace


double hardSyncPhase (double masterPhase, double slaveIncrement, double masterIncrement) noexcept
{
    if (! (masterIncrement > 0.0))
        return 0.0;

    // The master's phase past its wrap, divided by its increment, is the number of samples since
    // the wrap, and multiplying by the slave increment turns that into the slave's phase. Master
    // at 0.02, slave increment 0.03 and master increment 0.01 give 0.06.
    return wrapPhase (wrapPhase (masterPhase) * slaveIncrement / masterIncrement);
}


float computeWaveSample (int waveIndex, double t, double dt, float pulseWidth, float shape) noexcept
{
    if (waveIndex < 0 || waveIndex >= Waveform::count)
        return 0.0f;

    // A NaN or infinite dt becomes 0, which turns every edge correction off, as the preview does.
    t = wrapPhase (t);
    dt = finiteOrZero (dt);
    const auto pw = clampPulseWidth (pulseWidth);
    const auto s = clampShape (shape);

    const auto saw = [t, dt] { return (float) (2.0 * t - 1.0) - polyBlep (t, dt); };
    const auto tri = [t] { return (float) (1.0 - 4.0 * std::abs (t - 0.5)); };

    switch (waveIndex)
    {
        case Waveform::saw:
        case Waveform::supersaw: // drawn as one saw; the seven saws live in renderSupersaw
            return saw();

        case Waveform::square:
            return blepPulse (t, dt, pw);

        case Waveform::triangle:
            return tri();

        case Waveform::sine:
            return (float) std::sin (twoPi * t);

        case Waveform::sharkTooth:
        {
            // The knee moves from 0.5, a symmetric triangle, to 0.97 at full shape: a slow rise
            // from -1 to +1, then a steep fall.
            const auto k = (double) (sharkKneeBase + sharkKneeRange * s);
            return (float) (t < k ? 2.0 * t / k - 1.0 : 1.0 - 2.0 * (t - k) / (1.0 - k));
        }

        case Waveform::junoSawPulse:
        {
            const auto w = std::clamp (pw - junoPulseShift * s, minPulseWidth, maxPulseWidth);
            return (saw() + blepPulse (t, dt, w)) * junoGain;
        }

        case Waveform::czSaw:
        {
            // The bent phase reaches the cosine's top, 0.5, at the knee, which moves from 0.5 to
            // 0.02. At shape 0 the bent phase equals t.
            const auto k = (double) (0.5f - czSawKneeRange * s);
            return bentCosine (t < k ? 0.5 * t / k : 0.5 + 0.5 * (t - k) / (1.0 - k));
        }

        case Waveform::czSquare:
        {
            // Each half cycle sweeps its half of the cosine in its first 0.5 - m and then holds,
            // giving flat tops at +1 and -1.
            const auto m = (double) (czSquareKneeRange * s);
            const auto h = t < 0.5 ? t : t - 0.5;
            const auto x = h < 0.5 - m ? 0.5 * h / (0.5 - m) : 0.5;
            return bentCosine (t < 0.5 ? x : 0.5 + x);
        }

        case Waveform::czPulse:
        {
            const auto k = (double) (0.5f - czPulseKneeRange * s);
            if (t < k)
                return bentCosine (0.5 * t / k);
            if (t < 1.0 - k)
                return bentCosine (0.5);
            return bentCosine (0.5 + 0.5 * (t - (1.0 - k)) / k);
        }

        case Waveform::czResoSaw:
            return (float) (-(1.0 - t) * std::cos (twoPi * (czResoMaxRatio * s + 1.0) * t));

        case Waveform::czResoTri:
            return (float) (-(1.0 - std::abs (2.0 * t - 1.0)) * std::sin (twoPi * (czResoMaxRatio * s + 1.0) * t) * czResoTriGain);

        case Waveform::dxBrass:
            return (float) std::sin (twoPi * t + dxBrassIndex * s * std::sin (twoPi * t));

        case Waveform::dxTine:
            return (float) std::sin (twoPi * t + dxTineIndex * std::sin (twoPi * t)
                                     + dxTineBellIndex * s * std::sin (twoPi * dxTineBellRatio * t));

        case Waveform::ppgWave:
            return readWavetable (getMorphWavetable(), t, s);

        case Waveform::organ:
            return readWavetable (getOrganWavetable(), t, s);

        case Waveform::voxFormant:
            return voxFormant (t, dt, s);

        case Waveform::nesTriangle:
            return nesTriangle (tri(), s);

        default:
            return 0.0f;
    }
}

float renderSupersaw (double* phases, double dt, float detune, float mix) noexcept
{
    dt = finiteOrZero (dt);
    const auto d = (double) clampShape (detune);
    const auto m = clampShape (mix);

    float centre = 0.0f, sides = 0.0f;

    for (int i = 0; i < Supersaw::numSaws; ++i)
    {
        // Each saw's BLEP uses that saw's own rate. With dt = 0.01 at full detune, saw 0 advances
        // 0.0089 per sample.
        const auto increment = dt * (1.0 + Supersaw::detuneOffsets[i] * d);
        const auto p = wrapPhase (phases[i]);
        const auto value = (float) (2.0 * p - 1.0) - polyBlep (p, increment);

        if (i == Supersaw::centreSaw)
            centre = value;
        else
            sides += value;

        phases[i] = wrapPhase (p + increment);
    }

    // Mix 0 gives the centre saw alone. Mix 1 gives the centre at 0.45 and each of the six side
    // saws at 0.35.
    return (1.0f - Supersaw::centreMixDrop * m) * centre + Supersaw::sideMixGain * m * sides;
}
