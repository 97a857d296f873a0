#pragma once

#include <juce_core/juce_core.h>

namespace presetfiles
{
inline constexpr const char* presetExtension = ".k74preset";
inline constexpr const char* packExtension = ".k74pack";
inline constexpr const char* presetRootTag = "CORVANE74_PRESET";
inline constexpr const char* packRootTag = "CORVANE74_PACK";
inline constexpr const char* defaultPackName = "My Presets";
inline constexpr const char* importedPackName = "Imported";

// The longest preset or pack name, in characters: any name of this length in any script saves
// (its text, every character written as an entity, stays well within what the reader takes).
inline constexpr int maxNameCharacters = 256;

// A name from outside (a pack or preset file) cut to maxNameCharacters, before anything else
// walks it: a name in a file can be megabytes long.
juce::String cutName (const juce::String& name);

// A pack or preset name, which comes from a user or from a file, made into a name that is always
// one plain child of its folder: the framework's legal file name without control characters,
// bidirectional controls, invisible characters (zero-width space, soft hyphen, line separators, a
// presentation selector after no symbol), byte-order marks or what is no character at all, and
// without leading dots, tildes or blanks and trailing dots or blanks, so it is never ".", "..",
// a hidden file, a home folder or a name Windows would alter. A name Windows keeps for a device
// (CON, NUL, COM1, LPT1 and the rest, alone or before an extension) gets an underscore after it on
// every system, so a pack made here also imports there. Cut to 200 bytes of UTF-8 (between
// characters), which every disk takes with the extension and a write's temporary name: two long
// names that begin alike then give one file name (isCutFileName), and the store gives the second
// a numbered variant, so they never share a file. Empty when nothing is left.
juce::String cleanFileName (const juce::String& name);

// True when cleanFileName had to cut `name` to fit a file name: two such names that begin alike
// give the same file name, so the file's own name is read from the file to tell them apart.
bool isCutFileName (const juce::String& name);
} // namespace presetfiles
