/*
 * Tests the editor's ARP page against a prepared processor: the tests drive tool buttons, popup
 * menus and host parameter writes, then read the results back as parameter values or view state.
 * render() advances the processor one block at a time, and lane() reads a 16-step parameter row by
 * its prefix. Because the popup menu is drawn inside the editor, openMenu() finds it as a visible
 * child named "menu". The tests expect the pattern view to catch up with processor state within
 * one tick() call, so they tick after rendering or after a host write before checking the view.
 */
#include "support/EditorTestHelpers.h"

#include <set>

using editortest::EditorFixture;
using editortest::setFromHost;
using editortest::valueOf;

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

class ArpPageEditorTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        // prepareToPlay must run before the processBlock calls in render(): 48 kHz with 512-sample
        // blocks, so one block is about 10.7 ms.
        processor.prepareToPlay (sampleRate, blockSize);
        // Every test starts on page 2, which is the page these tests exercise.
        editor->setPage (2);
    }

    void render (juce::MidiBuffer midi = {})
    {
        // A fresh stereo buffer is used for each block, and its audio is never checked; only the
        // processor's state moves on.
        juce::AudioBuffer<float> audio (2, blockSize);
        processor.processBlock (audio, midi);
    }

    // Holds a chord with the arpeggiator on its own clock.
    void startArpeggiator()
    {
        setFromHost (processor, "ARP_ON", 1.0f);
        setFromHost (processor, "ARP_SYNC", 0.0f); // Free
        juce::MidiBuffer chord;
        // Four note-ons on channel 1 at velocity 100, all at sample 0, and no note-offs, so the
        // chord stays held through every later render().
        for (int note : { 48, 55, 60, 63 })
            chord.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
        render (chord);
    }

    // Reads prefix1 to prefix16 in step order, so "ARP_P" gives ARP_P1..ARP_P16; the values are
    // rounded so float parameters compare exactly with ints.
    std::vector<int> lane (const char* prefix)
    {
        std::vector<int> values;
        for (int n = 1; n <= 16; ++n)
            values.push_back (juce::roundToInt (valueOf (processor, prefix + juce::String (n))));
        return values;
    }

    // The open popup menu, which is drawn inside the editor.
    juce::Component* openMenu() const
    {
        // Returns the first visible child named "menu", or null when there is none; tests use null
        // to mean the menu has closed.
        for (auto* child : editor->getChildren())
            if (child->getName() == "menu" && child->isVisible())
                return child;
        return nullptr;
    }
};
} // namespace

TEST_F (ArpPageEditorTest, ToolButtonsCarryTheirTooltipsAndWriteOneGestureEach)
{
    const std::pair<juce::TextButton*, const char*> tips[] = {
        { &editor->arpPatternsButton, "Rhythm patterns and euclidean rhythms" },
        { &editor->arpRandomButton, "Random rhythm" },
        { &editor->arpRandomTransposeButton, "Random transposition of the steps (notes of the chord shifted by fifths, octaves...)" },
        { &editor->arpDegreesButton, "Fill the DEGREE lane: rising, falling, random, thirds..." },
        { &editor->arpResetButton, "Every step plays, no transposition, 16 steps" },
    };
    for (const auto& [button, tip] : tips)
    {
        EXPECT_EQ (button->getTooltip(), tip);
        EXPECT_TRUE (button->isVisible());
    }

    // Each written parameter must get exactly one begin, one change and one end, so all three
    // counts must equal the number of parameters the button writes.
    struct Case { juce::TextButton* button; int parametersWritten; };
    const Case clicks[] = {
        { &editor->arpRandomButton, 16 },
        { &editor->arpRandomTransposeButton, 16 },
        { &editor->arpResetButton, 49 },
    };
    for (const auto& c : clicks)
    {
        editortest::GestureCounter gestures (processor);
        c.button->onClick();
        EXPECT_EQ (gestures.begins, c.parametersWritten) << c.button->getButtonText();
        EXPECT_EQ (gestures.ends, c.parametersWritten);
        EXPECT_EQ (gestures.changes, c.parametersWritten);
    }

    // Reset was the last click, so every kind is 1, every transposition is 0 and the length is 16,
    // as its tooltip says.
    EXPECT_EQ (lane ("ARP_P"), std::vector<int> (16, 1));
    EXPECT_EQ (lane ("ARP_T"), std::vector<int> (16, 0));
    EXPECT_EQ (valueOf (processor, "ARP_LEN"), 16.0f);
}

TEST_F (ArpPageEditorTest, MenusOpenInsideTheWindowAndTheirResultsApply)
{
    editor->arpPatternsButton.onClick();
    ASSERT_NE (openMenu(), nullptr);
    juce::PopupMenu::dismissAllActiveMenus();
    // Dismissal finishes only after queued messages are handled, so the menu is checked after
    // pumping.
    editortest::pumpMessages();
    EXPECT_EQ (openMenu(), nullptr);
    EXPECT_EQ (lane ("ARP_P"), std::vector<int> (16, 1)) << "a dismissed menu writes nothing";

    // Item 104 is handled as if chosen from the menu: the first step becomes 2 and 1s follow at
    // steps 5, 8, 11 and 14, which spreads five hits over 16 steps.
    editor->arpPatternChosen (104); // 5 / 16
    EXPECT_EQ (lane ("ARP_P"), (std::vector<int> { 2, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0 }));

    editor->arpDegreesButton.onClick();
    ASSERT_NE (openMenu(), nullptr);
    juce::PopupMenu::dismissAllActiveMenus();
    editortest::pumpMessages();

    editor->arpDegreeFillChosen (5); // root between the notes
    EXPECT_EQ (lane ("ARP_D"), (std::vector<int> { 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8 }));
    // Choosing a degree fill also switches the view to its degree tab.
    EXPECT_EQ (editor->arpPatternView.valueTab, ArpPatternView::degreeTab);
}

TEST_F (ArpPageEditorTest, AMenuStillOpenWhenTheWindowClosesDoesNothing)
{
    editor->arpDegreesButton.onClick();
    ASSERT_NE (openMenu(), nullptr);
    // The editor is destroyed while its menu is still open; the late dismissal must not write
    // anything.
    editor.reset();

    juce::PopupMenu::dismissAllActiveMenus();
    editortest::pumpMessages();

    // The degree lane keeps 0 to 15 rising, so no result from the orphaned menu was applied.
    EXPECT_EQ (lane ("ARP_D"), (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 }));
}

TEST_F (ArpPageEditorTest, PlayStepFollowsTheArpeggiatorWithinOneTick)
{
    tick();
    // -1 means no step is playing while the arpeggiator is off.
    EXPECT_EQ (editor->arpPatternView.playStep, -1);

    startArpeggiator();
    std::set<int> shown;
    // 250 blocks × 512 samples at 48 kHz is about 2.67 s, while 16 sixteenths at 120 BPM take 2 s,
    // so every step comes round at least once.
    for (int block = 0; block < 250; ++block) // 16 sixteenths at 120 BPM and a little more
    {
        render();
        tick();
        // ASSERT rather than EXPECT, so the first mismatch stops the loop instead of reporting up
        // to 250 failures.
        ASSERT_EQ (editor->arpPatternView.playStep, processor.arpEngine.currentStep.load());
        shown.insert (editor->arpPatternView.playStep);
    }
    // The set holds each shown step once, so a count of 1 means step n appeared at some block.
    for (int step = 0; step < 16; ++step)
        EXPECT_EQ (shown.count (step), 1u) << "step " << step + 1 << " showed in turn";

    setFromHost (processor, "ARP_ON", 0.0f);
    tick();
    EXPECT_EQ (editor->arpPatternView.playStep, -1);
}

// A program change or automation while the arpeggiator is stopped still shows within one tick.
TEST_F (ArpPageEditorTest, PatternChangesFromTheHostShowWithinOneTick)
{
    tick();
    setFromHost (processor, "ARP_P7", 0.0f);
    tick();
    // pollParameterChanges() finds nothing pending, which shows the tick had already taken the
    // change.
    EXPECT_FALSE (editor->arpPatternView.pollParameterChanges()) << "the tick took the change and repainted";
}

// A picture of the ARP page with a pattern playing, for a person to look at.
TEST_F (ArpPageEditorTest, ReviewPictureWithAPatternPlaying)
{
    editor->arpPatternChosen (5); // Gallop
    // A length of 12 and transpositions above and below zero give the picture an end marker and
    // bars in both directions.
    setFromHost (processor, "ARP_LEN", 12.0f);
    setFromHost (processor, "ARP_T3", 7.0f);
    setFromHost (processor, "ARP_T7", 12.0f);
    setFromHost (processor, "ARP_T8", -5.0f);
    setFromHost (processor, "ARP_T12", -12.0f);
    startArpeggiator();
    // 40 blocks come to about 0.43 s, enough for the pattern to be past its start.
    for (int block = 0; block < 40; ++block)
        render();
    tick();
    tick();
    ASSERT_GE (editor->arpPatternView.playStep, 0);

    const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
    const juce::File folder (CORVANE_REVIEW_PICTURE_DIR);
    folder.createDirectory();
    const auto file = folder.getChildFile ("editor-arp-playing.png");
    // The old picture is deleted first, because a JUCE FileOutputStream appends to an existing
    // file instead of truncating it.
    file.deleteFile();
    juce::FileOutputStream stream (file);
    ASSERT_TRUE (stream.openedOk());
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, stream));
}
