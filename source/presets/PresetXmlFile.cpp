#include "presets/PresetXmlFile.h"

#include "presets/XmlShapeCheck.h"

#include <cmath>

namespace presetfiles
{
namespace
{
// A pack holds whole presets: pack, preset, PARAMS, PARAM. A preset file is one level less.
constexpr xmlshape::Limits fileShape { 4 };
} // namespace

std::unique_ptr<juce::XmlElement> readXmlFile (const juce::File& file)
{
    if (! file.existsAsFile() || file.getSize() > maxFileBytes)
        return {};

    juce::FileInputStream in (file);
    if (! in.openedOk())
        return {};

    // Read one byte past the limit: a file that grew since the size check is still refused.
    juce::MemoryBlock bytes;
    in.readIntoMemoryBlock (bytes, (ssize_t) maxFileBytes + 1);
    if ((juce::int64) bytes.getSize() > maxFileBytes)
        return {};

    const auto text = juce::String::createStringFromData (bytes.getData(), (int) bytes.getSize());
    if (text.containsIgnoreCase ("<!DOCTYPE") || ! xmlshape::fitsLimits (text, fileShape))
        return {};

    juce::XmlDocument document (text);
    return document.getDocumentElement();
}

bool writeXmlFile (const juce::XmlElement& element, const juce::File& file, platform::ExistingTarget existing)
{
    const auto text = element.toString();
    return platform::writeFileAtomically (file, text.toRawUTF8(), text.getNumBytesAsUTF8(), existing);
}

std::optional<float> readValueAttribute (const juce::XmlElement& element)
{
    if (! element.hasAttribute ("value"))
        return {};

    const auto value = (float) element.getDoubleAttribute ("value");
    if (! std::isfinite (value))
        return {};
    return value;
}
} // namespace presetfiles
