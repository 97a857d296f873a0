#include "platform/Trash.h"

#include "platform/AtomicFileReplace.h"
#include "platform/SystemText.h"

#include <cstring>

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

// A file on another volume cannot be renamed into the home trash: copy it there whole, then
// remove the original.
bool copyAcrossVolumes (const juce::File& file, const juce::File& destination)
{
    juce::MemoryBlock contents;
    if (file.isDirectory() || ! file.loadFileAsData (contents))
        return false;
    if (! writeFileAtomically (destination, contents.getData(), contents.getSize(), ExistingTarget::keep))
        return false;
    if (::unlink (file.getFullPathName().toRawUTF8()) == 0)
        return true;
    destination.deleteFile();
    return false;
}

bool moveToFreedesktopTrash (const juce::File& file)
{
    const auto trash = getTrashFolder();
    if (trash == juce::File() || ! existsOrIsLink (file))
        return false;

    const auto filesFolder = trash.getChildFile ("files");
    const auto infoFolder = trash.getChildFile ("info");
    if (! makePrivateFolder (trash) || ! makePrivateFolder (filesFolder) || ! makePrivateFolder (infoFolder))
        return false;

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

        if (std::rename (file.getFullPathName().toRawUTF8(), destination.getFullPathName().toRawUTF8()) == 0)
            return true;

        const bool otherVolume = errno == EXDEV;
        if (otherVolume && copyAcrossVolumes (file, destination))
            return true;

        infoFile.deleteFile();
        return false;
    }
    return false;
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
    return moveToFreedesktopTrash (file);
   #else
    return file.moveToTrash();
   #endif
}
} // namespace platform
