/*
 * Snapshots an ArpPatternView at scale 1 and checks single pixels against expected colours. The
 * tests cover step kinds, the alpha set by length, off state and playing step, the end marker,
 * value-lane bars and tabs, and the labels of full-scale bars. Positions come from the rig's
 * layout helpers (stepX, column, cell, laneMiddle, laneHalfScale) plus fixed offsets that depend
 * on the view's layout. over() predicts a colour drawn at partial alpha over another, and
 * pixelIs() allows small rounding differences.
 */
#include "editor/look/Palette.h"
#include "support/ArpPatternRig.h"

#include <gtest/gtest.h>

using namespace arptest;

namespace
{
const juce::Colour background { 0xff141414 };
const juce::Colour cellColour { 0xff1d1d1d };
const juce::Colour transposeColour { 0xff2fbfa8 };
const juce::Colour negativeColour { 0xffe0508f };

::testing::AssertionResult pixelIs (const juce::Image& image, float x, float y, juce::Colour expected)
{
    const auto actual = image.getPixelAt (juce::roundToInt (x), juce::roundToInt (y));
    // Each channel, alpha included, may differ by up to 3, which absorbs rounding in antialiasing
    // and blending.
    const auto near = [] (juce::uint8 a, juce::uint8 b) { return std::abs ((int) a - (int) b) <= 3; };
    if (near (actual.getRed(), expected.getRed()) && near (actual.getGreen(), expected.getGreen())
        && near (actual.getBlue(), expected.getBlue()) && near (actual.getAlpha(), expected.getAlpha()))
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << actual.toDisplayString (true)
                                         << ", expected " << expected.toDisplayString (true);
}

juce::Colour over (juce::Colour below, juce::Colour colour, float alpha)
{
    return below.overlaidWith (colour.withMultipliedAlpha (alpha));
}

class ArpPatternViewPaintTest : public ::testing::Test, protected ArpPatternRig
{
protected:
    // The arpeggiator is switched on, because an off view draws its steps at reduced alpha.
    void SetUp() override { setValue (view.onParam, 1.0f); }

    juce::Image snapshot() { return view.createComponentSnapshot (view.getLocalBounds(), true, 1.0f); }

    void setKinds (const char* letters)
    {
        // Each letter's index in ".XAT" is the kind value: '.' 0, 'X' 1, 'A' 2, 'T' 3.
        for (int i = 0; i < 16; ++i)
            setValue (view.stepTypeParams[(size_t) i],
                      (float) juce::String (".XAT").indexOfChar ((juce::juce_wchar) letters[i]));
    }

    // Points inside a cell: the lower part that a note fills, the middle band of a tie, the top
    // corner of an accent (clear of its "!").
    juce::Point<float> noteSpot (int step) const { return { stepX (step), 36.0f + cell() - 6.0f }; }
    // Mid-height of the cell, where the tie band runs.
    juce::Point<float> tieSpot (int step) const { return { stepX (step), 36.0f + cell() / 2.0f }; }
    // 25 px left of the step centre and 6 px below the cell top.
    juce::Point<float> topSpot (int step) const { return { stepX (step) - 25.0f, 42.0f }; }
};
} // namespace

TEST_F (ArpPatternViewPaintTest, StepKindsHaveTheirColours)
{
    setKinds ("XAT.XXXXXXXXXXXX");
    const auto image = snapshot();

    EXPECT_TRUE (pixelIs (image, noteSpot (0).x, noteSpot (0).y, uiYellow));
    EXPECT_TRUE (pixelIs (image, topSpot (0).x, topSpot (0).y, cellColour)); // a note fills only the lower part
    EXPECT_TRUE (pixelIs (image, topSpot (1).x, topSpot (1).y, uiAccent));
    EXPECT_TRUE (pixelIs (image, tieSpot (2).x, tieSpot (2).y, uiBlue));
    // x = 2 × column is the left edge of step 3, so blue there shows the tie band reaching back
    // toward step 2.
    EXPECT_TRUE (pixelIs (image, 2.0f * column(), tieSpot (2).y, uiBlue)); // the tie band joins the previous step
    EXPECT_TRUE (pixelIs (image, tieSpot (3).x, tieSpot (3).y, cellColour)); // a rest is an outline only
    // The rest's outline is checked on the cell's top edge at y 36.
    EXPECT_TRUE (pixelIs (image, stepX (3), 36.0f, juce::Colour (0xff3d3d3d)));
}

TEST_F (ArpPatternViewPaintTest, LengthOffAndPlayStepSetTheAlpha)
{
    struct Case { int length; bool on; int playStep; int step; float alpha; bool playing; };
    // Steps at or past the length draw at 0.15, an off arpeggiator draws at 0.4, and a step shows
    // as playing only when the arpeggiator is on and the step lies within the length.
    const Case cases[] = {
        { 16, true, -1, 12, 1.0f, false },
        { 12, true, -1, 12, 0.15f, false },
        { 12, true, -1, 11, 1.0f, false },
        { 12, false, -1, 11, 0.4f, false },
        { 12, false, 11, 11, 0.4f, false },   // off: nothing shows as playing
        { 12, true, 11, 11, 1.0f, true },
        { 12, true, 13, 13, 0.15f, false },   // beyond the length: not playing either
    };

    for (const auto& c : cases)
    {
        setValue (view.lengthParam, (float) c.length);
        setValue (view.onParam, c.on ? 1.0f : 0.0f);
        view.playStep = c.playStep;
        const auto image = snapshot();
        const auto spot = noteSpot (c.step);

        EXPECT_TRUE (pixelIs (image, spot.x, spot.y, over (cellColour, uiYellow, c.alpha))) << c.length << " " << c.on << " " << c.playStep;
        // 3 px into the step at y 45 is white only while that step plays.
        EXPECT_TRUE (pixelIs (image, (float) c.step * column() + 3.0f, 45.0f, c.playing ? uiWhite : cellColour));
        // Near the top of the view, a pixel brighter than 0.95 also marks the playing step.
        EXPECT_EQ (image.getPixelAt ((int) (c.step * column() + 6.0f), 5).getBrightness() > 0.95f, c.playing);
    }
}

TEST_F (ArpPatternViewPaintTest, EndMarkerStandsAtTheLength)
{
    // At length 12 the marker stands on the left edge of step 13; it is probed 1 px to the left of
    // that edge.
    const auto markerX = 12.0f * column() - 1.0f; // clear of the beat line on the step's edge

    setValue (view.lengthParam, 16.0f);
    EXPECT_TRUE (pixelIs (snapshot(), markerX, 150.0f, background));

    setValue (view.lengthParam, 12.0f);
    // The marker is uiAccent at alpha 217/255 over the background.
    EXPECT_TRUE (pixelIs (snapshot(), markerX, 150.0f, over (background, uiAccent, 217.0f / 255.0f)));
}

TEST_F (ArpPatternViewPaintTest, ValueLaneBarsAndTabs)
{
    setValue (view.transposeParams[0], 12.0f);
    setValue (view.transposeParams[1], -6.0f);
    setValue (view.degreeParams[0], 24.0f);
    // Both probe points sit a quarter of the half-scale from the lane middle, inside the bars for
    // +12, -6 and degree 24.
    const auto upper = laneMiddle() - laneHalfScale() / 4.0f;
    const auto lower = laneMiddle() + laneHalfScale() / 4.0f;
    const auto tabs = view.getTabBounds();
    // Probes 3 px right and 7 px down from each tab's top-left corner.
    const auto tabSpot = [&] (int tab) { return tabs[(size_t) tab].getPosition().translated (3.0f, 7.0f); };

    auto image = snapshot();
    EXPECT_TRUE (pixelIs (image, stepX (0), upper, transposeColour));
    EXPECT_TRUE (pixelIs (image, stepX (1), lower, negativeColour));
    // A negative bar grows downward only, so step 2's upper point stays cell colour.
    EXPECT_TRUE (pixelIs (image, stepX (1), upper, cellColour));
    EXPECT_TRUE (pixelIs (image, tabSpot (0).x, tabSpot (0).y, transposeColour));
    // The transpose tab is active here, so the degree tab shows its inactive fill.
    EXPECT_TRUE (pixelIs (image, tabSpot (1).x, tabSpot (1).y, juce::Colour (0xff262626)));

    // The DEGREE lane is dimmed while PLAY is at Mode, and full once it plays Step Degrees.
    view.valueTab = ArpPatternView::degreeTab;
    image = snapshot();
    EXPECT_TRUE (pixelIs (image, stepX (0), upper, over (cellColour, uiBlue, 0.3f)));
    EXPECT_TRUE (pixelIs (image, tabSpot (1).x, tabSpot (1).y, uiBlue));

    setValue (view.playParam, 1.0f);
    EXPECT_TRUE (pixelIs (snapshot(), stepX (0), upper, uiBlue));
}

// A full-scale bar's label stays inside the view: below the view's bottom edge it would be lost.
TEST_F (ArpPatternViewPaintTest, FullScaleLabelsStayVisible)
{
    // Counts pixels whose smallest channel is above 0xb0, so only light text counts, not coloured
    // bars.
    const auto textPixelsIn = [] (const juce::Image& image, juce::Rectangle<int> area)
    {
        int count = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                const auto pixel = image.getPixelAt (x, y); // light text, not the bar under it
                count += juce::jmin (pixel.getRed(), pixel.getGreen(), pixel.getBlue()) > 0xb0 ? 1 : 0;
            }
        return count;
    };
    // A strip 13 px high one column wide, ending 6 px above the bottom of step 1.
    const juce::Rectangle<int> bottomOfStep1 (0, height - 19, (int) column(), 13);

    setValue (view.transposeParams[0], -3.0f);
    // A -3 bar puts no label in the strip, while a full-scale -12 bar puts more than 5 light
    // pixels there.
    EXPECT_EQ (textPixelsIn (snapshot(), bottomOfStep1), 0);

    setValue (view.transposeParams[0], -12.0f);
    EXPECT_GT (textPixelsIn (snapshot(), bottomOfStep1), 5);
}
