#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <memory>

// Which file has a name, and the folder lock under which that is checked: what the writer
// (AtomicFileReplace) and the removals (Trash) both need to act only on the file a user was asked
// about. Every step of theirs that replaces or removes a file holds its folder's lock from the
// check of what has the name to the step itself, so for all of them, in any process, the check and
// the step are one.
namespace platform
{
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

// The lock every step that writes or removes a file in `folder` holds, in this process or another
// (on the folder itself, so it leaves nothing behind, and the system lets it go when the process
// ends, however it ends). Tried at once, then every few milliseconds until `waitMilliseconds` have
// passed: isHeld is false when another step held it all that time or the disk has no such locks.
// Windows offers none here: there the moves refuse an existing target by themselves, and every
// check comes right before its step.
class ScopedFolderWriteLock
{
public:
    explicit ScopedFolderWriteLock (const juce::File& folder, int waitMilliseconds = 0);
    ~ScopedFolderWriteLock();

    bool isHeld() const noexcept { return held; }
    // True when the disk offers no lock at all (as opposed to one another step holds).
    bool isUnsupported() const noexcept { return unsupported; }
    // True when a step may go on: the lock is held, or the disk offers none (each check then comes
    // right before its step). False only while another step holds it.
    bool isUsable() const noexcept { return held || unsupported; }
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

// The lock of `folder`, waited for as a write waits (not at all where a step lately waited there
// in vain, since its holder has stopped).
std::unique_ptr<ScopedFolderWriteLock> lockFolderForWriting (const juce::File& folder);

// The lock on the folder that holds a write's folder (a pack folder's is the preset folder's):
// every write holds it shared while it makes (or finds) its folder and takes that folder's lock,
// and the removal of an emptied folder holds it alone. So a folder is never removed between a
// write's finding it and the write's taking its lock, and a write that keeps finding its folder
// removed is never starved by a process that fills and empties it faster than the write's tries
// come round. Waited for as a write waits; one held longer than that (its holder stopped) is gone
// past, since the folder's own lock still guards the write.
class ScopedHolderLock
{
public:
    ScopedHolderLock (const juce::File& folder, bool alone);
    ~ScopedHolderLock();

    // True when another process held it for longer than a write waits.
    bool isBusy() const noexcept { return busy; }

    ScopedHolderLock (const ScopedHolderLock&) = delete;
    ScopedHolderLock& operator= (const ScopedHolderLock&) = delete;

private:
    int descriptor = -1;
    bool busy = false;
};

enum class FileCheck
{
    unchanged, // the name still holds the expected file
    changed,   // it holds another file, or nothing
    busy       // another step held the folder's lock for longer than a write waits
};

// A step on `file` that may act only while the name holds the file of identity `expected` (what a
// user was asked about): takes the folder's lock as a write waits for it and compares under it.
// While this lives no step that takes the lock puts another file there, so a step taken on
// `unchanged` acts on the very file checked.
class ScopedFileCheck
{
public:
    ScopedFileCheck (const juce::File& file, const FileIdentity& expected);

    FileCheck getResult() const noexcept { return result; }
    // After the step: makes the folder's entries (a rename or a removal) reach the disk.
    void syncFolder() const { lock->syncFolder(); }

private:
    std::unique_ptr<ScopedFolderWriteLock> lock;
    FileCheck result = FileCheck::changed;
};
} // namespace platform
