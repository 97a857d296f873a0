#pragma once

// A processor built inside a fresh home, with helpers to write preset files and read parameters
// in their real units, for the preset, program and state tests.
#include "processor/ZentrikAudioProcessor.h"
#include "support/ScopedTestHome.h"

#include <gtest/gtest.h>

#include <memory>

namespace presettest
{
inline void setReal (ZentrikAudioProcessor& processor, const juce::String& id, float value)
{
    auto* parameter = processor.parameters.getParameter (id);
    ASSERT_NE (parameter, nullptr) << id;
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

inline float getReal (ZentrikAudioProcessor& processor, const juce::String& id)
{
    auto* parameter = processor.parameters.getParameter (id);
    EXPECT_NE (parameter, nullptr) << id;
    return parameter != nullptr ? parameter->convertFrom0to1 (parameter->getValue()) : 0.0f;
}

inline float getDefault (ZentrikAudioProcessor& processor, const juce::String& id)
{
    auto* parameter = processor.parameters.getParameter (id);
    EXPECT_NE (parameter, nullptr) << id;
    return parameter != nullptr ? parameter->convertFrom0to1 (parameter->getDefaultValue()) : 0.0f;
}

// The value a parameter takes for a real value: snapped and limited to its range.
inline float snapped (ZentrikAudioProcessor& processor, const juce::String& id, float value)
{
    auto* parameter = processor.parameters.getParameter (id);
    EXPECT_NE (parameter, nullptr) << id;
    return parameter != nullptr ? parameter->convertFrom0to1 (parameter->convertTo0to1 (value)) : 0.0f;
}

// What a stored value's text should read as, for the readers' tables.
enum class Expect
{
    number,   // the parameter's value for a given number, snapped and limited
    lowest,   // the range's start
    highest,  // the range's end
    byDefault // the parameter's default
};

inline float expectedValue (ZentrikAudioProcessor& processor, const juce::String& id, Expect expect, float number)
{
    const auto& range = processor.parameters.getParameter (id)->getNormalisableRange();
    switch (expect)
    {
        case Expect::number:    return snapped (processor, id, number);
        case Expect::lowest:    return range.start;
        case Expect::highest:   return range.end;
        case Expect::byDefault: return getDefault (processor, id);
    }
    return 0.0f;
}

// A preset document with the given PARAM elements (id, value text); a null value leaves the
// attribute out.
struct Param
{
    const char* id;
    const char* value;
};

inline juce::String presetText (std::initializer_list<Param> params, const juce::String& rootAttributes = "name=\"P\" pack=\"Bass\" version=\"2\"")
{
    juce::String text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<CORVANE74_PRESET " + rootAttributes + ">\r\n  <PARAMS>\r\n";
    for (const auto& p : params)
    {
        text << "    <PARAM id=\"" << p.id << "\"";
        if (p.value != nullptr)
            text << " value=\"" << p.value << "\"";
        text << "/>\r\n";
    }
    return text + "  </PARAMS>\r\n</CORVANE74_PRESET>\r\n";
}

class PresetRig : public ::testing::Test
{
protected:
    void SetUp() override { processor = std::make_unique<ZentrikAudioProcessor>(); }
    void TearDown() override { processor.reset(); }

    juce::File presetFolder() const { return home.presetFolder(); }

    // Writes a file below the preset folder (creating folders) without rescanning.
    juce::File writeFile (const juce::String& relativePath, const juce::String& text) const
    {
        const auto file = presetFolder().getChildFile (relativePath);
        file.getParentDirectory().createDirectory();
        EXPECT_TRUE (file.replaceWithText (text));
        return file;
    }

    // A file outside the preset folder, as a user would pick it for import.
    juce::File outsideFile (const juce::String& name, const juce::String& text) const
    {
        const auto file = home.root.getChildFile ("Downloads").getChildFile (name);
        file.getParentDirectory().createDirectory();
        EXPECT_TRUE (file.replaceWithText (text));
        return file;
    }

    UserPresetStore& store() { return processor->userPresets; }

    int indexOf (const juce::String& pack, const juce::String& name)
    {
        const auto& list = store().getPresets();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].pack == pack && list[i].name == name)
                return (int) i;
        return -1;
    }

    // "pack/name" for every listed preset, in list order.
    juce::StringArray listing()
    {
        juce::StringArray names;
        for (const auto& preset : store().getPresets())
            names.add (preset.pack + "/" + preset.name);
        return names;
    }

    testhome::ScopedTestHome home;
    std::unique_ptr<ZentrikAudioProcessor> processor;
};
} // namespace presettest
