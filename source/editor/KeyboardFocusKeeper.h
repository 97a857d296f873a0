#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Keeps the computer keys on the on-screen keyboard whenever the editor's window is active: from
// the moment the window opens, after a click on any control, after the window comes back to the
// front or a dialog closes. Only a text field being typed into keeps the keys for itself.
class KeyboardFocusKeeper
{
public:
    KeyboardFocusKeeper (juce::Component& editor, juce::Component& keyboard);

    // Makes every control under the editor but the keyboard leave the keyboard focus where it is,
    // so a click on a button, switch, tab, box or knob does not take the keys (nor lets Return
    // click that button again). Called once the editor has built its controls.
    void keepControlsFromTakingKeys();

    // Called on every tick of the editor's timer: gives the keyboard the keys when the window has
    // just opened, or is active with the keys on nothing or on the window itself (a click on the
    // Standalone app's title bar gives them to the window).
    void poll();

    // Asks for the keys again as when the window opened: a dialog of the editor's has closed, and
    // without a window manager nothing gives the window back the keys.
    void askForKeys();

private:
    // Whether the keys may be taken from `focused` (null: nobody has them).
    bool mayTakeKeysFrom (const juce::Component* focused) const;

    juce::Component& editor;
    juce::Component& keyboard;
    // Ticks spent asking for the keys since the window opened; the window stops asking after a
    // second, so a window that the desktop does not let to the front never keeps pulling.
    int openingTicks = 0;
    bool keyboardHasHadKeys = false;
};
