#include "platform/AtomicFileReplace.h"

#include "platform/FileKinds.h"

#include <cstring>
#include <mutex>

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
// belongs to a process that has stopped, and the write fails rather than wait on.
constexpr int lockWaitMilliseconds = 5000;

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

WriteOutcome renamed (const char* from, const char* to, const ScopedFolderWriteLock& lock)
{
    if (std::rename (from, to) != 0)
        return WriteOutcome::failed;
    lock.syncFolder();
    return WriteOutcome::written;
}

// Called with the folder's lock held (or where the disk has none). The rule is checked again
// right before the move: a program that takes no lock may have acted since.
WriteOutcome moveIntoPlace (const juce::File& temporary, const juce::File& target, const TargetRule& rule,
                            const ScopedFolderWriteLock& lock)
{
    const auto* from = temporary.getFullPathName().toRawUTF8();
    const auto* to = target.getFullPathName().toRawUTF8();

    if (! rule.allows (getFileIdentity (target)))
        return WriteOutcome::targetTaken;
    if (! rule.needsNoFile())
        return renamed (from, to, lock);

    // link() refuses an existing target, where rename() would replace it.
    if (::link (from, to) == 0)
    {
        ::unlink (from);
        lock.syncFolder();
        return WriteOutcome::written;
    }
    if (errno == EEXIST)
        return WriteOutcome::targetTaken;
    if (! isUnsupported (errno))
        return WriteOutcome::failed;

   #ifdef RENAME_NOREPLACE
    if (::renameat2 (AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
    {
        lock.syncFolder();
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
    return renamed (from, to, lock);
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
                            const ScopedFolderWriteLock&)
{
    if (! rule.allows (getFileIdentity (target)))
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
    // The status change time moves with every write, rename and new link of the file.
    return { true, (juce::uint64) info.st_dev, (juce::uint64) info.st_ino,
             (juce::int64) info.st_ctim.tv_sec * 1000000000 + (juce::int64) info.st_ctim.tv_nsec, (juce::int64) info.st_size };
}

ScopedFolderWriteLock::ScopedFolderWriteLock (const juce::File& folder, int waitMilliseconds)
{
    // A lock on the folder itself leaves nothing behind in it, and the system lets it go when the
    // process ends, however it ends.
    descriptor = ::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
    {
        unsupported = true;
        return;
    }

    const auto giveUp = juce::Time::getMillisecondCounter() + (juce::uint32) juce::jmax (0, waitMilliseconds);
    for (;;)
    {
        if (::flock (descriptor, LOCK_EX | LOCK_NB) == 0)
        {
            held = true;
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
        return { true, 0, 0, 0, 0 };
    return { true, (juce::uint64) info.dwVolumeSerialNumber,
             ((juce::uint64) info.nFileIndexHigh << 32) | (juce::uint64) info.nFileIndexLow,
             ((juce::int64) info.ftLastWriteTime.dwHighDateTime << 32) | (juce::int64) info.ftLastWriteTime.dwLowDateTime,
             ((juce::int64) info.nFileSizeHigh << 32) | (juce::int64) info.nFileSizeLow };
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

WriteOutcome writeFileChecked (const juce::File& target, const void* data, size_t size, const TargetRule& rule)
{
    if (target == juce::File() || target.isDirectory() || ! target.getParentDirectory().isDirectory())
        return WriteOutcome::failed;

    // Held from the temporary file to the rename: a scan that holds it knows that a temporary
    // file it finds is what a write killed half-way left.
    const auto folderLock = lockFolderForWriting (target.getParentDirectory());
    const auto& lock = *folderLock;
    if (! lock.isHeld() && ! lock.isUnsupported())
        return WriteOutcome::failed;
    if (! rule.allows (getFileIdentity (target)))
        return WriteOutcome::targetTaken;

    for (int attempt = 0; attempt < maxTemporaryNameTries; ++attempt)
    {
        const auto temporary = makeTemporarySibling (target);
        if (nameIsTaken (temporary))
            continue;

        const auto written = writeTemporary (temporary, data, size);
        if (written == TemporaryWrite::notCreated)
            return WriteOutcome::failed;

        const auto outcome = written == TemporaryWrite::written ? moveIntoPlace (temporary, target, rule, lock)
                                                                : WriteOutcome::failed;
        if (outcome != WriteOutcome::written)
            temporary.deleteFile();
        return outcome;
    }
    return WriteOutcome::failed;
}
} // namespace platform
