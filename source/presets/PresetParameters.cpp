#include "presets/PresetParameters.h"

namespace presetparams
{
bool keepsValueAcrossPresets (const juce::String& parameterId)
{
    return parameterId.startsWith ("SEQ_") || parameterId.startsWith ("RIBBON") || parameterId == "ARP_LATCH";
}

void setRealValue (juce::RangedAudioParameter& parameter, float value)
{
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}

juce::Array<juce::RangedAudioParameter*> getRangedParameters (juce::AudioProcessor& processor)
{
    juce::Array<juce::RangedAudioParameter*> ranged;
    for (auto* parameter : processor.getParameters())
        if (auto* r = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            ranged.add (r);
    return ranged;
}
} // namespace presetparams
