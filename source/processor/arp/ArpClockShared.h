#pragma once

// What the arpeggiator's two step clocks share: the tolerances of their timing arithmetic and the
// pattern step of a clock's step count.
#include "processor/arp/ArpEngine.h"

#include <cmath>
#include <cstdint>

namespace arpclock
{
constexpr int maxPatternLength = ArpSettings::numSteps;
constexpr double positionTolerance = 1.0e-9; // beats
// Times computed from song positions carry rounding errors far below this; a step meant for
// sample 368 must not come out as 367.9999999 and land a sample early.
constexpr double sampleTolerance = 1.0e-6;   // samples
constexpr double maxUsablePosition = 1.0e12; // beats; beyond this a step index no longer fits
// How far a host's position may stray from where it should be and still count as there.
constexpr double hostRoundingSamples = 1.0;

inline int patternLength (const ArpSettings& settings) noexcept
{
    return juce::jlimit (1, maxPatternLength, settings.length);
}

// How long a note sounds after its step, or after the end of the tie chain that held it.
inline double gateSamples (const ArpSettings& settings, double samplesPerStep) noexcept
{
    const float gate = std::isfinite (settings.gate) ? settings.gate : 0.8f;
    return juce::jmax ((double) gate * samplesPerStep, 1.0);
}

inline int floorMod (std::int64_t value, int divisor) noexcept
{
    const auto remainder = (int) (value % divisor);
    return remainder < 0 ? remainder + divisor : remainder;
}
} // namespace arpclock
