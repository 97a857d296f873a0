/*
 * Finds the user's documents folder for the platform, falling back to the home folder, and
 * resolves a path through its links outside Windows. On Linux and BSD the candidates are tried in
 * order: the XDG_DOCUMENTS_DIR line of user-dirs.dirs, then the environment variable of that name,
 * then Documents in the home folder, and the first that names an existing folder wins. Windows
 * asks the shell for its personal folder, other systems ask JUCE for the user documents directory.
 */
#include "platform/DocumentsFolder.h"

#include "platform/SystemText.h"

#if JUCE_WINDOWS
 #include <shlobj.h>
 #include <windows.h>
#else
 #include <climits>
 #include <cstdlib>
 #include <cstring>
#endif

namespace platform
{
namespace
{
#if JUCE_LINUX || JUCE_BSD
// An absolute folder from an environment variable, or the empty file.
juce::File folderFromEnvironment (const char* name)
{
    const auto value = getEnvironmentText (name);
    return value.has_value() ? fileFromAbsolutePath (*value) : juce::File();
}

// One value of user-dirs.dirs: "$HOME/Documents" or "/an/absolute/path", with the shell escapes
// that xdg-user-dirs writes. Anything else names no folder.
juce::File parseUserDirsValue (juce::String value, const juce::File& home)
{
    value = value.trim();
    // Strips one pair of surrounding double quotes.
    if (value.length() >= 2 && value.startsWithChar ('"') && value.endsWithChar ('"'))
        value = value.substring (1, value.length() - 1);

    juce::String unescaped;
    for (auto p = value.getCharPointer(); ! p.isEmpty(); ++p)
    {
        if (*p == '\\' && ! (p + 1).isEmpty())
            ++p;
        unescaped += *p;
    }

    // "$HOME/Documents" gives substring (6) = "Documents", a child of home; without a home folder
    // there is no result.
    if (unescaped == "$HOME" || unescaped.startsWith ("$HOME/"))
        return home == juce::File() ? juce::File() : home.getChildFile (unescaped.substring (6));
    return fileFromAbsolutePath (unescaped);
}

juce::File documentsFromUserDirs (const juce::File& home)
{
    // XDG_CONFIG_HOME first, else .config in the home folder.
    auto configHome = folderFromEnvironment ("XDG_CONFIG_HOME");
    if (configHome == juce::File() && home != juce::File())
        configHome = home.getChildFile (".config");
    if (configHome == juce::File())
        return {};

    juce::StringArray lines;
    configHome.getChildFile ("user-dirs.dirs").readLines (lines);

    // With no XDG_DOCUMENTS_DIR line the result stays the empty file.
    juce::File found;
    for (const auto& rawLine : lines)
    {
        const auto line = rawLine.trim();
        if (line.startsWith ("XDG_DOCUMENTS_DIR="))
            found = parseUserDirsValue (line.fromFirstOccurrenceOf ("=", false, false), home); // the last one wins, as in the shell
    }
    return found;
}
#endif
} // namespace

juce::File getDocumentsFolder()
{
    const auto home = getHomeFolder();

   #if JUCE_WINDOWS
    WCHAR path[MAX_PATH] {};
    if (SHGetSpecialFolderPathW (nullptr, path, CSIDL_PERSONAL, FALSE))
    {
        const juce::File documents { juce::String (path) };
        if (documents.isDirectory())
            return documents;
    }
   #elif JUCE_LINUX || JUCE_BSD
    // Empty candidates and names that are not folders are skipped.
    for (const auto& candidate : { documentsFromUserDirs (home),
                                   folderFromEnvironment ("XDG_DOCUMENTS_DIR"),
                                   home == juce::File() ? juce::File() : home.getChildFile ("Documents") })
        if (candidate != juce::File() && candidate.isDirectory())
            return candidate;
   #else
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    if (documents.isDirectory())
        return documents;
   #endif

    // Reached when no candidate is a folder; it may itself be the empty file.
    return home;
}

juce::File getRealPath (const juce::File& file)
{
   #if JUCE_WINDOWS
    return file;
   #else
    char resolved[PATH_MAX] {};
    // The empty file, or a path realpath cannot resolve, comes back unchanged.
    if (file == juce::File() || ::realpath (file.getFullPathName().toRawUTF8(), resolved) == nullptr)
        return file;
    // A link may lead to a name that is not text: that path names nothing the program can use.
    const auto size = std::strlen (resolved);
    if (! isWellFormedUtf8 (resolved, size))
        return {};
    return juce::File (juce::String::fromUTF8 (resolved, (int) size));
   #endif
}
} // namespace platform
