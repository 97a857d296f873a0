#pragma once

#include <juce_core/juce_core.h>

namespace platform
{
// The user's documents folder: on Linux XDG_DOCUMENTS_DIR from user-dirs.dirs (in
// $XDG_CONFIG_HOME, else ~/.config), then the environment's XDG_DOCUMENTS_DIR, then ~/Documents;
// on Windows the shell's personal folder. Only an existing folder counts. When none is found, the
// user's home folder; the empty file only when even that is unknown, so callers never land at the
// root of the file system.
juce::File getDocumentsFolder();

// The path of `file` with every symbolic link in it resolved, or the file as it is where the
// platform has no such links or the path does not exist. The empty file when the resolved path
// is not text (a link to a name that is not UTF-8).
juce::File getRealPath (const juce::File& file);
} // namespace platform
