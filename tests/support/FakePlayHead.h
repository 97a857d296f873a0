#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>

// A host transport the tests set by hand.
struct FakePlayHead final : juce::AudioPlayHead
{
    std::optional<double> bpm;
    std::optional<double> ppq;
    bool playing = false;
    bool hasPosition = true;
    // The loop the host plays, as a VST3 host reports its cycle; unset when it reports none.
    std::optional<LoopPoints> loop;

    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! hasPosition)
            return {};

        PositionInfo info;
        if (bpm)
            info.setBpm (*bpm);
        if (ppq)
            info.setPpqPosition (*ppq);
        info.setIsPlaying (playing);
        if (loop)
        {
            info.setLoopPoints (*loop);
            info.setIsLooping (true);
        }
        return info;
    }
};
