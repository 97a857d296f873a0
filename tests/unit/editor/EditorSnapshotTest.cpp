/*
 * Draws the editor into images and checks single pixels at fixed points against expected colours.
 * It also writes pictures through writeReviewPicture. Every page is shown and ticked before it is
 * drawn. The cheek test compares two editors and the two edges of one picture, and the routed test
 * checks the note panel's darkness.
 */
#include "support/EditorTestHelpers.h"

#include "editor/look/Palette.h"

using editortest::EditorFixture;
using editortest::writeReviewPicture;

namespace
{
// Draws the whole editor at scale 1, so each image pixel is one editor pixel.
juce::Image snapshot (ZentrikAudioProcessorEditor& editor)
{
    return editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
}


void expectPixel (const juce::Image& image, int x, int y, juce::Colour expected, const char* what)
{
    EXPECT_EQ (image.getPixelAt (x, y).getARGB(), expected.getARGB()) << what << " at " << x << ", " << y;
}
} // namespace

using EditorSnapshotTest = EditorFixture;

TEST_F (EditorSnapshotTest, FlatFillsOfEveryPage)
{
    // Pages are drawn in synth, arpeggiator, sequencer order.
    const std::pair<int, const char*> pages[] = { { 0, "editor-synth" }, { 2, "editor-arp" }, { 1, "editor-seq" } };

    for (const auto& [page, name] : pages)
    {
        editor->setPage (page);
        tick();
        const auto image = snapshot (*editor);
        ASSERT_EQ (image.getWidth(), 1436);
        ASSERT_EQ (image.getHeight(), 802);
        writeReviewPicture (image, name);

        expectPixel (image, 700, 1, juce::Colour (0xff9a9ea5), "top strip");
        expectPixel (image, 700, 800, juce::Colour (0xff6d7076), "bottom strip");
        expectPixel (image, 700, 65, juce::Colour (0xff3a3c41), "header rule");
        expectPixel (image, 330, 28, juce::Colour (0xffd8392c), "first swatch");
        expectPixel (image, 440, 28, uiBlue, "last swatch");
        // Every page's first section starts at the same place with its own colour bar.
        const auto barColour = page == 0 ? uiAccent : page == 2 ? uiYellow : juce::Colour (0xff3fd0b0);
        // Row 75 lies one pixel inside the first section of every page, which starts at 38, 74.
        // The sequencer's colour equals the teal of MATRIX SEQUENCER.
        expectPixel (image, 600, 75, barColour, "colour bar");
    }

    editor->setPage (0);
    const auto image = snapshot (*editor);
    // The oscillator row at twice the size, as a high-density screen draws it.
    writeReviewPicture (editor->createComponentSnapshot ({ 38, 74, 700, 250 }, true, 2.0f), "editor-synth-oscillators-2x");
    // Both points lie inside their panels: CHORUS spans 38 to 163 by 504 to 632, SUB + NOISE 38 to
    // 319 by 326 to 496.
    expectPixel (image, 60, 600, juce::Colour (0xff1d1e22), "CHORUS panel fill");
    expectPixel (image, 40, 390, juce::Colour (0xff1d1e22), "SUB + NOISE panel fill");
}

TEST_F (EditorSnapshotTest, CheekGrainIsTheSameOnEveryRepaint)
{
    const auto first = snapshot (*editor);
    editor.reset();
    editor = std::make_unique<ZentrikAudioProcessorEditor> (processor);
    const auto second = snapshot (*editor);

    int differing = 0;
    // Every third row at columns near both edges must match between two separate editors, so the
    // grain cannot come from a fresh random source each time.
    for (int y = 0; y < 802; y += 3)
        for (auto x : { 0, 5, 11, 17, 24, 1412, 1420, 1430, 1435 })
            differing += first.getPixelAt (x, y) != second.getPixelAt (x, y) ? 1 : 0;
    EXPECT_EQ (differing, 0);

    int leftRightDiffer = 0;
    for (int y = 0; y < 802; ++y)
        for (int x = 0; x < 23; ++x)
            leftRightDiffer += first.getPixelAt (x, y) != first.getPixelAt (1436 - 26 + x, y) ? 1 : 0;
    EXPECT_GT (leftRightDiffer, 100) << "the two cheeks have their own grain";
}

TEST_F (EditorSnapshotTest, RoutedOscillatorPictureShowsTheNote)
{
    editortest::setFromHost (processor, "O2_ROUTE", 1.0f);
    editor->selectOscillator (1);
    const auto image = snapshot (*editor);
    writeReviewPicture (image, "editor-synth-osc2-routed");
    // The note's dark panel covers the filter columns.
    const auto panel = image.getPixelAt (1100, 300);
    EXPECT_LT (panel.getBrightness(), 0.15f);
}
