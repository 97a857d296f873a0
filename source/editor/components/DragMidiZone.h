#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class ZentrikAudioProcessor;

// The "DRAG MIDI" area: dragging out of it writes the sequence to a MIDI file in the user's
// private temporary folder and hands that file to the operating system's drag and drop, so it can
// be dropped on a host track.
class DragMidiZone : public juce::Component
{
public:
    explicit DragMidiZone (ZentrikAudioProcessor& processorToExport);

    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

    // Called when the operating system reports the end of a drag-out.
    void dragFinished();

    bool isActive() const noexcept { return active; }

    // The file a drag-out writes; the empty file when no private folder can be had.
    static juce::File getDragFile();

    static constexpr int dragThresholdPixels = 5;
    static constexpr const char* fileName = "CORVANE 74 Sequence.mid";

protected:
    // Hands the written file to the system's drag and drop; `finished` runs when the drag ends.
    // Returns false when no drag could be started. Tests replace this, since a headless run has no
    // drag and drop.
    virtual bool startExternalDrag (const juce::File& file, std::function<void()> finished);

private:
    ZentrikAudioProcessor& processor;
    bool active = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DragMidiZone)
};
