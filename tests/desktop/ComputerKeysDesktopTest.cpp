#include "support/DesktopParties.h"
#include "support/EditorOnDesktopRig.h"

#include <algorithm>

// The computer keys played as a musician plays them, on a display that behaves as a desktop does:
// keys held long enough to repeat, modifiers pressed with and between them.
namespace
{
// Every note the on-screen keyboard starts and ends, in order.
class NoteRecorder : public juce::MidiKeyboardState::Listener
{
public:
    explicit NoteRecorder (juce::MidiKeyboardState& stateToWatch) : state (stateToWatch) { state.addListener (this); }
    ~NoteRecorder() override { state.removeListener (this); }

    void handleNoteOn (juce::MidiKeyboardState*, int, int note, float) override { ons.push_back (note); }
    void handleNoteOff (juce::MidiKeyboardState*, int, int note, float) override { offs.push_back (note); }

    void clear()
    {
        ons.clear();
        offs.clear();
    }

    std::vector<int> ons, offs;

private:
    juce::MidiKeyboardState& state;
};

// The key presses a component gets, before it acts on them.
class KeyPressRecorder : public juce::KeyListener
{
public:
    explicit KeyPressRecorder (juce::Component& componentToWatch) : component (componentToWatch) { component.addKeyListener (this); }
    ~KeyPressRecorder() override { component.removeKeyListener (this); }

    bool keyPressed (const juce::KeyPress& press, juce::Component*) override
    {
        presses.push_back (press);
        return false;
    }

    std::vector<juce::KeyPress> presses;

private:
    juce::Component& component;
};

class ComputerKeysOnDesktopTest : public desktoptest::EditorOnDesktopRig
{
protected:
    void SetUp() override
    {
        EditorOnDesktopRig::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE (xdisplay::useDesktopKeyRepeat()) << "key repeat is on at the display's default rate";
    }

    void TearDown() override
    {
        recorder.reset();
        EditorOnDesktopRig::TearDown();
    }

    static void wait (double seconds) { xdisplay::pumpUntil ([] { return false; }, seconds); }

    std::unique_ptr<NoteRecorder> recorder;
};
} // namespace

TEST_F (ComputerKeysOnDesktopTest, AHeldKeySoundsOneNoteUnderKeyRepeat)
{
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return keyboardHasTheKeys(); }));

    struct Case
    {
        const char* what;
        int octaveBefore; // +1: OCT + clicked before the key goes down
        bool octaveDownWhileHeld;
        int note;
    };

    const Case cases[] = {
        { "a key held alone", 0, false, 48 },
        // The strip moves down under the held key: its note stays, the new "a" is not struck.
        { "a key held across OCT -", 1, true, 60 },
    };

    for (const auto& c : cases)
    {
        if (c.octaveBefore > 0)
        {
            clickOn (editor->keyboardOctaveUpButton);
            ASSERT_TRUE (xdisplay::pumpUntil ([&] { return editor->keyboardBaseNote == 60; })) << c.what;
        }

        recorder = std::make_unique<NoteRecorder> (processor->keyboardState);
        const auto pressed = juce::Time::getMillisecondCounterHiRes();
        xdisplay::typeKey ("a", true);
        wait (0.2);
        if (c.octaveDownWhileHeld)
        {
            clickOn (editor->keyboardOctaveDownButton);
            ASSERT_TRUE (xdisplay::pumpUntil ([&] { return editor->keyboardBaseNote == 48; })) << c.what;
        }

        // Held 1.5 s: the key repeats about 20 times after its first 660 ms.
        xdisplay::runAsAnApplicationDoes ((pressed + 1500.0 - juce::Time::getMillisecondCounterHiRes()) / 1000.0);
        EXPECT_EQ (recorder->ons, std::vector<int> { c.note }) << c.what << ": notes struck while the key is held";
        EXPECT_TRUE (recorder->offs.empty()) << c.what << ": notes ended while the key is held: "
                                             << ::testing::PrintToString (recorder->offs);

        // Let go, the note ends at once and nothing is struck after it.
        xdisplay::typeKey ("a", false);
        EXPECT_TRUE (xdisplay::pumpUntil ([&] { return recorder->offs == std::vector<int> { c.note }; }, 0.25))
            << c.what << ": the note ends as the key is let go";
        wait (0.2);
        EXPECT_EQ (recorder->ons.size(), 1u) << c.what;
        EXPECT_TRUE (noNoteOn()) << c.what;
        recorder.reset();
    }
}

TEST_F (ComputerKeysOnDesktopTest, AModifierNeverEndsNorStartsANote)
{
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return keyboardHasTheKeys(); }));

    struct Step
    {
        const char* key; // "+" presses it, "-" lets it go
        std::vector<int> sounding;
    };

    struct Case
    {
        const char* what;
        std::vector<Step> steps;
        std::vector<int> struck; // every note started, in order; each ends once, with its key
    };

    const Case cases[] = {
        { "Shift pressed and let go under a held key",
          { { "+a", { 48 } }, { "+Shift_L", { 48 } }, { "-Shift_L", { 48 } }, { "-a", {} } }, { 48 } },
        { "a key pressed while Shift is held",
          { { "+Shift_L", {} }, { "+a", { 48 } }, { "-a", {} }, { "-Shift_L", {} } }, { 48 } },
        { "Ctrl+Z under a held key",
          { { "+a", { 48 } }, { "+Control_L", { 48 } }, { "+z", { 48 } }, { "-z", { 48 } }, { "-Control_L", { 48 } }, { "-a", {} } },
          { 48 } },
        { "a second note key with Shift under a held key",
          { { "+a", { 48 } }, { "+Shift_L", { 48 } }, { "+d", { 48, 52 } }, { "-d", { 48 } }, { "-Shift_L", { 48 } }, { "-a", {} } },
          { 48, 52 } },
        { "a note key with Ctrl, let go after Ctrl",
          { { "+Control_L", {} }, { "+k", { 60 } }, { "-Control_L", { 60 } }, { "-k", {} } }, { 60 } },
    };

    auto sounding = [&] { return soundingNotes(); };

    for (const auto& c : cases)
    {
        recorder = std::make_unique<NoteRecorder> (processor->keyboardState);
        for (const auto& step : c.steps)
        {
            xdisplay::typeKey (step.key + 1, step.key[0] == '+');
            // A change shows at once; what must not change is given time to go wrong.
            xdisplay::pumpUntil ([&] { return sounding() == step.sounding; }, 2.0);
            wait (0.1);
            EXPECT_EQ (sounding(), step.sounding) << c.what << ": after " << step.key;
        }

        EXPECT_EQ (recorder->ons, c.struck) << c.what << ": notes started";
        auto ended = recorder->offs;
        std::sort (ended.begin(), ended.end());
        EXPECT_EQ (ended, c.struck) << c.what << ": notes ended";
        recorder.reset();
    }
}

TEST_F (ComputerKeysOnDesktopTest, AKeyHeldAsTheSaveDialogOpensTypesNothingIntoIt)
{
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return keyboardHasTheKeys(); }));

    struct Case
    {
        const char* key;
        int note; // the note it holds on the keyboard, or -1
    };

    // A note key, and Return, which answers the dialog when it comes up.
    for (const auto& c : { Case { "a", 48 }, Case { "Return", -1 } })
    {
        processor->loadFactoryPreset (1);
        recorder = std::make_unique<NoteRecorder> (processor->keyboardState);

        // The key is held, SAVE is clicked, and the key stays down past its first repeats.
        xdisplay::typeKey (c.key, true);
        if (c.note >= 0)
        {
            ASSERT_TRUE (xdisplay::pumpUntil ([&] { return processor->keyboardState.isNoteOn (1, c.note); }, 2.0)) << c.key;
        }
        clickOn (editor->savePresetButton);
        juce::AlertWindow* dialog = nullptr;
        ASSERT_TRUE (xdisplay::pumpUntil ([&] { return (dialog = openDialog()) != nullptr; })) << "SAVE opens its dialog";
        auto* name = dialog->getTextEditor ("name");
        ASSERT_TRUE (xdisplay::pumpUntil ([&] { return name->hasKeyboardFocus (false); })) << "the name field has the keyboard";
        xdisplay::runAsAnApplicationDoes (1.5);
        EXPECT_EQ (name->getText(), "Acid Bass (mine)") << "\"" << c.key << "\" held typed into the name field";

        // Let go, its note has ended and the dialog is still there, untouched.
        xdisplay::typeKey (c.key, false);
        xdisplay::pumpUntil ([] { return false; }, 0.3);
        EXPECT_TRUE (noNoteOn()) << "\"" << c.key << "\": the held key's note ends";
        ASSERT_EQ (openDialog(), dialog) << "letting \"" << c.key << "\" go answered the dialog";
        EXPECT_EQ (name->getText(), "Acid Bass (mine)") << c.key;
        EXPECT_EQ (store().getNumPresets(), 0) << c.key;

        // Pressed again, keys reach the dialog as usual (and nothing else closes it).
        const auto dialogWindow = desktoptest::windowOf (*dialog);
        juce::Component::SafePointer<juce::TextEditor> field (name);
        auto nameReads = [&] (const char* text) { return field != nullptr && field->getText() == text; };
        EXPECT_TRUE (tap (dialogWindow, "b", [&] { return nameReads ("b"); })) << c.key;
        EXPECT_TRUE (tap (dialogWindow, "a", [&] { return nameReads ("ba"); })) << c.key;
        EXPECT_TRUE (tap (dialogWindow, "Escape", [&] { return openDialog() == nullptr; })) << "Escape cancels";
        EXPECT_EQ (store().getNumPresets(), 0);
        EXPECT_EQ (recorder->ons, c.note >= 0 ? std::vector<int> { c.note } : std::vector<int>()) << c.key;
        recorder.reset();
    }
}

TEST_F (ComputerKeysOnDesktopTest, AnAnswerKeyTappedUnderAKeyHeldSinceTheOpeningAnswersTheDialog)
{
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return keyboardHasTheKeys(); }));

    struct Case
    {
        const char* answer;
        int presetsAfter; // Return saves under the name offered, Escape cancels
    };

    for (const auto& c : { Case { "Escape", 0 }, Case { "Return", 1 } })
    {
        processor->loadFactoryPreset (1);
        const auto presetsBefore = store().getNumPresets();

        // "a" holds its note, SAVE is clicked, "a" stays down while the answer key is tapped.
        xdisplay::typeKey ("a", true);
        ASSERT_TRUE (xdisplay::pumpUntil ([&] { return processor->keyboardState.isNoteOn (1, 48); }, 2.0)) << c.answer;
        clickOn (editor->savePresetButton);
        juce::AlertWindow* dialog = nullptr;
        ASSERT_TRUE (xdisplay::pumpUntil ([&] { return (dialog = openDialog()) != nullptr; })) << c.answer;
        auto* name = dialog->getTextEditor ("name");
        ASSERT_TRUE (xdisplay::pumpUntil ([&] { return name->hasKeyboardFocus (false); })) << c.answer;
        xdisplay::runAsAnApplicationDoes (0.2);

        xdisplay::typeKey (c.answer, true);
        xdisplay::runAsAnApplicationDoes (0.05);
        xdisplay::typeKey (c.answer, false);
        xdisplay::runAsAnApplicationDoes (0.3);
        const bool answered = openDialog() == nullptr;
        EXPECT_TRUE (answered) << c.answer << " tapped under the held \"a\" did nothing";

        // Let go of "a"; then a letter typed must not answer a dialog still there.
        xdisplay::typeKey ("a", false);
        xdisplay::runAsAnApplicationDoes (0.3);
        if (openDialog() != nullptr)
        {
            xdisplay::typeKey ("x", true);
            xdisplay::runAsAnApplicationDoes (0.05);
            xdisplay::typeKey ("x", false);
            xdisplay::runAsAnApplicationDoes (0.3);
            EXPECT_NE (openDialog(), nullptr) << c.answer << ": the release of the next letter typed answered the dialog";
            if (openDialog() != nullptr)
                tap (desktoptest::windowOf (*openDialog()), "Escape", [&] { return openDialog() == nullptr; });
        }
        EXPECT_TRUE (noNoteOn()) << c.answer;
        ASSERT_EQ (store().getNumPresets(), presetsBefore + c.presetsAfter) << c.answer;
        for (const auto& preset : store().getPresets())
            EXPECT_EQ (preset.name, "Acid Bass (mine)") << c.answer;
    }
}

namespace
{
// The editor's window under a window manager, beside another application's window.
class ComputerKeysUnderWindowManagerTest : public ComputerKeysOnDesktopTest
{
protected:
    void SetUp() override
    {
        if (! xdisplay::isAvailable())
            GTEST_SKIP() << "needs a display";

        manager = std::make_unique<xdisplay::WindowManager>();
        ASSERT_TRUE (manager->isRunning()) << "the window manager (openbox, which tools/install-deps.sh installs) runs";
        other = std::make_unique<xdisplay::OtherApplication> ("an editor of text");
        ComputerKeysOnDesktopTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;

        // A window of the task list, as the Standalone app's is: Alt+Tab goes round those.
        editor->removeFromDesktop();
        editor->addToDesktop (juce::ComponentPeer::windowAppearsOnTaskbar);
        window = desktoptest::windowOf (*editor);
        ASSERT_TRUE (xdisplay::pumpUntil ([&] { return ! xdisplay::getWindowBounds (window).isEmpty(); }));
    }

    void TearDown() override
    {
        ComputerKeysOnDesktopTest::TearDown();
        other.reset();
        manager.reset();
    }

    // Alt+Tab, as a user switches windows: the window manager takes the Tab (and, while it shows
    // its list of windows, the keyboard with it) and hands the focus on as Alt is let go.
    static void altTab()
    {
        xdisplay::typeKey ("Alt_L", true);
        wait (0.05);
        xdisplay::typeKey ("Tab", true);
        xdisplay::typeKey ("Tab", false);
        wait (0.1);
        xdisplay::typeKey ("Alt_L", false);
    }

    std::unique_ptr<xdisplay::WindowManager> manager;
    std::unique_ptr<xdisplay::OtherApplication> other;
};
} // namespace

TEST_F (ComputerKeysUnderWindowManagerTest, TheKeysPlayAsSoonAsTheWindowHasTheFocusAgain)
{
    struct Case
    {
        const char* what;
        bool byAltTab; // else the window is activated (a click on its taskbar entry)
    };

    for (const auto& c : { Case { "Alt+Tab back", true }, Case { "the window activated again", false } })
    {
        // The editor's window is the active one, with the pointer resting outside it.
        xdisplay::activateWindow (window);
        ASSERT_TRUE (xdisplay::pumpUntil ([&] { return xdisplay::isFocusIn (window) && keyboardHasTheKeys(); })) << c.what;
        xdisplay::movePointer ({ 5, 1195 });
        ASSERT_TRUE (keyPlays ("a", 48)) << c.what;

        // Alt+Tab to the other application: the Alt goes down in the editor's window, and up in the
        // window manager's hands.
        altTab();
        ASSERT_TRUE (xdisplay::pumpUntil ([&] { return other->hasKeyboardFocus(); })) << c.what << ": Alt+Tab goes to the other window";

        if (c.byAltTab)
            altTab();
        else
            xdisplay::activateWindow (window);
        ASSERT_TRUE (xdisplay::pumpUntil ([&] { return xdisplay::isFocusIn (window) && keyboardHasTheKeys(); })) << c.what;

        // The keyboard sees the key as it is: no modifier held with it.
        KeyPressRecorder presses (editor->keyboard);
        EXPECT_TRUE (keyPlays ("a", 48)) << "after " << c.what;
        ASSERT_FALSE (presses.presses.empty()) << "after " << c.what;
        EXPECT_EQ (presses.presses.front().getModifiers(), juce::ModifierKeys()) << "after " << c.what << ", \"a\" came with "
                                                                               << presses.presses.front().getTextDescription();
    }
}

namespace
{
// Without a window manager: nobody hands out the focus, and where the display's focus falls on the
// root the keys go to the window under the pointer.
class ComputerKeysWithoutWindowManagerTest : public ComputerKeysOnDesktopTest
{
};
} // namespace

TEST_F (ComputerKeysWithoutWindowManagerTest, TheKeysComeBackAfterTheEditorsDialogWhereverThePointerRests)
{
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return keyboardHasTheKeys() && xdisplay::isFocusIn (window); }));

    // Another application's window (a terminal, say) below the editor's.
    const auto editorBounds = xdisplay::getWindowBounds (window);
    xdisplay::OtherApplication other ("a terminal", { 40, editorBounds.getBottom() + 40, 400, 200 });
    const auto otherCentre = xdisplay::getWindowBounds (other.getWindow()).getCentre();

    struct Case
    {
        const char* what;
        const char* closingKey;
    };

    for (const auto& c : { Case { "Escape", "Escape" }, Case { "Return", "Return" } })
    {
        processor->loadFactoryPreset (1);
        clickOn (editor->savePresetButton);
        juce::AlertWindow* dialog = nullptr;
        ASSERT_TRUE (xdisplay::pumpUntil ([&] { return (dialog = openDialog()) != nullptr; })) << c.what;
        auto* name = dialog->getTextEditor ("name");
        ASSERT_TRUE (xdisplay::pumpUntil ([&] { return name->hasKeyboardFocus (false) && xdisplay::isFocusIn (desktoptest::windowOf (*dialog)); }))
            << c.what;

        // The hand leaves the mouse on the terminal and closes the dialog from the keyboard.
        xdisplay::movePointer (otherCentre);
        xdisplay::typeKey (c.closingKey, true);
        xdisplay::typeKey (c.closingKey, false);
        ASSERT_TRUE (xdisplay::pumpUntil ([&] { return openDialog() == nullptr; })) << c.what << " closes the dialog";

        // The next keys play in the editor; none reaches the terminal.
        EXPECT_TRUE (keyPlays ("a", 48)) << "after " << c.what;
        xdisplay::typeKey ("Return", true);
        xdisplay::typeKey ("Return", false);
        xdisplay::pumpUntil ([] { return false; }, 0.2);
        EXPECT_EQ (other.getKeysTyped(), 0) << "after " << c.what << " keys went to the terminal";
        EXPECT_TRUE (xdisplay::isFocusIn (window)) << "after " << c.what;
        xdisplay::movePointer (editor->localPointToGlobal (juce::Point<int> (10, 400)));
    }
}
