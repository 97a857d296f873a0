#include "platform/AtomicFileReplace.h"

#include <cstring>

#if JUCE_WINDOWS
 #include <windows.h>
#else
 #include <cerrno>
 #include <cstdio>
 #include <fcntl.h>
 #include <sys/stat.h>
 #include <unistd.h>
#endif

namespace platform
{
namespace
{
constexpr int maxTemporaryNameTries = 100;

enum class TemporaryWrite
{
    notCreated,
    failed, // created, but not every byte reached the disk
    written
};

const char* const temporaryExtension = ".tmp";
constexpr int maxRandomDigits = 16;

juce::File makeTemporarySibling (const juce::File& target)
{
    // Hidden, so a folder listing in the meantime does not show a half-written file.
    return target.getSiblingFile ("." + target.getFileName() + "."
                                  + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64())
                                  + temporaryExtension);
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

// Claims the target with an empty file made exclusively, then renames the complete temporary
// file over that claim: the name holds nothing, the empty claim or the whole new file, never a
// part of it, and never anybody else's file.
bool moveIntoPlaceByClaiming (const char* temporary, const char* target)
{
    const int fd = ::open (target, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;

    struct stat claim {};
    const bool known = ::fstat (fd, &claim) == 0;
    ::close (fd);

    if (known && std::rename (temporary, target) == 0)
        return true;

    // Only our own empty claim is removed.
    struct stat now {};
    if (known && ::lstat (target, &now) == 0 && now.st_dev == claim.st_dev && now.st_ino == claim.st_ino && now.st_size == 0)
        ::unlink (target);
    return false;
}

bool moveIntoPlace (const juce::File& temporary, const juce::File& target, ExistingTarget existing)
{
    if (existing == ExistingTarget::replace)
        return replaceFileAtomically (temporary, target);

    const auto* from = temporary.getFullPathName().toRawUTF8();
    const auto* to = target.getFullPathName().toRawUTF8();

    // link() refuses an existing target, where rename() would replace it.
    if (::link (from, to) == 0)
    {
        ::unlink (from);
        return true;
    }
    if (! isUnsupported (errno))
        return false;

   #ifdef RENAME_NOREPLACE
    if (::renameat2 (AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    if (! isUnsupported (errno))
        return false;
   #endif

    return moveIntoPlaceByClaiming (from, to);
}
#else
TemporaryWrite writeTemporary (const juce::File& temporary, const void* data, size_t size)
{
    if (temporary.exists())
        return TemporaryWrite::notCreated;

    {
        juce::FileOutputStream out (temporary);
        if (! out.openedOk())
            return TemporaryWrite::notCreated;
        if (! out.write (data, size))
            return TemporaryWrite::failed;
        out.flush();
        if (out.getStatus().failed())
            return TemporaryWrite::failed;
    }
    return temporary.getSize() == (juce::int64) size ? TemporaryWrite::written : TemporaryWrite::failed;
}

bool moveIntoPlace (const juce::File& temporary, const juce::File& target, ExistingTarget existing)
{
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (existing == ExistingTarget::replace ? MOVEFILE_REPLACE_EXISTING : 0);
    return MoveFileExW (temporary.getFullPathName().toWideCharPointer(),
                        target.getFullPathName().toWideCharPointer(), flags) != 0;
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

bool writeFileAtomically (const juce::File& target, const void* data, size_t size, ExistingTarget existing)
{
    if (target == juce::File() || target.isDirectory() || ! target.getParentDirectory().isDirectory())
        return false;
    if (existing == ExistingTarget::keep && target.exists())
        return false;

    for (int attempt = 0; attempt < maxTemporaryNameTries; ++attempt)
    {
        const auto temporary = makeTemporarySibling (target);
        if (temporary.exists())
            continue;

        const auto written = writeTemporary (temporary, data, size);
        if (written == TemporaryWrite::notCreated)
            return false;
        if (written == TemporaryWrite::written && moveIntoPlace (temporary, target, existing))
            return true;

        temporary.deleteFile();
        return false;
    }
    return false;
}
} // namespace platform
