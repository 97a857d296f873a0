#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>

// A choice or integer parameter's live value as an int, truncated toward zero. A value that is
// not a finite number (damaged automation) reads as 0 instead of reaching an undefined cast.
inline int truncatedValue (float value) noexcept
{
    return std::isfinite (value) ? (int) juce::jlimit (-1.0e6f, 1.0e6f, value) : 0;
}

// A parameter's current value in its own units, snapped to a legal value; `fallback` when the
// parameter is missing or its value is not a number.
inline float currentRealValue (const juce::RangedAudioParameter* parameter, float fallback) noexcept
{
    if (parameter == nullptr)
        return fallback;

    const auto normalised = parameter->getValue();
    if (! std::isfinite (normalised))
        return fallback;

    const auto& range = parameter->getNormalisableRange();
    return range.snapToLegalValue (range.convertFrom0to1 (juce::jlimit (0.0f, 1.0f, normalised)));
}

// Writes a value in the parameter's own units as one complete change gesture, as a user's edit
// reaches the host; a missing parameter is skipped.
inline void writeWithGesture (juce::RangedAudioParameter* parameter, float value)
{
    if (parameter == nullptr)
        return;

    const auto& range = parameter->getNormalisableRange();
    parameter->beginChangeGesture();
    parameter->setValueNotifyingHost (range.convertTo0to1 (range.snapToLegalValue (value)));
    parameter->endChangeGesture();
}
