#pragma once

// A processor with its editor, built headless (never shown on a desktop), and the few helpers the
// editor tests share: real-unit parameter access, synthetic mouse events and gesture counting.
#include "editor/ZentrikAudioProcessorEditor.h"
#include "processor/ZentrikAudioProcessor.h"

#include <gtest/gtest.h>

#include <memory>

namespace juce
{
// The framework's own step of its message loop (what runDispatchLoop repeats).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace editortest
{
// Delivers every message posted so far (asynchronous updates, repaints, clicks).
inline void pumpMessages()
{
    for (int i = 0; i < 10000 && juce::dispatchNextMessageOnSystemQueue (true); ++i)
    {
    }
}

inline juce::RangedAudioParameter& parameter (ZentrikAudioProcessor& processor, const juce::String& id)
{
    auto* p = processor.parameters.getParameter (id);
    if (p == nullptr)
        ADD_FAILURE() << "no parameter " << id;
    jassert (p != nullptr);
    return *p;
}

// A parameter's value in its own units.
inline float valueOf (ZentrikAudioProcessor& processor, const juce::String& id)
{
    auto& p = parameter (processor, id);
    return p.convertFrom0to1 (p.getValue());
}

// Sets a parameter in its own units as a host would (the attachments follow at once on this thread).
inline void setFromHost (ZentrikAudioProcessor& processor, const juce::String& id, float value)
{
    auto& p = parameter (processor, id);
    p.setValueNotifyingHost (p.convertTo0to1 (value));
}

inline juce::MouseEvent mouseEvent (juce::Component& component, juce::Point<float> position,
                                    juce::ModifierKeys modifiers = juce::ModifierKeys::leftButtonModifier,
                                    int clicks = 1)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, modifiers,
                             juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &component, &component,
                             now, position, now, clicks, false);
}

// Counts the gestures of every parameter of a processor.
class GestureCounter : private juce::AudioProcessorParameter::Listener
{
public:
    explicit GestureCounter (ZentrikAudioProcessor& p) : processor (p)
    {
        for (auto* parameter : processor.getParameters())
            parameter->addListener (this);
    }

    ~GestureCounter() override
    {
        for (auto* parameter : processor.getParameters())
            parameter->removeListener (this);
    }

    int begins = 0;
    int ends = 0;
    int changes = 0;

private:
    void parameterValueChanged (int, float) override { ++changes; }
    void parameterGestureChanged (int, bool starting) override { ++(starting ? begins : ends); }

    ZentrikAudioProcessor& processor;
};

// Review pictures of the editor, kept in the build folder for a person to look at.
inline void writeReviewPicture (const juce::Image& image, const juce::String& name)
{
    const juce::File folder (CORVANE_REVIEW_PICTURE_DIR);
    folder.createDirectory();
    const auto file = folder.getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream stream (file);
    ASSERT_TRUE (stream.openedOk());
    juce::PNGImageFormat().writeImageToStream (image, stream);
}

struct EditorFixture : public ::testing::Test
{
    ZentrikAudioProcessor processor;
    std::unique_ptr<ZentrikAudioProcessorEditor> editor { std::make_unique<ZentrikAudioProcessorEditor> (processor) };

    juce::Component* control (const juce::String& key) const
    {
        const auto found = editor->controlsById.find (key);
        return found != editor->controlsById.end() ? found->second : nullptr;
    }

    template <typename Widget>
    Widget& widget (const juce::String& key) const
    {
        auto* typed = dynamic_cast<Widget*> (control (key));
        if (typed == nullptr)
            ADD_FAILURE() << "no control of that kind under " << key;
        jassert (typed != nullptr);
        return *typed;
    }

    void tick() { editor->timerCallback(); }
};
} // namespace editortest
