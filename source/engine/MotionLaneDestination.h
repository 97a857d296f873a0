#pragma once

// The targets behind a motion lane's "DEST" choice, in the order of its labels.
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

constexpr int numMotionLaneDestinations = 12; // "Off" and the eleven targets
