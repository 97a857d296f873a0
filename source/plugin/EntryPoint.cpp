#include "processor/ZentrikAudioProcessor.h"

// The framework's VST3 and Standalone wrappers call this once per instance they create.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new ZentrikAudioProcessor();
}
