#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// A spring-loaded, relative pitch ribbon: the press point is the centre, half the strip's width
// either way is full bend, and letting go returns "RIBBON" to 0. One change gesture per touch.
class RibbonStrip : public juce::Component
{
public:
    explicit RibbonStrip (juce::AudioProcessorValueTreeState& tree);
    ~RibbonStrip() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    // Ends a touch whose release never arrived (the button let go outside the window while
    // another window took the mouse): no mouse is dragging any more but the gesture is open.
    // The editor's refresh timer calls it on every tick.
    void releaseIfMouseUp();

    bool isDragging() const noexcept { return dragging; }
    float getBendValue() const;
    int getOctaves() const;
    juce::String getLabelText() const;

    juce::RangedAudioParameter* ribbonParam = nullptr;
    juce::RangedAudioParameter* rangeParam = nullptr;

private:
    void sendDragValue();
    void writeValue (float value);
    void endTouch();

    bool dragging = false;
    int pressX = 0;
    int currentX = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RibbonStrip)
};
