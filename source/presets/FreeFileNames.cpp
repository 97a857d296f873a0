#include "presets/FreeFileNames.h"

#include "platform/FileKinds.h"

namespace presetfiles
{
juce::File FreeFileNames::find (const juce::File& target)
{
    if (! platform::nameIsTaken (target))
        return target;

    auto found = numberings.find (target.getFullPathName());
    if (found == numberings.end())
        found = numberings.emplace (target.getFullPathName(), startNumbering (target)).first;

    // The numbers below the remembered one were taken when last checked, and an import never
    // frees a name, so the walk resumes where it stopped.
    auto& numbering = found->second;
    for (;;)
    {
        const auto next = candidate (target, numbering);
        if (! platform::nameIsTaken (next))
            return next;
        ++numbering.lastTaken;
    }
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
        if (open > 0 && close > open && numbering.prefix.substring (open + 1, close).containsOnly ("0123456789"))
        {
            numbering.lastTaken = numbering.prefix.substring (open + 1, close).getIntValue();
            numbering.prefix = numbering.prefix.substring (0, open);
        }
    }
    return numbering;
}

juce::File FreeFileNames::candidate (const juce::File& target, const Numbering& numbering)
{
    const auto number = numbering.lastTaken + 1;
    auto name = numbering.prefix;
    if (numbering.inBrackets)
        name << '(' << number << ')';
    else
        name << (juce::CharacterFunctions::isDigit (numbering.prefix.getLastCharacter()) ? "_" : "") << number;
    return target.getSiblingFile (name + numbering.suffix);
}
} // namespace presetfiles
