#include "platform/FileKinds.h"

#if ! JUCE_WINDOWS
 #include <cerrno>
 #include <fcntl.h>
 #include <sys/stat.h>
 #include <unistd.h>
#endif

namespace platform
{
#if ! JUCE_WINDOWS
bool isRegularFile (const juce::File& file)
{
    struct stat info {};
    return file.getFullPathName().isNotEmpty() && ::stat (file.getFullPathName().toRawUTF8(), &info) == 0
           && S_ISREG (info.st_mode);
}

bool nameIsTaken (const juce::File& file)
{
    struct stat info {};
    return file.getFullPathName().isNotEmpty() && ::lstat (file.getFullPathName().toRawUTF8(), &info) == 0;
}

bool readRegularFile (const juce::File& file, size_t maxBytes, juce::MemoryBlock& contents)
{
    contents.reset();
    if (file.getFullPathName().isEmpty())
        return false;

    // Opening a named pipe without O_NONBLOCK waits for a writer; with it the open returns at once
    // and the check below refuses the pipe. Without O_NOCTTY a terminal opened here would become
    // the process's controlling terminal before that check refuses it.
    const int fd = ::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;

    bool complete = false;
    struct stat info {};
    if (::fstat (fd, &info) == 0 && S_ISREG (info.st_mode) && (juce::uint64) info.st_size <= maxBytes)
    {
        // Read one byte past the limit, so that a file that grew since the size check is refused.
        juce::MemoryBlock bytes ((size_t) info.st_size + 1);
        size_t filled = 0;
        bool failed = false;
        for (;;)
        {
            if (filled == bytes.getSize())
            {
                if (filled > maxBytes)
                    break;
                bytes.setSize (juce::jmin (maxBytes + 1, filled * 2 + 4096));
            }
            const auto got = ::read (fd, static_cast<char*> (bytes.getData()) + filled, bytes.getSize() - filled);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                failed = true;
            if (got <= 0)
                break;
            filled += (size_t) got;
        }

        if (! failed && filled <= maxBytes)
        {
            bytes.setSize (filled);
            contents.swapWith (bytes);
            complete = true;
        }
    }
    ::close (fd);
    return complete;
}
#else
bool isRegularFile (const juce::File& file)
{
    return file.existsAsFile();
}

bool nameIsTaken (const juce::File& file)
{
    return file.exists();
}

bool readRegularFile (const juce::File& file, size_t maxBytes, juce::MemoryBlock& contents)
{
    contents.reset();
    if (! file.existsAsFile() || file.getSize() > (juce::int64) maxBytes)
        return false;

    juce::FileInputStream in (file);
    if (! in.openedOk())
        return false;

    // The framework's own signed size type: on Windows its ssize_t is declared only inside its namespace.
    in.readIntoMemoryBlock (contents, (juce::pointer_sized_int) maxBytes + 1);
    if (contents.getSize() <= maxBytes && in.getStatus().wasOk())
        return true;
    contents.reset();
    return false;
}
#endif
} // namespace platform
