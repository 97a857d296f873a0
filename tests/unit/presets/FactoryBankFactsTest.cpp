#include "presets/FactoryPreset.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <set>
#include <string>

namespace
{
std::optional<float> valueOf (const FactoryPreset& preset, const char* id)
{
    for (const auto& v : preset.values)
        if (std::strcmp (v.paramID, id) == 0)
            return v.value;
    return std::nullopt;
}

// The entries (in program order) for which the predicate holds.
template <typename Predicate>
std::set<int> entriesWhere (Predicate predicate)
{
    std::set<int> found;
    const auto& bank = getFactoryPresets();
    for (size_t i = 0; i < bank.size(); ++i)
        if (predicate (bank[i]))
            found.insert ((int) i);
    return found;
}

std::set<int> range (int first, int last)
{
    std::set<int> s;
    for (int i = first; i <= last; ++i)
        s.insert (i);
    return s;
}

std::set<int> unite (std::set<int> a, const std::set<int>& b)
{
    a.insert (b.begin(), b.end());
    return a;
}
} // namespace

// Every sound but "Init" is a complete design: it sets its level, cutoff, filter envelope and
// release itself instead of inheriting the defaults.
TEST (FactoryBankFactsTest, EverySoundButInitSetsTheCoreValues)
{
    const auto& bank = getFactoryPresets();
    for (size_t i = 1; i < bank.size(); ++i)
    {
        SCOPED_TRACE (std::to_string (i) + " " + bank[i].name);
        for (const auto* id : { "MASTER", "CUTOFF", "FENV_AMT", "RELEASE" })
            EXPECT_TRUE (valueOf (bank[i], id).has_value()) << id;

        const auto master = valueOf (bank[i], "MASTER");
        if (master && i != 100) // entry 100's 6.9 dB is kept as designed; the loader clamps it
        {
            EXPECT_GE (*master, -14.5f);
            EXPECT_LE (*master, 10.0f);
        }
    }
}

// What the loader keeps across preset changes stays untouched: no entry sets the sequencer or the
// latch, and only the two ribbon instruments set the ribbon range (to one octave).
TEST (FactoryBankFactsTest, SequencerLatchAndRibbonAreLeftAlone)
{
    const auto& bank = getFactoryPresets();
    for (size_t i = 0; i < bank.size(); ++i)
        for (const auto& v : bank[i].values)
        {
            EXPECT_NE (std::string (v.paramID).rfind ("SEQ_", 0), 0u) << i << " " << v.paramID;
            EXPECT_STRNE (v.paramID, "ARP_LATCH") << i;
        }

    EXPECT_EQ (entriesWhere ([] (const FactoryPreset& p) { return valueOf (p, "RIBBON_RANGE").has_value(); }),
               (std::set<int> { 120, 125 }));
    for (int i : { 120, 125 })
        EXPECT_EQ (valueOf (bank[(size_t) i], "RIBBON_RANGE").value_or (-1.0f), 0.0f) << i;
}

// The bank's size is part of its design: how many values each sound and the whole bank holds.
TEST (FactoryBankFactsTest, ValueCountsMatchTheDesign)
{
    const auto& bank = getFactoryPresets();
    size_t total = 0;
    std::set<std::string> ids;

    for (size_t i = 0; i < bank.size(); ++i)
    {
        const auto count = bank[i].values.size();
        EXPECT_GE (count, 2u) << i;
        EXPECT_LE (count, 168u) << i;
        total += count;
        for (const auto& v : bank[i].values)
            ids.insert (v.paramID);
    }

    EXPECT_EQ (bank[0].values.size(), 2u);
    EXPECT_EQ (bank[135].values.size(), 168u);
    EXPECT_EQ (total, 5398u);
    EXPECT_EQ (ids.size(), 248u) << "distinct parameters the bank sets";

    const auto motion = entriesWhere ([] (const FactoryPreset& p) { return valueOf (p, "MA_DEST").has_value(); });
    EXPECT_EQ (motion.size(), 25u);
    for (int i = 59; i <= 71; ++i)
        EXPECT_EQ (motion.count (i), 1u) << i << " moves through its motion lane";
}

// The switches that change how a sound is played are set by exactly the listed entries.
TEST (FactoryBankFactsTest, SwitchesAreSetByTheListedEntries)
{
    const auto has = [] (const char* id) { return [id] (const FactoryPreset& p) { return valueOf (p, id).has_value(); }; };
    const auto is = [] (const char* id, float value)
    {
        return [id, value] (const FactoryPreset& p) { return valueOf (p, id) == std::optional<float> (value); };
    };

    const auto layered = unite ({ 0, 135 }, range (88, 119));
    EXPECT_EQ (entriesWhere (has ("O2_ROUTE")), layered);
    EXPECT_EQ (entriesWhere (has ("O3_ROUTE")), layered);

    auto arpOn = unite (range (51, 58), range (100, 119));
    arpOn = unite (arpOn, { 133, 138, 140, 145, 147, 161, 166, 169, 181, 182, 193, 194, 195, 210 });
    EXPECT_EQ (arpOn.size(), 42u);
    EXPECT_EQ (entriesWhere (is ("ARP_ON", 1.0f)), arpOn);
    EXPECT_EQ (entriesWhere (is ("ARP_ON", 0.0f)), (std::set<int> { 135 }));
    EXPECT_EQ (entriesWhere (has ("ARP_ON")), unite (arpOn, { 135 }));

    EXPECT_EQ (entriesWhere (has ("UNI_ON")), (std::set<int> { 89, 135 }));
    EXPECT_EQ (entriesWhere (is ("UNI_ON", 1.0f)), (std::set<int> { 89, 135 }));
}
