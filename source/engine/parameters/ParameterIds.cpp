/*
 * Maps a layer number and a base name to a parameter ID and supplies the fixed name lists the
 * layers, the waveform menu and the LFO divisions use. The lists are built once, except the
 * waveform names, whose order must match the Waveform indices.
 */
#include "engine/parameters/ParameterIds.h"

juce::String makeLayerParamId (int layer, const juce::String& baseName)
{
    // Layer 1 maps "WAVE" to "WAVE1" and "CUTOFF" to "CUTOFF". Layer 2 maps "FINE" to "DETUNE".
    // Every other pair falls through: (2, "CUTOFF") gives "O2_CUTOFF" and (3, "WAVE") gives
    // "O3_WAVE".
    if (layer == 1)
    {
        if (baseName == "WAVE")  return "WAVE1";
        if (baseName == "SHAPE") return "SHAPE1";
        if (baseName == "PW")    return "PW";
        if (baseName == "LVL")   return "OSC1LVL";
        // The false argument makes this match case-sensitive.
        if (getLayerFilterEnvIds().contains (baseName, false))
            return baseName;
    }
    else if (layer == 2)
    {
        if (baseName == "WAVE")  return "WAVE2";
        if (baseName == "SHAPE") return "SHAPE2";
        if (baseName == "LVL")   return "OSC2LVL";
        if (baseName == "SEMI")  return "OSC2_SEMI";
        if (baseName == "FINE")  return "DETUNE";
    }

    return "O" + juce::String (layer) + "_" + baseName;
}

const juce::StringArray& getLayerBaseNames()
{
    static const juce::StringArray names = []
    {
        // These 19 names plus the 14 filter and envelope names make the 33.
        juce::StringArray list { "ON", "WAVE", "SHAPE", "PW", "LVL", "OCT", "SEMI", "FINE", "PAN", "ROUTE",
                                 "LFO_SHAPE", "LFO_RATE", "LFO_SYNC", "LFO_DIV", "LFO_DELAY", "LFO_SHP",
                                 "LFO_LVL", "LFO_PW", "LFO_PIT" };
        list.addArray (getLayerFilterEnvIds());
        return list;
    }();
    return names;
}

juce::StringArray getWaveformNames()
{
    juce::StringArray names;
    for (auto* name : { "Saw", "Square", "Supersaw", "Triangle", "Sine", "Shark Tooth", "Juno Saw+Pulse",
                        "CZ Saw", "CZ Square", "CZ Pulse", "CZ Reso Saw", "CZ Reso Tri", "DX Brass",
                        "DX Tine", "PPG Wave", "Organ", "Vox Formant", "NES Triangle" })
        names.add (name);
    return names;
}

const juce::StringArray& getLayerFilterEnvIds()
{
    static const juce::StringArray names { "FLT_MODE", "CUTOFF", "RESO", "DRIVE", "FENV_AMT", "KEYTRK",
                                           "F_ATTACK", "F_DECAY", "F_SUSTAIN", "F_RELEASE",
                                           "ATTACK", "DECAY", "SUSTAIN", "RELEASE" };
    return names;
}

const juce::StringArray& getLfoSyncDivisionNames()
{
    static const juce::StringArray names { "4 Bars", "2 Bars", "1 Bar", "1/2", "1/4", "1/4 T",
                                           "1/8", "1/8 T", "1/16", "1/16 T", "1/32" };
    return names;
}

std::atomic<float>* lookupRawParameter (juce::AudioProcessorValueTreeState& tree, const juce::String& id)
{
    // JUCE returns nullptr for an ID the tree lacks.
    return tree.getRawParameterValue (id);
}
