// The plug-in state: byte layout, the "SEQUENCE" element, the restore's fall-backs and what it
// refuses.
#include "support/PresetTestRig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

using presettest::getDefault;
using presettest::getReal;
using presettest::setReal;

namespace
{
class PluginStateTest : public presettest::PresetRig
{
protected:
    // Serialises the processor through getStateInformation into a fresh block. Tests compare these
    // blocks byte for byte, so two saves of an unchanged state must be identical.
    juce::MemoryBlock save() const
    {
        juce::MemoryBlock block;
        processor->getStateInformation (block);
        return block;
    }

    // Decodes the saved block with JUCE's binary helper. This returns null if the block cannot be
    // read, which is why callers assert against null before using the result.
    std::unique_ptr<juce::XmlElement> savedXml() const
    {
        const auto block = save();
        return juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());
    }

    // The block is passed with its size cast to int, the type setStateInformation takes.
    void restore (const juce::MemoryBlock& block) { processor->setStateInformation (block.getData(), (int) block.getSize()); }

    // A state whose XML is the saved one with `edit` applied to it.
    void restoreEdited (const std::function<void (juce::XmlElement&)>& edit)
    {
        // Starting from the current save means every element the edit leaves alone restores to the
        // value it already had, so only the edit's effect is under test. On failure the ASSERT
        // returns from this helper only, and the calling test goes on.
        auto xml = savedXml();
        ASSERT_NE (xml, nullptr);
        edit (*xml);
        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (*xml, block);
        restore (block);
    }

    void restoreWithSequence (const juce::String& sequenceAttributes)
    {
        restoreEdited ([&] (juce::XmlElement& xml)
        {
            // The old SEQUENCE is removed before the parsed one is added, so the state holds
            // exactly one. An empty attribute string gives "<SEQUENCE />", an element with no
            // attributes, which the grid and step cases use for "nothing given".
            xml.removeChildElement (xml.getChildByName ("SEQUENCE"), true);
            auto sequence = juce::parseXML ("<SEQUENCE " + sequenceAttributes + "/>");
            xml.addChildElement (sequence.release());
        });
    }

    // Writes every step as "note:velocity", joined by commas. This is the same form as the
    // SEQUENCE steps attribute, so patterns can be compared as text.
    juce::String stepsText() const
    {
        juce::StringArray pairs;
        for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
            pairs.add (juce::String (processor->stepNotes[(size_t) i].load()) + ":" + juce::String (processor->stepVelocities[(size_t) i].load()));
        return pairs.joinIntoString (",");
    }
};

// The sixteen pairs of a fresh pattern. Velocity 127 falls on steps 0 and 8, and 100 on all
// others.
const char* const defaultSteps = "40:127,52:100,47:100,52:100,55:100,52:100,50:100,47:100,"
                                 "40:127,52:100,47:100,52:100,57:100,55:100,54:100,50:100";

// Appends "-1:100" for steps 16 to 63, a rest at velocity 100 each. That gives the 64 pairs a
// fresh save writes.
juce::String defaultStepsText()
{
    juce::String text (defaultSteps);
    for (int i = 16; i < 64; ++i)
        text << ",-1:100";
    return text;
}
} // namespace

// Expects the magic "VC2!", a 4-byte little-endian length, the UTF-8 XML, then one zero byte. So
// size = length + 4 + 4 + 1. For example, a 3000-byte text gives a 3009-byte block, which is why
// the size must exceed 9 before any field is read.
TEST_F (PluginStateTest, ByteLayoutOfAFreshInstance)
{
    const auto block = save();
    const auto* bytes = static_cast<const unsigned char*> (block.getData());
    ASSERT_GT (block.getSize(), 9u);

    EXPECT_EQ (std::memcmp (bytes, "VC2!", 4), 0);
    const auto length = juce::ByteOrder::littleEndianInt (bytes + 4);
    EXPECT_EQ ((size_t) length, block.getSize() - 9);
    EXPECT_EQ (bytes[block.getSize() - 1], 0);

    // The text starts at offset 8 and is read for exactly length bytes, which leaves out the
    // trailing zero.
    const juce::String text (juce::CharPointer_UTF8 ((const char*) bytes + 8), (size_t) length);
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << text.substring (0, 60);
    EXPECT_FALSE (text.containsAnyOf ("\r\n")) << "one line";

    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "PARAMS");
    EXPECT_EQ (xml->getStringAttribute ("program"), "0");
    EXPECT_TRUE (xml->hasAttribute ("userPreset"));
    EXPECT_EQ (xml->getStringAttribute ("userPreset"), "");

    // SEQUENCE must be the last child. With one PARAM child per parameter before it, the child
    // count is the parameter count plus one.
    const auto* sequence = xml->getChildElement (xml->getNumChildElements() - 1);
    ASSERT_NE (sequence, nullptr);
    EXPECT_EQ (sequence->getTagName(), "SEQUENCE");
    EXPECT_EQ (sequence->getStringAttribute ("steps"), defaultStepsText());
    EXPECT_EQ (sequence->getStringAttribute ("gridBase"), "36");
    EXPECT_EQ (sequence->getStringAttribute ("gridOctaves"), "3");
    EXPECT_EQ (xml->getNumChildElements(), processor->getParameters().size() + 1);
}

TEST_F (PluginStateTest, RoundTripIntoAFreshInstance)
{
    setReal (*processor, "CUTOFF", 777.0f);
    setReal (*processor, "O2_ROUTE", 0.0f);
    setReal (*processor, "WAVE2", 2.0f);
    setReal (*processor, "SEQ_LEN", 4.0f);
    for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
        processor->setSequencerStep (i, i % 5 == 0 ? -1 : 20 + i, 1 + i);
    processor->gridBase = 48;
    processor->gridOctaves = 4;
    processor->loadFactoryPreset (7);
    // CUTOFF is set again after the factory load, so the saved value is 777 whatever preset 7 set.
    setReal (*processor, "CUTOFF", 777.0f);
    ASSERT_TRUE (processor->saveUserPreset ("Mine", "Pack"));

    const auto block = save();
    const auto steps = stepsText();
    // Values are keyed by parameter ID rather than by index, and held as normalised values from
    // getValue.
    std::map<juce::String, float> values;
    for (auto* parameter : processor->getParameters())
        values[dynamic_cast<juce::RangedAudioParameter*> (parameter)->getParameterID()] = parameter->getValue();
    const auto selected = processor->selectedPresetId.load();

    // The old processor is destroyed and the new one starts from its defaults, so every match
    // below must come from the block.
    processor = std::make_unique<ZentrikAudioProcessor>();
    restore (block);

    for (auto* parameter : processor->getParameters())
    {
        const auto id = dynamic_cast<juce::RangedAudioParameter*> (parameter)->getParameterID();
        EXPECT_FLOAT_EQ (parameter->getValue(), values.at (id)) << id;
    }
    EXPECT_EQ (stepsText(), steps);
    EXPECT_EQ (processor->gridBase.load(), 48);
    EXPECT_EQ (processor->gridOctaves.load(), 4);
    EXPECT_EQ (processor->getCurrentProgram(), 7);
    // The pack and name given to saveUserPreset come back as a file relative to the preset folder:
    // "Pack/Mine.k74preset".
    EXPECT_EQ (processor->currentUserPresetFile, presetFolder().getChildFile ("Pack/Mine.k74preset"));
    EXPECT_EQ (processor->selectedPresetId.load(), selected);

    // The same bytes once more give the same bytes back.
    const auto again = save();
    // Saving again after the restore must reproduce the bytes exactly, not just equal values.
    EXPECT_EQ (again, block);
}

// What a user leaves behind reads back through the restore's whole check: every value edited, and
// a user preset whose pack and name, in non-Latin scripts, the state holds as entities.
TEST_F (PluginStateTest, EveryValueEditedAndALongNonLatinPresetPathRoundTrip)
{
    const auto& parameters = processor->getParameters();
    // Each parameter gets its own normalised value. (i * 37) % 101 scatters indices over 0..100,
    // so values run from 0.1234567 up to about 0.8813. For example, i = 3 gives 111 % 101 = 10,
    // and 0.1234567 + 0.7654321 × 10 / 101 ≈ 0.1992.
    for (int i = 0; i < parameters.size(); ++i)
        parameters[i]->setValueNotifyingHost (0.1234567f + 0.7654321f * (float) ((i * 37) % 101) / 101.0f);
    juce::String name, pack;
    // The name is 100 characters cycling through 34 code points from U+0628. The pack below is 60
    // characters cycling through 82 code points from U+3042.
    for (int i = 0; i < 100; ++i)
        name += juce::String::charToString ((juce::juce_wchar) (0x0628 + i % 34));
    for (int i = 0; i < 60; ++i)
        pack += juce::String::charToString ((juce::juce_wchar) (0x3042 + i % 82));
    ASSERT_TRUE (processor->saveUserPreset (name, pack));

    const auto block = save();
    const auto file = processor->currentUserPresetFile;

    processor = std::make_unique<ZentrikAudioProcessor>();
    restore (block);
    EXPECT_EQ (processor->currentUserPresetFile, file);
    // Only one user preset exists here, so the restored selection is the first user ID.
    EXPECT_EQ (processor->selectedPresetId.load(), ZentrikAudioProcessor::firstUserPresetId);
    const auto saved = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());
    const auto again = savedXml();
    ASSERT_NE (saved, nullptr);
    ASSERT_NE (again, nullptr);
    // Each value from the first save is compared with the save after the restore. The tolerance is
    // a millionth of that parameter's range span, since values pass through text and float
    // conversion. For a 20 to 20000 range, that allows about 0.02.
    for (const auto* param : saved->getChildWithTagNameIterator ("PARAM"))
    {
        const auto id = param->getStringAttribute ("id");
        const auto& range = processor->parameters.getParameter (id)->getNormalisableRange();
        EXPECT_NEAR (again->getChildByAttribute ("id", id)->getDoubleAttribute ("value"), param->getDoubleAttribute ("value"),
                     1.0e-6 * (range.end - range.start))
            << id << " " << param->getStringAttribute ("value") << " " << again->getChildByAttribute ("id", id)->getStringAttribute ("value");
    }
}

TEST_F (PluginStateTest, StepPiecesFallBackFieldByField)
{
    struct Case
    {
        const char* piece;
        int note, velocity;
    };
    // Note and velocity fall back separately. "200:0" clamps to 127 and 1. ":90" has no note, so
    // it is a rest at 90. "x:y" reads as 0 and 0, and the velocity is lifted to 1. An empty piece
    // is a rest at 100. Leading digits are read ("12abc" → 12), a third field is ignored, and an
    // oversized note clamps to 127.
    const Case cases[] {
        { "40", 40, 100 }, { ":90", -1, 90 }, { "200:0", 127, 1 }, { "-5:300", -1, 127 }, { " 60:64", 60, 64 },
        { "x:y", 0, 1 }, { "", -1, 100 }, { "+7:+8", 7, 8 }, { "12abc:34def", 12, 34 }, { "99999999999:5", 127, 5 },
        { "1:2:3", 1, 2 },
    };
    for (const auto& c : cases)
    {
        // "50:60" follows each piece, so the tests also check that a bad first piece does not
        // disturb the next one.
        restoreWithSequence ("steps=\"" + juce::String (c.piece) + ",50:60\"");
        EXPECT_EQ (processor->stepNotes[0].load(), c.note) << "'" << c.piece << "'";
        EXPECT_EQ (processor->stepVelocities[0].load(), c.velocity) << "'" << c.piece << "'";
        EXPECT_EQ (processor->stepNotes[1].load(), 50);
        EXPECT_EQ (processor->stepVelocities[1].load(), 60);
        EXPECT_EQ (processor->stepNotes[2].load(), -1) << "steps beyond the text are rests";
        EXPECT_EQ (processor->stepVelocities[63].load(), 100);
    }

    // Ten pairs fill steps 0 to 9, and from step 10 onward every step is a rest.
    restoreWithSequence ("steps=\"1:1,2:2,3:3,4:4,5:5,6:6,7:7,8:8,9:9,10:10\"");
    EXPECT_EQ (processor->stepNotes[9].load(), 10);
    EXPECT_EQ (processor->stepNotes[10].load(), -1);

    // A SEQUENCE with no steps attribute clears the whole pattern. This differs from a state with
    // no SEQUENCE at all, which keeps the pattern.
    restoreWithSequence ("gridBase=\"40\"");
    for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
        EXPECT_EQ (processor->stepNotes[(size_t) i].load(), -1) << "no steps text: all rests";
}

TEST_F (PluginStateTest, GridSettingsAreClamped)
{
    struct Case
    {
        const char* attributes;
        int base, octaves;
    };
    // The octave count is clamped to 3..4 (2 → 3, 7 → 4, junk → 3). The base then drops by 12
    // until base + 12 × octaves ≤ 127. For example, 120 with 3 octaves: the top row of 156 falls
    // to 144, 132 and then 120, leaving a base of 84. Likewise 92 → 80 (top row 116). A negative
    // base becomes 0, and junk reads as 0.
    const Case cases[] {
        { "gridBase=\"120\" gridOctaves=\"2\"", 84, 3 }, // 96 would put the top row at 132
        { "gridBase=\"96\" gridOctaves=\"4\"", 72, 4 },
        { "gridBase=\"91\" gridOctaves=\"3\"", 91, 3 },  // top row 127: still a note
        { "gridBase=\"92\" gridOctaves=\"3\"", 80, 3 },
        { "gridBase=\"-12\" gridOctaves=\"7\"", 0, 4 },
        { "", 36, 3 },
        { "gridBase=\"60\" gridOctaves=\"4\"", 60, 4 },
        { "gridBase=\"junk\" gridOctaves=\"junk\"", 0, 3 },
    };
    for (const auto& c : cases)
    {
        // The grid is set away from its defaults before each restore, so the empty case shows a
        // reset to 36 and 3 rather than the current values being kept.
        processor->gridBase = 24;
        processor->gridOctaves = 4;
        restoreWithSequence (c.attributes);
        EXPECT_EQ (processor->gridBase.load(), c.base) << c.attributes;
        EXPECT_EQ (processor->gridOctaves.load(), c.octaves) << c.attributes;
    }
}

TEST_F (PluginStateTest, WithoutSequenceThePatternStays)
{
    processor->setSequencerStep (0, 70, 70);
    processor->gridBase = 12;
    // With SEQUENCE removed, the steps and grid keep their current values. Step 1 still holds its
    // default 52, and the edited step 0 and grid base stay as set.
    restoreEdited ([] (juce::XmlElement& xml) { xml.removeChildElement (xml.getChildByName ("SEQUENCE"), true); });
    EXPECT_EQ (processor->stepNotes[0].load(), 70);
    EXPECT_EQ (processor->gridBase.load(), 12);
    EXPECT_EQ (processor->stepNotes[1].load(), 52);
}

TEST_F (PluginStateTest, AStateWithoutRouteIsUpgraded)
{
    setReal (*processor, "CUTOFF", 800.0f);
    setReal (*processor, "WAVE2", 2.0f);
    setReal (*processor, "O2_ROUTE", 0.0f);
    const auto withRoute = save();

    // A state lacking O2_ROUTE is upgraded: WAVE2 goes to 0, O2_CUTOFF takes the saved CUTOFF
    // (800), and O2_ROUTE becomes 1.
    restoreEdited ([] (juce::XmlElement& xml) { xml.removeChildElement (xml.getChildByAttribute ("id", "O2_ROUTE"), true); });
    EXPECT_EQ (getReal (*processor, "WAVE2"), 0.0f);
    EXPECT_NEAR (getReal (*processor, "O2_CUTOFF"), 800.0f, 0.5f);
    EXPECT_EQ (getReal (*processor, "O2_ROUTE"), 1.0f);

    restore (withRoute);
    EXPECT_EQ (getReal (*processor, "WAVE2"), 2.0f) << "a state with O2_ROUTE is taken as it is";
    EXPECT_EQ (getReal (*processor, "O2_ROUTE"), 0.0f);
}

TEST_F (PluginStateTest, RootTagIsMatchedIgnoringCase)
{
    setReal (*processor, "CUTOFF", 900.0f);
    const auto xml = savedXml();
    setReal (*processor, "CUTOFF", 5000.0f);

    for (const auto& [tag, accepted] : { std::pair<const char*, bool> { "params", true }, { "OTHER", false } })
    {
        // CUTOFF is reset to 5000 on each pass, so a refused tag shows as 5000 left in place. An
        // accepted tag shows as the saved 900.
        setReal (*processor, "CUTOFF", 5000.0f);
        auto copy = std::make_unique<juce::XmlElement> (*xml);
        copy->setTagName (tag);
        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (*copy, block);
        restore (block);
        EXPECT_NEAR (getReal (*processor, "CUTOFF"), accepted ? 900.0f : 5000.0f, 1.0f) << tag;
    }
    EXPECT_EQ (savedXml()->getTagName(), "PARAMS") << "the state keeps its own spelling";
}

TEST_F (PluginStateTest, DamagedOrForeignBytesChangeNothing)
{
    setReal (*processor, "CUTOFF", 1111.0f);
    processor->setSequencerStep (3, 77, 77);
    const auto good = save();
    const auto reference = good;
    ASSERT_GT (good.getSize(), 16u);

    // Returns a copy of the good block with size bytes replaced at offset. The original is left
    // untouched for the next case.
    auto overwritten = [&] (size_t offset, const void* bytes, size_t size)
    {
        auto block = good;
        std::memcpy (static_cast<char*> (block.getData()) + offset, bytes, size);
        return block;
    };
    auto withLength = [&] (juce::uint32 length)
    {
        // The length field is written little-endian whatever the host's byte order, matching the
        // layout checked above.
        const auto littleEndian = juce::ByteOrder::swapIfBigEndian (length);
        return overwritten (4, &littleEndian, 4);
    };
    juce::MemoryBlock notXml;
    juce::AudioProcessor::copyXmlToBinary (juce::XmlElement ("PARAMS"), notXml);
    // Every byte between the 8-byte header and the trailing zero becomes 'x'. The header stays
    // valid, but the text does not parse.
    std::memset (static_cast<char*> (notXml.getData()) + 8, 'x', notXml.getSize() - 9);

    const juce::String doctype = "<?xml version=\"1.0\"?><!DOCTYPE PARAMS [ <!ENTITY e \"1\"> ]><PARAMS program=\"3\"/>";
    juce::MemoryBlock withDoctype;
    // Built by hand in the state's layout: magic, the UTF-8 byte count, then the text with its
    // zero byte (the + 1). The XML declares an entity in a DOCTYPE, and the test expects that to
    // be refused even though the root is PARAMS.
    withDoctype.append ("VC2!", 4);
    const auto doctypeLength = (juce::uint32) doctype.getNumBytesAsUTF8();
    withDoctype.append (&doctypeLength, 4);
    withDoctype.append (doctype.toRawUTF8(), doctype.getNumBytesAsUTF8() + 1);

    // "header only" keeps the magic and length but drops the text. 0x80000000 is negative when the
    // length is read as a signed 32-bit number. "cut in half" keeps a valid header whose length
    // runs past the end of the block.
    const std::pair<const char*, juce::MemoryBlock> cases[] {
        { "empty", juce::MemoryBlock() },
        { "header only", juce::MemoryBlock (good.getData(), 8) },
        { "no magic", overwritten (0, "XXXX", 4) },
        { "zero length", withLength (0) },
        { "negative length", withLength (0x80000000u) },
        { "not XML", notXml },
        { "cut in half", juce::MemoryBlock (good.getData(), good.getSize() / 2) },
        { "DOCTYPE", withDoctype },
    };

    for (const auto& [what, block] : cases)
    {
        processor->setStateInformation (block.getData(), (int) block.getSize());
        // After each case, a save must still equal the reference, which shows the refused block
        // changed neither values nor steps.
        EXPECT_EQ (save(), reference) << what;
    }
    // A null pointer with a nonzero size must also leave everything as it was.
    processor->setStateInformation (nullptr, 100);
    EXPECT_EQ (save(), reference);
}

TEST_F (PluginStateTest, ProgramOutsideTheBankRestoresAsZero)
{
    // Programs 0 to 215 are accepted. Anything else, or text that is not a number, restores as 0.
    // The selected ID is the program plus one, so 12 → 13 and every refused case → 1.
    const std::pair<const char*, int> cases[] { { "216", 0 }, { "-1", 0 }, { "99999", 0 }, { "215", 215 }, { "abc", 0 }, { "12", 12 } };
    for (const auto& [text, expected] : cases)
    {
        restoreEdited ([&] (juce::XmlElement& xml) { xml.setAttribute ("program", text); });
        EXPECT_EQ (processor->getCurrentProgram(), expected) << text;
        EXPECT_EQ (processor->selectedPresetId.load(), expected + 1) << text;
    }
}

TEST_F (PluginStateTest, UserPresetPathsOutsideThePresetFolderAreAbsent)
{
    ASSERT_TRUE (processor->saveUserPreset ("Lead", "Pack"));
    const auto listed = processor->selectedPresetId.load();
    // Writes a file outside the preset folder, so a refused path may name a file that exists.
    home.root.getChildFile ("x.k74preset").replaceWithText ("outside");

    // A backslash is taken as a separator. Paths that climb out with "..", absolute paths, a
    // leading "./" and a path of 20000 × 2 + 14 = 40014 characters are all refused.
    const std::pair<juce::String, bool> cases[] {
        { "Pack/Lead.k74preset", true },
        { "Pack\\Lead.k74preset", true },
        { "../../x.k74preset", false },
        { "Pack/../../../x.k74preset", false },
        { "/etc/passwd", false },
        { "./Pack/Lead.k74preset", false },
        // Longer than any path a system opens (Windows' longest is 32,767 characters).
        { juce::String::repeatedString ("a/", 20000) + "Lead.k74preset", false },
    };
    for (const auto& [path, inside] : cases)
    {
        restoreEdited ([&] (juce::XmlElement& xml)
        {
            xml.setAttribute ("program", 4);
            xml.setAttribute ("userPreset", path);
        });
        if (inside)
        {
            EXPECT_EQ (processor->currentUserPresetFile, presetFolder().getChildFile ("Pack/Lead.k74preset")) << path.substring (0, 80);
            EXPECT_EQ (processor->selectedPresetId.load(), listed) << path.substring (0, 80);
        }
        else
        {
            EXPECT_EQ (processor->currentUserPresetFile, juce::File()) << path.substring (0, 80);
            // For a refused path, the file is cleared and the selection falls back to the program
            // set in the edit: 4 + 1 = 5.
            EXPECT_EQ (processor->selectedPresetId.load(), 5) << path.substring (0, 80);
        }
    }

    // A path inside the folder that the list does not hold: nothing selected, the path kept. A
    // leading "~" names a folder of that name inside, not the home folder.
    for (const auto* path : { "Pack/Gone.k74preset", "~/x.k74preset" })
    {
        restoreEdited ([&] (juce::XmlElement& xml) { xml.setAttribute ("userPreset", path); });
        // ID 0 means no entry is selected, not even the factory program, while the path is still
        // kept.
        EXPECT_EQ (processor->selectedPresetId.load(), 0) << path;
        EXPECT_EQ (processor->currentUserPresetFile.getRelativePathFrom (presetFolder()), path) << path;
        EXPECT_TRUE (processor->currentUserPresetFile.isAChildOf (presetFolder())) << path;
    }
}

#if ! JUCE_WINDOWS
// Here a backslash is a character of a name, not a separator as in a state saved on Windows: a
// listed preset whose folder and name hold one comes back selected.
TEST_F (PluginStateTest, APresetWhoseNamesHoldBackslashesComesBackSelected)
{
    // Writes a preset whose folder and file name hold backslashes. After the rescan, it is the
    // only listed user preset, at index 0.
    writeFile ("Back\\slash/Lead\\2.k74preset", presettest::presetText ({}));
    processor->rescanUserPresets();
    ASSERT_TRUE (processor->loadUserPreset (0));
    const auto file = processor->currentUserPresetFile;
    ASSERT_EQ (file.getFileName(), "Lead\\2.k74preset");
    const auto block = save();

    processor = std::make_unique<ZentrikAudioProcessor>();
    restore (block);
    EXPECT_EQ (processor->currentUserPresetFile, file);
    EXPECT_EQ (processor->selectedPresetId.load(), ZentrikAudioProcessor::firstUserPresetId);
}
#endif

// A selected preset whose path the restore's check would refuse (longer than any path the store
// can list here, as Windows' long paths can be) is left out of the state: the state the product
// writes always restores, with every value.
TEST_F (PluginStateTest, ASelectionThatCannotBeStoredIsLeftOutAndEveryValueRestores)
{
    processor->loadFactoryPreset (12);
    setReal (*processor, "CUTOFF", 1234.0f);
    // Forty folders, each of 255 quote characters plus a slash, give 40 × 256 = 10240 characters
    // before the file name.
    const auto folders = juce::String::repeatedString (juce::String::repeatedString ("\"", 255) + "/", 40);
    processor->currentUserPresetFile = presetFolder().getChildFile (folders + "Deep.k74preset");
    // The selection is forced to a user ID for a file that does not exist in the list.
    processor->selectedPresetId = ZentrikAudioProcessor::firstUserPresetId;

    const auto block = save();
    const auto xml = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());
    ASSERT_NE (xml, nullptr);
    EXPECT_TRUE (xml->hasAttribute ("userPreset"));
    EXPECT_EQ (xml->getStringAttribute ("userPreset"), "");

    processor = std::make_unique<ZentrikAudioProcessor>();
    restore (block);
    EXPECT_FLOAT_EQ (getReal (*processor, "CUTOFF"), 1234.0f);
    EXPECT_EQ (processor->getCurrentProgram(), 12);
    // Program 12 restores with the selected ID 13, the same form as the factory program, since the
    // user selection was left out.
    EXPECT_EQ (processor->selectedPresetId.load(), 13);
    EXPECT_EQ (save(), block);
}

// A value is read as a preset's is: a number beyond the range, infinities included, as the range's
// end; only NaN, which no range holds, and a missing value give the default.
TEST_F (PluginStateTest, ValuesBeyondTheRangeRestoreAsItsEnd)
{
    enum class Expect
    {
        lowest,
        highest,
        byDefault
    };
    const std::tuple<const char*, const char*, Expect> cases[] {
        { "CUTOFF", "nan", Expect::byDefault },    { "O2_CUTOFF", "-nan", Expect::byDefault }, { "DRIVE", nullptr, Expect::byDefault },
        { "RESO", "inf", Expect::highest },        { "ATTACK", "-1e999", Expect::lowest },     { "DECAY", "1e39", Expect::highest },
        { "PW", "1e308", Expect::highest },        { "F_ATTACK", "-1e39", Expect::lowest },    { "SUSTAIN", "-inf", Expect::lowest },
    };
    for (const auto& [id, value, expect] : cases)
        setReal (*processor, id, presettest::snapped (*processor, id, 0.5f));

    restoreEdited ([&] (juce::XmlElement& xml)
    {
        for (const auto& [id, value, expect] : cases)
        {
            auto* param = xml.getChildByAttribute ("id", id);
            // A null value removes the attribute, covering the missing-value case.
            if (value != nullptr)
                param->setAttribute ("value", value);
            else
                param->removeAttribute ("value");
        }
    });

    for (const auto& [id, value, expect] : cases)
    {
        const auto& range = processor->parameters.getParameter (id)->getNormalisableRange();
        // Expected values: the range start for "lowest", the range end for "highest", otherwise
        // the parameter's default.
        const auto expected = expect == Expect::lowest ? range.start : expect == Expect::highest ? range.end : getDefault (*processor, id);
        EXPECT_FLOAT_EQ (getReal (*processor, id), expected) << id << " = " << (value != nullptr ? value : "(missing)");
    }
}

namespace
{
// Counts the value changes each parameter reports to the host.
class ChangeCounter final : private juce::AudioProcessorParameter::Listener
{
public:
    // Adds this listener to every parameter, and the destructor removes it from every parameter.
    // The counter holds a reference to the processor, so it must be destroyed before the
    // processor.
    explicit ChangeCounter (juce::AudioProcessor& processorToWatch) : processor (processorToWatch)
    {
        for (auto* parameter : processor.getParameters())
            parameter->addListener (this);
    }

    ~ChangeCounter() override
    {
        for (auto* parameter : processor.getParameters())
            parameter->removeListener (this);
    }

    juce::StringArray changed;

private:
    // The index is the parameter's position in getParameters and is used to find its ID. Each
    // report appends, so a parameter reported twice appears twice.
    void parameterValueChanged (int index, float) override
    {
        changed.add (dynamic_cast<juce::RangedAudioParameter*> (processor.getParameters()[index])->getParameterID());
    }
    // Gestures are not counted, only value changes.
    void parameterGestureChanged (int, bool) override {}

    juce::AudioProcessor& processor;
};
} // namespace

// A host may leave any raw value on any parameter. Restoring a state then tells the host of a change
// only where the value it reads back differs: never for a state saved from the same values, and
// for switches left between their two steps only those switches.
TEST_F (PluginStateTest, ARestoreReportsOnlyRealChanges)
{
    // A fixed seed makes all 20 rounds of raw values reproducible.
    juce::Random random (74);
    for (int round = 0; round < 20; ++round)
    {
        for (auto* parameter : processor->getParameters())
            parameter->setValueNotifyingHost (random.nextFloat());
        const auto block = save();

        juce::StringArray between;
        std::map<juce::String, float> expected;
        for (auto* parameter : processor->getParameters())
        {
            auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
            const bool stepped = ranged->getNormalisableRange().interval > 0.0f;
            // Converting to the real value and back moves a stepped parameter onto its nearest
            // step. If that differs from the raw value, the host left it between steps, and only
            // those parameters should report a change.
            const float onGrid = ranged->convertTo0to1 (ranged->convertFrom0to1 (parameter->getValue()));
            if (stepped && onGrid != parameter->getValue())
                between.add (ranged->getParameterID());
            // A stepped parameter is expected to read back on its step, and a continuous one at
            // exactly its raw value.
            expected[ranged->getParameterID()] = stepped ? onGrid : parameter->getValue();
        }

        {
            ChangeCounter counter (*processor);
            restore (block);
            // Both lists follow getParameters order, so the order of reports is checked as well as
            // the set. The inner scope removes the listeners before the values are compared.
            EXPECT_EQ (counter.changed, between) << round;
        }
        for (auto* parameter : processor->getParameters())
        {
            const auto id = dynamic_cast<juce::RangedAudioParameter*> (parameter)->getParameterID();
            EXPECT_EQ (parameter->getValue(), expected.at (id)) << id;
        }

        ChangeCounter counter (*processor);
        // Restoring a save of the state just restored must report no change at all.
        restore (save());
        EXPECT_TRUE (counter.changed.isEmpty()) << counter.changed.joinIntoString (" ");
    }
}
