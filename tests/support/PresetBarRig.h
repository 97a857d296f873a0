#pragma once

// The editor over a processor built inside a fresh home, with the helpers the preset bar tests
// share: walking the preset box's menu and answering the dialogs the editor opens.
#include "support/EditorTestHelpers.h"
#include "support/PresetTestRig.h"

#include <memory>

namespace presetbartest
{
// One item of a menu as a user sees it.
struct MenuEntry
{
    juce::String text;
    int id = 0;
    bool enabled = true;
    bool header = false;
    bool separator = false;
    const juce::PopupMenu* subMenu = nullptr;
};

inline std::vector<MenuEntry> entriesOf (const juce::PopupMenu& menu)
{
    std::vector<MenuEntry> entries;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        entries.push_back ({ item.text, item.itemID, item.isEnabled, item.isSectionHeader, item.isSeparator, item.subMenu.get() });
    }
    return entries;
}

// The message a dialog shows (the window keeps it, after its title, as its accessible description).
inline juce::String messageOf (const juce::AlertWindow& dialog)
{
    return dialog.getDescription().fromFirstOccurrenceOf (dialog.getName() + ". ", false, false);
}

class PresetBarRig : public presettest::PresetRig
{
protected:
    void SetUp() override
    {
        PresetRig::SetUp();
        editor = std::make_unique<ZentrikAudioProcessorEditor> (*processor);
    }

    void TearDown() override
    {
        editor.reset();
        editortest::pumpMessages();
        PresetRig::TearDown();
    }

    void tick() { editor->timerCallback(); }

    // The newest dialog the editor has open, or null.
    juce::AlertWindow* openDialog() const
    {
        for (int i = editor->presetDialogs.size(); --i >= 0;)
            if (auto* dialog = editor->presetDialogs[i].getComponent(); dialog != nullptr && dialog->isCurrentlyModal (false))
                return dialog;
        return nullptr;
    }

    // Presses the button with `result` on the newest dialog and lets its callback run.
    void answer (int result)
    {
        auto* dialog = openDialog();
        ASSERT_NE (dialog, nullptr);
        dialog->exitModalState (result);
        editortest::pumpMessages();
    }

    void saveThroughDialog (const juce::String& name, const juce::String& pack)
    {
        editor->showSaveDialog();
        auto* dialog = openDialog();
        ASSERT_NE (dialog, nullptr);
        dialog->getTextEditor ("name")->setText (name);
        dialog->getTextEditor ("pack")->setText (pack);
        answer (1);
    }

    std::unique_ptr<ZentrikAudioProcessorEditor> editor;
};
} // namespace presetbartest
