#include "engine/filters/LadderFilter.h"
#include "engine/filters/TanhTable.h"

#include <gtest/gtest.h>
#include <juce_dsp/juce_dsp.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr float nanF = std::numeric_limits<float>::quiet_NaN();
constexpr float infF = std::numeric_limits<float>::infinity();

// Weights of input and stages 1..4 per "FLT_MODE", before the 1.2 output scale.
struct ModeCase
{
    const char* label;
    int mode;
    float weights[5];
};

const ModeCase modes[] {
    { "LP 24", 0, { 0, 0, 0, 0, 1 } },
    { "LP 12", 1, { 0, 0, 1, 0, 0 } },
    { "HP 24", 2, { 1, -4, 6, -4, 1 } },
    { "HP 12", 3, { 1, -2, 1, 0, 0 } },
    { "BP 12", 4, { 0, 1, -1, 0, 0 } },
};

struct FilterFixture : ::testing::Test
{
    LadderFilter filter;

    void configure (int mode, float h, float resonance, float drive)
    {
        filter.prepare (sampleRate);
        filter.setTapSet (LadderFilter::tapSetForMode (mode));
        filter.setDrive (drive);
        filter.setCutoffTarget (h);
        filter.setResonanceTarget (resonance);
        filter.reset();
    }

    // Steady-state gain for a small constant or Nyquist-rate input, where tanh is linear.
    float measureGain (bool nyquist)
    {
        constexpr float amplitude = 1.0e-3f;
        float out = 0.0f;
        for (int i = 0; i < 48000; ++i)
            out = filter.processSample (nyquist && (i % 2 == 1) ? -amplitude : amplitude) * (nyquist && (i % 2 == 1) ? -1.0f : 1.0f);
        return out / amplitude;
    }
};
} // namespace

// Each stage is (b + a z^-1) / (1 - h z^-1): gain 1 at DC and (b - a) / (1 + h) at Nyquist, so a
// tap set's response is 1.2 * d * g(d) * sum of weight_k * G^k.
TEST_F (FilterFixture, TapSetResponseAtDcAndNyquist)
{
    const auto d = 1.0f;
    const auto inputGain = d * (0.6103f + 0.3903f); // tanh(x) ~ x, times the compensation at d = 1

    for (const auto& m : modes)
    {
        for (const auto cutoffHz : { 200.0, 12000.0 })
        {
            const auto h = (float) std::exp (-2.0 * 3.141592653589793 * cutoffHz / sampleRate);
            const auto nyquistStage = (1.0f - h) * (7.0f / 13.0f) / (1.0f + h);

            float dc = 0.0f, nyquist = 0.0f, power = 1.0f;
            for (int k = 0; k < 5; ++k, power *= nyquistStage)
            {
                dc += m.weights[k];
                nyquist += m.weights[k] * power;
            }

            configure (m.mode, h, 0.0f, d);
            EXPECT_NEAR (measureGain (false), 1.2f * inputGain * dc, 2e-3f) << m.label << " DC at " << cutoffHz;
            configure (m.mode, h, 0.0f, d);
            EXPECT_NEAR (measureGain (true), 1.2f * inputGain * nyquist, 2e-3f) << m.label << " Nyquist at " << cutoffHz;
        }
    }
}

TEST_F (FilterFixture, FullScaleNoiseAtMaximumResonanceAndDriveStaysBounded)
{
    std::mt19937 rng (7);
    std::uniform_real_distribution<float> noise (-1.0f, 1.0f);

    for (const auto& m : modes)
    {
        for (const auto cutoffHz : { 40.0, 900.0, 20000.0 })
        {
            configure (m.mode, 0.5f, 1.0f, 5.0f);
            filter.setCutoffFrequency (cutoffHz);

            // |x| <= |x1| + 4 (feedback + w |x1|); every stage is a convex mix of its inputs.
            const auto maxX = filter.driveGain + 4.0f * (filter.feedbackGain + filter.feedbackInputWeight * filter.driveGain);
            float bound = 0.0f;
            for (auto w : m.weights)
                bound += std::abs (w) * 1.2f * maxX;

            for (int i = 0; i < (int) sampleRate; ++i)
            {
                const auto y = filter.processSample (noise (rng));
                ASSERT_TRUE (std::isfinite (y)) << m.label;
                ASSERT_LE (std::abs (y), bound) << m.label;
            }
        }
    }
}

TEST_F (FilterFixture, BadInputsNeverGiveNonFiniteOutput)
{
    configure (0, 0.3f, 1.0f, 5.0f);
    const float inputs[] { nanF, infF, -infF, 1e30f, -1e30f, 0.5f };

    for (auto in : inputs)
        for (int i = 0; i < 64; ++i)
            ASSERT_TRUE (std::isfinite (filter.processSample (in))) << in;

    filter.setDrive (nanF);
    filter.setCutoffTarget (nanF);
    filter.setResonanceTarget (infF);
    filter.cutoffSmoother.setTargetValue (nanF); // as a careless caller could
    filter.setTapSet (99);
    EXPECT_EQ (filter.tapSet, LadderFilter::hp24);

    for (int i = 0; i < 256; ++i)
        ASSERT_TRUE (std::isfinite (filter.processSample (0.7f)));

    EXPECT_TRUE (std::isfinite (filter.cutoffCoefficient (std::nan (""))));
    EXPECT_NEAR (filter.cutoffCoefficient (1e9), std::exp (-2.0 * 3.141592653589793 * 20000.0 / sampleRate), 1e-6);
}

TEST (LadderFilterTest, DriveCompensation)
{
    struct Case { float drive, driveGain, feedbackDrive, feedbackGain; };
    const Case cases[] {
        { 1.0f, 1.0006f, 1.0f, 1.0006f },
        { 1.2f, 0.7673f, 1.008f, 0.9879f },
        { 5.0f, 0.3990f, 1.16f, 0.8026f },
        { 0.2f, 1.0006f, 1.0f, 1.0006f }, // below the range: clamped to 1
        { 9.0f, 0.3990f, 1.16f, 0.8026f },
    };

    for (const auto& c : cases)
    {
        LadderFilter filter;
        filter.setDrive (c.drive);
        EXPECT_NEAR (filter.driveGain, c.driveGain, 2e-4f) << c.drive;
        EXPECT_NEAR (filter.feedbackDrive, c.feedbackDrive, 1e-6f) << c.drive;
        EXPECT_NEAR (filter.feedbackGain, c.feedbackGain, 2e-4f) << c.drive;
    }

    // Drive 1, no resonance, all-pass taps: the first output is tanh(in) * 1.0006.
    LadderFilter filter;
    filter.prepare (sampleRate);
    filter.setTapSet (LadderFilter::hp24); // weight 1.2 on the driven input
    filter.setDrive (1.0f);
    filter.setResonanceTarget (0.0f);
    filter.reset();
    const auto y = filter.processSample (0.8f);
    EXPECT_NEAR (filter.input, std::tanh (0.8f) * 1.0006f, 2e-3f);
    EXPECT_TRUE (std::isfinite (y));
}

TEST (LadderFilterTest, TapSetChangesClearStateOnlyWhenTheSetChanges)
{
    LadderFilter filter;
    filter.prepare (sampleRate);
    EXPECT_EQ (filter.tapSet, LadderFilter::lp24);

    for (int i = 0; i < 100; ++i)
        filter.processSample (0.5f);
    ASSERT_NE (filter.stages[3], 0.0f);

    filter.setTapSet (LadderFilter::lp24); // same set: the note carries on
    EXPECT_NE (filter.stages[3], 0.0f);

    filter.setTapSet (LadderFilter::tapSetForMode (1)); // "LP 12": cleared (a click, by design)
    EXPECT_EQ (filter.tapSet, LadderFilter::lp12);
    EXPECT_EQ (filter.stages[3], 0.0f);
    EXPECT_EQ (filter.input, 0.0f);
    EXPECT_FLOAT_EQ (filter.taps[2], 1.2f);
    EXPECT_EQ (filter.feedbackInputWeight, 0.5f);

    for (int i = 0; i < 100; ++i)
        filter.processSample (0.5f);
    filter.setTapSet (LadderFilter::tapSetForMode (0)); // and back
    EXPECT_EQ (filter.stages[1], 0.0f);

    // The high-passes feed back only the saturated fourth stage.
    filter.setTapSet (LadderFilter::tapSetForMode (2));
    EXPECT_EQ (filter.feedbackInputWeight, 0.0f);
    filter.setTapSet (LadderFilter::tapSetForMode (3));
    EXPECT_EQ (filter.feedbackInputWeight, 0.0f);

    EXPECT_EQ (LadderFilter::tapSetForMode (-3), LadderFilter::lp24);
    EXPECT_EQ (LadderFilter::tapSetForMode (12), LadderFilter::bp12);
}

TEST (LadderFilterTest, TargetsRampOverOneMillisecond)
{
    LadderFilter filter;
    filter.prepare (sampleRate); // ramps of floor(48000 * 0.001) = 48 samples
    filter.setCutoffTarget (0.9f);
    filter.reset();              // jumps straight to the target
    EXPECT_EQ (filter.cutoffSmoother.getCurrentValue(), 0.9f);

    filter.setCutoffTarget (0.3f);
    for (int i = 0; i < 47; ++i)
        filter.processSample (0.0f);
    EXPECT_GT (filter.cutoffSmoother.getCurrentValue(), 0.3f);
    filter.processSample (0.0f);
    EXPECT_EQ (filter.cutoffSmoother.getCurrentValue(), 0.3f);

    // An unchanged target leaves a running ramp alone.
    filter.setResonanceTarget (1.0f);
    for (int i = 0; i < 24; ++i)
        filter.processSample (0.0f);
    const auto halfway = filter.resonanceSmoother.getCurrentValue();
    filter.setResonanceTarget (1.0f);
    filter.processSample (0.0f);
    EXPECT_NEAR (filter.resonanceSmoother.getCurrentValue() - halfway, (1.0f - 0.1f) / 48.0f, 1e-5f);
}

TEST (TanhTableTest, CloseToTanhAndClamped)
{
    for (int i = -600; i <= 600; ++i)
    {
        const auto x = i / 100.0f;
        EXPECT_NEAR (lookupTanh (x), std::tanh (std::clamp (x, -5.0f, 5.0f)), 2e-3f) << x;
    }

    EXPECT_EQ (lookupTanh (1e9f), lookupTanh (5.0f));
    EXPECT_EQ (lookupTanh (-infF), lookupTanh (-5.0f));
    EXPECT_EQ (lookupTanh (nanF), lookupTanh (0.0f));
    EXPECT_NEAR (lookupTanh (0.0f), 0.0f, 1e-6f);
}

// The table is the framework's lookup transform of the same size and range written out flat so
// that the filter can inline it: over the whole range and past it both give the same floats.
TEST (TanhTableTest, AgreesWithFrameworkTransform)
{
    const juce::dsp::LookupTableTransform<float> reference (tanhSample, -5.0f, 5.0f, 128);
    const auto framework = [&reference] (float x) { return reference.processSample (x); };

    std::mt19937 random (7);
    std::uniform_real_distribution<float> anywhere (-6.0f, 6.0f);
    std::vector<float> inputs { -5.0f, 5.0f, std::nextafter (5.0f, 0.0f), std::nextafter (-5.0f, 0.0f), 0.0f, -0.0f };

    for (int i = 0; i <= 127; ++i) // the table's own points
        inputs.push_back (-5.0f + (10.0f * (float) i) / 127.0f);
    for (int i = -60000; i <= 60000; ++i)
        inputs.push_back ((float) i / 10000.0f);
    for (int i = 0; i < 100000; ++i)
        inputs.push_back (anywhere (random));

    int failures = 0;
    for (const auto x : inputs)
        if (lookupTanh (x) != framework (x) && ++failures <= 3)
            ADD_FAILURE() << "x " << x << ": " << lookupTanh (x) << " against " << framework (x);

    for (const auto x : { infF, -infF, 1e30f, -1e30f, std::numeric_limits<float>::denorm_min() })
        EXPECT_EQ (lookupTanh (x), framework (x)) << x;
}
