#include "ReviewMeasures.h"

#include "presets/FactoryPreset.h"
#include "support/PresetIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

namespace
{
using testsupport::presetIndex;

constexpr float subsonicShare = 0.05f;
constexpr float levelWindowDb = 6.0f;
constexpr float namedLevelWindowDb = 5.0f; // the sounds that were out of the window keep a margin
constexpr float middleOfWindowDb = 2.0f;
constexpr float balanceDb = 1.5f;
constexpr float keyboardSpreadDb = 8.0f;
constexpr float maximumOffset = 0.01f;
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

// On the same held chord, held until it stops rising, every sound comes out about as loud as the
// bank: its loudest 300 ms within 6 dB of the median, the sounds that once stood out with a
// margin, and the loudest of them in the middle. Measured over its whole swell, a sound carries
// little power below hearing too. (Where it sits between the speakers is held below, as a
// listener hears it.)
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
        EXPECT_LE (review::lowPassShare (chord), subsonicShare) << "power below 20 Hz";
    }

    std::vector<float> sorted = levels;
    std::sort (sorted.begin(), sorted.end());
    const float median = 0.5f * (sorted[(sorted.size() - 1) / 2] + sorted[sorted.size() / 2]);

    for (size_t i = 0; i < bank.size(); ++i)
        EXPECT_NEAR (levels[i], median, levelWindowDb) << i << " " << bank[i].name;

    for (const auto* name : { "Desert Wind", "Motorway Bass", "Thief Bass", "Rising Noise", "Bouncy Bass",
                              "Stratos Flutes", "NES Noise Snare", "Ocean Waves", "Pink Sea Breeze", "Ascent Pad",
                              "Three Drifting Souls" })
        EXPECT_NEAR (levels[(size_t) presetIndex (name)], median, namedLevelWindowDb) << name;

    // The loudest chord once drove its sixteen-note chords into the output's soft clipper.
    EXPECT_NEAR (levels[(size_t) presetIndex ("Cross Mod Bells")], median, middleOfWindowDb);
}

// A sound sits in the middle unless its name promises movement: pads and strings whose layers
// were panned apart while the upgrade routed them all through layer 1 leaned up to 6 dB to the
// left. A listener places a sound by the loudness of the whole signal, which its loudest bands
// decide, and a mean over its bands can miss it: String Ensemble's fundamentals sat 2 to 3 dB left
// while its bands averaged 1.3 dB, Evolving Glass leaned 1.7 dB left and Antarctic Bells 1.5 dB
// right. Measured broadband over different performances (the median, with more renders for a sound
// near the limit; fixed ones, so that no run's luck of the draw decides), every held chord sits
// within 1.5 dB of the middle.
TEST (FactoryBankReviewTest, HeldChordInTheMiddleAsHeard)
{
    const auto& bank = getFactoryPresets();
    std::vector<int> all (bank.size());
    std::iota (all.begin(), all.end(), 0);
    const auto balances = review::heldChordBalances (all);

    for (size_t i = 0; i < bank.size(); ++i)
    {
        if (std::string (bank[i].name).find ("Ping-Pong") == std::string::npos)
        {
            EXPECT_NEAR (balances[i].leftDb, 0.0f, balanceDb)
                << i << " " << bank[i].name << ", the median of " << balances[i].renders << " renders";
        }
    }
}

// A sound is about as loud at the bottom of the keyboard as at the top: a held C6 within 8 dB of a
// held C2 (the bank's median difference is under 1 dB; a flute once played 16 dB louder up high). And no note carries an offset, as the sound test holds for its phrases:
// a square arpeggio rendered 1.3 % of offset on C2.
TEST (FactoryBankReviewTest, EvenAcrossTheKeyboardWithoutOffset)
{
    const auto& bank = getFactoryPresets();
    for (size_t i = 0; i < bank.size(); ++i)
    {
        SCOPED_TRACE (std::to_string (i) + " " + bank[i].name);
        const auto low = review::renderKey ((int) i, review::bassNote);
        const auto high = review::renderKey ((int) i, review::highNote);
        EXPECT_NEAR (review::loudestRmsDb (high), review::loudestRmsDb (low), keyboardSpreadDb) << "C6 against C2";

        EXPECT_LT (review::heldOffset (low), maximumOffset) << "offset on C2";
        EXPECT_LT (review::heldOffset (review::renderKey ((int) i, review::middleNote)), maximumOffset) << "offset on C4";
        EXPECT_LT (review::heldOffset (high), maximumOffset) << "offset on C6";
    }
}
