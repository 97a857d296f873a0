#include "presets/PresetXmlFile.h"

#include "platform/FileKinds.h"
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
    // Only a regular file is read: a named pipe or a device with a preset's name would hold the
    // message thread for ever.
    juce::MemoryBlock bytes;
    if (! platform::readRegularFile (file, (size_t) maxFileBytes, bytes))
        return {};

    return xmlshape::parseChecked (juce::String::createStringFromData (bytes.getData(), (int) bytes.getSize()), fileShape);
}

bool writeXmlFile (const juce::XmlElement& element, const juce::File& file, platform::ExistingTarget existing)
{
    // What the reader would refuse is not written at all, so a write that reports success always
    // reads back.
    const auto text = element.toString();
    if ((juce::int64) text.getNumBytesAsUTF8() > maxFileBytes)
        return false;
    return platform::writeFileAtomically (file, text.toRawUTF8(), text.getNumBytesAsUTF8(), existing);
}

std::optional<double> readValueAttribute (const juce::XmlElement& element)
{
    const auto value = element.getDoubleAttribute ("value");
    if (std::isnan (value))
        return {};
    return value;
}
} // namespace presetfiles
