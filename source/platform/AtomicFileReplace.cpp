#include "platform/AtomicFileReplace.h"

#include "platform/FileKinds.h"
#include "platform/FolderListing.h"

#include <cstring>
#include <mutex>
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
// A write holds its folder's lock for well under a second; one that is still held after this long
// belongs to a process that has stopped or is saving much, and the write reports the folder busy
// rather than hold the message thread (and the editor) any longer.
constexpr int lockWaitMilliseconds = 1000;
// How often a write makes its folder again when it finds it removed (a pack folder emptied by a
// delete in another process) before it gives up.
constexpr int maxFolderRemakes = 8;
// A write takes well under a second; a temporary file this old, on a disk without locks, was left
// by one that never finished.
constexpr int staleTemporaryMinutes = 10;

// The folder whose lock a write last waited for in vain, and when. Its holder has stopped, so the
// writes that follow there (an import's other presets) try once instead of each waiting the whole
// time again; the first write that gets the lock, or a while without tries, ends this.
struct StuckFolder
{
    std::mutex mutex;
    juce::String path;
    juce::uint32 lastTry = 0;
};

StuckFolder& stuckFolder()
{
    static StuckFolder stuck;
    return stuck;
}

int lockWaitFor (const juce::File& folder)
{
    auto& stuck = stuckFolder();
    const std::scoped_lock guard (stuck.mutex);
    const bool waitedInVain = stuck.path == folder.getFullPathName()
                              && juce::Time::getMillisecondCounter() - stuck.lastTry < (juce::uint32) lockWaitMilliseconds;
    return waitedInVain ? 0 : lockWaitMilliseconds;
}

void noteLockTry (const juce::File& folder, bool held)
{
    auto& stuck = stuckFolder();
    const std::scoped_lock guard (stuck.mutex);
    if (! held)
    {
        stuck.path = folder.getFullPathName();
        stuck.lastTry = juce::Time::getMillisecondCounter();
    }
    else if (stuck.path == folder.getFullPathName())
    {
        stuck.path.clear();
    }
}

// The lock on the folder that holds a write's folder (a pack folder's is the preset folder's):
// every write holds it shared while it makes its folder and takes that folder's lock, and the
// removal of an emptied folder holds it alone. So a folder is never removed between a write's
// making (or finding) it and the write's taking its lock; and a write that keeps finding its folder
// removed is never starved by a process that fills and empties it faster than the write's waiting
// tries come round.
class ScopedHolderLock
{
public:
    ScopedHolderLock (const juce::File& folder, bool alone)
    {
       #if ! JUCE_WINDOWS
        descriptor = ::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0)
            return;
        const auto giveUp = juce::Time::getMillisecondCounter() + (juce::uint32) lockWaitMilliseconds;
        for (;;)
        {
            if (::flock (descriptor, (alone ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0)
                return;
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK || juce::Time::getMillisecondCounter() >= giveUp)
            {
                busy = errno == EWOULDBLOCK;
                return;
            }
            juce::Thread::sleep (1);
        }
       #else
        juce::ignoreUnused (folder, alone);
       #endif
    }

    ~ScopedHolderLock()
    {
       #if ! JUCE_WINDOWS
        if (descriptor >= 0)
            ::close (descriptor);
       #endif
    }

    // True when another process held it for longer than a write waits.
    bool isBusy() const noexcept { return busy; }

    ScopedHolderLock (const ScopedHolderLock&) = delete;
    ScopedHolderLock& operator= (const ScopedHolderLock&) = delete;

private:
    int descriptor = -1;
    bool busy = false;
};

std::shared_ptr<const juce::MemoryBlock> readContents (const juce::File& file)
{
    auto bytes = std::make_shared<juce::MemoryBlock>();
    if (! readRegularFile (file, maxIdentityContentBytes, *bytes))
        return nullptr;
    return bytes;
}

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

    // link() refuses an existing target, where rename() would replace it.
    if (::link (from, to) == 0)
    {
        ::unlink (from);
        synced (lock, sync);
        return WriteOutcome::written;
    }
    if (errno == EEXIST)
        return WriteOutcome::targetTaken;
    if (! isUnsupported (errno))
        return WriteOutcome::failed;

   #ifdef RENAME_NOREPLACE
    if (::renameat2 (AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
    {
        synced (lock, sync);
        return WriteOutcome::written;
    }
    if (errno == EEXIST)
        return WriteOutcome::targetTaken;
    if (! isUnsupported (errno))
        return WriteOutcome::failed;
   #endif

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

#if ! JUCE_WINDOWS
FileIdentity getFileIdentity (const juce::File& file)
{
    struct stat info {};
    if (file.getFullPathName().isEmpty() || ::lstat (file.getFullPathName().toRawUTF8(), &info) != 0)
        return {};
    // The status change time moves with every write, rename and new link of the file (to the
    // second only, on some disks).
    FileIdentity identity { true, (juce::uint64) info.st_dev, (juce::uint64) info.st_ino,
                            (juce::int64) info.st_ctim.tv_sec * 1000000000 + (juce::int64) info.st_ctim.tv_nsec,
                            (juce::int64) info.st_size, nullptr };
    if (S_ISREG (info.st_mode))
        identity.contents = readContents (file);
    return identity;
}

ScopedFolderWriteLock::ScopedFolderWriteLock (const juce::File& folder, int waitMilliseconds)
{
    // A lock on the folder itself leaves nothing behind in it, and the system lets it go when the
    // process ends, however it ends.
    descriptor = ::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
    {
        gone = errno == ENOENT || errno == ENOTDIR;
        unsupported = true;
        return;
    }

    const auto giveUp = juce::Time::getMillisecondCounter() + (juce::uint32) juce::jmax (0, waitMilliseconds);
    for (;;)
    {
        if (::flock (descriptor, LOCK_EX | LOCK_NB) == 0)
        {
            held = true;
            // A folder removed (or removed and made again) before the lock was had takes no new
            // files under this lock: the writer makes it again and locks that.
            struct stat locked {}, named {};
            gone = ::fstat (descriptor, &locked) != 0 || locked.st_nlink == 0
                   || ::stat (folder.getFullPathName().toRawUTF8(), &named) != 0
                   || named.st_dev != locked.st_dev || named.st_ino != locked.st_ino;
            return;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
        {
            unsupported = true;
            return;
        }
        if (juce::Time::getMillisecondCounter() >= giveUp)
            return;
        juce::Thread::sleep (2);
    }
}

ScopedFolderWriteLock::~ScopedFolderWriteLock()
{
    if (descriptor >= 0)
        ::close (descriptor); // lets the lock go
}

void ScopedFolderWriteLock::syncFolder() const
{
    if (descriptor >= 0)
        ::fsync (descriptor);
}
#else
FileIdentity getFileIdentity (const juce::File& file)
{
    const auto handle = CreateFileW (file.getFullPathName().toWideCharPointer(), 0,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};

    BY_HANDLE_FILE_INFORMATION info {};
    const bool known = GetFileInformationByHandle (handle, &info) != 0;
    CloseHandle (handle);
    if (! known)
        return { true, 0, 0, 0, 0, nullptr };
    FileIdentity identity { true, (juce::uint64) info.dwVolumeSerialNumber,
                            ((juce::uint64) info.nFileIndexHigh << 32) | (juce::uint64) info.nFileIndexLow,
                            ((juce::int64) info.ftLastWriteTime.dwHighDateTime << 32) | (juce::int64) info.ftLastWriteTime.dwLowDateTime,
                            ((juce::int64) info.nFileSizeHigh << 32) | (juce::int64) info.nFileSizeLow, nullptr };
    if ((info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0)
        identity.contents = readContents (file);
    return identity;
}

// The moves used there refuse an existing target by themselves; no lock is offered.
ScopedFolderWriteLock::ScopedFolderWriteLock (const juce::File&, int) : unsupported (true) {}
ScopedFolderWriteLock::~ScopedFolderWriteLock() = default;
void ScopedFolderWriteLock::syncFolder() const {}
#endif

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

std::unique_ptr<ScopedFolderWriteLock> lockFolderForWriting (const juce::File& folder)
{
    auto lock = std::make_unique<ScopedFolderWriteLock> (folder, lockWaitFor (folder));
    if (! lock->isUnsupported())
        noteLockTry (folder, lock->isHeld());
    return lock;
}

int removeLeftoverTemporaries (const juce::File& folder, const juce::String& targetEnding,
                               const std::function<bool (const juce::File&)>& mayRemove)
{
    const auto candidates = findFilesBelow (folder, ".*" + juce::String (temporaryExtension), 0);
    if (candidates.isEmpty())
        return 0;

    const ScopedFolderWriteLock lock (folder);
    if (! lock.isHeld() && ! lock.isUnsupported())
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

bool removeFolderIfEmpty (const juce::File& folder)
{
    if (folder == juce::File())
        return false;
    // No write is between making (or finding) the folder and taking its lock while this is held,
    // and none holds the folder's lock when this one is had at once.
    const ScopedHolderLock holder (folder.getParentDirectory(), true);
    if (holder.isBusy())
        return false;
    const ScopedFolderWriteLock lock (folder);
    if (lock.isFolderGone() || (! lock.isHeld() && ! lock.isUnsupported()) || ! isFolderEmpty (folder))
        return false;
   #if JUCE_WINDOWS
    return folder.deleteFile();
   #else
    return ::rmdir (folder.getFullPathName().toRawUTF8()) == 0;
   #endif
}

RemoveOutcome deleteFileChecked (const juce::File& file, const FileIdentity& expected)
{
    if (! expected.exists || file == juce::File())
        return RemoveOutcome::targetChanged;

    const auto lock = lockFolderForWriting (file.getParentDirectory());
    if (! lock->isHeld() && ! lock->isUnsupported())
        return RemoveOutcome::busy;
    if (getFileIdentity (file) != expected)
        return RemoveOutcome::targetChanged;

   #if JUCE_WINDOWS
    return DeleteFileW (file.getFullPathName().toWideCharPointer()) != 0 ? RemoveOutcome::removed : RemoveOutcome::failed;
   #else
    if (::unlink (file.getFullPathName().toRawUTF8()) != 0)
        return RemoveOutcome::failed;
    lock->syncFolder();
    return RemoveOutcome::removed;
   #endif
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
        if (! lock.isHeld() && ! lock.isUnsupported())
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
