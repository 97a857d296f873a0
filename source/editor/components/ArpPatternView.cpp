#include "editor/components/ArpPatternView.h"

ArpPatternView::ArpPatternView (juce::AudioProcessorValueTreeState& tree)
{
    for (int n = 1; n <= 16; ++n)
    {
        stepTypeParams[(size_t) n - 1] = tree.getParameter ("ARP_P" + juce::String (n));
        transposeParams[(size_t) n - 1] = tree.getParameter ("ARP_T" + juce::String (n));
        degreeParams[(size_t) n - 1] = tree.getParameter ("ARP_D" + juce::String (n));
    }
    lengthParam = tree.getParameter ("ARP_LEN");
    playParam = tree.getParameter ("ARP_PLAY");
    onParam = tree.getParameter ("ARP_ON");
}

void ArpPatternView::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff141414));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 4.0f);
}

void ArpPatternView::fillDegrees (int) {}

void ArpPatternView::resetPattern() {}
