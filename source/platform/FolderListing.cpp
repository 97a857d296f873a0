/*
 * Lists the files below a folder whose names match any of a set of semicolon-separated wildcards,
 * down to a given depth, and tells whether a folder has no entries. Both platforms walk with a
 * stack of pending folders, so results come in walk order, not sorted. On Windows the framework's
 * iterator reads each folder. Elsewhere readdir does, names that are not well-formed UTF-8 are
 * skipped, and no link to a folder below the start is entered. Matching ignores case only where
 * the platform's file names do.
 */
#include "platform/FolderListing.h"

#include "platform/SystemText.h"

#include <string>
#include <vector>

#if ! JUCE_WINDOWS
 #include <cstring>
 #include <dirent.h>
 #include <fcntl.h>
 #include <sys/stat.h>
 #include <unistd.h>
#endif

namespace platform
{
namespace
{
// "*.preset; ;*.pack" gives two patterns: tokens are trimmed and empty ones dropped, so empty
// wildcards give no patterns and then nothing matches.
juce::StringArray splitWildcards (const juce::String& wildcards)
{
    juce::StringArray patterns;
    patterns.addTokens (wildcards, ";", {});
    patterns.trim();
    patterns.removeEmptyStrings();
    return patterns;
}

// False for an empty pattern list, so findFilesBelow then finds nothing.
bool matchesAny (const juce::String& name, const juce::StringArray& patterns)
{
    for (const auto& pattern : patterns)
        if (name.matchesWildcard (pattern, ! juce::File::areFileNamesCaseSensitive()))
            return true;
    return false;
}
} // namespace

#if JUCE_WINDOWS

// Names on Windows are UTF-16 and always become text, so the framework's own listing serves.
juce::Array<juce::File> findFilesBelow (const juce::File& folder, const juce::String& wildcards, int maxDepth)
{
    struct Pending
    {
        juce::File folder;
        int depth;
    };

    const auto patterns = splitWildcards (wildcards);
    juce::Array<juce::File> found;
    // The start folder is depth 0 and a sub-folder is queued only while its parent's depth is
    // below maxDepth: maxDepth 0 lists the start folder alone, 1 also its direct sub-folders.
    std::vector<Pending> pending { { folder, 0 } };

    while (! pending.empty())
    {
        const auto current = pending.back();
        pending.pop_back();

        for (const auto& entry : juce::RangedDirectoryIterator (current.folder, false, "*", juce::File::findFilesAndDirectories))
        {
            const auto file = entry.getFile();
            if (entry.isDirectory())
            {
                // A folder reached through a link is not entered, so a link back up the tree
                // cannot make the walk loop.
                if (current.depth < maxDepth && ! file.isSymbolicLink())
                    pending.push_back ({ file, current.depth + 1 });
            }
            else if (matchesAny (file.getFileName(), patterns))
            {
                found.add (file);
            }
        }
    }
    return found;
}

bool isFolderEmpty (const juce::File& folder)
{
    // False for a path that is not a folder, so a missing folder never counts as empty.
    return folder.isDirectory() && folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*") == 0;
}

#else

namespace
{
enum class EntryKind
{
    folder,
    linkedFolder,
    other, // a file, a link to one, a link to nothing, a pipe...
    gone
};

// A link counts as a linked folder only when its target is a folder; a link to nothing falls to
// other.
EntryKind kindOf (int folderDescriptor, const dirent& entry)
{
    int type = entry.d_type;
    // Some file systems leave d_type unknown; fstatat without following links then gives the kind,
    // and a name removed since readdir read it is gone.
    if (type == DT_UNKNOWN)
    {
        struct stat info {};
        if (::fstatat (folderDescriptor, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            return EntryKind::gone;
        type = S_ISDIR (info.st_mode) ? DT_DIR : S_ISLNK (info.st_mode) ? DT_LNK : DT_REG;
    }

    if (type == DT_DIR)
        return EntryKind::folder;
    if (type == DT_LNK)
    {
        struct stat target {};
        if (::fstatat (folderDescriptor, entry.d_name, &target, 0) == 0 && S_ISDIR (target.st_mode))
            return EntryKind::linkedFolder;
    }
    return EntryKind::other;
}

// The starting folder may itself be reached through a link (a documents folder kept on another
// disk); a sub-folder found as a real folder must still be one when it is opened.
DIR* openFolder (const std::string& path, bool followLink)
{
    // Sub-folders are opened with O_NOFOLLOW, so one replaced by a link after it was listed fails
    // to open and is skipped.
    const int descriptor = ::open (path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (descriptor < 0)
        return nullptr;
    if (auto* folder = ::fdopendir (descriptor))
        return folder;
    ::close (descriptor);
    return nullptr;
}

bool isDotOrDotDot (const char* name) noexcept
{
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}
} // namespace

juce::Array<juce::File> findFilesBelow (const juce::File& folder, const juce::String& wildcards, int maxDepth)
{
    struct Pending
    {
        std::string path; // bytes that are all well-formed UTF-8
        int depth;
    };

    juce::Array<juce::File> found;
    // A relative path would depend on the process's current folder; it yields an empty result
    // instead.
    if (! juce::File::isAbsolutePath (folder.getFullPathName()))
        return found;

    const auto patterns = splitWildcards (wildcards);
    std::vector<Pending> pending { { folder.getFullPathName().toStdString(), 0 } };

    while (! pending.empty())
    {
        const auto current = std::move (pending.back());
        pending.pop_back();

        auto* dir = openFolder (current.path, current.depth == 0);
        if (dir == nullptr)
            continue;
        // For the root "/" the prefix stays "/", so children become "/name" rather than "//name".
        const auto prefix = current.path.back() == '/' ? current.path : current.path + "/";

        while (const auto* entry = ::readdir (dir))
        {
            const auto* name = entry->d_name;
            const auto nameBytes = std::strlen (name);
            // Checked before anything is made of the name; what lies below such a folder goes too.
            if (isDotOrDotDot (name) || ! isWellFormedUtf8 (name, nameBytes))
                continue;

            switch (kindOf (::dirfd (dir), *entry))
            {
                case EntryKind::folder:
                    if (current.depth < maxDepth)
                        pending.push_back ({ prefix + name, current.depth + 1 });
                    break;
                case EntryKind::other:
                    // Besides regular files, other takes links to files, links to nothing and
                    // pipes, so any of these with a matching name is returned.
                    if (matchesAny (juce::String::fromUTF8 (name, (int) nameBytes), patterns))
                    {
                        const auto path = prefix + name;
                        found.add (juce::File (juce::String::fromUTF8 (path.data(), (int) path.size())));
                    }
                    break;
                // Linked folders and vanished entries are neither entered nor returned.
                case EntryKind::linkedFolder:
                case EntryKind::gone:
                    break;
            }
        }
        ::closedir (dir);
    }
    return found;
}

bool isFolderEmpty (const juce::File& folder)
{
    if (! juce::File::isAbsolutePath (folder.getFullPathName()))
        return false;
    // A folder that cannot be opened, or does not exist, is reported as not empty.
    auto* dir = openFolder (folder.getFullPathName().toStdString(), true);
    if (dir == nullptr)
        return false;

    bool empty = true;
    while (const auto* entry = ::readdir (dir))
    {
        // Any entry but "." and "..", even one with a name that is not UTF-8, makes the folder
        // non-empty.
        if (! isDotOrDotDot (entry->d_name))
        {
            empty = false;
            break;
        }
    }
    ::closedir (dir);
    return empty;
}

#endif
} // namespace platform
