#pragma once

// A pattern view over a real processor's parameter tree, with helpers to press, drag and
// double-click it like a mouse and a log of the change gestures every parameter it edits receives.
#include "editor/components/ArpPatternView.h"
#include "processor/ZentrikAudioProcessor.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace arptest
{
constexpr int rest = 0, note = 1, accent = 2, tie = 3;

// What one parameter saw: gestures begun and ended, and values set in between or outside them.
struct ParameterActivity
{
    int begins = 0;
    int ends = 0;
    int changes = 0;
    int changesOutsideGesture = 0;
    bool open = false;
};

class GestureLog final : private juce::AudioProcessorParameter::Listener
{
public:
    explicit GestureLog (std::vector<juce::RangedAudioParameter*> watchedIn) : watched (std::move (watchedIn))
    {
        for (auto* parameter : watched)
            if (parameter != nullptr)
                parameter->addListener (this);
    }

    ~GestureLog() override
    {
        for (auto* parameter : watched)
            if (parameter != nullptr)
                parameter->removeListener (this);
    }

    void clear() { activity.clear(); }

    // Every written parameter had exactly one complete gesture with its change inside it; returns
    // the IDs that were written.
    std::vector<juce::String> expectOneGestureEach() const
    {
        std::vector<juce::String> written;
        for (const auto& [id, seen] : activity)
        {
            EXPECT_EQ (seen.begins, 1) << id;
            EXPECT_EQ (seen.ends, 1) << id;
            EXPECT_FALSE (seen.open) << id;
            EXPECT_EQ (seen.changesOutsideGesture, 0) << id;
            written.push_back (id);
        }
        return written;
    }

    bool touched (const juce::String& id) const { return activity.count (id) > 0; }
    bool empty() const { return activity.empty(); }

    std::map<juce::String, ParameterActivity> activity;

private:
    juce::String idOf (int index) const
    {
        for (auto* parameter : watched)
            if (parameter != nullptr && parameter->getParameterIndex() == index)
                return parameter->getParameterID();
        return "?";
    }

    void parameterValueChanged (int index, float) override
    {
        auto& seen = activity[idOf (index)];
        ++seen.changes;
        if (! seen.open)
            ++seen.changesOutsideGesture;
    }

    void parameterGestureChanged (int index, bool starting) override
    {
        auto& seen = activity[idOf (index)];
        if (starting)
            ++seen.begins;
        else
            ++seen.ends;
        seen.open = starting;
    }

    std::vector<juce::RangedAudioParameter*> watched;
};

// Every parameter the view can write.
inline std::vector<juce::RangedAudioParameter*> viewParameters (const ArpPatternView& view)
{
    std::vector<juce::RangedAudioParameter*> all;
    for (int i = 0; i < ArpPatternView::numSteps; ++i)
    {
        all.push_back (view.stepTypeParams[(size_t) i]);
        all.push_back (view.transposeParams[(size_t) i]);
        all.push_back (view.degreeParams[(size_t) i]);
    }
    all.push_back (view.lengthParam);
    return all;
}

inline int valueOf (const juce::RangedAudioParameter* parameter)
{
    return juce::roundToInt (parameter->convertFrom0to1 (parameter->getValue()));
}

inline void setValue (juce::RangedAudioParameter* parameter, float value)
{
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

inline void setValue (ZentrikAudioProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.parameters.getParameter (id);
    ASSERT_NE (parameter, nullptr) << id;
    setValue (parameter, value);
}

// The step kinds as letters: "." rest, "X" note, "A" accent, "T" tie.
inline juce::String kindLetters (const ArpPatternView& view)
{
    juce::String letters;
    for (auto* parameter : view.stepTypeParams)
        letters << juce::String::charToString (".XAT"[juce::jlimit (0, 3, valueOf (parameter))]);
    return letters;
}

inline juce::MouseEvent mouseEvent (juce::Component& target, juce::Point<float> position, bool rightButton = false, int clicks = 1)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(), position,
             rightButton ? juce::ModifierKeys::rightButtonModifier : juce::ModifierKeys::leftButtonModifier,
             juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f,
             &target, &target, now, position, now, clicks, false };
}

// The view at the size the ARP page gives it, with the geometry the tests aim at.
class ArpPatternRig
{
public:
    static constexpr int width = 1340, height = 224;

    ArpPatternRig()
    {
        view.setSize (width, height);
    }

    float column() const { return (float) width / 16.0f; }
    float cell() const { return juce::jmax (((float) height - 76.0f) * 0.42f, 30.0f); }
    float laneMiddle() const { return ((float) height - 6.0f + cell() + 58.0f) / 2.0f; }
    float laneHalfScale() const { return ((float) height - 64.0f - cell()) / 2.0f - 3.0f; }
    float stepX (int step) const { return ((float) step + 0.5f) * column(); }
    float stepRowY() const { return 36.0f + cell() / 2.0f; }
    juce::Point<float> stepPoint (int step) const { return { stepX (step), stepRowY() }; }

    void press (juce::Point<float> position, bool rightButton = false) { view.mouseDown (mouseEvent (view, position, rightButton)); }
    void drag (juce::Point<float> position) { view.mouseDrag (mouseEvent (view, position)); }
    void doubleClick (juce::Point<float> position) { view.mouseDoubleClick (mouseEvent (view, position, false, 2)); }

    ZentrikAudioProcessor processor;
    ArpPatternView view { processor.parameters };
};
} // namespace arptest
