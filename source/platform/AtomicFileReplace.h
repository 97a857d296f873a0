#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <functional>
#include <memory>

namespace platform
{
// Puts `replacement` where `target` is in one step: a reader sees either the old target or the
// whole replacement, never neither. Both must lie in the same folder (the same volume). On
// failure both files stay as they were.
bool replaceFileAtomically (const juce::File& replacement, const juce::File& target);

// Which file has a name, and as it was: the same identity later means the very same file with
// nothing written to it since, not merely one of the same name. A disk hands the number of a
// removed file to the next new one at once, may keep times only to the second, and on a disk that
// ignores case each spelling of a name may get a number of its own; so what the file holds counts
// too, and a file with other contents is another file whatever its number, time and size say.
// `exists` is false when nothing at all has the name; a link is itself, not its target.
struct FileIdentity
{
    bool exists = false;
    juce::uint64 device = 0, index = 0;
    juce::int64 changed = 0, size = 0;
    // The file's bytes, or null when they could not be read (not a regular file, too large,
    // unreadable): such a file is told apart by the rest alone.
    std::shared_ptr<const juce::MemoryBlock> contents;

    // What the file holds is the same: the same bytes on the same disk (or, when they could not be
    // read, the same file number and size). The file's number and last change are left out, since
    // moving a file (a rename or an exchange) may change them on some disks.
    bool holdsSameAs (const FileIdentity& other) const noexcept
    {
        if (exists != other.exists || ! exists)
            return exists == other.exists;
        if (device != other.device)
            return false;
        if (contents != nullptr && other.contents != nullptr)
            return *contents == *other.contents;
        return contents == other.contents && index == other.index && size == other.size;
    }

    bool operator== (const FileIdentity& other) const noexcept
    {
        return holdsSameAs (other) && (! exists || (index == other.index && changed == other.changed && size == other.size));
    }
    bool operator!= (const FileIdentity& other) const noexcept { return ! operator== (other); }
};

// Files larger than this are identified without their contents (no preset or pack is as large).
constexpr size_t maxIdentityContentBytes = 64 * 1024 * 1024;

FileIdentity getFileIdentity (const juce::File& file);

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
// Every write of this kind in one folder, by any process, holds that folder's lock from its
// temporary file to its rename, so the check of what has the name and the rename are one step for
// them all, also where the disk has neither hard links nor a rename that refuses to replace.
// Where the disk refuses the lock, a write that may replace only one file swaps the new file in
// with a rename that exchanges the two (where the disk has one) and then sees whether what it
// took out is that file, putting it back when not. The target's folder must be there; one
// removed meanwhile (a pack whose last preset was deleted) is made again.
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

// Holds the lock writeFileChecked takes on `folder`, so that no such write runs there meanwhile,
// in this process or another: a temporary file found there then belongs to a write that will never
// finish. Never waits: isHeld is false when a write is under way or the disk has no such locks.
class ScopedFolderWriteLock
{
public:
    explicit ScopedFolderWriteLock (const juce::File& folder, int waitMilliseconds = 0);
    ~ScopedFolderWriteLock();

    bool isHeld() const noexcept { return held; }
    // True when the disk offers no lock at all (as opposed to one another write holds).
    bool isUnsupported() const noexcept { return unsupported; }
    // True when the folder is not there (any more): it did not exist, or it was removed or
    // replaced by another folder of its name while the lock was being taken.
    bool isFolderGone() const noexcept { return gone; }
    // Makes the folder's entries (a rename into it) reach the disk.
    void syncFolder() const;

    ScopedFolderWriteLock (const ScopedFolderWriteLock&) = delete;
    ScopedFolderWriteLock& operator= (const ScopedFolderWriteLock&) = delete;

private:
    int descriptor = -1;
    bool held = false, unsupported = false, gone = false;
};

// The lock writeFileChecked takes on `folder`, waited for as a write waits (not at all where a
// write lately waited there in vain). The caller may go on only when it isHeld() or the disk
// offers no locks (isUnsupported()); anything else means another write holds it.
std::unique_ptr<ScopedFolderWriteLock> lockFolderForWriting (const juce::File& folder);

enum class RemoveOutcome
{
    removed,
    targetChanged, // the name holds another file than the one expected, or none: nothing removed
    busy,          // the folder's lock could not be had within its wait: nothing removed
    failed         // the disk refused: nothing removed
};

// Removes `folder` when it is empty, under the lock every write there takes, so that no write is
// putting a file into it meanwhile, nor making or finding it to write there. False when it is not
// empty, busy, or the disk refused.
bool removeFolderIfEmpty (const juce::File& folder);

// Deletes `file` for good, but only while it is still the file of identity `expected`. Under the
// folder's lock, so no write of this kind puts another file there between the check and the
// removal. Where the disk has no locks the check comes right before the removal.
RemoveOutcome deleteFileChecked (const juce::File& file, const FileIdentity& expected);
} // namespace platform
