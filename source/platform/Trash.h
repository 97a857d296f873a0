#pragma once

#include "platform/FileIdentity.h"

#include <juce_core/juce_core.h>

// Removing what a user asked to remove: a file to the trash (the freedesktop protocol on Linux,
// the drive's bin on Windows) or for good, each only while the name still holds the file the user
// was asked about, and a pack folder left empty.
namespace platform
{
enum class RemoveOutcome
{
    removed,
    targetChanged, // the name holds another file than the one expected, or none: nothing removed
    busy,          // the folder's lock could not be had within its wait: nothing removed
    failed         // the disk refused: nothing removed
};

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

// Deletes `file` for good, but only while it is still the file of identity `expected`, checked
// under the folder's lock (ScopedFileCheck), so no write that takes it puts another file there
// between the check and the removal.
RemoveOutcome deleteFileChecked (const juce::File& file, const FileIdentity& expected);

// Removes `folder` when it is empty, under the lock every write there takes and, alone, the lock
// on the folder that holds it (ScopedHolderLock), so that no write is putting a file into it
// meanwhile, nor making or finding it to write there. False when it is not empty, busy, or the
// disk refused.
bool removeFolderIfEmpty (const juce::File& folder);

// Removes what a move of a file from `originals` (at any depth) with the `extension` into the trash
// left when it was killed half-way: an info file whose file never arrived, and a temporary file of
// a copy into a trash on another volume. Only names the moves make, never anything another
// program trashed, and only while no such move is under way (see removeLeftoverTemporaries).
// Returns how many went. Only on Linux: elsewhere the system's bin does the moving.
int removeTrashLeftovers (const juce::File& originals, const juce::String& extension);

// The folder moveFileToTrash uses on Linux, or the empty file elsewhere or without a home.
juce::File getTrashFolder();

// A path as a trashinfo "Path" value: percent-encoded UTF-8, with "/" and the characters that
// need no escaping left as they are.
juce::String encodeTrashInfoPath (const juce::String& path);
} // namespace platform
