#include "presets/PresetFileNames.h"

namespace presetfiles
{
namespace
{
constexpr size_t maxNameBytes = 200;
} // namespace

juce::String cleanFileName (const juce::String& name)
{
    juce::String printable;
    for (auto p = name.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;
        if (c >= 0x20 && c != 0x7f)
            printable += c;
    }

    auto legal = juce::File::createLegalFileName (printable.trim());

    int start = 0;
    while (start < legal.length() && juce::String (" .~").containsChar (legal[start]))
        ++start;
    int end = legal.length();
    while (end > start && juce::String (" .").containsChar (legal[end - 1]))
        --end;
    auto cleaned = legal.substring (start, end);

    // File systems count bytes, not characters: leave room for the extension and the temporary
    // file's name beside it.
    while (cleaned.getNumBytesAsUTF8() > maxNameBytes)
        cleaned = cleaned.dropLastCharacters (1).trimEnd();
    while (cleaned.endsWithChar ('.'))
        cleaned = cleaned.dropLastCharacters (1).trimEnd();
    return cleaned;
}
} // namespace presetfiles
