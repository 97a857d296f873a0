#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// The single sound of the instrument: every note on every channel plays it.
class SynthSound final : public juce::SynthesiserSound
{
public:
    ~SynthSound() override = default;

    bool appliesToNote (int) override { return true; }
    bool appliesToChannel (int) override { return true; }
};
