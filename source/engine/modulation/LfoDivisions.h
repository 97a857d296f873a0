#pragma once

#include <juce_core/juce_core.h>

#include <iterator>

// Beat lengths of the tempo divisions shared by the layer LFOs and the phaser, in the order of
// their choice names ("4 Bars" ... "1/32").
inline constexpr double lfoSyncDivisionBeats[] { 16.0, 8.0, 4.0, 2.0, 1.0, 2.0 / 3.0, 0.5, 1.0 / 3.0,
                                                 0.25, 1.0 / 6.0, 0.125 };

// The beat length of a division choice; out-of-range indices are clamped.
inline double getLfoSyncDivisionBeats (int index) noexcept
{
    return lfoSyncDivisionBeats[juce::jlimit (0, (int) std::size (lfoSyncDivisionBeats) - 1, index)];
}
