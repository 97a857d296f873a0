// States no save of ours wrote, restored through the built VST3 bundle as a host restores a
// project: nesting and crowding that would take the parser down are refused as a damaged state is;
// a huge steps text costs only its first 64 pieces; repeated, unknown and out-of-range parameters
// leave nothing behind in the next save.
#include "host/AddressSpaceCap.h"
#include "host/PluginLoader.h"
#include "host/PreparedPluginTest.h"
#include "host/StateChunks.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <set>
#include <string>

namespace
{
using namespace hosttest::chunks;

juce::MemoryBlock chunkOfText (const juce::String& xmlText)
{
    // As the framework's wrapper lays it out: magic, length, the text and a zero byte.
    const auto bytes = xmlText.getNumBytesAsUTF8();
    juce::MemoryOutputStream out;
    out.writeInt (0x21324356);
    out.writeInt ((int) bytes);
    out.write (xmlText.toRawUTF8(), bytes);
    out.writeByte (0);
    return out.getMemoryBlock();
}

// Raw bytes in the wrapper, not necessarily UTF-8, with the given length field.
juce::MemoryBlock chunkOfBytes (const std::string& text)
{
    juce::MemoryOutputStream out;
    out.writeInt (0x21324356);
    out.writeInt ((int) text.size());
    out.write (text.data(), text.size());
    out.writeByte (0);
    return out.getMemoryBlock();
}

juce::String nestedElements (const juce::String& tag, int levels)
{
    return juce::String::repeatedString ("<" + tag + ">", levels) + juce::String::repeatedString ("</" + tag + ">", levels);
}

juce::String withAttributes (const juce::String& start, int count)
{
    juce::MemoryOutputStream text;
    text << start;
    for (int i = 0; i < count; ++i)
        text << " a" << i << "=\"1\"";
    return text.toString();
}

using HostHostileStateTest = hosttest::PreparedPluginTest;
} // namespace

// The parser recurses once per level: 30,000 levels overflow a host's stack, and 4,000 do where
// the host's main thread has 1 MB of it. A state nests two levels.
TEST_F (HostHostileStateTest, DeepOrCrowdedStatesAreRefusedWhole)
{
    plugin->setCurrentProgram (1);
    renderOneBlock (*plugin);
    const auto good = hostState (*plugin);
    const auto before = componentChunk (good);

    const juce::String root ("<PARAMS program=\"7\" userPreset=\"\">");
    const juce::String cutoff ("<PARAM id=\"CUTOFF\" value=\"100\"/>");
    const std::pair<const char*, juce::String> cases[] {
        { "30,000 nested unknown elements", root + nestedElements ("X", 30000) + "</PARAMS>" },
        { "4,000 levels inside a PARAM", root + "<PARAM id=\"CUTOFF\" value=\"100\">" + nestedElements ("X", 4000) + "</PARAM></PARAMS>" },
        { "one element inside a PARAM", root + "<PARAM id=\"CUTOFF\" value=\"100\"><X/></PARAM></PARAMS>" },
        { "one element inside the SEQUENCE", root + cutoff + "<SEQUENCE steps=\"60:100\"><X/></SEQUENCE></PARAMS>" },
        { "a PARAM crowded with attributes", root + withAttributes ("<PARAM id=\"CUTOFF\" value=\"100\"", 200000) + "/></PARAMS>" },
        { "a root crowded with attributes", withAttributes ("<PARAMS program=\"7\"", 40) + ">" + cutoff + "</PARAMS>" },
    };

    for (const auto& [what, text] : cases)
    {
        const auto damaged = withComponentChunk (good, chunkOfText (text));
        plugin->setStateInformation (damaged.getData(), (int) damaged.getSize());
        renderOneBlock (*plugin);
        EXPECT_EQ (componentChunk (hostState (*plugin)), before) << what;
        EXPECT_EQ (plugin->getCurrentProgram(), 1) << what;
    }

    // Within those limits the same state restores.
    const auto fitting = withComponentChunk (good, chunkOfText (root + cutoff + "</PARAMS>"));
    plugin->setStateInformation (fitting.getData(), (int) fitting.getSize());
    EXPECT_EQ (plugin->getCurrentProgram(), 7);
}

// A byte that is no UTF-8 after an attribute's opening quote makes the framework's parser step
// back onto the quote and read on as markup, where a check reading on as the value saw none: a
// state that loops for ever, one that overflows the stack, one that nests deeper than a state.
TEST_F (HostHostileStateTest, StatesThatAreNotUtf8AreRefusedWhole)
{
    plugin->setCurrentProgram (1);
    renderOneBlock (*plugin);
    const auto good = hostState (*plugin);
    const auto before = componentChunk (good);

    std::string deepAfterQuote ("<PARAMS a=\"\xbe<X><Y><Z/></Y></X>\"/>");
    std::string manyLevels ("<PARAMS a=\"\xbe");
    for (int i = 0; i < 200000; ++i)
        manyLevels += "<b>";
    const std::pair<const char*, std::string> cases[] {
        { "a value that loops the parser", "<PARAMS a=\"\xbe<?p?>t\"/>" },
        { "200,000 levels behind the quote", manyLevels },
        { "four levels behind the quote", deepAfterQuote },
        { "a lead byte cut short", "<PARAMS a=\"xx\xf1" },
    };
    ASSERT_EQ (chunkOfBytes (cases[0].second).getSize(), 30u);

    for (const auto& [what, text] : cases)
    {
        const auto damaged = withComponentChunk (good, chunkOfBytes (text));
        plugin->setStateInformation (damaged.getData(), (int) damaged.getSize());
        renderOneBlock (*plugin);
        EXPECT_EQ (componentChunk (hostState (*plugin)), before) << what;
        EXPECT_EQ (plugin->getCurrentProgram(), 1) << what;
    }

    // A name in UTF-8 is no fault: the same state with a valid character restores.
    const auto valid = withComponentChunk (good, chunkOfBytes ("<PARAMS program=\"7\" a=\"\xc3\xa9\"/>"));
    plugin->setStateInformation (valid.getData(), (int) valid.getSize());
    EXPECT_EQ (plugin->getCurrentProgram(), 7);
}

// States that pass for well-formed XML but would hold the host for seconds to minutes: more
// elements, or more distinct names, than a state has are refused before they are parsed.
TEST_F (HostHostileStateTest, StatesHoldingMoreThanAStateAreRefusedWhole)
{
    plugin->setCurrentProgram (1);
    renderOneBlock (*plugin);
    const auto good = hostState (*plugin);
    const auto before = componentChunk (good);

    const juce::String root ("<PARAMS program=\"7\" userPreset=\"\">");
    juce::MemoryOutputStream distinct;
    distinct << root;
    for (int element = 0; element < 16000; ++element)
    {
        distinct << "<PARAM";
        for (int attribute = 0; attribute < 32; ++attribute)
            distinct << " n" << element << "_" << attribute << "=\"1\"";
        distinct << "/>";
    }
    distinct << "</PARAMS>";

    const std::pair<const char*, juce::String> cases[] {
        { "200,000 elements, then 200,000 SEQUENCE elements",
          root + juce::String::repeatedString ("<P/>", 200000) + juce::String::repeatedString ("<SEQUENCE/>", 200000) + "</PARAMS>" },
        { "16,000 elements of 32 distinct attribute names", distinct.toString() },
        { "16 MB of empty elements", root + juce::String::repeatedString ("<a/>", 4 * 1024 * 1024 - 16) + "</PARAMS>" },
        { "one element more than a state may hold", root + juce::String::repeatedString ("<PARAM/>", 4096) + "</PARAMS>" },
    };

    for (const auto& [what, text] : cases)
    {
        const auto damaged = withComponentChunk (good, chunkOfText (text));
        plugin->setStateInformation (damaged.getData(), (int) damaged.getSize());
        EXPECT_EQ (componentChunk (hostState (*plugin)), before) << what;
        EXPECT_EQ (plugin->getCurrentProgram(), 1) << what;
    }

    const auto fitting = withComponentChunk (good, chunkOfText (root + juce::String::repeatedString ("<PARAM/>", 4095) + "</PARAMS>"));
    plugin->setStateInformation (fitting.getData(), (int) fitting.getSize());
    EXPECT_EQ (plugin->getCurrentProgram(), 7);
}

// Restoring takes one pass over the steps text, up to its 64th piece, however long the text is.
TEST_F (HostHostileStateTest, AMegabyteOfStepsRestoresItsFirst64Pieces)
{
    constexpr int megabyte = 1024 * 1024;
    juce::StringArray pieces;
    for (int i = 0; i < 64; ++i)
        pieces.add (juce::String (40 + i) + ":" + juce::String (60 + i));
    const auto sixtyFour = pieces.joinIntoString (",");
    const auto restsAfter = [] (const juce::String& first, int count)
    { return first + juce::String::repeatedString (",-1:100", 64 - count); };

    const std::pair<juce::String, juce::String> cases[] {
        { sixtyFour + juce::String::repeatedString (",", megabyte), sixtyFour },
        { sixtyFour + juce::String::repeatedString (",1:1", megabyte / 4), sixtyFour },
        { "61:90" + juce::String::repeatedString (":", megabyte) + ",62:91", restsAfter ("61:90,62:91", 2) },
    };

    for (const auto& [steps, expected] : cases)
    {
        auto xml = pluginXml (*plugin);
        ASSERT_NE (xml, nullptr);
        xml->getChildByName ("SEQUENCE")->setAttribute ("steps", steps);
        restoreChunk (*plugin, chunkOf (*xml));

        const auto restored = pluginXml (*plugin);
        ASSERT_NE (restored, nullptr);
        EXPECT_EQ (restored->getChildByName ("SEQUENCE")->getStringAttribute ("steps"), expected);
    }
}

// The framework's tree keeps every child a state brought and saves again only values that
// change: whatever a state names, the next save holds one value per parameter, the one it plays,
// within its range.
TEST_F (HostHostileStateTest, TheNextSaveHoldsOneCleanValuePerParameter)
{
    hosted ("CHORUS")->setValueNotifyingHost (0.0f);
    hosted ("O2_ROUTE")->setValueNotifyingHost (1.0f);
    hosted ("WAVE2")->setValueNotifyingHost (0.0f);
    renderOneBlock (*plugin);
    const auto plainSize = componentChunk (hostState (*plugin)).getSize();

    auto xml = pluginXml (*plugin);
    ASSERT_NE (xml, nullptr);
    xml->setAttribute ("brought", "along");
    for (int i = 0; i < 3000; ++i)
    {
        auto* unknown = xml->createNewChildElement ("PARAM");
        unknown->setAttribute ("id", "UNKNOWN_" + juce::String (i));
        unknown->setAttribute ("value", 1);
    }
    const std::pair<const char*, const char*> values[] {
        { "CUTOFF", "900" }, { "RESO", "abc" }, { "DRIVE", "" }, { "O2_ROUTE", "3.4e38" }, { "WAVE2", "-1e30" }, { "CHORUS", "0.37" },
    };
    for (const auto& [id, value] : values)
        xml->getChildByAttribute ("id", id)->setAttribute ("value", value);
    for (const auto* value : { "20", "2000" })
    {
        auto* again = xml->createNewChildElement ("PARAM");
        again->setAttribute ("id", "CUTOFF");
        again->setAttribute ("value", value);
    }
    restoreChunk (*plugin, chunkOf (*xml));
    renderOneBlock (*plugin);

    // What plays: the first CUTOFF, text as 0, numbers limited to the range, a choice on its grid.
    const std::pair<const char*, float> playing[] {
        { "CUTOFF", 900.0f }, { "RESO", 0.0f }, { "DRIVE", 0.0f }, { "O2_ROUTE", 3.4e38f }, { "WAVE2", -1.0e30f }, { "CHORUS", 0.37f },
    };
    for (const auto& [id, value] : playing)
    {
        auto* reference = layout.tree.getParameter (id);
        EXPECT_FLOAT_EQ (hosted (id)->getValue(), reference->convertTo0to1 (reference->convertFrom0to1 (reference->convertTo0to1 (value)))) << id;
    }

    const auto saved = pluginXml (*plugin);
    ASSERT_NE (saved, nullptr);
    EXPECT_FALSE (saved->hasAttribute ("brought"));
    EXPECT_EQ (saved->getNumChildElements(), layout.getParameters().size() + 1);
    EXPECT_LT (componentChunk (hostState (*plugin)).getSize(), plainSize + 100);

    std::set<juce::String> ids;
    for (const auto* param : saved->getChildWithTagNameIterator ("PARAM"))
    {
        const auto id = param->getStringAttribute ("id");
        auto* reference = layout.tree.getParameter (id);
        ASSERT_NE (reference, nullptr) << id;
        EXPECT_TRUE (ids.insert (id).second) << id << " saved twice";

        const auto text = param->getStringAttribute ("value");
        const auto value = (float) text.getDoubleValue();
        const auto& range = reference->getNormalisableRange();
        EXPECT_TRUE (text.containsOnly ("0123456789.-e") && text.isNotEmpty()) << id << " " << text;
        EXPECT_TRUE (value >= range.start && value <= range.end) << id << " " << text;
        EXPECT_NEAR (value, reference->convertFrom0to1 (hosted (id.toRawUTF8())->getValue()), 1.0e-6 * (range.end - range.start)) << id;
    }
}

// The framework's own reading of a state's XML takes an attribute named "base64:..." for binary
// data of the size its text names: 46 bytes of state asked for 2^64 - 1 bytes (the host aborted),
// 54 for 2 GB, 414 for eight times 300 MB. Every attribute is text, whatever its name: each of
// these restores at once, as the same state without those attributes does, and every value the
// state does not name stays as it was.
TEST_F (HostHostileStateTest, AttributesNamedAsBinaryDataAreReadAsText)
{
    plugin->setCurrentProgram (1);
    renderOneBlock (*plugin); // the program, then the values set over it
    hosted ("CUTOFF")->setValueNotifyingHost (layout.tree.getParameter ("CUTOFF")->convertTo0to1 (1234.0f));
    hosted ("REV_MIX")->setValueNotifyingHost (0.37f);
    renderOneBlock (*plugin);
    const auto good = hostState (*plugin);

    const juce::String root ("<PARAMS program=\"7\">");
    struct Case
    {
        const char* what;
        juce::String hostile, plain; // the state, and the same state without its binary-named attributes
        size_t bytes;
        float cutoff; // what CUTOFF restores as
    };
    const Case cases[] {
        { "a size of -1", "<PARAMS program=\"7\" base64:x=\"-1.A\"/>", "<PARAMS program=\"7\"/>", 46, 1234.0f },
        { "a size of 2 GB", "<PARAMS program=\"7\" base64:x=\"2147483647.A\"/>", "<PARAMS program=\"7\"/>", 54, 1234.0f },
        { "eight values of 300 MB",
          root + juce::String::repeatedString ("<PARAM id=\"CUTOFF\" base64:value=\"300000000.A\"/>", 8) + "</PARAMS>",
          root + juce::String::repeatedString ("<PARAM id=\"CUTOFF\"/>", 8) + "</PARAMS>", 414,
          2000.0f }, // a PARAM without a value gives the default
    };

    for (const auto& c : cases)
    {
        try
        {
            const auto hostile = chunkOfText (c.hostile);
            ASSERT_EQ (hostile.getSize(), c.bytes) << c.what;

            plugin->setStateInformation (good.getData(), (int) good.getSize());
            const auto plainState = withComponentChunk (good, chunkOfText (c.plain));
            plugin->setStateInformation (plainState.getData(), (int) plainState.getSize());
            const auto expected = componentChunk (hostState (*plugin));

            plugin->setStateInformation (good.getData(), (int) good.getSize());
            const auto damaged = withComponentChunk (good, hostile);
            {
                const hosttest::AddressSpaceCap cap (512 * 1024 * 1024);
               #if JUCE_LINUX
                ASSERT_TRUE (cap.isCapped());
               #endif
                plugin->setStateInformation (damaged.getData(), (int) damaged.getSize());
            }
            renderOneBlock (*plugin);

            EXPECT_EQ (componentChunk (hostState (*plugin)), expected) << c.what;
            EXPECT_EQ (plugin->getCurrentProgram(), 7) << c.what;
            EXPECT_NEAR (hosted ("REV_MIX")->getValue(), 0.37f, 1.0e-6f) << c.what;
            const auto saved = pluginXml (*plugin);
            ASSERT_NE (saved, nullptr);
            EXPECT_NEAR (savedValue (*saved, "CUTOFF"), c.cutoff, 0.01) << c.what;
            EXPECT_FALSE (saved->toString().contains ("base64")) << c.what;
        }
        catch (const std::exception& e)
        {
            // An allocation the cap refuses: the state asked for more than any state needs.
            ADD_FAILURE() << c.what << ": " << e.what();
        }
    }
}
