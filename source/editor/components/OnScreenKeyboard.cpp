#include "editor/components/OnScreenKeyboard.h"

namespace
{
// The velocity of a computer key; the editor gives the mouse the same strength.
constexpr float computerKeyVelocity = 0.8f;
} // namespace

OnScreenKeyboard::OnScreenKeyboard (juce::MidiKeyboardState& stateToUse, Orientation keyboardOrientation)
    : juce::MidiKeyboardComponent (stateToUse, keyboardOrientation), state (stateToUse)
{
    // The keys are this class's own; the framework's copy of them would look notes up again.
    clearKeyMappings();
    heldNotes.fill (noNote);
}

void OnScreenKeyboard::setComputerKeyBaseNote (int note)
{
    computerKeyBaseNote = note;
}

bool OnScreenKeyboard::isHeldByAnotherKey (int keyIndex, int note) const
{
    for (int i = 0; i < numKeys; ++i)
        if (i != keyIndex && heldNotes[(size_t) i] == note)
            return true;
    return false;
}

bool OnScreenKeyboard::isKeyDown (int keyIndex)
{
    // The key alone: Shift, Ctrl or Alt pressed with it or while it is held changes nothing.
    return juce::KeyPress::isKeyCurrentlyDown (keyCharacters[keyIndex]);
}

bool OnScreenKeyboard::isNoteKey (const juce::KeyPress& key)
{
    // With Shift a key gives its other character ("A" for "a", ":" for ";"); it is the same key.
    const auto character = juce::CharacterFunctions::toLowerCase ((juce::juce_wchar) key.getKeyCode());
    for (int i = 0; i < numKeys; ++i)
        if (character == (juce::juce_wchar) keyCharacters[i] || (keyCharacters[i] == ';' && character == ':'))
            return true;
    return false;
}

void OnScreenKeyboard::releaseKey (int keyIndex)
{
    auto& held = heldNotes[(size_t) keyIndex];
    if (! isHeldByAnotherKey (keyIndex, held))
        state.noteOff (getMidiChannel(), held, 0.0f);
    held = noNote;
}

bool OnScreenKeyboard::keyStateChanged (bool)
{
    bool used = false;
    for (int i = 0; i < numKeys; ++i)
    {
        const auto down = isKeyDown (i);
        auto& held = heldNotes[(size_t) i];

        if (down && held == noNote)
        {
            const auto note = computerKeyBaseNote + i;
            if (note < 0 || note > 127)
                continue;

            // Two keys can hold one note after an octave change; it sounds once and ends with the last.
            if (! isHeldByAnotherKey (i, note))
                state.noteOn (getMidiChannel(), note, computerKeyVelocity);
            held = note;
            used = true;
        }
        else if (! down && held != noNote)
        {
            releaseKey (i);
            used = true;
        }
    }

    return used;
}

bool OnScreenKeyboard::keyPressed (const juce::KeyPress& key)
{
    // A note key plays whatever modifier is held (keyStateChanged); with Ctrl or Alt it is also
    // left to the app's or the host's shortcuts.
    const auto mods = key.getModifiers();
    return isNoteKey (key) && ! (mods.isCtrlDown() || mods.isAltDown() || mods.isCommandDown());
}

void OnScreenKeyboard::releaseComputerKeys()
{
    for (auto& held : heldNotes)
    {
        if (held != noNote)
            state.noteOff (getMidiChannel(), held, 0.0f);
        held = noNote;
    }
}

void OnScreenKeyboard::releaseKeysLetGoElsewhere()
{
    // The key alone: a modifier pressed while a key is held is no release of it.
    for (int i = 0; i < numKeys; ++i)
        if (heldNotes[(size_t) i] != noNote && ! juce::KeyPress::isKeyCurrentlyDown (keyCharacters[i]))
            releaseKey (i);
}

void OnScreenKeyboard::focusLost (FocusChangeType cause)
{
    // Where the keys go next, their releases do not come here.
    releaseComputerKeys();
    juce::MidiKeyboardComponent::focusLost (cause);
}
