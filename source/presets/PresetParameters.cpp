/*
 * Helpers the preset code shares: which parameters keep their values across presets, setting and
 * limiting values in real units, and listing the ranged parameters.
 */
#include "presets/PresetParameters.h"

namespace presetparams
{
bool keepsValueAcrossPresets (const juce::String& parameterId)
{
    return parameterId.startsWith ("SEQ_") || parameterId.startsWith ("RIBBON") || parameterId == "ARP_LATCH";
}

void setRealValue (juce::RangedAudioParameter& parameter, float value)
{
    // convertTo0to1 snaps the real value to the range and maps it to the normalised value the host
    // sees.
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}

float limitToRange (const juce::RangedAudioParameter& parameter, double value)
{
    const auto& range = parameter.getNormalisableRange();
    return (float) juce::jlimit ((double) range.start, (double) range.end, value);
}

juce::Array<juce::RangedAudioParameter*> getRangedParameters (juce::AudioProcessor& processor)
{
    juce::Array<juce::RangedAudioParameter*> ranged;
    // Parameters not derived from RangedAudioParameter are skipped.
    for (auto* parameter : processor.getParameters())
        if (auto* r = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            ranged.add (r);
    return ranged;
}
} // namespace presetparams
