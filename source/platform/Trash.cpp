#include "platform/Trash.h"

#include "platform/AtomicFileReplace.h"
#include "platform/FileIdentity.h"
#include "platform/FileKinds.h"
#include "platform/FolderListing.h"
#include "platform/RecycleBin.h"
#include "platform/SystemText.h"

#include <cstring>
#include <limits>
#include <memory>
#include <optional>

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
// A move of the expected file checks it under the folder's lock (ScopedFileCheck), held while this
// lives, so no write of the folder puts another file there before the move. A move of whatever has
// the name takes no lock and checks nothing.
class MoveCheck
{
public:
    MoveCheck (const juce::File& file, const std::optional<FileIdentity>& expected)
    {
        if (expected.has_value())
            check.emplace (file, *expected);
    }

    // Why the move may not go on, or nothing when it may.
    std::optional<RemoveOutcome> refusal() const
    {
        if (! check.has_value())
            return {};
        switch (check->getResult())
        {
            case FileCheck::unchanged: return {};
            case FileCheck::changed:   return RemoveOutcome::targetChanged;
            case FileCheck::busy:      return RemoveOutcome::busy;
        }
        return RemoveOutcome::failed;
    }

    void syncFolder() const
    {
        if (check.has_value())
            check->syncFolder();
    }

private:
    std::optional<ScopedFileCheck> check;
};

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

bool writeWhole (int fd, const juce::String& contents)
{
    const auto* bytes = contents.toRawUTF8();
    const auto size = contents.getNumBytesAsUTF8();
    return ::write (fd, bytes, size) == (ssize_t) size;
}

// Claims a name by creating its info file exclusively: two programs trashing at once never
// pick the same name. Where the disk can, the info file is written unnamed and then linked to its
// name, so that a program killed half-way never leaves an info file without its text.
bool claimInfoFile (const juce::File& infoFile, const juce::String& contents)
{
   #ifdef O_TMPFILE
    const int unnamed = ::open (infoFile.getParentDirectory().getFullPathName().toRawUTF8(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (unnamed >= 0)
    {
        const auto procPath = "/proc/self/fd/" + juce::String (unnamed);
        const bool ok = writeWhole (unnamed, contents)
                        && ::linkat (AT_FDCWD, procPath.toRawUTF8(), AT_FDCWD, infoFile.getFullPathName().toRawUTF8(), AT_SYMLINK_FOLLOW) == 0;
        const int error = errno;
        ::close (unnamed);
        if (ok || error == EEXIST)
            return ok;
        // Any other refusal (no /proc): claimed the plain way below.
    }
   #endif

    const int fd = ::open (infoFile.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;

    const bool ok = writeWhole (fd, contents);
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

    auto outcome = RemoveOutcome::failed;
    {
        const MoveCheck check (file, expected);
        if (const auto refused = check.refusal())
            outcome = *refused;
        else if (::unlink (file.getFullPathName().toRawUTF8()) == 0)
            return RemoveOutcome::removed;
    }
    destination.deleteFile();
    return outcome;
}

// Moves the file to `destination`, whose info file is already claimed. With an expected file, the
// check of what has the name and the rename are one step for every preset write in its folder.
RemoveOutcome moveClaimed (const juce::File& file, const juce::File& destination, const std::optional<FileIdentity>& expected)
{
    {
        const MoveCheck check (file, expected);
        if (const auto refused = check.refusal())
            return *refused;

        if (std::rename (file.getFullPathName().toRawUTF8(), destination.getFullPathName().toRawUTF8()) == 0)
        {
            check.syncFolder();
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

    // Every trash move of the store claims and fills its names under the info folder's lock, so a
    // scan that holds it knows an info file without its file is what a move killed half-way left.
    const auto infoLock = lockFolderForWriting (infoFolder);
    if (! infoLock->isUsable())
        return RemoveOutcome::busy;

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

constexpr size_t maxTrashInfoBytes = 64 * 1024;
// A move into the trash takes seconds at most; on a disk without locks an info file without its
// file this old was left by one that never finished.
constexpr int staleClaimMinutes = 10;
const char* const trashInfoExtension = ".trashinfo";

// True when `infoFile` records a file that lay in `originals` (at any depth).
bool recordsFileIn (const juce::File& infoFile, const juce::File& originals)
{
    juce::MemoryBlock bytes;
    if (! readRegularFile (infoFile, maxTrashInfoBytes, bytes))
        return false;
    const auto prefix = "\nPath=" + encodeTrashInfoPath (originals.getFullPathName()) + "/";
    return bytes.toString().replace ("\r\n", "\n").contains (prefix);
}
#endif
} // namespace

int removeTrashLeftovers (const juce::File& originals, const juce::String& extension)
{
   #if JUCE_LINUX || JUCE_BSD
    const auto trash = getTrashFolder();
    if (trash == juce::File() || originals == juce::File() || ! trash.isDirectory())
        return 0;
    const auto filesFolder = trash.getChildFile ("files");
    const auto infoFolder = trash.getChildFile ("info");
    int removed = 0;

    // An info file the store claimed for a move that never happened. Without waiting: a move under
    // way holds the lock, and the next scan comes soon enough.
    const auto claims = findFilesBelow (infoFolder, "*" + extension + trashInfoExtension, 0);
    if (! claims.isEmpty())
    {
        const ScopedFolderWriteLock lock (infoFolder);
        const auto now = juce::Time::getCurrentTime();
        if (lock.isUsable())
        {
            for (const auto& claim : claims)
            {
                const auto name = claim.getFileName().dropLastCharacters ((int) std::strlen (trashInfoExtension));
                if (claim.isSymbolicLink() || existsOrIsLink (filesFolder.getChildFile (name)) || ! recordsFileIn (claim, originals))
                    continue;
                if (lock.isHeld() || now - claim.getLastModificationTime() > juce::RelativeTime::minutes (staleClaimMinutes))
                    removed += claim.deleteFile() ? 1 : 0;
            }
        }
    }

    // A copy into a trash on another volume killed half-way leaves its temporary file in files/;
    // a file that has its own info file was trashed by someone and is left alone.
    removed += removeLeftoverTemporaries (filesFolder, extension, [&infoFolder] (const juce::File& temporary)
    {
        return ! existsOrIsLink (infoFolder.getChildFile (temporary.getFileName() + trashInfoExtension));
    });
    return removed;
   #else
    juce::ignoreUnused (originals, extension);
    return 0;
   #endif
}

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
    if (const auto refused = MoveCheck (file, expected).refusal())
        return *refused;
    return moveFileToTrash (file) ? RemoveOutcome::removed : RemoveOutcome::failed;
   #endif
}

RemoveOutcome deleteFileChecked (const juce::File& file, const FileIdentity& expected)
{
    if (! expected.exists || file == juce::File())
        return RemoveOutcome::targetChanged;

    const MoveCheck check (file, expected);
    if (const auto refused = check.refusal())
        return *refused;

   #if JUCE_WINDOWS
    return DeleteFileW (file.getFullPathName().toWideCharPointer()) != 0 ? RemoveOutcome::removed : RemoveOutcome::failed;
   #else
    if (::unlink (file.getFullPathName().toRawUTF8()) != 0)
        return RemoveOutcome::failed;
    check.syncFolder();
    return RemoveOutcome::removed;
   #endif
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
    if (lock.isFolderGone() || ! lock.isUsable() || ! isFolderEmpty (folder))
        return false;
   #if JUCE_WINDOWS
    return folder.deleteFile();
   #else
    return ::rmdir (folder.getFullPathName().toRawUTF8()) == 0;
   #endif
}
} // namespace platform
