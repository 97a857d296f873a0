#pragma once

#include <juce_core/juce_core.h>

namespace platform
{
// How many folder levels below the starting folder a listing enters: far more than any pack
// layout needs, and a tree made to be endless is cut off there rather than holding the caller.
constexpr int maxListingDepth = 64;

// The files in `folder` and its sub-folders, down to `maxDepth` levels, whose names match one of
// the ';'-separated `wildcards` (letter case as the file system compares names). Hidden files
// count. Anything that is not a folder is a file here, a link to one included (its target may
// lie anywhere: callers check); a folder reached through a link is neither listed nor entered,
// so no link loop is followed. On Linux, where a name is any bytes, an entry whose name is not
// well-formed UTF-8 (isWellFormedUtf8) is left out, and everything below it: no text is ever
// made of such a name.
juce::Array<juce::File> findFilesBelow (const juce::File& folder, const juce::String& wildcards,
                                        int maxDepth = maxListingDepth);

// True when `folder` can be opened and holds no entry at all, entries whose names are not text
// included.
bool isFolderEmpty (const juce::File& folder);
} // namespace platform
