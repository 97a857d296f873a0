/*
 * Checks the editor shell: the state a fresh editor opens in, the three page tabs and the
 * component lists each page shows or hides, page clamping, and that a reopened editor starts from
 * defaults. A separate test opens and closes editors a hundred times against one processor and
 * checks heap use with glibc's mallinfo2, gesture balance and the ribbon value. Components shown
 * on every page are collected here and must stay visible whatever the tab.
 */
#include "support/EditorTestHelpers.h"

#include <malloc.h>

using editortest::EditorFixture;

namespace
{
using Components = std::vector<juce::Component*>;

// The header, the keyboard strip and the GLIDE and BEND knobs, which every page shows.
Components alwaysVisible (ZentrikAudioProcessorEditor& e)
{
    return { &e.synthTab, &e.arpTab, &e.seqTab, &e.presetBox, &e.previousPresetButton, &e.nextPresetButton,
             &e.savePresetButton, &e.presetMenuButton, &e.keyboard, &e.ribbon, &e.keyboardOctaveDownButton,
             &e.keyboardOctaveUpButton, &e.ribbonRangeBox, e.controlsById.at ("GLIDE"), e.controlsById.at ("BEND") };
}

void expectVisible (const Components& components, bool visible, const char* what)
{
    for (auto* component : components)
        EXPECT_EQ (component->isVisible(), visible) << what << " " << component->getName();
}
} // namespace

using EditorShellTest = EditorFixture;

// 33 ms is the editor's timer interval, and 48 is the keyboard's starting base note.
TEST_F (EditorShellTest, FreshEditorShowsTheSynthPageWithOscillatorOne)
{
    EXPECT_EQ (editor->getWidth(), 1436);
    EXPECT_EQ (editor->getHeight(), 802);
    EXPECT_FALSE (editor->isResizable());
    EXPECT_EQ (editor->currentPage, 0);
    EXPECT_EQ (editor->selectedOscillator, 0);
    EXPECT_TRUE (editor->synthTab.getToggleState());
    EXPECT_FALSE (editor->arpTab.getToggleState());
    EXPECT_FALSE (editor->seqTab.getToggleState());
    EXPECT_FALSE (control ("osc:ROUTE")->isVisible());
    EXPECT_FALSE (editor->routeNote.isVisible());
    EXPECT_TRUE (control ("osc:CUTOFF")->isVisible());
    EXPECT_TRUE (editor->isTimerRunning());
    EXPECT_EQ (editor->getTimerInterval(), 33);
    EXPECT_EQ (&editor->getLookAndFeel(), &editor->lookAndFeel);
    EXPECT_EQ (editor->keyboardBaseNote, 48);

    expectVisible (editor->synthPageComponents, true, "synth");
    expectVisible (editor->seqPageComponents, false, "seq");
    expectVisible (editor->arpPageComponents, false, "arp");
    expectVisible (alwaysVisible (*editor), true, "always");
}

TEST_F (EditorShellTest, TabsShowTheirPageAndHideTheOthers)
{
    struct Case
    {
        juce::TextButton ZentrikAudioProcessorEditor::*tab;
        int page;
    };
    // The sequencer tab is clicked twice, so the second click lands on a tab that is already on
    // and must keep its page.
    const Case cases[] = { { &ZentrikAudioProcessorEditor::seqTab, 1 }, { &ZentrikAudioProcessorEditor::seqTab, 1 },
                           { &ZentrikAudioProcessorEditor::arpTab, 2 }, { &ZentrikAudioProcessorEditor::synthTab, 0 } };

    for (const auto& c : cases)
    {
        // What a click does: radio buttons only ever toggle on, then the click callback runs.
        auto& tab = editor.get()->*c.tab;
        tab.setToggleState (true, juce::sendNotificationSync);
        tab.onClick();
        SCOPED_TRACE (c.page);

        EXPECT_EQ (editor->currentPage, c.page);
        EXPECT_TRUE ((editor.get()->*c.tab).getToggleState()); // a click on the tab already on keeps it on
        EXPECT_EQ (editor->synthTab.getToggleState(), c.page == 0);
        EXPECT_EQ (editor->seqTab.getToggleState(), c.page == 1);
        EXPECT_EQ (editor->arpTab.getToggleState(), c.page == 2);

        expectVisible (editor->synthPageComponents, c.page == 0, "synth");
        expectVisible (editor->seqPageComponents, c.page == 1, "seq");
        expectVisible (editor->arpPageComponents, c.page == 2, "arp");
        // Per-oscillator knobs are checked apart from the synth list, so they must follow the
        // synth page too.
        for (auto& record : editor->oscKnobs)
            EXPECT_EQ (record.slider->isVisible(), c.page == 0) << record.paramId;
        expectVisible (alwaysVisible (*editor), true, "always");
    }
}

TEST_F (EditorShellTest, PageListsHoldWhatEachPageShows)
{
    // Fixed counts of each page's components, so adding or removing a control changes these sums.
    EXPECT_EQ (editor->arpPageComponents.size(), 24u + 1u + 5u);
    EXPECT_EQ (editor->seqPageComponents.size(), 2u * 7u + 15u);
    EXPECT_EQ (editor->seqControls.size(), 15u);
    EXPECT_EQ (editor->synthPageComponents.size(), 2u + 56u);
    EXPECT_EQ (editor->oscKnobs.size() + editor->oscChoices.size() + editor->oscToggles.size(), 32u);
}

TEST_F (EditorShellTest, PageNumbersAreClamped)
{
    // Values above 2 give page 2 and values below 0 give page 0; the pattern view is shown only on
    // page 2.
    const std::pair<int, int> cases[] = { { 5, 2 }, { -1, 0 }, { 1, 1 }, { 100, 2 } };
    for (const auto& [asked, shown] : cases)
    {
        editor->setPage (asked);
        EXPECT_EQ (editor->currentPage, shown) << asked;
        EXPECT_EQ (editor->arpPatternView.isVisible(), shown == 2);
    }
}

TEST_F (EditorShellTest, ReopenedEditorStartsOnPageZeroWithOscillatorOne)
{
    editor->setPage (2);
    editor->selectOscillator (2);
    editor->setKeyboardBaseNote (72);
    // The editor is destroyed before createEditor runs, so nothing from the old editor's page,
    // oscillator or keyboard octave can reach the new one.
    editor.reset();

    std::unique_ptr<juce::AudioProcessorEditor> reopened (processor.createEditor());
    auto* typed = dynamic_cast<ZentrikAudioProcessorEditor*> (reopened.get());
    ASSERT_NE (typed, nullptr);
    EXPECT_EQ (typed->currentPage, 0);
    EXPECT_EQ (typed->selectedOscillator, 0);
    EXPECT_EQ (typed->keyboardBaseNote, 48);
}

// Opening and closing the window many times gives back its memory and never leaves a gesture
// open, even when it is closed in the middle of a ribbon touch.
TEST (EditorLifetimeTest, OpenAndCloseHundredTimes)
{
    ZentrikAudioProcessor processor;
    editortest::GestureCounter gestures (processor);

    // Each cycle builds and destroys an editor on the stack. Even cycles press the ribbon without
    // releasing it, so destruction must end the open gesture.
    auto cycle = [&processor] (int i)
    {
        ZentrikAudioProcessorEditor editor (processor);
        editor.setPage (i % 3);
        editor.timerCallback();
        if (i % 2 == 0)
            editor.ribbon.mouseDown (editortest::mouseEvent (editor.ribbon, { 10.0f, 5.0f }));
        editortest::pumpMessages();
    };

    // The three warm-up cycles run before the first reading, so one-time caches do not count as a
    // leak.
    for (int i = 0; i < 3; ++i) // fills the framework's caches first
        cycle (i);

    // uordblks is the number of heap bytes in use; the test allows 256 KiB of growth over 100
    // cycles.
    const auto before = mallinfo2().uordblks;
    for (int i = 0; i < 100; ++i)
        cycle (i);
    const auto after = mallinfo2().uordblks;

    EXPECT_LT (after, before + 256 * 1024) << "editor memory not given back";
    // Gestures must balance, and at least one must have begun, so the ribbon presses took effect.
    // The ribbon value must be back at 0 and no editor left registered.
    EXPECT_EQ (gestures.begins, gestures.ends);
    EXPECT_GT (gestures.begins, 0);
    EXPECT_EQ (editortest::valueOf (processor, "RIBBON"), 0.0f);
    EXPECT_EQ (processor.getActiveEditor(), nullptr);
}
