#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <optional>

namespace platform
{
// True when the bytes are well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing beyond U+10FFFF, no NUL. On Linux a file name or an environment
// value is any bytes; the framework's decoder reads anything else as fewer characters than it
// then copies bytes, overrunning the string it made, so no juce::String may be made of them.
bool isWellFormedUtf8 (const char* bytes, size_t size) noexcept;

// An environment variable's value, or nothing when it is unset or not well-formed UTF-8.
std::optional<juce::String> getEnvironmentText (const char* name);

// The user's home folder: HOME, else the account's own. The empty file when it is unknown, not a
// folder, or its path is not text (the framework's own look-up would overrun on that).
juce::File getHomeFolder();

// The file an absolute path names, or the empty file. The framework counts "~" and "~/..." as
// absolute and expands them from HOME, read unchecked; here they come from getHomeFolder, and
// name nothing without one.
juce::File fileFromAbsolutePath (const juce::String& path);
} // namespace platform
