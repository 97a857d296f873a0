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

enum class WriteResult
{
    written,
    unreadable,  // readXmlFile could not read the text back as `format`: nothing written
    targetTaken, // the file's name held what the rule does not allow: nothing written
    failed       // the disk refused: nothing written
};

// Writes the element in the framework's default XML text form (declaration, CR LF line ends),
// whole or not at all, replacing only what `rule` allows. A text readXmlFile could not read back
// as `format` is not written, so a write that reports success always reads back.
WriteResult writeXmlFileChecked (const juce::XmlElement& element, const juce::File& file, Format format,
                                 const platform::TargetRule& rule);

inline bool writeXmlFile (const juce::XmlElement& element, const juce::File& file, Format format,
                          platform::ExistingTarget existing = platform::ExistingTarget::replace)
{
    return writeXmlFileChecked (element, file, format, existing) == WriteResult::written;
}

// A "value" attribute read as a number: 0 when the attribute is missing or holds no number, as
// the file format reads it. Nothing for NaN, which no range can hold: the caller then takes the
// default. Infinities and numbers beyond a float's range come back as they are, for the caller to
// limit to its range.
std::optional<double> readValueAttribute (const juce::XmlElement& element);
} // namespace presetfiles
