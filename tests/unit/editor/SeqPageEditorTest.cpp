/*
 * Tests the sequencer page of the editor against a real processor: the octave buttons and range
 * box keep the grid within MIDI notes, the range label, the pattern tools, MIDI export naming and
 * its replace question, the play columns, and the layout. Each test gets a fresh fixture with a
 * temporary environment, a processor and a recording editor showing page 1. Button presses go
 * through triggerClick plus a message pump, and the editor's timer callback is called by hand so
 * the test decides when the editor reads processor state. Message boxes are captured, so a test
 * can read their text and run a question's confirm action itself.
 */
#include "support/EditorTestHelpers.h"
#include "support/MouseEvents.h"
#include "support/ScopedTempEnvironment.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <vector>

using editortest::pumpMessages;
using editortest::setFromHost;
using editortest::writeReviewPicture;

namespace
{
// The editor with its message boxes recorded instead of opened (a headless run has no desktop
// windows): what each says, and the pending action of a question.
class RecordingEditor final : public ZentrikAudioProcessorEditor
{
public:
    using ZentrikAudioProcessorEditor::ZentrikAudioProcessorEditor;

    // Records the title and text only; no window is opened.
    void showMessage (const juce::String& title, const juce::String& message) override
    {
        shown.push_back ({ title, message });
    }

    // A question is logged like a message, and only the latest button text and action are held, so
    // a second question replaces the first's pending action.
    void showConfirmDialog (const juce::String& title, const juce::String& message, const juce::String& confirmText,
                            std::function<void()> action) override
    {
        shown.push_back ({ title, message });
        confirmButton = confirmText;
        pendingAction = std::move (action);
    }

    std::vector<std::pair<juce::String, juce::String>> shown;
    juce::String confirmButton;
    std::function<void()> pendingAction;
};


// Counts note-ons in the first track; returns -1 when the file cannot be opened or parsed, so a
// missing file fails a count check instead of matching it.
int noteOnsIn (const juce::File& file)
{
    juce::FileInputStream in (file);
    juce::MidiFile midi;
    if (! in.openedOk() || ! midi.readFrom (in))
        return -1;
    int count = 0;
    for (const auto* e : *midi.getTrack (0))
        count += e->message.isNoteOn() ? 1 : 0;
    return count;
}

struct SeqPageTest : ::testing::Test
{
    SeqPageTest() { editor->setPage (1); }

    void click (juce::Button& button)
    {
        button.triggerClick();
        // triggerClick posts the click asynchronously, so the pump is what actually runs the
        // button's handler before the test checks the result.
        pumpMessages();
    }

    // Calling the timer callback directly makes each sync with the processor happen exactly where
    // the test asks for it.
    void tick() { editor->timerCallback(); }
    int note (int step) const { return processor.stepNotes[(size_t) step].load(); }
    int velocity (int step) const { return processor.stepVelocities[(size_t) step].load(); }

    // Members are built in declaration order and destroyed in reverse, so the editor is built from
    // a ready processor and destroyed before it, and the environment outlives both.
    tempenv::ScopedTempEnvironment environment;
    ZentrikAudioProcessor processor;
    std::unique_ptr<RecordingEditor> editor { std::make_unique<RecordingEditor> (processor) };
};
} // namespace

TEST_F (SeqPageTest, OctaveButtonsKeepTheGridWithinMidiNotes)
{
    struct Case
    {
        int base, octaves;
        bool up;
        std::vector<int> bases; // after each press
    };
    // Each case lists the base after every press. Example: base 36 with 3 octaves, pressing down
    // gives 24, 12, 0, and a fourth press stays at 0. For 4 octaves the shown base is at most 72,
    // so 96 pressed down goes to 60, not 84.
    const Case cases[] {
        { 36, 3, false, { 24, 12, 0, 0 } },
        { 5, 3, false, { 0 } },
        { 36, 3, true, { 48, 60, 72, 84, 84 } },
        { 96, 3, true, { 84 } }, // a restored base above the limit comes down
        { 36, 4, true, { 48, 60, 72, 72 } },
        { 84, 4, true, { 72 } },
        { 96, 4, false, { 60, 48 } }, // from the shown base (72): every press moves the grid
        // OCT + never moves the grid down: where the top row leaves no octave to climb, it stays.
        { 77, 4, true, { 77 } },
        { 79, 4, true, { 79 } },
        { 73, 4, true, { 73 } },
        { 67, 4, true, { 79, 79 } },
        { 91, 3, true, { 91 } },
        { 80, 3, true, { 84, 84 } },
    };

    // All cases share one fixture; each one sets the base and octave count afresh before pressing.
    for (const auto& c : cases)
    {
        processor.gridBase = c.base;
        processor.gridOctaves = c.octaves;
        for (int expected : c.bases)
        {
            click (c.up ? editor->gridOctaveUpButton : editor->gridOctaveDownButton);
            EXPECT_EQ (processor.gridBase.load(), expected) << "from " << c.base << " with " << c.octaves << " octaves";
            // The top note is checked after every press, not just at the end of a case.
            EXPECT_LE (editor->seqGrid.getTopNote(), 127);
        }
    }
}

TEST_F (SeqPageTest, GridRangeLowersTheBaseWhenTheTopWouldPassNote127)
{
    // The range box's ids equal the octave count: id 4 gives 4 octaves and id 3 gives 3. Worked:
    // base 84 with 4 octaves would top out at 132, so the base drops to 72 and the top row is 72 +
    // 48 = 120.
    EXPECT_EQ (editor->gridRangeBox.getSelectedId(), 3);
    processor.gridBase = 84;

    // A synchronous notification runs the box's change handler inside this call.
    editor->gridRangeBox.setSelectedId (4, juce::sendNotificationSync);
    pumpMessages();
    EXPECT_EQ (processor.gridOctaves.load(), 4);
    EXPECT_EQ (processor.gridBase.load(), 72);
    EXPECT_EQ (editor->seqGrid.getTopNote(), 120);

    // The grid's top row stores its own note.
    auto& grid = editor->seqGrid;
    // A press 5 pixels right of the grid's left edge and 1 pixel down lands in the first step's
    // top row.
    grid.mouseDown (mousetest::press (grid, { (float) SeqGrid::gridLeft + 5.0f, 1.0f }));
    EXPECT_EQ (note (0), 120);

    // Narrowing back to 3 octaves keeps the lowered base of 72; it is not raised again.
    editor->gridRangeBox.setSelectedId (3, juce::sendNotificationSync);
    pumpMessages();
    EXPECT_EQ (processor.gridOctaves.load(), 3);
    EXPECT_EQ (processor.gridBase.load(), 72);
}

TEST_F (SeqPageTest, RangeLabelNamesTheRowsTheGridShows)
{
    const auto down = editor->gridOctaveDownButton.getBounds();
    // The label is taken as the 12-pixel strip just above the octave buttons, from the down
    // button's left edge to the up button's right edge.
    const juce::Rectangle<int> label (down.getX(), down.getY() - 13, editor->gridOctaveUpButton.getRight() - down.getX(), 12);
    auto labelPicture = [this, label] { return editor->createComponentSnapshot (label, true, 1.0f); };
    // Pixel-by-pixel compare; both pictures come from the same rectangle, so their sizes match.
    auto same = [] (const juce::Image& a, const juce::Image& b)
    {
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return false;
        return true;
    };

    processor.gridBase = 84;
    const auto limited = labelPicture();
    processor.gridBase = 96; // as an unchecked restore could leave it: the grid shows 84 to 120
    // The label is drawn from the limited base, so an over-limit base renders the same as 84.
    EXPECT_TRUE (same (labelPicture(), limited));
    processor.gridBase = 36;
    EXPECT_FALSE (same (labelPicture(), limited));
}

TEST_F (SeqPageTest, PatternToolsWorkOnTheProcessorsSteps)
{
    setFromHost (processor, "SEQ_LEN", 0.0f); // 8 steps
    // Step i gets note 40 + i % 50 and velocity 60 + i, so every step differs and step 8 holds 48.
    for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
        processor.setSequencerStep (i, 40 + i % 50, 60 + i);

    // One left rotation over 8 steps: step 0 takes step 1's 41, and step 7 takes old step 0's note
    // 40 with its velocity 60, so velocities move with notes.
    click (editor->seqRotateLeftButton);
    EXPECT_EQ (note (0), 41);
    EXPECT_EQ (note (7), 40);
    EXPECT_EQ (velocity (7), 60);
    EXPECT_EQ (note (8), 48); // beyond the length: left alone

    // After one left and two right rotations the net move is one right: step 0 gets the old step 7
    // (47) and step 1 gets 40.
    click (editor->seqRotateRightButton);
    click (editor->seqRotateRightButton);
    EXPECT_EQ (note (0), 47);
    EXPECT_EQ (note (1), 40);
    EXPECT_EQ (note (8), 48);

    // Random fills every step, including those past the length, with either a rest or a note
    // inside the shown grid at velocity 100 or 127.
    click (editor->seqRandomButton);
    for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
    {
        EXPECT_TRUE (note (i) == -1 || (note (i) >= processor.gridBase.load() && note (i) <= editor->seqGrid.getTopNote())) << i;
        EXPECT_TRUE (note (i) == -1 || velocity (i) == 100 || velocity (i) == 127) << i;
    }

    // Clearing sets all steps to a rest with velocity 100.
    click (editor->seqClearButton);
    for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
    {
        EXPECT_EQ (note (i), -1) << i;
        EXPECT_EQ (velocity (i), 100) << i;
    }
}

TEST_F (SeqPageTest, SaveMidiWritesTheChosenNameWithTheMidiExtension)
{
    struct Case
    {
        const char* chosen;
        const char* written;
    };
    // Cases: a missing extension is added, a different one is replaced, and an upper-case .MID is
    // written as .mid.
    const Case cases[] { { "groove", "groove.mid" }, { "groove.txt", "groove.mid" }, { "Take 2.MID", "Take 2.mid" } };

    for (const auto& c : cases)
    {
        // Each case gets its own new folder, so the single-entry count and any replace question
        // are not affected by earlier cases.
        const auto folder = environment.root.getChildFile ("out").getNonexistentSibling();
        ASSERT_TRUE (folder.createDirectory());
        editor->shown.clear();

        editor->midiFileChosen (folder.getChildFile (c.chosen));
        const auto written = folder.getChildFile (c.written);
        EXPECT_EQ (noteOnsIn (written), 16) << c.chosen;
        ASSERT_EQ (editor->shown.size(), 1u);
        EXPECT_EQ (editor->shown[0].first, "Export MIDI");
        EXPECT_EQ (editor->shown[0].second, "Saved: " + written.getFullPathName());
        // One entry only: nothing was written under the chosen name besides the .mid file.
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1) << c.chosen;
    }

    // Cancelled: nothing written, nothing said.
    editor->shown.clear();
    // A default File is what a cancelled chooser delivers.
    editor->midiFileChosen (juce::File());
    EXPECT_TRUE (editor->shown.empty());

    // A failed write says so.
    editor->midiFileChosen (environment.root.getChildFile ("missing").getChildFile ("groove"));
    ASSERT_EQ (editor->shown.size(), 1u);
    EXPECT_EQ (editor->shown[0].second, "Sorry, the MIDI file could not be written.");
    EXPECT_FALSE (environment.root.getChildFile ("missing").exists());
}

TEST_F (SeqPageTest, SaveMidiAsksBeforeReplacingAFileTheDialogDidNotName)
{
    const auto existing = environment.root.getChildFile ("groove.mid");
    // Plain text content makes any overwrite visible.
    ASSERT_TRUE (existing.replaceWithText ("my only copy"));

    // The user typed groove.txt: the dialog asked about that name, never about groove.mid.
    editor->midiFileChosen (environment.root.getChildFile ("groove.txt"));
    ASSERT_EQ (editor->shown.size(), 1u);
    EXPECT_EQ (editor->shown[0].first, "Replace File?"); // the same question as the pack export's
    EXPECT_EQ (editor->shown[0].second,
               "\"groove.mid\" already exists in \"" + environment.root.getFullPathName() + "\". Replace it?");
    EXPECT_EQ (editor->confirmButton, "Replace");
    EXPECT_EQ (existing.loadFileAsString(), "my only copy"); // untouched until confirmed (or never)

    // Running the recorded action does the write, which adds a second message.
    editor->pendingAction();
    EXPECT_EQ (noteOnsIn (existing), 16);
    ASSERT_EQ (editor->shown.size(), 2u);
    EXPECT_EQ (editor->shown[1].second, "Saved: " + existing.getFullPathName());

    // The name the dialog itself confirmed is replaced without a second question.
    editor->shown.clear();
    // Cleared first, so the check below proves that no new question was asked.
    editor->pendingAction = nullptr;
    editor->midiFileChosen (existing);
    ASSERT_EQ (editor->shown.size(), 1u);
    EXPECT_EQ (editor->shown[0].second, "Saved: " + existing.getFullPathName());
    EXPECT_FALSE (editor->pendingAction);

    // A confirmation that arrives after the editor has gone writes nothing.
    ASSERT_TRUE (existing.replaceWithText ("my only copy"));
    // "groove" becomes groove.mid, which exists again, so a question is left pending.
    editor->midiFileChosen (environment.root.getChildFile ("groove"));
    auto action = editor->pendingAction;
    ASSERT_TRUE (action);
    // The editor is destroyed before the copied action runs; the action must notice and write
    // nothing.
    editor.reset();
    action();
    EXPECT_EQ (existing.loadFileAsString(), "my only copy");
}

TEST_F (SeqPageTest, PlayPositionsFollowTheProcessorWithinOneTick)
{
    processor.prepareToPlay (48000.0, 512);
    setFromHost (processor, "SEQ_ON", 1.0f);
    setFromHost (processor, "MA_DEST", 1.0f);
    setFromHost (processor, "MB_DEST", 1.0f);
    setFromHost (processor, "MB_RATE", 0.0f); // 1/32: lane B moves faster than lane A

    juce::AudioBuffer<float> audio (2, 512);
    juce::MidiBuffer midi;
    // The note-on goes only in the first block; later blocks are cleared, so the key stays held
    // until the note-off below.
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);

    tick();
    // Before any block has run there is no play column.
    EXPECT_EQ (editor->seqGrid.playStep, -1);

    std::vector<int> seen;
    for (int block = 0; block < 200; ++block)
    {
        processor.processBlock (audio, midi);
        midi.clear();
        tick();
        // After each block and one tick, all three play columns must equal the processor's step
        // values.
        EXPECT_EQ (editor->seqGrid.playStep, processor.currentStep.load()) << block;
        EXPECT_EQ (editor->motionLanes[0]->playStep, processor.voiceShared.laneStep[0].load()) << block;
        EXPECT_EQ (editor->motionLanes[1]->playStep, processor.voiceShared.laneStep[1].load()) << block;
        // Only changes are logged, so at least four entries proves the column moved through steps.
        if (seen.empty() || seen.back() != editor->seqGrid.playStep)
            seen.push_back (editor->seqGrid.playStep);
    }
    EXPECT_GE (seen.size(), 4u) << "the play column moved";
    EXPECT_GE (editor->motionLanes[1]->playStep, 0);

    // The key released and the sequencer off: no play column.
    midi.addEvent (juce::MidiMessage::noteOff (1, 60), 0);
    setFromHost (processor, "SEQ_ON", 0.0f);
    processor.processBlock (audio, midi);
    tick();
    EXPECT_EQ (editor->seqGrid.playStep, processor.currentStep.load());
    EXPECT_EQ (editor->seqGrid.playStep, -1);
}

TEST_F (SeqPageTest, ReviewPictureWithAPatternAndBothLanes)
{
    processor.randomiseSequence();
    // Note 20 lies below the grid's shown rows.
    processor.setSequencerStep (3, 20, 100); // outside the grid: the warning shows
    setFromHost (processor, "MA_DEST", 1.0f);
    setFromHost (processor, "MA_LEN", 32.0f);
    setFromHost (processor, "MB_DEST", 0.0f);
    editor->motionLanes[0]->fillWithShape (MotionLaneView::sine);
    editor->motionLanes[1]->fillWithShape (MotionLaneView::rampUp);
    editor->seqGrid.playStep = 5;
    editor->motionLanes[0]->playStep = 9;

    // The picture is written out for review; this test does not compare it.
    const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
    writeReviewPicture (image, "editor-seq-pattern");

    // The grid, the drag zone and both lanes sit where the layout puts them.
    EXPECT_EQ (editor->seqGrid.getBounds(), juce::Rectangle<int> (48, 164, 1340, 244));
    EXPECT_EQ (editor->dragMidiZone.getBounds(), juce::Rectangle<int> (1268, 116, 120, 30));
    EXPECT_EQ (editor->motionLanes[0]->getBounds(), juce::Rectangle<int> (290, 452, 414, 170));
    EXPECT_EQ (editor->motionLanes[1]->getBounds(), juce::Rectangle<int> (974, 452, 414, 170));
    EXPECT_TRUE (editor->seqGrid.isVisible());
    EXPECT_TRUE (editor->motionLanes[1]->isVisible());
}
