#include "processor/ZentrikAudioProcessor.h"

// The six effect stages pass the block through unchanged until the master chain lands.
void ZentrikAudioProcessor::processDirt (juce::AudioBuffer<float>&) {}
void ZentrikAudioProcessor::processPhaser (juce::AudioBuffer<float>&, double) {}
void ZentrikAudioProcessor::processChorus (juce::AudioBuffer<float>&) {}
void ZentrikAudioProcessor::processDelay (juce::AudioBuffer<float>&, double) {}
void ZentrikAudioProcessor::processReverb (juce::AudioBuffer<float>&) {}
void ZentrikAudioProcessor::processTape (juce::AudioBuffer<float>&, float) {}
