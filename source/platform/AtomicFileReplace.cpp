#include "platform/AtomicFileReplace.h"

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

juce::File makeTemporarySibling (const juce::File& target)
{
    // Hidden, so a folder listing in the meantime does not show a half-written file.
    return target.getSiblingFile ("." + target.getFileName() + "."
                                  + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64())
                                  + ".tmp");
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

bool moveIntoPlace (const juce::File& temporary, const juce::File& target, ExistingTarget existing)
{
    if (existing == ExistingTarget::replace)
        return replaceFileAtomically (temporary, target);

    // link() refuses an existing target, where rename() would replace it.
    if (::link (temporary.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) != 0)
        return false;
    ::unlink (temporary.getFullPathName().toRawUTF8());
    return true;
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
