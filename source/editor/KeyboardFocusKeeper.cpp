#include "editor/KeyboardFocusKeeper.h"

#include "platform/KeyboardFocus.h"

namespace
{
// How long the window asks for the keys after it opens or a dialog closes.
constexpr double askingTimeMs = 1000.0;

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
    if (focused == nullptr)
        return true;

    if (dynamic_cast<const juce::TextEditor*> (focused) != nullptr)
        return false;

    // Another window's keys (another instance's editor, a dialog) are not this one's to take.
    return focused->getTopLevelComponent() == editor.getTopLevelComponent();
}

void KeyboardFocusKeeper::askForKeys()
{
    askedAtMs = juce::Time::getMillisecondCounterHiRes();
    asking = true;
}

void KeyboardFocusKeeper::poll()
{
    if (! editor.isShowing())
        return;

    const auto now = juce::Time::getMillisecondCounterHiRes();
    if (askedAtMs <= 0.0)
        askedAtMs = now;

    // A dialog in front of the window has the keys (its buttons answer Return and Escape).
    const auto blocked = keyboard.isCurrentlyBlockedByAnotherModalComponent();
    if (wasBlocked && ! blocked)
        askForKeys();
    wasBlocked = blocked;
    if (blocked)
        return;

    if (asking && now - askedAtMs > askingTimeMs)
        asking = false;

    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    if (focused == &keyboard)
    {
        asking = false;
        return;
    }

    auto* peer = editor.getPeer();
    if (peer == nullptr || ! mayTakeKeysFrom (focused))
        return;

    // The window is the active one, with the keys on nothing or on the window itself: a dialog has
    // just closed, or its title bar was clicked. The display is not asked for anything.
    if (peer->isFocused())
    {
        keyboard.grabKeyboardFocus();
        return;
    }

    // Just opened (or a dialog has just closed) with nobody's window holding the keys: without a
    // window manager nothing would give them to the window, and the keys would not play until a
    // piano key was clicked.
    if (asking && platform::isKeyboardFocusFreeFor (peer->getNativeHandle()))
        keyboard.grabKeyboardFocus();
}
