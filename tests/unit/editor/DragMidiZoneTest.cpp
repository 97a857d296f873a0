/*
 * Tests DragMidiZone through a subclass that replaces the system drag and drop with a record of
 * each file it is handed and the callback that ends the drag. ZoneRig sets up a temporary
 * environment, a processor and a 120 by 30 zone, and sends drags measured from a fixed press point
 * at the zone's centre. The tests cover how far a drag must travel before it exports, one export
 * per gesture, a finish callback that outlives the zone, refusal of a linked folder, and painting.
 */
#include "editor/components/DragMidiZone.h"
#include "processor/ZentrikAudioProcessor.h"
#include "support/MouseEvents.h"
#include "support/ScopedTempEnvironment.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace mousetest;

namespace
{
// The zone with the system's drag and drop replaced by a record of what it was handed.
class RecordingDragZone final : public DragMidiZone
{
public:
    using DragMidiZone::DragMidiZone;

    // Files handed over, one per started drag, in order.
    std::vector<juce::File> dragged;
    // The callback handed over for the end of the drag; the tests call it as the system would when
    // the drag ends.
    std::function<void()> finish;

protected:
    // Returning true reports the drag as started.
    bool startExternalDrag (const juce::File& file, std::function<void()> finished) override
    {
        dragged.push_back (file);
        finish = std::move (finished);
        return true;
    }
};

struct ZoneRig
{
    ZoneRig() { zone.setSize (120, 30); }

    // The event's mouse-down position is origin, so (dx, dy) is the distance the zone measures.
    void dragBy (float dx, float dy) { zone.mouseDrag (event (zone, origin + juce::Point<float> (dx, dy), origin)); }
    void release() { zone.mouseUp (event (zone, origin, origin)); }

    tempenv::ScopedTempEnvironment environment;
    ZentrikAudioProcessor processor;
    RecordingDragZone zone { processor };
    juce::Point<float> origin { 60.0f, 15.0f };
};

// Returns -1 when the file cannot be opened, is not MIDI or has other than one track, so a bad
// file never passes as a count of 0.
int midiNoteOnCount (const juce::File& file)
{
    juce::FileInputStream in (file);
    juce::MidiFile midi;
    if (! in.openedOk() || ! midi.readFrom (in) || midi.getNumTracks() != 1)
        return -1;
    int count = 0;
    for (const auto* e : *midi.getTrack (0))
        count += e->message.isNoteOn() ? 1 : 0;
    return count;
}
} // namespace

TEST (DragMidiZoneTest, StartsOneExportPerGesturePastFivePixels)
{
    ZoneRig rig;
    // The export goes to a per-user folder under the temporary directory, named with the effective
    // user id.
    const auto expected = rig.environment.tmp.getChildFile ("corvane74-" + juce::String ((int) geteuid()))
                              .getChildFile ("CORVANE 74 Sequence.mid");

    rig.dragBy (3.0f, 4.0f); // 5 pixels: nothing yet
    // (-5, 0) is also exactly 5 pixels from the press, on the other side.
    rig.dragBy (-5.0f, 0.0f);
    EXPECT_FALSE (rig.zone.isActive());
    EXPECT_TRUE (rig.zone.dragged.empty());
    EXPECT_FALSE (expected.exists());

    // 6 pixels passes the threshold and starts the one export.
    rig.dragBy (6.0f, 0.0f);
    EXPECT_TRUE (rig.zone.isActive());
    ASSERT_EQ (rig.zone.dragged.size(), 1u);
    EXPECT_EQ (rig.zone.dragged[0], expected);
    EXPECT_EQ (midiNoteOnCount (expected), 16); // the default pattern's 16 notes

    // Later events of the same gesture write nothing more.
    expected.deleteFile();
    rig.dragBy (40.0f, 10.0f);
    EXPECT_EQ (rig.zone.dragged.size(), 1u);
    EXPECT_FALSE (expected.exists());

    // The system reports the end of the drag; the next gesture exports afresh.
    rig.zone.finish();
    EXPECT_FALSE (rig.zone.isActive());
    // After finish, a 6-pixel drag starts a new export and writes the file again.
    rig.dragBy (0.0f, 6.0f);
    EXPECT_EQ (rig.zone.dragged.size(), 2u);
    EXPECT_TRUE (expected.existsAsFile());
    rig.release();
    EXPECT_FALSE (rig.zone.isActive());
}

TEST (DragMidiZoneTest, FinishAfterTheZoneIsGoneDoesNothing)
{
    tempenv::ScopedTempEnvironment environment;
    ZentrikAudioProcessor processor;
    std::function<void()> finish;
    {
        RecordingDragZone zone (processor);
        zone.setSize (120, 30);
        // 15 pixels from the press point, enough to start the export without a mouse-down first.
        zone.mouseDrag (event (zone, { 20.0f, 5.0f }, { 5.0f, 5.0f }));
        ASSERT_EQ (zone.dragged.size(), 1u);
        // The copy of the callback outlives the zone.
        finish = zone.finish;
    }
    finish(); // must not touch the destroyed zone
}

TEST (DragMidiZoneTest, RefusesAFolderSomeoneElseCouldHavePlanted)
{
    ZoneRig rig;
    // Another user got there first with a link of our folder's name pointing at their own folder.
    const auto theirs = rig.environment.root.getChildFile ("theirs");
    ASSERT_TRUE (theirs.createDirectory());
    // Their folder is private to its owner.
    chmod (theirs.getFullPathName().toRawUTF8(), 0700);
    const auto planted = rig.environment.tmp.getChildFile ("corvane74-" + juce::String ((int) geteuid()));
    // Creates a link at the folder name the zone would use, pointing at their folder.
    ASSERT_TRUE (theirs.createSymbolicLink (planted, true));

    rig.dragBy (10.0f, 0.0f);
    EXPECT_TRUE (rig.zone.dragged.empty());
    // The zone wrote nothing through the link.
    EXPECT_EQ (theirs.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
    EXPECT_TRUE (rig.zone.isActive()); // highlighted until the button is released
    rig.release();
    EXPECT_FALSE (rig.zone.isActive());
}

TEST (DragMidiZoneTest, PaintsItsStateAndLabels)
{
    ZoneRig rig;
    const auto idle = pixelAt (rig.zone, 6, 15);
    // Pixel (6, 15) sits near the left edge at mid-height, away from the labels, so it shows the
    // background for each state.
    EXPECT_EQ (idle, juce::Colour (0xff2a3a36));
    rig.dragBy (10.0f, 0.0f);
    EXPECT_EQ (pixelAt (rig.zone, 6, 15), juce::Colour (0xffff5a36));

    // Both texts are drawn: white above the middle, grey below.
    const auto image = rig.zone.createComponentSnapshot (rig.zone.getLocalBounds(), false, 1.0f);
    bool white = false, grey = false;
    // Scans the text area: pure white counts only above y 18, and grey (red and blue above 0xa0,
    // red within 8 of green) only from y 18 down.
    for (int y = 2; y < 28; ++y)
        for (int x = 20; x < 100; ++x)
        {
            const auto p = image.getPixelAt (x, y);
            white = white || (y < 18 && p == juce::Colour (0xffffffff));
            grey = grey || (y >= 18 && p.getRed() > 0xa0 && std::abs (p.getRed() - p.getGreen()) < 8 && p.getBlue() > 0xa0);
        }
    EXPECT_TRUE (white);
    EXPECT_TRUE (grey);
}
