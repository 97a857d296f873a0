/*
 * Checks the editor's layout at its fixed size against hard-coded tables: the section panels in
 * the order the editor lists them, the bounds of single components and of plain layout rectangles,
 * and the piano keyboard's key width and lowest key. Two further tests drive pure text helpers,
 * the arpeggiator help line and the note-range caption, with set inputs and compare the exact
 * strings. The arp test writes values as a host would before it reads the help text back.
 */
#include "support/EditorTestHelpers.h"

#include "editor/look/Palette.h"

using editortest::EditorFixture;

namespace
{
using R = juce::Rectangle<int>;

// One expected section panel: its caption, its colour as a packed ARGB value, the page it belongs
// to (0 synth, 1 sequencer, 2 arpeggiator, as the tab tests pair them), whether it is drawn as a
// sub-panel, and its rectangle.
struct PanelRow
{
    const char* title;
    juce::uint32 colour;
    int page;
    bool sub;
    R bounds;
};

// Compared with getARGB() of each section colour, so each constant must match the palette exactly,
// alpha included.
constexpr juce::uint32 accent = 0xffec7a22, yellow = 0xffefc430, blue = 0xff3a86d8, light = 0xffd0d3d8,
                       red = 0xffd8392c, teal = 0xff3fd0b0;

// Checked index by index, so the rows must stay in the editor's own section order: synth page,
// then arpeggiator, then sequencer. The synth rows tile the editor with 8 px gaps and a right edge
// of 1398 (38 + 1360): rows run 74 + 244 = 318, next at 326; 326 + 170 = 496, next at 504; the
// second row runs 38 + 281 = 319, then 327, 632, 921, 1122, and 1122 + 276 = 1398. Each sub-panel
// lies inside OSCILLATORS.
const PanelRow panels[] = {
    { "OSCILLATORS", accent, 0, false, { 38, 74, 1360, 244 } },
    { "WAVEFORM", accent, 0, true, { 202, 104, 160, 208 } },
    { "PITCH / PAN", light, 0, true, { 392, 104, 110, 208 } },
    { "OSC LFO (free-running per oscillator)", yellow, 0, true, { 532, 104, 252, 208 } },
    { "FILTER", red, 0, true, { 814, 104, 252, 208 } },
    { "FILTER ENV", red, 0, true, { 1096, 104, 130, 208 } },
    { "AMP ENV", accent, 0, true, { 1256, 104, 130, 208 } },
    { "SUB + NOISE", red, 0, false, { 38, 326, 281, 170 } },
    { "OSC MOD", accent, 0, false, { 327, 326, 297, 170 } },
    { "LFO 1 (all oscillators)", yellow, 0, false, { 632, 326, 281, 170 } },
    { "UNISON", yellow, 0, false, { 921, 326, 193, 170 } },
    { "DIRT", accent, 0, false, { 1122, 326, 276, 170 } },
    { "CHORUS", blue, 0, false, { 38, 504, 125, 128 } },
    { "PHASER", blue, 0, false, { 171, 504, 401, 128 } },
    { "DELAY", blue, 0, false, { 580, 504, 233, 128 } },
    { "REVERB", blue, 0, false, { 821, 504, 129, 128 } },
    { "ARPEGGIO", yellow, 0, false, { 958, 504, 301, 128 } },
    { "MASTER", light, 0, false, { 1267, 504, 131, 128 } },
    { "ARPEGGIATOR", yellow, 2, false, { 38, 74, 1360, 128 } },
    { "NOTES", blue, 2, false, { 38, 210, 1360, 82 } },
    { "RHYTHM PATTERN", accent, 2, false, { 38, 300, 1360, 332 } },
    { "MATRIX SEQUENCER", teal, 1, false, { 38, 74, 1360, 340 } },
    { "MOTION A", teal, 1, false, { 38, 422, 676, 210 } },
    { "MOTION B", yellow, 1, false, { 722, 422, 676, 210 } },
};
} // namespace

using EditorLayoutTest = EditorFixture;

TEST_F (EditorLayoutTest, SectionPanelsAtFullSize)
{
    editor->resized(); // a second layout must not add panels
    // Checking the count first stops the loop from indexing past the end of sections when the
    // editor holds fewer panels than the table.
    ASSERT_EQ (editor->sections.size(), std::size (panels));
    for (size_t i = 0; i < std::size (panels); ++i)
    {
        const auto& expected = panels[i];
        const auto& actual = editor->sections[i];
        // Each failure is labelled with the panel's caption, because the loop index alone would
        // not say which row broke.
        SCOPED_TRACE (expected.title);
        EXPECT_EQ (actual.title, expected.title);
        EXPECT_EQ (actual.colour.getARGB(), expected.colour);
        EXPECT_EQ (actual.page, expected.page);
        EXPECT_EQ (actual.isSubSection, expected.sub);
        EXPECT_EQ (actual.bounds, expected.bounds);
    }
}

TEST_F (EditorLayoutTest, ComponentsAndAreasAtFullSize)
{
    auto& e = *editor;
    // A control lookup or a motion lane pointer may be null, and the loop below stops on that
    // before it reads any bounds.
    const std::pair<juce::Component*, R> components[] = {
        { &e.seqTab, { 1294, 22, 104, 32 } }, { &e.arpTab, { 1238, 22, 52, 32 } }, { &e.synthTab, { 1162, 22, 72, 32 } },
        { &e.presetMenuButton, { 1086, 22, 58, 32 } }, { &e.savePresetButton, { 1024, 22, 58, 32 } },
        { &e.nextPresetButton, { 986, 22, 26, 32 } }, { &e.presetBox, { 693, 22, 290, 32 } },
        { &e.previousPresetButton, { 664, 22, 26, 32 } },
        { &e.oscSelector, { 48, 104, 124, 206 } }, { &e.waveScope, { 202, 152, 156, 70 } },
        { &e.routeNote, { 814, 118, 574, 194 } },
        { &e.keyboardOctaveDownButton, { 38, 640, 58, 26 } }, { &e.keyboardOctaveUpButton, { 104, 640, 58, 26 } },
        { &e.ribbonRangeBox, { 38, 707, 116, 24 } }, { control ("GLIDE"), { 174, 644, 48, 48 } },
        { control ("BEND"), { 174, 706, 48, 48 } }, { &e.ribbon, { 297, 640, 1096, 26 } },
        { &e.keyboard, { 297, 674, 1096, 112 } },
        { &e.arpPatternsButton, { 210, 334, 112, 28 } }, { &e.arpRandomButton, { 328, 334, 84, 28 } },
        { &e.arpRandomTransposeButton, { 418, 334, 132, 28 } }, { &e.arpDegreesButton, { 556, 334, 96, 28 } },
        { &e.arpResetButton, { 658, 334, 70, 28 } }, { &e.arpPatternView, { 48, 402, 1340, 224 } },
        { &e.seqOnButton, { 48, 110, 80, 36 } }, { &e.seqModeBox, { 144, 118, 130, 24 } },
        { &e.seqLengthBox, { 284, 118, 70, 24 } }, { &e.seqRateBox, { 364, 118, 84, 24 } },
        { &e.seqGateSlider, { 456, 107, 40, 40 } }, { &e.gridOctaveDownButton, { 510, 118, 60, 26 } },
        { &e.gridOctaveUpButton, { 574, 118, 60, 26 } }, { &e.gridRangeBox, { 644, 118, 110, 24 } },
        { &e.seqRotateLeftButton, { 770, 118, 36, 26 } }, { &e.seqRotateRightButton, { 810, 118, 36, 26 } },
        { &e.seqClearButton, { 856, 118, 64, 26 } }, { &e.seqRandomButton, { 924, 118, 76, 26 } },
        { &e.saveMidiButton, { 1150, 118, 110, 26 } }, { &e.dragMidiZone, { 1268, 116, 120, 30 } },
        { &e.seqGrid, { 48, 164, 1340, 244 } }, { e.motionLanes[0].get(), { 290, 452, 414, 170 } },
        { e.motionLanes[1].get(), { 974, 452, 414, 170 } },
        // a few controls placed by the building blocks
        { control ("osc:WAVE"), { 202, 122, 156, 24 } }, { control ("osc:LFO_SYNC"), { 532, 163, 64, 36 } },
        { control ("osc:F_ATTACK"), { 1096, 126, 30, 170 } }, { control ("NOISE_TYPE"), { 48, 369, 94, 24 } },
        { control ("DIRT_BITS"), { 1132, 356, 48, 48 } }, { control ("ARP_MODE"), { 968, 589, 66, 24 } },
        { control ("arp:ARP_ROOTTOP"), { 878, 240, 64, 36 } }, { control ("MA_DEST"), { 48, 465, 114, 24 } },
        { control ("MB_AMT"), { 862, 452, 48, 48 } },
    };
    for (const auto& [component, bounds] : components)
    {
        ASSERT_NE (component, nullptr);
        // The message prints the component's name and its actual bounds, so a moved control can be
        // found without a debugger.
        EXPECT_EQ (component->getBounds(), bounds) << component->getName() << " " << component->getBounds().toString();
    }

    // These are rectangles the editor keeps for painting, not components. seqMatrixArea must equal
    // the MATRIX SEQUENCER panel. keyboardArea starts at y 640, 8 px under the bottom row (504 +
    // 128 = 632), and holds the octave buttons, the ribbon and the keyboard.
    const std::pair<R, R> areas[] = {
        { e.keyboardArea, { 38, 640, 1360, 150 } }, { e.arpRootHintArea, { 982, 240, 406, 46 } },
        { e.arpHelpArea, { 744, 330, 644, 36 } }, { e.arpStepHintArea, { 210, 364, 1178, 32 } },
        { e.seqMatrixArea, { 38, 74, 1360, 340 } },
    };
    for (const auto& [area, bounds] : areas)
        EXPECT_EQ (area, bounds);

    // The keyboard's width of 1096 is split into 22 equal key widths.
    EXPECT_FLOAT_EQ (e.keyboard.getKeyWidth(), 1096.0f / 22.0f);
    // Matches the editor's starting keyboardBaseNote of 48.
    EXPECT_EQ (e.keyboard.getLowestVisibleKey(), 48);
}

TEST_F (EditorLayoutTest, ArpHelpLineFollowsPoolLengthAndPlay)
{
    // One help-line case: pool size, rhythm length, RESTART and PLAY switches, and the expected
    // text and colour.
    struct Case
    {
        int pool, length;
        bool restart, play;
        const char* text;
        juce::uint32 colour;
    };
    // An empty pool shows only the hold hint. A pool that differs from the length, with RESTART
    // off, explains both loop lengths in the accent value; equal lengths and RESTART on give their
    // own lines. When PLAY is on the Step Degrees text replaces the rest, even with pool 5 against
    // length 12.
    const Case cases[] = {
        { 0, 16, false, false, "Notes in the sequence: hold a key to see", 0xffe9e7e2 },
        { 3, 16, false, false,
          "Notes in the sequence: 3     Rhythm pattern: 16 steps\nThe notes loop every 3 steps, the rhythm every 16. "
          "Switch RESTART on to loop every 16.", 0xffec7a22 },
        { 16, 16, false, false,
          "Notes in the sequence: 16     Rhythm pattern: 16 steps\nThe notes and the rhythm have the same length.", 0xffe9e7e2 },
        { 5, 8, true, false,
          "Notes in the sequence: 5     Rhythm pattern: 8 steps\nRESTART on: the arpeggio starts over every 8 steps.", 0xffe9e7e2 },
        { 5, 12, false, true,
          "Step Degrees: each step plays the note set in the DEGREE lane.\nThe arpeggio is exactly 12 steps long and then starts over.",
          0xffe9e7e2 },
    };
    for (const auto& c : cases)
    {
        // The pool size is written straight into the arp engine's atomic, while the three settings
        // go in through parameters as a host would set them.
        processor.arpEngine.poolSize.store (c.pool);
        editortest::setFromHost (processor, "ARP_LEN", (float) c.length);
        editortest::setFromHost (processor, "ARP_RESTART", c.restart ? 1.0f : 0.0f);
        editortest::setFromHost (processor, "ARP_PLAY", c.play ? 1.0f : 0.0f);
        juce::Colour colour;
        // getArpHelpText returns the text and writes the colour through its argument.
        EXPECT_EQ (editor->getArpHelpText (colour), c.text);
        EXPECT_EQ (colour.getARGB(), c.colour) << c.text;
    }
}

TEST_F (EditorLayoutTest, NoteRangeCaptions)
{
    // The first argument is the lowest note and the second a span in semitones, with note 36 named
    // C2: 36 + 36 = 72 gives C5, 36 + 48 = 84 gives C6, 48 + 36 = 84 gives C3 - C6, and 84 + 36 =
    // 120 gives C9.
    EXPECT_EQ (ZentrikAudioProcessorEditor::noteRangeText (36, 36), "C2 - C5");
    EXPECT_EQ (ZentrikAudioProcessorEditor::noteRangeText (36, 48), "C2 - C6");
    EXPECT_EQ (ZentrikAudioProcessorEditor::noteRangeText (48, 36), "C3 - C6");
    EXPECT_EQ (ZentrikAudioProcessorEditor::noteRangeText (84, 36), "C6 - C9");
}
