#include "TwinDistance.h"

#include "presets/FactoryPreset.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
// Sounds whose names promise different instruments or styles, and that once came out as one sound
// with different labels.
const std::vector<std::vector<int>> namedApart {
    { 137, 196, 213 }, // "Rendezvous Theme", "Disco Synth Lead", "Outrun Lead"
    { 12, 186 },       // "Trance Lead", "State of Supersaw"
    { 14, 150 },       // "Soft Flute", "Stratos Flutes"
    { 41, 214 },       // "Slow Strings", "Neon Pad"
    { 60, 188 },       // "Trance Gate", "Gated Euphoria"
    { 134, 180 },      // "Magnetic Lead", "Digital Love Lead"
    { 154, 164 },      // "Tangram Strings", "Euro Express Strings"
    { 211, 212 },      // "Bouncy Bass", "Nightdrive Bass"
};

// On this measure two sets of renders of one sound lie 1 to 2.5 dB apart, and those look-alikes
// were 3 to 6 dB apart: a listener told them apart only by name.
using twins::apartDb;
constexpr int rendersPerSet = 2;
} // namespace

TEST (FactoryBankTwinsTest, SoundsNamedApartSoundApart)
{
    const auto& bank = getFactoryPresets();
    std::map<int, twins::Measured> measured;
    for (const auto& group : namedApart)
        for (int index : group)
            measured.emplace (index, twins::measureProgram (index, rendersPerSet));

    for (const auto& group : namedApart)
        for (size_t i = 0; i < group.size(); ++i)
            for (size_t j = i + 1; j < group.size(); ++j)
            {
                const auto& a = measured.at (group[i]);
                const auto& b = measured.at (group[j]);
                EXPECT_GE (twins::pairDistance (a, b), apartDb)
                    << bank[(size_t) a.index].name << " and " << bank[(size_t) b.index].name
                    << " (each from itself: " << juce::String (twins::selfDistance (a), 1) << " and "
                    << juce::String (twins::selfDistance (b), 1) << " dB)";
            }
}
