#pragma once

// The editor in a window of its own on the display, driven by key presses and the mouse pointer
// as a user drives it: what reaches it goes through the framework's keyboard focus and its
// tooltip and value-bubble timing.
#include "support/PresetBarRig.h"
#include "support/XDisplay.h"

namespace desktoptest
{
using xdisplay::WindowId;

inline WindowId windowOf (juce::Component& component)
{
    auto* peer = component.getPeer();
    return peer != nullptr ? (WindowId) reinterpret_cast<juce::pointer_sized_uint> (peer->getNativeHandle()) : 0;
}

// The editor in a window of its own, opened as the Standalone app opens its window: shown, with
// nothing else bringing it to the front or giving any part of it the keys.
class EditorOnDesktopRig : public presetbartest::PresetBarRig
{
protected:
    void SetUp() override
    {
        if (! xdisplay::isAvailable())
            GTEST_SKIP() << "needs a display";

        PresetBarRig::SetUp();
        editor->addToDesktop (0);
        editor->setVisible (true);
        window = windowOf (*editor);
        // On the screen, with the pointer resting over it.
        ASSERT_TRUE (xdisplay::pumpUntil ([&] { return ! xdisplay::getWindowBounds (window).isEmpty(); }));
        xdisplay::movePointer (editor->localPointToGlobal (juce::Point<int> (10, 400)));
    }

    // Presses and lets go of a key in `window`, then waits for what it should do (a button's
    // shortcut acts when the key comes up).
    static bool tap (WindowId window, const char* key, const std::function<bool()>& done)
    {
        xdisplay::sendKey (window, key, true);
        xdisplay::pumpUntil (done, 0.05);
        xdisplay::sendKey (window, key, false);
        return xdisplay::pumpUntil (done);
    }

    static void type (WindowId window, juce::TextEditor& field, const juce::String& text)
    {
        for (int i = 0; i < text.length(); ++i)
        {
            const auto typed = text.substring (0, i + 1);
            EXPECT_TRUE (tap (window, text.substring (i, i + 1).toRawUTF8(), [&] { return field.getText() == typed; }))
                << "typing " << typed << " gave " << field.getText();
        }
    }

    // The notes the keyboard holds, lowest first.
    std::vector<int> soundingNotes() const
    {
        std::vector<int> notes;
        for (int n = 0; n < 128; ++n)
            if (processor->keyboardState.isNoteOn (1, n))
                notes.push_back (n);
        return notes;
    }

    bool noNoteOn() const
    {
        for (int n = 0; n < 128; ++n)
            if (processor->keyboardState.isNoteOn (1, n))
                return false;
        return true;
    }

    // Types `key` on the keyboard (it goes to whichever window has the display's focus) and lets
    // it go: it should sound `note` while held and nothing once let go.
    ::testing::AssertionResult keyPlays (const char* key, int note)
    {
        xdisplay::typeKey (key, true);
        const auto on = xdisplay::pumpUntil ([&] { return processor->keyboardState.isNoteOn (1, note); }, 2.0);
        xdisplay::typeKey (key, false);
        const auto off = xdisplay::pumpUntil ([&] { return noNoteOn(); }, 2.0);

        if (on && off)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "\"" << key << "\" " << (on ? "plays " : "does not play ") << note
                                             << (off ? "" : " and leaves a note on");
    }

    // The open pop-up menu of a choice box (the editor holds it), or null.
    juce::Component* openMenuWindow() const
    {
        for (auto* c : editor->getChildren())
            if (c->getName() == "menu" && c->isShowing())
                return c;
        return nullptr;
    }

    // Moves the pointer onto `target` and clicks it there.
    static void clickOn (juce::Component& target, juce::Point<int> where)
    {
        xdisplay::movePointer (target.localPointToGlobal (where));
        xdisplay::pumpUntil ([] { return false; }, 0.05);
        xdisplay::clickPointer();
        xdisplay::pumpUntil ([] { return false; }, 0.1);
    }

    static void clickOn (juce::Component& target) { clickOn (target, target.getLocalBounds().getCentre()); }

    // A window of this process on the desktop that shows a pop-up menu of its own, or null.
    static juce::Component* menuWindowOnDesktop()
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* c = desktop.getComponent (i); c != nullptr && c->getName() == "menu" && c->isShowing())
                return c;
        return nullptr;
    }

    // The item of an open menu that reads `text`, as a screen reader finds it.
    static juce::Component* menuItem (juce::Component& menu, const juce::String& text)
    {
        for (auto* item : menu.getChildren())
            if (auto* handler = item->getAccessibilityHandler(); handler != nullptr && handler->getTitle() == text)
                return item;
        return nullptr;
    }

    template <typename Type>
    static Type* desktopWindowOfType()
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* c = dynamic_cast<Type*> (desktop.getComponent (i)); c != nullptr && c->isShowing())
                return c;
        return nullptr;
    }

    bool keyboardHasTheKeys() const { return editor->keyboard.hasKeyboardFocus (false); }

    WindowId window = 0;
};
} // namespace desktoptest
