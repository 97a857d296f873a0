#include "editor/components/MotionLaneView.h"

MotionLaneView::MotionLaneView (juce::AudioProcessorValueTreeState&, const juce::String&, juce::Colour colour)
    : laneColour (colour)
{
}

void MotionLaneView::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff141414));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 4.0f);
}
