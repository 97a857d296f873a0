#include "processor/ParameterLayout.h"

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
    addChoiceParameter (list, "SEQ_MODE", "Sequencer Mode", { "Key Trigger", "Host Sync" }, 0);
    addChoiceParameter (list, "SEQ_LEN", "Sequencer Length", { "8", "12", "16", "24", "32", "48", "64" }, 2);
    addChoiceParameter (list, "SEQ_RATE", "Sequencer Rate", { "1/8", "1/16", "1/32", "1/8 T", "1/16 T", "1/32 T" }, 1);
    addFloatParameter (list, "SEQ_GATE", "Sequencer Gate", 0.1f, 1.0f, 0.5f, 1.0f);
    return { list.begin(), list.end() };
}
