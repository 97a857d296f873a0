#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace presetparams
{
// The parameters a preset change leaves alone: the step sequencer's settings ("SEQ_"), the
// ribbon and its range ("RIBBON") and the arpeggiator's latch, which belong to the performance,
// not to the sound.
bool keepsValueAcrossPresets (const juce::String& parameterId);

// Sets a parameter from a value in its real units, snapped and limited to its range, with host
// notification and without a gesture.
void setRealValue (juce::RangedAudioParameter& parameter, float value);

// A value in real units, read from outside, limited to the parameter's range in double first:
// a number beyond a float's range, or an infinity, is not cast to float before it is limited.
// Not for NaN, which no range holds: the caller takes the default.
float limitToRange (const juce::RangedAudioParameter& parameter, double value);

// Every ranged parameter of the processor, in registration order.
juce::Array<juce::RangedAudioParameter*> getRangedParameters (juce::AudioProcessor& processor);
} // namespace presetparams
