#include "CharacterMeasures.h"

#include "presets/FactoryPreset.h"
#include "support/PresetIndex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace
{
using testsupport::presetIndex;

double noteHz (int note) { return 440.0 * std::pow (2.0, (note - 69) / 12.0); }
} // namespace

// A bell's partials sit between the harmonics of the note, and it dies away while the key is held;
// one that rings harmonic and steady is an organ.
TEST (FactoryBankCharacterTest, BellsRingInharmonicAndDieAway)
{
    for (const auto* name : { "Cross Mod Bells", "Shake Bells", "Only Bells" })
    {
        SCOPED_TRACE (name);
        const auto held = character::renderHeld (presetIndex (name), { character::middleC }, 2.0, 2.0);
        EXPECT_GE (character::offHarmonicShare (held, noteHz (character::middleC), 0.1, 1.1), 0.3f);
        EXPECT_GE (character::decayOverFirstSecondDb (held), 10.0f);
    }
}

// A snare is a short hit, however long the key is held.
TEST (FactoryBankCharacterTest, SnareIsAShortHit)
{
    const auto held = character::renderHeld (presetIndex ("NES Noise Snare"), { character::middleC }, 2.0, 2.0);
    EXPECT_GE (character::decayOverFirstSecondDb (held), 20.0f);
}

// Modulation that switches a waveform or level in one sample clicks on every switch.
TEST (FactoryBankCharacterTest, ShapeMotionDoesNotClick)
{
    const auto chord = character::renderHeld (presetIndex ("Polyrhythm Shapes"), character::clickChord(),
                                              character::stepChordSeconds, character::stepChordSeconds);
    EXPECT_LE (character::countSteps (chord, 0.0, character::stepChordSeconds), 4);
}

// Once a bit-reduced tail has faded out, nothing comes back: no lone steps of the reduction.
TEST (FactoryBankCharacterTest, CrushedTailFadesOutCleanly)
{
    const auto note = character::renderHeld (presetIndex ("Robot Talk"), { character::middleC }, character::tailHeldSeconds,
                                             character::tailHeldSeconds + character::tailSeconds);
    EXPECT_EQ (character::countReturnsFromSilence (note, character::tailHeldSeconds), 0);
}

// Every bass carries most of its power below 200 Hz on a low C.
TEST (FactoryBankCharacterTest, BassesCarryLowEnd)
{
    const auto& bank = getFactoryPresets();
    for (size_t i = 0; i < bank.size(); ++i)
    {
        if (std::strcmp (bank[i].category, "BASS") != 0 && std::strstr (bank[i].name, "Bass") == nullptr)
            continue;
        SCOPED_TRACE (std::to_string (i) + " " + bank[i].name);
        const auto held = character::renderHeld ((int) i, { character::bassC }, 1.0, 1.0);
        EXPECT_GE (character::shareBelow (held, 200.0, 0.05, 1.0), 0.5f);
    }
}

// A struck sound dies away while the key is held: a bell within a few seconds, a clank or a stab
// within one. One that holds on turns a held chord into a drone.
TEST (FactoryBankCharacterTest, StruckSoundsDieAwayWhileHeld)
{
    struct Case
    {
        const char* name;
        double seconds;   // how long the key is held before the level is read
        float dropDb;     // at least this far under the attack by then
    };
    const Case cases[] {
        { "Cross Mod Bells", character::bellSeconds, 30.0f },
        { "Shake Bells", character::bellSeconds, 30.0f },
        { "Industrial Clank", 1.0, 20.0f },
        { "Assault Synth Stab", 1.0, 20.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const double length = c.seconds + 0.1;
        const auto held = character::renderHeld (presetIndex (c.name), { character::middleC }, length, length);
        EXPECT_GE (character::decayByDb (held, c.seconds), c.dropDb);
    }
}

// A stab, a pluck or a zap is short by its name: held, it has died away 20 dB by one second, as a
// clank and a hit do. Stabs that held on 8 to 10 dB under their hit and a zap that settled on a
// steady tone turned a held key into a drone. An arpeggio replays its notes for as long as the key
// is held, and "Pluck Meets Pad" promises the pad that holds on under its pluck. It holds for every
// performance, checked over fixed ones: through a reverb, the pitch a voice drifts to moves the
// level at one second by up to 14 dB (Harp Pluck fell 20 to 34 dB), and a pluck that fell 19.8 dB
// in one performance in thirty had passed or failed by the draw.
TEST (FactoryBankCharacterTest, ShortByNameDiesAwayWhileHeld)
{
    constexpr double seconds = 1.0;
    constexpr float dropDb = 20.0f;
    constexpr int performances = 32;
    const auto arpeggiates = [] (const FactoryPreset& preset)
    {
        for (const auto& v : preset.values)
            if (std::strcmp (v.paramID, "ARP_ON") == 0)
                return v.value > 0.5f;
        return false;
    };

    const auto& bank = getFactoryPresets();
    int measured = 0;
    for (size_t i = 0; i < bank.size(); ++i)
    {
        const std::string name = bank[i].name;
        const bool shortByName = name.find ("Stab") != std::string::npos || name.find ("Pluck") != std::string::npos
                                 || name.find ("Zap") != std::string::npos;
        if (! shortByName || arpeggiates (bank[i]) || name == "Pluck Meets Pad")
            continue;

        SCOPED_TRACE (std::to_string (i) + " " + name);
        const double length = seconds + 0.1;
        for (int p = 0; p < performances; ++p)
        {
            const auto held = character::renderHeldPerformance ((int) i, { character::middleC }, length, length, p);
            EXPECT_GE (character::decayByDb (held, seconds), dropDb) << "performance " << p;
        }
        ++measured;
    }
    EXPECT_GE (measured, 10) << "the stabs, plucks and zaps of the bank";
}

// Where a name promises a balance of partials, the held note keeps it: a hollow tone leads with its
// odd harmonics (a strong second one sounds nasal), and a bass sounds the note played rather than
// only its sub octave.
TEST (FactoryBankCharacterTest, PartialBalanceMatchesTheName)
{
    constexpr int loudestLowPartial = 0;
    struct Case
    {
        const char* name;
        int note;
        int harmonic;    // this harmonic of the note ...
        int against;     // ... against this one, or against the loudest partial below 200 Hz
        float atLeastDb;
    };
    const Case cases[] {
        { "Hollow PWM Lead", character::middleC, 3, 2, 6.0f },
        { "CZ Reso Bass", character::bassC, 1, loudestLowPartial, -6.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto held = character::renderHeld (presetIndex (c.name), { c.note }, character::balanceTo, character::balanceTo);
        const auto level = [&held] (double hz)
        { return character::partialDb (held, hz, character::balanceFrom, character::balanceTo); };

        const double f = noteHz (c.note);
        const float reference = c.against == loudestLowPartial
                                    ? character::loudestPartialBelowDb (held, character::lowPartialsBelowHz,
                                                                        character::balanceFrom, character::balanceTo)
                                    : level (c.against * f);
        EXPECT_GE (level (c.harmonic * f) - reference, c.atLeastDb);
    }
}
