#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// Keeps the keys a user holds as a dialog opens out of it: a note still held on the computer
// keyboard, the Return that answered the dialog before. Their repeats type nothing into its fields
// and press none of its buttons, and letting them go does nothing there. Once let go, a key
// pressed again reaches the dialog as usual.
class HeldKeysFilter : private juce::KeyListener
{
public:
    // Watches `dialog` and every component inside it; the keys held now are the ones kept out.
    explicit HeldKeysFilter (juce::Component& dialog);
    ~HeldKeysFilter() override;

    // The dialog it watches, while that exists.
    juce::Component* getDialog() const { return dialog.getComponent(); }

private:
    bool keyPressed (const juce::KeyPress&, juce::Component*) override;
    bool keyStateChanged (bool isKeyDown, juce::Component*) override;

    void forgetKeysLetGo();

    juce::Component::SafePointer<juce::Component> dialog;
    std::vector<juce::Component::SafePointer<juce::Component>> watched;
    // Held as the dialog opened and not let go since.
    std::vector<int> heldSinceOpening;
    // Down at the last key event the dialog had.
    std::vector<int> down;
};
