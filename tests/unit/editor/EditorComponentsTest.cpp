/*
 * Tests single editor parts: the ribbon strip, the keyboard's octave range, the oscillator
 * selector, the wave scope and the editor's fonts. RibbonRig owns a processor, a gesture counter
 * and a 400-pixel ribbon held by pointer so a test can destroy it mid-touch, and its press, drag
 * and release send events at a fixed height. Values are read back from the processor's parameters,
 * and the gesture counts show that each touch opens and closes one gesture.
 */
#include "support/EditorTestHelpers.h"

#include "editor/components/OscSelector.h"
#include "editor/components/RibbonStrip.h"
#include "editor/components/WaveScope.h"
#include "engine/parameters/ParameterIds.h"

using editortest::GestureCounter;
using editortest::mouseEvent;
using editortest::setFromHost;
using editortest::valueOf;

namespace
{
struct RibbonRig
{
    ZentrikAudioProcessor processor;
    GestureCounter gestures { processor };
    // Members are destroyed in reverse order, so the ribbon goes before the counter and its
    // closing gesture is still counted.
    std::unique_ptr<RibbonStrip> ribbon { std::make_unique<RibbonStrip> (processor.parameters) };

    RibbonRig() { ribbon->setSize (400, 26); }

    void press (float x) { ribbon->mouseDown (mouseEvent (*ribbon, { x, 10.0f })); }
    void drag (float x) { ribbon->mouseDrag (mouseEvent (*ribbon, { x, 10.0f })); }
    void release (float x) { ribbon->mouseUp (mouseEvent (*ribbon, { x, 10.0f })); }
};
} // namespace

TEST (RibbonStripTest, DragBendsRelativeToThePressAndReleaseReturnsToZero)
{
    RibbonRig rig;
    // Range choice 1 gives +/- 2 octaves, which is 24 semitones at full bend.
    setFromHost (rig.processor, "RIBBON_RANGE", 1.0f); // "2 Oct"

    // The press writes 0 wherever it lands, since the bend is measured from the press.
    rig.press (200.0f);
    EXPECT_EQ (valueOf (rig.processor, "RIBBON"), 0.0f);
    EXPECT_EQ (rig.ribbon->getLabelText(), "+0.0 st   (+/- 2 oct)");

    struct Step
    {
        float x, value;
        const char* label;
    };
    // From a press at 200 on a 400-pixel strip, full bend lies half a width (200 pixels) away.
    // Dragging to 100 is -100 pixels, so -0.5, and -0.5 of 24 is -12 semitones; beyond half a
    // width the bend holds at -1 or 1.
    const Step steps[] = {
        { 100.0f, -0.5f, "-12.0 st   (+/- 2 oct)" },  // a quarter of the width to the left
        { 300.0f, 0.5f, "+12.0 st   (+/- 2 oct)" },
        { 900.0f, 1.0f, "+24.0 st   (+/- 2 oct)" },   // past the edge: held at full bend
        { -500.0f, -1.0f, "-24.0 st   (+/- 2 oct)" },
    };
    for (const auto& step : steps)
    {
        rig.drag (step.x);
        EXPECT_NEAR (valueOf (rig.processor, "RIBBON"), step.value, 1.0e-5) << step.x;
        EXPECT_EQ (rig.ribbon->getLabelText(), step.label);
    }

    rig.release (-500.0f);
    // Release writes 0, and the whole touch makes one gesture.
    EXPECT_EQ (valueOf (rig.processor, "RIBBON"), 0.0f);
    EXPECT_EQ (rig.ribbon->getLabelText(), "RIBBON   (+/- 2 oct)");
    EXPECT_EQ (rig.gestures.begins, 1);
    EXPECT_EQ (rig.gestures.ends, 1);
}

TEST (RibbonStripTest, PressNearTheEdgeReachesFullBendHalfAWidthAway)
{
    RibbonRig rig;
    rig.press (390.0f);
    // 200 pixels is half the width, so 1.0 is reached even though the press was 10 pixels from the
    // edge and the drag ends past it.
    rig.drag (590.0f);
    EXPECT_EQ (valueOf (rig.processor, "RIBBON"), 1.0f);
    rig.release (590.0f);
}

// A touch must always end: closing the editor, destroying the strip or letting go where the
// release never reaches the strip returns "RIBBON" to 0 and closes the gesture exactly once.
TEST (RibbonStripTest, EveryTouchEndsOnceWhateverEndsIt)
{
    {
        RibbonRig rig;
        rig.press (100.0f);
        rig.drag (300.0f);
        // Destroying the strip must write 0 and close the gesture.
        rig.ribbon.reset(); // the strip destroyed mid-touch
        EXPECT_EQ (valueOf (rig.processor, "RIBBON"), 0.0f);
        EXPECT_EQ (rig.gestures.begins, 1);
        EXPECT_EQ (rig.gestures.ends, 1);
    }
    {
        RibbonRig rig;
        rig.press (100.0f);
        rig.drag (300.0f);
        // No mouse button is down in the test, so the strip treats the release as lost and ends
        // the touch.
        rig.ribbon->releaseIfMouseUp(); // no mouse is dragging any more: the release was lost
        EXPECT_FALSE (rig.ribbon->isDragging());
        EXPECT_EQ (valueOf (rig.processor, "RIBBON"), 0.0f);
        // The touch is already over, so neither the late release nor a second check closes another
        // gesture.
        rig.release (300.0f); // a late release changes nothing
        rig.ribbon->releaseIfMouseUp();
        rig.ribbon.reset();
        EXPECT_EQ (rig.gestures.begins, 1);
        EXPECT_EQ (rig.gestures.ends, 1);
    }
    {
        ZentrikAudioProcessor processor;
        GestureCounter gestures (processor);
        auto editor = std::make_unique<ZentrikAudioProcessorEditor> (processor);
        editor->ribbon.mouseDown (mouseEvent (editor->ribbon, { 500.0f, 10.0f }));
        editor->ribbon.mouseDrag (mouseEvent (editor->ribbon, { 800.0f, 10.0f }));
        EXPECT_GT (valueOf (processor, "RIBBON"), 0.0f);
        editor->timerCallback(); // the refresh tick notices the lost release
        EXPECT_EQ (valueOf (processor, "RIBBON"), 0.0f);
        // A second touch opens a second gesture, which destroying the editor closes.
        editor->ribbon.mouseDown (mouseEvent (editor->ribbon, { 500.0f, 10.0f }));
        editor.reset(); // the window closed mid-touch
        EXPECT_EQ (valueOf (processor, "RIBBON"), 0.0f);
        EXPECT_EQ (gestures.begins, 2);
        EXPECT_EQ (gestures.ends, 2);
    }
}

TEST (KeyboardStripTest, BaseNoteIsLimitedAndTheOctaveButtonsFollow)
{
    ZentrikAudioProcessor processor;
    ZentrikAudioProcessorEditor editor (processor);

    struct Case
    {
        int asked, base;
        bool downEnabled, upEnabled;
    };
    // The base note is held to 12..84, so 100 gives 84 and 0 gives 12; the keyboard spans 36 notes
    // from it, and the down or up button turns off at the matching limit.
    const Case cases[] = { { 100, 84, true, false }, { 0, 12, false, true }, { 72, 72, true, true },
                           { 84, 84, true, false }, { 24, 24, true, true }, { 12, 12, false, true } };
    for (const auto& c : cases)
    {
        editor.setKeyboardBaseNote (c.asked);
        EXPECT_EQ (editor.keyboardBaseNote, c.base) << c.asked;
        EXPECT_EQ (editor.keyboard.getRangeStart(), c.base);
        EXPECT_EQ (editor.keyboard.getRangeEnd(), c.base + 36);
        EXPECT_EQ (editor.keyboard.getLowestVisibleKey(), c.base);
        EXPECT_EQ (editor.keyboardOctaveDownButton.isEnabled(), c.downEnabled) << c.asked;
        EXPECT_EQ (editor.keyboardOctaveUpButton.isEnabled(), c.upEnabled) << c.asked;
    }

    editor.setKeyboardBaseNote (72);
    // Each octave button moves the base by 12.
    editor.keyboardOctaveUpClicked();
    EXPECT_EQ (editor.keyboardBaseNote, 84);
    editor.setKeyboardBaseNote (24);
    editor.keyboardOctaveDownClicked();
    EXPECT_EQ (editor.keyboardBaseNote, 12);
}

TEST (OscSelectorTest, RowClicksAskForTheRowAndGapsDoNothing)
{
    ZentrikAudioProcessor processor;
    OscSelector selector (processor.parameters);
    selector.setSize (124, 206); // rows of 64 with 6 px gaps
    std::vector<int> asked;
    selector.onSelect = [&asked] (int row) { asked.push_back (row); };

    // Rows cover y 0..63, 70..133 and 140..203; 66, 69, 136 and 205 fall in gaps and ask for
    // nothing.
    for (float y : { 0.0f, 63.0f, 66.0f, 69.0f, 70.0f, 133.0f, 136.0f, 140.0f, 203.0f, 205.0f })
        selector.mouseDown (mouseEvent (selector, { 20.0f, y }));

    EXPECT_EQ (asked, (std::vector<int> { 0, 0, 1, 1, 2, 2 }));
    EXPECT_EQ (selector.selected, 0) << "the selector never highlights a row by itself";
    EXPECT_EQ (selector.onToggles[2].getBounds(), juce::Rectangle<int> (89, 144, 30, 26));
    EXPECT_EQ (selector.onToggles[0].getTooltip(), "Switch oscillator 1 on or off (its settings are kept)");

    setFromHost (processor, "O3_ON", 1.0f);
    EXPECT_TRUE (selector.onToggles[2].getToggleState());
    // The toggle writes "O3_ON" straight back.
    selector.onToggles[2].setToggleState (false, juce::sendNotificationSync);
    EXPECT_EQ (valueOf (processor, "O3_ON"), 0.0f);
}

TEST (WaveScopeTest, BindsTheLayersWaveShapeAndPulseWidth)
{
    ZentrikAudioProcessor processor;
    WaveScope scope;
    EXPECT_EQ (scope.waveValue, nullptr);

    const std::pair<int, std::array<const char*, 3>> layers[] = {
        { 1, { "WAVE1", "SHAPE1", "PW" } }, { 2, { "WAVE2", "SHAPE2", "O2_PW" } }, { 3, { "O3_WAVE", "O3_SHAPE", "O3_PW" } } };
    for (const auto& [layer, ids] : layers)
    {
        // Set to 7 so that each bind's reset to -1 shows.
        scope.lastWave = 7;
        scope.setOscillator (processor.parameters, layer);
        // The scope keeps the tree's raw value pointers for the layer; layer 1 pairs with "PW",
        // and the others with their own pulse-width IDs.
        EXPECT_EQ (scope.waveValue, processor.parameters.getRawParameterValue (ids[0]));
        EXPECT_EQ (scope.shapeValue, processor.parameters.getRawParameterValue (ids[1]));
        EXPECT_EQ (scope.pulseWidthValue, processor.parameters.getRawParameterValue (ids[2]));
        EXPECT_EQ (scope.lastWave, -1);
    }

    const std::pair<int, const char*> labels[] = { { 0, "Analog" }, { 2, "JP-8000" }, { 5, "Minimoog" }, { 6, "Juno-106" },
                                                   { 11, "CZ-101" }, { 13, "DX7" }, { 14, "PPG Wave" }, { 15, "Organ" },
                                                   { 16, "Vox" }, { 17, "NES" }, { 40, "Analog" } };
    // Wave 40 gives the same label as wave 0.
    for (const auto& [wave, label] : labels)
        EXPECT_EQ (WaveScope::getFamilyLabel (wave), label);
}

// The editor's text uses the faces it ships with, not whatever the machine has installed.
TEST (EditorFontTest, DefaultSansSerifComesFromTheShippedFaces)
{
    ZentrikAudioProcessor processor;
    ZentrikAudioProcessorEditor editor (processor);

    const std::pair<int, const char*> styles[] = { { juce::Font::plain, "Book" },
                                                   { juce::Font::bold, "Bold" },
                                                   { juce::Font::bold | juce::Font::italic, "Bold Oblique" } };
    for (const auto& [flags, style] : styles)
    {
        // Fonts are built without any reference to the editor, in three style combinations.
        const juce::Font font (12.0f, flags);
        auto face = editor.lookAndFeel.getTypefaceForFont (font);
        ASSERT_NE (face, nullptr);
        EXPECT_EQ (face->getName(), "DejaVu Sans");
        EXPECT_EQ (face->getStyle(), style);
        // The font's typeface is the same object the editor's look returns, so a plain font
        // resolves through that look.
        EXPECT_EQ (font.getTypefacePtr().get(), face.get()) << "resolved through the default look";
    }
}
