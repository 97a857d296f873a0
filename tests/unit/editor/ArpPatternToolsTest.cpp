/*
 * Tests the static ArpPatternTools functions on a pattern view from ArpPatternRig, checking both
 * the parameter values written and the host gestures recorded for them. Pattern menu ids 1 to 13
 * choose factory rhythms and 100 to 108 choose euclidean rhythms, degree ids 1 to 8 fill the
 * degree lane, and any other id returns false and writes nothing. The random tools run on a seeded
 * juce::Random over 400 seeds, so failures repeat and the full range of outcomes shows up. The
 * last test reads the processor's arp settings to confirm the engine sees what the tools wrote.
 */
#include "editor/pages/ArpPatternTools.h"
#include "editor/pages/ArpRhythmTables.h"
#include "support/ArpPatternRig.h"

#include <gtest/gtest.h>

#include <set>

using namespace arptest;

namespace
{
class ArpPatternToolsTest : public ::testing::Test, protected ArpPatternRig
{
protected:
    // Built over every parameter the view uses; base classes are constructed before members, so
    // view already exists here.
    GestureLog gestures { viewParameters (view) };

    std::vector<int> lane (const std::array<juce::RangedAudioParameter*, 16>& parameters) const
    {
        std::vector<int> values;
        for (auto* parameter : parameters)
            values.push_back (valueOf (parameter));
        return values;
    }

    // The ids a pattern write must touch: ARP_LEN plus ARP_P1..ARP_P16. They are sorted because
    // EXPECT_EQ compares vectors in order.
    static std::vector<juce::String> kindAndLengthIds()
    {
        std::vector<juce::String> ids { "ARP_LEN" };
        for (int n = 1; n <= 16; ++n)
            ids.push_back ("ARP_P" + juce::String (n));
        std::sort (ids.begin(), ids.end());
        return ids;
    }
};

// The items of a menu: id and text, headers and separators left out.
std::vector<std::pair<int, juce::String>> itemsOf (const juce::PopupMenu& menu)
{
    std::vector<std::pair<int, juce::String>> items;
    // The iterator is not recursive, so only top-level items are visited; headers and separators
    // have item id 0 and are dropped.
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        if (it.getItem().itemID != 0)
            items.emplace_back (it.getItem().itemID, it.getItem().text);
    return items;
}
} // namespace

TEST_F (ArpPatternToolsTest, EveryFactoryRhythmWritesItsRowAndFullLength)
{
    const auto& patterns = factoryRhythmPatterns();
    ASSERT_EQ (patterns.size(), 13u);

    for (int id = 1; id <= 13; ++id)
    {
        // The length is set to 12 before each item, so reading 16 afterwards proves the item wrote
        // the full length.
        setValue (view.lengthParam, 12.0f);
        gestures.clear();

        ASSERT_TRUE (ArpPatternTools::applyPatternMenuItem (view, id));

        // Menu id n selects table row n - 1.
        const auto& expected = patterns[(size_t) id - 1].steps;
        EXPECT_EQ (kindLetters (view), expected) << patterns[(size_t) id - 1].name;
        EXPECT_EQ (valueOf (view.lengthParam), 16);
        EXPECT_EQ (gestures.expectOneGestureEach(), kindAndLengthIds());
    }

    // Id 8 is applied again and spelled out letter by letter, so a table error would not go
    // unseen.
    ASSERT_TRUE (ArpPatternTools::applyPatternMenuItem (view, 8));
    EXPECT_EQ (kindLetters (view), "XX.XX.XX.XX.XX.X");
}

TEST_F (ArpPatternToolsTest, EuclideanRhythmsSpreadTheirHitsOverTheirLength)
{
    // The letters cover only the rhythm's own length: for id 100, "A..X..X." puts an accent and
    // two notes over 8 steps, sets the length to 8 and fills steps 9 to 16 with X.
    struct Case { int menuId; const char* withinLength; };
    const Case cases[] = {
        { 100, "A..X..X." }, { 101, "A.X.XX.X" }, { 102, "A.XXXXXX" },
        { 103, "A.....X....X...." }, { 104, "A...X..X..X..X.." }, { 105, "A..X.X.X..X.X.X." },
        { 106, "A.X.X.X.XX.X.X.X" }, { 107, "A.XX.XX.XX.XX.XX" }, { 108, "A.XXXX.XXXX.XXXX" },
    };

    for (const auto& c : cases)
    {
        const juce::String within (c.withinLength);
        gestures.clear();

        ASSERT_TRUE (ArpPatternTools::applyPatternMenuItem (view, c.menuId));

        // Steps past the rhythm's length are notes, so lengthening it later plays them.
        EXPECT_EQ (kindLetters (view), within + juce::String::repeatedString ("X", 16 - within.length())) << c.menuId;
        EXPECT_EQ (valueOf (view.lengthParam), within.length());
        EXPECT_EQ (gestures.expectOneGestureEach(), kindAndLengthIds());
    }
}

TEST_F (ArpPatternToolsTest, MenusOfferTheirItemsUnderTheirIds)
{
    const auto patterns = itemsOf (ArpPatternTools::makePatternsMenu());
    // 22 items: 13 factory rhythms with ids 1 to 13, then 9 euclidean rhythms from index 13 onward
    // with ids 100 to 108.
    ASSERT_EQ (patterns.size(), 22u);
    EXPECT_EQ (patterns.front(), std::make_pair (1, juce::String ("Straight")));
    EXPECT_EQ (patterns[12], std::make_pair (13, juce::String ("Sparse")));
    EXPECT_EQ (patterns[13], std::make_pair (100, juce::String ("3 / 8")));
    EXPECT_EQ (patterns.back(), std::make_pair (108, juce::String ("13 / 16")));

    const auto degrees = itemsOf (ArpPatternTools::makeDegreesMenu());
    ASSERT_EQ (degrees.size(), 8u);
    EXPECT_EQ (degrees[3], std::make_pair (4, juce::String ("Thirds  (0 2 1 3 2 4 ...)")));
    EXPECT_EQ (degrees[7], std::make_pair (8, juce::String ("All on the root")));

    // Ids no item carries write nothing.
    for (int id : { 0, 14, 99, 109, -1 })
        EXPECT_FALSE (ArpPatternTools::applyPatternMenuItem (view, id)) << id;
    // Pattern ids 0, 14, 99 and 109 lie just outside the two valid blocks, and 0 and 9 lie just
    // outside degree items 1 to 8; none of them may record a gesture.
    for (int id : { 0, 9, -3 })
        EXPECT_FALSE (ArpPatternTools::applyDegreesMenuItem (view, id)) << id;
    EXPECT_TRUE (gestures.empty());
}

TEST_F (ArpPatternToolsTest, RandomRhythmStartsSoundingNeverTiesARestAndKeepsTheLength)
{
    // The length is set to 11 first, so the test can check that the random rhythm leaves it alone.
    setValue (view.lengthParam, 11.0f);
    std::set<int> kindsSeen;

    for (int seed = 0; seed < 400; ++seed)
    {
        juce::Random random (seed);
        gestures.clear();
        ArpPatternTools::randomiseRhythm (view, random);

        const auto kinds = lane (view.stepTypeParams);
        // The first step always sounds, either as a note or an accent.
        ASSERT_TRUE (kinds[0] == note || kinds[0] == accent) << seed;
        for (size_t i = 1; i < kinds.size(); ++i)
            ASSERT_FALSE (kinds[i] == tie && kinds[i - 1] == rest) << seed << " step " << i + 1;
        kindsSeen.insert (kinds.begin(), kinds.end());
        ASSERT_EQ (valueOf (view.lengthParam), 11);
        ASSERT_FALSE (gestures.touched ("ARP_LEN"));
        ASSERT_EQ (gestures.expectOneGestureEach().size(), 16u);
    }

    // Across all 400 seeds each of the four kinds shows up at least once.
    EXPECT_EQ (kindsSeen, (std::set<int> { rest, note, accent, tie }));
}

TEST_F (ArpPatternToolsTest, RandomTranspositionDrawsOnlyItsChoices)
{
    const std::set<int> allowed { 0, 5, 7, 12, -12, -5, 3 };
    std::set<int> seen;

    for (int seed = 0; seed < 400; ++seed)
    {
        // Step 1 is set to 7 before every run, so reading 0 proves the tool rewrote it.
        setValue (view.transposeParams[0], 7.0f);
        juce::Random random (seed);
        gestures.clear();
        ArpPatternTools::randomiseTransposition (view, random);

        const auto values = lane (view.transposeParams);
        ASSERT_EQ (values[0], 0);
        for (auto value : values)
            ASSERT_EQ (allowed.count (value), 1u) << value;
        seen.insert (values.begin(), values.end());
        ASSERT_EQ (gestures.expectOneGestureEach().size(), 16u);
    }

    // Each of the seven allowed shifts is drawn by at least one seed.
    EXPECT_EQ (seen, allowed);
}

TEST_F (ArpPatternToolsTest, DegreesItemsFillTheLaneAndShowIt)
{
    struct Case { int item; std::vector<int> values; };
    // Item 3 rises to 8 and falls back to 1; item 4 alternates +2 and -1 (0 2 1 3 ...); item 5
    // puts the root between rising degrees.
    const Case cases[] = {
        { 1, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 } },
        { 2, { 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 } },
        { 3, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1 } },
        { 4, { 0, 2, 1, 3, 2, 4, 3, 5, 4, 6, 5, 7, 6, 8, 7, 9 } },
        { 5, { 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8 } },
        { 8, std::vector<int> (16, 0) },
    };

    for (const auto& c : cases)
    {
        // The tab is moved to transpose first, so ending on degreeTab proves the fill switched it.
        view.valueTab = ArpPatternView::transposeTab;
        gestures.clear();

        ASSERT_TRUE (ArpPatternTools::applyDegreesMenuItem (view, c.item));

        EXPECT_EQ (lane (view.degreeParams), c.values) << c.item;
        EXPECT_EQ (view.valueTab, ArpPatternView::degreeTab);
        EXPECT_EQ (gestures.expectOneGestureEach().size(), 16u);
    }

    for (int run = 0; run < 100; ++run)
    {
        // Item 6 is random, and every degree stays within 0 to 12.
        ASSERT_TRUE (ArpPatternTools::applyDegreesMenuItem (view, 6));
        for (auto value : lane (view.degreeParams))
            ASSERT_TRUE (value >= 0 && value <= 12) << value;

        ASSERT_TRUE (ArpPatternTools::applyDegreesMenuItem (view, 7));
        // Item 7 is a walk within 0 to 14 whose steps are at most 2 apart; starting previous at 4
        // also bounds step 1 to 2..6.
        int previous = 4;
        for (auto value : lane (view.degreeParams))
        {
            ASSERT_TRUE (value >= 0 && value <= 14) << value;
            ASSERT_LE (std::abs (value - previous), 2);
            previous = value;
        }
    }
}

// What the tools write is what the arpeggiator reads for its next block.
TEST_F (ArpPatternToolsTest, TheArpeggiatorReadsWhatTheToolsWrite)
{
    ASSERT_TRUE (ArpPatternTools::applyPatternMenuItem (view, 100)); // 3 / 8
    ASSERT_TRUE (ArpPatternTools::applyDegreesMenuItem (view, 4));   // thirds
    juce::Random random (7);
    ArpPatternTools::randomiseTransposition (view, random);

    const auto settings = processor.readArpSettings();
    // The 3 / 8 rhythm sets the length to 8.
    EXPECT_EQ (settings.length, 8);
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ (settings.stepTypes[(size_t) i], valueOf (view.stepTypeParams[(size_t) i])) << i;
        EXPECT_EQ (settings.stepDegrees[(size_t) i], valueOf (view.degreeParams[(size_t) i])) << i;
        EXPECT_EQ (settings.stepTransposes[(size_t) i], valueOf (view.transposeParams[(size_t) i])) << i;
    }
    // 3 / 8 starts with an accent, and thirds put degree 2 on step 2, which shows the settings
    // reflect these particular writes.
    EXPECT_EQ (settings.stepTypes[0], accent);
    EXPECT_EQ (settings.stepDegrees[1], 2);
}
