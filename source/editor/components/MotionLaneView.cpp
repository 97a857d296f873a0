/*
 * Shows one motion lane's step values, held in the parameter tree as prefix + "S1" to "S64", with
 * the lane length in prefix + "LEN" and its destination in prefix + "DEST", and edits them with
 * the mouse. A press or drag maps x to a step column and y to a value in -1..1 and writes it
 * through `setStep`. `lastEditedStep` and `lastEditedValue` carry the previous drag point so that
 * steps a drag skipped are filled in; `mouseDown` resets them. `paint` draws the steps in pages of
 * 16 and dims those beyond the length. The SHAPE button opens an async menu whose chosen id goes
 * to `fillWithShape`, which rewrites the first `getLength()` steps.
 */
#include "editor/components/MotionLaneView.h"
#include "editor/ParameterValues.h"

#include "editor/look/Palette.h"

#include <cmath>

namespace
{
// Length used when the lane has no LEN parameter.
constexpr int defaultLength = 16;
// Shown steps are the length rounded up to a whole number of these pages.
constexpr int stepsPerPage = 16;
// A normalised DEST value below this counts as "no destination" and dims the lane.
constexpr float noDestinationThreshold = 0.001f;
constexpr float twoPi = 6.2831855f;
// Largest change from one step to the next in the smooth random walk, before it is clamped to
// -1..1.
constexpr float randomStepSize = 0.35f;

const juce::Colour background { 0xff141414 };
const juce::Colour barLine { 0xff343434 };
const juce::Colour beatLine { 0xff262626 };
const juce::Colour centreLine { 0xff3a3a3a };
const juce::Colour captionColour { 0xff777777 };
const juce::Colour hintColour { 0xff888888 };
constexpr float activeAlpha = 0.9f;
constexpr float idleAlpha = 0.35f;
constexpr float beyondLengthAlpha = 0.15f;
constexpr float minBarHeight = 2.0f;
constexpr float barInset = 4.0f;

// Returns the value of step i out of len for one menu item, in -1..1. g = i / len is the phase in
// [0, 1), so periodic shapes never repeat their first value at the end. Example with len 16, i 4:
// sine gives sin(pi/2) = 1 and triangle gives 0. The triangle gives -1 at i 0 and +1 at i 8. Any
// other id, including `flat`, gives 0.
float shapeValue (int itemId, int i, int len, float& previous, juce::Random& random)
{
    const float g = (float) i / (float) len;
    switch (itemId)
    {
        case MotionLaneView::sine:     return std::sin (twoPi * g);
        case MotionLaneView::triangle: return 1.0f - 4.0f * std::abs (g - 0.5f);
        // The ramps divide by len - 1 so that the first step is exactly -1 and the last exactly +1
        // (len 16: i 0 gives -1, i 15 gives +1). A length under 2 returns 0 instead of dividing by
        // zero.
        case MotionLaneView::rampUp:   return len < 2 ? 0.0f : 2.0f * (float) i / (float) (len - 1) - 1.0f;
        case MotionLaneView::rampDown: return len < 2 ? 0.0f : 1.0f - 2.0f * (float) i / (float) (len - 1);
        case MotionLaneView::square:   return g < 0.5f ? 1.0f : -1.0f;
        case MotionLaneView::randomSmooth:
            // `previous` is passed by reference, so each call steps on from the last one's value.
            // The walk starts from whatever the caller's first `previous` holds.
            previous = juce::jlimit (-1.0f, 1.0f, previous + (2.0f * random.nextFloat() - 1.0f) * randomStepSize);
            return previous;
        default: return 0.0f;
    }
}
} // namespace

// A parameter id that is not in the tree leaves a null pointer. `getLength` and `hasNoDestination`
// check for null before using their parameters.
MotionLaneView::MotionLaneView (juce::AudioProcessorValueTreeState& parameters, const juce::String& prefix,
                                juce::Colour colour)
    : laneColour (colour)
{
    // Ids are numbered from 1: index 0 reads prefix + "S1" and index 63 reads prefix + "S64".
    for (int i = 0; i < numSteps; ++i)
        stepParams[(size_t) i] = parameters.getParameter (prefix + "S" + juce::String (i + 1));
    lengthParam = parameters.getParameter (prefix + "LEN");
    destParam = parameters.getParameter (prefix + "DEST");

    shapeButton.setTooltip ("Fill the active steps with a shape (sine, triangle, ramp...)");
    shapeButton.onClick = [this] { shapeButtonClicked(); };
    addAndMakeVisible (shapeButton);
}

MotionLaneView::~MotionLaneView() = default;

float MotionLaneView::currentValue (const juce::RangedAudioParameter* parameter, float fallback)
{
    return currentRealValue (parameter, fallback);
}

// The `::` qualifier calls the free function from ParameterValues.h rather than this static
// member, which would otherwise recurse into itself.
void MotionLaneView::writeWithGesture (juce::RangedAudioParameter* parameter, float value)
{
    ::writeWithGesture (parameter, value);
}

int MotionLaneView::getLength() const
{
    // LEN is read in its real units and rounded to a whole step count.
    return lengthParam == nullptr ? defaultLength : juce::roundToInt (currentValue (lengthParam, (float) defaultLength));
}

int MotionLaneView::getShownSteps() const
{
    // Rounds the length up to a multiple of 16 and clamps the result to 16..64. Length 20 gives
    // (20 + 15) / 16 = 2 pages, so 32 steps. Length 0 or 1 gives 16, and 70 clamps to 64.
    return juce::jlimit (stepsPerPage, numSteps, ((getLength() + stepsPerPage - 1) / stepsPerPage) * stepsPerPage);
}

bool MotionLaneView::hasNoDestination() const
{
    // Compares the normalised 0..1 value. A missing DEST parameter counts as having a destination.
    return destParam != nullptr && destParam->getValue() < noDestinationThreshold;
}

float MotionLaneView::getStepValue (int index) const
{
    // An index outside 0..63 reads as 0 instead of leaving the array.
    if (index < 0 || index >= numSteps)
        return 0.0f;
    return currentValue (stepParams[(size_t) index], 0.0f);
}

int MotionLaneView::stepAtX (float x) const
{
    const int shown = getShownSteps();
    const float columnWidth = (float) getWidth() / (float) shown;
    // A zero width gives a zero column width; the negated comparison also rejects NaN. Both cases,
    // and a non-finite x, fall back to step 0.
    if (! (columnWidth > 0.0f) || ! std::isfinite (x))
        return 0;
    // Clamps to the shown columns, so a drag beyond either edge keeps editing the first or last
    // column (x of -5 gives step 0).
    return (int) juce::jlimit (0.0f, (float) (shown - 1), std::trunc (x / columnWidth));
}

void MotionLaneView::setStep (int index, float value)
{
    // An out-of-range index writes nothing, but the view still repaints.
    if (index >= 0 && index < numSteps)
        writeWithGesture (stepParams[(size_t) index], value);
    repaint();
}

void MotionLaneView::editStepsAt (juce::Point<float> position)
{
    const int i = stepAtX (position.x);
    const float h = (float) getHeight();
    // The top edge maps to +1, the middle to 0 and the bottom edge to -1. For example, with h 100,
    // y 25 gives 1 - 0.5 = 0.5. A zero height or a non-finite y gives 0.
    const float v = h > 0.0f && std::isfinite (position.y) ? juce::jlimit (-1.0f, 1.0f, 1.0f - 2.0f * position.y / h)
                                                           : 0.0f;

    // Bridges the steps a fast drag jumped over with a straight line.
    if (lastEditedStep >= 0 && std::abs (i - lastEditedStep) > 1)
    {
        // Linear interpolation between the two drag points, with both end points excluded. From
        // step 2 at 0.0 to step 6 at 1.0, steps 3, 4 and 5 get 0.25, 0.5 and 0.75.
        const int direction = i > lastEditedStep ? 1 : -1;
        for (int k = lastEditedStep + direction; k != i; k += direction)
            setStep (k, lastEditedValue + (v - lastEditedValue) * (float) (k - lastEditedStep) / (float) (i - lastEditedStep));
    }

    setStep (i, v);
    // Stored for the next drag event so that it can bridge from this step.
    lastEditedStep = i;
    lastEditedValue = v;
}

void MotionLaneView::mouseDown (const juce::MouseEvent& e)
{
    // Without this reset, a new press would draw a line back to the step where the previous drag
    // ended.
    lastEditedStep = -1;
    editStepsAt (e.position);
}

void MotionLaneView::mouseDrag (const juce::MouseEvent& e)
{
    editStepsAt (e.position);
}

void MotionLaneView::mouseDoubleClick (const juce::MouseEvent& e)
{
    // A double-click returns the step under the pointer to the centre value 0.
    setStep (stepAtX (e.position.x), 0.0f);
}

void MotionLaneView::resized()
{
    // Pins the button to the top-right corner: 58 px wide, 4 px in from the right edge.
    shapeButton.setBounds (getWidth() - 62, 3, 58, 18);
}

void MotionLaneView::paint (juce::Graphics& g)
{
    const float w = (float) getWidth();
    const float h = (float) getHeight();
    const int length = getLength();
    const int shown = getShownSteps();
    const bool noDestination = hasNoDestination();

    g.setColour (background);
    g.fillRoundedRectangle (juce::Rectangle<float> (0.0f, 0.0f, w, h), 4.0f);

    const float colW = w / (float) shown;
    // The gap between bars narrows as more columns are shown: 2 px for 16 columns, 1 px for 32,
    // and 0.5 px for 48 or 64.
    const float gap = shown <= 16 ? 2.0f : (shown <= 32 ? 1.0f : 0.5f);
    // Keeps a bar at least 1 px wide even when narrow columns leave nothing after the gaps.
    const float barW = juce::jmax (colW - 2.0f * gap, 1.0f);
    const float corner = shown <= 16 ? 1.5f : 0.5f;
    const float halfHeight = h / 2.0f;

    for (int i = 0; i < shown; ++i)
    {
        const float x = (float) i * colW;
        // A vertical line every 4 steps, drawn stronger at each 16-step page start.
        if (i % 4 == 0)
        {
            g.setColour (i % 16 == 0 ? barLine : beatLine);
            g.fillRect (juce::Rectangle<float> (x, 2.0f, 1.0f, h - 4.0f));
        }

        const float value = getStepValue (i);
        // Bar height scales |value| to half the height minus the inset. Positive bars grow up from
        // the centre line and negative bars grow down from it.
        float barH = std::abs (value) * (halfHeight - barInset);
        float top = value >= 0.0f ? halfHeight - barH : halfHeight;
        // Values near 0 become a 2 px tick straddling the centre line, so every step stays visible
        // and clickable.
        if (barH < minBarHeight)
        {
            barH = minBarHeight;
            top = halfHeight - 1.0f;
        }

        const bool active = i < length;
        // Steps beyond the length are faintest. Without a destination the whole lane drops to idle
        // alpha.
        auto colour = laneColour.withAlpha (! active ? beyondLengthAlpha : (noDestination ? idleAlpha : activeAlpha));
        // The playing step is drawn white only inside the length and only when the lane has a
        // destination.
        if (active && i == playStep && ! noDestination)
            colour = uiWhite;

        g.setColour (colour);
        g.fillRoundedRectangle (juce::Rectangle<float> (x + gap, top, barW, barH), corner);
    }

    g.setColour (centreLine);
    g.fillRect (juce::Rectangle<float> (2.0f, halfHeight, w - 4.0f, 1.0f));

    g.setColour (captionColour);
    g.setFont (juce::Font (10.0f, juce::Font::bold));
    // The caption uses the singular for exactly one step.
    g.drawText (juce::String (length) + (length == 1 ? " step" : " steps"), juce::Rectangle<int> (6, 3, 80, 14),
                juce::Justification::left, true);

    if (noDestination)
    {
        g.setColour (hintColour);
        g.setFont (juce::Font (12.0f));
        g.drawText ("choose a destination", juce::Rectangle<float> (0.0f, 16.0f, w, juce::jmin (h, 20.0f)),
                    juce::Justification::centred, true);
    }
}

juce::PopupMenu MotionLaneView::makeShapeMenu() const
{
    juce::PopupMenu menu;
    // Menu item ids are the ShapeId values, so the chosen id goes straight to `fillWithShape`. The
    // header shows the current length.
    menu.addSectionHeader ("Fill the " + juce::String (getLength()) + " active steps");
    menu.addItem (sine, "Sine");
    menu.addItem (triangle, "Triangle");
    menu.addItem (rampUp, "Ramp up");
    menu.addItem (rampDown, "Ramp down");
    menu.addItem (square, "Square");
    menu.addItem (randomSmooth, "Random (smooth)");
    menu.addSeparator();
    menu.addItem (flat, "Flat (all to zero)");
    return menu;
}

void MotionLaneView::shapeButtonClicked()
{
    // Anchors the menu to the button. When an AudioProcessorEditor is an ancestor, the menu is
    // shown inside it rather than as a separate desktop window.
    auto options = juce::PopupMenu::Options().withTargetComponent (&shapeButton);
    if (auto* editor = findParentComponentOfClass<juce::AudioProcessorEditor>())
        options = options.withParentComponent (editor);

    // The SafePointer turns the callback into a no-op if the view is deleted before the menu
    // closes.
    makeShapeMenu().showMenuAsync (options, [safeThis = juce::Component::SafePointer<MotionLaneView> (this)] (int id)
    {
        if (safeThis != nullptr)
            safeThis->fillWithShape (id);
    });
}

void MotionLaneView::fillWithShape (int itemId)
{
    // 0 is the result of a menu dismissed without a choice.
    if (itemId <= 0)
        return;

    const int len = getLength();
    juce::Random random;
    // The random walk starts from the centre value 0.
    float previous = 0.0f;

    // Only the first `len` steps are rewritten, capped at 64. Steps beyond the length keep their
    // values.
    for (int i = 0; i < len && i < numSteps; ++i)
        setStep (i, shapeValue (itemId, i, len, previous, random));

    repaint();
}
