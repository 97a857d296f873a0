#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

namespace platform
{
// Puts `replacement` where `target` is in one step: a reader sees either the old target or the
// whole replacement, never neither. Both must lie in the same folder (the same volume). On
// failure both files stay as they were.
bool replaceFileAtomically (const juce::File& replacement, const juce::File& target);

enum class ExistingTarget
{
    replace, // an old file at the target is replaced whole
    keep     // the write fails when the target exists, even if it appeared a moment ago
};

// Writes `size` bytes to a new hidden file beside `target`, flushes it to the disk and only then
// moves it into place, so the target is either the old file or the complete new one. True only
// when every byte reached the target; a failed write leaves no temporary file behind.
bool writeFileAtomically (const juce::File& target, const void* data, size_t size,
                          ExistingTarget existing = ExistingTarget::replace);

// When `temporaryName` is the name of a temporary file writeFileAtomically makes, the name of the
// target it was written for; else empty. A write killed half-way leaves such a file behind.
juce::String getTargetNameOfTemporary (const juce::String& temporaryName);
} // namespace platform
