#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

// Shows and edits one motion lane: the 64 step values of lane A ("MA_") or B ("MB_") as bipolar
// bars around a centre line, drawn and edited with the mouse, plus a SHAPE menu that fills the
// active steps. The editor's timer sets `playStep` and repaints.
class MotionLaneView final : public juce::Component
{
public:
    static constexpr int numSteps = 64;

    // Items of the SHAPE menu, by id.
    enum ShapeId
    {
        sine = 1,
        triangle,
        rampUp,
        rampDown,
        square,
        randomSmooth,
        flat
    };

    MotionLaneView (juce::AudioProcessorValueTreeState& parameters, const juce::String& prefix, juce::Colour laneColour);
    ~MotionLaneView() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    int getLength() const;
    int getShownSteps() const;
    int stepAtX (float x) const;
    float getStepValue (int index) const;
    void setStep (int index, float value);
    void editStepsAt (juce::Point<float> position);

    void shapeButtonClicked();
    juce::PopupMenu makeShapeMenu() const;
    void fillWithShape (int itemId);

    juce::TextButton& getShapeButton() noexcept { return shapeButton; }

    int playStep = -1;

private:
    bool hasNoDestination() const;
    static float currentValue (const juce::RangedAudioParameter* parameter, float fallback);
    static void writeWithGesture (juce::RangedAudioParameter* parameter, float value);

    std::array<juce::RangedAudioParameter*, numSteps> stepParams {};
    juce::RangedAudioParameter* lengthParam = nullptr;
    juce::RangedAudioParameter* destParam = nullptr;
    juce::TextButton shapeButton { "SHAPE" };
    juce::Colour laneColour;
    int lastEditedStep = -1;
    float lastEditedValue = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MotionLaneView)
};
