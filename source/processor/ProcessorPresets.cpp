/*
 * Connects the host's program calls to the factory preset bank and keeps three shared pieces of
 * state in step: currentProgram, currentUserPresetFile and selectedPresetId. A selection id of 0
 * means nothing is selected, factory preset i is i + 1, and user preset i is firstUserPresetId +
 * i. Each user store operation that can change the listing or the current file ends with
 * syncUserPresetSelection, which rebuilds the id from the file's position in the list. Loading a
 * factory entry without a route value runs the single-layer upgrade afterwards.
 */
#include "processor/ZentrikAudioProcessor.h"

#include "presets/FactoryPreset.h"
#include "presets/PresetParameters.h"
#include "engine/parameters/SingleLayerUpgrade.h"

namespace
{
constexpr int noSelection = 0;

// The cast to size_t turns a negative index into a huge one, so -1 fails the bound and gives
// nullptr, like any index past the bank.
const FactoryPreset* findFactoryPreset (int index)
{
    const auto& bank = getFactoryPresets();
    return (size_t) index < bank.size() ? &bank[(size_t) index] : nullptr;
}

// A preset with no route entry is treated as single-layer, and loadFactoryPreset then runs
// migrateSingleLayerState on the parameters.
bool setsRoute (const FactoryPreset& preset)
{
    for (const auto& value : preset.values)
        if (juce::String (value.paramID) == routeParameterId)
            return true;
    return false;
}
} // namespace

int ZentrikAudioProcessor::getNumPrograms()
{
    return (int) getFactoryPresets().size();
}

// Choosing the program already current does nothing, so a host re-sending it keeps the user's
// edits.
void ZentrikAudioProcessor::setCurrentProgram (int index)
{
    if (index != currentProgram)
        loadFactoryPreset (index);
}

const juce::String ZentrikAudioProcessor::getProgramName (int index)
{
    if (const auto* preset = findFactoryPreset (index))
        return juce::String::fromUTF8 (preset->name);
    return {};
}

juce::String ZentrikAudioProcessor::getProgramCategory (int index) const
{
    if (const auto* preset = findFactoryPreset (index))
        return juce::String::fromUTF8 (preset->category);
    return {};
}

// An index outside the bank changes nothing, not even currentProgram. Index 0 becomes selection id
// 1, which keeps 0 free for no selection.
void ZentrikAudioProcessor::loadFactoryPreset (int index)
{
    const auto* preset = findFactoryPreset (index);
    if (preset == nullptr)
        return;

    currentProgram = index;
    selectedPresetId.exchange (index + 1);
    currentUserPresetFile = juce::File();

    // Parameters are reset to their defaults first, so any value the entry does not name cannot
    // carry over from the previous sound; only the kept ones keep theirs.
    for (auto* parameter : presetparams::getRangedParameters (*this))
        if (! presetparams::keepsValueAcrossPresets (parameter->getParameterID()))
            parameter->setValueNotifyingHost (parameter->getDefaultValue());

    // Every value of the entry applies, the kept ones included: two entries set the ribbon range.
    for (const auto& value : preset->values)
        if (auto* parameter = parameters.getParameter (value.paramID))
            presetparams::setRealValue (*parameter, value.value);

    if (! setsRoute (*preset))
        migrateSingleLayerState (parameters);
}

// With no current file the selection is left as it is, for example a factory id. A file missing
// from the list gives 0.
void ZentrikAudioProcessor::syncUserPresetSelection()
{
    if (currentUserPresetFile == juce::File())
        return;

    const auto& list = userPresets.getPresets();
    int selection = noSelection;
    for (size_t i = 0; i < list.size(); ++i)
    {
        // juce::File compares as the platform does: ignoring case on Windows only.
        if (list[i].path == currentUserPresetFile)
        {
            selection = firstUserPresetId + (int) i;
            break;
        }
    }
    selectedPresetId.exchange (selection);
}

void ZentrikAudioProcessor::rescanUserPresets()
{
    userPresets.rescan();
    syncUserPresetSelection();
}

UserPresetStore::ImportResult ZentrikAudioProcessor::importPresets (const juce::File& file)
{
    const auto result = userPresets.importPresets (file);
    syncUserPresetSelection();
    return result;
}

// A bad index gives false. A file that was already gone counts as success, just as one deleted
// here does.
bool ZentrikAudioProcessor::deleteUserPreset (int index, UserPresetStore::Removal removal)
{
    const auto& list = userPresets.getPresets();
    if ((size_t) index >= list.size())
        return false;

    const auto file = list[(size_t) index].path;
    const auto outcome = deleteUserPreset (file, platform::getFileIdentity (file), removal);
    return outcome == UserPresetStore::DeleteOutcome::deleted || outcome == UserPresetStore::DeleteOutcome::gone;
}

UserPresetStore::DeleteOutcome ZentrikAudioProcessor::deleteUserPreset (const juce::File& file, const platform::FileIdentity& asked,
                                                                        UserPresetStore::Removal removal)
{
    const auto& list = userPresets.getPresets();
    // A factory id or 0 makes the subtraction negative, and the cast wraps it past the list size,
    // so wasSelected is false. It is worked out before the delete, from the list as it stands.
    const auto selectedIndex = (size_t) (selectedPresetId.load() - firstUserPresetId);
    const bool wasSelected = selectedIndex < list.size() && list[selectedIndex].path == file;

    const auto outcome = userPresets.deletePresetFile (file, asked, removal);

    // A preset that was not removed is still listed and stays selected.
    const bool removed = outcome == UserPresetStore::DeleteOutcome::deleted || outcome == UserPresetStore::DeleteOutcome::gone;
    if (removed && wasSelected)
    {
        currentUserPresetFile = juce::File();
        selectedPresetId.exchange (noSelection);
    }
    else
    {
        syncUserPresetSelection();
    }
    return outcome;
}

bool ZentrikAudioProcessor::saveUserPreset (const juce::String& name, const juce::String& pack)
{
    const auto file = userPresets.savePreset (name, pack, currentUserPresetFile);
    // An empty file means the save failed, and the current file and selection stay as they were.
    if (file == juce::File())
        return false;

    currentUserPresetFile = file;
    syncUserPresetSelection();
    return true;
}

UserPresetStore::SaveResult ZentrikAudioProcessor::saveUserPreset (const juce::String& name, const juce::String& pack,
                                                                   const platform::FileIdentity& onlyReplacing)
{
    const auto result = userPresets.savePresetChecked (name, pack, currentUserPresetFile, onlyReplacing);
    if (result.file != juce::File())
    {
        currentUserPresetFile = result.file;
        syncUserPresetSelection();
    }
    return result;
}

bool ZentrikAudioProcessor::loadUserPreset (int index)
{
    if (! userPresets.loadPreset (index))
        return false;

    // loadPreset has accepted index, so it is taken here as a valid position in the listing.
    currentUserPresetFile = userPresets.getPresets()[(size_t) index].path;
    selectedPresetId.exchange (firstUserPresetId + index);
    return true;
}
