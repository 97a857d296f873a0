#include "support/EditorTestHelpers.h"
#include "support/MouseEvents.h"

using editortest::EditorFixture;

// While the pointer rests on a knob or fader, its value bubble and its tooltip may both show:
// they must not cover each other, wherever on the control the pointer rests.
using KnobBubbleAndTipTest = EditorFixture;

TEST_F (KnobBubbleAndTipTest, BubbleAndTooltipNeverOverlap)
{
    int checked = 0;

    for (const auto page : { 0, 1, 2 })
    {
        editor->setPage (page);

        for (auto* child : editor->getChildren())
        {
            auto* slider = dynamic_cast<juce::Slider*> (child);
            if (slider == nullptr || ! slider->isVisible() || slider->getTooltip().isEmpty())
                continue;

            // The bubble as the control shows it while it is touched.
            const auto centre = slider->getLocalBounds().getCentre().toFloat();
            slider->mouseDown (mousetest::press (*slider, centre));
            auto* bubble = slider->getCurrentPopupDisplay();
            ASSERT_NE (bubble, nullptr) << slider->getTooltip();
            const auto bubbleBounds = editor->getLocalArea (bubble->getParentComponent(), bubble->getBounds());
            slider->mouseUp (mousetest::press (*slider, centre));
            slider->mouseExit (mousetest::press (*slider, centre));

            const auto area = slider->getBounds();
            for (const auto pointer : { juce::Point<int> (area.getCentreX(), area.getY()), area.getCentre(),
                                        juce::Point<int> (area.getX(), area.getBottom() - 1),
                                        juce::Point<int> (area.getRight() - 1, area.getBottom() - 1) })
            {
                const auto tip = editor->getLookAndFeel().getTooltipBounds (slider->getTooltip(), pointer, editor->getLocalBounds());
                EXPECT_FALSE (tip.intersects (bubbleBounds))
                    << slider->getTooltip() << " on page " << page << ": tip " << tip.toString() << " bubble "
                    << bubbleBounds.toString() << " pointer " << pointer.toString();
            }
            ++checked;
        }
    }

    EXPECT_GT (checked, 80);
}
