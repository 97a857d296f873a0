#pragma once

#include <array>

// Fixed tables of the step sequencer and its pattern tools.
namespace SequencerTables
{
// "SEQ_LEN" choice index to the number of steps that play.
inline constexpr std::array<int, 7> lengthSteps { 8, 12, 16, 24, 32, 48, 64 };

// "SEQ_RATE" choice index ("1/8", "1/16", "1/32", "1/8 T", "1/16 T", "1/32 T") to beats per step.
inline constexpr std::array<double, 6> stepBeats { 0.5, 0.25, 0.125, 1.0 / 3.0, 1.0 / 6.0, 1.0 / 12.0 };

// The randomiser's minor pentatonic, in semitones above its root.
inline constexpr std::array<int, 5> pentatonicIntervals { 0, 3, 5, 7, 10 };
} // namespace SequencerTables
