#include "presets/UserPresetStore.h"

#include "platform/FileKinds.h"
#include "presets/FreeFileNames.h"
#include "presets/PresetFileNames.h"
#include "presets/PresetParameters.h"
#include "presets/PresetXmlFile.h"

#include <algorithm>
#include <set>

namespace
{
const char* const presetVersion = "2";
const char* const packVersion = "1";
// Bounds the retries when other programs keep taking the next free name.
constexpr int maxImportNameTries = 100;

// A pack as an import uses it: an empty one (after trimming) means the preset folder itself;
// one that would clean to nothing cannot be a folder name.
juce::String importPackName (const juce::String& pack)
{
    if (pack.trim().isEmpty() || presetfiles::cleanFileName (pack).isNotEmpty())
        return pack;
    return presetfiles::importedPackName;
}

juce::String numberedPresetName (int n)
{
    return "Preset " + juce::String (n);
}

// A value's text as it travels in a pack: as written, unless it is longer than any number needs.
constexpr int maxCarriedValueLength = 64;

// What a pack carries of one preset: what its load reads (the first parameter element of each
// parameter's id, with its value), under the listed name and the pack. Whatever
// else a preset file holds (other elements and attributes, repeated ids) may use up the names and
// nodes of its own document, which a pack of many such presets would exceed.
std::unique_ptr<juce::XmlElement> carriedPreset (const juce::XmlElement& read, const juce::String& name, const juce::String& pack,
                                                 const std::set<juce::String>& parameterIds, const juce::String& stateType)
{
    auto preset = std::make_unique<juce::XmlElement> (presetfiles::presetRootTag);
    preset->setAttribute ("name", name);
    preset->setAttribute ("pack", pack);
    preset->setAttribute ("version", presetVersion);

    for (const auto* child : read.getChildIterator())
    {
        if (! child->getTagName().equalsIgnoreCase (stateType))
            continue;

        auto* parameters = preset->createNewChildElement (stateType);
        std::set<juce::String> carried;
        for (const auto* parameter : child->getChildIterator())
        {
            const auto id = parameter->getStringAttribute (presetfiles::idAttribute);
            if (! presetfiles::isParameterElement (*parameter) || parameterIds.count (id) == 0 || ! carried.insert (id).second)
                continue;

            auto* element = parameters->createNewChildElement (presetfiles::parameterTag);
            element->setAttribute (presetfiles::idAttribute, id);
            if (parameter->hasAttribute (presetfiles::valueAttribute))
            {
                const auto text = parameter->getStringAttribute (presetfiles::valueAttribute);
                if (text.length() <= maxCarriedValueLength)
                    element->setAttribute (presetfiles::valueAttribute, text);
                else if (const auto value = presetfiles::readValueText (text))
                    element->setAttribute (presetfiles::valueAttribute, *value); // the number the load reads; none means its default
            }
        }
        break; // the load reads the first
    }
    return preset;
}
} // namespace

std::unique_ptr<juce::XmlElement> UserPresetStore::createPresetXml (const juce::String& name, const juce::String& pack) const
{
    auto root = std::make_unique<juce::XmlElement> (presetfiles::presetRootTag);
    root->setAttribute ("name", name);
    root->setAttribute ("pack", pack);
    root->setAttribute ("version", presetVersion);

    auto* parametersElement = root->createNewChildElement (valueTreeState.state.getType().toString());
    for (auto* parameter : presetparams::getRangedParameters (valueTreeState.processor))
    {
        auto* element = parametersElement->createNewChildElement (presetfiles::parameterTag);
        element->setAttribute (presetfiles::idAttribute, parameter->getParameterID());
        element->setAttribute (presetfiles::valueAttribute, (double) parameter->convertFrom0to1 (parameter->getValue()));
    }
    return root;
}

UserPresetStore::ImportResult UserPresetStore::importPresets (const juce::File& file)
{
    ImportResult result;
    // Either kind of file: a preset fits within a pack's limits, and each preset is written only
    // when it reads back as a preset.
    if (getPresetFolder() == juce::File())
    {
        result.noFolder = true;
        return result;
    }

    const auto root = presetfiles::readXmlFile (file, presetfiles::Format::pack);
    if (root == nullptr)
    {
        // Told apart from a file that holds no preset: the user can split such a pack.
        result.tooLarge = platform::isRegularFile (file) && file.getSize() > presetfiles::maxFileBytes;
        return result;
    }

    const auto baseName = file.getFileNameWithoutExtension();
    presetfiles::FreeFileNames freeNames;
    // The one folder an import writes into: its pack's.
    juce::File importFolder;
    int& written = result.written;

    if (root->getTagName().equalsIgnoreCase (presetfiles::packRootTag))
    {
        for (const auto* child : root->getChildIterator())
            if (child->getTagName().equalsIgnoreCase (presetfiles::presetRootTag))
                ++result.found;

        if (result.found > maxPresetsPerPack)
        {
            result.tooManyPresets = true;
            rescan();
            return result;
        }

        const auto pack = importPackName (presetfiles::cutName (root->hasAttribute ("name") ? root->getStringAttribute ("name") : baseName));
        importFolder = getPresetFile (getSavePackName (pack), numberedPresetName (1)).getParentDirectory();

        // A failed write does not use up a number.
        int n = 1;
        for (const auto* child : root->getChildIterator())
        {
            if (! child->getTagName().equalsIgnoreCase (presetfiles::presetRootTag))
                continue;

            auto name = child->hasAttribute ("name") ? presetfiles::cutName (child->getStringAttribute ("name")) : numberedPresetName (n);
            if (presetfiles::cleanFileName (name).isEmpty())
                name = numberedPresetName (n);

            const auto outcome = writeImportedPreset (*child, pack, name, freeNames);
            if (outcome == ImportWrite::written)
            {
                ++n;
                ++written;
            }
            else if (outcome == ImportWrite::unreadable)
            {
                ++result.unreadable;
            }
            else if (outcome == ImportWrite::busy)
            {
                ++result.busy;
            }
        }
    }
    else if (root->getTagName().equalsIgnoreCase (presetfiles::presetRootTag))
    {
        auto name = presetfiles::cutName (root->hasAttribute ("name") ? root->getStringAttribute ("name") : baseName);
        if (presetfiles::cleanFileName (name).isEmpty())
            name = numberedPresetName (1);
        const auto pack = importPackName (presetfiles::cutName (root->hasAttribute ("pack") ? root->getStringAttribute ("pack")
                                                                                            : juce::String (presetfiles::importedPackName)));
        result.found = 1;
        importFolder = getPresetFile (getSavePackName (pack), name).getParentDirectory();
        const auto outcome = writeImportedPreset (*root, pack, name, freeNames);
        written = outcome == ImportWrite::written ? 1 : 0;
        result.unreadable = outcome == ImportWrite::unreadable ? 1 : 0;
        result.busy = outcome == ImportWrite::busy ? 1 : 0;
    }

    if (written > 0)
        platform::syncFolder (importFolder);
    rescan();
    return result;
}

bool UserPresetStore::writeImportedPreset (const juce::XmlElement& element, const juce::String& pack, const juce::String& name)
{
    presetfiles::FreeFileNames freeNames;
    if (writeImportedPreset (element, pack, name, freeNames) != ImportWrite::written)
        return false;
    platform::syncFolder (getPresetFile (getSavePackName (pack), name).getParentDirectory());
    return true;
}

UserPresetStore::ImportWrite UserPresetStore::writeImportedPreset (const juce::XmlElement& element, const juce::String& pack,
                                                                   const juce::String& name, presetfiles::FreeFileNames& freeNames)
{
    const auto wanted = getPresetFile (getSavePackName (pack), name);
    // (Another process may make the folder in the same moment.)
    if (wanted == juce::File() || (wanted.getParentDirectory().createDirectory().failed() && ! wanted.getParentDirectory().isDirectory())
        || ! writesInsidePresetFolder (wanted))
        return ImportWrite::failed;

    for (int attempt = 0; attempt < maxImportNameTries; ++attempt)
    {
        const auto target = freeNames.find (wanted);

        juce::XmlElement copy (element);
        copy.setAttribute ("pack", pack);
        copy.setAttribute ("name", target.getFileNameWithoutExtension());

        // Never replaces a file, even one that appeared since the name was found free: the next
        // free name is tried instead.
        // Each file reaches the disk before it is named; the names, the folder's entries, once
        // per import (the caller syncs the folder).
        switch (presetfiles::writeXmlFileIntoFolder (copy, target, presetfiles::Format::preset, platform::ExistingTarget::keep,
                                                     platform::FolderSync::byCaller))
        {
            case presetfiles::WriteResult::written:     return ImportWrite::written;
            case presetfiles::WriteResult::unreadable:  return ImportWrite::unreadable;
            case presetfiles::WriteResult::targetTaken: continue;
            case presetfiles::WriteResult::busy:        return ImportWrite::busy;
            case presetfiles::WriteResult::failed:      return ImportWrite::failed;
        }
    }
    return ImportWrite::failed;
}

juce::File UserPresetStore::getPackFileFor (const juce::File& chosen)
{
    return chosen.hasFileExtension (presetfiles::packExtension) ? chosen : chosen.withFileExtension (presetfiles::packExtension);
}

UserPresetStore::ExportResult UserPresetStore::exportPackReporting (const juce::String& pack, const juce::File& file) const
{
    ExportResult result;
    if (file == juce::File())
        return result;

    const auto target = getPackFileFor (file);

    juce::XmlElement root (presetfiles::packRootTag);
    root.setAttribute ("name", pack);
    root.setAttribute ("version", packVersion);

    // An import refuses a pack of more, unread.
    const auto listed = (int) std::count_if (presets.begin(), presets.end(), [&pack] (const UserPreset& p) { return p.pack == pack; });
    if (listed > maxPresetsPerPack)
    {
        result.presets = listed;
        result.tooManyPresets = true;
        return result;
    }

    std::set<juce::String> parameterIds;
    for (auto* parameter : presetparams::getRangedParameters (valueTreeState.processor))
        parameterIds.insert (parameter->getParameterID());
    const auto stateType = valueTreeState.state.getType().toString();

    for (const auto& preset : presets)
    {
        if (preset.pack != pack)
            continue;

        if (const auto element = presetfiles::readXmlFile (preset.path, presetfiles::Format::preset))
            root.addChildElement (carriedPreset (*element, preset.name, pack, parameterIds, stateType).release());
        else
            ++result.leftOut;
    }

    result.presets = root.getNumChildElements();
    if (result.presets == 0)
        return result;

    // What an export of this file killed half-way left beside it goes first.
    platform::removeLeftoverTemporaries (target.getParentDirectory(), target.getFileName());
    result.written = presetfiles::writeXmlFile (root, target, presetfiles::Format::pack);
    // Told apart only once the write has failed: the text is as long as the file would be.
    if (! result.written)
        result.tooLarge = (juce::int64) root.toString().getNumBytesAsUTF8() > presetfiles::maxFileBytes;
    return result;
}
