#include "engine/parameters/ParameterIds.h"
#include "support/EditorOnDesktopRig.h"

// The editor in a window of its own on the display, driven by key presses and the mouse pointer
// as a user drives it: what reaches it goes through the framework's keyboard focus and its
// tooltip and value-bubble timing.
namespace
{
using desktoptest::windowOf;
using xdisplay::WindowId;

class EditorOnDesktopTest : public desktoptest::EditorOnDesktopRig
{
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

TEST_F (EditorOnDesktopTest, ReleasingAComputerKeyEndsTheNoteItStartedWhateverTheOctaveDid)
{
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return keyboardHasTheKeys(); }));

    // What happens while keys are held: keys go down or up, the octave buttons are clicked. Each
    // row then checks which notes sound.
    struct Step
    {
        const char* action; // "+a" holds "a", "-a" lets it go, "OCT +" and "OCT -" click the buttons
        std::vector<int> sounding;
    };

    struct Case
    {
        const char* what;
        std::vector<Step> steps;
    };

    const Case cases[] = {
        { "OCT + under a held key", { { "+a", { 48 } }, { "OCT +", { 48 } }, { "-a", {} } } },
        { "OCT - under a held key", { { "+a", { 60 } }, { "OCT -", { 60 } }, { "-a", {} } } },
        { "two octaves and a second key", { { "+a", { 48 } }, { "OCT +", { 48 } }, { "+d", { 48, 64 } }, { "OCT +", { 48, 64 } },
                                            { "-a", { 64 } }, { "-d", {} } } },
        // After OCT - the upper C of the held "k" is the note "a" held before: one note for two
        // keys, ended by the last of them.
        { "two keys on one note", { { "OCT -", {} }, { "OCT -", {} }, { "+a", { 48 } }, { "OCT -", { 48 } }, { "+k", { 48 } },
                                    { "-a", { 48 } }, { "-k", {} }, { "OCT +", {} }, { "OCT +", {} } } },
    };

    auto sounding = [&] { return soundingNotes(); };

    for (const auto& c : cases)
    {
        for (const auto& step : c.steps)
        {
            const juce::String action (step.action);
            if (action.startsWith ("OCT"))
            {
                auto& button = action == "OCT +" ? editor->keyboardOctaveUpButton : editor->keyboardOctaveDownButton;
                const auto before = editor->keyboardBaseNote;
                clickOn (button);
                ASSERT_TRUE (xdisplay::pumpUntil ([&] { return editor->keyboardBaseNote != before; })) << c.what << ": " << step.action;
            }
            else
            {
                xdisplay::typeKey (action.substring (1).toRawUTF8(), action[0] == '+');
            }

            EXPECT_TRUE (xdisplay::pumpUntil ([&] { return sounding() == step.sounding; }, 2.0))
                << c.what << ": after " << step.action << " " << ::testing::PrintToString (sounding()) << " sound, "
                << ::testing::PrintToString (step.sounding) << " should";
        }

        // Nothing lit on the strip, nothing left for the processor to play.
        EXPECT_TRUE (noNoteOn()) << c.what;
    }
}

TEST_F (EditorOnDesktopTest, AKeyLetGoWhileAMenuIsOpenEndsItsNote)
{
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return keyboardHasTheKeys(); }));

    // A menu in front of the keyboard takes the key events, the release of a key held since
    // before it opened too; the menu is then closed with the mouse, so no later key comes by.
    struct Case
    {
        const char* what;
        juce::Component& opener;
        std::function<juce::Component*()> openMenu;
    };

    const Case cases[] = {
        { "the RIBBON RANGE box", editor->ribbonRangeBox, [&] { return openMenuWindow(); } },
        { "MENU", editor->presetMenuButton, [&] { return menuWindowOnDesktop(); } },
    };

    for (const auto& c : cases)
    {
        xdisplay::typeKey ("a", true);
        ASSERT_TRUE (xdisplay::pumpUntil ([&] { return processor->keyboardState.isNoteOn (1, 48); }, 2.0)) << c.what;

        clickOn (c.opener);
        ASSERT_TRUE (xdisplay::pumpUntil ([&] { return c.openMenu() != nullptr; }, 2.0)) << c.what << " opens its menu";
        xdisplay::typeKey ("a", false);
        EXPECT_TRUE (xdisplay::pumpUntil ([&] { return noNoteOn(); }, 2.0)) << "\"a\" let go while the menu of " << c.what << " is open";

        // A click beside the menu closes it.
        xdisplay::pumpUntil ([] { return false; }, 0.3);
        clickOn (*editor, { 700, 300 });
        ASSERT_TRUE (xdisplay::pumpUntil ([&] { return c.openMenu() == nullptr; })) << "the menu of " << c.what << " closes";
        EXPECT_FALSE (xdisplay::pumpUntil ([&] { return ! noNoteOn(); }, 0.5)) << "a note sounds on after the menu of " << c.what;
        EXPECT_TRUE (keyPlays ("a", 48)) << "after the menu of " << c.what;
    }
}

TEST_F (EditorOnDesktopTest, AClickOnAControlLeavesTheKeysWithTheKeyboard)
{
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return keyboardHasTheKeys(); }));
    // The editor's timer hands the keys back to the keyboard too; stopped, what is seen after a
    // click is what the click itself did.
    editor->stopTimer();

    auto* master = editor->findControl ("MASTER");
    auto* sync = editor->findControl ("PH_SYNC");
    ASSERT_NE (master, nullptr);
    ASSERT_NE (sync, nullptr);

    struct Case
    {
        const char* what;
        juce::Component& control;
        std::function<bool()> done;
        int lowestKey;
    };

    const Case cases[] = {
        { "OCT +", editor->keyboardOctaveUpButton, [&] { return editor->keyboardBaseNote == 60; }, 60 },
        { "OCT -", editor->keyboardOctaveDownButton, [&] { return editor->keyboardBaseNote == 48; }, 48 },
        { "\">\"", editor->nextPresetButton, [&] { return processor->selectedPresetId.load() == 2; }, 48 },
        { "the phaser's SYNC switch", *sync, [&] { return editortest::valueOf (*processor, "PH_SYNC") > 0.5f; }, 48 },
        { "the MASTER knob", *master, [] { return true; }, 48 },
        { "the ARP tab", editor->arpTab, [&] { return editor->currentPage == 2; }, 48 },
    };

    for (const auto& c : cases)
    {
        clickOn (c.control);
        ASSERT_TRUE (xdisplay::pumpUntil (c.done)) << "the click on " << c.what << " did its work";
        EXPECT_TRUE (keyboardHasTheKeys()) << "the click on " << c.what << " took the keys";
        EXPECT_TRUE (keyPlays ("a", c.lowestKey)) << "after a click on " << c.what;
    }
}

TEST_F (EditorOnDesktopTest, ComputerKeysPlayAgainAfterTheMenuAndTheMidiSaveDialog)
{
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return keyboardHasTheKeys(); }));

    // MENU > "Refresh List": the menu is a window of its own, which takes the display's keys
    // when clicked and leaves them to nobody as it closes.
    clickOn (editor->presetMenuButton);
    juce::Component* menu = nullptr;
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return (menu = menuWindowOnDesktop()) != nullptr; }, 2.0)) << "MENU opens its menu";
    auto* refresh = menuItem (*menu, "Refresh List");
    ASSERT_NE (refresh, nullptr);
    // A menu takes no click in its first quarter of a second.
    xdisplay::pumpUntil ([] { return false; }, 0.3);
    clickOn (*refresh);
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return menuWindowOnDesktop() == nullptr; })) << "the menu closes";
    EXPECT_TRUE (keyPlays ("a", 48)) << "after MENU > Refresh List";

    // SEQ / MOTION > SAVE .MID, left with Escape.
    if (juce::FileChooser::isPlatformDialogAvailable())
        GTEST_SKIP() << "the desktop's own file dialog is in use";

    clickOn (editor->seqTab);
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return editor->currentPage == 1; }));
    EXPECT_TRUE (keyPlays ("a", 48)) << "after a click on the SEQ / MOTION tab";
    clickOn (editor->saveMidiButton);
    juce::FileChooserDialogBox* chooser = nullptr;
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return (chooser = desktopWindowOfType<juce::FileChooserDialogBox>()) != nullptr; }))
        << "SAVE .MID opens its dialog";
    const auto chooserWindow = windowOf (*chooser);
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return chooser->getPeer() != nullptr && chooser->getPeer()->isFocused(); }))
        << "the dialog has the keys";
    EXPECT_TRUE (tap (chooserWindow, "Escape", [&] { return desktopWindowOfType<juce::FileChooserDialogBox>() == nullptr; }))
        << "Escape closes the dialog";
    EXPECT_TRUE (keyPlays ("a", 48)) << "after the SAVE .MID dialog was left with Escape";
}
