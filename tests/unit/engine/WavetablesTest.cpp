#include "engine/oscillators/Wavetables.h"
#include "engine/filters/TanhTable.h"
#include "engine/oscillators/Waveforms.h"
#include "processor/ZentrikAudioProcessor.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr double nanD = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double twoPi = 6.283185307179586476925286766559;

float peakOf (const WavetableFrame& frame)
{
    float peak = 0.0f;
    for (auto v : frame)
        peak = std::max (peak, std::abs (v));
    return peak;
}
} // namespace

TEST (WavetablesTest, AdditiveFramesAreNormalisedSums)
{
    const auto table = buildAdditiveFrames ({ { 0.0f, 2.0f }, { 1.0f, 0.0f, 1.0f / 3.0f }, { 0.0f, 1e-10f } });
    ASSERT_EQ (table.size(), 3u);

    // Harmonic 2 alone: a normalised double-speed sine.
    EXPECT_NEAR (table[0][256], 1.0f, 1e-6f);
    EXPECT_NEAR (table[0][1024], 0.0f, 1e-6f);

    // Harmonics 1 and 3 summed in order and scaled to a peak of exactly 1.
    EXPECT_FLOAT_EQ (peakOf (table[1]), 1.0f);
    const auto raw = [] (int i) { return std::sin (twoPi * i / 2048.0) + std::sin (twoPi * 3.0 * i / 2048.0) / 3.0; };
    const auto ratio = table[1][100] / (float) raw (100);
    for (int i : { 37, 300, 900, 1500, 2000 })
        EXPECT_NEAR (table[1][(size_t) i], (float) raw (i) * ratio, 1e-5f) << i;

    // Amplitudes at or below 1e-9 are skipped: a silent frame stays silent, no division by 0.
    EXPECT_EQ (peakOf (table[2]), 0.0f);
}

TEST (WavetablesTest, HarmonicListEvaluatesHarmonicsOneToForty)
{
    const auto list = makeHarmonicList ([] (int n) { return (float) n * 0.5f; });
    ASSERT_EQ (list.size(), 40u);
    EXPECT_EQ (list.front(), 0.5f);
    EXPECT_EQ (list.back(), 20.0f);
}

TEST (WavetablesTest, BuiltInTables)
{
    const auto& morph = getMorphWavetable();
    const auto& organ = getOrganWavetable();
    ASSERT_EQ (morph.size(), 8u);
    ASSERT_EQ (organ.size(), 4u);

    for (const auto* table : { &morph, &organ })
        for (const auto& frame : *table)
            EXPECT_FLOAT_EQ (peakOf (frame), 1.0f);

    // The morph table's first frame is a sine, its fourth a saw (harmonics 1/n).
    for (int i = 0; i < 2048; i += 97)
        EXPECT_NEAR (morph[0][(size_t) i], std::sin (twoPi * i / 2048.0), 1e-6) << i;
    EXPECT_GT (morph[3][148], 0.5f);
    EXPECT_LT (morph[3][1900], -0.5f);

    // Organ frame 1: fundamental plus half its octave.
    const auto raw = [] (int i) { return std::sin (twoPi * i / 2048.0) + 0.5 * std::sin (twoPi * 2.0 * i / 2048.0); };
    const auto ratio = organ[0][200] / (float) raw (200);
    EXPECT_NEAR (organ[0][700], (float) raw (700) * ratio, 1e-5f);

    // Built once: the same object every time.
    EXPECT_EQ (&morph, &getMorphWavetable());
}

TEST (WavetablesTest, ReadInterpolatesAlongCycleAndFrames)
{
    const auto& morph = getMorphWavetable();

    // Between two samples of one frame.
    const auto between = readWavetable (morph, (100.0 + 0.25) / 2048.0, 0.0);
    EXPECT_NEAR (between, morph[0][100] + (morph[0][101] - morph[0][100]) * 0.25f, 1e-6f);

    // Halfway between frames 3 and 4 (position 2.5 / 7).
    EXPECT_NEAR (readWavetable (morph, 600.0 / 2048.0, 2.5 / 7.0), (morph[2][600] + morph[3][600]) * 0.5f, 1e-5f);

    // Position 1 reads 0.999 of the way from frame 7 to frame 8, never frame 8 alone.
    const auto last = readWavetable (morph, 333.0 / 2048.0, 1.0);
    EXPECT_NEAR (last, morph[6][333] + (morph[7][333] - morph[6][333]) * 0.999f, 1e-5f);

    // The read wraps around the cycle's end.
    const auto wrapped = readWavetable (morph, 2047.5 / 2048.0, 0.0);
    EXPECT_NEAR (wrapped, (morph[0][2047] + morph[0][0]) * 0.5f, 1e-6f);
}

// No phase or position can index outside the table: phases are wrapped, positions clamped, and
// a table of fewer than two frames is read without a second frame.
TEST (WavetablesTest, ReadStaysInsideTableForAnyInput)
{
    const auto& organ = getOrganWavetable();

    struct Case { double t, position; double sameT, samePosition; };
    const Case cases[] {
        { 1.25, 0.5, 0.25, 0.5 },
        { -3.75, 0.5, 0.25, 0.5 },
        { 1e9 + 0.5, 0.5, 0.5, 0.5 },
        { nanD, 0.5, 0.0, 0.5 },
        { inf, 0.5, 0.0, 0.5 },
        { 0.3, -4.0, 0.3, 0.0 },
        { 0.3, nanD, 0.3, 0.0 },
        { 0.3, 7.0, 0.3, 1.0 },
        { 0.3, inf, 0.3, 1.0 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (readWavetable (organ, c.t, c.position), readWavetable (organ, c.sameT, c.samePosition))
            << c.t << " " << c.position;

    const auto single = buildAdditiveFrames ({ { 1.0f } });
    EXPECT_NEAR (readWavetable (single, 0.25, 1.0), 1.0f, 1e-6f);
    EXPECT_NEAR (readWavetable (single, 0.25, 0.0), 1.0f, 1e-6f);
    EXPECT_EQ (readWavetable (Wavetable {}, 0.25, 0.5), 0.0f);
}

// Run as its own process by ctest, so the tables are really fresh when the processor is made.
TEST (WavetablesTest, ProcessorBuildsSharedTablesBeforeAudio)
{
    ZentrikAudioProcessor processor;

    AllocationCounter counter;
    auto sum = 0.0f;
    sum += computeWaveSample (Waveform::ppgWave, 0.3, 0.01, 0.5f, 0.4f);
    sum += computeWaveSample (Waveform::organ, 0.3, 0.01, 0.5f, 0.4f);
    sum += lookupTanh (0.5f);
    EXPECT_EQ (counter.count(), 0u);
    EXPECT_TRUE (std::isfinite (sum));
}
