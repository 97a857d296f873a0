/*
 * Picks the name an imported preset is written under. find returns the target when it is free,
 * else walks the numbered candidates of the target's family, skipping numbers the family already
 * records as taken, and records each newly taken number, so later finds on the same object jump
 * past it.
 */
#include "presets/FreeFileNames.h"

#include "platform/FileKinds.h"

#include <vector>

namespace presetfiles
{
FreeFileNames::FreeFileNames() : isTaken (platform::nameIsTaken) {}

juce::File FreeFileNames::find (const juce::File& target)
{
    if (! isTaken (target))
        return target;

    const auto numbering = startNumbering (target);
    // Folder, prefix, extension and numbering style, lowercased: "Pad (2)" and "pad (5)" with one
    // extension share a family.
    const auto key = (target.getParentDirectory().getFullPathName() + "/" + numbering.prefix + "/" + numbering.suffix
                      + (numbering.inBrackets ? "/()" : "/")).toLowerCase();
    auto& family = families[key];

    // The numbers found taken stay taken (an import never frees a name), so each is checked on the
    // disk once however many presets of the family follow.
    for (auto number = family.firstNotKnownTaken (numbering.own + 1);; number = family.firstNotKnownTaken (number + 1))
    {
        const auto next = candidate (target, numbering, number);
        if (! isTaken (next))
            return next;
        // Chains the taken number to the next: once 2 and 3 are found taken, firstNotKnownTaken
        // (2) follows 2→3→4 and returns 4.
        family.nextUnknown[number] = number + 1;
    }
}

juce::int64 FreeFileNames::Family::firstNotKnownTaken (juce::int64 number)
{
    std::vector<juce::int64> path;
    for (auto found = nextUnknown.find (number); found != nextUnknown.end(); found = nextUnknown.find (number))
    {
        path.push_back (number);
        number = found->second;
    }
    // Every number passed now points straight at the result, so the next walk takes one step.
    for (const auto passed : path)
        nextUnknown[passed] = number;
    return number;
}

FreeFileNames::Numbering FreeFileNames::startNumbering (const juce::File& target)
{
    Numbering numbering;
    numbering.prefix = target.getFileNameWithoutExtension();
    numbering.suffix = target.getFileExtension();

    // A name that ends in a bracket is numbered in brackets, from the number already there.
    if (numbering.prefix.trim().endsWithChar (')'))
    {
        numbering.inBrackets = true;
        const auto open = numbering.prefix.lastIndexOfChar ('(');
        const auto close = numbering.prefix.lastIndexOfChar (')');
        // Only a plain run of digits counts as the own number: "Pad (x)" stays the whole prefix
        // and becomes "Pad (x)(2)".
        if (open > 0 && close > open && numbering.prefix.substring (open + 1, close).containsOnly ("0123456789"))
        {
            numbering.own = numbering.prefix.substring (open + 1, close).getIntValue();
            numbering.prefix = numbering.prefix.substring (0, open);
        }
    }
    return numbering;
}

juce::File FreeFileNames::candidate (const juce::File& target, const Numbering& numbering, juce::int64 number)
{
    auto name = numbering.prefix;
    if (numbering.inBrackets)
        name << '(' << number << ')';
    else
        name << (juce::CharacterFunctions::isDigit (numbering.prefix.getLastCharacter()) ? "_" : "") << number;
    return target.getSiblingFile (name + numbering.suffix);
}
} // namespace presetfiles
