#pragma once

#include "platform/AtomicFileReplace.h"

#include <juce_core/juce_core.h>

namespace platform
{
// Moves a file to the user's trash, where the file browser can restore it. On Linux this is the
// freedesktop.org home trash ($XDG_DATA_HOME/Trash, else ~/.local/share/Trash): the file goes
// to files/ under a free name and info/<name>.trashinfo records its original path and the
// deletion date. On Windows the drive's bin, only where the bin keeps the file (a drive without
// one would destroy it): elsewhere it stays. False when the file stays where it was.
bool moveFileToTrash (const juce::File& file);

// As moveFileToTrash, but only while the name still holds the file of identity `expected` (as a
// user was asked about it): the check and the move are one step for every write that takes the
// folder's lock (writeFileChecked). A trash on another volume gets its copy before the lock is
// taken; the lock is then held only to check again and remove the file.
RemoveOutcome moveFileToTrashChecked (const juce::File& file, const FileIdentity& expected);

// The folder moveFileToTrash uses on Linux, or the empty file elsewhere or without a home.
juce::File getTrashFolder();

// A path as a trashinfo "Path" value: percent-encoded UTF-8, with "/" and the characters that
// need no escaping left as they are.
juce::String encodeTrashInfoPath (const juce::String& path);
} // namespace platform
