/*
 * Drives an ArpPatternView through the ArpPatternRig's press, drag and double-click helpers, then
 * reads the step parameters it wrote back as whole numbers. A GestureLog watches every parameter
 * the view edits, so each test can check which parameter IDs got exactly one begin/end gesture.
 * Tests set their starting values first and clear the log afterwards, so the checked list holds
 * only what the input under test wrote. Steps are indexed from 0 while parameter IDs count from 1,
 * so step 3 is "ARP_P4".
 */
#include "support/ArpPatternRig.h"

#include "support/BareProcessor.h"

#include <gtest/gtest.h>

#include <limits>

using namespace arptest;

namespace
{
class ArpPatternViewTest : public ::testing::Test, protected ArpPatternRig
{
protected:
    // Base classes are built before members, so the rig's view already exists when its parameters
    // are gathered here.
    GestureLog gestures { viewParameters (view) };

    // Each reader takes a 0-based step and returns that step's parameter as an integer; the kind,
    // transpose and degree of a step are three separate parameters.
    int kind (int step) const { return valueOf (view.stepTypeParams[(size_t) step]); }
    int transpose (int step) const { return valueOf (view.transposeParams[(size_t) step]); }
    int degree (int step) const { return valueOf (view.degreeParams[(size_t) step]); }

    // Screen y grows downwards, so subtracting moves the point up: aboveMiddle 20 lands 20 pixels
    // above the lane's middle, in the step's column.
    juce::Point<float> lanePoint (int step, float aboveMiddle) const { return { stepX (step), laneMiddle() - aboveMiddle }; }
    juce::Point<float> tabPoint (int tab) const { return view.getTabBounds()[(size_t) tab].getCentre(); }
};
} // namespace

TEST_F (ArpPatternViewTest, FindsEveryParameterItEdits)
{
    for (auto* parameter : viewParameters (view))
        EXPECT_NE (parameter, nullptr);
    EXPECT_NE (view.onParam, nullptr);
    EXPECT_NE (view.playParam, nullptr);
    // Indices start at 0 and IDs at 1, so entry 9 is "ARP_P10" and degree entry 15 is "ARP_D16";
    // before any playback playStep is -1 and the transpose tab is shown.
    EXPECT_EQ (view.stepTypeParams[9]->getParameterID(), "ARP_P10");
    EXPECT_EQ (view.degreeParams[15]->getParameterID(), "ARP_D16");
    EXPECT_EQ (view.playStep, -1);
    EXPECT_EQ (view.valueTab, ArpPatternView::transposeTab);
}

TEST_F (ArpPatternViewTest, ClickCyclesTheStepKindAndRightClickRests)
{
    struct Case { int before; bool right; int after; };
    // A left click steps note, accent, tie, rest and back to note, and a right click gives rest
    // from any kind. Even a right click on a rest, which leaves the value as it was, must log one
    // gesture on "ARP_P4".
    const Case cases[] = {
        { note, false, accent }, { accent, false, tie }, { tie, false, rest }, { rest, false, note },
        { note, true, rest }, { accent, true, rest }, { tie, true, rest }, { rest, true, rest },
    };

    for (const auto& c : cases)
    {
        // Step 3 is reset on each pass because the previous case left its own result there.
        setValue (view.stepTypeParams[3], (float) c.before);
        gestures.clear();

        press (stepPoint (3), c.right);

        EXPECT_EQ (kind (3), c.after) << c.before << (c.right ? " right" : " left");
        EXPECT_EQ (gestures.expectOneGestureEach(), std::vector<juce::String> { "ARP_P4" });
    }
}

TEST_F (ArpPatternViewTest, DragPaintsThePressedKindOverEveryStepItPasses)
{
    setValue (view.stepTypeParams[1], (float) note);
    // Fills steps 2 to 8 so that one step the drag passes already holds an accent and must not be
    // written again.
    const int others[] = { rest, tie, note, accent, rest, tie, note };
    for (int i = 0; i < 7; ++i)
        setValue (view.stepTypeParams[(size_t) i + 2], (float) others[i]);
    // One letter per step, "A" for accent and "." for rest; the snapshot lets the check require
    // step 0 and steps 9 to 15 to stay as they were.
    const auto before = kindLetters (view);
    gestures.clear();

    press (stepPoint (1));          // note -> accent
    drag (stepPoint (8));           // one fast move to step 9
    drag (stepPoint (8).translated (10.0f, 0.0f)); // still on step 9: nothing more to write

    // A single jump from step 1 to step 8 still paints every step in between, not only the step
    // where the mouse lands.
    EXPECT_EQ (kindLetters (view), before.substring (0, 1) + "AAAAAAAA" + before.substring (9));
    // Once each step that changed: step 6 was an accent already, and staying on step 9 writes nothing.
    EXPECT_EQ (gestures.expectOneGestureEach(),
               (std::vector<juce::String> { "ARP_P2", "ARP_P3", "ARP_P4", "ARP_P5", "ARP_P7", "ARP_P8", "ARP_P9" }));

    // Backwards, with a right press: rests all the way, and past the left edge stays on step 1.
    press (stepPoint (5), true);
    drag ({ -40.0f, stepRowY() });
    // The six letters cover steps 0 to 5: the pressed step and every step back to the edge.
    EXPECT_EQ (kindLetters (view).substring (0, 6), "......");
}

TEST_F (ArpPatternViewTest, PressesInTheHeaderOrOnATabEditNoStep)
{
    // y 10 lies in the header above the step row; a drag begun there writes nothing, even after it
    // moves into the step row and the value lane.
    press ({ stepX (2), 10.0f });
    drag (stepPoint (6));
    drag (lanePoint (6, 20.0f));

    // A tab press switches the lane shown, and the drag that follows it still writes no step.
    press (tabPoint (ArpPatternView::degreeTab));
    EXPECT_EQ (view.valueTab, ArpPatternView::degreeTab);
    drag (stepPoint (3));
    drag (lanePoint (3, 20.0f));

    press (tabPoint (ArpPatternView::transposeTab));
    EXPECT_EQ (view.valueTab, ArpPatternView::transposeTab);

    EXPECT_TRUE (gestures.empty());
}

TEST_F (ArpPatternViewTest, ValueLaneMapsHeightToTheTabsRange)
{
    struct Case { int tab; float aboveMiddle; int expected; };
    // Distance from the lane's middle to the full-scale value in either direction.
    const auto top = laneHalfScale();
    // The mapping is linear and clamped: transpose spans -12..12 and degree -24..24, so half the
    // scale gives 6 or 12, and points past either end hold at the limit.
    const Case cases[] = {
        { ArpPatternView::transposeTab, 0.0f, 0 },
        { ArpPatternView::transposeTab, top, 12 },
        { ArpPatternView::transposeTab, top + 5.0f, 12 },   // above the scale, still in the lane
        { ArpPatternView::transposeTab, top / 2.0f, 6 },
        { ArpPatternView::transposeTab, -top, -12 },
        { ArpPatternView::transposeTab, -top - 30.0f, -12 },
        { ArpPatternView::degreeTab, top, 24 },
        { ArpPatternView::degreeTab, top / 2.0f, 12 },
        { ArpPatternView::degreeTab, -top, -24 },
        { ArpPatternView::degreeTab, 0.0f, 0 },
    };

    for (const auto& c : cases)
    {
        view.valueTab = c.tab;
        // Both lanes start at 3, so writing 0 is a real change and the other lane can be checked
        // against 3.
        setValue (view.transposeParams[6], 3.0f);
        setValue (view.degreeParams[6], 3.0f);

        press (lanePoint (6, c.aboveMiddle));

        EXPECT_EQ (c.tab == ArpPatternView::degreeTab ? degree (6) : transpose (6), c.expected)
            << "tab " << c.tab << " at " << c.aboveMiddle;
        EXPECT_EQ (c.tab == ArpPatternView::degreeTab ? transpose (6) : degree (6), 3) << "the other lane is untouched";
    }

    // Dragging draws across the lane, one gesture per step whose value changes.
    view.valueTab = ArpPatternView::transposeTab;
    gestures.clear();
    // The press at full scale writes 12 on step 0; moving higher stays at 12 and logs nothing
    // more; moving to step 1 writes 12 there, so each ID appears once.
    press (lanePoint (0, top));
    drag (lanePoint (0, top + 5.0f));
    drag (lanePoint (1, top));
    EXPECT_EQ (transpose (0), 12);
    EXPECT_EQ (transpose (1), 12);
    EXPECT_EQ (gestures.expectOneGestureEach(), (std::vector<juce::String> { "ARP_T1", "ARP_T2" }));
}

TEST_F (ArpPatternViewTest, DoubleClickInTheLaneRestoresTheStepsDefault)
{
    setValue (view.degreeParams[4], -7.0f);
    setValue (view.transposeParams[4], 5.0f);

    view.valueTab = ArpPatternView::degreeTab;
    doubleClick (lanePoint (4, 30.0f));
    // The degree default follows the step index, as resetPattern also shows, while transpose keeps
    // 5 because only the lane shown is reset.
    EXPECT_EQ (degree (4), 4);
    EXPECT_EQ (transpose (4), 5);

    view.valueTab = ArpPatternView::transposeTab;
    doubleClick (lanePoint (4, 30.0f));
    EXPECT_EQ (transpose (4), 0);

    // In the step row, the header and on a tab a double click adds nothing to its clicks.
    gestures.clear();
    // Outside the value lane a double click writes nothing, so the log must stay empty.
    doubleClick (stepPoint (4));
    doubleClick ({ stepX (4), 10.0f });
    doubleClick (tabPoint (ArpPatternView::degreeTab));
    EXPECT_TRUE (gestures.empty());
}

TEST_F (ArpPatternViewTest, FillDegreesWritesEachFill)
{
    struct Case { DegreeFill fill; std::vector<int> values; };
    // Rising and falling count by one; up-and-down peaks at 8 on step 8 and comes back to 1;
    // thirds alternate +2 and -1, giving i/2 on even steps and i/2 + 1 on odd ones; root-between
    // puts 0 on even steps and (i + 1)/2 on odd ones.
    const Case cases[] = {
        { DegreeFill::rising,      { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 } },
        { DegreeFill::falling,     { 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 } },
        { DegreeFill::upAndDown,   { 0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1 } },
        { DegreeFill::thirds,      { 0, 2, 1, 3, 2, 4, 3, 5, 4, 6, 5, 7, 6, 8, 7, 9 } },
        { DegreeFill::rootBetween, { 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8 } },
        { DegreeFill::allOnRoot,   std::vector<int> (16, 0) },
    };

    for (const auto& c : cases)
    {
        gestures.clear();
        view.fillDegrees ((int) c.fill);

        std::vector<int> written;
        for (int i = 0; i < 16; ++i)
            written.push_back (degree (i));
        EXPECT_EQ (written, c.values) << (int) c.fill;
        // Every fill writes all 16 steps, each in its own gesture, whether or not the value
        // changes.
        EXPECT_EQ (gestures.expectOneGestureEach().size(), 16u);
    }

    // The random fills, over many generators: values 0..12; a walk from 4 in steps of at most 2
    // that stays within 0..14.
    for (int seed = 0; seed < 300; ++seed)
    {
        // A seeded generator makes each pass repeatable, and both random fills draw from the same
        // one in turn. ASSERT ends the test at the first bad value instead of reporting it over
        // and over across 300 seeds.
        juce::Random random (seed);
        view.fillDegrees ((int) DegreeFill::random, random);
        for (int i = 0; i < 16; ++i)
            ASSERT_TRUE (degree (i) >= 0 && degree (i) <= 12) << degree (i);

        view.fillDegrees ((int) DegreeFill::randomWalk, random);
        // The walk is measured from 4, so step 0 must lie in 2..6.
        int previous = 4;
        for (int i = 0; i < 16; ++i)
        {
            ASSERT_TRUE (degree (i) >= 0 && degree (i) <= 14) << degree (i);
            ASSERT_LE (std::abs (degree (i) - previous), 2);
            previous = degree (i);
        }
    }
}

TEST_F (ArpPatternViewTest, ResetPatternRestoresEveryStepAndTheLength)
{
    for (int i = 0; i < 16; ++i)
    {
        // Most of these values differ from the defaults, but some already match them: transpose on
        // step 8 and degree on step 0.
        setValue (view.stepTypeParams[(size_t) i], (float) (i % 4));
        setValue (view.transposeParams[(size_t) i], (float) (i - 8));
        setValue (view.degreeParams[(size_t) i], (float) -i);
    }
    setValue (view.lengthParam, 5.0f);
    gestures.clear();

    view.resetPattern();

    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ (kind (i), note);
        EXPECT_EQ (transpose (i), 0);
        EXPECT_EQ (degree (i), i);
    }
    EXPECT_EQ (valueOf (view.lengthParam), 16);
    // 16 steps times three parameters, plus the length, gives 49: reset writes every parameter,
    // including the ones already at their default.
    EXPECT_EQ (gestures.expectOneGestureEach().size(), 49u);
}

// A tree without the arpeggiator's parameters: the view reads its fall-backs and writes nothing.
TEST (ArpPatternViewMissingParameters, ReadsFallBacksAndWritesNothing)
{
    // A processor whose tree holds only "OTHER", so every arpeggiator ID the view looks up comes
    // back empty.
    struct BareProcessor final : testsupport::BareProcessor
    {
        juce::AudioProcessorValueTreeState tree { *this, nullptr, "PARAMS",
            { std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "OTHER", 1 }, "Other", 0.0f, 1.0f, 0.5f) } };
    } bare;

    ArpPatternView view (bare.tree);
    view.setSize (ArpPatternRig::width, ArpPatternRig::height);

    // Fall-backs with no parameters: step state 1, step value 0 and a length of 16.
    EXPECT_EQ (view.getStepState (3), 1);
    EXPECT_EQ (view.getStepValue (3), 0);
    EXPECT_EQ (view.getPatternLength(), 16);

    // Every editing path is exercised: press, drag, press in the lane, double click, a fill, reset
    // and painting through the snapshot.
    view.mouseDown (mouseEvent (view, { 200.0f, 60.0f }));
    view.mouseDrag (mouseEvent (view, { 900.0f, 60.0f }));
    view.mouseDown (mouseEvent (view, { 300.0f, 200.0f }));
    view.mouseDoubleClick (mouseEvent (view, { 300.0f, 200.0f }, false, 2));
    view.fillDegrees ((int) DegreeFill::thirds);
    view.resetPattern();
    (void) view.createComponentSnapshot (view.getLocalBounds());
    // "OTHER" spans 0..1 with default 0.5, so a value still at 0.5 shows that none of the calls
    // wrote to it.
    EXPECT_EQ (bare.tree.getParameter ("OTHER")->getValue(), 0.5f);
}

// A view squeezed far below its laid-out size, or fed values from outside the mouse's reach,
// stays inside its ranges.
TEST_F (ArpPatternViewTest, OddSizesAndPositionsStayInRange)
{
    // From zero size up to far larger than the laid-out size. The parameters carry over from one
    // size to the next, so each check covers every write made so far.
    const juce::Point<int> sizes[] = { { 0, 0 }, { 16, 40 }, { 200, 100 }, { 4000, 900 } };
    for (auto size : sizes)
    {
        view.setSize (size.x, size.y);
        view.valueTab = ArpPatternView::degreeTab;
        // Coordinates far outside the component, and a NaN height, must still land on a valid step
        // and value.
        press ({ 1.0e9f, 1.0e9f });
        drag ({ -1.0e9f, -1.0e9f });
        press ({ 5.0f, 1.0e9f });
        drag ({ 1.0e9f, std::numeric_limits<float>::quiet_NaN() });
        (void) view.createComponentSnapshot ({ 0, 0, juce::jmax (1, size.x), juce::jmax (1, size.y) });

        for (int i = 0; i < 16; ++i)
        {
            ASSERT_TRUE (degree (i) >= -24 && degree (i) <= 24);
            ASSERT_TRUE (kind (i) >= 0 && kind (i) <= 3);
        }
    }
}

// The host writes the pattern without the view knowing; polling tells the editor's timer.
TEST_F (ArpPatternViewTest, PollingSeesChangesFromOutside)
{
    // Nothing has changed since the rig built the view, so the first poll reports no change.
    EXPECT_FALSE (view.pollParameterChanges());

    const std::pair<juce::RangedAudioParameter*, float> changes[] = {
        { view.stepTypeParams[2], 0.0f }, { view.transposeParams[4], 5.0f }, { view.degreeParams[15], -3.0f },
        { view.lengthParam, 9.0f }, { view.onParam, 1.0f }, { view.playParam, 1.0f },
    };
    for (const auto& [parameter, value] : changes)
    {
        setValue (parameter, value);
        // A poll reports a change once and then clears it, so the second poll right after finds
        // nothing new.
        EXPECT_TRUE (view.pollParameterChanges()) << parameter->getParameterID();
        EXPECT_FALSE (view.pollParameterChanges()) << parameter->getParameterID();
    }
}
