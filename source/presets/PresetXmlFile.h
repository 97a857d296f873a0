#pragma once

#include "platform/AtomicFileReplace.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <optional>

namespace presetfiles
{
// Larger files are refused unread: no preset or pack comes near this.
inline constexpr juce::int64 maxFileBytes = 16 * 1024 * 1024;

// The root element of a preset or pack file, or null. The document is parsed from the file's
// text alone: a file over maxFileBytes or one with a DOCTYPE (which could name other files or
// expand entities) is refused, so reading one file never reads another.
// So is one that nests deeper than a pack or has crowded elements (xmlshape::fitsLimits).
std::unique_ptr<juce::XmlElement> readXmlFile (const juce::File& file);

// Writes the element in the framework's default XML text form (declaration, CR LF line ends),
// whole or not at all.
bool writeXmlFile (const juce::XmlElement& element, const juce::File& file,
                   platform::ExistingTarget existing = platform::ExistingTarget::replace);

// A "value" attribute as a parameter value in real units: nothing when the attribute is missing
// or its number is not finite as a float (outside input: the caller then takes the default);
// text that is no number reads as 0.
std::optional<float> readValueAttribute (const juce::XmlElement& element);
} // namespace presetfiles
