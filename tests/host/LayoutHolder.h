#pragma once

// The parameter layout in a parameter tree of its own, compiled into the host tests from source:
// the reference a host's view of the plug-in is checked against.
#include "processor/ParameterLayout.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace hosttest
{
class LayoutHolder final : public juce::AudioProcessor
{
public:
    LayoutHolder() : tree (*this, nullptr, "PARAMS", createParameterLayout()) {}

    const juce::String getName() const override { return "layout"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}

    juce::AudioProcessorValueTreeState tree;
};
} // namespace hosttest
