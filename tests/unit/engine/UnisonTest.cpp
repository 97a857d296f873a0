#include "engine/voice/SynthVoice.h"
#include "engine/voice/UnisonLaw.h"
#include "processor/ZentrikAudioProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
struct StackMember
{
    float position;
    bool centre;
    int count;
};

// The voices on a note started by the latest `ago`-th note-on (0 = the latest) of `count` voices
// each; without a count, every voice on the note.
std::vector<StackMember> stackOn (ZentrikAudioProcessor& processor, int note, int count = 0, int ago = 0)
{
    const int newest = processor.voiceShared.newestSerial;
    std::vector<StackMember> members;
    for (int i = 0; i < processor.synth.getNumVoices(); ++i)
    {
        auto* voice = dynamic_cast<SynthVoice*> (processor.synth.getVoice (i));
        if (voice == nullptr || voice->getCurrentlyPlayingNote() != note)
            continue;
        const int age = newest - voice->getSerial();
        if (count == 0 || (age >= ago * count && age < (ago + 1) * count))
            members.push_back ({ voice->unisonPosition, voice->unisonCentre, voice->unisonCount });
    }
    std::sort (members.begin(), members.end(), [] (auto& a, auto& b) { return a.position < b.position; });
    return members;
}

class UnisonSynthTest : public ::testing::Test
{
protected:
    void SetUp() override { processor.prepareToPlay (48000.0, 512); }

    void setUnison (bool on, int voices)
    {
        processor.synth.unisonOn = on;
        processor.synth.unisonVoices = voices;
    }

    ZentrikAudioProcessor processor;
};
} // namespace

TEST (UnisonLawTest, PositionsCentresAndGainsOverCountsAndBlends)
{
    for (int count = 1; count <= unison::maxVoices; ++count)
    {
        int centres = 0;
        for (int i = 0; i < count; ++i)
        {
            const float expected = count == 1 ? 0.0f : -1.0f + 2.0f * (float) i / (float) (count - 1);
            EXPECT_NEAR (unison::position (i, count), expected, 1.0e-6f) << count << " " << i;
            centres += unison::isCentre (i, count) ? 1 : 0;

            // Mirror-symmetric layout.
            EXPECT_NEAR (unison::position (i, count), -unison::position (count - 1 - i, count), 1.0e-6f);
            EXPECT_EQ (unison::isCentre (i, count), unison::isCentre (count - 1 - i, count));
        }
        EXPECT_EQ (centres, count == 1 ? 1 : (count % 2 == 1 ? 1 : 2)) << count;

        for (const float blend : { 0.0f, 0.25f, 0.5f, 0.8f, 1.0f })
        {
            double sumOfSquares = 0.0;
            for (int i = 0; i < count; ++i)
            {
                const auto g = unison::gain (count, unison::isCentre (i, count), blend);
                EXPECT_TRUE (std::isfinite (g));
                sumOfSquares += (double) g * g;
            }
            EXPECT_NEAR (sumOfSquares, 1.0, 1.0e-5) << "count " << count << " blend " << blend;
        }
    }

    // The worked values: count 2 is 1/sqrt 2 whatever the blend, count 3 at blend 0 keeps only the
    // middle voice, count 4 at blend 1 is 1/2 each.
    EXPECT_NEAR (unison::gain (2, true, 0.0f), std::sqrt (0.5f), 1.0e-6f);
    EXPECT_NEAR (unison::gain (2, true, 1.0f), std::sqrt (0.5f), 1.0e-6f);
    EXPECT_FLOAT_EQ (unison::gain (3, true, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ (unison::gain (3, false, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ (unison::gain (4, false, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ (unison::gain (1, false, 0.0f), 1.0f);
    EXPECT_NEAR (unison::position (1, 4), -1.0f / 3.0f, 1.0e-6f);
}

TEST_F (UnisonSynthTest, NoteOnHandsEveryStackMemberItsPlace)
{
    for (int count = 1; count <= unison::maxVoices; ++count)
    {
        processor.synth.allNotesOff (0, false);
        setUnison (true, count);
        processor.synth.noteOn (1, 60, 0.8f);

        const auto stack = stackOn (processor, 60);
        ASSERT_EQ ((int) stack.size(), count);
        for (int i = 0; i < count; ++i)
        {
            EXPECT_EQ (stack[(size_t) i].count, count);
            EXPECT_NEAR (stack[(size_t) i].position, unison::position (i, count), 1.0e-6f);
            EXPECT_EQ (stack[(size_t) i].centre, unison::isCentre (i, count));
        }
    }
}

TEST_F (UnisonSynthTest, UnisonOffStartsOneVoiceWhateverTheCount)
{
    setUnison (false, 8);
    processor.synth.noteOn (1, 60, 1.0f);
    const auto stack = stackOn (processor, 60);
    ASSERT_EQ (stack.size(), 1u);
    EXPECT_EQ (stack[0].count, 1);
    EXPECT_EQ (stack[0].position, 0.0f);
    EXPECT_TRUE (stack[0].centre);

    // Out-of-range counts are clamped rather than trusted.
    processor.synth.allNotesOff (0, false);
    setUnison (true, 40);
    processor.synth.noteOn (1, 62, 1.0f);
    EXPECT_EQ (stackOn (processor, 62).size(), 8u);
    processor.synth.allNotesOff (0, false);
    setUnison (true, -3);
    processor.synth.noteOn (1, 64, 1.0f);
    EXPECT_EQ (stackOn (processor, 64).size(), 1u);
}

// Regression: when voices had to be stolen, the stealing rule preferred the oldest voice on the
// same note, which was the stack member just started, so a stack of 8 collapsed onto one voice.
TEST_F (UnisonSynthTest, StackStartedByStealingKeepsAllItsVoices)
{
    setUnison (true, 8);
    processor.synth.noteOn (1, 48, 1.0f);
    processor.synth.noteOn (1, 55, 1.0f);
    processor.synth.noteOn (1, 60, 1.0f); // needs 8 of the 16 voices already held

    const auto stack = stackOn (processor, 60);
    ASSERT_EQ (stack.size(), 8u);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR (stack[(size_t) i].position, unison::position (i, 8), 1.0e-6f) << i;
}

TEST_F (UnisonSynthTest, RestruckKeyReleasesItsOldStackAndStealsOnlyFromIt)
{
    setUnison (true, 8);
    for (int strike = 0; strike < 4; ++strike)
    {
        processor.synth.noteOn (1, 60, 1.0f);

        const auto stack = stackOn (processor, 60, 8);
        ASSERT_EQ (stack.size(), 8u) << strike;
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR (stack[(size_t) i].position, unison::position (i, 8), 1.0e-6f);

        // The stack struck before tails off whole; only the one before that made room.
        EXPECT_EQ (stackOn (processor, 60, 8, 1).size(), strike == 0 ? 0u : 8u) << strike;
        EXPECT_EQ (stackOn (processor, 60).size(), strike == 0 ? 8u : 16u) << strike;
    }
}

TEST_F (UnisonSynthTest, StealingWithoutUnisonFollowsTheFrameworkRule)
{
    setUnison (false, 1);
    for (int i = 0; i < 16; ++i)
        processor.synth.noteOn (1, 40 + i, 1.0f);

    // All voices held: the oldest unprotected voice goes (note 40 is the protected lowest, 55 the
    // protected highest), so note 41 makes room.
    processor.synth.noteOn (1, 70, 1.0f);
    EXPECT_EQ (stackOn (processor, 70).size(), 1u);
    EXPECT_TRUE (stackOn (processor, 41).empty());
    EXPECT_EQ (stackOn (processor, 40).size(), 1u);

    // A released voice goes before a held one.
    processor.synth.noteOff (1, 50, 0.0f, true);
    processor.synth.noteOn (1, 71, 1.0f);
    int onFifty = 0;
    for (int i = 0; i < processor.synth.getNumVoices(); ++i)
        onFifty += processor.synth.getVoice (i)->getCurrentlyPlayingNote() == 50 ? 1 : 0;
    EXPECT_EQ (onFifty, 0);
    EXPECT_EQ (stackOn (processor, 42).size(), 1u);
}

TEST (VoiceSharedStateTest, NoteCounterWrapsWithoutOverflow)
{
    VoiceSharedState shared;
    EXPECT_EQ (shared.nextSerial(), 1);
    EXPECT_EQ (shared.newestSerial, 1);

    shared.noteCounter = std::numeric_limits<int>::max() - 1;
    EXPECT_EQ (shared.nextSerial(), std::numeric_limits<int>::max());
    EXPECT_EQ (shared.nextSerial(), 1); // wraps past INT_MAX, never 0
    EXPECT_EQ (shared.newestSerial, 1);
}
