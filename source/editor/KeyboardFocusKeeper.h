#pragma once

#include "editor/HeldKeysFilter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

// Keeps the computer keys on the on-screen keyboard while the editor's own window is the active
// one: after a click on any control, after the window comes back to the front, after a dialog or
// menu of the app closes. Only a text field being typed into keeps the keys for itself. The editor
// never takes the keys from another application's window nor from its host's: it asks the display
// for them only for a second after it opens (or after a dialog or menu closes) and only while no
// window at all has them, as happens without a window manager. When a dialog or menu in front of
// the editor closes and the editor had the keys as it opened, the editor takes them back from
// nobody whatever window the pointer rests on: they were the editor's, lent to its dialog.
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

    // Keeps the keys held as `dialog` opens out of it (their repeats would type into it). The
    // editor's own dialogs ask as they open; any other dialog or menu in front of the editor is
    // noticed at the next tick.
    void keepHeldKeysFrom (juce::Component& dialog);

    // One of the editor's dialogs has closed (`dialog`, still there, or null): the keys come back
    // to the keyboard now if the editor had them as it opened, and go on asking as after opening.
    void dialogClosed (juce::Component* dialog);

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
    // The keyboard had the keys in the active window at the last tick with nothing in front (or
    // the window is still taking them back after a dialog), and so when the dialog in front opened.
    bool hadKeys = false;
    bool hadKeysAsDialogOpened = false;
    // Taking back the keys lent to a dialog: from nobody, wherever the pointer rests.
    bool takingBack = false;
    std::vector<std::unique_ptr<HeldKeysFilter>> dialogFilters;
};
