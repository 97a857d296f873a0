#pragma once

#include <juce_core/juce_core.h>

#include <cmath>

// A choice or integer parameter's live value as an int, truncated toward zero. A value that is
// not a finite number (damaged automation) reads as 0 instead of reaching an undefined cast.
inline int truncatedValue (float value) noexcept
{
    return std::isfinite (value) ? (int) juce::jlimit (-1.0e6f, 1.0e6f, value) : 0;
}
