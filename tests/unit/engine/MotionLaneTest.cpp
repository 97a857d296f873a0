/*
 * Tests MotionLane, a tempo-driven step lane that reads its settings and step values through
 * pointers to atomic floats and adds its result into a MotionLaneSums. LaneFixture owns those
 * atomics, binds them in its constructor and runs the lane in blocks of a given size. Each run
 * passes an atomic that receives the published step. The tests cover step order per mode and
 * length, freezing when the destination is 0, scaling per destination, how two lanes combine,
 * smoothing, rate and tempo, and non-finite input.
 */
#include "engine/modulation/MotionLane.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
// A lane bound to values the test owns. At 32 Hz, 60 BPM and a rate of one beat, one control
// block of 32 samples is exactly one step.
class LaneFixture
{
public:
    static constexpr double sampleRate = 32.0;
    static constexpr double bpm = 60.0;
    static constexpr int blockPerStep = 32;

    LaneFixture()
    {
        // Points every slot at the fixture's atomics; tests change values after binding and see
        // the change on the next run.
        MotionLane::ParameterPointers pointers {};
        for (size_t i = 0; i < values.size(); ++i)
            pointers[i] = &values[i];
        lane.bind (pointers);
        set (MotionLane::rateSetting, 3.0f); // 1 beat
        set (MotionLane::amountSetting, 1.0f);
        set (MotionLane::lengthSetting, 16.0f);
        set (MotionLane::destSetting, (float) MotionLaneDestination::cutoff);
    }

    void set (int slot, float value) { values[(size_t) slot].store (value); }
    // Step values follow the settings: step i lives at slot numSettings + i.
    void setStep (int index, float value) { values[(size_t) (MotionLane::numSettings + index)].store (value); }

    // By default one step's worth of samples at 60 BPM; the published step lands in the fixture's
    // atomic.
    MotionLaneSums run (int samples = blockPerStep, double tempo = bpm)
    {
        MotionLaneSums sums;
        lane.process (samples, sampleRate, tempo, sums, &published);
        return sums;
    }

    std::array<std::atomic<float>, MotionLane::numParams> values {};
    MotionLane lane;
    // Stays -1 until the lane first publishes.
    std::atomic<int> published { -1 };
};
} // namespace

TEST (MotionLaneTest, PublishedStepSequenceByModeAndLength)
{
    struct Case
    {
        int mode;
        int length;
        std::vector<int> steps; // published 0-based step per control block
    };
    // Loop wraps, one-shot holds its last step, and ping-pong turns at both ends without repeating
    // them, so length 4 runs 0 1 2 3 2 1 0.
    const Case cases[] {
        { MotionLane::loopMode, 4, { 0, 1, 2, 3, 0, 1, 2, 3, 0 } },
        { MotionLane::loopMode, 1, { 0, 0, 0, 0 } },
        { MotionLane::oneShotMode, 3, { 0, 1, 2, 2, 2, 2 } },
        { MotionLane::oneShotMode, 1, { 0, 0, 0 } },
        { MotionLane::pingPongMode, 4, { 0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2 } },
        { MotionLane::pingPongMode, 2, { 0, 1, 0, 1, 0 } },
        { MotionLane::pingPongMode, 1, { 0, 0, 0 } },
        { 7, 3, { 0, 1, 2, 0, 1 } }, // an unknown mode loops
        { MotionLane::loopMode, 64, { 0, 1, 2, 3 } },
        { MotionLane::loopMode, 200, { 0, 1, 2 } }, // the length is clamped to 64
    };

    for (const auto& c : cases)
    {
        LaneFixture f;
        f.set (MotionLane::modeSetting, (float) c.mode);
        f.set (MotionLane::lengthSetting, (float) c.length);
        for (size_t i = 0; i < c.steps.size(); ++i)
        {
            f.run();
            // The published step is the one the block starts in: the first run reports 0 and
            // leaves the position at step 1.
            EXPECT_EQ (f.published.load(), c.steps[i]) << "mode " << c.mode << " length " << c.length << " block " << i;
            EXPECT_EQ (f.lane.getCurrentStep(), c.steps[i]);
        }
    }
}

TEST (MotionLaneTest, OffFreezesThePositionAndPublishesNothing)
{
    LaneFixture f;
    f.run();
    f.run();
    const auto position = f.lane.getPosition();
    // A destination of 0 turns the lane off.
    f.set (MotionLane::destSetting, 0.0f);
    // A sentinel that shows whether the lane wrote anything.
    f.published = -5;
    const auto sums = f.run();
    EXPECT_EQ (f.published.load(), -5);
    EXPECT_EQ (f.lane.getPosition(), position);
    EXPECT_EQ (sums.cutoffOctaves, 0.0f);

    // Turned on again, it continues from the frozen position.
    f.set (MotionLane::destSetting, 1.0f);
    // After two runs the position froze at step 2, so the resumed lane publishes 2.
    f.run();
    EXPECT_EQ (f.published.load(), 2);

    f.lane.reset();
    f.run();
    EXPECT_EQ (f.published.load(), 0);
}

TEST (MotionLaneTest, DestinationsScaleTheStepValue)
{
    struct Case
    {
        MotionLaneDestination dest;
        float amount, step;
        // A pointer to member, so one loop reads whichever field the row names.
        float MotionLaneSums::*field;
        float expected;
    };
    // From these rows, at amount 1 a full step moves cutoff by ±4 octaves and pitch and osc2 pitch
    // by 24 semitones, rounded to whole ones (0.02 × 24 = 0.48 → 0, -0.0625 × 24 = -1.5 → -2).
    // Pulse width moves by ±0.45. Volume gain is 1 + amount × step, so 0.5 × 0.5 gives 1.25.
    const Case cases[] {
        { MotionLaneDestination::cutoff, 0.5f, 1.0f, &MotionLaneSums::cutoffOctaves, 2.0f },
        { MotionLaneDestination::cutoff, 1.0f, -1.0f, &MotionLaneSums::cutoffOctaves, -4.0f },
        { MotionLaneDestination::resonance, 0.5f, 0.5f, &MotionLaneSums::resonance, 0.25f },
        { MotionLaneDestination::pitch, 1.0f, 0.5f, &MotionLaneSums::pitchSemitones, 12.0f },
        { MotionLaneDestination::pitch, 1.0f, 0.02f, &MotionLaneSums::pitchSemitones, 0.0f },    // 0.48 rounds to 0
        { MotionLaneDestination::pitch, 1.0f, -0.0625f, &MotionLaneSums::pitchSemitones, -2.0f }, // -1.5 away from 0
        { MotionLaneDestination::osc2Pitch, 0.5f, 1.0f, &MotionLaneSums::osc2PitchSemitones, 12.0f },
        { MotionLaneDestination::pulseWidth, 1.0f, -1.0f, &MotionLaneSums::pulseWidth, -0.45f },
        { MotionLaneDestination::osc2Level, 0.25f, 1.0f, &MotionLaneSums::osc2Level, 0.25f },
        { MotionLaneDestination::supersawDetune, 1.0f, 0.3f, &MotionLaneSums::supersawDetune, 0.3f },
        { MotionLaneDestination::ringMod, 1.0f, 0.7f, &MotionLaneSums::ring, 0.7f },
        { MotionLaneDestination::noise, 1.0f, 0.4f, &MotionLaneSums::noise, 0.4f },
        { MotionLaneDestination::crossMod, 1.0f, 0.9f, &MotionLaneSums::crossMod, 0.9f },
        { MotionLaneDestination::volume, 1.0f, 1.0f, &MotionLaneSums::gain, 2.0f },
        { MotionLaneDestination::volume, 1.0f, -1.0f, &MotionLaneSums::gain, 0.0f },
        { MotionLaneDestination::volume, 0.5f, 0.5f, &MotionLaneSums::gain, 1.25f },
    };

    for (const auto& c : cases)
    {
        LaneFixture f;
        f.set (MotionLane::destSetting, (float) c.dest);
        f.set (MotionLane::amountSetting, c.amount);
        f.setStep (0, c.step);
        const auto sums = f.run();
        EXPECT_NEAR (sums.*c.field, c.expected, 1.0e-6f) << (int) c.dest << " " << c.step;
    }
}

TEST (MotionLaneTest, TwoLanesAddOrMultiply)
{
    LaneFixture a, b;
    a.setStep (0, 0.5f);
    b.setStep (0, 0.25f);
    // Both lanes write into one sums: at amount 1, cutoff steps of 0.5 and 0.25 give 2 and 1
    // octaves, which add to 3.
    MotionLaneSums sums;
    a.lane.process (32, LaneFixture::sampleRate, LaneFixture::bpm, sums, nullptr);
    b.lane.process (32, LaneFixture::sampleRate, LaneFixture::bpm, sums, nullptr);
    EXPECT_FLOAT_EQ (sums.cutoffOctaves, 3.0f);

    a.set (MotionLane::destSetting, (float) MotionLaneDestination::volume);
    b.set (MotionLane::destSetting, (float) MotionLaneDestination::volume);
    a.lane.reset();
    b.lane.reset();
    MotionLaneSums volume;
    a.lane.process (32, LaneFixture::sampleRate, LaneFixture::bpm, volume, nullptr);
    b.lane.process (32, LaneFixture::sampleRate, LaneFixture::bpm, volume, nullptr);
    // Volume gains multiply: 1 + 0.5 and 1 + 0.25 give 1.5 × 1.25.
    EXPECT_FLOAT_EQ (volume.gain, 1.5f * 1.25f);
}

TEST (MotionLaneTest, SmoothingGlidesOverTheLastShareOfEachStep)
{
    LaneFixture f;
    f.setStep (0, 0.0f);
    f.setStep (1, 1.0f);
    f.set (MotionLane::amountSetting, 0.25f); // cutoff octaves = step value

    // Quarter-step control blocks: positions 0, 0.25, 0.5, 0.75, 1.
    struct Case
    {
        float smooth;
        float expected[5];
    };
    // Values are read at each block's start, and smooth sets the share of the step spent gliding.
    // At 0.5 the glide starts at position 0.5 and is halfway at 0.75; at 1 it runs the whole step.
    const Case cases[] {
        { 0.0f, { 0.0f, 0.0f, 0.0f, 0.0f, 1.0f } },
        { 0.5f, { 0.0f, 0.0f, 0.0f, 0.5f, 1.0f } },
        { 1.0f, { 0.0f, 0.25f, 0.5f, 0.75f, 1.0f } },
    };

    for (const auto& c : cases)
    {
        f.set (MotionLane::smoothSetting, c.smooth);
        // f is shared across rows, so each row starts again from step 0.
        f.lane.reset();
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR (f.run (8).cutoffOctaves, c.expected[i], 1.0e-6f) << c.smooth << " " << i;
    }

    // Length 1 glides from step 1 into itself: no change.
    f.set (MotionLane::lengthSetting, 1.0f);
    f.lane.reset();
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ (f.run (8).cutoffOctaves, 0.0f);
}

TEST (MotionLaneTest, RateAndTempoSetTheStepLength)
{
    for (int rate = 0; rate < 6; ++rate)
    {
        LaneFixture f;
        f.set (MotionLane::rateSetting, (float) rate);
        // One sample at 32 Hz and 60 BPM (one beat per second) moves 1 / (beats × 32) steps, so a
        // rate of one beat gives 1/32.
        f.run (1);
        const double beats = MotionLane::rateInBeats (rate);
        EXPECT_NEAR (f.lane.getPosition(), 1.0 / (beats * LaneFixture::sampleRate), 1.0e-12) << rate;
    }
    // Out-of-range rates clamp to the shortest and longest, 0.125 and 4 beats.
    EXPECT_EQ (MotionLane::rateInBeats (-4), 0.125);
    EXPECT_EQ (MotionLane::rateInBeats (99), 4.0);

    // A tempo change moves the step length without resetting the position.
    LaneFixture f;
    f.run (16);
    EXPECT_DOUBLE_EQ (f.lane.getPosition(), 0.5);
    // At 120 BPM 16 samples are a whole step, so 0.5 becomes 1.5.
    f.run (16, 120.0);
    EXPECT_DOUBLE_EQ (f.lane.getPosition(), 1.5);
}

TEST (MotionLaneTest, BadValuesStayFinite)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    LaneFixture f;
    for (int slot = 0; slot < MotionLane::numParams; ++slot)
        f.set (slot, nan);
    // Every slot is NaN except the destination, which is set to cutoff so the lane runs.
    f.set (MotionLane::destSetting, 1.0f);

    // Normal, zero, negative and infinite tempos in turn on the same lane.
    for (const double tempo : { 120.0, 0.0, -5.0, std::numeric_limits<double>::infinity() })
    {
        const auto sums = f.run (32, tempo);
        EXPECT_TRUE (std::isfinite (sums.cutoffOctaves));
        EXPECT_TRUE (std::isfinite (f.lane.getPosition()));
        EXPECT_GE (f.published.load(), 0);
    }

    // A lane never bound does nothing.
    MotionLane unbound;
    MotionLaneSums sums;
    // An unbound lane returns -1 from process.
    EXPECT_EQ (unbound.process (32, 48000.0, 120.0, sums, nullptr), -1);
}
