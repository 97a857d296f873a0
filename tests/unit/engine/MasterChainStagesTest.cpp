/*
 * Checks each effect stage of the processor on its own by calling its process method directly,
 * then compares samples, LFO phases or reverb parameters with values worked out from the settings.
 * Most tests take a fresh prepared processor from makePrepared, set parameters live, and feed
 * generated blocks of 512 samples. Phases snapshots every stage's phase fields, so the bypass test
 * can show that an idle stage neither changes a bit of the block nor advances its phases.
 * delayClickResponse splits one long buffer into consecutive views, so the delay stage sees an
 * ordinary block sequence and the whole response can be inspected afterwards.
 */
#include "support/EffectTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace effect_test;

namespace
{
// The phase checks below assume that makePrepared with no rate prepares at this rate.
constexpr double testRate = 48000.0;
constexpr int testBlock = 512;

// The nearest float below a positive threshold, toward zero: justBelow (0.0001f) is one step under
// 0.0001f, the closest value on the idle side.
float justBelow (float threshold) { return std::nextafter (threshold, 0.0f); }

// Copies of the stages' phase and drift fields; equality is exact, so even the smallest advance of
// any one of them counts as a change.
struct Phases
{
    double dirtHold, phaserLfo, chorusLfo, wow, flutter;
    float drift;

    // Takes every field in one call, so snapshots from before and after a block can be compared
    // directly.
    static Phases of (const ZentrikAudioProcessor& p)
    {
        return { p.dirt.holdPhase, p.phaser.lfoPhase, p.chorus.lfoPhase, p.tape.wowPhase, p.tape.flutterPhase, p.tape.drift };
    }

    bool operator== (const Phases& o) const
    {
        return dirtHold == o.dirtHold && phaserLfo == o.phaserLfo && chorusLfo == o.chorusLfo
            && wow == o.wow && flutter == o.flutter && drift == o.drift;
    }
};

// Feeds `blocks` blocks of a click (first sample of the first block, left channel only) through
// the delay stage and returns the whole output.
juce::AudioBuffer<float> delayClickResponse (ZentrikAudioProcessor& processor, int channels, double bpm, int totalSamples)
{
    // Input and output share one buffer: the click is written in, then each block is processed in
    // place, so the buffer returned holds the delay's output.
    juce::AudioBuffer<float> output (channels, totalSamples);
    output.clear();
    // The click goes to channel 0 only; any other channel starts silent.
    output.setSample (0, 0, 1.0f);

    for (int start = 0; start < totalSamples; start += testBlock)
    {
        // The last block may be short: 26048 samples give 50 full blocks and one of 448.
        const int n = std::min (testBlock, totalSamples - start);
        // A view onto output's channels beginning at start, with no storage of its own, so
        // processDelay writes straight into output.
        juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), channels, start, n);
        processor.processDelay (block, bpm);
    }
    return output;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Bypass: a stage at (or just on the idle side of) its threshold leaves the block bit-identical
// and its phases where they were, whatever its other settings.

TEST (MasterChainBypassTest, StageAtItsThresholdLeavesTheBlockBitIdentical)
{
    // voicePeak is passed to runStage with the block; the last row sets it to 0.
    struct Case
    {
        const char* name;
        Stage stage;
        std::vector<Setting> settings;
        float voicePeak;
    };
    // Each row puts a stage's gate value at, or just on the idle side of, its threshold, while its
    // other settings are strong enough that any leak would show. "dirt parts" instead keeps the
    // mix at 1 and puts each dirt setting near its own idle end. The last row turns hiss and
    // crackle fully up while passing a voice peak of 0.
    const Case cases[] {
        { "dirt mix", Stage::dirt,
          { { "DIRT_MIX", justBelow (0.0001f) }, { "DIRT_BITS", 2.0f }, { "DIRT_RATE", 1000.0f },
            { "DIRT_FUZZ", 1.0f }, { "DIRT_TONE", 0.0f } }, 1.0f },
        { "dirt parts", Stage::dirt,
          { { "DIRT_MIX", 1.0f }, { "DIRT_BITS", 15.95f }, { "DIRT_RATE", 47900.0f },
            { "DIRT_FUZZ", 0.001f }, { "DIRT_TONE", 0.999f } }, 1.0f },
        { "phaser mix", Stage::phaser,
          { { "PH_MIX", justBelow (0.0001f) }, { "PH_DEPTH", 1.0f }, { "PH_FEEDBACK", 0.9f },
            { "PH_STAGES", 2.0f }, { "PH_SYNC", 1.0f } }, 1.0f },
        { "chorus off", Stage::chorus, { { "CHORUS", 0.0f } }, 1.0f },
        { "delay mix", Stage::delay, { { "DLY_MIX", 0.0001f }, { "DLY_FB", 0.9f }, { "DLY_TIME", 3.0f } }, 1.0f },
        { "reverb mix", Stage::reverb, { { "REV_MIX", 0.0001f }, { "REV_SIZE", 1.0f } }, 1.0f },
        { "tape modulation and noise", Stage::tape,
          { { "DIRT_WOW", 0.0005f }, { "DIRT_FLUTTER", 0.0005f },
            { "DIRT_HISS", justBelow (0.0005f) }, { "DIRT_CRACKLE", justBelow (0.0005f) } }, 1.0f },
        { "tape noise without voices", Stage::tape, { { "DIRT_HISS", 1.0f }, { "DIRT_CRACKLE", 1.0f } }, 0.0f },
    };

    for (const auto& c : cases)
    {
        for (const int channels : { 1, 2 })
        {
            SCOPED_TRACE (testing::Message() << c.name << ", " << channels << " channel(s)");
            auto processor = makePrepared();
            setLive (*processor, c.settings);
            // A fixed seed gives the same noise in every row.
            juce::Random random (42);

            // Eight blocks, so a stage that only starts working after the first block still fails.
            for (int block = 0; block < 8; ++block)
            {
                juce::AudioBuffer<float> buffer (channels, testBlock);
                fillNoise (buffer, 0.8f, random);
                // An untouched copy for the bitwise comparison.
                juce::AudioBuffer<float> original (buffer);
                // Phases are taken before every block, so each block's check stands on its own.
                const auto phasesBefore = Phases::of (*processor);

                runStage (*processor, c.stage, buffer, 120.0, c.voicePeak);

                // Exact comparison: any processing at all, not only an audible change, fails the
                // row.
                ASSERT_TRUE (bitIdentical (buffer, original)) << "block " << block;
                ASSERT_TRUE (Phases::of (*processor) == phasesBefore) << "block " << block;
            }
        }
    }
}

TEST (MasterChainBypassTest, DefaultAndNonFiniteSettingsLeaveTheChainIdle)
{
    // The same id list as the extremes test; an id left out would never be set to NaN.
    const char* const ids[] { "DIRT_BITS", "DIRT_RATE", "DIRT_FUZZ", "DIRT_TONE", "DIRT_MIX", "PH_MIX", "PH_STAGES",
                              "PH_SYNC", "PH_DIV", "PH_RATE", "PH_DEPTH", "PH_FEEDBACK", "CHORUS", "DLY_MIX",
                              "DLY_TIME", "DLY_FB", "REV_MIX", "REV_SIZE", "DIRT_WOW", "DIRT_FLUTTER", "DIRT_HISS",
                              "DIRT_CRACKLE" };

    // Defaults, then every value a NaN: a NaN reads as the default, so the chain stays idle.
    for (const bool poison : { false, true })
    {
        // The same check at three sample rates.
        for (const double rate : { 44100.0, 48000.0, 96000.0 })
        {
            SCOPED_TRACE (testing::Message() << (poison ? "NaN" : "defaults") << " at " << rate);
            // A fresh processor per combination, so the NaN pass never starts from state the
            // default pass left behind.
            auto processor = makePrepared (rate);
            if (poison)
                for (const auto* id : ids)
                    setLive (*processor, { { id, std::numeric_limits<float>::quiet_NaN() } });

            juce::Random random (7);
            juce::AudioBuffer<float> buffer (2, testBlock);
            fillNoise (buffer, 0.9f, random);
            juce::AudioBuffer<float> original (buffer);
            runEffects (*processor, buffer);
            // EXPECT rather than ASSERT, so every combination reports.
            EXPECT_TRUE (bitIdentical (buffer, original));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Dirt

TEST (MasterChainDirtTest, HoldTakesEveryFourthSampleAndMixBlendsWithTheDry)
{
    // At 44100 Hz a DIRT_RATE of 11025 is a quarter of the sample rate, which puts the hold on
    // samples 3, 7, 11 and so on.
    auto processor = makePrepared (44100.0);
    setLive (*processor, { { "DIRT_RATE", 11025.0f }, { "DIRT_MIX", 0.5f } });

    juce::AudioBuffer<float> buffer (2, 64);
    for (int i = 0; i < 64; ++i)
    {
        // A ramp that differs per channel and per sample, so a held value shows as a plain
        // mismatch: channel 0 runs 0.01 to 0.64, channel 1 runs -0.02 to -1.28.
        buffer.setSample (0, i, 0.01f * (float) (i + 1));
        buffer.setSample (1, i, -0.02f * (float) (i + 1));
    }
    const juce::AudioBuffer<float> input (buffer);
    processor->processDirt (buffer);

    for (int ch = 0; ch < 2; ++ch)
    {
        float held = 0.0f; // cleared by the preparation
        for (int i = 0; i < 64; ++i)
        {
            const float x = input.getSample (ch, i);
            if (i % 4 == 3) // the phase reaches 1 on every fourth sample
                held = x;
            // With mix 0.5 the output lies halfway between held and dry. At channel 0 sample 4,
            // held is 0.04 (from sample 3) and x is 0.05, giving 0.045; before sample 3, held is 0
            // and the output is x / 2.
            EXPECT_FLOAT_EQ (buffer.getSample (ch, i), (held - x) * 0.5f + x) << ch << " " << i;
        }
    }
}

TEST (MasterChainDirtTest, TwoBitsRoundHalvesAwayFromZero)
{
    auto processor = makePrepared();
    setLive (*processor, { { "DIRT_BITS", 2.0f } });

    const float in[] { 0.25f, -0.25f, 0.2f, -0.2f, 0.74f, 0.76f, -0.8f, 1.3f };
    // Two bits give steps of 0.5, with halves rounded away from zero and no clipping: 0.25 goes to
    // 0.5, 0.2 to 0, 0.74 (1.48 steps) to 0.5, 0.76 (1.52 steps) to 1.0, and 1.3 (2.6 steps) to
    // 1.5.
    const float expected[] { 0.5f, -0.5f, 0.0f, 0.0f, 0.5f, 1.0f, -1.0f, 1.5f };
    juce::AudioBuffer<float> buffer (1, 8);
    for (int i = 0; i < 8; ++i)
        buffer.setSample (0, i, in[i]);

    processor->processDirt (buffer);
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ (buffer.getSample (0, i), expected[i]) << in[i];
}

TEST (MasterChainDirtTest, AsymmetricFuzzIsDcBlocked)
{
    auto processor = makePrepared();
    // Fuzz alone, with the other settings at their defaults.
    setLive (*processor, { { "DIRT_FUZZ", 1.0f } });

    juce::AudioBuffer<float> buffer (2, testBlock);
    float first = 0.0f, last = 0.0f;
    for (int block = 0; block < 200; ++block) // about two seconds of a constant
    {
        for (int ch = 0; ch < 2; ++ch)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (ch), -0.3f, testBlock); // the side the offset leaves unsaturated
        processor->processDirt (buffer);
        if (block == 0)
            first = buffer.getSample (0, 0);
        last = buffer.getSample (0, testBlock - 1);
    }
    // The first sample carries the fuzz's offset, well away from zero.
    EXPECT_GT (std::abs (first), 0.05f);
    // By the end of about two seconds the constant has been removed.
    EXPECT_LT (std::abs (last), 1.0e-3f);
}

// ---------------------------------------------------------------------------------------------
// Phaser

TEST (MasterChainPhaserTest, LfoRateFollowsTheRateOrTheTempoDivision)
{
    struct Case
    {
        float sync, division, rate;
        double bpm, expectedHz;
    };
    // Division 4 is one beat, 2 a bar and 0 four bars. At 400 BPM a beat is 0.15 s and a 1/32 is
    // 0.01875 s, which gives 53.33 Hz. At 120 BPM, 16 Hz is eight cycles per beat, the same 1/32.
    const Case cases[] {
        { 0.0f, 2.0f, 0.4f, 120.0, 0.4 },
        { 0.0f, 2.0f, 10.0f, 120.0, 10.0 },
        { 1.0f, 4.0f, 0.4f, 120.0, 2.0 },            // one beat at 120 BPM
        { 1.0f, 2.0f, 0.4f, 120.0, 0.5 },            // one bar
        { 1.0f, 10.0f, 0.4f, 1000.0, 400.0 / 7.5 },  // 1/32 at a tempo clamped to 400
        { 1.0f, 0.0f, 0.4f, 5.0, 20.0 / 60.0 / 16.0 }, // four bars at a tempo clamped to 20
        { 1.0f, 25.0f, 0.4f, 120.0, 16.0 },          // a division past the list takes the last
    };

    for (const auto& c : cases)
    {
        auto processor = makePrepared();
        setLive (*processor, { { "PH_MIX", 0.5f }, { "PH_SYNC", c.sync }, { "PH_DIV", c.division }, { "PH_RATE", c.rate } });
        juce::AudioBuffer<float> buffer (2, 480);
        // A cleared block: the LFO advances whatever the input.
        buffer.clear();
        processor->processPhaser (buffer, c.bpm);

        // 480 samples at 48000 Hz are 0.01 s, so the phase after one block is the rate times 0.01,
        // wrapped to 0..1: 2 Hz gives 0.02 and 53.33 Hz gives 0.5333.
        const double cycles = c.expectedHz * 480.0 / testRate;
        // The tight tolerance demands the exact rate, not one close to it.
        EXPECT_NEAR (processor->phaser.lfoPhase, cycles - std::floor (cycles), 1.0e-9) << c.bpm << " " << c.division;
    }
}

// ---------------------------------------------------------------------------------------------
// Chorus

TEST (MasterChainChorusTest, ModesSetTheLfoAndMonoMatchesTheLeftChannel)
{
    // Rates for modes 1 to 3, indexed by mode; the loop never reads entry 0.
    const double ratesHz[] { 0.0, 0.5, 0.83, 6.0 };
    for (int mode = 1; mode <= 3; ++mode)
    {
        auto stereo = makePrepared();
        // Two processors in the same mode: one gets the stereo block, the other the left channel
        // alone.
        auto mono = makePrepared();
        for (auto* p : { stereo.get(), mono.get() })
            setLive (*p, { { "CHORUS", (float) mode } });

        juce::Random random (3);
        juce::AudioBuffer<float> left (1, testBlock);
        for (int block = 0; block < 20; ++block)
        {
            fillNoise (left, 0.5f, random);
            juce::AudioBuffer<float> both (2, testBlock);
            // Both stereo channels get the same noise as the mono buffer.
            both.copyFrom (0, 0, left, 0, 0, testBlock);
            both.copyFrom (1, 0, left, 0, 0, testBlock);

            stereo->processChorus (both);
            mono->processChorus (left);
            // Bitwise comparison of the stereo left channel with the mono output.
            ASSERT_TRUE (std::memcmp (both.getReadPointer (0), left.getReadPointer (0), sizeof (float) * testBlock) == 0)
                << "mode " << mode;
        }

        // 20 blocks are 10240 samples: mode 3 at 6 Hz runs 1.28 cycles, which leaves a phase of
        // 0.28.
        const double cycles = ratesHz[mode] * 20.0 * testBlock / testRate;
        EXPECT_NEAR (stereo->chorus.lfoPhase, cycles - std::floor (cycles), 1.0e-9) << mode;
    }
}

TEST (MasterChainChorusTest, SteadyInputSettlesAtDryPlusWet)
{
    auto processor = makePrepared();
    setLive (*processor, { { "CHORUS", 2.0f } });
    juce::AudioBuffer<float> buffer (2, testBlock);
    // Four blocks of the constant, so by the last sample the delayed copy holds it too.
    for (int block = 0; block < 4; ++block)
    {
        for (int ch = 0; ch < 2; ++ch)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (ch), 0.5f, testBlock);
        processor->processChorus (buffer);
    }
    // 0.7 dry + 0.6 of the delayed copy once the lines hold the constant.
    EXPECT_NEAR (buffer.getSample (0, testBlock - 1), 0.65f, 1.0e-5f);
    // Both channels settle at 0.7 × 0.5 + 0.6 × 0.5 = 0.35 + 0.3 = 0.65.
    EXPECT_NEAR (buffer.getSample (1, testBlock - 1), 0.65f, 1.0e-5f);
}

// ---------------------------------------------------------------------------------------------
// Delay

TEST (MasterChainDelayTest, ClickEchoesAfterTheTempoSyncedTime)
{
    struct Case
    {
        double sampleRate;
        double hostBpm; // as the host reports it; the stage sees it clamped to 20..400
        float time;
        int expectedDelay;
    };
    // At 48000 Hz a beat at 120 BPM is 24000 samples. At 44100 Hz a 1/16 is 22050 / 4 = 5512.5
    // samples. At 400 BPM a beat is 7200 samples, so a 1/16 is 1800. A dotted quarter at 120 BPM
    // is 0.75 s, or 36000 samples.
    const Case cases[] {
        { 48000.0, 120.0, 0.0f, 24000 },   // 1/4 at 120 BPM
        { 48000.0, 90.0, 2.0f, 16000 },    // 1/8 at 90 BPM
        { 44100.0, 120.0, 3.0f, 5512 },    // 1/16: 5512.5 samples, split below
        { 48000.0, 1000.0, 3.0f, 1800 },   // 1/16 at 400 BPM
        { 48000.0, 10.0, 0.0f, 144000 },   // 1/4 at 20 BPM: 3 s
        { 48000.0, 20.0, 4.0f, 187200 },   // 1/4 dotted at 20 BPM: 4.5 s, clamped to 3.9 s
        { 48000.0, std::numeric_limits<double>::quiet_NaN(), 0.0f, 24000 }, // no usable tempo: 120
        { 48000.0, 120.0, 9.0f, 36000 },   // a time past the list takes 1/4 dotted
    };

    for (const auto& c : cases)
    {
        for (const int channels : { 2, 1 })
        {
            SCOPED_TRACE (testing::Message() << c.sampleRate << " Hz, " << c.hostBpm << " BPM, time " << c.time
                                             << ", " << channels << " channel(s)");
            auto processor = makePrepared (c.sampleRate);
            setLive (*processor, { { "DLY_MIX", 1.0f }, { "DLY_FB", 0.0f }, { "DLY_TIME", c.time } });

            // The response runs 2048 samples past the echo, so anything after it in that span also
            // fails.
            const auto out = delayClickResponse (*processor, channels, c.hostBpm, c.expectedDelay + 2048);
            // Only the 44100 Hz 1/16 row has a half-sample delay.
            const bool split = c.sampleRate == 44100.0 && c.time == 3.0f;

            // Stereo: the input is the mid (0.5 of the click) and the left line's echo goes left.
            // Mono: the one channel gets half of both lines.
            const float echo = 0.5f;
            // Sample 0 holds the click and is skipped; every other sample must be 0 except the
            // echo.
            for (int i = 1; i < out.getNumSamples(); ++i)
            {
                float expected = 0.0f;
                // A half-sample delay splits the 0.5 echo evenly, 0.25 at sample 5512 and 0.25 at
                // 5513.
                if (i == c.expectedDelay)
                    expected = split ? echo * 0.5f : echo;
                else if (split && i == c.expectedDelay + 1)
                    expected = echo * 0.5f;
                ASSERT_FLOAT_EQ (out.getSample (0, i), expected) << "sample " << i;
            }
            if (channels == 2)
            {
                // With no feedback, the left line's single echo stays on the left, so the right
                // channel stays silent.
                EXPECT_EQ (out.getMagnitude (1, 0, out.getNumSamples()), 0.0f);
            }
        }
    }
}

TEST (MasterChainDelayTest, RepeatsAlternateBetweenTheLines)
{
    auto processor = makePrepared();
    setLive (*processor, { { "DLY_MIX", 1.0f }, { "DLY_FB", 0.8f }, { "DLY_TIME", 3.0f } }); // 1/16: 6000 samples
    const int d = 6000;
    // 24000 samples hold three echoes, at 6000, 12000 and 18000.
    const auto out = delayClickResponse (*processor, 2, 120.0, 4 * d);

    // RMS over the 100 samples centred on a position.
    auto energyAround = [&] (int ch, int centre) { return out.getRMSLevel (ch, centre - 50, 100); };
    // The first echo is on the left only, the second on the right only, and the third on the left
    // again.
    EXPECT_GT (energyAround (0, d), 0.01f);
    EXPECT_EQ (energyAround (1, d), 0.0f);
    EXPECT_GT (energyAround (1, 2 * d), 0.001f);
    EXPECT_EQ (energyAround (0, 2 * d), 0.0f);
    EXPECT_GT (energyAround (0, 3 * d), 0.0001f);
    EXPECT_LT (energyAround (0, 3 * d), energyAround (0, d)); // every repeat is quieter
}

// ---------------------------------------------------------------------------------------------
// Reverb

TEST (MasterChainReverbTest, DrySoundIsContinuousAtTheThreshold)
{
    // juce::Reverb doubles the dry level it is given: handed the full level, the dry sound would
    // jump by 6 dB the moment the mix passes the threshold.
    for (const int channels : { 2, 1 })
    {
        SCOPED_TRACE (channels);
        auto processor = makePrepared();
        juce::Random random (11);

        for (int block = 0; block < 12; ++block)
        {
            // The mix is set again every block: 0 for blocks 0 to 3, then 0.0002, just past the
            // 0.0001 the bypass test treats as idle.
            setLive (*processor, { { "REV_MIX", block < 4 ? 0.0f : 0.0002f }, { "REV_SIZE", 0.9f } });
            juce::AudioBuffer<float> buffer (channels, testBlock);
            fillNoise (buffer, 0.5f, random);
            const juce::AudioBuffer<float> input (buffer);
            processor->processReverb (buffer);

            // Each sample must stay within 1e-3 of its input on both sides of the switch; a 6 dB
            // dry jump would turn a sample of 0.5 into 1.0 and fail.
            for (int ch = 0; ch < channels; ++ch)
                for (int i = 0; i < testBlock; ++i)
                    ASSERT_NEAR (buffer.getSample (ch, i), input.getSample (ch, i), 1.0e-3f)
                        << "block " << block << " sample " << i;
        }
    }
}

TEST (MasterChainReverbTest, FullMixHandsHalfTheTextsDryLevel)
{
    auto processor = makePrepared();
    setLive (*processor, { { "REV_MIX", 1.0f }, { "REV_SIZE", 0.3f } });
    juce::AudioBuffer<float> buffer (2, testBlock);
    buffer.clear();
    // The parameters are read after one processed block.
    processor->processReverb (buffer);

    const auto& p = processor->reverb.getParameters();
    // At REV_MIX 1 the wet level is 0.5, and roomSize follows REV_SIZE.
    EXPECT_FLOAT_EQ (p.wetLevel, 0.5f);
    EXPECT_FLOAT_EQ (p.dryLevel, 0.3f); // the reverb doubles it to the intended 0.6
    EXPECT_FLOAT_EQ (p.roomSize, 0.3f);
    EXPECT_FLOAT_EQ (p.damping, 0.45f);
    EXPECT_FLOAT_EQ (p.width, 1.0f);
    EXPECT_FLOAT_EQ (p.freezeMode, 0.0f);
}

// ---------------------------------------------------------------------------------------------
// Tape

TEST (MasterChainTapeTest, NoiseStopsAboutSixPointFourSecondsAfterTheVoices)
{
    auto processor = makePrepared();
    setLive (*processor, { { "DIRT_HISS", 1.0f }, { "DIRT_CRACKLE", 1.0f } });

    const int soundingBlocks = 20; // > 50 ms: the envelope reaches 1
    // 20 + (int) (9 × 48000 / 512) = 20 + 843 = 863 blocks, about nine seconds after the voices
    // stop.
    const int totalBlocks = soundingBlocks + (int) (9.0 * testRate / testBlock);
    int lastNoisyBlock = -1;
    float loudest = 0.0f;

    for (int block = 0; block < totalBlocks; ++block)
    {
        juce::AudioBuffer<float> buffer (2, testBlock);
        buffer.clear();
        // The second argument is 0.5 for the first 20 blocks, then 0.
        processor->processTape (buffer, block < soundingBlocks ? 0.5f : 0.0f);
        ASSERT_TRUE (allFinite (buffer));
        loudest = std::max (loudest, peakOf (buffer));
        // Only exact silence counts as quiet, so the last noisy block marks where the noise
        // finally stops.
        if (peakOf (buffer) > 0.0f)
            lastNoisyBlock = block;
    }

    // The noise must outlast the voices by at least one block.
    ASSERT_GE (lastNoisyBlock, soundingBlocks);
    // Counts from the first block without voices through the last noisy one: a last noisy block of
    // 624 gives 605 × 512 / 48000 = 6.45 s. The tolerance is one block, 512 / 48000 ≈ 10.7 ms.
    const double silentAfter = (lastNoisyBlock + 1 - soundingBlocks) * testBlock / testRate;
    const double expected = 0.7 * std::log (1.0e4); // about 6.45 s
    EXPECT_NEAR (silentAfter, expected, testBlock / testRate);
    EXPECT_GT (loudest, 0.01f);
    // Loud enough to be heard, but below full scale.
    EXPECT_LT (loudest, 1.0f);
}

TEST (MasterChainTapeTest, WowAndFlutterDelayAboutSevenMilliseconds)
{
    auto processor = makePrepared();
    setLive (*processor, { { "DIRT_FLUTTER", 0.001f } }); // barely on: the delay stays near 7 ms

    juce::AudioBuffer<float> buffer (2, testBlock);
    buffer.clear();
    // Opposite impulses on the two channels, so each channel's delay is found on its own.
    buffer.setSample (0, 0, 1.0f);
    buffer.setSample (1, 0, -1.0f);
    processor->processTape (buffer, 0.0f);

    // 0.007 × 48000 = 336 samples.
    const int expected = (int) std::lround (0.007 * testRate);
    for (int ch = 0; ch < 2; ++ch)
    {
        int loudest = 0;
        // Picks the loudest sample by magnitude, so the negative right-channel impulse counts too.
        for (int i = 0; i < testBlock; ++i)
            if (std::abs (buffer.getSample (ch, i)) > std::abs (buffer.getSample (ch, loudest)))
                loudest = i;
        EXPECT_NEAR (loudest, expected, 1) << ch;
        // The impulse arrives nearly whole, within 5% of full size.
        EXPECT_NEAR (std::abs (buffer.getSample (ch, loudest)), 1.0f, 0.05f);
    }
}

TEST (MasterChainTapeTest, EachStartOfWowBeginsWithClearedLines)
{
    auto processor = makePrepared();
    juce::AudioBuffer<float> buffer (2, testBlock);
    juce::Random random (5);

    setLive (*processor, { { "DIRT_WOW", 0.5f } });
    fillNoise (buffer, 0.5f, random);
    // The first run with wow on fills the lines with noise.
    processor->processTape (buffer, 0.0f);

    setLive (*processor, { { "DIRT_WOW", 0.0f } });
    fillNoise (buffer, 0.5f, random);
    processor->processTape (buffer, 0.0f); // off: the lines keep what they hold

    // Wow is on again over a silent block, so any output could only be noise the lines took in
    // during the first run.
    setLive (*processor, { { "DIRT_WOW", 0.5f } });
    buffer.clear();
    processor->processTape (buffer, 0.0f);
    EXPECT_EQ (peakOf (buffer), 0.0f); // nothing left over from the first run
}
