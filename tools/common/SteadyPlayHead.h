#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// A transport that plays from the start at a fixed tempo, as a host's does during an offline
// render; the renderer advances `seconds` after every block so host-synced parts run.
struct SteadyPlayHead final : juce::AudioPlayHead
{
    double bpm = 120.0;
    double seconds = 0.0;

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (bpm);
        info.setTimeInSeconds (seconds);
        info.setPpqPosition (seconds * bpm / 60.0);
        info.setIsPlaying (true);
        return info;
    }
};
