#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// One motion lane's 64 steps as bars around a centre line. This first form holds the editor-facing
// state; the drawing, editing and SHAPE menu come with the SEQ / MOTION page.
class MotionLaneView : public juce::Component
{
public:
    MotionLaneView (juce::AudioProcessorValueTreeState& tree, const juce::String& prefix, juce::Colour laneColour);
    ~MotionLaneView() override = default;

    void paint (juce::Graphics&) override;

    juce::Colour laneColour;
    int playStep = -1;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MotionLaneView)
};
