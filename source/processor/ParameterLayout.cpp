#include "processor/ParameterLayout.h"

#include "processor/ParameterIds.h"

namespace
{
constexpr int parameterVersion = 1;
}

void addBoolParameter (ParameterList& list, const juce::String& id, const juce::String& name, bool defaultValue)
{
    list.push_back (std::make_unique<juce::AudioParameterBool> (juce::ParameterID { id, parameterVersion },
                                                                name, defaultValue));
}

void addChoiceParameter (ParameterList& list, const juce::String& id, const juce::String& name,
                         juce::StringArray choices, int defaultIndex)
{
    list.push_back (std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { id, parameterVersion },
                                                                  name, std::move (choices), defaultIndex));
}

void addIntParameter (ParameterList& list, const juce::String& id, const juce::String& name,
                      int minimum, int maximum, int defaultValue)
{
    list.push_back (std::make_unique<juce::AudioParameterInt> (juce::ParameterID { id, parameterVersion },
                                                               name, minimum, maximum, defaultValue));
}

void addFloatParameter (ParameterList& list, const juce::String& id, const juce::String& name,
                        float minimum, float maximum, float defaultValue, float skew)
{
    list.push_back (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, parameterVersion }, name,
                                                                 juce::NormalisableRange<float> (minimum, maximum, 0.0f, skew, false),
                                                                 defaultValue));
}

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    // The parameters the processor frame reads; the full layout replaces this list.
    ParameterList list;
    addFloatParameter (list, "MASTER", "Master Volume (dB)", -24.0f, 6.0f, -3.0f, 1.0f);
    addBoolParameter (list, "ARP_ON", "Arp On", false);
    addBoolParameter (list, "UNI_ON", "Unison On", false);
    addIntParameter (list, "UNI_VOICES", "Unison Voices", 2, 8, 4);
    addBoolParameter (list, "SEQ_ON", "Sequencer On", false);

    // Master effects.
    addChoiceParameter (list, "CHORUS", "Chorus", { "Off", "I", "II", "I+II" }, 0);
    addChoiceParameter (list, "DLY_TIME", "Delay Time", { "1/4", "1/8 dotted", "1/8", "1/16", "1/4 dotted" }, 1);
    addFloatParameter (list, "DLY_FB", "Delay Feedback", 0.0f, 0.9f, 0.35f, 1.0f);
    addFloatParameter (list, "DLY_MIX", "Delay Mix", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "REV_SIZE", "Reverb Size", 0.0f, 1.0f, 0.6f, 1.0f);
    addFloatParameter (list, "REV_MIX", "Reverb Mix", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "PH_RATE", "Phaser Rate (Hz)", 0.02f, 10.0f, 0.4f, 0.4f);
    addBoolParameter (list, "PH_SYNC", "Phaser Tempo Sync", false);
    addChoiceParameter (list, "PH_DIV", "Phaser Sync Rate", getLfoSyncDivisionNames(), 2);
    addChoiceParameter (list, "PH_STAGES", "Phaser Stages", { "4", "8", "12" }, 1);
    addFloatParameter (list, "PH_DEPTH", "Phaser Depth", 0.0f, 1.0f, 0.7f, 1.0f);
    addFloatParameter (list, "PH_FEEDBACK", "Phaser Feedback", 0.0f, 0.9f, 0.5f, 1.0f);
    addFloatParameter (list, "PH_MIX", "Phaser Mix", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "DIRT_BITS", "Dirt Bit Depth", 2.0f, 16.0f, 16.0f, 1.0f);
    addFloatParameter (list, "DIRT_RATE", "Dirt Sample Rate (Hz)", 1000.0f, 48000.0f, 48000.0f, 0.35f);
    addFloatParameter (list, "DIRT_FUZZ", "Dirt Fuzz", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "DIRT_TONE", "Dirt Tone", 0.0f, 1.0f, 1.0f, 1.0f);
    addFloatParameter (list, "DIRT_MIX", "Dirt Mix", 0.0f, 1.0f, 1.0f, 1.0f);
    addFloatParameter (list, "DIRT_WOW", "Tape Wow", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "DIRT_FLUTTER", "Tape Flutter", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "DIRT_HISS", "Tape Hiss", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "DIRT_CRACKLE", "Vinyl Crackle", 0.0f, 1.0f, 0.0f, 1.0f);
    return { list.begin(), list.end() };
}
