#include "platform/PrivateTempFolder.h"

#include "platform/SystemText.h"

#if JUCE_WINDOWS
 #ifndef NOMINMAX
  #define NOMINMAX
 #endif
 #include <windows.h>
#else
 #include <cerrno>
 #include <cstdlib>
 #include <sys/stat.h>
 #include <sys/types.h>
 #include <unistd.h>
#endif

namespace platform
{
#if JUCE_WINDOWS

bool isPrivateFolder (const juce::File& folder)
{
    // The per-user temporary folder sits in the user's profile, which the system keeps private.
    return folder.isDirectory();
}

juce::File getPrivateTempFolder()
{
    constexpr DWORD bufferChars = 2048;
    WCHAR buffer[bufferChars] {};
    const auto length = GetTempPathW (bufferChars, buffer);
    if (length == 0 || length >= bufferChars)
        return {};
    const juce::File folder (juce::String (buffer, (size_t) length));
    return isPrivateFolder (folder) ? folder : juce::File();
}

#else

namespace
{
constexpr mode_t privateMode = S_IRWXU;

juce::String folderNameForUser()
{
    return "corvane74-" + juce::String ((juce::int64) geteuid());
}
} // namespace

bool isPrivateFolder (const juce::File& folder)
{
    if (! juce::File::isAbsolutePath (folder.getFullPathName()))
        return false;

    struct stat info {};
    // lstat, not stat: a link is refused even when it points at a good folder, since whoever
    // made the link can point it elsewhere later.
    if (lstat (folder.getFullPathName().toRawUTF8(), &info) != 0)
        return false;

    return S_ISDIR (info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 0777) == privateMode;
}

juce::File getPrivateTempFolder()
{
    if (const auto runtime = getEnvironmentText ("XDG_RUNTIME_DIR"); runtime.has_value() && runtime->startsWithChar ('/'))
    {
        const juce::File folder { *runtime };
        if (isPrivateFolder (folder))
            return folder;
    }

    // The framework's look-up makes text of TMPDIR's bytes, whatever they are, and reads HOME
    // unchecked for a TMPDIR that starts with "~".
    const auto tmpdir = getEnvironmentText ("TMPDIR");
    if (std::getenv ("TMPDIR") != nullptr && ! tmpdir.has_value())
        return {};
    const auto shared = tmpdir.has_value() && tmpdir->startsWithChar ('~') ? fileFromAbsolutePath (*tmpdir)
                                                                           : juce::File::getSpecialLocation (juce::File::tempDirectory);
    if (! juce::File::isAbsolutePath (shared.getFullPathName()))
        return {};

    const auto folder = shared.getChildFile (folderNameForUser());
    // mkdir fails on anything already there, a link included; what is there is then checked
    // rather than trusted.
    if (mkdir (folder.getFullPathName().toRawUTF8(), privateMode) != 0 && errno != EEXIST)
        return {};

    return isPrivateFolder (folder) ? folder : juce::File();
}

#endif
} // namespace platform
