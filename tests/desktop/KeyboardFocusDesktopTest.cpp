#include "support/DesktopParties.h"
#include "support/PresetBarRig.h"

// The editor's windows under a window manager, next to other applications' windows: the editor
// takes the computer keys only in its own active window, never from another application's window
// nor from the host's window it opens in.
namespace
{
using xdisplay::WindowId;

WindowId windowOf (juce::Component& component)
{
    auto* peer = component.getPeer();
    return peer != nullptr ? (WindowId) reinterpret_cast<juce::pointer_sized_uint> (peer->getNativeHandle()) : 0;
}

// The editor opens the way it opens in a host and in the Standalone app: the window manager
// frames it, and leaves the keyboard focus with the window that had it.
class EditorAmongOtherWindowsTest : public presetbartest::PresetBarRig
{
protected:
    void SetUp() override
    {
        if (! xdisplay::isAvailable())
            GTEST_SKIP() << "needs a display";

        PresetBarRig::SetUp();
        manager = std::make_unique<xdisplay::WindowManager>();
        ASSERT_TRUE (manager->isRunning()) << "the window manager (openbox, which tools/install-deps.sh installs) runs";
    }

    void TearDown() override
    {
        secondEditor.reset();
        PresetBarRig::TearDown();
        secondProcessor.reset();
        manager.reset();
    }

    // Shows `ed` in a window of its own, or inside `hostWindow` as a plug-in's view is placed in
    // its host's window.
    static void show (juce::Component& ed, WindowId hostWindow = 0)
    {
        ed.addToDesktop (0, hostWindow != 0 ? reinterpret_cast<void*> (hostWindow) : nullptr);
        ed.setVisible (true);
        const auto window = windowOf (ed);
        ASSERT_TRUE (xdisplay::pumpUntil ([&] { return ! xdisplay::getWindowBounds (window).isEmpty(); }));
    }

    static bool plays (ZentrikAudioProcessor& p)
    {
        for (int n = 0; n < 128; ++n)
            if (p.keyboardState.isNoteOn (1, n))
                return true;
        return false;
    }

    // Types "a" again and again for `seconds` (longer than an editor asks for the keys after it
    // opens): every press must reach `app`, and no processor may play it.
    ::testing::AssertionResult typingGoesTo (xdisplay::OtherApplication& app, double seconds)
    {
        const auto end = juce::Time::getMillisecondCounterHiRes() + seconds * 1000.0;
        bool played = false;
        auto watch = [&]
        {
            played = played || plays (*processor) || (secondProcessor != nullptr && plays (*secondProcessor));
            return false;
        };

        for (int typed = 0; juce::Time::getMillisecondCounterHiRes() < end; ++typed)
        {
            const auto before = app.getKeysTyped();
            xdisplay::typeKey ("a", true);
            const auto arrived = xdisplay::pumpUntil ([&] { watch(); return app.getKeysTyped() > before; }, 1.0);
            xdisplay::typeKey ("a", false);
            xdisplay::pumpUntil (watch, 0.05);

            if (! arrived)
                return ::testing::AssertionFailure() << "press " << typed + 1 << " of \"a\" went elsewhere (the display's focus is on "
                                                     << (juce::pointer_sized_uint) xdisplay::getFocusedWindow() << ")"
                                                     << (played ? ", and a plug-in played it" : "");
        }

        if (played)
            return ::testing::AssertionFailure() << "a plug-in played \"a\"";
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<xdisplay::WindowManager> manager;
    std::unique_ptr<ZentrikAudioProcessor> secondProcessor;
    std::unique_ptr<ZentrikAudioProcessorEditor> secondEditor;
};

// The same windows without a window manager: nobody hands out the focus, and the keys go to the
// window under the pointer.
class EditorWithoutWindowManagerTest : public EditorAmongOtherWindowsTest
{
protected:
    void SetUp() override
    {
        if (! xdisplay::isAvailable())
            GTEST_SKIP() << "needs a display";

        PresetBarRig::SetUp();
    }
};
} // namespace

TEST_F (EditorAmongOtherWindowsTest, AnEditorOpeningInAHostLeavesTheKeysWhereTheyAre)
{
    struct Case
    {
        const char* what;
        bool hostActive; // else another application's window is the active one
    };

    for (const auto& c : { Case { "another application's window", false }, Case { "the host's window", true } })
    {
        xdisplay::OtherApplication other ("an editor of text");
        xdisplay::OtherApplication host ("a host", { 200, 150, 1500, 900 });
        auto& active = c.hostActive ? host : other;
        ASSERT_TRUE (active.activate()) << c.what;
        // Keys go to the window under the pointer when it lies inside the focused one; the pointer
        // rests outside both.
        xdisplay::movePointer ({ 5, 1195 });

        editor = std::make_unique<ZentrikAudioProcessorEditor> (*processor);
        show (*editor, host.getWindow());
        EXPECT_TRUE (typingGoesTo (active, 1.5)) << "with " << c.what << " active when the editor opened in the host's window";
        EXPECT_TRUE (active.hasKeyboardFocus()) << c.what;
        editor.reset();
    }
}

TEST_F (EditorAmongOtherWindowsTest, AnEditorOpeningInItsOwnWindowLeavesTheKeysWhereTheyAre)
{
    xdisplay::OtherApplication other ("an editor of text");
    ASSERT_TRUE (other.activate());

    show (*editor);
    EXPECT_TRUE (typingGoesTo (other, 1.5));

    // Activated (a click on it, its taskbar entry), the window gives the keyboard the keys.
    xdisplay::activateWindow (windowOf (*editor));
    EXPECT_TRUE (xdisplay::pumpUntil ([&] { return editor->keyboard.hasKeyboardFocus (false); })) << "the keyboard has the keys";
    xdisplay::typeKey ("a", true);
    EXPECT_TRUE (xdisplay::pumpUntil ([&] { return processor->keyboardState.isNoteOn (1, 48); })) << "\"a\" plays";
    xdisplay::typeKey ("a", false);
    EXPECT_TRUE (xdisplay::pumpUntil ([&] { return ! plays (*processor); }));
}

TEST_F (EditorAmongOtherWindowsTest, TwoEditorsOfOneProcessTakeNoKeysFromAnotherApplication)
{
    xdisplay::OtherApplication other ("an editor of text");

    // The first editor is in use: its window active, its keyboard with the keys.
    show (*editor);
    xdisplay::activateWindow (windowOf (*editor));
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return editor->keyboard.hasKeyboardFocus (false); }));

    // A second one opens behind it and stays there, past the time an editor asks for the keys.
    secondProcessor = std::make_unique<ZentrikAudioProcessor>();
    secondEditor = std::make_unique<ZentrikAudioProcessorEditor> (*secondProcessor);
    show (*secondEditor);
    xdisplay::pumpUntil ([] { return false; }, 1.5);
    EXPECT_TRUE (xdisplay::isFocusIn (windowOf (*editor))) << "the first editor's window keeps the display's keys";
    EXPECT_TRUE (editor->keyboard.hasKeyboardFocus (false));

    // A key held in the first editor ends when another application takes the keys from it.
    xdisplay::typeKey ("a", true);
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return processor->keyboardState.isNoteOn (1, 48); })) << "\"a\" plays in the first editor";
    ASSERT_TRUE (other.activate());
    xdisplay::typeKey ("a", false);
    EXPECT_TRUE (xdisplay::pumpUntil ([&] { return ! plays (*processor); })) << "the note ends";

    // Neither editor takes the keys back.
    EXPECT_TRUE (typingGoesTo (other, 1.0));
    EXPECT_TRUE (other.hasKeyboardFocus());
}

TEST_F (EditorWithoutWindowManagerTest, KeysTypedIntoTheWindowUnderThePointerStayThere)
{
    for (const bool followingPointer : { false, true })
    {
        const auto what = followingPointer ? "with the focus following the pointer" : "with the focus on the root";
        xdisplay::OtherApplication other ("an editor of text");
        xdisplay::setFocusOnNoWindow (followingPointer);
        xdisplay::movePointer (xdisplay::getWindowBounds (other.getWindow()).getCentre());

        editor = std::make_unique<ZentrikAudioProcessorEditor> (*processor);
        editor->setTopLeftPosition (100, 300);
        show (*editor);
        EXPECT_TRUE (typingGoesTo (other, 1.5)) << "as the editor opens, " << what;

        // A dialog or menu of the process ends without the user (the host or a timer closes it).
        xdisplay::setFocusOnNoWindow (followingPointer);
        juce::Component dialog;
        dialog.enterModalState (false);
        xdisplay::pumpUntil ([] { return false; }, 0.2);
        dialog.exitModalState (0);
        EXPECT_TRUE (typingGoesTo (other, 1.5)) << "as a dialog ends, " << what;
        editor.reset();
    }
}
