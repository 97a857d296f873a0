/*
 * Places every page's controls at fixed coordinates inside the editor's own size. Controls are
 * found by id in controlsById. addSection cuts a titled section from the left of a row and records
 * it in sections with its page number. resized clears that list, lays out the right-aligned header
 * and then calls each page's layout in turn. The synth page consumes the shared area row by row,
 * and the arp, sequencer and motion layouts reuse the same page rectangle. The synth page gives
 * each section a nominal width plus an even share of the width left over.
 */
#include "editor/ZentrikAudioProcessorEditor.h"

#include "editor/look/ControlColours.h"
#include "editor/look/Palette.h"
#include "editor/pages/LayoutBlocks.h"

using layout::layoutEnvelopeFaders;
using layout::placeControlColumn;
using layout::placeKnobGrid;

// Returns nullptr for an unknown id. Callers pass such entries on to the layout blocks or test for
// them before setting bounds.
juce::Component* ZentrikAudioProcessorEditor::findControl (const juce::String& id) const
{
    const auto found = controlsById.find (id);
    return found != controlsById.end() ? found->second : nullptr;
}

juce::Component* ZentrikAudioProcessorEditor::findOscControl (const juce::String& baseId) const
{
    return findControl ("osc:" + baseId);
}

juce::Component* ZentrikAudioProcessorEditor::findArpControl (const juce::String& id) const
{
    return findControl ("arp:" + id);
}

// Takes up to width pixels, plus a gap of up to 8 only if room is left, and removes both from row.
// It returns the inner area inset 10 px at the sides, 30 px at the top and 6 px at the bottom. For
// example, on a 1204-wide row a width of 558 shrinks the row by 566 and returns a content area 538
// wide and 36 px shorter than the row.
juce::Rectangle<int> ZentrikAudioProcessorEditor::addSection (juce::Rectangle<int>& row, int width,
                                                              const juce::String& title, juce::Colour colour, int page)
{
    const auto taken = juce::jmin (width, row.getWidth());
    const auto gap = juce::jmin (row.getWidth() - taken, 8);
    const juce::Rectangle<int> bounds (row.getX(), row.getY(), taken, row.getHeight());
    row.removeFromLeft (taken + gap);
    sections.push_back ({ title, colour, bounds, page, false });

    return { bounds.getX() + 10, bounds.getY() + 30, juce::jmax (taken - 20, 0), juce::jmax (row.getHeight() - 36, 0) };
}

void ZentrikAudioProcessorEditor::resized()
{
    // Each addSection and oscillator column pushes a new entry, so the list must start empty or
    // sections would pile up on every resize.
    sections.clear();

    // Laid out for the editor's own size whatever bounds it is given: a window that is larger or
    // smaller shows the same layout from its top left.
    auto area = juce::Rectangle<int> (editorWidth, editorHeight).withTrimmedLeft (38).withTrimmedRight (38);

    // Header band: 66 - 22 - 12 leaves a 32 px strip.
    auto header = area.removeFromTop (66).withTrimmedTop (22).withTrimmedBottom (12);
    // Items are cut from the right edge, so the list runs from right to left: seqTab sits furthest
    // right and previousPresetButton furthest left. Entries with nullptr are gaps.
    const std::pair<juce::Component*, int> headerItems[] = {
        { &seqTab, 104 }, { nullptr, 4 }, { &arpTab, 52 }, { nullptr, 4 }, { &synthTab, 72 }, { nullptr, 18 },
        { &presetMenuButton, 58 }, { nullptr, 4 }, { &savePresetButton, 58 }, { nullptr, 12 },
        { &nextPresetButton, 26 }, { nullptr, 3 }, { &presetBox, 290 }, { nullptr, 3 }, { &previousPresetButton, 26 },
    };
    for (const auto& [component, width] : headerItems)
    {
        const auto slice = header.removeFromRight (width);
        if (component != nullptr)
            component->setBounds (slice);
    }

    area.removeFromTop (8);
    // layoutSynthPage and layoutKeyboardStrip shrink area in place. This copy keeps the full page
    // rectangle for the pages that overlap it.
    const auto pageArea = area;

    layoutSynthPage (area);
    layoutKeyboardStrip (area);
    layoutArpPage (pageArea);

    // The sequencer takes the top 340 px and the motion lanes start 8 px below, at 348, with 210
    // px.
    const juce::Rectangle<int> seqArea (pageArea.getX(), pageArea.getY(), pageArea.getWidth(), 340);
    const juce::Rectangle<int> motionArea (pageArea.getX(), pageArea.getY() + 348, pageArea.getWidth(), 210);
    layoutSeqPage (seqArea);
    layoutMotionLanes (motionArea);
}

void ZentrikAudioProcessorEditor::layoutSynthPage (juce::Rectangle<int>& area)
{
    const auto W = area.getWidth();

    // Row 1: the oscillator, in six columns that share the spare width before each of them.
    auto row = area.removeFromTop (244);
    area.removeFromTop (8);
    auto osc = addSection (row, W, "OSCILLATORS", uiAccent, 0);
    oscSelector.setBounds (osc.removeFromLeft (124).withTrimmedBottom (2));

    // The nominal column widths sum to 1034. share splits the rest of the oscillator width evenly
    // before each of the six columns: a content width of 1118 gives 14 px each.
    const int columnWidths[] = { 160, 110, 252, 252, 130, 130 };
    const auto share = (osc.getWidth() - 1034) / 6;
    // Oscillator columns are recorded with true as the last section field. Their content starts 16
    // px down, below the column caption.
    auto takeOscColumn = [this, &osc, share, &columnWidths] (int i, const juce::String& title, juce::Colour colour)
    {
        osc.removeFromLeft (share);
        const auto column = osc.removeFromLeft (columnWidths[i]);
        sections.push_back ({ title, colour, column, 0, true });
        return juce::Rectangle<int> (column.getX(), column.getY() + 16, column.getWidth(), juce::jmax (column.getHeight() - 16, 0));
    };

    auto c = takeOscColumn (0, "WAVEFORM", uiAccent);
    c.removeFromTop (2);
    if (auto* wave = findOscControl ("WAVE"))
        wave->setBounds (c.removeFromTop (24).withTrimmedRight (4));
    c.removeFromTop (6);
    waveScope.setBounds (c.removeFromTop (70).withTrimmedRight (4));
    c.removeFromTop (6);
    placeKnobGrid ({ findOscControl ("SHAPE"), findOscControl ("PW"), findOscControl ("LVL") }, c, 3);

    c = takeOscColumn (1, "PITCH / PAN", controlLight);
    placeKnobGrid ({ findOscControl ("OCT"), findOscControl ("SEMI"), findOscControl ("FINE"), findOscControl ("PAN") },
                   c.removeFromTop (124), 2);
    c.removeFromTop (14);
    if (auto* route = findOscControl ("ROUTE"))
        route->setBounds (c.removeFromTop (24));

    c = takeOscColumn (2, "OSC LFO (free-running per oscillator)", uiYellow);
    placeControlColumn ({ findOscControl ("LFO_SHAPE"), findOscControl ("LFO_SYNC"), findOscControl ("LFO_DIV") }, c, 88);
    placeKnobGrid ({ findOscControl ("LFO_RATE"), findOscControl ("LFO_DELAY"), findOscControl ("LFO_PIT"),
                     findOscControl ("LFO_SHP"), findOscControl ("LFO_LVL"), findOscControl ("LFO_PW") }, c, 3);

    c = takeOscColumn (3, "FILTER", controlRed);
    // osc now holds only the two envelope columns, so this area runs from the filter column's
    // caption to the far right and covers all three columns.
    filterColumnArea = c.withTop (c.getY() - 16).withRight (osc.getRight());
    routeNote.setBounds (filterColumnArea.withTrimmedTop (14));
    placeControlColumn ({ findOscControl ("FLT_MODE") }, c, 88);
    placeKnobGrid ({ findOscControl ("CUTOFF"), findOscControl ("RESO"), findOscControl ("DRIVE"),
                     findOscControl ("FENV_AMT"), findOscControl ("KEYTRK") }, c, 3);

    c = takeOscColumn (4, "FILTER ENV", controlRed);
    layoutEnvelopeFaders (c, { findOscControl ("F_ATTACK"), findOscControl ("F_DECAY"), findOscControl ("F_SUSTAIN"),
                               findOscControl ("F_RELEASE") });
    c = takeOscColumn (5, "AMP ENV", uiAccent);
    layoutEnvelopeFaders (c, { findOscControl ("ATTACK"), findOscControl ("DECAY"), findOscControl ("SUSTAIN"),
                               findOscControl ("RELEASE") });

    // Row 2: sources, modulation and dirt; the spare width (negative here) goes to the first four.
    row = area.removeFromTop (170);
    area.removeFromTop (8);
    // The nominal widths 284 + 300 + 284 + 196 + 280 total 1344, and 32 is four gaps of 8. The
    // fifth share is added to no section, so DIRT simply takes whatever the row has left. For
    // example, W 1296 gives s2 = (1296 - 1376) / 5 = -16.
    const auto s2 = (W - 32 - 1344) / 5;

    auto s = addSection (row, 284 + s2, "SUB + NOISE", controlRed, 0);
    placeControlColumn ({ findControl ("NOISE_TYPE") }, s, 100);
    placeKnobGrid ({ findControl ("NOISE_COLOR"), findControl ("NOISE"), findControl ("SUB") }, s, 3);

    s = addSection (row, 300 + s2, "OSC MOD", uiAccent, 0);
    placeControlColumn ({ findControl ("SYNC"), findControl ("GLIDE_OSC2"), findControl ("ENV_SNAP") }, s, 64);
    placeKnobGrid ({ findControl ("XMOD"), findControl ("RING"), findControl ("PENV"), findControl ("PWM"),
                     findControl ("SS_DETUNE"), findControl ("SS_MIX"), findControl ("DRIFT"), findControl ("LFO2_RATE") }, s, 4);

    s = addSection (row, 284 + s2, "LFO 1 (all oscillators)", uiYellow, 0);
    placeControlColumn ({ findControl ("LFO1_SHAPE") }, s, 100);
    placeKnobGrid ({ findControl ("LFO1_RATE"), findControl ("LFO1_DELAY"), findControl ("MW_DEPTH"),
                     findControl ("LFO1_PITCH"), findControl ("LFO1_FILTER"), findControl ("LFO1_AMP") }, s, 3);

    s = addSection (row, 196 + s2, "UNISON", uiYellow, 0);
    placeControlColumn ({ findControl ("UNI_ON") }, s, 64);
    placeKnobGrid ({ findControl ("UNI_VOICES"), findControl ("UNI_DETUNE"), findControl ("UNI_SPREAD"),
                     findControl ("UNI_BLEND") }, s, 2);

    // DIRT takes the rest of the row, and its nine knobs sit in a 260 px wide block centred within
    // it.
    s = addSection (row, row.getWidth(), "DIRT", uiAccent, 0);
    placeKnobGrid ({ findControl ("DIRT_BITS"), findControl ("DIRT_RATE"), findControl ("DIRT_FUZZ"),
                     findControl ("DIRT_TONE"), findControl ("DIRT_MIX"), findControl ("DIRT_WOW"),
                     findControl ("DIRT_FLUTTER"), findControl ("DIRT_HISS"), findControl ("DIRT_CRACKLE") },
                   s.withSizeKeepingCentre (260, s.getHeight()), 5);

    // Row 3: effects, arpeggio and master.
    row = area.removeFromTop (128);
    area.removeFromTop (8);
    // The nominal widths 120 + 396 + 228 + 124 + 296 + 124 total 1288, and 40 is five gaps. MASTER
    // receives the sixth share implicitly, as the rest of the row.
    const auto s3 = (W - 40 - 1288) / 6;

    s = addSection (row, 120 + s3, "CHORUS", uiBlue, 0);
    placeControlColumn ({ findControl ("CHORUS") }, s, 100);

    s = addSection (row, 396 + s3, "PHASER", uiBlue, 0);
    placeControlColumn ({ findControl ("PH_STAGES"), findControl ("PH_SYNC") }, s, 80);
    placeControlColumn ({ findControl ("PH_DIV") }, s, 88);
    placeKnobGrid ({ findControl ("PH_RATE"), findControl ("PH_DEPTH"), findControl ("PH_FEEDBACK"), findControl ("PH_MIX") }, s, 4);

    s = addSection (row, 228 + s3, "DELAY", uiBlue, 0);
    placeControlColumn ({ findControl ("DLY_TIME") }, s, 96);
    placeKnobGrid ({ findControl ("DLY_FB"), findControl ("DLY_MIX") }, s, 2);

    s = addSection (row, 124 + s3, "REVERB", uiBlue, 0);
    placeKnobGrid ({ findControl ("REV_SIZE"), findControl ("REV_MIX") }, s, 2);

    s = addSection (row, 296 + s3, "ARPEGGIO", uiYellow, 0);
    placeControlColumn ({ findControl ("ARP_ON"), findControl ("ARP_MODE") }, s, 72);
    placeControlColumn ({ findControl ("ARP_RATE") }, s, 92);
    placeKnobGrid ({ findControl ("ARP_OCT"), findControl ("ARP_GATE") }, s, 2);

    s = addSection (row, row.getWidth(), "MASTER", controlLight, 0);
    placeKnobGrid ({ findControl ("MASTER"), findControl ("VELSENS") }, s, 2);
}
