/*
 * Checks the arpeggiator's lookup tables: the beat length of each rate and how an out-of-range
 * rate index is clamped, the size and order of each name list, and that the scale and chord tables
 * hold well-formed interval rows grouped by category with known entries at fixed indices. Several
 * tests compare a name list with the table it labels, so a row added to a table also shifts the
 * counts and landmarks here. The last test prepares the tables, then reads them all under an
 * allocation counter.
 */
#include "processor/arp/ArpTables.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <vector>

TEST (ArpTablesTest, RateBeatsAndClamping)
{
    // Each row pairs a rate index with its length in beats; the last four show clamping: -1 and
    // -1000 give index 0's 1.0 beat, while 17 and 100 give index 16's 0.1875.
    const struct
    {
        int index;
        double beats;
    } rows[] {
        { 0, 1.0 },       { 2, 0.25 },        { 4, 4.0 },         { 6, 0.0625 },
        { 7, 4.0 / 3.0 }, { 8, 2.0 / 3.0 },   { 9, 1.0 / 3.0 },   { 10, 1.0 / 6.0 },
        { 11, 1.0 / 12.0 }, { 12, 3.0 },      { 15, 0.375 },      { 16, 0.1875 },
        { -1, 1.0 },      { -1000, 1.0 },     { 17, 0.1875 },     { 100, 0.1875 },
    };

    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ (getArpRateBeats (row.index), row.beats) << row.index;

    // Seventeen names mean valid indices run from 0 to 16, which is why 17 is already clamped.
    EXPECT_EQ (getArpRateNames().size(), 17);
    EXPECT_EQ (getArpRateNames()[12], "1/2 D");
}

TEST (ArpTablesTest, NameListsInOrder)
{
    EXPECT_EQ (getArpModeNames().size(), 15);
    EXPECT_EQ (getArpModeNames()[6], "Up & Down");
    EXPECT_EQ (getArpModeNames()[14], "Chord");
    EXPECT_EQ (getArpSourceNames(), juce::StringArray ({ "Held Notes", "Scale", "Chord Type" }));
    EXPECT_EQ (getArpPlayNames(), juce::StringArray ({ "Mode", "Step Degrees" }));
    EXPECT_EQ (getArpFigureNames().size(), 11);
    EXPECT_EQ (getArpFigureNames()[8], "Zig-zag");
    EXPECT_EQ (getArpFigureNames()[10], "Pedal high");

    // Equal addresses show that each getter hands back one shared object rather than building a
    // fresh list per call.
    EXPECT_EQ (&getArpModeNames(), &getArpModeNames());
    EXPECT_EQ (&getArpScaleTable(), &getArpScaleTable());
    EXPECT_EQ (&getArpChordNames(), &getArpChordNames());
}

TEST (ArpTablesTest, ScaleAndChordRows)
{
    // The references stay valid because the getters return one long-lived object, as
    // NameListsInOrder checks.
    const struct
    {
        const std::vector<ArpScaleEntry>& table;
        const juce::StringArray& names;
        size_t rows;
        int maxInterval;
    } tables[] {
        { getArpScaleTable(), getArpScaleNames(), 65, 11 },
        { getArpChordTable(), getArpChordNames(), 34, 21 },
    };

    for (const auto& t : tables)
    {
        ASSERT_EQ (t.table.size(), t.rows);
        EXPECT_EQ (t.names, makeScaleNameList (t.table));

        juce::StringArray categoriesSeen;
        for (const auto& row : t.table)
        {
            // Two is the floor because the power chord holds only a root and a fifth, { 0, 7 }.
            ASSERT_GE (row.intervals.size(), 2u) << row.name;
            EXPECT_EQ (row.intervals.front(), 0) << row.name;
            for (size_t i = 1; i < row.intervals.size(); ++i)
                EXPECT_GT (row.intervals[i], row.intervals[i - 1]) << row.name << " rises strictly";
            // Scales stay inside one octave, at most 11 semitones; chords may reach 21, the top
            // note of Dominant 13 at chord row 25.
            EXPECT_LE (row.intervals.back(), t.maxInterval) << row.name;

            // Rows of one category are contiguous: a heading never returns once left.
            if (categoriesSeen.isEmpty() || categoriesSeen[categoriesSeen.size() - 1] != row.category)
            {
                EXPECT_FALSE (categoriesSeen.contains (row.category)) << row.category;
                categoriesSeen.add (row.category);
            }
        }

        // There are six headings for the 65 scales and four for the 34 chords; the landmarks below
        // name each of them.
        EXPECT_EQ (categoriesSeen.size(), t.rows == 65 ? 6 : 4);
    }
}

TEST (ArpTablesTest, RowLandmarks)
{
    const struct
    {
        const std::vector<ArpScaleEntry>& table;
        size_t index;
        const char* category;
        const char* name;
        std::vector<int> intervals;
    } rows[] {
        { getArpScaleTable(), 0, "PENTATONIC & BLUES", "Major Pentatonic", { 0, 2, 4, 7, 9 } },
        { getArpScaleTable(), 14, "PENTATONIC & BLUES", "Chinese", { 0, 4, 6, 7, 11 } },
        { getArpScaleTable(), 15, "MODES", "Major (Ionian)", { 0, 2, 4, 5, 7, 9, 11 } },
        { getArpScaleTable(), 22, "MINOR & MAJOR VARIANTS", "Harmonic Minor", { 0, 2, 3, 5, 7, 8, 11 } },
        { getArpScaleTable(), 38, "EXOTIC & WORLD", "Double Harmonic (Byzantine)", { 0, 1, 4, 5, 7, 8, 11 } },
        { getArpScaleTable(), 49, "SYMMETRIC & MODERN", "Whole Tone", { 0, 2, 4, 6, 8, 10 } },
        { getArpScaleTable(), 60, "SYMMETRIC & MODERN", "Chromatic", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 } },
        { getArpScaleTable(), 61, "BEBOP", "Bebop Dominant", { 0, 2, 4, 5, 7, 9, 10, 11 } },
        { getArpScaleTable(), 64, "BEBOP", "Bebop Melodic Minor", { 0, 2, 3, 5, 7, 8, 9, 11 } },
        { getArpChordTable(), 0, "TRIADS", "Major", { 0, 4, 7 } },
        { getArpChordTable(), 6, "TRIADS", "Power (5th)", { 0, 7 } },
        { getArpChordTable(), 7, "SIXTHS & SEVENTHS", "Major 6", { 0, 4, 7, 9 } },
        { getArpChordTable(), 17, "NINTHS & ELEVENTHS", "Add9", { 0, 4, 7, 14 } },
        { getArpChordTable(), 25, "ALTERED & EXTENDED", "Dominant 13", { 0, 4, 7, 10, 14, 21 } },
        { getArpChordTable(), 33, "ALTERED & EXTENDED", "Quartal (4ths)", { 0, 5, 10, 15, 20 } },
    };

    for (const auto& row : rows)
    {
        // at() rather than [] turns a table that has shrunk below a landmark index into a thrown
        // exception instead of a bad read.
        const auto& entry = row.table.at (row.index);
        EXPECT_EQ (entry.category, row.category) << row.name;
        EXPECT_EQ (entry.name, row.name);
        EXPECT_EQ (entry.intervals, row.intervals) << row.name;
    }
}

TEST (ArpTablesTest, ReadingPreparedTablesNeverAllocates)
{
    // Building the tables here keeps their one-time construction out of the counted section below.
    prepareArpTables();

    AllocationCounter counter;
    int sum = 0;
    // Indices -2 to 19 cover both clamped ends as well as every valid rate.
    for (int i = -2; i < 20; ++i)
        sum += (int) (getArpRateBeats (i) * 16.0);
    for (const auto& row : getArpScaleTable())
        sum += row.intervals.back();
    for (const auto& row : getArpChordTable())
        sum += (int) row.intervals.size();
    sum += getArpScaleNames().size() + getArpChordNames().size() + getArpModeNames().size();

    EXPECT_EQ (counter.count(), 0u);
    // Checking the sum makes the results of the reads count toward the test.
    EXPECT_GT (sum, 0);
}
