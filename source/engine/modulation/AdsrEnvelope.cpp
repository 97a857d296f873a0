/*
 * Turns the envelope's times, sustain and sample rate into per-sample linear steps and curve
 * coefficients, and switches stages on note on, note off and reset; nextSample in the header only
 * reads what is computed here. prepare and setParameters both end in updateCoefficients, which
 * also mends the stored settings. One of them must run before start, since the rates and
 * coefficients begin at 0 and an attack would then never move.
 */
#include "engine/modulation/AdsrEnvelope.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double defaultSampleRate = 44100.0;

// The snapped attack aims at 1.3 and is cut at 1; ln(13/3) makes it arrive after exactly the
// attack time from 0.
constexpr double snapAttackTimeConstants = 1.4663370687934272; // ln(13/3)
constexpr double snapDecayTimeConstants = 4.0;
constexpr double snapReleaseTimeConstants = 5.0;

// NaN is the only value unequal to itself, so NaN becomes 0; negative times pass through and are
// then treated as zero time below.
float timeOrZero (float seconds) noexcept { return seconds == seconds ? seconds : 0.0f; }

// Gives e^(-1/n), where n is the samples per time constant, at least 1. For example, 0.1 s at
// 48000 Hz with 4 time constants gives n = 1200 and a factor of about 0.99917; a zero time gives n
// = 1 and e^-1.
float smoothingFactor (double seconds, double sampleRate, double timeConstants) noexcept
{
    return (float) std::exp (-1.0 / std::max (seconds * sampleRate / timeConstants, 1.0));
}
} // namespace

void AdsrEnvelope::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    updateCoefficients();
}

void AdsrEnvelope::setParameters (float attackSeconds, float decaySeconds, float sustainLevel, float releaseSeconds) noexcept
{
    attack = attackSeconds;
    decay = decaySeconds;
    sustain = sustainLevel;
    release = releaseSeconds;
    updateCoefficients();
}

void AdsrEnvelope::updateCoefficients() noexcept
{
    // Bad settings are mended here, where every change passes, so the per-sample step can trust
    // them.
    if (! (sampleRate > 0.0 && std::isfinite (sampleRate)))
        sampleRate = defaultSampleRate;

    attack = timeOrZero (attack);
    decay = timeOrZero (decay);
    release = timeOrZero (release);
    // A NaN or negative sustain fails the comparison and becomes 0.
    sustain = sustain > 0.0f ? std::min (sustain, 1.0f) : 0.0f;

    const auto sr = (float) sampleRate;
    // For example, a 0.01 s attack at 44100 Hz steps by 1/441 per sample; a time of zero or less
    // steps by 1, which reaches the top in one sample.
    attackRate = attack > 0.0f ? 1.0f / (sr * attack) : 1.0f;
    decayRate = decay > 0.0f ? (1.0f - sustain) / (sr * decay) : 1.0f;

    // Stored as 1 minus the factor because the snapped attack moves this fraction of the remaining
    // distance each sample.
    attackCoef = 1.0f - smoothingFactor (attack, sampleRate, snapAttackTimeConstants);
    decayCoef = smoothingFactor (decay, sampleRate, snapDecayTimeConstants);
    releaseCoef = smoothingFactor (release, sampleRate, snapReleaseTimeConstants);
}

void AdsrEnvelope::start() noexcept
{
    // The level is not cleared, so a retrigger rises from wherever the envelope was; a zero attack
    // jumps straight to 1.
    if (attack > 0.0f)
    {
        stage = attackStage;
    }
    else
    {
        level = 1.0f;
        stage = decayStage;
    }
}

void AdsrEnvelope::beginRelease() noexcept
{
    if (stage == idle)
        return;

    // A zero, negative or NaN release ends the note at once instead of dividing by zero below.
    if (! (release > 0.0f))
    {
        reset();
        return;
    }

    stage = releaseStage;
    // Scaled by the current level, so a linear release reaches 0 after the release time from any
    // level. For example, 0.5 with 0.1 s at 44100 Hz steps by 0.5/4410.
    releaseRate = level / ((float) sampleRate * release);
}

void AdsrEnvelope::reset() noexcept
{
    stage = idle;
    level = 0.0f;
}

