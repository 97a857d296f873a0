#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ZentrikAudioProcessor;

// The SEQ / MOTION page's piano-roll step grid. This first form holds the editor-facing state;
// the grid drawing and editing come with the SEQ / MOTION page.
class SeqGrid : public juce::Component
{
public:
    explicit SeqGrid (ZentrikAudioProcessor& processorToUse);
    ~SeqGrid() override = default;

    void paint (juce::Graphics&) override;

    ZentrikAudioProcessor& processor;
    int playStep = -1;
    int lastDragStep = -1;
    bool eraseMode = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqGrid)
};
