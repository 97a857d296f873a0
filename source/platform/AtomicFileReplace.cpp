#include "platform/AtomicFileReplace.h"

#include "platform/FileKinds.h"
#include "platform/FolderListing.h"

#include <cstring>
#include <optional>

#if JUCE_WINDOWS
 #include <windows.h>
#else
 #include <cerrno>
 #include <cstdio>
 #include <fcntl.h>
 #include <sys/file.h>
 #include <sys/stat.h>
 #include <unistd.h>
#endif

namespace platform
{
namespace
{
constexpr int maxTemporaryNameTries = 100;
// How often a write makes its folder again when it finds it removed (a pack folder emptied by a
// delete in another process) before it gives up.
constexpr int maxFolderRemakes = 8;
// A write takes well under a second; a temporary file this old, on a disk without locks, was left
// by one that never finished.
constexpr int staleTemporaryMinutes = 10;




enum class TemporaryWrite
{
    notCreated,
    failed, // created, but not every byte reached the disk
    written
};

const char* const temporaryExtension = ".tmp";
constexpr int maxRandomDigits = 16;
// Most file systems take names of up to 255 bytes.
constexpr int maxFileNameBytes = 255;

// The end of `name` that fits in `maxBytes` bytes of UTF-8, cut between characters.
juce::String lastBytesOf (const juce::String& name, int maxBytes)
{
    auto end = name;
    while ((int) end.getNumBytesAsUTF8() > maxBytes)
        end = end.substring (juce::jmax (1, ((int) end.getNumBytesAsUTF8() - maxBytes) / 4));
    return end;
}

juce::File makeTemporarySibling (const juce::File& target)
{
    // Hidden, so a folder listing in the meantime does not show a half-written file. A target
    // whose own name is near the limit gives only its end, which keeps its extension.
    const auto digits = juce::String::toHexString (juce::Random::getSystemRandom().nextInt64());
    const int room = maxFileNameBytes - 2 - maxRandomDigits - (int) std::strlen (temporaryExtension);
    return target.getSiblingFile ("." + lastBytesOf (target.getFileName(), room) + "." + digits + temporaryExtension);
}

#if ! JUCE_WINDOWS
bool writeAll (int fd, const char* bytes, size_t size)
{
    while (size > 0)
    {
        const auto written = ::write (fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) // a full disk or a size limit ends here
            return false;
        bytes += written;
        size -= (size_t) written;
    }
    return true;
}

// Creates the temporary file exclusively, so nothing else's file is ever written through.
TemporaryWrite writeTemporary (const juce::File& temporary, const void* data, size_t size)
{
    const int fd = ::open (temporary.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return TemporaryWrite::notCreated;

    const bool ok = writeAll (fd, static_cast<const char*> (data), size) && ::fsync (fd) == 0;
    return (::close (fd) == 0) && ok ? TemporaryWrite::written : TemporaryWrite::failed;
}

// The errors of a file system that has no such call (FAT, exFAT, many network and FUSE mounts),
// as opposed to one that refused this target.
bool isUnsupported (int error)
{
    return error == EPERM || error == ENOSYS || error == EINVAL || error == EOPNOTSUPP || error == ENOTSUP;
}

// Makes a rename into the folder reach the disk now, unless the caller does that once for many.
void synced (const ScopedFolderWriteLock& lock, FolderSync sync)
{
    if (sync == FolderSync::eachWrite)
        lock.syncFolder();
}

WriteOutcome renamed (const char* from, const char* to, const ScopedFolderWriteLock& lock, FolderSync sync)
{
    if (std::rename (from, to) != 0)
        return WriteOutcome::failed;
    synced (lock, sync);
    return WriteOutcome::written;
}

int linkThenRemove (const char* from, const char* to)
{
    if (::link (from, to) != 0)
        return -1;
    ::unlink (from);
    return 0;
}

#ifdef RENAME_NOREPLACE
int renameWithoutReplacing (const char* from, const char* to)
{
    return ::renameat2 (AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}
#endif

enum class NoReplaceMove
{
    moved,
    taken,       // the target exists: nothing moved
    unsupported, // the disk has none of these calls (FAT, exFAT, many network mounts)
    failed
};

// Moves `from` to `to` with the first call the disk has that refuses an existing target, where
// rename() would replace it: a hard link (then the temporary's name goes), or a rename told not
// to replace.
NoReplaceMove moveWithoutReplacing (const char* from, const char* to)
{
    using Move = int (*) (const char*, const char*);
    const Move moves[] {
        linkThenRemove,
       #ifdef RENAME_NOREPLACE
        renameWithoutReplacing,
       #endif
    };

    for (const auto move : moves)
    {
        if (move (from, to) == 0)
            return NoReplaceMove::moved;
        if (errno == EEXIST)
            return NoReplaceMove::taken;
        if (! isUnsupported (errno))
            return NoReplaceMove::failed;
    }
    return NoReplaceMove::unsupported;
}

#ifdef RENAME_EXCHANGE
// Where the folder cannot be locked, a write that may replace only the file it was asked about
// swaps the new file in and then looks at what it took out: when that is not the expected file
// (another program wrote the name since the check), it swaps the two back, so the other file
// keeps the name and only the new one is dropped. `keepTemporary` is set when the swap back
// failed and the temporary's name now holds the other program's file.
std::optional<WriteOutcome> exchangeIntoPlace (const char* from, const char* to, const TargetRule& rule,
                                               const juce::File& temporary, const ScopedFolderWriteLock& lock,
                                               FolderSync sync, bool& keepTemporary)
{
    if (::renameat2 (AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE) != 0)
    {
        if (errno == ENOENT)
            return WriteOutcome::targetTaken; // the asked-about file is gone
        if (isUnsupported (errno))
            return std::nullopt;
        return WriteOutcome::failed;
    }

    if (getFileIdentity (temporary).holdsSameAs (rule.expectedFile()))
    {
        ::unlink (from);
        synced (lock, sync);
        return WriteOutcome::written;
    }

    if (::renameat2 (AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE) != 0 && std::rename (from, to) != 0)
        keepTemporary = true;
    return WriteOutcome::targetTaken;
}
#endif

// Called with the folder's lock held (or where the disk has none). The rule is checked again
// right before the move: a program that takes no lock may have acted since.
WriteOutcome moveIntoPlace (const juce::File& temporary, const juce::File& target, const TargetRule& rule,
                            const ScopedFolderWriteLock& lock, FolderSync sync, bool& keepTemporary)
{
    const auto* from = temporary.getFullPathName().toRawUTF8();
    const auto* to = target.getFullPathName().toRawUTF8();

    if (! rule.allows (target))
        return WriteOutcome::targetTaken;
    if (! rule.needsNoFile())
    {
       #ifdef RENAME_EXCHANGE
        if (rule.replacesOnlyOneFile() && ! lock.isHeld())
        {
            if (const auto exchanged = exchangeIntoPlace (from, to, rule, temporary, lock, sync, keepTemporary))
                return *exchanged;
            // No exchange on this disk either: the check comes again right before the rename,
            // which leaves only the moment between the two calls.
            if (! rule.allows (target))
                return WriteOutcome::targetTaken;
        }
       #endif
        return renamed (from, to, lock, sync);
    }

    switch (moveWithoutReplacing (from, to))
    {
        case NoReplaceMove::moved:       synced (lock, sync); return WriteOutcome::written;
        case NoReplaceMove::taken:       return WriteOutcome::targetTaken;
        case NoReplaceMove::failed:      return WriteOutcome::failed;
        case NoReplaceMove::unsupported: break;
    }

    // Neither call exists on this disk (FAT, exFAT): a plain rename would replace a file that
    // appeared since the check, so it runs only under the lock every writer here takes, and only
    // while the name is still free.
    if (! lock.isHeld())
        return WriteOutcome::failed;
    if (nameIsTaken (target))
        return WriteOutcome::targetTaken;
    return renamed (from, to, lock, sync);
}
#else
// Creates the temporary file exclusively (CREATE_NEW fails when anything has the name), so
// nothing else's file is ever written through.
TemporaryWrite writeTemporary (const juce::File& temporary, const void* data, size_t size)
{
    const auto handle = CreateFileW (temporary.getFullPathName().toWideCharPointer(), GENERIC_WRITE, 0, nullptr,
                                     CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return TemporaryWrite::notCreated;

    bool ok = true;
    for (auto* bytes = static_cast<const char*> (data); ok && size > 0;)
    {
        DWORD written = 0;
        const auto chunk = (DWORD) juce::jmin (size, (size_t) 1 << 30);
        ok = WriteFile (handle, bytes, chunk, &written, nullptr) != 0 && written > 0; // a full disk ends here
        bytes += written;
        size -= written;
    }
    ok = ok && FlushFileBuffers (handle) != 0;
    return CloseHandle (handle) != 0 && ok ? TemporaryWrite::written : TemporaryWrite::failed;
}

WriteOutcome moveIntoPlace (const juce::File& temporary, const juce::File& target, const TargetRule& rule,
                            const ScopedFolderWriteLock&, FolderSync, bool&)
{
    if (! rule.allows (target))
        return WriteOutcome::targetTaken;

    // Without MOVEFILE_REPLACE_EXISTING the move itself refuses an existing target.
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (rule.needsNoFile() ? 0 : MOVEFILE_REPLACE_EXISTING);
    if (MoveFileExW (temporary.getFullPathName().toWideCharPointer(), target.getFullPathName().toWideCharPointer(), flags) != 0)
        return WriteOutcome::written;
    return GetLastError() == ERROR_ALREADY_EXISTS || GetLastError() == ERROR_FILE_EXISTS ? WriteOutcome::targetTaken
                                                                                        : WriteOutcome::failed;
}
#endif
} // namespace


bool replaceFileAtomically (const juce::File& replacement, const juce::File& target)
{
    // juce::File::moveFileTo deletes the target first and replaceFileIn falls back to copying
    // over it, so either can lose the old file when the move then fails.
   #if JUCE_WINDOWS
    return MoveFileExW (replacement.getFullPathName().toWideCharPointer(),
                        target.getFullPathName().toWideCharPointer(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
   #else
    return std::rename (replacement.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0;
   #endif
}

bool TargetRule::allows (const juce::File& target) const
{
    if (! only)
        return true;
    if (! expected.exists)
        return ! nameIsTaken (target);
    return getFileIdentity (target) == expected;
}

juce::String getTargetNameOfTemporary (const juce::String& temporaryName)
{
    if (! temporaryName.startsWithChar ('.') || ! temporaryName.endsWith (temporaryExtension))
        return {};

    const auto inner = temporaryName.substring (1, temporaryName.length() - (int) std::strlen (temporaryExtension));
    const auto dot = inner.lastIndexOfChar ('.');
    const auto digits = inner.substring (dot + 1);
    if (dot <= 0 || digits.isEmpty() || digits.length() > maxRandomDigits || ! digits.containsOnly ("0123456789abcdef"))
        return {};
    return inner.substring (0, dot);
}


int removeLeftoverTemporaries (const juce::File& folder, const juce::String& targetEnding,
                               const std::function<bool (const juce::File&)>& mayRemove)
{
    const auto candidates = findFilesBelow (folder, ".*" + juce::String (temporaryExtension), 0);
    if (candidates.isEmpty())
        return 0;

    const ScopedFolderWriteLock lock (folder);
    if (! lock.isUsable())
        return 0; // a write is under way there
    const auto now = juce::Time::getCurrentTime();

    int removed = 0;
    for (const auto& file : candidates)
    {
        if (! getTargetNameOfTemporary (file.getFileName()).endsWith (targetEnding) || file.isSymbolicLink()
            || ! isRegularFile (file) || (mayRemove && ! mayRemove (file)))
            continue;
        if (lock.isHeld() || now - file.getLastModificationTime() > juce::RelativeTime::minutes (staleTemporaryMinutes))
            removed += file.deleteFile() ? 1 : 0;
    }
    return removed;
}

void syncFolder (const juce::File& folder)
{
   #if ! JUCE_WINDOWS
    const int descriptor = ::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync (descriptor);
    ::close (descriptor);
   #else
    juce::ignoreUnused (folder);
   #endif
}

WriteOutcome writeFileChecked (const juce::File& target, const void* data, size_t size, const TargetRule& rule, FolderSync sync)
{
    const auto folder = target.getParentDirectory();
    if (target == juce::File() || target.isDirectory() || ! folder.isDirectory())
        return WriteOutcome::failed;

    for (int remade = 0; remade <= maxFolderRemakes; ++remade)
    {
        // Only a folder that was there when the write began is made again, and only the folder
        // itself, never what it lies in (another process may make it in the same moment).
        std::unique_ptr<ScopedFolderWriteLock> folderLock;
        {
            // A holder held by one removing an emptied folder for longer than this wait (stopped)
            // is gone past: the folder's own lock still guards the write.
            const ScopedHolderLock holder (folder.getParentDirectory(), false);
            if (! folder.isDirectory() && (! folder.getParentDirectory().isDirectory()
                                           || (folder.createDirectory().failed() && ! folder.isDirectory())))
                return WriteOutcome::failed;

            // Held from the temporary file to the rename: a scan that holds it knows that a
            // temporary file it finds is what a write killed half-way left.
            folderLock = lockFolderForWriting (folder);
        }
        const auto& lock = *folderLock;
        if (lock.isFolderGone())
            continue;
        if (! lock.isUsable())
            return WriteOutcome::busy;
        if (! rule.allows (target))
            return WriteOutcome::targetTaken;

        for (int attempt = 0; attempt < maxTemporaryNameTries; ++attempt)
        {
            const auto temporary = makeTemporarySibling (target);
            if (nameIsTaken (temporary))
                continue;

            const auto written = writeTemporary (temporary, data, size);
            if (written == TemporaryWrite::notCreated)
            {
                // Without a lock, another process may have removed the folder in this moment.
                if (! folder.isDirectory())
                    break;
                return WriteOutcome::failed;
            }

            bool keepTemporary = false;
            const auto outcome = written == TemporaryWrite::written ? moveIntoPlace (temporary, target, rule, lock, sync, keepTemporary)
                                                                    : WriteOutcome::failed;
            if (outcome != WriteOutcome::written && ! keepTemporary)
                temporary.deleteFile();
            return outcome;
        }
        if (folder.isDirectory())
            return WriteOutcome::failed;
    }
    return WriteOutcome::failed;
}
} // namespace platform
