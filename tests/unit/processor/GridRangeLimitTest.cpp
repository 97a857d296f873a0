/*
 * Checks that limitGridBase keeps the grid's top row, base plus 12 per octave, at or below MIDI
 * note 127, and that limitGridOctaves holds the octave count between 3 and 4.
 */
#include "processor/ZentrikAudioProcessor.h"

#include <gtest/gtest.h>

TEST (GridRangeLimitTest, TheTopRowStaysAMidiNote)
{
    struct Case
    {
        int base, octaves, limited;
    };
    // Each case is base, octaves and the expected base: 91 + 3 × 12 = 127 passes unchanged, 92
    // would reach 128 and comes back as 80, and negative bases come back as 0.
    const Case cases[] {
        { 36, 3, 36 }, { 84, 3, 84 }, { 91, 3, 91 }, { 92, 3, 80 }, { 96, 3, 84 },
        { 72, 4, 72 }, { 79, 4, 79 }, { 84, 4, 72 }, { 96, 4, 72 },
        { 120, 3, 84 }, { -12, 3, 0 }, { 36, 2, 36 }, { 84, 7, 72 }, { 91, 0, 91 },
        { std::numeric_limits<int>::max(), 4, 72 }, { std::numeric_limits<int>::min(), 3, 0 },
    };
    for (const auto& c : cases)
    {
        const int limited = ZentrikAudioProcessor::limitGridBase (c.base, c.octaves);
        EXPECT_EQ (limited, c.limited) << c.base << "/" << c.octaves;
        EXPECT_LE (limited + 12 * ZentrikAudioProcessor::limitGridOctaves (c.octaves), 127);
    }
    EXPECT_EQ (ZentrikAudioProcessor::limitGridOctaves (2), 3);
    EXPECT_EQ (ZentrikAudioProcessor::limitGridOctaves (7), 4);
}
