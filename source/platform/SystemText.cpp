#include "platform/SystemText.h"

#if ! JUCE_WINDOWS
 #include <cstdlib>
 #include <cstring>
 #include <pwd.h>
 #include <unistd.h>
 #include <vector>
#endif

namespace platform
{
namespace
{
bool isContinuation (unsigned char c) noexcept { return (c & 0xc0) == 0x80; }

#if ! JUCE_WINDOWS
std::optional<juce::String> textOf (const char* bytes)
{
    if (bytes == nullptr)
        return std::nullopt;
    const auto size = std::strlen (bytes);
    if (! isWellFormedUtf8 (bytes, size))
        return std::nullopt;
    return juce::String::fromUTF8 (bytes, (int) size);
}

// The account's home folder from the user database, as the framework falls back to it.
std::optional<juce::String> accountHome()
{
    const auto suggested = ::sysconf (_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer ((size_t) (suggested > 0 ? suggested : 16384));
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r (::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return std::nullopt;
    return textOf (found->pw_dir);
}
#endif
} // namespace

bool isWellFormedUtf8 (const char* bytes, size_t size) noexcept
{
    const auto* p = reinterpret_cast<const unsigned char*> (bytes);
    const auto* end = p + size;

    while (p < end)
    {
        const auto lead = *p;
        if (lead == 0)
            return false;
        if (lead < 0x80)
        {
            ++p;
            continue;
        }

        // The second byte's range depends on the lead byte: that is what keeps out overlong
        // forms (E0, F0), surrogates (ED) and code points past U+10FFFF (F4).
        size_t length = 0;
        unsigned char low = 0x80, high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf)      length = 2;
        else if (lead == 0xe0)                 { length = 3; low = 0xa0; }
        else if (lead >= 0xe1 && lead <= 0xec) length = 3;
        else if (lead == 0xed)                 { length = 3; high = 0x9f; }
        else if (lead >= 0xee && lead <= 0xef) length = 3;
        else if (lead == 0xf0)                 { length = 4; low = 0x90; }
        else if (lead >= 0xf1 && lead <= 0xf3) length = 4;
        else if (lead == 0xf4)                 { length = 4; high = 0x8f; }
        else
            return false;

        if ((size_t) (end - p) < length || p[1] < low || p[1] > high)
            return false;
        for (size_t i = 2; i < length; ++i)
            if (! isContinuation (p[i]))
                return false;
        p += length;
    }
    return true;
}

std::optional<juce::String> getEnvironmentText (const char* name)
{
   #if JUCE_WINDOWS
    // The framework reads the wide environment there, which is always text; empty counts as unset.
    const auto value = juce::SystemStats::getEnvironmentVariable (name, {});
    return value.isNotEmpty() ? std::optional<juce::String> (value) : std::nullopt;
   #else
    return textOf (std::getenv (name));
   #endif
}

juce::File getHomeFolder()
{
   #if JUCE_WINDOWS
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
   #else
    // As the framework looks, but only at text: HOME when it is set, else the account's own. A
    // home that starts with "~" would send the framework back to HOME for ever.
    const auto path = std::getenv ("HOME") != nullptr ? getEnvironmentText ("HOME") : accountHome();
    if (! path.has_value() || ! path->startsWithChar ('/'))
        return {};
    const juce::File home (*path);
   #endif
    return home.isDirectory() ? home : juce::File();
}

juce::File fileFromAbsolutePath (const juce::String& path)
{
   #if ! JUCE_WINDOWS
    if (path == "~" || path.startsWith ("~/"))
    {
        const auto home = getHomeFolder();
        const auto below = path.substring (1).trimCharactersAtStart ("/");
        if (home == juce::File() || below.isEmpty())
            return home;
        // "./" first: getChildFile would take a name that starts with "~" as absolute again.
        return home.getChildFile ("./" + below);
    }
   #endif
    return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
}
} // namespace platform
