#pragma once

#include <cmath>

// How a unison stack of n voices is laid out and weighted. The synthesiser hands every voice
// its count, position and centre flag at note start; the voice turns them into detune, pan and
// gain with the block's settings.
namespace unison
{
constexpr int maxVoices = 8;
constexpr double detuneCentsAtFullPosition = 50.0; // outer voices at detune 1

// Spread position of voice i of count in -1..1 (evenly spaced, 0 for a single voice).
inline float position (int i, int count) noexcept
{
    return count >= 2 ? 2.0f * (float) i / (float) (count - 1) - 1.0f : 0.0f;
}

// The middle voice of an odd stack, the two middle voices of an even one.
inline bool isCentre (int i, int count) noexcept
{
    return std::abs ((double) i - (double) (count - 1) * 0.5) < 0.6;
}

// Gain of one voice: centre voices at full weight, the others at the blend, normalised so that
// the squares of a stack's gains add up to 1 whatever the blend.
inline float gain (int count, bool centre, float blend) noexcept
{
    if (count < 2)
        return 1.0f;

    const int centres = (count % 2 == 1) ? 1 : 2;
    return (centre ? 1.0f : blend) / std::sqrt ((float) (count - centres) * blend * blend + (float) centres);
}

// Pitch offset in semitones for a voice at position p.
inline double detuneSemitones (float detune, float p) noexcept
{
    return (double) detune * (double) p * detuneCentsAtFullPosition / 100.0;
}
} // namespace unison
