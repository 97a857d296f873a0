/*
 * Tests how the arpeggiator builds its note pool and steps through it. nextPoolIndex is walked
 * step by step for each mode and compared with an expected index sequence. buildModePool turns the
 * held keys and the settings (source, scale, chord, octaves, figure, root on top) into pool
 * entries, and buildDegreePool spreads degrees over the keyboard. The engine keeps its walk
 * position between calls, so each walk starts after resetPattern. Keys must be pressed through
 * handleMidiInput before a pool is built.
 */
#include "processor/arp/ArpEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace
{
// Keeps only the note numbers, in pool order, so a pool can be compared with a plain list.
std::vector<int> notesOf (const std::vector<ArpNoteEntry>& entries)
{
    std::vector<int> notes;
    for (const auto& entry : entries)
        notes.push_back (entry.note);
    return notes;
}

// Presses the keys in order, as note-ons at the arpeggiator's input.
void press (ArpEngine& engine, const ArpSettings& settings, std::initializer_list<int> notes, int velocity = 100)
{
    juce::MidiBuffer midi;
    int sample = 0;
    for (const int note : notes)
        midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) velocity), sample++);
    engine.handleMidiInput (midi, settings);
}

// Every call advances the engine's walk, so a second walk continues where the first stopped unless
// resetPattern comes between.
std::vector<int> walk (ArpEngine& engine, const ArpSettings& settings, int n, int steps)
{
    std::vector<int> indexes;
    for (int i = 0; i < steps; ++i)
        indexes.push_back (engine.nextPoolIndex (settings, n));
    return indexes;
}

class ArpNotePoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Fixed seeds make the random modes repeat from run to run; the random test still checks
        // rules rather than exact draws.
        engine.randomPick.setSeed (11);
        engine.randomMisc.setSeed (23);
    }

    std::vector<int> buildPool()
    {
        engine.buildModePool (settings);
        // Rebuilds from the current settings and held keys on every call, so one test can change a
        // setting and build again.
        return notesOf (engine.pool);
    }

    ArpEngine engine;
    ArpSettings settings;
};
} // namespace

//==============================================================================
TEST_F (ArpNotePoolTest, EachModeWalksFourAndFiveNotesInItsOrder)
{
    struct Case
    {
        int mode;
        int n;
        std::vector<int> indexes;
    };

    // Each expected walk runs past one cycle, so the wrap is checked too. For example, UpDown with
    // 4 notes turns at the ends without repeating them (0 1 2 3 2 1, a cycle of 6), while
    // UpAndDown repeats them (cycle of 8).
    const Case cases[] {
        { arpModeUp, 4, { 0, 1, 2, 3, 0, 1, 2, 3, 0 } },
        { arpModeUp, 5, { 0, 1, 2, 3, 4, 0, 1, 2, 3 } },
        { arpModeDown, 4, { 3, 2, 1, 0, 3, 2, 1, 0, 3 } },
        { arpModeDown, 5, { 4, 3, 2, 1, 0, 4, 3, 2, 1 } },
        { arpModeUpDown, 4, { 0, 1, 2, 3, 2, 1, 0, 1, 2, 3 } },
        { arpModeUpDown, 5, { 0, 1, 2, 3, 4, 3, 2, 1, 0, 1 } },
        { arpModeAsPlayed, 4, { 0, 1, 2, 3, 0, 1, 2, 3, 0 } },
        { arpModeAsPlayed, 5, { 0, 1, 2, 3, 4, 0, 1, 2, 3 } },
        { arpModeDownUp, 4, { 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2 } },
        { arpModeDownUp, 5, { 4, 3, 2, 1, 0, 1, 2, 3, 4, 3, 2, 1 } },
        { arpModeUpAndDown, 4, { 0, 1, 2, 3, 3, 2, 1, 0, 0, 1 } },
        { arpModeUpAndDown, 5, { 0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 0, 1 } },
        { arpModeDownAndUp, 4, { 3, 2, 1, 0, 0, 1, 2, 3, 3, 2 } },
        { arpModeDownAndUp, 5, { 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 4, 3 } },
        { arpModeConverge, 4, { 0, 3, 1, 2, 0, 3 } },
        { arpModeConverge, 5, { 0, 4, 1, 3, 2, 0, 4 } },
        { arpModeDiverge, 4, { 2, 1, 3, 0, 2, 1 } },
        { arpModeDiverge, 5, { 2, 3, 1, 4, 0, 2, 3 } },
        { arpModeThumbUp, 4, { 0, 1, 0, 2, 0, 3, 0, 1 } },
        { arpModeThumbUp, 5, { 0, 1, 0, 2, 0, 3, 0, 4, 0, 1 } },
        { arpModePinkyUp, 4, { 3, 0, 3, 1, 3, 2, 3, 0 } },
        { arpModePinkyUp, 5, { 4, 0, 4, 1, 4, 2, 4, 3, 4, 0 } },
        { arpModeChord, 4, { 0, 1, 2, 3, 0 } },
        { arpModeChord, 5, { 0, 1, 2, 3, 4, 0 } },
    };

    for (const auto& c : cases)
    {
        // Clears the walk position left by the previous case.
        engine.resetPattern();
        settings.mode = c.mode;
        EXPECT_EQ (walk (engine, settings, c.n, (int) c.indexes.size()), c.indexes) << "mode " << c.mode << ", n " << c.n;
    }
}

TEST_F (ArpNotePoolTest, SmallPoolsAndShrinkingPoolsStayInside)
{
    settings.mode = arpModeUpDown;
    engine.resetPattern();
    // With one note every step is index 0, and with two notes UpDown simply alternates.
    EXPECT_EQ (walk (engine, settings, 1, 4), (std::vector<int> { 0, 0, 0, 0 }));
    engine.resetPattern();
    EXPECT_EQ (walk (engine, settings, 2, 5), (std::vector<int> { 0, 1, 0, 1, 0 }));

    // The walk carries over when the pool changes size; every index lies inside the new pool.
    for (int mode = 0; mode < numArpModes; ++mode)
    {
        settings.mode = mode;
        engine.resetPattern();
        // Leaves the walk part way through an 8-note pool (at an index such as 6), then shrinks
        // the pool to 3 notes; the next indexes must fall back inside the smaller pool.
        walk (engine, settings, 8, 7);
        for (const int index : walk (engine, settings, 3, 10))
            EXPECT_TRUE (index >= 0 && index < 3) << "mode " << mode;
    }
}

TEST_F (ArpNotePoolTest, CompoundModeSequencesForFourNotes)
{
    // One cycle of a mode as a free function. DownUp has 2n - 2 entries because the ends are not
    // repeated: 3 2 1 0 1 2 for 4 notes, just 1 0 for 2 notes.
    EXPECT_EQ (buildModeIndexSequence (arpModeDownUp, 4), (std::vector<int> { 3, 2, 1, 0, 1, 2 }));
    EXPECT_EQ (buildModeIndexSequence (arpModeUpAndDown, 4), (std::vector<int> { 0, 1, 2, 3, 3, 2, 1, 0 }));
    EXPECT_EQ (buildModeIndexSequence (arpModeDownAndUp, 4), (std::vector<int> { 3, 2, 1, 0, 0, 1, 2, 3 }));
    EXPECT_EQ (buildModeIndexSequence (arpModeConverge, 4), (std::vector<int> { 0, 3, 1, 2 }));
    EXPECT_EQ (buildModeIndexSequence (arpModeDiverge, 4), (std::vector<int> { 2, 1, 3, 0 }));
    EXPECT_EQ (buildModeIndexSequence (arpModeThumbUp, 4), (std::vector<int> { 0, 1, 0, 2, 0, 3 }));
    EXPECT_EQ (buildModeIndexSequence (arpModePinkyUp, 4), (std::vector<int> { 3, 0, 3, 1, 3, 2 }));
    EXPECT_EQ (buildModeIndexSequence (arpModeUp, 4), (std::vector<int> { 0, 1, 2, 3 }));
    EXPECT_EQ (buildModeIndexSequence (arpModeDownUp, 2), (std::vector<int> { 1, 0 }));
    EXPECT_EQ (buildModeIndexSequence (arpModeThumbUp, 1), (std::vector<int> { 0 }));
}

TEST_F (ArpNotePoolTest, RandomModesStayInsideAndFollowTheirRules)
{
    constexpr int n = 4;

    settings.mode = arpModeRandom;
    engine.resetPattern();
    std::set<int> seen;
    for (const int index : walk (engine, settings, n, 200))
    {
        ASSERT_TRUE (index >= 0 && index < n);
        seen.insert (index);
    }
    // 200 draws over 4 indexes are expected to reach all four.
    EXPECT_EQ (seen.size(), (size_t) n);

    // Random Walk moves by one and turns back at the ends.
    settings.mode = arpModeRandomWalk;
    engine.resetPattern();
    auto steps = walk (engine, settings, n, 300);
    for (size_t i = 1; i < steps.size(); ++i)
    {
        ASSERT_TRUE (steps[i] >= 0 && steps[i] < n);
        // Every move is exactly one place, and at index 0 or n - 1 the walk can only turn back.
        EXPECT_EQ (std::abs (steps[i] - steps[i - 1]), 1) << i;
        if (steps[i - 1] == 0)
        {
            EXPECT_EQ (steps[i], 1);
        }
        if (steps[i - 1] == n - 1)
        {
            EXPECT_EQ (steps[i], n - 2);
        }
    }

    // Shuffle plays each index once per cycle and never starts a cycle where the last one ended.
    settings.mode = arpModeShuffle;
    engine.resetPattern();
    steps = walk (engine, settings, n, 4 * 50);
    for (size_t cycle = 0; cycle < 50; ++cycle)
    {
        // Cuts the walk into cycles of n steps. Each cycle, once sorted, must be 0 1 2 3, and its
        // first index must differ from the last index of the cycle before.
        std::vector<int> one (steps.begin() + (long) (cycle * n), steps.begin() + (long) ((cycle + 1) * n));
        std::sort (one.begin(), one.end());
        EXPECT_EQ (one, (std::vector<int> { 0, 1, 2, 3 })) << "cycle " << cycle;
        if (cycle > 0)
        {
            EXPECT_NE (steps[cycle * n], steps[cycle * n - 1]) << "cycle " << cycle;
        }
    }
}

//==============================================================================
TEST_F (ArpNotePoolTest, AsPlayedKeepsThePressingOrderOverOctaves)
{
    settings.mode = arpModeAsPlayed;
    settings.octaves = 2;
    press (engine, settings, { 67, 60, 64 });
    // The second octave repeats the keys 12 semitones up in the order they were pressed: 67 60 64
    // becomes 79 72 76, not sorted.
    EXPECT_EQ (buildPool(), (std::vector<int> { 67, 60, 64, 79, 72, 76 }));
}

TEST_F (ArpNotePoolTest, HeldNotesSpreadOverOctavesOnce)
{
    settings.octaves = 2;
    press (engine, settings, { 72, 60 });
    // Held 60 and 72 over two octaves would give 72 twice; it appears once: 60 72 84.
    EXPECT_EQ (buildPool(), (std::vector<int> { 60, 72, 84 }));

    // Notes above 127 are left out.
    ArpEngine high;
    // A fresh engine: 120 + 12 = 132 is past 127, so only the first octave remains.
    press (high, settings, { 120 });
    high.buildModePool (settings);
    EXPECT_EQ (notesOf (high.pool), (std::vector<int> { 120 }));
}

TEST_F (ArpNotePoolTest, ScaleSourceRootOnTopAndThirds)
{
    settings.source = 1;
    settings.scale = 1; // Minor Pentatonic
    settings.octaves = 2;
    press (engine, settings, { 60 }, 90);

    // Minor Pentatonic from the pressed key, 60 63 65 67 70, then the same 12 up. Every entry
    // takes the key's velocity of 90.
    EXPECT_EQ (buildPool(), (std::vector<int> { 60, 63, 65, 67, 70, 72, 75, 77, 79, 82 }));
    for (const auto& entry : engine.pool)
        EXPECT_EQ (entry.velocity, 90);

    settings.rootOnTop = true;
    // Root on top appends the root one octave above the highest octave played: 84.
    EXPECT_EQ (buildPool(), (std::vector<int> { 60, 63, 65, 67, 70, 72, 75, 77, 79, 82, 84 }));

    settings.rootOnTop = false;
    settings.figure = arpFigureThirds;
    // Thirds pairs each entry with the one two places on (60 with 65, 63 with 67, and so on). Ten
    // scale notes give eight pairs, sixteen entries.
    EXPECT_EQ (buildPool(), (std::vector<int> { 60, 65, 63, 67, 65, 70, 67, 72, 70, 75, 72, 77, 75, 79, 77, 82 }));
}

TEST_F (ArpNotePoolTest, ChordSourceKeepsTheAddedRootLast)
{
    settings.source = 2;
    settings.chord = 25; // Dominant 13
    settings.rootOnTop = true;
    press (engine, settings, { 60 });
    // The added root, 72, stays at the end instead of being sorted between 70 and 74.
    EXPECT_EQ (buildPool(), (std::vector<int> { 60, 64, 67, 70, 74, 81, 72 }));
}

TEST_F (ArpNotePoolTest, SourceRowsAreClampedAndRootedOnTheLowestKey)
{
    settings.source = 2;
    // The chord or scale is built on the lowest held key, 57, whatever order the keys came in.
    press (engine, settings, { 64, 57 });

    settings.chord = -3;
    // A negative row is clamped to the first row, and 1000 to the last.
    EXPECT_EQ (buildPool(), (std::vector<int> { 57, 61, 64 })); // Major on A3
    settings.chord = 1000;
    EXPECT_EQ (buildPool(), (std::vector<int> { 57, 62, 67, 72, 77 })); // Quartal, the last row

    settings.source = 1;
    settings.scale = 1000;
    // Scale rows are clamped the same way; the last scale gives 8 pool entries here.
    EXPECT_EQ (buildPool().size(), 8u); // Bebop Melodic Minor
}

TEST_F (ArpNotePoolTest, FiguresRearrangeThePool)
{
    struct Case
    {
        int figure;
        std::vector<int> pool;
    };

    // Held 60 62 64 65 (p0..p3).
    const Case cases[] {
        { arpFigureStraight, { 60, 62, 64, 65 } },
        { arpFigureThirds, { 60, 64, 62, 65 } },
        { arpFigureFourths, { 60, 65 } },
        { arpFigureFifths, { 60, 62, 64, 65 } }, // no pair fits: unchanged
        { arpFigureOctaves, { 60, 72, 62, 74, 64, 76, 65, 77 } },
        { arpFigureRunsOf3, { 60, 62, 64, 62, 64, 65 } },
        { arpFigureRunsOf4, { 60, 62, 64, 65 } },
        { arpFigureZigZag, { 60, 64, 62, 65 } },
        { arpFigurePedalLow, { 60, 62, 60, 64, 60, 65 } },
        { arpFigurePedalHigh, { 65, 60, 65, 62, 65, 64 } },
    };

    press (engine, settings, { 60, 62, 64, 65 });
    for (const auto& c : cases)
    {
        settings.figure = c.figure;
        // Fourths keeps only 60 and 65, the one pair five semitones apart. Runs of 3 slides a
        // window of three (60 62 64, then 62 64 65). The pedals put the lowest or highest note
        // before each of the others.
        EXPECT_EQ (buildPool(), c.pool) << "figure " << c.figure;
    }
}

TEST_F (ArpNotePoolTest, RunsOfFourNeedFourNotes)
{
    settings.figure = arpFigureRunsOf4;
    press (engine, settings, { 60, 62, 64 });
    // Three notes cannot fill a run of four, so the pool is left as it is.
    EXPECT_EQ (buildPool(), (std::vector<int> { 60, 62, 64 }));

    // The earlier keys are still held, so five notes give two windows of four.
    press (engine, settings, { 65, 67 });
    EXPECT_EQ (buildPool(), (std::vector<int> { 60, 62, 64, 65, 62, 64, 65, 67 }));
}

TEST_F (ArpNotePoolTest, DegreePoolSpansTheKeyboardAroundTheRoot)
{
    std::vector<ArpNoteEntry> degrees;
    int root = -1;

    press (engine, settings, { 60 });
    // The plain source repeats the single held key in every octave from 12 to 120; root is the
    // index of the pressed key's own entry, 4.
    engine.buildDegreePool (settings, degrees, root);
    EXPECT_EQ (notesOf (degrees), (std::vector<int> { 12, 24, 36, 48, 60, 72, 84, 96, 108, 120 }));
    EXPECT_EQ (root, 4);

    settings.source = 1;
    settings.scale = 0; // Major Pentatonic
    engine.buildDegreePool (settings, degrees, root);
    // Major Pentatonic degrees around the root: 62 just above 60, 57 just below, and the list
    // reaches down to 12.
    ASSERT_GT (degrees.size(), (size_t) root + 2);
    EXPECT_EQ (degrees[(size_t) root].note, 60);
    EXPECT_EQ (degrees[(size_t) root + 1].note, 62);
    EXPECT_EQ (degrees[(size_t) root - 1].note, 57);
    EXPECT_EQ (degrees.front().note, 12);

    ArpEngine empty;
    // With no held keys the list is empty and root is set to 0.
    empty.buildDegreePool (settings, degrees, root);
    EXPECT_TRUE (degrees.empty());
    EXPECT_EQ (root, 0);
}
