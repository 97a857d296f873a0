#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ZentrikAudioProcessor;

// The area the sequence is dragged out of as a MIDI file. This first form only draws itself; the
// drag-out comes with the SEQ / MOTION page.
class DragMidiZone : public juce::Component
{
public:
    explicit DragMidiZone (ZentrikAudioProcessor& processorToUse);
    ~DragMidiZone() override = default;

    void paint (juce::Graphics&) override;

    ZentrikAudioProcessor& processor;
    bool active = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DragMidiZone)
};
