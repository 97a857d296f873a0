/*
 * Checks NoiseSource against exact sample values, register states and bounds. It drives fresh
 * objects through nextSample (kind, colour, coefficient, clock), reset and reseed. It then reads
 * the exposed state, lfsr, lfsrPhase and colourState fields, so the tests depend on those fields
 * staying public. The cases cover the white sequence from two seeds, the shift register's period
 * and hold, the cap on register steps per sample, the colour tilt against a one-pole low-pass, and
 * that any kind with any settings stays finite and bounded.
 */
#include "engine/oscillators/NoiseSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// Used only to derive the colour coefficient; the tests feed the register its clock directly.
constexpr double sampleRate = 48000.0;
} // namespace

TEST (NoiseSourceTest, FirstWhiteValuesFromTheStatedSeeds)
{
    // Each case holds a starting seed, the state after each of four white samples and those
    // samples' values, all compared exactly.
    struct Case { std::uint32_t seed; std::uint32_t states[4]; float values[4]; };
    const Case cases[] {
        { NoiseSource::initialSeed, { 0x87985aa5u, 0x155b24a3u, 0x4820f4c4u, 0x81b3ac98u },
          { 0.05933690071105957f, -0.8331561088562012f, -0.4364943504333496f, 0.013295650482177734f } },
        { NoiseSource::zeroSeedReplacement, { 0x510c4619u, 0xe02e553eu, 0x7bb98f3au, 0x0183a8b5u },
          { -0.36681294441223145f, 0.7514139413833618f, -0.03339970111846924f, -0.9881696701049805f } },
    };

    for (const auto& c : cases)
    {
        NoiseSource noise;
        // A default object starts from initialSeed, so the other case is reached by reseeding with
        // 0, which must produce zeroSeedReplacement's sequence.
        if (c.seed != NoiseSource::initialSeed)
            noise.reseed (0); // a zero seed is replaced

        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ (noise.nextSample (NoiseSource::white, 0.0f, 0.1f, 0.0), c.values[i]) << i;
            EXPECT_EQ (noise.state, c.states[i]) << i;
        }
    }

    // Runs the register and colour filter first so that reset has something to undo, in both the
    // register and the white generator.
    NoiseSource noise;
    noise.nextSample (NoiseSource::nesDigital, -0.4f, 0.2f, 3.0);
    noise.reset();
    EXPECT_EQ (noise.lfsr, 1u);
    EXPECT_EQ (noise.nextSample (NoiseSource::white, 0.0f, 0.1f, 0.0), cases[0].values[0]);
}

TEST (NoiseSourceTest, ShiftRegisterHasFullPeriod)
{
    NoiseSource noise;
    // The register starts at 1, so counting steps until it is 1 again measures its period.
    ASSERT_EQ (noise.lfsr, 1u);

    int period = 0;
    do
    {
        // A clock of 1.0 gives exactly one register step per sample, so each loop pass is one
        // step.
        const auto v = noise.nextSample (NoiseSource::nesDigital, 0.0f, 0.0f, 1.0);
        ASSERT_EQ (std::abs (v), 0.577f);
        ASSERT_EQ (v > 0.0f, (noise.lfsr & 1u) != 0);
        ++period;
    } while (noise.lfsr != 1u && period < 40000);

    // 32767 is 2^15 − 1, the full period of a maximal 15-bit register; the 40000 cap ends the loop
    // if the register never returns to 1.
    EXPECT_EQ (period, 32767);

    // A low clock holds each value for many samples.
    int changes = 0;
    // At clock 0.01 the register steps once per 100 samples, so 1000 samples allow at most about
    // 10 changes.
    float last = noise.nextSample (NoiseSource::nesDigital, 0.0f, 0.0f, 0.01);
    for (int i = 0; i < 1000; ++i)
    {
        const auto v = noise.nextSample (NoiseSource::nesDigital, 0.0f, 0.0f, 0.01);
        changes += v != last;
        last = v;
    }
    EXPECT_LE (changes, 10);
}

// The register's clock follows the note's pitch; at absurd pitches (or an infinite clock) the
// steps taken in one sample are bounded, so the cost per sample stays flat and nothing hangs.
TEST (NoiseSourceTest, RegisterStepsPerSampleAreBounded)
{
    // After maxRegisterStepsPerSample samples at clock 1, the reference has taken exactly that
    // many steps, the most a single sample may take.
    NoiseSource reference;
    for (int i = 0; i < NoiseSource::maxRegisterStepsPerSample; ++i)
        reference.nextSample (NoiseSource::nesDigital, 0.0f, 0.0f, 1.0);

    for (auto clock : { 1.0e12, 1.0e300, std::numeric_limits<double>::infinity() })
    {
        NoiseSource noise;
        noise.nextSample (NoiseSource::nesDigital, 0.0f, 0.0f, clock);
        // An infinite clock is checked only for phase staying in range, not for the register
        // value.
        if (std::isfinite (clock))
        {
            EXPECT_EQ (noise.lfsr, reference.lfsr) << clock;
        }
        EXPECT_GE (noise.lfsrPhase, 0.0);
        EXPECT_LT (noise.lfsrPhase, 1.0);
    }

    // Several steps inside one sample at a high note, none at all for a NaN or negative clock.
    NoiseSource high, still;
    // Clock 3.5 takes 3 whole steps in one sample and leaves 0.5 in lfsrPhase.
    high.nextSample (NoiseSource::nesDigital, 0.0f, 0.0f, 3.5);
    NoiseSource threeSteps;
    for (int i = 0; i < 3; ++i)
        threeSteps.nextSample (NoiseSource::nesDigital, 0.0f, 0.0f, 1.0);
    EXPECT_EQ (high.lfsr, threeSteps.lfsr);
    EXPECT_DOUBLE_EQ (high.lfsrPhase, 0.5);

    // The same object takes both clocks in turn, so neither may move the register or phase.
    for (auto clock : { std::nan (""), -5.0 })
    {
        still.nextSample (NoiseSource::nesDigital, 0.0f, 0.0f, clock);
        EXPECT_EQ (still.lfsr, 1u);
        EXPECT_EQ (still.lfsrPhase, 0.0);
    }
}

TEST (NoiseSourceTest, ColourTiltsAroundTheOnePole)
{
    // The one-pole coefficient for 1 kHz; at 48000 Hz this is 1 − exp(−0.1309) ≈ 0.1227.
    const auto k = NoiseSource::colourCoefficient (sampleRate);
    EXPECT_NEAR (k, 1.0 - std::exp (-2.0 * 3.141592653589793 * 1000.0 / sampleRate), 1e-7);

    for (int kind = 0; kind <= NoiseSource::nesDigital; ++kind)
    {
        // Colour 0 leaves the typed noise unchanged while the low-pass still runs.
        NoiseSource plain, neutral, dark, bright;
        for (int i = 0; i < 200; ++i)
        {
            const auto typed = plain.nextSample (kind, 0.0f, 0.0f, 0.3);
            EXPECT_EQ (neutral.nextSample (kind, 0.0f, k, 0.3), typed);
            const auto darker = dark.nextSample (kind, -1.0f, k, 0.3);
            // Full dark output is 2.2 times the updated low-pass state.
            EXPECT_NEAR (darker, 2.2f * dark.colourState, 1e-5f);
            // Rebuilds the low-pass from the state before the call; full bright output is 1.35
            // times the typed sample minus that low-pass.
            const auto lowPassed = bright.colourState + (typed - bright.colourState) * k;
            const auto brighter = bright.nextSample (kind, 1.0f, k, 0.3);
            EXPECT_NEAR (brighter, 1.35f * (typed - lowPassed), 1e-5f);
        }
        EXPECT_NE (neutral.colourState, 0.0f) << kind;
    }

    // Reseeding clears the colour filter but keeps the register running.
    NoiseSource noise;
    for (int i = 0; i < 50; ++i)
        noise.nextSample (NoiseSource::nesDigital, -0.5f, k, 1.0);
    const auto lfsr = noise.lfsr;
    // Reseeding stores 42 as the state, zeroes colourState and leaves lfsr where the 50 samples
    // left it.
    noise.reseed (42);
    EXPECT_EQ (noise.colourState, 0.0f);
    EXPECT_EQ (noise.state, 42u);
    EXPECT_EQ (noise.lfsr, lfsr);
}

TEST (NoiseSourceTest, EveryKindFiniteAndBoundedForAnySettings)
{
    constexpr float nanF = std::numeric_limits<float>::quiet_NaN();
    const float colours[] { -1.0f, -0.3f, 0.0f, 0.6f, 1.0f, -7.0f, 9.0f, nanF };
    // Coefficients include 0, 1 and values outside [0, 1], as well as NaN.
    const float coefficients[] { NoiseSource::colourCoefficient (sampleRate), 0.0f, 1.0f, -2.0f, 5.0f, nanF };

    // Kinds below 0 and above nesDigital are included, as are colours beyond ±1 and NaN.
    for (int kind = -2; kind <= 8; ++kind)
        for (auto colour : colours)
            for (auto coefficient : coefficients)
            {
                NoiseSource noise;
                double sumSquares = 0.0;

                for (int i = 0; i < 4800; ++i)
                {
                    const auto v = noise.nextSample (kind, colour, coefficient, 0.7);
                    ASSERT_TRUE (std::isfinite (v)) << kind << " " << colour << " " << coefficient;
                    ASSERT_LE (std::abs (v), 30.0f) << kind << " " << colour << " " << coefficient;
                    sumSquares += (double) v * v;
                }

                // Over 4800 samples (0.1 s at 48 kHz) the RMS must stay under 2, on top of each
                // sample's bound of 30.
                EXPECT_LT (std::sqrt (sumSquares / 4800.0), 2.0) << kind << " " << colour << " " << coefficient;
            }
}
