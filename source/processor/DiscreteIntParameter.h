#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// An integer parameter that tells hosts it has steps. The framework's own integer parameter does
// not call itself discrete, so its VST3 wrapper publishes no step count and hosts draw its
// automation as a smooth lane between whole numbers.
class DiscreteIntParameter final : public juce::AudioParameterInt
{
public:
    using juce::AudioParameterInt::AudioParameterInt;

    bool isDiscrete() const override { return true; }
};
