#include "editor/components/DragMidiZone.h"

DragMidiZone::DragMidiZone (ZentrikAudioProcessor& processorToUse) : processor (processorToUse)
{
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
}

void DragMidiZone::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff26282c));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 3.0f);
}
