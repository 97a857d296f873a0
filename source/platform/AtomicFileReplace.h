#pragma once

#include <juce_core/juce_core.h>

namespace platform
{
// Puts `replacement` where `target` is in one step: a reader sees either the old target or the
// whole replacement, never neither. Both must lie in the same folder (the same volume). On
// failure both files stay as they were.
bool replaceFileAtomically (const juce::File& replacement, const juce::File& target);
} // namespace platform
