#include "platform/Trash.h"

#include "platform/AtomicFileReplace.h"
#include "platform/FileKinds.h"
#include "platform/RecycleBin.h"
#include "platform/SystemText.h"

#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#if JUCE_LINUX || JUCE_BSD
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
#if JUCE_LINUX || JUCE_BSD
constexpr int maxNameTries = 10000;

bool makePrivateFolder (const juce::File& folder)
{
    if (folder.isDirectory())
        return true;
    if (! folder.getParentDirectory().isDirectory() && ! folder.getParentDirectory().createDirectory())
        return false;
    return ::mkdir (folder.getFullPathName().toRawUTF8(), 0700) == 0 || folder.isDirectory();
}

bool existsOrIsLink (const juce::File& file)
{
    struct stat info {};
    return ::lstat (file.getFullPathName().toRawUTF8(), &info) == 0;
}

// The n-th name tried for `original`: the name itself, then "name.2.ext", "name.3.ext"...
juce::String candidateName (const juce::File& original, int n)
{
    if (n < 2)
        return original.getFileName();
    return original.getFileNameWithoutExtension() + "." + juce::String (n) + original.getFileExtension();
}

juce::String makeTrashInfo (const juce::File& original)
{
    const auto now = juce::Time::getCurrentTime();
    return "[Trash Info]\nPath=" + encodeTrashInfoPath (original.getFullPathName())
         + "\nDeletionDate=" + now.formatted ("%Y-%m-%dT%H:%M:%S") + "\n";
}

// Claims a name by creating its info file exclusively: two programs trashing at once never
// pick the same name.
bool claimInfoFile (const juce::File& infoFile, const juce::String& contents)
{
    const int fd = ::open (infoFile.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;

    const auto* bytes = contents.toRawUTF8();
    const auto size = contents.getNumBytesAsUTF8();
    const bool ok = ::write (fd, bytes, size) == (ssize_t) size;
    ::close (fd);
    if (! ok)
        infoFile.deleteFile();
    return ok;
}

// Whether the name still holds the expected file (whatever it holds, when none is expected).
bool stillExpected (const juce::File& file, const std::optional<FileIdentity>& expected)
{
    return ! expected.has_value() || getFileIdentity (file) == *expected;
}

// With an expected file, the lock every preset write in the file's folder takes; else none.
std::unique_ptr<ScopedFolderWriteLock> lockFor (const juce::File& file, const std::optional<FileIdentity>& expected)
{
    return expected.has_value() ? lockFolderForWriting (file.getParentDirectory()) : nullptr;
}

bool usable (const std::unique_ptr<ScopedFolderWriteLock>& lock)
{
    return lock == nullptr || lock->isHeld() || lock->isUnsupported();
}

// A file on another volume cannot be renamed into the home trash: copy it there whole, then
// remove the original. The copy, the slow part, is made without the folder's lock; the lock is
// taken again only to see that the name still holds the copied file and to remove it.
RemoveOutcome copyAcrossVolumes (const juce::File& file, const juce::File& destination,
                                 const std::optional<FileIdentity>& expected)
{
    // Checked before the read too: whatever took the name since the rename was refused is not read.
    if (! stillExpected (file, expected))
        return RemoveOutcome::targetChanged;
    // Only a regular file's bytes: a named pipe (or a link to one) would wait for a writer for ever.
    juce::MemoryBlock contents;
    if (! readRegularFile (file, std::numeric_limits<size_t>::max() - 1, contents))
        return stillExpected (file, expected) ? RemoveOutcome::failed : RemoveOutcome::targetChanged;
    // Any write to the file in the meantime changes its identity.
    if (! stillExpected (file, expected))
        return RemoveOutcome::targetChanged;
    if (! writeFileAtomically (destination, contents.getData(), contents.getSize(), ExistingTarget::keep))
        return RemoveOutcome::failed;

    const auto lock = lockFor (file, expected);
    auto outcome = RemoveOutcome::failed;
    if (! usable (lock))
        outcome = RemoveOutcome::busy;
    else if (! stillExpected (file, expected))
        outcome = RemoveOutcome::targetChanged;
    else if (::unlink (file.getFullPathName().toRawUTF8()) == 0)
        return RemoveOutcome::removed;

    destination.deleteFile();
    return outcome;
}

// Moves the file to `destination`, whose info file is already claimed. With an expected file, the
// check of what has the name and the rename are one step for every preset write in its folder.
RemoveOutcome moveClaimed (const juce::File& file, const juce::File& destination, const std::optional<FileIdentity>& expected)
{
    {
        const auto lock = lockFor (file, expected);
        if (! usable (lock))
            return RemoveOutcome::busy;
        if (! stillExpected (file, expected))
            return RemoveOutcome::targetChanged;

        if (std::rename (file.getFullPathName().toRawUTF8(), destination.getFullPathName().toRawUTF8()) == 0)
        {
            if (lock != nullptr)
                lock->syncFolder();
            return RemoveOutcome::removed;
        }
        if (errno != EXDEV)
            return RemoveOutcome::failed;
    }
    return copyAcrossVolumes (file, destination, expected);
}

RemoveOutcome moveToFreedesktopTrash (const juce::File& file, const std::optional<FileIdentity>& expected)
{
    if (! existsOrIsLink (file) || ! stillExpected (file, expected))
        return expected.has_value() ? RemoveOutcome::targetChanged : RemoveOutcome::failed;

    const auto trash = getTrashFolder();
    if (trash == juce::File())
        return RemoveOutcome::failed;

    const auto filesFolder = trash.getChildFile ("files");
    const auto infoFolder = trash.getChildFile ("info");
    if (! makePrivateFolder (trash) || ! makePrivateFolder (filesFolder) || ! makePrivateFolder (infoFolder))
        return RemoveOutcome::failed;

    const auto info = makeTrashInfo (file);
    for (int n = 1; n <= maxNameTries; ++n)
    {
        const auto name = candidateName (file, n);
        const auto destination = filesFolder.getChildFile (name);
        const auto infoFile = infoFolder.getChildFile (name + ".trashinfo");

        if (existsOrIsLink (destination) || ! claimInfoFile (infoFile, info))
            continue;

        if (existsOrIsLink (destination))
        {
            infoFile.deleteFile();
            continue;
        }

        const auto outcome = moveClaimed (file, destination, expected);
        if (outcome != RemoveOutcome::removed)
            infoFile.deleteFile();
        return outcome;
    }
    return RemoveOutcome::failed;
}
#endif
} // namespace

juce::File getTrashFolder()
{
   #if JUCE_LINUX || JUCE_BSD
    if (const auto dataHome = getEnvironmentText ("XDG_DATA_HOME"); dataHome.has_value() && juce::File::isAbsolutePath (*dataHome))
    {
        const auto folder = fileFromAbsolutePath (*dataHome);
        return folder == juce::File() ? juce::File() : folder.getChildFile ("Trash");
    }

    const auto home = getHomeFolder();
    if (home == juce::File())
        return {};
    return home.getChildFile (".local").getChildFile ("share").getChildFile ("Trash");
   #else
    return {};
   #endif
}

juce::String encodeTrashInfoPath (const juce::String& path)
{
    static const char* const hexDigits = "0123456789ABCDEF";
    juce::String encoded;

    for (const auto* p = path.toRawUTF8(); *p != 0; ++p)
    {
        const auto c = (unsigned char) *p;
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                        || std::strchr ("/-_.!~*'()", c) != nullptr;
        if (plain)
            encoded << (char) c;
        else
            encoded << '%' << hexDigits[c >> 4] << hexDigits[c & 15];
    }
    return encoded;
}

bool moveFileToTrash (const juce::File& file)
{
   #if JUCE_LINUX || JUCE_BSD
    return moveToFreedesktopTrash (file, std::nullopt) == RemoveOutcome::removed;
   #elif JUCE_WINDOWS
    return moveToRecycleBin (file);
   #else
    return file.moveToTrash();
   #endif
}

RemoveOutcome moveFileToTrashChecked (const juce::File& file, const FileIdentity& expected)
{
    if (! expected.exists)
        return RemoveOutcome::targetChanged;
   #if JUCE_LINUX || JUCE_BSD
    return moveToFreedesktopTrash (file, expected);
   #else
    // The system's bin offers no such lock: the check comes right before the move.
    if (getFileIdentity (file) != expected)
        return RemoveOutcome::targetChanged;
    return moveFileToTrash (file) ? RemoveOutcome::removed : RemoveOutcome::failed;
   #endif
}
} // namespace platform
