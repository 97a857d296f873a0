#include "editor/ZentrikAudioProcessorEditor.h"

#include "presets/FactoryPreset.h"
#include "processor/ZentrikAudioProcessor.h"

// The preset box lists every factory preset by category and every user preset by pack; its item
// ids are the processor's selection ids, so the box can follow `selectedPresetId` without any
// callback from the processor.
namespace
{
constexpr int noUserPresetsId = 9999;

// A submenu being filled, added to its parent once it is complete.
struct PendingSubmenu
{
    juce::String name;
    juce::PopupMenu menu;

    void flush (juce::PopupMenu& root, juce::PopupMenu& artists)
    {
        if (name.isNotEmpty() && containsItem (menu))
        {
            if (name.containsChar ('/'))
                artists.addSubMenu (name.fromFirstOccurrenceOf ("/", false, false), menu, true);
            else
                root.addSubMenu (name, menu, true);
        }

        menu = {};
    }

    void start (const juce::String& newName)
    {
        name = newName;
        menu = {};
    }

    static bool containsItem (const juce::PopupMenu& m)
    {
        for (juce::PopupMenu::MenuItemIterator it (m); it.next();)
            if (! it.getItem().isSeparator)
                return true;

        return false;
    }
};
} // namespace

void ZentrikAudioProcessorEditor::rebuildPresetList()
{
    presetBox.clear (juce::dontSendNotification);
    auto* root = presetBox.getRootMenu();
    root->addSectionHeader ("FACTORY");

    const auto& bank = getFactoryPresets();
    juce::PopupMenu artists;
    PendingSubmenu pending;

    for (int i = 0; i < processor.getNumPrograms(); ++i)
    {
        const juce::String category = i < (int) bank.size() ? bank[(size_t) i].category : "";

        if (category == "INIT")
        {
            root->addItem (i + 1, processor.getProgramName (i));
            continue;
        }

        if (category != pending.name)
        {
            pending.flush (*root, artists);
            pending.start (category);
        }

        pending.menu.addItem (i + 1, processor.getProgramName (i));
    }

    pending.flush (*root, artists);

    if (PendingSubmenu::containsItem (artists))
        root->addSubMenu ("ARTISTS (in the style of)", artists, true);

    root->addSeparator();
    root->addSectionHeader ("USER PACKS");

    const auto& userPresets = processor.userPresets.getPresets();
    pending.start ({});

    for (size_t j = 0; j < userPresets.size(); ++j)
    {
        if (userPresets[j].pack != pending.name)
        {
            pending.flush (*root, artists);
            pending.start (userPresets[j].pack);
        }

        pending.menu.addItem (ZentrikAudioProcessor::firstUserPresetId + (int) j, userPresets[j].name);
    }

    pending.flush (*root, artists);

    if (userPresets.empty())
        root->addItem (noUserPresetsId, "(none yet: click SAVE)", false);

    shownUserPresetCount = (juce::uint64) userPresets.size();
    showSelectedPreset();
}

void ZentrikAudioProcessorEditor::presetChosen()
{
    const auto id = presetBox.getSelectedId();

    if (id >= ZentrikAudioProcessor::firstUserPresetId)
    {
        const auto index = id - ZentrikAudioProcessor::firstUserPresetId;

        // A file that cannot be read changes nothing; the next tick shows the real selection again.
        if (index < processor.userPresets.getNumPresets())
            processor.loadUserPreset (index);
    }
    else if (id > 0)
    {
        // Directly, not through setCurrentProgram: choosing the current preset again reloads it.
        processor.loadFactoryPreset (id - 1);
    }
}

void ZentrikAudioProcessorEditor::stepPreset (int delta)
{
    juce::Array<int> ids;

    for (int i = 1; i <= processor.getNumPrograms(); ++i)
        ids.add (i);

    for (int j = 0; j < processor.userPresets.getNumPresets(); ++j)
        ids.add (ZentrikAudioProcessor::firstUserPresetId + j);

    if (ids.isEmpty())
        return;

    const auto size = ids.size();
    const auto position = juce::jmax (0, ids.indexOf (processor.selectedPresetId.load()));
    const auto next = ids[((position + delta) % size + size) % size];

    // The box notifies only when the id differs from the one it shows, so presetChosen applies it.
    presetBox.setSelectedId (next, juce::sendNotificationSync);
}

void ZentrikAudioProcessorEditor::showSelectedPreset()
{
    const auto selected = processor.selectedPresetId.load();

    // Id 0 clears the selection, and the box shows "(unsaved sound)".
    if (presetBox.getSelectedId() != selected)
        presetBox.setSelectedId (selected, juce::dontSendNotification);
}

void ZentrikAudioProcessorEditor::savePresetClicked()
{
    showSaveDialog();
}

void ZentrikAudioProcessorEditor::presetMenuClicked()
{
    showPresetMenu();
}
