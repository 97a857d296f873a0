#pragma once

#include <juce_core/juce_core.h>

#include <map>

namespace presetfiles
{
// Finds the name an imported preset is written under: the target itself when nothing has that
// name, else the first free numbered sibling as juce::File::getNonexistentSibling (false) numbers
// it (Bass2, Bass3; Pad 1_2; Pad (2)). A name counts as taken by anything at all, a link that
// leads nowhere included. One object serves one import and remembers, for each target, the
// numbers found taken, so a pack of many presets of one name checks each number once instead of
// walking up from 2 for every preset.
class FreeFileNames
{
public:
    juce::File find (const juce::File& target);

private:
    struct Numbering
    {
        juce::String prefix;       // the base name with any bracketed number taken off
        juce::String suffix;       // the extension, dot included
        bool inBrackets = false;
        juce::int64 lastTaken = 1; // the next candidate is this number plus one
    };

    static Numbering startNumbering (const juce::File& target);
    static juce::File candidate (const juce::File& target, const Numbering& numbering);

    std::map<juce::String, Numbering> numberings;
};
} // namespace presetfiles
