// A stored value means one thing wherever it is read: the host's state and a preset file give a
// parameter the same value for the same "PARAM" element.
#include "support/PresetTestRig.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using presettest::getReal;
using presettest::setReal;

namespace
{
using presettest::Expect;

struct Case
{
    const char* id;
    const char* attributes; // of the PARAM element, besides its id
    Expect expect;
    float number = 0.0f;
    const char* again = nullptr; // the attributes of a second PARAM of this id, after every case's first
};

// Each id's default differs from its range's start and from 0.
const Case cases[] {
    { "CUTOFF", "", Expect::byDefault },                                          // no value
    { "O2_CUTOFF", "base64:value=\"300000000.A\"", Expect::byDefault },           // a name is only a name
    { "O3_CUTOFF", "VALUE=\"900\"", Expect::byDefault },                          // names match exactly
    { "RESO", "value=\"\"", Expect::number, 0.0f },                               // an empty text reads as 0
    { "O2_RESO", "value=\"abc\"", Expect::number, 0.0f },                         // so does one that is no number
    { "O3_FINE", "value=\"nan\"", Expect::byDefault },                            // no range holds NaN
    { "F_DECAY", "value=\"inf\"", Expect::highest },
    { "F_ATTACK", "value=\"-1e308\"", Expect::lowest },
    { "RELEASE", "value=\"1e999\"", Expect::highest },                            // beyond a double's range
    { "SUSTAIN", "value=\"0.25\"", Expect::number, 0.25f },
    { "DECAY", "value=\"  2.5e-1xyz\"", Expect::number, 0.25f },                  // the leading number counts
    { "F_SUSTAIN", "value=\"0.25\" value=\"0.75\"", Expect::number, 0.25f },        // of two attributes, the first
    { "O2_SUSTAIN", "value=\"0.25\"", Expect::number, 0.25f, "value=\"0.75\"" },   // of two elements, the first
    { "O3_SUSTAIN", "", Expect::byDefault, 0.0f, "value=\"0.75\"" },                 // even one without a value
};

class StoredValueReadersTest : public presettest::PresetRig
{
protected:
    // Every case's parameter away from its default, its range's start and 0.
    void moveAwayFromExpectations()
    {
        for (const auto& c : cases)
        {
            const auto& range = processor->parameters.getParameter (c.id)->getNormalisableRange();
            setReal (*processor, c.id, presettest::snapped (*processor, c.id, range.start + 0.37f * (range.end - range.start)));
        }
    }

    float expected (const Case& c)
    {
        return presettest::expectedValue (*processor, c.id, c.expect, c.number);
    }

    static juce::String paramElements()
    {
        // O2_ROUTE keeps the single-layer upgrade out of the comparison.
        juce::String text ("<PARAM id=\"O2_ROUTE\" value=\"0\"/>");
        for (const auto& c : cases)
            text << "<PARAM id=\"" << c.id << "\" " << c.attributes << "/>";
        for (const auto& c : cases)
            if (c.again != nullptr)
                text << "<PARAM id=\"" << c.id << "\" " << c.again << "/>";
        return text;
    }

    // The host restores a saved state whose PARAM elements for the cases are replaced, in the
    // order the preset file holds them.
    bool restoreState()
    {
        juce::MemoryBlock block;
        processor->getStateInformation (block);
        auto xml = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());
        if (xml == nullptr)
            return false;
        for (const auto& c : cases)
            xml->removeChildElement (xml->getChildByAttribute ("id", c.id), true);
        xml->removeChildElement (xml->getChildByAttribute ("id", "O2_ROUTE"), true);
        const auto edited = juce::parseXML ("<PARAMS>" + paramElements() + "</PARAMS>");
        if (edited == nullptr)
            return false;
        int index = 0;
        for (const auto* param : edited->getChildIterator())
            xml->insertChildElement (new juce::XmlElement (*param), index++);

        juce::MemoryBlock state;
        juce::AudioProcessor::copyXmlToBinary (*xml, state);
        processor->setStateInformation (state.getData(), (int) state.getSize());
        return true;
    }

    // The user loads a preset file holding the same PARAM elements.
    bool loadPresetFile()
    {
        writeFile ("Readers/Values.k74preset", "<CORVANE74_PRESET name=\"Values\" pack=\"Readers\" version=\"2\"><PARAMS>"
                                                   + paramElements() + "</PARAMS></CORVANE74_PRESET>");
        processor->rescanUserPresets();
        return processor->loadUserPreset (indexOf ("Readers", "Values"));
    }
};
} // namespace

TEST_F (StoredValueReadersTest, TheStateAndPresetFilesReadAValueAlike)
{
    const std::pair<const char*, std::function<bool()>> readers[] {
        { "state", [this] { return restoreState(); } },
        { "preset file", [this] { return loadPresetFile(); } },
    };

    for (const auto& [reader, read] : readers)
    {
        moveAwayFromExpectations();
        ASSERT_TRUE (read()) << reader;
        for (const auto& c : cases)
            EXPECT_FLOAT_EQ (getReal (*processor, c.id), expected (c)) << reader << ": <PARAM id=\"" << c.id << "\" " << c.attributes << "/>";
    }
}
