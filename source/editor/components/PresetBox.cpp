/*
 * Rebuilds the combo box popup with a tick on the shown item, shows it asynchronously, and routes
 * the result through `popupFinished`. That path turns re-choosing the current id into an
 * `onChange` call instead of silence.
 */
#include "editor/components/PresetBox.h"

void PresetBox::showPopup()
{
    // Works on a copy, so the ticks never change the box's own menu.
    auto menu = *getRootMenu();
    const auto selectedId = getSelectedId();

    // The recursive iterator also reaches submenus. Headers and separators have id 0 and are
    // skipped.
    for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
        if (auto& item = it.getItem(); item.itemID != 0)
            item.isTicked = item.itemID == selectedId;

    // The framework's options want the box's text label, its only child.
    auto* textLabel = dynamic_cast<juce::Label*> (getChildComponent (0));
    auto options = textLabel != nullptr ? getLookAndFeel().getOptionsForComboBoxPopupMenu (*this, *textLabel)
                                    : juce::PopupMenu::Options().withTargetComponent (this);

    juce::Component::SafePointer<PresetBox> safeThis (this);
    menu.showMenuAsync (options, [safeThis] (int result)
    {
        if (safeThis != nullptr)
            safeThis->popupFinished (result);
    });
}

void PresetBox::popupFinished (int result)
{
    hidePopup();

    if (result == 0)
        return;

    if (result == getSelectedId())
    {
        if (onChange != nullptr)
            onChange();
    }
    else
    {
        // A synchronous notification makes the box's usual change handling run before this call
        // returns.
        setSelectedId (result, juce::sendNotificationSync);
    }
}
