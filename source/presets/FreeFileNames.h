#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <unordered_map>

namespace presetfiles
{
// Finds the name an imported preset is written under: the target itself when nothing has that
// name, else the first free numbered sibling as juce::File::getNonexistentSibling (false) numbers
// it (Bass2, Bass3; Pad 1_2; Pad (2)). A name counts as taken by anything at all, a link that
// leads nowhere included. One object serves one import and remembers which numbers of each
// family of names it found taken (a family: one folder, one base name in any case, one way of
// numbering; "P (1)" and "p (7)" are one family), so whatever names a pack holds, each number is checked on the disk
// about once instead of walking up from the target's own number for every preset.
class FreeFileNames
{
public:
    // Whether anything has a file's name on the disk; a test stands in for a disk that ignores case.
    using NameLookup = bool (*) (const juce::File&);

    FreeFileNames();
    explicit FreeFileNames (NameLookup lookup) : isTaken (lookup) {}

    juce::File find (const juce::File& target);

private:
    struct Numbering
    {
        juce::String prefix;       // the base name with any bracketed number taken off
        juce::String suffix;       // the extension, dot included
        bool inBrackets = false;
        juce::int64 own = 1;       // the target's own number: the first candidate is the one after it
    };

    struct Family
    {
        // For each number found taken, a number at or above it that may be free: followed (and
        // shortened as it is followed) to the first number not known to be taken.
        std::unordered_map<juce::int64, juce::int64> nextUnknown;

        juce::int64 firstNotKnownTaken (juce::int64 number);
    };

    static Numbering startNumbering (const juce::File& target);
    static juce::File candidate (const juce::File& target, const Numbering& numbering, juce::int64 number);

    NameLookup isTaken;
    // Keyed without case: on a disk that ignores case (FAT, exFAT, the usual macOS and Windows
    // disks) "Pad2" taken is "pad2" taken, and names that differ only in case would otherwise each
    // walk past all the numbers the others took.
    std::map<juce::String, Family> families;
};
} // namespace presetfiles
