/*
 * Draws a xorshift white value on every call, then shapes it by kind with the shared pink filter,
 * a leaky integrator, first differences or the shift register. A one-pole split then tilts the
 * result toward its low or high band. The per-kind filter states are public members that persist,
 * so changing kind mid-note continues from what they hold. reseed restarts only the white sequence
 * and the colour filter.
 */
#include "engine/oscillators/NoiseSource.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double twoPi = 6.283185307179586476925286766559;
constexpr double colourSplitHz = 1000.0;

constexpr float whiteScale = 1.0f / 8388608.0f; // 2^-23: 24 random bits to 0..2

constexpr float pinkGain = 2.94f;
constexpr float brownStep = 0.02f, brownLeak = 1.02f, brownGain = 10.7f;
constexpr float greyPinkShare = 0.9f, greyBrownShare = 4.0f, greyEdgeShare = 0.45f, greyGain = 1.3f;
constexpr float blueGain = 5.6f;
constexpr float violetGain = 0.99f;

constexpr float registerLevel = 0.577f;
constexpr int registerFeedbackBit = 14; // a 15-bit register

constexpr float darkGain = 2.2f;
constexpr float brightGain = 1.35f;

// The economy pink filter's three poles and input weights.
constexpr float pinkPoles[3] { 0.99765f, 0.963f, 0.57f };
constexpr float pinkWeights[3] { 0.099046f, 0.2965164f, 1.0526913f };
constexpr float pinkDirect = 0.1848f, pinkScale = 0.11f;

float clampUnit (float value) noexcept { return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; } // NaN -> 0
} // namespace

float NoiseSource::colourCoefficient (double sampleRate) noexcept
{
    // A zero, negative or NaN rate gives 0, which freezes the colour filter's state.
    if (! (sampleRate > 0.0))
        return 0.0f;
    // For example, at 48000 Hz this gives 1 - e^-0.1309, about 0.1227.
    return (float) (1.0 - std::exp (-twoPi * colourSplitHz / sampleRate));
}

void NoiseSource::reseed (std::uint32_t seed) noexcept
{
    // Xorshift maps 0 to 0, so a zero seed would stay silent forever.
    state = seed != 0 ? seed : zeroSeedReplacement;
    colourState = 0.0f;
}

float NoiseSource::nextWhite() noexcept
{
    // state is public and could be set to 0 directly.
    if (state == 0)
        state = zeroSeedReplacement;

    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The top 24 bits span 0..2^24-1; scaling by 2^-23 and subtracting 1 gives -1 to just under 1.
    return (float) (state >> 8) * whiteScale - 1.0f;
}

float NoiseSource::pink (float x) noexcept
{
    for (int i = 0; i < 3; ++i)
        pinkState[i] = pinkPoles[i] * pinkState[i] + pinkWeights[i] * x;

    return (pinkState[0] + pinkState[1] + pinkState[2] + pinkDirect * x) * pinkScale;
}

float NoiseSource::nextRegisterSample (double registerClock) noexcept
{
    if (registerClock > 0.0 && std::isfinite (registerClock))
    {
        // Fractional steps accumulate, so a clock of 0.25 steps the register once every four
        // samples.
        lfsrPhase += registerClock;

        // The whole cycles owed are taken at once and bounded, so the cost per sample stays flat
        // at any pitch; past the bound the output is decimated noise either way.
        if (lfsrPhase >= 1.0)
        {
            const auto owed = std::floor (lfsrPhase);
            lfsrPhase -= owed;
            // For example, a clock of 40 takes 16 steps and drops the other 24; the fraction is
            // still kept.
            const auto steps = (int) std::min (owed, (double) maxRegisterStepsPerSample);

            for (int i = 0; i < steps; ++i)
            {
                // Bits 0 and 1 XOR into bit 14 while the register shifts right.
                const auto feedback = (lfsr ^ (lfsr >> 1)) & 1u;
                lfsr = (lfsr >> 1) | (feedback << registerFeedbackBit);
            }
        }
    }

    // A register that somehow went to 0 would stay silent for good.
    if (lfsr == 0)
        lfsr = 1;

    return (lfsr & 1u) != 0 ? registerLevel : -registerLevel;
}

float NoiseSource::nextSample (int kind, float colour, float colourCoef, double registerClock) noexcept
{
    const auto w = nextWhite();
    float sample;

    switch (kind)
    {
        case pinkNoise:
            sample = pink (w) * pinkGain;
            break;

        case brownNoise:
            // Dividing by the leak each sample pulls the integrator back toward 0 instead of
            // letting it drift.
            brown = (w * brownStep + brown) / brownLeak;
            sample = brown * brownGain;
            break;

        case grey:
        {
            const auto p = pink (w);
            const auto w0 = prevWhite;
            prevWhite = w;
            brown = (w * brownStep + brown) / brownLeak;
            // Mixes pink, brown and the first difference of white; the brown state is the same one
            // brown noise uses.
            sample = (p * greyPinkShare + brown * greyBrownShare + (w - w0) * greyEdgeShare) * greyGain;
            break;
        }

        case blue:
        {
            const auto p = pink (w);
            // The difference of successive pink values.
            sample = (p - prevPink) * blueGain;
            prevPink = p;
            break;
        }

        case violet:
            // The difference of successive white values, sharing prevWhite with grey.
            sample = (w - prevWhite) * violetGain;
            prevWhite = w;
            break;

        case nesDigital:
            sample = nextRegisterSample (registerClock);
            break;

        default:
            sample = w;
            break;
    }

    // colourState is a low-pass of the shaped sample, with the coefficient clamped to 0..1.
    colourState += (sample - colourState) * clampUnit (colourCoef);

    if (! (colour == colour))
        colour = 0.0f;
    colour = std::clamp (colour, -1.0f, 1.0f);

    // Negative colour blends toward 2.2 times the low band, so -0.5 gives 0.5 sample + 1.1
    // colourState. Positive colour blends toward 1.35 times the high band (sample minus low band).
    if (colour < 0.0f)
        sample += (darkGain * colourState - sample) * -colour;
    else
        sample += ((sample - colourState) * brightGain - sample) * colour;

    return sample;
}
