#include "editor/KeyboardFocusKeeper.h"

namespace
{
// About a second of the editor's 33 ms ticks.
constexpr int openingTicksToAsk = 30;

void keepFromTakingKeys (juce::Component& parent, const juce::Component& keyboard)
{
    for (auto* child : parent.getChildren())
    {
        if (child == &keyboard)
            continue;

        child->setWantsKeyboardFocus (false);
        keepFromTakingKeys (*child, keyboard);
    }
}
} // namespace

KeyboardFocusKeeper::KeyboardFocusKeeper (juce::Component& editorToWatch, juce::Component& keyboardToFocus)
    : editor (editorToWatch), keyboard (keyboardToFocus)
{
}

void KeyboardFocusKeeper::keepControlsFromTakingKeys()
{
    keepFromTakingKeys (editor, keyboard);
}

bool KeyboardFocusKeeper::mayTakeKeysFrom (const juce::Component* focused) const
{
    // A dialog in front of the window has the keys (its buttons answer Return and Escape).
    if (keyboard.isCurrentlyBlockedByAnotherModalComponent())
        return false;

    if (focused == nullptr)
        return true;

    if (dynamic_cast<const juce::TextEditor*> (focused) != nullptr)
        return false;

    // Another window's keys (another instance's editor, a dialog) are not this one's to take.
    return focused->getTopLevelComponent() == editor.getTopLevelComponent();
}

void KeyboardFocusKeeper::askForKeys()
{
    openingTicks = 0;
    keyboardHasHadKeys = false;
}

void KeyboardFocusKeeper::poll()
{
    if (! editor.isShowing())
        return;

    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    if (focused == &keyboard)
    {
        keyboardHasHadKeys = true;
        return;
    }

    if (! mayTakeKeysFrom (focused))
        return;

    // Active with the keys on nothing or on the window itself: a dialog has just closed, the
    // window's own title bar was clicked, or the window took the keys as it came to the front
    // (the Standalone app's window does, just after it opens).
    if (auto* peer = editor.getPeer(); peer != nullptr && peer->isFocused())
    {
        keyboard.grabKeyboardFocus();
        return;
    }

    // Just opened: a window manager that brings new windows to the front does this itself, but
    // without one (or with one that opens them behind) nothing would, and the keys would not
    // play until a piano key was clicked.
    if (! keyboardHasHadKeys && openingTicks < openingTicksToAsk)
    {
        ++openingTicks;
        keyboard.grabKeyboardFocus();
    }
}
