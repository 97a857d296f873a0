#include "presets/PresetXmlFile.h"

#include "platform/FileKinds.h"
#include "presets/XmlShapeCheck.h"
#include "engine/parameters/SingleLayerUpgrade.h"

#include <cmath>

namespace presetfiles
{
namespace
{
// A preset: root, PARAMS, PARAM, about 370 elements. A pack holds whole presets one level lower;
// a file of maxFileBytes holds about a thousand product-written presets of about 372 elements.
constexpr xmlshape::Limits presetShape { 3 };
constexpr xmlshape::Limits packShape { 4, xmlshape::maxAttributesPerElement, 1 << 19 };

const xmlshape::Limits& shapeOf (Format format)
{
    return format == Format::pack ? packShape : presetShape;
}

// True when `text` is what readXmlFile reads as `format`: the reader's whole check.
bool readsBack (const juce::String& text, Format format)
{
    return (juce::int64) text.getNumBytesAsUTF8() <= maxFileBytes && xmlshape::fitsLimits (text, shapeOf (format));
}
} // namespace

std::unique_ptr<juce::XmlElement> readXmlFile (const juce::File& file, Format format)
{
    // Only a regular file is read: a named pipe or a device with a preset's name would hold the
    // message thread for ever.
    juce::MemoryBlock bytes;
    if (! platform::readRegularFile (file, (size_t) maxFileBytes, bytes))
        return {};

    return xmlshape::parseChecked (decodeFileText (bytes.getData(), bytes.getSize()), shapeOf (format));
}

juce::String decodeFileText (const void* bytes, size_t size)
{
    // More than the one byte the decoder over-reads: a whole UTF-8 character.
    constexpr size_t zerosAfter = 4;
    if (bytes == nullptr || size == 0 || size > (size_t) maxFileBytes)
        return {};

    juce::MemoryBlock padded (size + zerosAfter, true);
    padded.copyFrom (bytes, 0, size);
    return juce::String::createStringFromData (padded.getData(), (int) size);
}

WriteResult writeXmlFileChecked (const juce::XmlElement& element, const juce::File& file, Format format,
                                 const platform::TargetRule& rule, platform::FolderSync sync)
{
    // The reader's whole check on the very text written: the framework writes every character
    // beyond ASCII as an entity, so a text can outgrow what the reader takes while its element
    // looked well within it.
    const auto text = element.toString();
    if (! readsBack (text, format))
        return WriteResult::unreadable;

    switch (platform::writeFileChecked (file, text.toRawUTF8(), text.getNumBytesAsUTF8(), rule, sync))
    {
        case platform::WriteOutcome::written:     return WriteResult::written;
        case platform::WriteOutcome::targetTaken: return WriteResult::targetTaken;
        case platform::WriteOutcome::busy:        return WriteResult::busy;
        case platform::WriteOutcome::failed:      break;
    }
    return WriteResult::failed;
}

bool isParameterElement (const juce::XmlElement& element)
{
    return element.getTagName().equalsIgnoreCase (parameterTag);
}

bool holdsRoute (const juce::XmlElement& parametersElement)
{
    for (const auto* child : parametersElement.getChildIterator())
        if (isParameterElement (*child) && child->getStringAttribute (idAttribute) == routeParameterId)
            return true;
    return false;
}

WriteResult writeXmlFileIntoFolder (const juce::XmlElement& element, const juce::File& file, Format format,
                                    const platform::TargetRule& rule, platform::FolderSync sync)
{
    // Tried again only when the folder went (or was made anew) during the write; a folder that
    // stayed and refused is the disk's answer.
    constexpr int maxFolderRemakes = 8;
    const auto folder = file.getParentDirectory();
    for (int tries = 0;; ++tries)
    {
        folder.createDirectory();
        const auto before = platform::getFileIdentity (folder);
        const auto result = writeXmlFileChecked (element, file, format, rule, sync);
        if (result != WriteResult::failed || tries >= maxFolderRemakes || (before.exists && platform::getFileIdentity (folder) == before))
            return result;
    }
}

std::optional<double> readValueText (const juce::String& text)
{
    const auto value = text.getDoubleValue();
    if (std::isnan (value))
        return {};
    return value;
}

std::optional<double> readValueAttribute (const juce::XmlElement& element)
{
    if (! element.hasAttribute (valueAttribute))
        return {};
    return readValueText (element.getStringAttribute (valueAttribute));
}
} // namespace presetfiles
