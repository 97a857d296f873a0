/*
 * Checks the oscillator's waveform functions against hand-worked values and against hostile input.
 * computeWaveSample takes a wave index, a phase t in cycles, a per-sample increment dt, a pulse
 * width and a shape; each case compares its result with an expected value or with a stated peak.
 * The helpers polyBlep, blepPulse, wrapPhase, advancePhase and hardSyncPhase are tested on their
 * own, as is renderSupersaw, which advances a caller-owned array of phases in place and returns
 * the mixed sample. NaN, infinite and out-of-range arguments recur throughout, because the tests
 * demand finite samples and phases in [0, 1) from all of them.
 */
#include "engine/oscillators/Waveforms.h"
#include "engine/parameters/ParameterIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
// NaN and infinities for doubles and a NaN for floats, fed in as phases, increments, widths and
// shapes.
constexpr double nanD = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float nanF = std::numeric_limits<float>::quiet_NaN();

// One row of EdgeCaseValues: the arguments of computeWaveSample, the expected sample and the
// allowed absolute error. A tolerance of 0 demands an exact value, and a dt of 0 reads the
// waveform without edge correction.
struct WaveCase
{
    const char* what;
    int wave;
    double t, dt;
    float pw, shape;
    float expected;
    float tolerance;
};

// Peak magnitude each waveform is built to stay within.
float statedPeak (int wave)
{
    // EveryWaveformFiniteAndInRangeForAnyInput uses this as the bound on the sample's magnitude,
    // with 1e-5 of slack; the three listed waves may exceed 1 by construction, and every other
    // index is held to 1.
    switch (wave)
    {
        case Waveform::junoSawPulse: return 1.2f;  // (saw + pulse) * 0.6
        case Waveform::czResoTri:    return 1.3f;
        case Waveform::voxFormant:   return 1.665f; // window 1 * (1 + 0.6 + 0.25) * 0.9
        default:                     return 1.0f;
    }
}
} // namespace

// The index constants and the names list must agree in length and at five spot positions, so
// adding a waveform to only one of them fails here.
TEST (WaveformsTest, IndicesFollowTheWaveformNames)
{
    const auto names = getWaveformNames();
    ASSERT_EQ (names.size(), Waveform::count);
    EXPECT_EQ (names[Waveform::supersaw], "Supersaw");
    EXPECT_EQ (names[Waveform::ppgWave], "PPG Wave");
    EXPECT_EQ (names[Waveform::organ], "Organ");
    EXPECT_EQ (names[Waveform::voxFormant], "Vox Formant");
    EXPECT_EQ (names[Waveform::nesTriangle], "NES Triangle");
}

// A saw is 2t - 1, so t = 0.25 gives -0.5 and t = 0.999 gives 0.998. At t = 0 with dt = 0.01, the
// residual of -1 from polyBlep lifts the ideal -1 to 0. The phases 1.25 and -0.75 wrap to 0.25,
// which gives -0.5 again, and a NaN phase reads as 0, giving -1. Indices outside 0 to count - 1
// must give silence even with a non-zero dt and shape.
TEST (WaveformsTest, EdgeCaseValues)
{
    // Worked rows: the juno wave at t = 0.1 is (-0.8 + 1) * 0.6 = 0.12, or (-0.8 - 1) * 0.6 =
    // -1.08 once shape 1 narrows the pulse below t. The NES triangle at t = 0.3 is 0.2, which
    // rounds to 0 on halves and to 3/16 = 0.1875 on sixteenths; at t = 0.3125 it is 0.25, which
    // rounds away from 0 to 0.5.
    const WaveCase cases[] {
        { "saw mid-ramp", Waveform::saw, 0.25, 0.0, 0.5f, 0.0f, -0.5f, 1e-6f },
        { "saw ideal edge in the preview", Waveform::saw, 0.999, 0.0, 0.5f, 0.0f, 0.998f, 1e-6f },
        { "saw edge corrected at t = 0", Waveform::saw, 0.0, 0.01, 0.5f, 0.0f, 0.0f, 1e-6f },
        { "supersaw previews as one saw", Waveform::supersaw, 0.75, 0.0, 0.5f, 0.0f, 0.5f, 1e-6f },
        { "square high before the width", Waveform::square, 0.49, 0.0, 0.5f, 0.0f, 1.0f, 0.0f },
        { "square low after the width", Waveform::square, 0.51, 0.0, 0.5f, 0.0f, -1.0f, 0.0f },
        { "square narrow width", Waveform::square, 0.1, 0.0, 0.05f, 0.0f, -1.0f, 0.0f },
        { "juno saw plus pulse", Waveform::junoSawPulse, 0.1, 0.0, 0.5f, 0.0f, 0.12f, 1e-6f },
        { "juno shape narrows the pulse", Waveform::junoSawPulse, 0.1, 0.0, 0.5f, 1.0f, -1.08f, 1e-6f },
        { "triangle starts at -1", Waveform::triangle, 0.0, 0.0, 0.5f, 0.0f, -1.0f, 0.0f },
        { "triangle peaks mid-cycle", Waveform::triangle, 0.5, 0.0, 0.5f, 0.0f, 1.0f, 0.0f },
        { "sine quarter cycle", Waveform::sine, 0.25, 0.0, 0.5f, 0.0f, 1.0f, 1e-6f },
        { "shark s=0 rises symmetric", Waveform::sharkTooth, 0.25, 0.0, 0.5f, 0.0f, 0.0f, 1e-6f },
        { "shark s=0 peak at 0.5", Waveform::sharkTooth, 0.5, 0.0, 0.5f, 0.0f, 1.0f, 1e-6f },
        { "shark s=0 falls symmetric", Waveform::sharkTooth, 0.75, 0.0, 0.5f, 0.0f, 0.0f, 1e-6f },
        { "shark s=1 peak at 0.97", Waveform::sharkTooth, 0.97, 0.0, 0.5f, 1.0f, 1.0f, 1e-5f },
        { "shark s=1 still rising", Waveform::sharkTooth, 0.485, 0.0, 0.5f, 1.0f, 0.0f, 1e-5f },
        { "cz saw s=0 is a cosine from -1", Waveform::czSaw, 0.0, 0.0, 0.5f, 0.0f, -1.0f, 1e-6f },
        { "cz saw s=0 top", Waveform::czSaw, 0.5, 0.0, 0.5f, 0.0f, 1.0f, 1e-6f },
        { "cz saw s=1 top early", Waveform::czSaw, 0.02, 0.0, 0.5f, 1.0f, 1.0f, 1e-5f },
        { "cz square s=1 holds its top", Waveform::czSquare, 0.2, 0.0, 0.5f, 1.0f, 1.0f, 1e-6f },
        { "cz square s=1 holds its bottom", Waveform::czSquare, 0.8, 0.0, 0.5f, 1.0f, -1.0f, 1e-6f },
        { "cz pulse s=1 top begins at 0.04", Waveform::czPulse, 0.04, 0.0, 0.5f, 1.0f, 1.0f, 0.0f },
        { "cz pulse s=1 top holds", Waveform::czPulse, 0.5, 0.0, 0.5f, 1.0f, 1.0f, 0.0f },
        { "cz pulse s=1 top ends at 0.96", Waveform::czPulse, 0.96, 0.0, 0.5f, 1.0f, 1.0f, 0.0f },
        { "cz pulse starts at -1", Waveform::czPulse, 0.0, 0.0, 0.5f, 1.0f, -1.0f, 0.0f },
        { "cz reso saw starts at -1", Waveform::czResoSaw, 0.0, 0.0, 0.5f, 0.5f, -1.0f, 1e-6f },
        { "cz reso saw s=0 half cycle", Waveform::czResoSaw, 0.5, 0.0, 0.5f, 0.0f, 0.5f, 1e-6f },
        { "cz reso tri s=0 quarter", Waveform::czResoTri, 0.25, 0.0, 0.5f, 0.0f, -0.65f, 1e-6f },
        { "dx brass s=0 is a sine", Waveform::dxBrass, 0.25, 0.0, 0.5f, 0.0f, 1.0f, 1e-6f },
        { "dx tine at 0", Waveform::dxTine, 0.0, 0.0, 0.5f, 1.0f, 0.0f, 1e-6f },
        { "ppg s=0 is the sine frame", Waveform::ppgWave, 0.25, 0.0, 0.5f, 0.0f, 1.0f, 1e-6f },
        { "organ starts at 0", Waveform::organ, 0.0, 0.0, 0.5f, 0.0f, 0.0f, 1e-6f },
        { "vox starts at 0", Waveform::voxFormant, 0.0, 0.0, 0.5f, 0.3f, 0.0f, 1e-6f },
        { "nes s=0 steps of a half", Waveform::nesTriangle, 0.1, 0.0, 0.5f, 0.0f, -0.5f, 1e-6f },
        { "nes s=0 rounds to 0", Waveform::nesTriangle, 0.3, 0.0, 0.5f, 0.0f, 0.0f, 0.0f },
        { "nes s=0 rounds a half away from 0", Waveform::nesTriangle, 0.3125, 0.0, 0.5f, 0.0f, 0.5f, 0.0f },
        { "nes s=1 steps of 1/16", Waveform::nesTriangle, 0.3, 0.0, 0.5f, 1.0f, 0.1875f, 1e-6f },
        { "phase above 1 wraps", Waveform::saw, 1.25, 0.0, 0.5f, 0.0f, -0.5f, 1e-6f },
        { "phase below 0 wraps", Waveform::saw, -0.75, 0.0, 0.5f, 0.0f, -0.5f, 1e-6f },
        { "NaN phase reads phase 0", Waveform::saw, nanD, 0.0, 0.5f, 0.0f, -1.0f, 0.0f },
        { "index below the list", -1, 0.3, 0.01, 0.5f, 0.5f, 0.0f, 0.0f },
        { "index past the list", Waveform::count, 0.3, 0.01, 0.5f, 0.5f, 0.0f, 0.0f },
    };

    // The row's label is streamed into the message, so a failure names the case rather than its
    // position.
    for (const auto& c : cases)
        EXPECT_NEAR (computeWaveSample (c.wave, c.t, c.dt, c.pw, c.shape), c.expected, c.tolerance) << c.what;
}

// The NES triangle may only take grid values, halves at shape 0 and sixteenths at shape 1, checked
// over 1000 evenly spaced ideal phases.
TEST (WaveformsTest, NesTriangleTakesOnlyItsSteps)
{
    for (const auto& [shape, steps] : { std::pair { 0.0f, 2.0f }, std::pair { 1.0f, 16.0f } })
    {
        for (int i = 0; i < 1000; ++i)
        {
            const auto v = computeWaveSample (Waveform::nesTriangle, i / 1000.0, 0.0, 0.5f, shape);
            // Multiplying by the step count turns a grid value into a whole number, for example
            // 0.1875 * 16 = 3; EXPECT_FLOAT_EQ allows a few ulps of rounding.
            EXPECT_FLOAT_EQ (v * steps, std::round (v * steps)) << shape << " " << i;
        }
    }
}

// The formant wave reads its fundamental from dt. A dt of 0 must match dt = 130/44100 to within
// 1e-5, and dt = 10/44100 must give exactly the dt = 0 sample, so a very small increment is
// treated as the preview.
TEST (WaveformsTest, VoxFormantFundamentalFromIncrement)
{
    const auto previewFundamental = 130.0 / 44100.0;
    const auto belowFloor = 10.0 / 44100.0;

    for (int i = 0; i < 100; ++i)
    {
        const auto t = i / 100.0;
        const auto preview = computeWaveSample (Waveform::voxFormant, t, 0.0, 0.5f, 0.6f);
        EXPECT_NEAR (preview, computeWaveSample (Waveform::voxFormant, t, previewFundamental, 0.5f, 0.6f), 1e-5f);
        EXPECT_EQ (preview, computeWaveSample (Waveform::voxFormant, t, belowFloor, 0.5f, 0.6f));
    }

    // A real pitch changes the formants' cycles per period.
    EXPECT_GT (std::abs (computeWaveSample (Waveform::voxFormant, 0.1, 440.0 / 44100.0, 0.5f, 0.0f)
                         - computeWaveSample (Waveform::voxFormant, 0.1, 0.0, 0.5f, 0.0f)),
               0.01f);
}

// Every waveform is swept over 14 increments, 7 widths, 8 shapes and 518 phases (509 even steps
// plus 9 extreme values), about 406,000 calls per wave; each sample must be finite and within
// statedPeak + 1e-5.
TEST (WaveformsTest, EveryWaveformFiniteAndInRangeForAnyInput)
{
    std::vector<double> phases;
    for (int i = 0; i < 509; ++i)
        phases.push_back (i / 509.0);
    for (auto t : { -3.7, -1e-18, 1.0, 2.5, 1e12, -1e12, nanD, inf, -inf })
        phases.push_back (t);

    const double increments[] { 0.0, 1e-4, 0.01, 0.2, 0.45, 0.7, 1.7, 40.0, -0.3, -2.5, 1e9, nanD, inf, -inf };
    const float pulseWidths[] { 0.05f, 0.5f, 0.95f, 0.0f, 1.0f, -3.0f, nanF };
    const float shapes[] { 0.0f, 0.3f, 0.5f, 0.77f, 1.0f, -1.0f, 2.0f, nanF };

    for (int wave = 0; wave < Waveform::count; ++wave)
    {
        const auto peak = statedPeak (wave);
        int failures = 0;

        for (auto dt : increments)
            for (auto pw : pulseWidths)
                for (auto s : shapes)
                    for (auto t : phases)
                    {
                        const auto v = computeWaveSample (wave, t, dt, pw, s);

                        // The increment comes after the &&, so only bad samples are counted, and
                        // only the first three per wave are reported, which keeps one broken wave
                        // from flooding the log.
                        if (! (std::isfinite (v) && std::abs (v) <= peak + 1e-5f) && ++failures <= 3)
                            ADD_FAILURE() << "wave " << wave << " t " << t << " dt " << dt << " pw " << pw
                                          << " s " << s << " gives " << v;
                    }
    }
}

// polyBlep(t, dt) is the residual of a rising edge at phase 0. It is non-zero only within one
// increment on either side of the edge, and it is off when dt is not positive or is NaN.
TEST (WaveformsTest, PolyBlepResidual)
{
    struct Case { double t, dt; float expected; };
    const Case cases[] {
        { 0.0, 0.01, -1.0f },     // just after the edge: the full step
        { 0.005, 0.01, -0.25f },  // x = 0.5: 2x - x^2 - 1
        { 0.995, 0.01, 0.25f },   // x = -0.5: x^2 + 2x + 1
        { 0.5, 0.01, 0.0f },      // away from the edge
        { 0.0, 0.0, 0.0f },       // dt of 0 switches it off
        { 0.0, -0.2, 0.0f },
        { 1.005, 0.01, -0.25f },  // phases wrap first
        { 0.3, nanD, 0.0f },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (polyBlep (c.t, c.dt), c.expected, 1e-6f) << c.t << " " << c.dt;

    // The band-limited pulse is the residual at both of its edges.
    EXPECT_NEAR (blepPulse (0.25, 0.01, 0.25), -1.0f - polyBlep (0.0, 0.01), 1e-6f);
    // At t = 0 with width 0.5, only the rising residual applies: 1 + (-1) = 0. In the line above,
    // t = w = 0.25 folds to phase 0 from the falling edge, so -1 - (-1) = 0.
    EXPECT_NEAR (blepPulse (0.0, 0.01, 0.5), 1.0f + polyBlep (0.0, 0.01), 1e-6f);
    // With dt = 0 neither residual applies, which leaves the plain +1 below the width and -1 above
    // it.
    EXPECT_FLOAT_EQ (blepPulse (0.2, 0.0, 0.5), 1.0f);
    EXPECT_FLOAT_EQ (blepPulse (0.7, 0.0, 0.5), -1.0f);
}

// The pulse folds the phase from its falling edge by a branch instead of fmod; at every edge
// (widths 0 and 1, phases at the width and just below 1) it must give the fmod form's value.
TEST (WaveformsTest, PulseMatchesFmodFormAtEveryEdge)
{
    // The largest double below 1, the last phase inside [0, 1), used here both as a phase and as a
    // width.
    const auto below1 = std::nextafter (1.0, 0.0);
    const double phases[] { 0.0, 1e-12, 0.001, 0.05, 0.25, 0.4999, 0.5, 0.5001, 0.7, 0.95, 0.999, below1 };
    const double widths[] { 0.0, 1e-12, 0.05, 0.25, 0.5, 0.95, 0.999, below1, 1.0 };
    const double increments[] { 0.0, 0.001, 0.01, 0.3, 0.5 };

    // The reference adds the rising residual at 0 and subtracts the falling one, with fmod
    // shifting the phase so the edge at w lands on 0; for example, t = 0.3 and w = 0.25 fold to
    // 0.05.
    const auto fmodForm = [] (double t, double dt, double w)
    {
        return (t < w ? 1.0f : -1.0f) + polyBlep (t, dt) - polyBlep (std::fmod (t + 1.0 - w, 1.0), dt);
    };

    for (auto dt : increments)
        for (auto w : widths)
        {
            // EXPECT_EQ rather than NEAR, because the branch must reproduce the fmod form bit for
            // bit.
            for (auto t : phases)
                EXPECT_EQ (blepPulse (t, dt, w), fmodForm (t, dt, w)) << "t " << t << " dt " << dt << " w " << w;

            // The width and its neighbouring doubles on each side probe the branch's boundary; any
            // of them at 1 or beyond, as happens for a width of 1, is skipped below.
            for (auto t : { w, std::nextafter (w, 0.0), std::nextafter (w, 1.0) }) // at the falling edge
            {
                if (t >= 0.0 && t < 1.0)
                {
                    EXPECT_EQ (blepPulse (t, dt, w), fmodForm (t, dt, w)) << "t " << t << " dt " << dt << " w " << w;
                }
            }
        }
}

// Cross-modulation and hard sync can move a phase by more than a whole cycle per sample in
// either direction; every phase must still land in [0, 1).
TEST (WaveformsTest, PhasesWrapFullyForAnyIncrement)
{
    struct Case { double in, out; };
    // Worked values: 2.75 and -2.25 both give 0.75. -1e-20 must give 0, because adding 1 would
    // round to exactly 1, outside the range. 1e300 is a whole number, so it gives 0, and
    // non-finite input also gives 0.
    const Case cases[] {
        { 0.0, 0.0 }, { 0.25, 0.25 }, { 1.0, 0.0 }, { 2.75, 0.75 }, { -0.25, 0.75 }, { -2.25, 0.75 },
        { -1e-20, 0.0 }, { 1e300, 0.0 }, { nanD, 0.0 }, { inf, 0.0 }, { -inf, 0.0 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (wrapPhase (c.in), c.out) << c.in;

    // Increments above a whole cycle, and negative ones, are applied 1000 times from 0.1; ASSERT
    // stops at the first phase that leaves [0, 1).
    for (auto increment : { 1.7, -1.3, -2.6, 3.9, 0.45 })
    {
        double phase = 0.1;

        for (int i = 0; i < 1000; ++i)
        {
            phase = advancePhase (phase, increment);
            ASSERT_GE (phase, 0.0) << increment;
            ASSERT_LT (phase, 1.0) << increment;
        }
    }

    // A hard-sync reset after a tiny master increment lands inside the cycle too.
    for (auto masterIncrement : { 1e-12, 0.001, 0.3, 2.5 })
    {
        const auto synced = hardSyncPhase (0.4, 0.3, masterIncrement);
        EXPECT_GE (synced, 0.0);
        EXPECT_LT (synced, 1.0);
    }
    EXPECT_NEAR (hardSyncPhase (0.05, 0.02, 0.1), 0.01, 1e-12);
    EXPECT_EQ (hardSyncPhase (0.05, 0.02, -0.1), 0.0);
}

TEST (WaveformsTest, SupersawMixAndDetune)
{
    // The expectations below use phases[3] as the centre saw, so they depend on
    // Supersaw::centreSaw being 3.
    double phases[Supersaw::numSaws] { 0.05, 0.2, 0.33, 0.41, 0.58, 0.76, 0.9 };

    // Detune 0, mix 0: exactly the band-limited centre saw.
    {
        // renderSupersaw advances the array in place, so each block works on a copy; with detune 0
        // every saw moves by exactly dt.
        double copy[Supersaw::numSaws];
        std::copy (std::begin (phases), std::end (phases), copy);
        const auto dt = 0.01;
        EXPECT_FLOAT_EQ (renderSupersaw (copy, dt, 0.0f, 0.0f), computeWaveSample (Waveform::saw, phases[3], dt, 0.5f, 0.0f));
        for (int i = 0; i < Supersaw::numSaws; ++i)
            EXPECT_NEAR (copy[i], phases[i] + dt, 1e-12) << i;
    }

    // Mix 1 with ideal edges: centre weight 0.45, every other saw 0.35.
    {
        double copy[Supersaw::numSaws];
        std::copy (std::begin (phases), std::end (phases), copy);
        // With dt = 0 each saw is the ideal 2p - 1; for example, the centre at 0.41 contributes
        // 0.45 * -0.18.
        float sides = 0.0f;
        for (int i = 0; i < Supersaw::numSaws; ++i)
            if (i != Supersaw::centreSaw)
                sides += (float) (2.0 * phases[i] - 1.0);
        EXPECT_NEAR (renderSupersaw (copy, 0.0, 0.3f, 1.0f), 0.45f * (float) (2.0 * phases[3] - 1.0) + 0.35f * sides, 1e-6f);
    }

    // Full detune: the increments' asymmetric offsets.
    {
        // Starting from zero phases, one call leaves each phase equal to its own increment: dt =
        // 0.01 scaled by 0.89 up to 1.107, with the centre unchanged and the offsets unequal on
        // either side of it.
        double copy[Supersaw::numSaws] {};
        renderSupersaw (copy, 0.01, 1.0f, 0.5f);
        const double expected[] { 0.0089, 0.00937, 0.0098, 0.01, 0.0102, 0.01062, 0.01107 };
        for (int i = 0; i < Supersaw::numSaws; ++i)
            EXPECT_NEAR (copy[i], expected[i], 1e-12) << i;
    }
}

// Extreme or non-finite dt over 10000 samples: every output must stay finite and within the
// all-saws bound 0.45 + 6 * 0.35 = 2.55, and every phase must end in [0, 1).
TEST (WaveformsTest, SupersawPhasesStayBoundedUnderExtremeIncrements)
{
    for (auto dt : { -2.0, -0.9, 1.3, 2.2, nanD, inf })
    {
        double phases[Supersaw::numSaws] { 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7 };

        for (int i = 0; i < 10000; ++i)
        {
            const auto v = renderSupersaw (phases, dt, 1.0f, 1.0f);
            ASSERT_TRUE (std::isfinite (v)) << dt;
            ASSERT_LE (std::abs (v), 0.45f + 6 * 0.35f + 1e-5f) << dt;
        }

        for (auto p : phases)
        {
            EXPECT_GE (p, 0.0) << dt;
            EXPECT_LT (p, 1.0) << dt;
        }
    }
}
