#include "presets/PresetFileNames.h"

#include <vector>

namespace presetfiles
{
namespace
{
constexpr size_t maxNameBytes = 200;

constexpr juce::juce_wchar emojiPresentation = 0xfe0f;

// Characters a name loses before the framework's own cleaning: control characters (C0, DEL and
// C1), the bidirectional overrides, isolates and marks and the invisible ones (zero-width space,
// soft hyphen, line and paragraph separators) that make a name display as another, the byte-order
// mark, the non-characters U+FFFE and U+FFFF, and what is no character at all (lone surrogates,
// code points beyond U+10FFFF), which would reach the disk as invalid UTF-8.
bool isKeptInAName (juce::juce_wchar c)
{
    const auto code = (juce::uint32) c;
    return code >= 0x20 && ! (code >= 0x7f && code <= 0x9f) && code != 0xad
           && code != 0x200b && code != 0x200e && code != 0x200f
           && code != 0x2028 && code != 0x2029
           && ! (code >= 0x202a && code <= 0x202e) && ! (code >= 0x2066 && code <= 0x2069)
           && code != 0xfeff && code != 0xfffe && code != 0xffff
           && ! (code >= 0xd800 && code <= 0xdfff) && code <= 0x10ffff;
}

// The emoji presentation selector shows only after a symbol or emoji, which all lie from U+2000
// up; anywhere else it is invisible.
bool selectsAPresentation (juce::juce_wchar previous)
{
    return (juce::uint32) previous >= 0x2000 && previous != emojiPresentation
           && ! juce::CharacterFunctions::isWhitespace (previous);
}

// Windows gives these names, alone or before any extension and in any case, to devices, so a
// preset or pack folder named so could not be made there.
bool isReservedOnWindows (const juce::String& name)
{
    static const juce::StringArray reserved {
        "CON", "PRN", "AUX", "NUL",
        "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9",
        "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9",
    };
    const auto stem = name.upToFirstOccurrenceOf (".", false, false).trimEnd();
    return reserved.contains (stem, true);
}

// The reserved stem with an underscore after it: "CON" becomes "CON_", "nul.pad" "nul_.pad".
juce::String unreserved (const juce::String& name)
{
    if (! isReservedOnWindows (name))
        return name;
    const auto stem = name.upToFirstOccurrenceOf (".", false, false).trimEnd();
    return stem + "_" + name.substring (stem.length());
}
} // namespace

juce::String cutName (const juce::String& name)
{
    // substring walks only as far as the cut.
    return name.substring (0, maxNameCharacters);
}

namespace
{
// cleanFileName before its cut to maxNameBytes.
juce::String cleanUncut (const juce::String& name)
{
    // Gathered first and made into a string once: appending to a juce::String one character at a
    // time costs time growing with the square of its length, and a name in a file can be megabytes.
    std::vector<juce::juce_wchar> kept;
    for (auto p = name.getCharPointer(); ! p.isEmpty(); ++p)
        if (const auto c = *p; isKeptInAName (c) && (c != emojiPresentation || (! kept.empty() && selectsAPresentation (kept.back()))))
            kept.push_back (c);
    kept.push_back (0);
    const juce::String printable (juce::CharPointer_UTF32 (kept.data()));

    auto legal = juce::File::createLegalFileName (printable.trim());

    int start = 0;
    while (start < legal.length() && juce::String (" .~").containsChar (legal[start]))
        ++start;
    int end = legal.length();
    while (end > start && juce::String (" .").containsChar (legal[end - 1]))
        --end;
    return legal.substring (start, end);
}
} // namespace

juce::String cleanFileName (const juce::String& name)
{
    auto cleaned = cleanUncut (name);

    // File systems count bytes, not characters: leave room for the extension and the temporary
    // file's name beside it.
    while (cleaned.getNumBytesAsUTF8() > maxNameBytes)
        cleaned = cleaned.dropLastCharacters (1).trimEnd();
    while (cleaned.endsWithChar ('.'))
        cleaned = cleaned.dropLastCharacters (1).trimEnd();
    return unreserved (cleaned);
}

bool isCutFileName (const juce::String& name)
{
    return cleanUncut (name).getNumBytesAsUTF8() > maxNameBytes;
}

} // namespace presetfiles
