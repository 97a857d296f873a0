#pragma once

#include <juce_core/juce_core.h>

namespace platform
{
// A folder for short-lived files that only the current user can open, so that no other user can
// plant a file or a link under a name the program is about to write. The empty file when no such
// folder can be had.
juce::File getPrivateTempFolder();

// True when `folder` is a real folder (not a link) that the current user owns and that nobody
// else may enter or list.
bool isPrivateFolder (const juce::File& folder);
} // namespace platform
