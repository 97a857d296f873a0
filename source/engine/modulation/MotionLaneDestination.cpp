/*
 * Builds the destination labels once in a function-local static, in enum order so a choice index
 * equals its MotionLaneDestination value; the assertion checks the count.
 */
#include "engine/modulation/MotionLaneDestination.h"

const juce::StringArray& getMotionLaneDestinationNames()
{
    static const juce::StringArray names = []
    {
        juce::StringArray list;
        for (auto* name : { "Off", "Cutoff", "Resonance", "Pitch", "Osc 2 Pitch", "Pulse Width", "Osc 2 Level",
                            "Supersaw Detune", "Ring Mod", "Noise", "Cross Mod", "Volume" })
            list.add (name);
        jassert (list.size() == numMotionLaneDestinationChoices);
        return list;
    }();
    return names;
}
