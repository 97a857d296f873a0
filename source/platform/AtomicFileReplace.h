#pragma once

#include "platform/FileIdentity.h"

#include <juce_core/juce_core.h>

#include <cstddef>
#include <functional>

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

// What a write may find at its target and replace: anything, nothing, or only the one file a
// user was asked about (nothing, when the question found no file there).
class TargetRule
{
public:
    TargetRule (ExistingTarget existing) noexcept : only (existing == ExistingTarget::keep), expected() {}
    static TargetRule onlyFile (const FileIdentity& file) noexcept { return TargetRule (file); }

    // Reads what has the name (and what it holds) only when the rule depends on it.
    bool allows (const juce::File& target) const;
    bool needsNoFile() const noexcept { return only && ! expected.exists; }
    // True when only one existing file may be replaced.
    bool replacesOnlyOneFile() const noexcept { return only && expected.exists; }
    const FileIdentity& expectedFile() const noexcept { return expected; }

private:
    explicit TargetRule (const FileIdentity& file) noexcept : only (true), expected (file) {}

    bool only;
    FileIdentity expected;
};

enum class WriteOutcome
{
    written,
    targetTaken, // the target held what the rule does not allow: nothing was written
    busy,        // another write held the folder's lock for longer than a write waits: nothing was written
    failed       // the disk refused: nothing was written
};

// Writes `size` bytes to a new hidden file beside `target`, flushes it to the disk and only then
// moves it into place, so the target is either the old file or the complete new one. Written
// only when every byte reached the target; any other outcome leaves no temporary file behind.
// On Linux every write of this kind in one folder, by any process, holds that folder's lock
// (ScopedFolderWriteLock) from its temporary file to its rename, so the check of what has the name
// and the rename are one step for them all, also where the disk has neither hard links nor a
// rename that refuses to replace; the rule is checked again right before the rename, for programs
// that take no lock. Where the disk refuses the lock, a write that may replace only one file swaps
// the new file in with a rename that exchanges the two (where the disk has one) and then sees
// whether what it took out is that file, putting it back when not. Windows has no such lock: there
// a move that may replace nothing refuses an existing target by itself, and the rule is checked
// right before any other move. The target's folder must be there; one removed meanwhile (a pack
// whose last preset was deleted) is made again.
enum class FolderSync
{
    eachWrite, // the folder is synced after the rename, so the new name itself is durable at once
    byCaller   // the caller syncs the folder once after many writes (syncFolder)
};

WriteOutcome writeFileChecked (const juce::File& target, const void* data, size_t size, const TargetRule& rule,
                               FolderSync sync = FolderSync::eachWrite);

// Makes the entries of `folder` (names given by renames into it) reach the disk.
void syncFolder (const juce::File& folder);

inline bool writeFileAtomically (const juce::File& target, const void* data, size_t size,
                                 ExistingTarget existing = ExistingTarget::replace)
{
    return writeFileChecked (target, data, size, existing) == WriteOutcome::written;
}

// When `temporaryName` is the name of a temporary file writeFileChecked makes, the name of the
// target it was written for (only its end, when the whole would not fit in a file name); else
// empty. A write killed half-way leaves such a file behind.
juce::String getTargetNameOfTemporary (const juce::String& temporaryName);

// Removes from `folder` (not below it) the temporary files writeFileChecked made there for targets
// whose names end in `targetEnding`, which a write killed half-way leaves: only regular files of
// that naming, never through a link, never one `mayRemove` (when given) refuses, and only while no
// such write is under way there (the folder's lock had without waiting) or, where the disk has no
// locks, once they are older than any write takes. Returns how many went.
int removeLeftoverTemporaries (const juce::File& folder, const juce::String& targetEnding,
                               const std::function<bool (const juce::File&)>& mayRemove = {});
} // namespace platform
