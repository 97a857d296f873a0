#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <vector>

using ParameterList = std::vector<std::unique_ptr<juce::RangedAudioParameter>>;

// The four makers the layout registers its parameters with. Every parameter gets version hint 1,
// no unit label and the framework's own value texts.
void addBoolParameter (ParameterList& list, const juce::String& id, const juce::String& name, bool defaultValue);
void addChoiceParameter (ParameterList& list, const juce::String& id, const juce::String& name,
                         juce::StringArray choices, int defaultIndex);
void addIntParameter (ParameterList& list, const juce::String& id, const juce::String& name,
                      int minimum, int maximum, int defaultValue);
void addFloatParameter (ParameterList& list, const juce::String& id, const juce::String& name,
                        float minimum, float maximum, float defaultValue, float skew);

// Every parameter of the instrument, in the host's order.
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();
