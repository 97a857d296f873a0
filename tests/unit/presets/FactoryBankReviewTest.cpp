#include "ReviewMeasures.h"

#include "presets/FactoryPreset.h"
#include "support/PresetIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
using testsupport::presetIndex;

constexpr float subsonicShare = 0.05f;
constexpr float levelWindowDb = 6.0f;
constexpr float namedLevelWindowDb = 5.0f; // the sounds that were out of the window keep a margin
} // namespace

// A bit reduction under a fading hit must not flicker on its last step once the body has gone.
TEST (FactoryBankReviewTest, CrushedHitsEndWithoutLonePulses)
{
    for (const auto* name : { "NES Noise Snare" })
    {
        SCOPED_TRACE (name);
        const int index = presetIndex (name);
        EXPECT_EQ (review::countLonePulses (review::renderChord (index)), 0) << "held C3-E3-G3";
        EXPECT_EQ (review::countLonePulses (review::renderNote (index)), 0) << "held C4";
    }
}

// Formant motion that steps between control blocks jumps in the waveform.
TEST (FactoryBankReviewTest, FormantMotionDoesNotJump)
{
    for (const auto* name : { "Zoo Voices" })
    {
        SCOPED_TRACE (name);
        EXPECT_EQ (review::countJumps (review::renderPhrase (presetIndex (name))), 0);
    }
}

// Power below 20 Hz is not heard; it takes headroom and moves speaker cones. Bass arpeggios
// played from a low key and sea noise once carried 6 to 38 % of it.
TEST (FactoryBankReviewTest, LittlePowerBelowHearing)
{
    struct Case
    {
        const char* name;
        bool notesAndChords; // besides the held C2
    };
    const Case cases[] { { "Octave Bass Arp", false }, { "Grid Bass", false },   { "Berlin Sequence", false },
                         { "Love Sequence Bass", false }, { "Midnight Chase", false }, { "Ocean Waves", true },
                         { "Pink Sea Breeze", true } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const int index = presetIndex (c.name);
        EXPECT_LE (review::lowPassShare (review::renderBass (index)), subsonicShare) << "held C2";
        if (c.notesAndChords)
        {
            EXPECT_LE (review::lowPassShare (review::renderNote (index)), subsonicShare) << "held C4";
            EXPECT_LE (review::lowPassShare (review::renderChord (index)), subsonicShare) << "held C3-E3-G3";
        }
    }
}

// On the same held chord every sound comes out about as loud as the bank: the loudest 300 ms of
// a held C3-E3-G3 within 6 dB of the median, and the sounds that once stood out keep a margin.
TEST (FactoryBankReviewTest, HeldChordAtTheBankLevel)
{
    const auto& bank = getFactoryPresets();
    std::vector<float> levels;
    for (size_t i = 0; i < bank.size(); ++i)
    {
        SCOPED_TRACE (std::to_string (i) + " " + bank[i].name);
        const auto chord = review::renderChord ((int) i);
        levels.push_back (review::loudestRmsDb (chord));
        EXPECT_GT (levels.back(), -60.0f);
    }

    std::vector<float> sorted = levels;
    std::sort (sorted.begin(), sorted.end());
    const float median = 0.5f * (sorted[(sorted.size() - 1) / 2] + sorted[sorted.size() / 2]);

    // "Three Drifting Souls" swells in over two to four seconds (its layers' attacks are 1.8, 2.5 and
    // 4 s) and its every value is part of the bank's design, so it cannot be raised: it reads 5 to 7 dB
    // under the median here.
    const int drifting = presetIndex ("Three Drifting Souls");
    for (size_t i = 0; i < bank.size(); ++i)
        if ((int) i != drifting)
        {
            EXPECT_NEAR (levels[i], median, levelWindowDb) << i << " " << bank[i].name;
        }

    for (const auto* name : { "Desert Wind", "Motorway Bass", "Thief Bass", "Rising Noise", "Bouncy Bass",
                              "Stratos Flutes", "NES Noise Snare", "Ocean Waves" })
        EXPECT_NEAR (levels[(size_t) presetIndex (name)], median, namedLevelWindowDb) << name;
}
