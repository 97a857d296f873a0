#include "editor/components/SeqGrid.h"

SeqGrid::SeqGrid (ZentrikAudioProcessor& processorToUse) : processor (processorToUse) {}

void SeqGrid::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff141414));
    g.fillRect (getLocalBounds());
}
