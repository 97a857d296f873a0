/*
 * Lets the user drag the processor's sequence out as a MIDI file. Once a drag passes the
 * threshold, mouseDrag asks the processor to export the sequence into the private temp folder and
 * then hands that file to external drag and drop. The active flag drives the highlight, and
 * mouseUp or the drag's completion callback clears it. No second export can start before then.
 */
#include "editor/components/DragMidiZone.h"

#include "editor/look/Palette.h"
#include "platform/PrivateTempFolder.h"
#include "processor/ZentrikAudioProcessor.h"

namespace
{
const juce::Colour activeFill { 0xffff5a36 };
const juce::Colour idleFill { 0xff2a3a36 };
const juce::Colour outline { 0xff3fd0b0 };
const juce::Colour hintColour { 0xffbbbbbb };
constexpr float cornerSize = 4.0f;
constexpr float outlineThickness = 1.5f;
constexpr float titleHeight = 12.0f;
constexpr float hintHeight = 10.0f;
constexpr float titleShare = 0.6f;
} // namespace

DragMidiZone::DragMidiZone (ZentrikAudioProcessor& processorToExport)
    : processor (processorToExport)
{
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
}

juce::File DragMidiZone::getDragFile()
{
    const auto folder = platform::getPrivateTempFolder();
    // An empty folder yields an empty File, which mouseDrag treats as failure.
    return folder == juce::File() ? juce::File() : folder.getChildFile (fileName);
}

void DragMidiZone::mouseDrag (const juce::MouseEvent& e)
{
    // One export per gesture: everything after the start waits for the release.
    if (active || e.getDistanceFromDragStart() <= dragThresholdPixels)
        return;

    // Set before the export, so a failed export still blocks further attempts until the mouse is
    // released.
    active = true;
    repaint();

    const auto file = getDragFile();
    // If the export fails, no drag starts and the zone stays highlighted until mouseUp.
    if (file == juce::File() || ! processor.exportSequenceToMidiFile (file))
        return;

    // The SafePointer lets the callback fire after the component is deleted without touching freed
    // memory.
    startExternalDrag (file, [safeThis = juce::Component::SafePointer<DragMidiZone> (this)]
    {
        if (safeThis != nullptr)
            safeThis->dragFinished();
    });
}

void DragMidiZone::mouseUp (const juce::MouseEvent&)
{
    active = false;
    repaint();
}

void DragMidiZone::dragFinished()
{
    active = false;
    repaint();
}

bool DragMidiZone::startExternalDrag (const juce::File& file, std::function<void()> finished)
{
    // canMoveFiles is false, so a drop target gets the file as a copy rather than a move.
    return juce::DragAndDropContainer::performExternalDragDropOfFiles (juce::StringArray (file.getFullPathName()),
                                                                       false, this, std::move (finished));
}

void DragMidiZone::paint (juce::Graphics& g)
{
    // A one-pixel inset keeps the 1.5 px outline from being clipped; jmax stops the sizes going
    // negative in a tiny component.
    const float w2 = (float) juce::jmax (getWidth() - 2, 0);
    const float h2 = (float) juce::jmax (getHeight() - 2, 0);
    const juce::Rectangle<float> box (1.0f, 1.0f, w2, h2);

    g.setColour (active ? activeFill : idleFill);
    g.fillRoundedRectangle (box, cornerSize);
    g.setColour (outline);
    g.drawRoundedRectangle (box, cornerSize, outlineThickness);

    g.setColour (uiWhite);
    g.setFont (juce::Font (titleHeight, juce::Font::bold));
    // The title takes the top 60% of the inset box and the hint takes the rest. At height 40, h2
    // is 38, so the title gets 22.8 px and the hint starts at 23.8.
    g.drawText ("DRAG MIDI", juce::Rectangle<float> (1.0f, 1.0f, w2, titleShare * h2),
                juce::Justification::centredBottom, true);

    g.setColour (hintColour);
    g.setFont (juce::Font (hintHeight, juce::Font::bold));
    g.drawText ("to a track", juce::Rectangle<float> (1.0f, titleShare * h2 + 1.0f, w2, (1.0f - titleShare) * h2),
                juce::Justification::centredTop, true);
}
