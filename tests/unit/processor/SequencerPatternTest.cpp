/*
 * Tests the processor's pattern operations. These are the static lookups from choice index to step
 * count and beats per step, and the same values through the SEQ_LEN and SEQ_RATE parameters.
 * Rotation is limited to the current length, seeded randomising is checked against a scale set and
 * expected shares, and clearing and setting single steps clamp their values. Each case builds its
 * expectation up front and then checks all 64 steps, so a change outside the intended steps also
 * fails.
 */
#include "processor/ZentrikAudioProcessor.h"
#include "support/SequencerRig.h"

#include <gtest/gtest.h>

#include <set>

using namespace seqtest;

// The static lookups take any int. In these cases 9 gives the same result as 6, and negative
// indexes give the same result as 0. Rate indexes 5 and 6 both give 1/12 beat.
TEST (SequencerPatternTest, LengthAndStepBeatsFollowTheirParameters)
{
    struct Case
    {
        int index;
        int length;
        double beats;
    };
    const Case cases[] {
        { 0, 8, 0.5 }, { 1, 12, 0.25 }, { 2, 16, 0.125 }, { 3, 24, 1.0 / 3.0 },
        { 4, 32, 1.0 / 6.0 }, { 5, 48, 1.0 / 12.0 }, { 6, 64, 1.0 / 12.0 },
        { 9, 64, 1.0 / 12.0 }, { -1, 8, 0.5 }, { -100, 8, 0.5 },
    };

    ZentrikAudioProcessor processor;
    for (const auto& c : cases)
    {
        EXPECT_EQ (ZentrikAudioProcessor::sequencerLengthForIndex (c.index), c.length) << c.index;
        EXPECT_DOUBLE_EQ (ZentrikAudioProcessor::sequencerStepBeatsForIndex (c.index), c.beats) << c.index;

        // Through the parameters, which hold only their own range.
        if (c.index >= 0 && c.index <= 6)
        {
            setParameter (processor, "SEQ_LEN", (float) c.index);
            setParameter (processor, "SEQ_RATE", (float) c.index);
            EXPECT_EQ (processor.getSequencerLength(), c.length) << c.index;
            EXPECT_DOUBLE_EQ (processor.getSequencerStepBeats(), c.beats) << c.index;
        }
    }
}

// Steps hold notes 1..64, each with a matching velocity. A positive n moves steps later, and the
// last step wraps to the first. n is taken modulo the length: for 8 steps, 9 acts as 1 and -17
// acts as -1, and INT_MIN (−2^31) moves nothing.
TEST (SequencerPatternTest, RotateMovesTheStepsWithinTheLength)
{
    struct Case
    {
        int lengthIndex;
        int n;
        std::vector<int> firstNotes; // the notes of steps 1..L afterwards
    };
    const Case cases[] {
        { len8, 1, { 8, 1, 2, 3, 4, 5, 6, 7 } },
        { len8, -1, { 2, 3, 4, 5, 6, 7, 8, 1 } },
        { len8, 9, { 8, 1, 2, 3, 4, 5, 6, 7 } },
        { len8, -17, { 2, 3, 4, 5, 6, 7, 8, 1 } },
        { len8, 8, { 1, 2, 3, 4, 5, 6, 7, 8 } },
        { len8, std::numeric_limits<int>::min(), { 1, 2, 3, 4, 5, 6, 7, 8 } }, // a multiple of 8
        { 1 /* 12 */, 3, { 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9 } },
    };

    for (const auto& c : cases)
    {
        ZentrikAudioProcessor processor;
        setParameter (processor, "SEQ_LEN", (float) c.lengthIndex);
        for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
            processor.setSequencerStep (i, i + 1, i + 1); // velocity travels with its note

        processor.rotateSequence (c.n);

        for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
        {
            // Steps past the length must keep their original note i + 1.
            const int expected = i < (int) c.firstNotes.size() ? c.firstNotes[(size_t) i] : i + 1;
            EXPECT_EQ (processor.stepNotes[(size_t) i].load(), expected) << "n " << c.n << " step " << i;
            EXPECT_EQ (processor.stepVelocities[(size_t) i].load(), expected) << "n " << c.n << " step " << i;
        }
    }
}

// For each grid, the case gives the root and the number of octaves whose notes 0, 3, 5, 7 and 10
// semitones above the root the randomiser may use. Notes above 127 are clamped to 127, so a root
// of 127 allows only 127.
TEST (SequencerPatternTest, RandomiseStaysInTheScaleAndTheGrid)
{
    struct Case
    {
        int gridBase;
        int gridOctaves;
        int root;
        int octavesUsed;
    };
    const Case cases[] {
        { 36, 3, 40, 2 }, { 41, 3, 52, 2 }, { 40, 4, 40, 3 }, { 0, 3, 4, 2 }, { 84, 4, 88, 3 },
        { 96, 4, 100, 3 }, { 36, 1, 40, 1 }, { -20, 3, 4, 2 }, { 500, 3, 127, 2 },
    };

    for (const auto& c : cases)
    {
        ZentrikAudioProcessor processor;
        processor.gridBase = c.gridBase;
        processor.gridOctaves = c.gridOctaves;

        std::set<int> allowed;
        for (int o = 0; o < c.octavesUsed; ++o)
            for (const int interval : { 0, 3, 5, 7, 10 })
                allowed.insert (juce::jmin (127, c.root + interval + 12 * o));

        int rests = 0, notes = 0, freeSteps = 0, freeAccents = 0;
        std::set<int> used;
        for (int seed = 0; seed < 100; ++seed)
        {
            // Setting every velocity to 55 first shows which steps the randomiser wrote; a rest
            // must leave 55 in place.
            for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
                processor.stepVelocities[(size_t) i] = 55; // shows which velocities were written

            // Seeds 0..99 make each run repeatable.
            juce::Random random (seed);
            processor.randomiseSequence (random);

            for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
            {
                const int note = processor.stepNotes[(size_t) i].load();
                const int velocity = processor.stepVelocities[(size_t) i].load();
                if (note < 0)
                {
                    EXPECT_EQ (note, -1);
                    EXPECT_EQ (velocity, 55) << "a rest keeps its velocity";
                    ++rests;
                    continue;
                }
                ++notes;
                used.insert (note);
                EXPECT_TRUE (allowed.count (note)) << "base " << c.gridBase << " note " << note;
                // Every fourth step always gets the accent of 127; other notes get 100 or 127.
                if (i % 4 == 0)
                    EXPECT_EQ (velocity, 127) << i;
                else
                {
                    EXPECT_TRUE (velocity == 100 || velocity == 127) << velocity;
                    ++freeSteps;
                    freeAccents += velocity == 127 ? 1 : 0;
                }
            }
        }

        // 6400 draws: rests near 18 %, accents off the beat near 15 %, every scale note used.
        const double restShare = rests / 6400.0;
        const double accentShare = freeAccents / (double) freeSteps;
        EXPECT_GT (restShare, 0.15) << c.gridBase;
        EXPECT_LT (restShare, 0.21) << c.gridBase;
        EXPECT_GT (accentShare, 0.12) << c.gridBase;
        EXPECT_LT (accentShare, 0.18) << c.gridBase;
        // Every allowed note must appear at least once across the runs.
        EXPECT_EQ (used, allowed) << c.gridBase;
        EXPECT_GT (notes, 0);
    }

    // The unseeded form fills all 64 steps too.
    ZentrikAudioProcessor processor;
    processor.clearSequence();
    processor.randomiseSequence();
    int filled = 0;
    for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
        filled += processor.stepNotes[(size_t) i].load() >= 0 ? 1 : 0;
    // A loose lower bound, since the unseeded form gives different results on each run.
    EXPECT_GT (filled, 20);
}

// Clearing sets every step to note -1 and velocity 100. `setSequencerStep` turns any negative note
// into -1, caps notes at 127 and keeps velocities within 1..127.
TEST (SequencerPatternTest, ClearAndSetStepKeepEveryStepInRange)
{
    ZentrikAudioProcessor processor;
    processor.clearSequence();
    for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
    {
        EXPECT_EQ (processor.stepNotes[(size_t) i].load(), -1);
        EXPECT_EQ (processor.stepVelocities[(size_t) i].load(), 100);
    }

    struct Case
    {
        int index, note, velocity;
        int storedNote, storedVelocity; // at `index`, when it is a step
    };
    // Indexes 64, -1 and INT_MAX match no step, so all steps must stay cleared; their stored
    // values of 0 are never compared.
    const Case cases[] {
        { 0, 60, 90, 60, 90 },
        { 63, 127, 127, 127, 127 },
        { 5, -5, 0, -1, 1 },
        { 6, 300, 300, 127, 127 },
        { 7, -1, -40, -1, 1 },
        { 64, 50, 50, 0, 0 },
        { -1, 50, 50, 0, 0 },
        { std::numeric_limits<int>::max(), 50, 50, 0, 0 },
    };

    for (const auto& c : cases)
    {
        processor.clearSequence();
        processor.setSequencerStep (c.index, c.note, c.velocity);

        for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
        {
            const bool target = i == c.index;
            EXPECT_EQ (processor.stepNotes[(size_t) i].load(), target ? c.storedNote : -1) << c.index << " " << i;
            EXPECT_EQ (processor.stepVelocities[(size_t) i].load(), target ? c.storedVelocity : 100) << c.index << " " << i;
        }
    }
}
