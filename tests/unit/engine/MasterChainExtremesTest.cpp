/*
 * Pushes each effect stage of the processor to extreme settings and checks that it neither makes
 * sound from silence nor blows up on loud input. extremeCases pairs a stage with live settings and
 * a peak ratio. Both main tests walk that table in mono and stereo, each time on a fresh prepared
 * processor. The loud test alternates noise and a square wave at peak 4, stops at the first
 * non-finite block, and compares the loudest peak with the row's bound times 4. The row with no
 * settings instead sets every id in effectIds to +infinity and runs the whole chain, and a last
 * test runs the chain on a processor that was never prepared.
 */
#include "support/EffectTestHelpers.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace effect_test;

// Every stage: silence stays silence, extremes stay finite and bounded.

namespace
{
// Samples per block in every buffer these tests build.
constexpr int testBlock = 512;

// One row of the table: the stage to run alone, the settings applied live before the first block,
// and the peak ratio the loud test allows.
struct ExtremeCase
{
    const char* name;
    Stage stage;
    std::vector<Setting> settings;
    float bound; // largest output peak for an input peak of 1
};

// Built once on first call as a function-local static and shared by both tests; returning a
// reference avoids copying the settings vectors.
const std::vector<ExtremeCase>& extremeCases()
{
    static const std::vector<ExtremeCase> cases {
        { "dirt max", Stage::dirt, { { "DIRT_BITS", 2.0f }, { "DIRT_RATE", 1000.0f }, { "DIRT_FUZZ", 1.0f }, { "DIRT_TONE", 0.0f } }, 1.0f },
        { "dirt fuzz", Stage::dirt, { { "DIRT_FUZZ", 1.0f } }, 1.0f },
        { "dirt crush", Stage::dirt, { { "DIRT_BITS", 2.0f }, { "DIRT_TONE", 1.0f } }, 1.1f },
        { "phaser max", Stage::phaser, { { "PH_MIX", 1.0f }, { "PH_DEPTH", 1.0f }, { "PH_FEEDBACK", 0.9f }, { "PH_STAGES", 2.0f }, { "PH_RATE", 10.0f } }, 2.5f },
        { "phaser sync", Stage::phaser, { { "PH_MIX", 1.0f }, { "PH_SYNC", 1.0f }, { "PH_DIV", 10.0f }, { "PH_FEEDBACK", 0.9f } }, 2.5f },
        { "chorus I", Stage::chorus, { { "CHORUS", 1.0f } }, 1.31f },
        { "chorus I+II", Stage::chorus, { { "CHORUS", 3.0f } }, 1.31f },
        { "delay max", Stage::delay, { { "DLY_MIX", 1.0f }, { "DLY_FB", 0.9f }, { "DLY_TIME", 3.0f } }, 11.0f }, // |x| + |m| / (1 - 0.9)
        { "reverb max", Stage::reverb, { { "REV_MIX", 1.0f }, { "REV_SIZE", 1.0f } }, 10.0f },
        { "tape max", Stage::tape, { { "DIRT_WOW", 1.0f }, { "DIRT_FLUTTER", 1.0f }, { "DIRT_HISS", 1.0f }, { "DIRT_CRACKLE", 1.0f } }, 1.5f },
        { "every parameter at +inf", Stage::dirt, {}, 2.0f }, // filled in by the test
    };
    return cases;
}

// Ids set to +infinity for the row with no settings; any id missing here keeps its default in that
// row.
const char* const effectIds[] { "DIRT_BITS", "DIRT_RATE", "DIRT_FUZZ", "DIRT_TONE", "DIRT_MIX", "PH_MIX", "PH_STAGES",
                                "PH_SYNC", "PH_DIV", "PH_RATE", "PH_DEPTH", "PH_FEEDBACK", "CHORUS", "DLY_MIX",
                                "DLY_TIME", "DLY_FB", "REV_MIX", "REV_SIZE", "DIRT_WOW", "DIRT_FLUTTER", "DIRT_HISS",
                                "DIRT_CRACKLE" };
} // namespace

TEST (MasterChainExtremesTest, SilenceInGivesSilenceOut)
{
    for (const auto& c : extremeCases())
    {
        for (const int channels : { 1, 2 })
        {
            // Names the row and channel count in any failure below, since every row shares the
            // same assertions.
            SCOPED_TRACE (testing::Message() << c.name << ", " << channels << " channel(s)");
            // A new processor per row and channel count, so state left by an earlier row cannot
            // affect the next.
            auto processor = makePrepared();
            setLive (*processor, c.settings);

            // 50 blocks of 512 samples, so output that only appears after some blocks of
            // processing is caught too.
            for (int block = 0; block < 50; ++block)
            {
                juce::AudioBuffer<float> buffer (channels, testBlock);
                buffer.clear();
                runStage (*processor, c.stage, buffer, 120.0, 0.0f);
                // Exact equality: any nonzero sample, however small, fails.
                ASSERT_EQ (peakOf (buffer), 0.0f) << "block " << block;
            }
        }
    }
}

TEST (MasterChainExtremesTest, LoudInputStaysFiniteAndBounded)
{
    const float inputPeak = 4.0f; // well past full scale: 16 voices can sum that high

    for (const auto& c : extremeCases())
    {
        // An empty settings list marks the +infinity row; it is the only row without settings.
        const bool everyInfinite = c.settings.empty();
        for (const int channels : { 1, 2 })
        {
            SCOPED_TRACE (testing::Message() << c.name << ", " << channels << " channel(s)");
            auto processor = makePrepared();
            setLive (*processor, c.settings);
            if (everyInfinite)
                for (const auto* id : effectIds)
                    setLive (*processor, { { id, std::numeric_limits<float>::infinity() } });

            // A fixed seed makes the noise, and so any failure, repeatable.
            juce::Random random (99);
            float loudest = 0.0f;
            for (int block = 0; block < 400; ++block) // about four seconds
            {
                juce::AudioBuffer<float> buffer (channels, testBlock);
                // Blocks 0 to 19 of every 40 are noise and 20 to 39 a square, giving ten rounds of
                // each over the 400 blocks.
                if (block % 40 < 20)
                {
                    fillNoise (buffer, inputPeak, random);
                }
                else
                {
                    // The sign follows block / 3: block 20 gives +4 (20 / 3 = 6), blocks 21 to 23
                    // give -4, and 24 to 26 give +4 again, so each level holds for up to 1536
                    // samples.
                    const float level = (block / 3) % 2 == 0 ? inputPeak : -inputPeak; // a square: DC and steps
                    for (int ch = 0; ch < channels; ++ch)
                        juce::FloatVectorOperations::fill (buffer.getWritePointer (ch), level, testBlock);
                }

                // The +infinity row runs the whole chain rather than only the dirt stage it names.
                if (everyInfinite)
                    runEffects (*processor, buffer);
                else
                    runStage (*processor, c.stage, buffer);

                // ASSERT returns from the test at the first non-finite block, which also skips the
                // remaining rows.
                ASSERT_TRUE (allFinite (buffer)) << "block " << block;
                loudest = std::max (loudest, peakOf (buffer));
            }
            // The bound scales with the input peak: the delay row, for example, allows 11 × 4 =
            // 44.
            EXPECT_LE (loudest, c.bound * inputPeak);
        }
    }
}

// The processor is built directly, without the makePrepared call the other tests use.
TEST (MasterChainExtremesTest, StagesRunSafelyBeforePreparation)
{
    // A host that processes before preparing must not find unallocated delay lines.
    ZentrikAudioProcessor processor;
    turnEveryEffectOn (processor);
    setLive (processor, { { "DLY_TIME", 4.0f } }); // longer than the lines hold before preparation
    juce::Random random (1);

    // Stereo runs first, then mono on the same processor, so the mono blocks run on state left by
    // the stereo ones.
    for (const int channels : { 2, 1 })
    {
        for (int block = 0; block < 20; ++block)
        {
            juce::AudioBuffer<float> buffer (channels, testBlock);
            fillNoise (buffer, 0.5f, random);
            runEffects (processor, buffer, 30.0);
            // Only finiteness is checked here, not the output level.
            ASSERT_TRUE (allFinite (buffer));
        }
    }
}
