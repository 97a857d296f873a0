#include "editor/KeyboardFocusKeeper.h"

#include "platform/KeyboardFocus.h"

#include <algorithm>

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

void KeyboardFocusKeeper::keepHeldKeysFrom (juce::Component& dialog)
{
    for (const auto& filter : dialogFilters)
        if (filter->getDialog() == &dialog)
            return;
    dialogFilters.push_back (std::make_unique<HeldKeysFilter> (dialog));
}

void KeyboardFocusKeeper::dialogClosed (juce::Component* dialog)
{
    askForKeys();
    if (! editor.isShowing() || keyboard.isCurrentlyBlockedByAnotherModalComponent())
        return;

    // A dialog that opened and closed between two ticks was not seen: the keys as the last tick saw them.
    takingBack = wasBlocked ? hadKeysAsDialogOpened : hadKeys;
    auto* peer = editor.getPeer();
    auto* dialogPeer = dialog != nullptr ? dialog->getPeer() : nullptr;
    const auto keysWithUsOrNobody = (peer != nullptr && peer->isFocused()) || (dialogPeer != nullptr && dialogPeer->isFocused())
                                    || platform::isKeyboardFocusOnNoWindow();
    if (takingBack && keysWithUsOrNobody)
        keyboard.grabKeyboardFocus();
}

void KeyboardFocusKeeper::poll()
{
    dialogFilters.erase (std::remove_if (dialogFilters.begin(), dialogFilters.end(),
                                         [] (const auto& filter) { return filter->getDialog() == nullptr; }),
                         dialogFilters.end());

    if (! editor.isShowing())
        return;

    const auto now = juce::Time::getMillisecondCounterHiRes();
    if (askedAtMs <= 0.0)
        askedAtMs = now;

    // A dialog in front of the window has the keys (its buttons answer Return and Escape).
    const auto blocked = keyboard.isCurrentlyBlockedByAnotherModalComponent();
    if (blocked && ! wasBlocked)
    {
        hadKeysAsDialogOpened = hadKeys;
        if (auto* dialog = juce::Component::getCurrentlyModalComponent())
            keepHeldKeysFrom (*dialog);
    }
    if (wasBlocked && ! blocked)
    {
        askForKeys();
        takingBack = hadKeysAsDialogOpened;
    }
    wasBlocked = blocked;
    if (blocked)
        return;

    if (asking && now - askedAtMs > askingTimeMs)
        asking = takingBack = false;

    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    auto* peer = editor.getPeer();
    hadKeys = (focused == &keyboard && peer != nullptr && peer->isFocused()) || (asking && takingBack);
    if (focused == &keyboard)
    {
        asking = takingBack = false;
        return;
    }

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
    // piano key was clicked. Keys the editor lent to a dialog of its own come back to it even with
    // the pointer resting on another application's window, which would otherwise get them.
    if (asking && (platform::isKeyboardFocusFreeFor (peer->getNativeHandle())
                   || (takingBack && platform::isKeyboardFocusOnNoWindow())))
        keyboard.grabKeyboardFocus();
}
