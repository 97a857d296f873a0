#include "platform/FileIdentity.h"

#include "platform/FileKinds.h"

#include <mutex>

#if JUCE_WINDOWS
 #include <windows.h>
#else
 #include <cerrno>
 #include <fcntl.h>
 #include <sys/file.h>
 #include <sys/stat.h>
 #include <unistd.h>
#endif

namespace platform
{
namespace
{
// A write holds its folder's lock for well under a second; one that is still held after this long
// belongs to a process that has stopped or is saving much, and the write reports the folder busy
// rather than hold the message thread (and the editor) any longer.
constexpr int lockWaitMilliseconds = 1000;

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

std::shared_ptr<const juce::MemoryBlock> readContents (const juce::File& file)
{
    auto bytes = std::make_shared<juce::MemoryBlock>();
    if (! readRegularFile (file, maxIdentityContentBytes, *bytes))
        return nullptr;
    return bytes;
}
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

ScopedHolderLock::ScopedHolderLock (const juce::File& folder, bool alone)
{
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
}

ScopedHolderLock::~ScopedHolderLock()
{
    if (descriptor >= 0)
        ::close (descriptor);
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
ScopedHolderLock::ScopedHolderLock (const juce::File&, bool) {}
ScopedHolderLock::~ScopedHolderLock() = default;
#endif

std::unique_ptr<ScopedFolderWriteLock> lockFolderForWriting (const juce::File& folder)
{
    auto lock = std::make_unique<ScopedFolderWriteLock> (folder, lockWaitFor (folder));
    if (! lock->isUnsupported())
        noteLockTry (folder, lock->isHeld());
    return lock;
}

ScopedFileCheck::ScopedFileCheck (const juce::File& file, const FileIdentity& expected)
    : lock (lockFolderForWriting (file.getParentDirectory()))
{
    if (! lock->isUsable())
        result = FileCheck::busy;
    else
        result = getFileIdentity (file) == expected ? FileCheck::unchanged : FileCheck::changed;
}
} // namespace platform
