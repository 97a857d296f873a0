#pragma once

#include "platform/AtomicFileReplace.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <optional>

namespace presetfiles
{
// Larger files are refused unread, and never written: a preset is about 15 KB, so a pack holds
// about a thousand.
inline constexpr juce::int64 maxFileBytes = 16 * 1024 * 1024;

// What a file holds, which sets the shape it may have: one preset (root, PARAMS, PARAM), or a
// pack of whole presets, one level deeper and about a thousand times larger. An import reads a
// file of either kind as a pack.
enum class Format
{
    preset,
    pack
};

// The root element of a preset or pack file, or null. Only a regular file is read, and the
// document is parsed from its text alone: a file over maxFileBytes or one with a DOCTYPE (which
// could name other files or expand entities) is refused, so reading one file never reads another.
// So is one that nests deeper, or holds more, than `format` (xmlshape::fitsLimits).
std::unique_ptr<juce::XmlElement> readXmlFile (const juce::File& file, Format format);

// A file's bytes as text, decoded as the framework decodes a file (UTF-8 with or without a
// byte-order mark, UTF-16 after its mark, else Windows-1252). The framework's decoder reads a byte
// past a buffer that holds a byte-order mark and nothing else, so it is handed a copy followed by
// zeros, never the caller's bytes.
juce::String decodeFileText (const void* bytes, size_t size);

enum class WriteResult
{
    written,
    unreadable,  // readXmlFile could not read the text back as `format`: nothing written
    targetTaken, // the file's name held what the rule does not allow: nothing written
    busy,        // another write held the folder for longer than a write waits: nothing written
    failed       // the disk refused: nothing written
};

// Writes the element in the framework's default XML text form (declaration, CR LF line ends),
// whole or not at all, replacing only what `rule` allows. A text readXmlFile could not read back
// as `format` is not written, so a write that reports success always reads back.
WriteResult writeXmlFileChecked (const juce::XmlElement& element, const juce::File& file, Format format,
                                 const platform::TargetRule& rule,
                                 platform::FolderSync sync = platform::FolderSync::eachWrite);

// As writeXmlFileChecked into a folder the caller has made, which another process may remove
// meanwhile (a pack folder whose last preset it deleted): the folder is then made again and the
// write tried again.
WriteResult writeXmlFileIntoFolder (const juce::XmlElement& element, const juce::File& file, Format format,
                                    const platform::TargetRule& rule,
                                    platform::FolderSync sync = platform::FolderSync::eachWrite);

inline bool writeXmlFile (const juce::XmlElement& element, const juce::File& file, Format format,
                          platform::ExistingTarget existing = platform::ExistingTarget::replace)
{
    return writeXmlFileChecked (element, file, format, existing) == WriteResult::written;
}

// A stored parameter, in a host's state and in preset and pack files alike: an element "PARAM"
// (its tag read in any case) with the attributes "id" (the parameter's ID, matched exactly) and
// "value" (in the parameter's own units). Of two elements of one id the first counts, as of two
// attributes of one name.
inline constexpr const char* parameterTag = "PARAM";
inline constexpr const char* idAttribute = "id";
inline constexpr const char* valueAttribute = "value";

bool isParameterElement (const juce::XmlElement& element);

// True when `parametersElement` stores a value for routeParameterId: the sound needs no
// single-layer upgrade.
bool holdsRoute (const juce::XmlElement& parametersElement);

// A stored value's text read as a number, as the state and the preset files read it: 0 when it
// holds no number. Nothing for NaN, which no range can hold: the caller then takes the default.
// Infinities and numbers beyond a float's range come back as they are, for the caller to limit to
// its range.
std::optional<double> readValueText (const juce::String& text);

// A "value" attribute read as readValueText reads it; nothing when the element has none, so that
// the parameter takes its default, as it does from a state.
std::optional<double> readValueAttribute (const juce::XmlElement& element);
} // namespace presetfiles
