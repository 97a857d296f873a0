#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Keeps the computer keys on the on-screen keyboard while the editor's own window is the active
// one: after a click on any control, after the window comes back to the front, after a dialog or
// menu of the app closes. Only a text field being typed into keeps the keys for itself. The editor
// never takes the keys from another application's window nor from its host's: it asks the display
// for them only for a second after it opens (or after a dialog or menu closes) and only while no
// window at all has them, as happens without a window manager.
class KeyboardFocusKeeper
{
public:
    KeyboardFocusKeeper (juce::Component& editor, juce::Component& keyboard);

    // Makes every control under the editor but the keyboard leave the keyboard focus where it is,
    // so a click on a button, switch, tab, box or knob does not take the keys (nor lets Return
    // click that button again). Called once the editor has built its controls.
    void keepControlsFromTakingKeys();

    // Called on every tick of the editor's timer.
    void poll();

    // Asks for the keys again as when the window opened: a dialog of the editor's has closed, and
    // without a window manager nothing gives the window back the keys.
    void askForKeys();

private:
    // Whether the keys may be taken from `focused` (null: nobody has them).
    bool mayTakeKeysFrom (const juce::Component* focused) const;

    juce::Component& editor;
    juce::Component& keyboard;
    // When the window started asking for the keys (0: it has not been shown yet). The request ends
    // once the keyboard has had the keys, and runs out a second later whatever happens meanwhile,
    // so a window that the desktop does not let to the front never keeps pulling.
    double askedAtMs = 0.0;
    bool asking = true;
    // A dialog or menu (the editor's own, or the Standalone app's) stood in front of the keyboard
    // at the last tick: closing, it hands the display's keys to nobody.
    bool wasBlocked = false;
};
