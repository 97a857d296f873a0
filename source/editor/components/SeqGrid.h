#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ZentrikAudioProcessor;

// The piano-roll editor of the 64-step sequence. It keeps no pattern of its own: every paint and
// every edit works on the processor's step atomics, so changes made elsewhere (page tools, presets,
// a restored state) show at the next repaint. The editor's timer sets `playStep`.
class SeqGrid final : public juce::Component
{
public:
    explicit SeqGrid (ZentrikAudioProcessor& processorToEdit);

    int stepAtX (float x) const;
    int noteAtY (float y) const;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

    // The grid's rows as shown: the lowest and highest note. The top row never passes 127.
    int getBottomNote() const;
    int getTopNote() const;

    static constexpr int keyStripWidth = 36;
    static constexpr int gridLeft = 42;

    int playStep = -1;

private:
    struct Geometry
    {
        float gridWidth = 0.0f;
        float columnWidth = 0.0f;
        float rowHeight = 0.0f;
        int length = 1;
        int rows = 1;
        int bottomNote = 0;
        int topNote = 0;
    };

    Geometry geometry() const;
    void writeStep (int index, int note, int velocity);
    void paintKeysAndRows (juce::Graphics& g, const Geometry& geo) const;
    void paintStepLines (juce::Graphics& g, const Geometry& geo) const;
    void paintNotes (juce::Graphics& g, const Geometry& geo) const;

    ZentrikAudioProcessor& processor;
    int lastDragStep = -1;
    bool eraseMode = false;
    const std::atomic<float>* rateValue = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqGrid)
};
