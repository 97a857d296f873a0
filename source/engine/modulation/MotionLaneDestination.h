#pragma once

#include <juce_core/juce_core.h>

// What a motion lane modulates: the value of its "DEST" choice.
enum class MotionLaneDestination : int
{
    off = 0,
    cutoff,
    resonance,
    pitch,
    osc2Pitch,
    pulseWidth,
    osc2Level,
    supersawDetune,
    ringMod,
    noise,
    crossMod,
    volume
};

constexpr int numMotionLaneDestinationChoices = (int) MotionLaneDestination::volume + 1;

// The "DEST" choice labels, indexed by MotionLaneDestination; built once on first use.
const juce::StringArray& getMotionLaneDestinationNames();
