#include "engine/parameters/ParameterIds.h"
#include "support/PresetBarRig.h"
#include "support/XDisplay.h"

// The editor in a window of its own on the display, driven by key presses and the mouse pointer
// as a user drives it: what reaches it goes through the framework's keyboard focus and its
// tooltip and value-bubble timing.
namespace
{
using xdisplay::WindowId;

WindowId windowOf (juce::Component& component)
{
    auto* peer = component.getPeer();
    return peer != nullptr ? (WindowId) reinterpret_cast<juce::pointer_sized_uint> (peer->getNativeHandle()) : 0;
}

// The editor in a window of its own, opened as the Standalone app opens its window: shown, with
// nothing else bringing it to the front or giving any part of it the keys.
class EditorOnDesktopTest : public presetbartest::PresetBarRig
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

    WindowId window = 0;
};
} // namespace

TEST_F (EditorOnDesktopTest, SaveDialogTakesTheTypingFromTheStart)
{
    processor->loadFactoryPreset (1);
    editor->showSaveDialog();
    auto* dialog = openDialog();
    ASSERT_NE (dialog, nullptr);
    auto* name = dialog->getTextEditor ("name");
    auto* pack = dialog->getTextEditor ("pack");
    const auto dialogWindow = windowOf (*dialog);

    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return name->hasKeyboardFocus (false); })) << "the name field has the keyboard";
    EXPECT_EQ (name->getText(), "Acid Bass (mine)");
    EXPECT_EQ (name->getHighlightedRegion(), juce::Range<int> (0, name->getTotalNumChars())) << "the proposed name is selected";
    xdisplay::pumpUntil ([] { return false; }, 0.3);
    editortest::writeReviewPicture (xdisplay::grabWindow (dialogWindow), "save-dialog-as-it-opens");

    type (dialogWindow, *name, "bass");
    EXPECT_TRUE (tap (dialogWindow, "Tab", [&] { return pack->hasKeyboardFocus (false); })) << "Tab reaches the pack field";
    EXPECT_EQ (pack->getHighlightedRegion(), juce::Range<int> (0, pack->getTotalNumChars()));
    type (dialogWindow, *pack, "live");
    xdisplay::pumpUntil ([] { return false; }, 0.3);
    editortest::writeReviewPicture (xdisplay::grabWindow (dialogWindow), "save-dialog-typed");

    EXPECT_TRUE (tap (dialogWindow, "Return", [&] { return openDialog() == nullptr; })) << "Return saves";
    EXPECT_TRUE (UserPresetStore::getPresetFile ("live", "bass").existsAsFile());
    EXPECT_EQ (store().getNumPresets(), 1);

    // Escape leaves without saving what was typed.
    editor->showSaveDialog();
    dialog = openDialog();
    ASSERT_NE (dialog, nullptr);
    name = dialog->getTextEditor ("name");
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return name->hasKeyboardFocus (false); }));
    type (windowOf (*dialog), *name, "x");
    EXPECT_TRUE (tap (windowOf (*dialog), "Escape", [&] { return openDialog() == nullptr; })) << "Escape cancels";
    EXPECT_FALSE (UserPresetStore::getPresetFile ("live", "x").existsAsFile());
    EXPECT_EQ (store().getNumPresets(), 1);

    // With the dialog gone, the keys play again.
    EXPECT_TRUE (keyPlays ("a", 48));
}

TEST_F (EditorOnDesktopTest, ComputerKeysPlayAsSoonAsTheWindowOpens)
{
    // "a" is the C at the left end of the strip, "k" the C an octave above.
    EXPECT_TRUE (keyPlays ("a", 48));
    EXPECT_TRUE (keyPlays ("k", 60));
}

TEST_F (EditorOnDesktopTest, ComputerKeysPlayFromTheLowestKeyShown)
{
    struct Case
    {
        int octaveSteps; // clicks on OCT + (positive) or OCT - before the keys are played
        int lowestKey;
    };

    for (const auto& c : { Case { 0, 48 }, Case { 1, 60 }, Case { -3, 24 }, Case { 9, 84 } })
    {
        auto& button = c.octaveSteps > 0 ? editor->keyboardOctaveUpButton : editor->keyboardOctaveDownButton;
        for (int i = 0; i < std::abs (c.octaveSteps); ++i)
        {
            const auto before = editor->keyboardBaseNote;
            clickOn (button);
            // Past the last octave the button is disabled and the click changes nothing.
            ASSERT_TRUE (xdisplay::pumpUntil ([&] { return editor->keyboardBaseNote != before || ! button.isEnabled(); }));
        }
        ASSERT_EQ (editor->keyboardBaseNote, c.lowestKey);

        EXPECT_TRUE (keyPlays ("a", c.lowestKey)) << "with the strip from " << c.lowestKey;
        EXPECT_TRUE (keyPlays ("k", c.lowestKey + 12)) << "with the strip from " << c.lowestKey;
    }
}

TEST_F (EditorOnDesktopTest, ComputerKeysStillPlayAfterAClickOnAnyControl)
{
    auto& ribbonRange = editor->ribbonRangeBox;
    auto* restart = editor->findArpControl ("ARP_RESTART");
    auto* master = editor->findControl ("MASTER");
    ASSERT_NE (restart, nullptr);
    ASSERT_NE (master, nullptr);

    struct Step
    {
        const char* what;
        std::function<void()> click;
        std::function<bool()> done;
        int lowestKey;
    };

    const Step steps[] = {
        { "OCT +", [&] { clickOn (editor->keyboardOctaveUpButton); }, [&] { return editor->keyboardBaseNote == 60; }, 60 },
        { "the ARP tab", [&] { clickOn (editor->arpTab); }, [&] { return editor->currentPage == 2; }, 60 },
        { "the RESTART switch", [&] { clickOn (*restart); }, [&] { return editortest::valueOf (*processor, "ARP_RESTART") > 0.5f; }, 60 },
        { "the SYNTH tab", [&] { clickOn (editor->synthTab); }, [&] { return editor->currentPage == 0; }, 60 },
        { "the MASTER knob", [&] { clickOn (*master); }, [] { return true; }, 60 },
        { "the RIBBON RANGE box and its \"1 Oct\"", [&]
          {
              clickOn (ribbonRange);
              juce::Component* menu = nullptr;
              const bool opened = xdisplay::pumpUntil ([&] { return (menu = openMenuWindow()) != nullptr; }, 2.0);
              ASSERT_TRUE (opened) << "the box opens its menu";
              ASSERT_GT (menu->getNumChildComponents(), 0);
              // A menu takes no click in its first quarter of a second.
              xdisplay::pumpUntil ([] { return false; }, 0.3);
              clickOn (*menu->getChildComponent (0)); // "1 Oct"
          }, [&] { return editortest::valueOf (*processor, "RIBBON_RANGE") == 0.0f; }, 60 },
        { "OCT -", [&] { clickOn (editor->keyboardOctaveDownButton); }, [&] { return editor->keyboardBaseNote == 48; }, 48 },
        { "a piano key", [&] { clickOn (editor->keyboard, editor->keyboard.getLocalBounds().getBottomLeft().translated (8, -8)); },
          [&] { return noNoteOn(); }, 48 },
    };

    for (const auto& step : steps)
    {
        step.click();
        ASSERT_TRUE (xdisplay::pumpUntil (step.done)) << "the click on " << step.what << " did its work";
        EXPECT_TRUE (keyPlays ("a", step.lowestKey)) << "after a click on " << step.what;
    }
}

TEST_F (EditorOnDesktopTest, ReturnAfterAClickOnNextDoesNotStepThePresetAgain)
{
    const auto first = processor->selectedPresetId.load();
    clickOn (editor->nextPresetButton);
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return processor->selectedPresetId.load() == first + 1; }));

    xdisplay::typeKey ("Return", true);
    xdisplay::typeKey ("Return", false);
    xdisplay::pumpUntil ([] { return false; }, 0.3);
    EXPECT_EQ (processor->selectedPresetId.load(), first + 1) << "Return is not a click on \">\"";
    EXPECT_TRUE (keyPlays ("a", 48));
}

TEST_F (EditorOnDesktopTest, ValueBubbleAndTooltipStandApart)
{
    // Tooltips show only while the app is in the foreground, which it is once its window has
    // given the keyboard the keys.
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return editor->keyboard.hasKeyboardFocus (false); }));
    ASSERT_TRUE (xdisplay::pumpUntil ([] { return juce::Process::isForegroundProcess(); }));
    auto& tip = editor->tooltipWindow;

    for (const char* key : { "MASTER", "osc:RESO", "BEND" })
    {
        auto* knob = dynamic_cast<juce::Slider*> (editor->findControl (key));
        ASSERT_NE (knob, nullptr) << key;

        // The pointer comes to rest on the knob: the bubble shows at once, the tooltip a moment later.
        xdisplay::movePointer (editor->localPointToGlobal (knob->getBounds().getCentre()));
        ASSERT_TRUE (xdisplay::pumpUntil ([&] { return knob->getCurrentPopupDisplay() != nullptr && tip.isVisible(); }))
            << key << ": the value bubble and the tooltip show";

        const auto* bubble = knob->getCurrentPopupDisplay();
        EXPECT_FALSE (tip.getBounds().intersects (bubble->getBounds()))
            << key << ": tooltip " << tip.getBounds().toString() << ", bubble " << bubble->getBounds().toString();
        xdisplay::pumpUntil ([] { return false; }, 0.2);
        const auto around = knob->getBounds().expanded (200, 70).getIntersection (editor->getLocalBounds());
        editortest::writeReviewPicture (xdisplay::grabWindow (window).getClippedImage (around),
                                        "knob-bubble-and-tooltip-" + juce::String (key).fromLastOccurrenceOf (":", false, false));

        // Away from the knob, both go.
        xdisplay::movePointer (editor->localPointToGlobal (juce::Point<int> (10, 400)));
        EXPECT_TRUE (xdisplay::pumpUntil ([&] { return ! tip.isVisible() && knob->getCurrentPopupDisplay() == nullptr; }));
    }
}

TEST_F (EditorOnDesktopTest, ACaptionIsDimmedExactlyWhileItsControlIsDisabled)
{
    // What the screen shows under a knob: its caption, bright or dimmed (the panel behind is dark).
    auto captionIsBright = [&] (const juce::Component& knob)
    {
        const auto caption = xdisplay::grabWindow (window).getClippedImage (
            { knob.getX() + 4, knob.getBottom() + 1, knob.getWidth() - 8, 13 }); // its middle: clear of the neighbours' captions
        int brightest = 0;
        for (int y = 0; y < caption.getHeight(); ++y)
            for (int x = 0; x < caption.getWidth(); ++x)
                brightest = juce::jmax (brightest, (int) caption.getPixelAt (x, y).getGreen());
        return brightest > 160; // the caption colour's green is 214 at full strength, about 100 dimmed
    };

    struct Case
    {
        int page;
        juce::String paramId;
        float value; // in the parameter's own units; the default is set back after it
        const char* control;
        bool enabledWithValue;
    };

    const Case cases[] = {
        { 0, makeLayerParamId (1, "LFO_SYNC"), 1.0f, "osc:LFO_RATE", false },
        { 0, "PH_SYNC", 1.0f, "PH_RATE", false },
        { 2, "ARP_VELMODE", 1.0f, "arp:ARP_VEL", false },  // "As Played"
        { 2, "ARP_MODE", 14.0f, "arp:ARP_STRUM", true },   // "Chord"
    };

    for (const auto& c : cases)
    {
        editor->setPage (c.page);
        ASSERT_EQ (editor->controlsById.count (c.control), 1u) << c.control;
        auto& knob = *editor->controlsById.at (c.control);
        const auto defaultValue = editortest::valueOf (*processor, c.paramId);

        for (const auto value : { c.value, defaultValue })
        {
            editortest::setFromHost (*processor, c.paramId, value);
            const auto enabled = (value == c.value) == c.enabledWithValue;
            ASSERT_TRUE (xdisplay::pumpUntil ([&] { return knob.isEnabled() == enabled; })) << c.control;
            EXPECT_TRUE (xdisplay::pumpUntil ([&] { return captionIsBright (knob) == enabled; }, 1.0))
                << c.paramId << " at " << value << ": the caption of " << c.control << " is " << (enabled ? "dim" : "bright")
                << " while the control is " << (enabled ? "enabled" : "disabled");
        }
    }
}
