#include "editor/components/SeqGrid.h"
#include "processor/ZentrikAudioProcessor.h"
#include "support/MouseEvents.h"
#include "support/SequencerRig.h"

#include <gtest/gtest.h>

using namespace mousetest;
using namespace seqtest;

namespace
{
constexpr int columnWidth = 10;
constexpr int rowHeight = 6;
const juce::Colour noteGreen { 0xff3fd0b0 };
const juce::Colour accentRed { 0xffff5a36 };
const juce::Colour warningAmber { 0xffffb020 };

// A grid over a processor whose pattern starts empty, sized so that every column is 10 pixels
// wide and every row 6 high.
struct GridRig
{
    explicit GridRig (int lengthIndex = len16, int octaves = 3)
    {
        setParameter (processor, "SEQ_LEN", (float) lengthIndex);
        processor.gridOctaves = octaves;
        processor.clearSequence();
        resize();
    }

    void resize()
    {
        const int rows = grid.getTopNote() - grid.getBottomNote() + 1;
        grid.setSize (SeqGrid::gridLeft + columnWidth * processor.getSequencerLength(), rowHeight * rows);
    }

    juce::Point<float> cell (int step, int note) const
    {
        return { (float) (SeqGrid::gridLeft + step * columnWidth + columnWidth / 2),
                 (float) ((grid.getTopNote() - note) * rowHeight + rowHeight / 2) };
    }

    void click (int step, int note, juce::ModifierKeys mods = leftButton)
    {
        grid.mouseDown (press (grid, cell (step, note), mods));
    }

    void dragTo (int step, int note, juce::Point<float> from)
    {
        grid.mouseDrag (event (grid, cell (step, note), from));
    }

    int note (int step) const { return processor.stepNotes[(size_t) step].load(); }
    int velocity (int step) const { return processor.stepVelocities[(size_t) step].load(); }

    ZentrikAudioProcessor processor;
    SeqGrid grid { processor };
};

bool regionHasColour (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
{
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y) == colour)
                return true;
    return false;
}

bool regionHasDarkPixel (const juce::Image& image, juce::Rectangle<int> area)
{
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y).getBrightness() < 0.5f)
                return true;
    return false;
}
} // namespace

TEST (SeqGridTest, RowsSpanTheOctavesAndNeverPassNote127)
{
    struct Case
    {
        int base, octaves, bottom, top;
    };
    const Case cases[] {
        { 36, 3, 36, 72 }, { 36, 4, 36, 84 }, { 0, 3, 0, 36 },
        // Restored states kept the base in 0..96 only: the shown base drops by octaves.
        { 84, 3, 84, 120 }, { 84, 4, 72, 120 }, { 96, 3, 84, 120 }, { 96, 4, 72, 120 },
        { 91, 3, 91, 127 }, { 92, 3, 80, 116 }, { 500, 3, 84, 120 }, { -7, 3, 0, 36 }, { 36, 9, 36, 84 },
    };

    for (const auto& c : cases)
    {
        GridRig rig;
        rig.processor.gridBase = c.base;
        rig.processor.gridOctaves = c.octaves;
        rig.resize();
        const auto& grid = rig.grid;

        EXPECT_EQ (grid.getBottomNote(), c.bottom) << c.base << "/" << c.octaves;
        EXPECT_EQ (grid.getTopNote(), c.top) << c.base << "/" << c.octaves;
        EXPECT_EQ (grid.noteAtY (0.0f), c.top);
        EXPECT_EQ (grid.noteAtY (-50.0f), c.top); // above the grid: still the top row, never more
        EXPECT_EQ (grid.noteAtY ((float) grid.getHeight() - 1.0f), c.bottom);
        EXPECT_EQ (grid.noteAtY ((float) grid.getHeight() + 50.0f), c.bottom);

        // A click on the top row stores that row's note, never 127 for a row that is not 127.
        rig.click (0, c.top);
        EXPECT_EQ (rig.note (0), c.top);
    }
}

TEST (SeqGridTest, OctaveRowsCarryTheirNoteNames)
{
    for (int octaves : { 3, 4 })
    {
        GridRig rig (len16, octaves);
        const auto image = rig.grid.createComponentSnapshot (rig.grid.getLocalBounds(), false, 1.0f);

        for (int note = rig.grid.getBottomNote(); note <= rig.grid.getTopNote(); ++note)
        {
            const int row = rig.grid.getTopNote() - note;
            const juce::Rectangle<int> key (2, row * rowHeight, 30, rowHeight - 1);
            const int pitchClass = note % 12;
            // Only a C's white key holds dark text; other white keys are plain.
            const bool whiteKey = pitchClass == 0 || pitchClass == 2 || pitchClass == 4 || pitchClass == 5
                                  || pitchClass == 7 || pitchClass == 9 || pitchClass == 11;
            if (whiteKey)
            {
                EXPECT_EQ (regionHasDarkPixel (image, key), pitchClass == 0) << "note " << note;
            }
        }
        // Labels for 36, 48, 60, 72 (and 84 with four octaves) and the line under each C.
        EXPECT_EQ (image.getPixelAt (100, (rig.grid.getTopNote() - 60) * rowHeight + rowHeight - 1), juce::Colour (0xff3a3a3a));
    }
}

TEST (SeqGridTest, LeftClickSetsRemovesAndReplaces)
{
    struct Case
    {
        int storedNote, storedVelocity, clickedNote, note, velocity;
    };
    const Case cases[] {
        { -1, 100, 48, 48, 100 }, // empty step: set
        { 48, 100, 48, -1, 100 }, // same row: remove
        { 48, 127, 50, 50, 100 }, // another row: replace, accent lost
        { 48, 127, 48, -1, 100 },
    };

    for (const auto& c : cases)
    {
        GridRig rig;
        rig.processor.setSequencerStep (4, c.storedNote, c.storedVelocity);
        rig.click (4, c.clickedNote);
        EXPECT_EQ (rig.note (4), c.note) << c.storedNote << " clicked " << c.clickedNote;
        EXPECT_EQ (rig.velocity (4), c.velocity) << c.storedNote << " clicked " << c.clickedNote;
        for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
            EXPECT_EQ (rig.note (i), i == 4 ? c.note : -1) << i;
    }
}

TEST (SeqGridTest, RightClickTogglesTheAccentAndNeverDrags)
{
    struct Case
    {
        int storedNote, storedVelocity, note, velocity;
    };
    const Case cases[] {
        { 50, 100, 50, 127 }, { 50, 127, 50, 100 }, { 50, 110, 50, 127 }, { 50, 119, 50, 127 },
        { 50, 120, 50, 100 }, { -1, 100, -1, 100 },
    };

    for (const auto& c : cases)
    {
        GridRig rig;
        rig.processor.setSequencerStep (3, c.storedNote, c.storedVelocity);
        const auto at = rig.cell (3, 60); // the row does not matter to an accent
        rig.grid.mouseDown (press (rig.grid, at, rightButton));
        EXPECT_EQ (rig.note (3), c.note);
        EXPECT_EQ (rig.velocity (3), c.velocity) << c.storedVelocity;

        // A left drag after a right press paints nothing: no gesture is open.
        rig.grid.mouseDrag (event (rig.grid, rig.cell (9, 60), at));
        for (int i = 4; i <= 9; ++i)
            EXPECT_EQ (rig.note (i), -1) << i;
    }
}

TEST (SeqGridTest, DragsVisitEveryStepTheyCross)
{
    GridRig rig;
    const auto start = rig.cell (2, 48);
    rig.click (2, 48);
    rig.processor.setSequencerStep (6, 48, 127); // already holds the row's note: keeps its accent
    rig.dragTo (9, 48, start);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (rig.note (i), i >= 2 && i <= 9 ? 48 : -1) << i;
    EXPECT_EQ (rig.velocity (6), 127);

    // Back to step 5 on another row: steps 9 down to 5 get the new row's note.
    rig.dragTo (5, 55, start);
    for (int i = 2; i <= 9; ++i)
        EXPECT_EQ (rig.note (i), i >= 5 ? 55 : 48) << i;
    EXPECT_EQ (rig.velocity (6), 100);

    // A press on a step's own note erases, and the drag erases whatever row it crosses.
    rig.click (3, 48);
    rig.dragTo (7, 70, rig.cell (3, 48));
    for (int i = 2; i <= 9; ++i)
        EXPECT_EQ (rig.note (i), i == 2 || i >= 8 ? (i == 2 ? 48 : 55) : -1) << i;

    // Beyond either end the drag stops at the first or last column.
    rig.click (0, 40);
    rig.grid.mouseDrag (event (rig.grid, { 5000.0f, rig.cell (0, 40).y }, rig.cell (0, 40)));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (rig.note (i), 40) << i;
    EXPECT_EQ (rig.note (16), -1);
}

TEST (SeqGridTest, PaintsNotesAccentsAndThePlayColumn)
{
    GridRig rig;
    rig.processor.setSequencerStep (1, 48, 100);
    rig.processor.setSequencerStep (2, 48, 127);
    rig.processor.setSequencerStep (3, 50, 100);
    rig.grid.playStep = 3;

    const auto centre = [&rig] (int step, int note) { return rig.cell (step, note).toInt(); };
    const auto image = rig.grid.createComponentSnapshot (rig.grid.getLocalBounds(), false, 1.0f);
    EXPECT_EQ (image.getPixelAt (centre (1, 48).x, centre (1, 48).y), noteGreen);
    EXPECT_EQ (image.getPixelAt (centre (2, 48).x, centre (2, 48).y), accentRed);
    EXPECT_EQ (image.getPixelAt (centre (3, 50).x, centre (3, 50).y), juce::Colour (0xff87e1cd)); // brightened
    rig.processor.setSequencerStep (3, 50, 127);
    EXPECT_EQ (pixelAt (rig.grid, centre (3, 50).x, centre (3, 50).y), juce::Colour (0xffff9781));

    // The play column tints only while the step lies within the sequence length.
    const auto emptyCell = centre (3, 60);
    const auto tinted = pixelAt (rig.grid, emptyCell.x, emptyCell.y);
    for (int step : { -1, 16, 40 })
    {
        rig.grid.playStep = step;
        const auto plain = pixelAt (rig.grid, emptyCell.x, emptyCell.y);
        EXPECT_NE (plain, tinted) << step;
        const auto image2 = rig.grid.createComponentSnapshot (rig.grid.getLocalBounds(), false, 1.0f);
        for (int s = 0; s < 16; ++s)
        {
            const auto p = centre (s, 60);
            EXPECT_EQ (image2.getPixelAt (p.x, p.y), plain) << "step " << step << " column " << s;
        }
    }
}

TEST (SeqGridTest, WarnsAboutNotesOutsideTheGrid)
{
    GridRig rig;
    const juce::Rectangle<int> warningArea (SeqGrid::gridLeft, 0, rig.grid.getWidth() - SeqGrid::gridLeft, 20);
    auto snapshot = [&rig] { return rig.grid.createComponentSnapshot (rig.grid.getLocalBounds(), false, 1.0f); };

    EXPECT_FALSE (regionHasColour (snapshot(), warningArea, warningAmber));
    rig.processor.setSequencerStep (5, 30, 100); // below gridBase 36: not drawn, counted
    auto image = snapshot();
    EXPECT_TRUE (regionHasColour (image, warningArea, warningAmber));
    EXPECT_FALSE (regionHasColour (image, rig.grid.getLocalBounds(), noteGreen));

    // A note beyond the sequence length is neither drawn nor counted.
    rig.processor.setSequencerStep (5, -1, 100);
    rig.processor.setSequencerStep (20, 30, 100);
    EXPECT_FALSE (regionHasColour (snapshot(), warningArea, warningAmber));
}

TEST (SeqGridTest, BarAndBeatLinesFollowTheRate)
{
    struct Case
    {
        int rateIndex, lengthIndex, bar, beat;
    };
    const Case cases[] { { rate16th, len16, 16, 4 }, { rate16thT, 3 /* 24 */, 12, 3 }, { rate8thT, 5 /* 48 */, 12, 3 }, { rate8th, 3, 16, 4 } };

    for (const auto& c : cases)
    {
        GridRig rig (c.lengthIndex);
        setParameter (rig.processor, "SEQ_RATE", (float) c.rateIndex);
        rig.resize();
        const int length = rig.processor.getSequencerLength();
        const int y = rig.cell (0, 61).toInt().y; // a black key's row, away from the octave lines
        const auto image = rig.grid.createComponentSnapshot (rig.grid.getLocalBounds(), false, 1.0f);

        for (int j = 0; j < length; ++j)
        {
            const auto expected = j % c.bar == 0 ? juce::Colour (0xff5a5a5a)
                                                 : (j % c.beat == 0 ? juce::Colour (0xff3a3a3a) : juce::Colour (0xff262626));
            EXPECT_EQ (image.getPixelAt (SeqGrid::gridLeft + j * columnWidth, y), expected) << "rate " << c.rateIndex << " line " << j;
        }
    }
}
