#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The preset bar's drop-down list. A plain combo box stays silent when the user picks the item it
// already shows; here that choice is reported too (onChange), so choosing the current preset again
// reloads it and undoes any edits made since.
class PresetBox : public juce::ComboBox
{
public:
    void showPopup() override;

    // What the menu's result does: a new id is selected (and notified as usual), the shown id is
    // reported again, 0 (dismissed) does nothing.
    void popupFinished (int result);
};
