/*
 * Checks the ADSR envelope sample by sample: stage lengths for snap and linear curves at several
 * rates, note-off while idle, retriggering mid-note, a sustain changed during a note, zero or
 * negative release, a linear release rate that holds when settings change, and finite output in
 * range for NaN, infinite and negative settings and rates. The helper samplesInStage steps the
 * envelope until its stage changes, with a cap so a stuck stage ends the loop. Tests set public
 * fields such as sustain and release directly and then call updateCoefficients so the change takes
 * effect.
 */
#include "engine/modulation/AdsrEnvelope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// A stage that never ends returns this count, failing the length check instead of hanging.
constexpr int sampleLimit = 10'000'000;

// Counts nextSample calls while the stage is unchanged, including the call that moves it on.
int samplesInStage (AdsrEnvelope& env, int stage)
{
    int n = 0;
    while (env.stage == stage && n < sampleLimit)
    {
        env.nextSample();
        ++n;
    }
    return n;
}

struct StageCase
{
    const char* what;
    bool snap;
    int stage;
    float seconds;
    double sampleRate;
    float level; // sustain for decay, starting level for release
    int expectedSamples;
    // Allowed difference in samples, either way.
    int tolerance;
};
} // namespace

TEST (AdsrEnvelopeTest, StageLengthsInSamples)
{
    using E = AdsrEnvelope;
    // Linear times do not depend on the level: 0.1 s at 44100 Hz is 4410 samples, and a release of
    // 0.2 s from 0.5 still takes 8820.
    const StageCase cases[] {
        { "snap attack from 0 lands on its time", true, E::attackStage, 0.01f, 48000.0, 0.0f, 480, 1 },
        // 22050 single-precision steps drift by a few samples.
        { "snap attack, long", true, E::attackStage, 0.5f, 44100.0, 0.0f, 22050, 12 },
        { "linear attack", false, E::attackStage, 0.01f, 48000.0, 0.0f, 480, 1 },
        { "linear attack at 96 kHz", false, E::attackStage, 0.002f, 96000.0, 0.0f, 192, 1 },
        { "snap decay to 0: 1200 * ln(1e4)", true, E::decayStage, 0.1f, 48000.0, 0.0f, 11053, 2 },
        { "snap decay to 0.05: 1200 * ln(9500)", true, E::decayStage, 0.1f, 48000.0, 0.05f, 10991, 2 },
        { "snap decay of 0 uses a 1-sample floor", true, E::decayStage, 0.0f, 48000.0, 0.0f, 10, 0 },
        { "linear decay", false, E::decayStage, 0.1f, 44100.0, 0.5f, 4410, 1 },
        { "linear decay of 0 is one sample", false, E::decayStage, 0.0f, 44100.0, 0.0f, 1, 0 },
        { "linear decay to sustain 1 ends at once", false, E::decayStage, 0.3f, 44100.0, 1.0f, 1, 0 },
        { "snap release from 1: 960 * ln(1e4)", true, E::releaseStage, 0.1f, 48000.0, 1.0f, 8842, 2 },
        { "linear release from 1", false, E::releaseStage, 0.1f, 48000.0, 1.0f, 4800, 1 },
        { "linear release from 0.5 takes the same time", false, E::releaseStage, 0.2f, 44100.0, 0.5f, 8820, 1 },
    };

    for (const auto& c : cases)
    {
        AdsrEnvelope env;
        env.snap = c.snap;
        env.prepare (c.sampleRate);

        // Each branch puts the envelope in the stage under test; for release, zero attack and
        // decay run straight down to the sustain level, which becomes the starting level.
        if (c.stage == E::attackStage)
        {
            env.setParameters (c.seconds, 0.1f, 1.0f, 0.1f);
            env.start();
        }
        else if (c.stage == E::decayStage)
        {
            env.setParameters (0.0f, c.seconds, c.level, 0.1f);
            env.start(); // no attack: straight to 1 in decay
        }
        else
        {
            env.setParameters (0.0f, 0.0f, c.level, c.seconds);
            env.start();
            samplesInStage (env, E::decayStage);
            // Exact equality: decay must land on the sustain level itself.
            ASSERT_EQ (env.level, c.level) << c.what;
            env.beginRelease();
        }

        // Checked before counting, so a wrong setup fails here rather than giving a count of 0.
        ASSERT_EQ (env.stage, c.stage) << c.what;
        EXPECT_NEAR (samplesInStage (env, c.stage), c.expectedSamples, c.tolerance) << c.what;
    }
}

TEST (AdsrEnvelopeTest, NoteStartAndEnd)
{
    AdsrEnvelope env;
    env.prepare (48000.0);
    env.setParameters (0.05f, 0.1f, 0.6f, 0.2f);

    // Idle: note-off does nothing; the level stays 0.
    env.beginRelease();
    EXPECT_EQ (env.stage, AdsrEnvelope::idle);
    EXPECT_EQ (env.nextSample(), 0.0f);

    // A new note rises from wherever the last one was.
    env.start();
    // 500 samples falls inside the 2400-sample attack, and 100 samples of release leave a nonzero
    // level for the retrigger to start from.
    for (int i = 0; i < 500; ++i)
        env.nextSample();
    env.beginRelease();
    for (int i = 0; i < 100; ++i)
        env.nextSample();
    const auto from = env.level;
    ASSERT_GT (from, 0.0f);
    env.start();
    EXPECT_EQ (env.stage, AdsrEnvelope::attackStage);
    EXPECT_EQ (env.level, from);
    EXPECT_GT (env.nextSample(), from);

    // Sustain follows a changed setting.
    samplesInStage (env, AdsrEnvelope::attackStage);
    samplesInStage (env, AdsrEnvelope::decayStage);
    ASSERT_EQ (env.stage, AdsrEnvelope::sustainStage);
    // The new sustain applies on the very next sample, with no glide.
    env.sustain = 0.25f;
    env.updateCoefficients();
    EXPECT_EQ (env.nextSample(), 0.25f);

    // A release time of 0 or less ends the note at once.
    for (auto release : { 0.0f, -1.0f })
    {
        // With a release of 0 or less, note-off right after starting drops the level to 0 and goes
        // idle.
        env.release = release;
        env.updateCoefficients();
        env.start();
        env.nextSample();
        env.beginRelease();
        EXPECT_EQ (env.stage, AdsrEnvelope::idle) << release;
        EXPECT_EQ (env.level, 0.0f) << release;
    }
}

TEST (AdsrEnvelopeTest, LinearReleaseKeepsItsRateWhenSettingsChange)
{
    AdsrEnvelope env;
    env.snap = false;
    env.prepare (48000.0);
    env.setParameters (0.0f, 0.0f, 0.8f, 0.1f);
    env.start();
    samplesInStage (env, AdsrEnvelope::decayStage);
    env.beginRelease();
    // The rate is the sustain level over the release length: 0.8 / (0.1 s × 48000).
    const auto rate = env.releaseRate;
    EXPECT_FLOAT_EQ (rate, 0.8f / 4800.0f);

    // A longer release set mid-release keeps the running rate, so the stage still ends after about
    // 4800 samples.
    env.setParameters (0.0f, 0.0f, 0.8f, 2.0f);
    EXPECT_EQ (env.releaseRate, rate);
    EXPECT_NEAR (samplesInStage (env, AdsrEnvelope::releaseStage), 4800, 1);
}

TEST (AdsrEnvelopeTest, BadSettingsGiveFiniteLevels)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Each row of settings runs with snap on and off at four sample rates, 32 runs of 2000 samples
    // with note-off at sample 1000.
    const float settings[][4] {
        { nan, nan, nan, nan }, { inf, inf, inf, inf }, { -1.0f, -1.0f, -1.0f, -1.0f }, { 0.0f, inf, 2.0f, nan },
    };

    for (const auto& s : settings)
        for (auto snap : { true, false })
            for (auto rate : { 0.0, -48000.0, std::nan (""), 48000.0 })
            {
                AdsrEnvelope env;
                env.snap = snap;
                env.prepare (rate);
                env.setParameters (s[0], s[1], s[2], s[3]);
                env.start();

                for (int i = 0; i < 2000; ++i)
                {
                    if (i == 1000)
                        env.beginRelease();
                    const auto level = env.nextSample();
                    ASSERT_TRUE (std::isfinite (level));
                    ASSERT_GE (level, 0.0f);
                    ASSERT_LE (level, 1.0f);
                }
            }
}
