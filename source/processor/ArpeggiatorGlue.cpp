#include "processor/ZentrikAudioProcessor.h"

// Until the arpeggiator lands, "ARP_ON" lets the MIDI through untouched.
void ZentrikAudioProcessor::runArpeggiator (juce::MidiBuffer&, int, double, std::optional<double>, bool) {}

void ZentrikAudioProcessor::resetArpeggiator (juce::MidiBuffer&)
{
    arpEngine.currentStep.store (-1);
    arpEngine.poolSize.store (0);
}
