#include "engine/effects/DcBlocker.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Runs a sine through a fresh blocker for `seconds` and returns the output's level against the
// input's over the last half second, in dB.
double sineGainDb (double sampleRate, double frequency, double seconds = 2.0)
{
    DcBlocker blocker;
    blocker.prepare (sampleRate);

    const int total = (int) (seconds * sampleRate);
    const int measureFrom = total - (int) (0.5 * sampleRate);
    constexpr int block = 512;
    juce::AudioBuffer<float> buffer (1, block);
    double in = 0.0, out = 0.0;

    for (int start = 0; start < total; start += block)
    {
        const int n = juce::jmin (block, total - start);
        buffer.setSize (1, n, false, false, true);
        for (int i = 0; i < n; ++i)
            buffer.setSample (0, i, (float) std::sin (2.0 * juce::MathConstants<double>::pi * frequency * (start + i) / sampleRate));
        for (int i = 0; i < n; ++i)
            if (start + i >= measureFrom)
                in += std::pow (buffer.getSample (0, i), 2.0);
        blocker.process (buffer);
        for (int i = 0; i < n; ++i)
            if (start + i >= measureFrom)
                out += std::pow (buffer.getSample (0, i), 2.0);
    }
    return 10.0 * std::log10 (out / in);
}
} // namespace

// The blocker must take out what is below hearing and leave everything a musician hears alone, at
// every rate a host may run.
TEST (DcBlockerTest, PassesThirtyHertzAndUpAndCutsBelowTen)
{
    for (const double rate : { 22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 192000.0 })
    {
        SCOPED_TRACE (rate);
        for (const double frequency : { 30.0, 40.0, 100.0, 1000.0, 8000.0 })
            EXPECT_NEAR (sineGainDb (rate, frequency), 0.0, 0.1) << frequency << " Hz";

        EXPECT_LE (sineGainDb (rate, 10.0, 4.0), -2.9); // the corner is at most 10 Hz
        EXPECT_LE (sineGainDb (rate, 2.0, 8.0), -25.0);
    }
}

TEST (DcBlockerTest, AnOffsetDiesAwayInBothChannels)
{
    DcBlocker blocker;
    blocker.prepare (48000.0);
    juce::AudioBuffer<float> buffer (2, 480);
    float last[2] {};

    for (int block = 0; block < 100; ++block) // one second
    {
        for (int ch = 0; ch < 2; ++ch)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (ch), ch == 0 ? 0.5f : -0.25f, 480);
        blocker.process (buffer);
        for (int ch = 0; ch < 2; ++ch)
            last[ch] = buffer.getSample (ch, 479);
    }

    EXPECT_LT (std::abs (last[0]), 1.0e-3f);
    EXPECT_LT (std::abs (last[1]), 1.0e-3f);
}

TEST (DcBlockerTest, ANonFiniteSampleDoesNotPoisonLaterBlocks)
{
    DcBlocker blocker;
    blocker.prepare (48000.0);
    juce::AudioBuffer<float> buffer (1, 64);
    buffer.clear();
    buffer.setSample (0, 10, std::numeric_limits<float>::quiet_NaN());
    blocker.process (buffer);

    buffer.clear();
    buffer.setSample (0, 0, 0.5f);
    blocker.process (buffer);
    for (int i = 0; i < 64; ++i)
        ASSERT_TRUE (std::isfinite (buffer.getSample (0, i))) << i;
}
