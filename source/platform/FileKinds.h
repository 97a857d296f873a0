#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

namespace platform
{
// True when `file` is a regular file, links followed. A named pipe, a device or a socket with a
// file's name is not: reading one can wait for ever or never end.
bool isRegularFile (const juce::File& file);

// True when anything at all has this name in its folder, a link that leads nowhere included
// (juce::File::exists follows links, so it misses those, and a new file cannot take the name).
bool nameIsTaken (const juce::File& file);

// Reads the whole of `file` into `contents` when it is a regular file of at most `maxBytes`
// bytes; false (and `contents` empty) when it is anything else, larger, or unreadable. Never waits on a named pipe: the kind of file
// is checked on the opened file itself, so it cannot change between the check and the read.
bool readRegularFile (const juce::File& file, size_t maxBytes, juce::MemoryBlock& contents);
} // namespace platform
