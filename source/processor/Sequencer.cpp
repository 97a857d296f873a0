#include "processor/ZentrikAudioProcessor.h"

// Until the step sequencer lands, "SEQ_ON" lets the MIDI through untouched.
void ZentrikAudioProcessor::processSequencer (juce::MidiBuffer&, int, double, std::optional<double>, bool)
{
    sequencerRunning = true;
}

void ZentrikAudioProcessor::stopSequencer (juce::MidiBuffer&)
{
    sequencerRunning = false;
    currentStep.store (-1);
}
