/*
 * Drives a MotionLaneView bound to a real processor's parameters through mouse events, shape
 * fills, menu building and snapshots, then reads the step parameters back to check the results.
 * LaneRig pairs the view with a processor and a GestureLog listener, so each test sees both the
 * stored values and the begin and end calls a host would receive. The step helpers take zero-based
 * steps but build the one-based ids "MA_S1", "MA_S2" and so on. The last test uses a prefix that
 * names no parameters, so reads give zero and writes go nowhere.
 */
#include "editor/components/MotionLaneView.h"
#include "processor/ZentrikAudioProcessor.h"
#include "support/MouseEvents.h"
#include "support/SequencerRig.h"

#include <gtest/gtest.h>

#include <map>

using namespace mousetest;

namespace
{
// Passed to every view as its colour; the pixel checks compare pixels with each other, and only
// the play step is compared with a fixed colour, white.
const juce::Colour laneGreen { 0xff3fd0b0 };

// Counts change gestures per parameter index, as a host would see them.
struct GestureLog final : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { ++changes[index]; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    // A second begin on the same index without an end fails the test at once, so overlapping
    // gestures on one step are caught.
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        ++begins[index];
        EXPECT_FALSE (open[index]) << "gesture " << index << " begun twice";
        open[index] = true;
    }
    // An end with no open begin fails; after a matched pair open is false again, so the next
    // gesture on that step may begin.
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        ++ends[index];
        EXPECT_TRUE (open[index]) << "gesture " << index << " ended unopened";
        open[index] = false;
    }

    // Keyed by parameter index; operator[] in the tests inserts zero for an index never touched,
    // so an unwritten step reads as 0 begins.
    std::map<int, int> begins, ends, changes;
    std::map<int, bool> open;
};

// Lane A's view, 16 pixels per column at the default length of 16 and 100 pixels high.
struct LaneRig
{
    LaneRig()
    {
        // At 16 shown steps, 256 wide gives 16-pixel columns, and 100 high puts value 0 at y 50.
        view.setSize (256, 100);
        // Removed in the destructor body, which runs before any member is destroyed, so the
        // processor never calls a destroyed log.
        processor.addListener (&log);
    }
    ~LaneRig() { processor.removeListener (&log); }

    // Step 0 reads "MA_S1"; these tests expect the stored value to lie between -1 and 1.
    float value (int step) const { return processor.parameters.getRawParameterValue ("MA_S" + juce::String (step + 1))->load(); }
    // The host-facing index of the same parameter, which is the key GestureLog counts under.
    int indexOf (int step) const { return processor.parameters.getParameter ("MA_S" + juce::String (step + 1))->getParameterIndex(); }
    void setLength (int length) { seqtest::setParameter (processor, "MA_LEN", (float) length); }
    void setDest (int dest) { seqtest::setParameter (processor, "MA_DEST", (float) dest); }
    // Maps a column and a value to view pixels: x is the column's centre, and y puts 1 at the top,
    // 0 in the middle and -1 at the bottom. At 16 shown steps, at (2, -0.5) gives (40, 75).
    juce::Point<float> at (float column, float value) const
    {
        // Recomputed on every call, so columns narrow once more steps are shown: 32 shown steps
        // give 8-pixel columns.
        const float colW = (float) view.getWidth() / (float) view.getShownSteps();
        return { (column + 0.5f) * colW, (1.0f - value) * (float) view.getHeight() / 2.0f };
    }

    ZentrikAudioProcessor processor;
    GestureLog log;
    // Declared after the processor, so the view is built from an existing parameter tree and
    // destroyed before it.
    MotionLaneView view { processor.parameters, "MA_", laneGreen };
};
} // namespace

// The shown steps round the length up to a multiple of 16, so 17 shows 32 and 48 shows 48. stepAtX
// clamps, so x -10 gives step 0 and x 10000 gives the last shown step.
TEST (MotionLaneViewTest, ShowsWholePagesOfSixteenSteps)
{
    const std::pair<int, int> cases[] { { 1, 16 }, { 16, 16 }, { 17, 32 }, { 32, 32 }, { 33, 48 }, { 48, 48 }, { 49, 64 }, { 64, 64 } };
    LaneRig rig;
    for (const auto& [length, shown] : cases)
    {
        rig.setLength (length);
        EXPECT_EQ (rig.view.getLength(), length);
        EXPECT_EQ (rig.view.getShownSteps(), shown) << length;
        EXPECT_EQ (rig.view.stepAtX (-10.0f), 0);
        EXPECT_EQ (rig.view.stepAtX (10000.0f), shown - 1);
    }
}

TEST (MotionLaneViewTest, DragsDrawStraightLinesAcrossSkippedSteps)
{
    LaneRig rig;
    const auto start = rig.at (2, -0.5f);
    rig.view.mouseDown (press (rig.view, start));
    // One event jumps from column 2 to column 7; the steps between are filled along the straight
    // line, so step 4 gets -0.5 + 2/5 = -0.1.
    rig.view.mouseDrag (event (rig.view, rig.at (7, 0.5f), start));

    EXPECT_NEAR (rig.value (2), -0.5f, 1.0e-5f);
    for (int k = 3; k <= 6; ++k)
        EXPECT_NEAR (rig.value (k), -0.5f + (float) (k - 2) / 5.0f, 1.0e-5f) << k;
    EXPECT_NEAR (rig.value (7), 0.5f, 1.0e-5f);

    // Every write is one whole gesture of its own.
    for (int k = 2; k <= 7; ++k)
    {
        // Every step written, the interpolated ones included, gets exactly one begin and one end.
        EXPECT_EQ (rig.log.begins[rig.indexOf (k)], 1) << k;
        EXPECT_EQ (rig.log.ends[rig.indexOf (k)], 1) << k;
    }

    // A neighbouring step interpolates nothing; a new press starts a new line.
    rig.view.mouseDrag (event (rig.view, rig.at (8, 1.0f), start));
    // Steps 7 and 8 are neighbours, so only step 8 is written, and it opens one gesture.
    EXPECT_EQ (rig.log.begins[rig.indexOf (8)], 1);
    // A new press at 12 is not joined to step 8, so steps 9 to 11 keep their initial 0.
    rig.view.mouseDown (press (rig.view, rig.at (12, 0.0f)));
    for (int k = 9; k <= 11; ++k)
        EXPECT_EQ (rig.value (k), 0.0f) << k;

    // Beyond the view's edges: full scale, first and last shown step.
    rig.view.mouseDown (press (rig.view, { -40.0f, -30.0f }));
    // y -30 lies above the view, so the value clamps to 1, and x -40 clamps to step 0.
    EXPECT_EQ (rig.value (0), 1.0f);
    // Right of and below the view, the press lands on the last shown step, 15, with value -1.
    rig.view.mouseDown (press (rig.view, { 900.0f, 300.0f }));
    EXPECT_EQ (rig.value (15), -1.0f);
    EXPECT_EQ (rig.value (16), 0.0f); // the mouse never reaches steps beyond the shown ones

    // A double click puts the step back to zero.
    rig.view.mouseDoubleClick (event (rig.view, rig.at (7, 0.9f), rig.at (7, 0.9f), leftButton, 2));
    // The value 0.9 at the click point is ignored; the step goes back to zero.
    EXPECT_EQ (rig.value (7), 0.0f);
}

// Each case starts from a fresh rig with every step at 0.25, sets the length and fills. It then
// checks the first values and that every step from the length on still holds 0.25.
TEST (MotionLaneViewTest, ShapesFillTheActiveStepsOnly)
{
    struct Case
    {
        int length, itemId;
        std::vector<float> values; // the first steps afterwards
    };
    // Sine over 4 steps samples quarter turns, giving 0, 1, 0, -1. Ramp up over 16 steps rises
    // from -1 by 2/15, so step 1 is -13/15. The unknown id 99 leaves zeros, as flat does.
    const Case cases[] {
        { 1, MotionLaneView::sine, { 0.0f } },
        { 1, MotionLaneView::triangle, { -1.0f } },
        { 1, MotionLaneView::rampUp, { 0.0f } },
        { 1, MotionLaneView::rampDown, { 0.0f } },
        { 1, MotionLaneView::square, { 1.0f } },
        { 4, MotionLaneView::sine, { 0.0f, 1.0f, 0.0f, -1.0f } },
        { 4, MotionLaneView::triangle, { -1.0f, 0.0f, 1.0f, 0.0f } },
        { 16, MotionLaneView::rampUp, { -1.0f, -13.0f / 15.0f } },
        { 3, MotionLaneView::rampDown, { 1.0f, 0.0f, -1.0f } },
        { 4, MotionLaneView::square, { 1.0f, 1.0f, -1.0f, -1.0f } },
        { 3, MotionLaneView::flat, { 0.0f, 0.0f, 0.0f } },
        { 3, 99, { 0.0f, 0.0f, 0.0f } },
    };

    for (const auto& c : cases)
    {
        LaneRig rig;
        for (int i = 0; i < MotionLaneView::numSteps; ++i)
            rig.view.setStep (i, 0.25f);
        rig.setLength (c.length);
        rig.view.fillWithShape (c.itemId);

        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_NEAR (rig.value ((int) i), c.values[i], 1.0e-5f) << "item " << c.itemId << " step " << i;
        // The ramp's last step is checked on its own because the values list holds only the first
        // two.
        if (c.length == 16 && c.itemId == MotionLaneView::rampUp)
        {
            EXPECT_NEAR (rig.value (15), 1.0f, 1.0e-5f);
        }
        for (int i = c.length; i < MotionLaneView::numSteps; ++i)
            EXPECT_EQ (rig.value (i), 0.25f) << "item " << c.itemId << " step " << i;
    }

    // The smooth random walk stays in range and moves at most 0.35 per step; a dismissed menu
    // changes nothing.
    LaneRig rig;
    rig.setLength (64);
    rig.view.fillWithShape (MotionLaneView::randomSmooth);
    // Starting at 0 means the first random step must also lie within 0.35 of zero.
    float previous = 0.0f;
    for (int i = 0; i < 64; ++i)
    {
        EXPECT_LE (std::abs (rig.value (i) - previous), 0.35f + 1.0e-5f) << i;
        previous = rig.value (i);
    }
    const float before = rig.value (5);
    // Id 0 is what a dismissed menu returns, so the steps must stay as they were.
    rig.view.fillWithShape (0);
    EXPECT_EQ (rig.value (5), before);
}

TEST (MotionLaneViewTest, ShapeMenuNamesTheActiveSteps)
{
    LaneRig rig;
    rig.setLength (16);
    const auto menu = rig.view.makeShapeMenu();
    juce::StringArray texts;
    juce::Array<int> ids;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        texts.add (item.isSeparator ? "-" : item.text);
        ids.add (item.itemID);
    }
    EXPECT_EQ (texts.joinIntoString ("|"),
               "Fill the 16 active steps|Sine|Triangle|Ramp up|Ramp down|Square|Random (smooth)|-|Flat (all to zero)");
    // The header and the separator both carry id 0, so only ids 1 to 7 pick a shape, with Flat at
    // 7 after the separator.
    EXPECT_EQ (ids, juce::Array<int> ({ 0, 1, 2, 3, 4, 5, 6, 0, 7 }));
}

TEST (MotionLaneViewTest, PaintsBarsThePlayStepAndTheDestinationHint)
{
    LaneRig rig;
    rig.setDest (1); // Cutoff
    rig.view.setStep (1, 0.5f);
    rig.view.setStep (2, -0.5f);
    rig.view.playStep = 3;
    // The x at the centre of a step's 16-pixel column.
    const auto column = [] (int step) { return step * 16 + 8; };

    auto image = rig.view.createComponentSnapshot (rig.view.getLocalBounds(), false, 1.0f);
    // Positive bars rise from the centre, negative ones hang below it; zero still shows a mark.
    EXPECT_NE (image.getPixelAt (column (1), 35), image.getPixelAt (column (0), 35));
    EXPECT_EQ (image.getPixelAt (column (1), 65), image.getPixelAt (column (0), 65));
    EXPECT_NE (image.getPixelAt (column (2), 65), image.getPixelAt (column (0), 65));
    EXPECT_NE (image.getPixelAt (column (0), 49), image.getPixelAt (column (0), 40)); // 2-high mark at the centre
    EXPECT_EQ (image.getPixelAt (column (3), 49), juce::Colour (0xffffffff));         // the play step in white

    // With DEST "Off" the bars dim, the play step is not highlighted, and the hint shows.
    rig.setDest (0);
    const auto dimmed = rig.view.createComponentSnapshot (rig.view.getLocalBounds(), false, 1.0f);
    EXPECT_NE (dimmed.getPixelAt (column (3), 49), juce::Colour (0xffffffff));
    EXPECT_EQ (dimmed.getPixelAt (column (3), 49), dimmed.getPixelAt (column (4), 49));
    EXPECT_LT (dimmed.getPixelAt (column (1), 35).getBrightness(), image.getPixelAt (column (1), 35).getBrightness());
    bool hint = false;
    // Looks in the band x 80 to 179, y 16 to 35 for any pixel with red above 0x60, which the green
    // lane colour alone does not reach.
    for (int y = 16; y < 36; ++y)
        for (int x = 80; x < 180; ++x)
            hint = hint || dimmed.getPixelAt (x, y).getRed() > 0x60;
    EXPECT_TRUE (hint);

    // Steps beyond the length are dimmer still; a play step there is not highlighted.
    rig.setDest (1);
    rig.setLength (8);
    // Step 10 is past the length of 8 but still shown, since 8 rounds up to 16 shown steps.
    rig.view.playStep = 10;
    image = rig.view.createComponentSnapshot (rig.view.getLocalBounds(), false, 1.0f);
    EXPECT_NE (image.getPixelAt (column (10), 49), juce::Colour (0xffffffff));
    EXPECT_LT (image.getPixelAt (column (12), 49).getBrightness(), image.getPixelAt (column (4), 49).getBrightness());
}

TEST (MotionLaneViewTest, MissingParametersReadZeroAndDropWrites)
{
    ZentrikAudioProcessor processor;
    // No parameter starts with "MX_", so the length falls back to 16.
    MotionLaneView view (processor.parameters, "MX_", laneGreen);
    view.setSize (256, 100);
    EXPECT_EQ (view.getLength(), 16);
    EXPECT_EQ (view.getShownSteps(), 16);
    // The press and the sine fill must pass without effect, and painting must still give a
    // full-size image.
    view.mouseDown (press (view, { 20.0f, 10.0f }));
    view.fillWithShape (MotionLaneView::sine);
    EXPECT_EQ (view.getStepValue (1), 0.0f);
    const auto image = view.createComponentSnapshot (view.getLocalBounds(), false, 1.0f);
    EXPECT_EQ (image.getWidth(), 256);
}
