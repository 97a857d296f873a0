#include "presets/UserPresetStore.h"

#include "platform/AtomicFileReplace.h"
#include "platform/DocumentsFolder.h"
#include "platform/FileKinds.h"
#include "platform/FolderListing.h"
#include "platform/Trash.h"
#include "presets/PresetFileNames.h"
#include "presets/PresetParameters.h"
#include "presets/PresetXmlFile.h"
#include "engine/parameters/SingleLayerUpgrade.h"

#include <algorithm>
#include <map>

namespace
{
const char* const productFolderName = "CORVANE 74";
const char* const presetsFolderName = "Presets";
// Bounds the numbered variants tried for a name cut to fit a file name.
constexpr int maxCutNameVariants = 1000;

bool comesBefore (const UserPreset& a, const UserPreset& b)
{
    if (const auto byPack = a.pack.compareIgnoreCase (b.pack); byPack != 0)
        return byPack < 0;
    return a.name.compareIgnoreCase (b.name) < 0;
}
} // namespace

UserPresetStore::UserPresetStore (juce::AudioProcessorValueTreeState& tree) : valueTreeState (tree) {}

juce::File UserPresetStore::getPresetFolder()
{
    const auto documents = platform::getDocumentsFolder();
    if (documents == juce::File())
        return {};
    return documents.getChildFile (productFolderName).getChildFile (presetsFolderName);
}

juce::File UserPresetStore::getPresetFile (const juce::String& pack, const juce::String& name)
{
    const auto folder = getPresetFolder();
    const auto cleanName = presetfiles::cleanFileName (name);
    if (folder == juce::File() || cleanName.isEmpty())
        return {};

    const auto cleanPack = presetfiles::cleanFileName (pack);
    const auto packFolder = cleanPack.isEmpty() ? folder : folder.getChildFile (cleanPack);
    return packFolder.getChildFile (cleanName + presetfiles::presetExtension);
}

juce::String UserPresetStore::getSavePackName (const juce::String& pack)
{
    return presetfiles::cleanFileName (pack).isNotEmpty() ? pack.trim() : juce::String (presetfiles::defaultPackName);
}

juce::File UserPresetStore::getSaveFile (const juce::String& name, const juce::String& pack)
{
    return getPresetFile (getSavePackName (pack), name);
}

void UserPresetStore::rescan()
{
    presets.clear();

    const auto folder = getPresetFolder();
    if (folder == juce::File() || ! folder.isDirectory())
        return;

    const auto realFolder = platform::getRealPath (folder);
    // Not the framework's listing: on Linux it makes text of every name, and a name that is not
    // UTF-8 (an archive unpacked from another system) overruns its buffer. Such files are left
    // out, and alone.
    const auto files = platform::findFilesBelow (folder, juce::String ("*") + presetfiles::presetExtension + ";.*.tmp");
    juce::Array<juce::File> foldersWithTemporaries;

    for (const auto& file : files)
    {
        if (! file.hasFileExtension (presetfiles::presetExtension))
        {
            foldersWithTemporaries.addIfNotAlreadyThere (file.getParentDirectory());
            continue;
        }

        // A link inside the folder may lead anywhere; only files that really lie inside count. Only
        // regular files are presets: loading a named pipe would wait for a writer for ever.
        if (! platform::isRegularFile (file) || ! platform::getRealPath (file).isAChildOf (realFolder))
            continue;

        const auto parent = file.getParentDirectory();
        const auto pack = parent == folder ? juce::String (presetfiles::defaultPackName) : parent.getFileName();
        presets.push_back ({ pack, file.getFileNameWithoutExtension(), file });
    }

    std::stable_sort (presets.begin(), presets.end(), comesBefore);
    removeLeftovers (folder, foldersWithTemporaries);
}

void UserPresetStore::removeLeftovers (const juce::File& folder, const juce::Array<juce::File>& foldersWithTemporaries)
{
    // Beside the presets: the temporary files of saves and imports, only the store's own, never
    // through a link and never outside the preset folder.
    const auto realFolder = platform::getRealPath (folder);
    for (const auto& each : foldersWithTemporaries)
        platform::removeLeftoverTemporaries (each, presetfiles::presetExtension, [&realFolder] (const juce::File& temporary)
                                             { return platform::getRealPath (temporary).isAChildOf (realFolder); });

    // In the trash (a delete's) and in the documents folder (a pack export's, where exports go
    // unless the user picks another folder).
    platform::removeTrashLeftovers (folder, presetfiles::presetExtension);
    platform::removeLeftoverTemporaries (folder.getParentDirectory().getParentDirectory(), presetfiles::packExtension);
}

bool UserPresetStore::writesInsidePresetFolder (const juce::File& file)
{
    const auto realFolder = platform::getRealPath (getPresetFolder());
    // A pack folder another process has just removed (its last preset deleted) is judged by where
    // it is made again: the write makes it again.
    const auto parent = file.getParentDirectory();
    const auto realParent = parent.isDirectory() ? platform::getRealPath (parent)
                                                 : platform::getRealPath (parent.getParentDirectory()).getChildFile (parent.getFileName());
    return realFolder != juce::File() && (realParent == realFolder || realParent.isAChildOf (realFolder));
}

juce::File UserPresetStore::getSaveTarget (const juce::String& name, const juce::String& pack, const juce::File& selected) const
{
    // A file renamed or copied in by hand can carry blanks around its name or its pack folder's
    // name, which the dialog's text never has.
    const auto trimmedName = name.trim();
    const auto savePack = getSavePackName (pack);
    const UserPreset* listed = nullptr;
    for (const auto& preset : presets)
    {
        if (preset.name.trim() == trimmedName && preset.pack.trim() == savePack && (listed == nullptr || preset.path == selected))
            listed = &preset;
    }
    if (listed != nullptr)
        return listed->path;

    const auto file = getSaveFile (trimmedName, pack);
    return file != juce::File() && presetfiles::isCutFileName (trimmedName) ? findFileOfCutName (file, trimmedName) : file;
}

juce::String UserPresetStore::getStoredName (const juce::File& file)
{
    const auto root = presetfiles::readXmlFile (file, presetfiles::Format::preset);
    return root != nullptr ? root->getStringAttribute ("name").trim() : juce::String();
}

juce::File UserPresetStore::findFileOfCutName (const juce::File& file, const juce::String& name) const
{
    // Names that begin alike share the cut file name: the file whose stored name is this name is
    // its own, wherever numbering put it; any other file of such a name belongs to another name.
    const auto folder = file.getParentDirectory();
    const auto stem = file.getFileNameWithoutExtension();
    for (const auto& preset : presets)
        if (preset.path.getParentDirectory() == folder && preset.name.startsWith (stem) && getStoredName (preset.path) == name)
            return preset.path;

    // Else the cut name itself or its first numbered variant that is free (or, since the last
    // scan, taken by this very name).
    const auto separator = juce::CharacterFunctions::isDigit (stem.getLastCharacter()) ? "_" : "";
    for (int n = 1; n <= maxCutNameVariants; ++n)
    {
        const auto candidate = n == 1 ? file : folder.getChildFile (stem + separator + juce::String (n) + file.getFileExtension());
        if (! platform::nameIsTaken (candidate) || getStoredName (candidate) == name)
            return candidate;
    }
    return {};
}

UserPresetStore::SaveResult UserPresetStore::savePresetChecked (const juce::String& name, const juce::String& pack,
                                                                const juce::File& selected,
                                                                const std::optional<platform::FileIdentity>& onlyReplacing)
{
    const auto trimmedName = name.trim();
    if (presetfiles::cleanFileName (trimmedName).isEmpty())
        return { {}, SaveProblem::blankName };
    if (getPresetFolder() == juce::File())
        return { {}, SaveProblem::noFolder };
    const auto file = getSaveTarget (trimmedName, pack, selected);
    if (file == juce::File())
        return { {}, SaveProblem::diskRefused };

    // A failure here shows as a failed write below.
    file.getParentDirectory().createDirectory();
    if (! writesInsidePresetFolder (file))
        return { {}, SaveProblem::diskRefused };

    const auto document = createPresetXml (trimmedName, pack.trim());
    const auto rule = onlyReplacing.has_value() ? platform::TargetRule::onlyFile (*onlyReplacing)
                                                : platform::TargetRule (platform::ExistingTarget::replace);
    switch (presetfiles::writeXmlFileIntoFolder (*document, file, presetfiles::Format::preset, rule))
    {
        case presetfiles::WriteResult::written:     break;
        // Every value's text is short; only the names can make the text more than the reader takes.
        case presetfiles::WriteResult::unreadable:  return { {}, SaveProblem::nameTooLong };
        case presetfiles::WriteResult::targetTaken: return { {}, SaveProblem::targetTaken };
        case presetfiles::WriteResult::busy:        return { {}, SaveProblem::busy };
        case presetfiles::WriteResult::failed:      return { {}, SaveProblem::diskRefused };
    }

    rescan();
    return { file, SaveProblem::none };
}

bool UserPresetStore::loadPreset (int index)
{
    if ((size_t) index >= presets.size())
        return false;

    const auto root = presetfiles::readXmlFile (presets[(size_t) index].path, presetfiles::Format::preset);
    if (root == nullptr)
        return false;

    const auto stateType = valueTreeState.state.getType().toString();
    for (const auto* child : root->getChildIterator())
    {
        if (child->getTagName().equalsIgnoreCase (stateType))
        {
            applyPresetXml (*child);
            if (! presetfiles::holdsRoute (*child))
                migrateSingleLayerState (valueTreeState);
            break;
        }
    }
    return true;
}

void UserPresetStore::applyPresetXml (const juce::XmlElement& parametersElement)
{
    // The first "PARAM" of each id counts.
    std::map<juce::String, const juce::XmlElement*> byId;
    for (const auto* child : parametersElement.getChildIterator())
        if (presetfiles::isParameterElement (*child))
            byId.emplace (child->getStringAttribute (presetfiles::idAttribute), child);

    for (auto* parameter : presetparams::getRangedParameters (valueTreeState.processor))
    {
        const auto id = parameter->getParameterID();
        if (presetparams::keepsValueAcrossPresets (id))
            continue;

        auto normalised = parameter->getDefaultValue();
        if (const auto found = byId.find (id); found != byId.end())
        {
            if (const auto value = presetfiles::readValueAttribute (*found->second))
                normalised = parameter->convertTo0to1 (presetparams::limitToRange (*parameter, *value));
        }

        parameter->setValueNotifyingHost (normalised);
    }
}

UserPresetStore::DeleteOutcome UserPresetStore::deletePresetFile (const juce::File& file, const platform::FileIdentity& asked,
                                                                  Removal removal)
{
    // Only a listed preset: nothing outside the preset folder is ever removed.
    const bool listed = std::any_of (presets.begin(), presets.end(), [&file] (const UserPreset& preset) { return preset.path == file; });
    if (! listed)
        return DeleteOutcome::gone;

    const auto outcome = removal == Removal::toTrash ? platform::moveFileToTrashChecked (file, asked)
                                                     : platform::deleteFileChecked (file, asked);

    // An emptied pack folder goes too (an empty folder only), under the lock a save into it takes,
    // so a save there never finds its folder gone half-way; the preset folder itself stays.
    const auto parent = file.getParentDirectory();
    if (parent != getPresetFolder() && platform::isFolderEmpty (parent))
        platform::removeFolderIfEmpty (parent);

    rescan();
    switch (outcome)
    {
        case platform::RemoveOutcome::removed:       return DeleteOutcome::deleted;
        case platform::RemoveOutcome::targetChanged: return platform::nameIsTaken (file) ? DeleteOutcome::changed : DeleteOutcome::gone;
        case platform::RemoveOutcome::busy:          return DeleteOutcome::busy;
        case platform::RemoveOutcome::failed:        break;
    }
    return DeleteOutcome::failed;
}

bool UserPresetStore::deletePreset (int index, Removal removal)
{
    if ((size_t) index >= presets.size())
        return false;

    const auto file = presets[(size_t) index].path;
    const auto outcome = deletePresetFile (file, platform::getFileIdentity (file), removal);
    return outcome == DeleteOutcome::deleted || outcome == DeleteOutcome::gone;
}

juce::StringArray UserPresetStore::getPackNames() const
{
    juce::StringArray packs;
    for (const auto& preset : presets)
        packs.addIfNotAlreadyThere (preset.pack);
    return packs;
}
