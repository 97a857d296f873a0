#include "support/EditorTestHelpers.h"

using editortest::EditorFixture;

// The editor has one size. Whatever bounds the window it stands in offers, it stays 1436 x 802
// with its own layout, and a window that is not resizable gets its size back.
namespace
{
using R = juce::Rectangle<int>;

const R fixedBounds { 0, 0, 1436, 802 };
const R offeredSizes[] = { { 0, 0, 1000, 700 }, { 0, 0, 1600, 900 }, { 0, 0, 1436, 500 }, { 0, 0, 200, 100 } };

// Where every child and section panel stands.
std::vector<R> layoutOf (ZentrikAudioProcessorEditor& editor)
{
    std::vector<R> bounds;
    for (auto* child : editor.getChildren())
        bounds.push_back (child->getBounds());
    for (const auto& section : editor.sections)
        bounds.push_back (section.bounds);
    return bounds;
}

bool samePixels (const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;
    return a.getBounds() == b.getBounds();
}

// What the Standalone app puts around its editor: a window that is not resizable, whose content
// holds the editor at its top left and offers it its own size.
struct StandaloneLikeWindow : public juce::DocumentWindow
{
    struct Content : public juce::Component
    {
        explicit Content (juce::AudioProcessorEditor& e) : editor (e)
        {
            addAndMakeVisible (editor);
            setSize (editor.getWidth(), editor.getHeight());
        }

        void resized() override { editor.setBoundsConstrained (getLocalBounds()); }

        juce::AudioProcessorEditor& editor;
    };

    explicit StandaloneLikeWindow (juce::AudioProcessorEditor& editor)
        : juce::DocumentWindow ("Corvane 74", juce::Colours::black, juce::DocumentWindow::closeButton), content (editor)
    {
        setContentNonOwned (&content, true);
    }

    ~StandaloneLikeWindow() override { clearContentComponent(); }

    Content content;
};
} // namespace

using EditorFixedSizeTest = EditorFixture;

TEST_F (EditorFixedSizeTest, KeepsItsSizeAndLayoutWhateverBoundsItIsOffered)
{
    const auto fixedLayout = layoutOf (*editor);
    const auto fixedPicture = editor->createComponentSnapshot (fixedBounds, true, 1.0f);

    for (const auto& offered : offeredSizes)
    {
        // A window that places the editor within its limits leaves it at its own size...
        editor->setBoundsConstrained (offered);
        EXPECT_EQ (editor->getBounds(), fixedBounds) << "offered " << offered.toString();

        // ...and bounds forced on it do not lay it out anew: it shows its own layout from its top left.
        editor->setBounds (offered);
        EXPECT_EQ (layoutOf (*editor), fixedLayout) << "forced to " << offered.toString();
        if (offered.contains (fixedBounds))
        {
            EXPECT_TRUE (samePixels (editor->createComponentSnapshot (fixedBounds, true, 1.0f), fixedPicture))
                << "forced to " << offered.toString();
        }

        editor->setBounds (fixedBounds);
    }
}

TEST_F (EditorFixedSizeTest, AWindowThatIsNotResizableReturnsToTheEditorsSize)
{
    StandaloneLikeWindow window (*editor);
    window.setVisible (true);
    const auto own = window.getBounds();
    ASSERT_EQ (window.getContentComponent()->getBounds().getWidth(), 1436);

    for (const auto& offered : offeredSizes)
    {
        // As a window manager's resize reaches the window.
        window.setSize (offered.getWidth(), offered.getHeight());
        editortest::pumpMessages();

        EXPECT_EQ (window.getBounds(), own) << "after " << offered.toString();
        EXPECT_EQ (editor->getBounds(), fixedBounds) << "after " << offered.toString();
    }
}
