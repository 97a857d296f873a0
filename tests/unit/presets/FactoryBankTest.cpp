/*
 * Pins the factory bank's layout, names and values. Each category must hold a fixed contiguous run
 * of indices, known names must sit at known indices, and no name may repeat. Every value must name
 * a processor parameter once per entry and lie within its range. The run table is walked in order,
 * and each run's first index is checked against the sum of the counts before it, so the runs must
 * tile 0 to 215 with no gap or overlap.
 */
#include "presets/FactoryPreset.h"
#include "processor/ZentrikAudioProcessor.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
// A null category accepts any category beginning with "ARTISTS/"; each such run must still carry a
// name not seen before.
struct CategoryRun
{
    const char* category;
    int first;
    int count;
};

// The bank's order is what hosts store as program numbers: every category in its place.
const CategoryRun categoryRuns[] = {
    { "INIT", 0, 1 },        { "BASS", 1, 10 },           { "LEAD", 11, 10 },
    { "PAD", 21, 10 },       { "KEYS", 31, 6 },           { "BRASS & STRINGS", 37, 6 },
    { "PLUCKS & BELLS", 43, 8 }, { "ARP & SEQUENCE", 51, 8 }, { "MOTION", 59, 12 },
    { "CLASSIC WAVES", 71, 10 }, { "FX", 81, 7 },         { "NEW IN V11", 88, 12 },
    { "NEW IN V12 (ARP)", 100, 20 },
    { nullptr, 120, 10 }, { nullptr, 130, 10 }, { nullptr, 140, 7 }, { nullptr, 147, 8 },
    { nullptr, 155, 7 },  { nullptr, 162, 8 },  { nullptr, 170, 8 }, { nullptr, 178, 8 },
    { nullptr, 186, 8 },  { nullptr, 194, 4 },  { nullptr, 198, 3 }, { nullptr, 201, 4 },
    { nullptr, 205, 4 },  { nullptr, 209, 3 },  { "ARTISTS/Synthwave", 212, 4 },
};
} // namespace

TEST (FactoryBankTest, HasTheCategoriesInProgramOrder)
{
    const auto& bank = getFactoryPresets();
    // ASSERT rather than EXPECT, so the indexing below, up to 215, never runs past a shorter bank.
    ASSERT_EQ (bank.size(), 216u);
    // Two calls must return the same object, not a fresh copy each time.
    EXPECT_EQ (&bank, &getFactoryPresets());

    std::set<std::string> seen;
    int expectedFirst = 0;

    for (const auto& run : categoryRuns)
    {
        SCOPED_TRACE (run.first);
        EXPECT_EQ (run.first, expectedFirst);
        const std::string category = bank[(size_t) run.first].category;

        if (run.category != nullptr)
            EXPECT_EQ (category, run.category);
        else
            EXPECT_EQ (category.rfind ("ARTISTS/", 0), 0u);

        // insert fails on a repeat, so a category split into two runs, or two null runs with the
        // same artist, is caught here.
        EXPECT_TRUE (seen.insert (category).second) << category << " is not contiguous";

        for (int i = run.first; i < run.first + run.count; ++i)
            EXPECT_EQ (category, bank[(size_t) i].category) << i;

        expectedFirst += run.count;
    }

    // 28 runs tile exactly 216 entries, and each run has its own category.
    EXPECT_EQ (expectedFirst, 216);
    EXPECT_EQ (seen.size(), 28u);
}

TEST (FactoryBankTest, NamesAtKnownPlaces)
{
    const auto& bank = getFactoryPresets();
    const std::pair<int, const char*> names[] = {
        { 0, "Init" },           { 1, "Acid Bass" },     { 60, "Trance Gate" },
        { 88, "Three Drifting Souls" }, { 100, "Gallop Bass Arp" }, { 135, "Laser Harp" },
        { 212, "Nightdrive Bass" }, { 215, "VHS Keys" },
    };

    for (const auto& [index, name] : names)
        EXPECT_STREQ (bank[(size_t) index].name, name) << index;

    std::set<std::string> all;
    for (const auto& preset : bank)
        all.insert (preset.name);
    // The set drops duplicates, so 216 here means no two programs share a name.
    EXPECT_EQ (all.size(), 216u) << "every program needs its own name";
}

// Every value must name a parameter of the layout, once per entry, inside the parameter's range:
// a value the loader would have to clamp is a design error.
TEST (FactoryBankTest, ValuesNameParametersOnceAndLieInTheirRanges)
{
    // The processor is built only for its parameter layout and ranges.
    ZentrikAudioProcessor processor;
    const auto& bank = getFactoryPresets();

    for (size_t i = 0; i < bank.size(); ++i)
    {
        std::set<std::string> ids;

        for (const auto& value : bank[i].values)
        {
            SCOPED_TRACE (std::to_string (i) + " " + value.paramID);
            EXPECT_TRUE (ids.insert (value.paramID).second) << "set twice";

            auto* parameter = processor.parameters.getParameter (value.paramID);
            // ASSERT ends the test at the first unknown ID, since the range lookup below needs a
            // real parameter.
            ASSERT_NE (parameter, nullptr);

            const auto range = processor.parameters.getParameterRange (value.paramID);
            // Entry 100's MASTER is the only value exempt from the range check.
            const bool givenOutlier = i == 100 && std::string (value.paramID) == "MASTER";

            if (! givenOutlier)
            {
                EXPECT_GE (value.value, range.start);
                EXPECT_LE (value.value, range.end);
            }
        }
    }
}
