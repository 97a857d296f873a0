/*
 * Lays out the ARP page as three stacked sections inside a fixed 558 px tall area: a top row of
 * arpeggiator switches, boxes and knobs, a NOTES row of choice boxes, and a RHYTHM PATTERN section
 * that takes the rest. Each section's content rectangle comes from addSection and is used up from
 * left to right by placeControlColumn, which cuts each column off the rectangle's left edge.
 * Because of that, the order of the calls is the order of the columns on screen. The method also
 * stores arpRootHintArea, arpHelpArea and arpStepHintArea, the leftover rectangles that
 * paintArpPageTexts later fills with text.
 */
#include "editor/ZentrikAudioProcessorEditor.h"

#include "editor/look/Palette.h"
#include "editor/pages/LayoutBlocks.h"

using layout::placeControlColumn;
using layout::placeKnobGrid;

void ZentrikAudioProcessorEditor::layoutArpPage (juce::Rectangle<int> pageArea)
{
    // 128 + 8 + 82 + 8 = 226 px go to the two upper rows, which leaves 332 px for the RHYTHM
    // PATTERN section.
    auto arp = pageArea.withHeight (558); // the height of the SYNTH page's three rows
    auto rowA = arp.removeFromTop (128);
    arp.removeFromTop (8);
    auto rowB = arp.removeFromTop (82);
    arp.removeFromTop (8);

    auto c = addSection (rowA, rowA.getWidth(), "ARPEGGIATOR", uiYellow, 2);
    placeControlColumn ({ findArpControl ("ARP_ON"), findArpControl ("ARP_LATCH") }, c, 76);
    // Each fixed gap is clamped to the width still left, so a narrow row shrinks its gaps before
    // anything else.
    c.removeFromLeft (juce::jmin (c.getWidth(), 6));
    placeControlColumn ({ findArpControl ("ARP_SYNC") }, c, 112);
    placeControlColumn ({ findArpControl ("ARP_MODE") }, c, 152);
    placeControlColumn ({ findArpControl ("ARP_RATE") }, c, 112);
    c.removeFromLeft (juce::jmin (c.getWidth(), 10));
    // 320 px holds six knobs on one row: 6 × 52 px pitch = 312 px.
    const auto knobBlock = c.removeFromLeft (juce::jmin (c.getWidth(), 320));
    placeKnobGrid ({ findArpControl ("ARP_OCT"), findArpControl ("ARP_TRANSPOSE"), findArpControl ("ARP_GATE"),
                     findArpControl ("ARP_SWING"), findArpControl ("ARP_PROB"), findArpControl ("ARP_STRUM") },
                   knobBlock, 6);
    c.removeFromLeft (juce::jmin (c.getWidth(), 28));
    placeControlColumn ({ findArpControl ("ARP_VELMODE") }, c, 112);
    // Four knobs on one row need 4 × 52 = 208 px, which is why the block is capped at that width.
    placeKnobGrid ({ findArpControl ("ARP_VEL"), findArpControl ("ARP_ACCENT"), findArpControl ("ARP_HUM_VEL"),
                     findArpControl ("ARP_HUM_TIME") },
                   { c.getX(), c.getY(), juce::jmin (c.getWidth(), 208), c.getHeight() }, 4);

    c = addSection (rowB, arp.getWidth(), "NOTES", uiBlue, 2);
    // The six columns take 874 px plus an 8 px gap after each where it fits, so the widths here
    // decide how much room the root hint gets.
    const std::pair<const char*, int> noteColumns[] = { { "ARP_SOURCE", 132 }, { "ARP_SCALE", 226 }, { "ARP_CHORD", 180 },
                                                        { "ARP_PLAY", 132 },   { "ARP_RUN", 120 },   { "ARP_ROOTTOP", 84 } };
    for (const auto& [id, width] : noteColumns)
        placeControlColumn ({ findArpControl (id) }, c, width);
    // The root hint gets whatever is left right of the last column, indented by 12 px. jmax turns
    // an overfull row into an empty rectangle, and the painter then skips it.
    arpRootHintArea = { c.getX() + 12, c.getY(), juce::jmax (c.getWidth() - 12, 0), c.getHeight() };

    // Everything of arp below row B becomes the rhythm section.
    c = addSection (arp, arp.getWidth(), "RHYTHM PATTERN", uiAccent, 2);
    // th is the height of the top band, which holds the length knob, RESTART, the tool buttons and
    // the step hint. The pattern view goes below it.
    const auto th = juce::jmin (c.getHeight(), 68);
    placeKnobGrid ({ findArpControl ("ARP_LEN") }, { c.getX(), c.getY(), juce::jmin (c.getWidth(), 58), th }, 1);
    const auto k = juce::jmin (c.getWidth(), 58);
    const auto g = juce::jmin (c.getWidth() - k, 10);
    // top starts after the 58 px knob column and a gap of up to 10 px. k and g are clamped so that
    // its width can't go negative.
    juce::Rectangle<int> top (c.getX() + k + g, c.getY(), c.getWidth() - k - g, th);
    // placeControlColumn also shrinks top from the left, so the tool buttons below start right
    // after RESTART.
    placeControlColumn ({ findArpControl ("ARP_RESTART") }, top, 86);

    const auto bh = juce::jmin (top.getHeight(), 28);
    auto x = top.getX();
    auto remaining = top.getRight() - x;
    // The five buttons need 494 px plus four 6 px gaps, 518 px in all.
    const std::pair<juce::Button*, int> tools[] = { { &arpPatternsButton, 112 }, { &arpRandomButton, 84 },
                                                    { &arpRandomTransposeButton, 132 }, { &arpDegreesButton, 96 },
                                                    { &arpResetButton, 70 } };
    for (size_t i = 0; i < std::size (tools); ++i)
    {
        if (i > 0)
        {
            const auto gap = juce::jmin (remaining, 6);
            x += gap;
            remaining -= gap;
        }
        // Each gap and width is capped by remaining, so remaining never drops below zero and a
        // short row gives the last buttons zero width.
        const auto w = juce::jmin (remaining, tools[i].second);
        tools[i].first->setBounds (x, top.getY() + 4, w, bh);
        x += w;
        remaining -= w;
    }

    // The help text sits 16 px right of the reset button, 36 px high, enough for the two lines it
    // is drawn with.
    arpHelpArea = { arpResetButton.getRight() + 16, top.getY(), juce::jmax (remaining - 16, 0), 36 };
    // The step hint fills the band under the button row, from top.getY() + bh down to the end of
    // the top band.
    arpStepHintArea = juce::Rectangle<int> (top.getX(), top.getY() + bh, top.getWidth(), top.getHeight() - bh)
                          .withTrimmedTop (6)
                          .withTrimmedBottom (2);
    // The pattern view takes the full section width below the top band, with a gap of up to 4 px.
    const auto viewGap = juce::jmin (c.getHeight() - th, 4);
    arpPatternView.setBounds (c.getX(), c.getY() + th + viewGap, c.getWidth(), c.getHeight() - th - viewGap);
}
