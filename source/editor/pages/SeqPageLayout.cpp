/*
 * Lays out the sequencer page and the two motion lanes below it. The sequencer page is one titled
 * section with a toolbar row of sequencer, grid-range and MIDI export controls, and the step grid
 * beneath that row. Each motion lane is its own section, holding a control column, a knob grid and
 * a lane display. Both methods carve their sections from a row through addSection and look
 * controls up by id for the shared layout blocks.
 */
#include "editor/ZentrikAudioProcessorEditor.h"

#include "editor/look/ControlColours.h"
#include "editor/look/Palette.h"
#include "editor/pages/LayoutBlocks.h"

using layout::placeControlColumn;
using layout::placeKnobGrid;

void ZentrikAudioProcessorEditor::layoutSeqPage (juce::Rectangle<int> area)
{
    seqMatrixArea = area;
    auto row = area;
    const auto c = addSection (row, area.getWidth(), "MATRIX SEQUENCER", controlTeal, 1);

    // The toolbar band is at most 54 px tall and the grid gets the rest. For example, a content
    // height of 304 gives th 54, r 250, t 14 and slack 40.
    const auto th = juce::jmin (c.getHeight(), 54);
    const auto r = c.getHeight() - th;
    const auto t = juce::jmin (th, 14);
    const auto rowY = c.getY() + t;
    const auto slack = th - t;

    auto x = c.getX();
    auto remaining = c.getWidth();
    // Hands out slices from left to right, each clipped to the width still free. Once the row is
    // full, later controls get zero width instead of overlapping. The bare take calls are spacers.
    auto take = [&x, &remaining] (int nominal)
    {
        const auto w = juce::jmin (remaining, nominal);
        const auto left = x;
        x += w;
        remaining -= w;
        return std::pair<int, int> { left, w };
    };
    auto place = [&take] (juce::Component& component, int nominal, int y, int h)
    {
        const auto [left, w] = take (nominal);
        component.setBounds (left, y, w, h);
    };

    place (seqOnButton, 80, rowY - 8, 36);
    take (16);
    place (seqModeBox, 130, rowY, 24);
    take (10);
    place (seqLengthBox, 70, rowY, 24);
    take (10);
    place (seqRateBox, 84, rowY, 24);
    take (8);
    const auto [slotX, slotW] = take (40);
    // The gate knob is a fixed 40 x 40 square centred in its slot. With slack 40, the vertical
    // term is (30 - 40) / 2 = -5, so the knob's top sits at rowY - 11.
    seqGateSlider.setBounds (slotX + (slotW - 40) / 2, rowY - 6 + (juce::jmin (slack, 30) - 40) / 2, 40, 40);
    take (14);
    place (gridOctaveDownButton, 60, rowY, 26);
    take (4);
    place (gridOctaveUpButton, 60, rowY, 26);
    take (10);
    place (gridRangeBox, 110, rowY, 24);
    take (16);
    place (seqRotateLeftButton, 36, rowY, 26);
    take (4);
    place (seqRotateRightButton, 36, rowY, 26);
    take (10);
    place (seqClearButton, 64, rowY, 26);
    take (4);
    place (seqRandomButton, 76, rowY, 26);
    take (16);

    // The export controls stand at the right end of what is left.
    auto right = x + remaining;
    // The export controls are measured back from the right edge of the free width, so they sit
    // flush with the section's right side whatever the toolbar used up.
    auto w = juce::jmin (remaining, 120);
    dragMidiZone.setBounds (right - w, rowY - 2, w, 30);
    right -= w;
    remaining -= w;
    const auto gap = juce::jmin (remaining, 8);
    right -= gap;
    remaining -= gap;
    w = juce::jmin (remaining, 110);
    saveMidiButton.setBounds (right - w, rowY, w, 26);

    // r is never negative, and clipping the gap to r keeps the grid height r - gridGap at zero or
    // more.
    const auto gridGap = juce::jmin (r, 6);
    seqGrid.setBounds (c.getX(), c.getY() + th + gridGap, c.getWidth(), r - gridGap);
}

void ZentrikAudioProcessorEditor::layoutMotionLanes (juce::Rectangle<int> motionArea)
{
    // The 8 matches addSection's gap. Lane A takes half of what remains and lane B takes all that
    // is left: a width of 1124 gives 558 + 8 + 558.
    const auto laneW = (motionArea.getWidth() - 8) / 2;
    auto row = motionArea;

    for (size_t lane = 0; lane < 2; ++lane)
    {
        const auto prefix = juce::String (lane == 0 ? "MA_" : "MB_");
        auto c = addSection (row, lane == 0 ? laneW : row.getWidth(), lane == 0 ? "MOTION A" : "MOTION B",
                             lane == 0 ? controlTeal : uiYellow, 1);
        placeControlColumn ({ findControl (prefix + "DEST"), findControl (prefix + "RATE"), findControl (prefix + "MODE") },
                            c, 120);

        // The lane display starts after this reserved left column plus a gap of up to 10 px, and
        // reaches the content's right edge.
        const auto column = juce::jmin (c.getWidth(), 104);
        placeKnobGrid ({ findControl (prefix + "AMT"), findControl (prefix + "SMOOTH"), findControl (prefix + "LEN") },
                       c, 2);
        const auto columnRight = c.getX() + column;
        const auto remaining = c.getRight() - columnRight;
        const auto gap = juce::jmin (remaining, 10);

        // Lanes without a matching display component get only their controls placed.
        if (lane < motionLanes.size())
            motionLanes[lane]->setBounds (columnRight + gap, c.getY(), remaining - gap, juce::jmax (c.getHeight() - 4, 0));
    }
}
