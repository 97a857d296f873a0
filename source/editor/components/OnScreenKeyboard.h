#pragma once

#include <juce_audio_utils/juce_audio_utils.h>

#include <array>

// The keyboard strip's piano keys. The computer keys play it as the framework's keyboard does
// ("a" the lowest C shown, "w" its C#, up to ";" the E an octave and a third above), but each
// computer key remembers the note it started and its release ends that very note: the octave can
// move under a held key (OCT + and OCT - keep the keys while they are clicked), and the release
// must not look its note up again under the new octave.
//
// The framework's keyboard adds itself to the keyboard state's listeners in its own constructor,
// before this class is built (and leaves only in its destructor, after this class is gone), and
// the state calls its listeners from the audio thread, where the on-screen notes are merged into
// each block. So this class overrides none of the state's listener calls (handleNoteOn,
// handleNoteOff): the audio thread could run one on a half-built or half-destroyed object.
class OnScreenKeyboard : public juce::MidiKeyboardComponent
{
public:
    OnScreenKeyboard (juce::MidiKeyboardState&, Orientation);

    // The note "a" plays from the next key press on; keys already held keep their notes.
    void setComputerKeyBaseNote (int note);
    int getComputerKeyBaseNote() const noexcept { return computerKeyBaseNote; }

    bool keyStateChanged (bool isKeyDown) override;
    bool keyPressed (const juce::KeyPress&) override;
    void focusLost (FocusChangeType) override;

    // Ends every note a computer key holds (the keys themselves may still be down).
    void releaseComputerKeys();

    // Ends the notes of computer keys that are up although no key event said so here: a menu or
    // dialog in front of the keyboard takes the key events, releases included. Called on every
    // tick of the editor's timer.
    void releaseKeysLetGoElsewhere();

private:
    static constexpr const char* keyCharacters = "awsedftgyhujkolp;";
    static constexpr int numKeys = 17;
    static constexpr int noNote = -1;

    bool isHeldByAnotherKey (int keyIndex, int note) const;
    static bool isKeyDown (int keyIndex);
    static bool isNoteKey (const juce::KeyPress&);
    void releaseKey (int keyIndex);

    juce::MidiKeyboardState& state;
    int computerKeyBaseNote = 48;
    std::array<int, numKeys> heldNotes;
};
