#include "CharacterMeasures.h"

#include "presets/FactoryPreset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace
{
int indexOf (const char* name)
{
    const auto& bank = getFactoryPresets();
    for (size_t i = 0; i < bank.size(); ++i)
        if (std::strcmp (bank[i].name, name) == 0)
            return (int) i;
    ADD_FAILURE() << "no preset named " << name;
    return 0;
}

double noteHz (int note) { return 440.0 * std::pow (2.0, (note - 69) / 12.0); }
} // namespace

// A bell's partials sit between the harmonics of the note, and it dies away while the key is held;
// one that rings harmonic and steady is an organ.
TEST (FactoryBankCharacterTest, BellsRingInharmonicAndDieAway)
{
    for (const auto* name : { "Cross Mod Bells", "Shake Bells", "Only Bells" })
    {
        SCOPED_TRACE (name);
        const auto held = character::renderHeld (indexOf (name), { character::middleC }, 2.0, 2.0);
        EXPECT_GE (character::offHarmonicShare (held, noteHz (character::middleC), 0.1, 1.1), 0.3f);
        EXPECT_GE (character::decayOverFirstSecondDb (held), 10.0f);
    }
}

// A snare is a short hit, however long the key is held.
TEST (FactoryBankCharacterTest, SnareIsAShortHit)
{
    const auto held = character::renderHeld (indexOf ("NES Noise Snare"), { character::middleC }, 2.0, 2.0);
    EXPECT_GE (character::decayOverFirstSecondDb (held), 20.0f);
}

// Modulation that switches a waveform or level in one sample clicks on every switch.
TEST (FactoryBankCharacterTest, ShapeMotionDoesNotClick)
{
    const auto chord = character::renderHeld (indexOf ("Polyrhythm Shapes"), character::clickChord(),
                                              character::stepChordSeconds, character::stepChordSeconds);
    EXPECT_LE (character::countSteps (chord, 0.0, character::stepChordSeconds), 4);
}

// Once a bit-reduced tail has faded out, nothing comes back: no lone steps of the reduction.
TEST (FactoryBankCharacterTest, CrushedTailFadesOutCleanly)
{
    const auto note = character::renderHeld (indexOf ("Robot Talk"), { character::middleC }, character::tailHeldSeconds,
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
