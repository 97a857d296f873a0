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
        editor->toFront (true);
    }

    bool focus (juce::Component& component)
    {
        component.grabKeyboardFocus();
        return xdisplay::pumpUntil ([&] { return component.hasKeyboardFocus (false); });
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
}

TEST_F (EditorOnDesktopTest, ComputerKeysPlayFromTheLowestKeyShown)
{
    ASSERT_TRUE (focus (editor->keyboard));
    const auto window = windowOf (*editor);
    auto& keys = processor->keyboardState;

    struct Case
    {
        int octaveSteps; // OCT + (positive) or OCT - clicks before the keys are played
        int lowestKey;
    };

    for (const auto& c : { Case { 0, 48 }, Case { 1, 60 }, Case { -3, 24 }, Case { 9, 84 } })
    {
        for (int i = 0; i < std::abs (c.octaveSteps); ++i)
            (c.octaveSteps > 0 ? editor->keyboardOctaveUpButton : editor->keyboardOctaveDownButton).onClick();
        ASSERT_EQ (editor->keyboardBaseNote, c.lowestKey);

        // "a" is the C at the left end of the strip, "k" the C an octave above.
        for (const auto& [key, note] : { std::pair<const char*, int> { "a", c.lowestKey }, { "k", c.lowestKey + 12 } })
        {
            xdisplay::sendKey (window, key, true);
            EXPECT_TRUE (xdisplay::pumpUntil ([&] { return keys.isNoteOn (1, note); }))
                << "\"" << key << "\" with the strip from " << c.lowestKey << " plays " << note;
            xdisplay::sendKey (window, key, false);
            EXPECT_TRUE (xdisplay::pumpUntil ([&] { for (int n = 0; n < 128; ++n) if (keys.isNoteOn (1, n)) return false; return true; }))
                << "letting \"" << key << "\" go ends every note";
        }
    }
}

TEST_F (EditorOnDesktopTest, ValueBubbleAndTooltipStandApart)
{
    // Tooltips show only while the app is in the foreground.
    ASSERT_TRUE (focus (editor->keyboard));
    ASSERT_TRUE (xdisplay::pumpUntil ([] { return juce::Process::isForegroundProcess(); }));
    const auto window = windowOf (*editor);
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
