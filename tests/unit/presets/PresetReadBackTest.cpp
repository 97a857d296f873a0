// What the store writes reads back through the reader's whole check, tried with what users write
// (long names in non-Latin scripts, every value edited, packs of hundreds of presets); and what
// the reader takes from outside is bounded by what each format holds.
#include "support/PresetTestRig.h"

#include "presets/PresetXmlFile.h"

#include <gtest/gtest.h>

using presettest::getReal;
using presettest::setReal;

namespace
{
class PresetReadBackTest : public presettest::PresetRig
{
protected:
    // Every parameter away from its default, most of them to values with many digits.
    void editEveryValue()
    {
        const auto& parameters = processor->getParameters();
        for (int i = 0; i < parameters.size(); ++i)
            parameters[i]->setValueNotifyingHost (0.1234567f + 0.7654321f * (float) ((i * 37) % 101) / 101.0f);
    }

    // `count` presets of `pack` named by `nameOf`: the first saved as a user saves, the others
    // copies of its file, as a user's folder fills over time.
    void fillPack (const juce::String& pack, int count, const std::function<juce::String (int)>& nameOf)
    {
        ASSERT_TRUE (processor->saveUserPreset (nameOf (0), pack));
        const auto first = UserPresetStore::getSaveFile (nameOf (0), pack);
        for (int i = 1; i < count; ++i)
            ASSERT_TRUE (first.copyFileTo (UserPresetStore::getSaveFile (nameOf (i), pack))) << i;
        processor->rescanUserPresets();
        ASSERT_EQ (store().getNumPresets(), count);
    }
};

// `count` characters of one script: `span` code points from `first`, in a scrambled order.
juce::String script (juce::juce_wchar first, int span, int count, int seed)
{
    juce::String text;
    for (int i = 0; i < count; ++i)
        text += juce::String::charToString (first + (juce::juce_wchar) ((i * 7 + seed * 13) % span));
    return text;
}

// `number` in `digits` decimal places of a script's own digits.
juce::String digitsOf (juce::juce_wchar zero, int number, int digits)
{
    juce::String text;
    for (int place = 0; place < digits; ++place, number /= 10)
        text = juce::String::charToString (zero + (juce::juce_wchar) (number % 10)) + text;
    return text;
}

juce::String presetWith (const juce::String& params, const juce::String& rootAttributes = {})
{
    return "<CORVANE74_PRESET name=\"P\" pack=\"Outside\"" + rootAttributes + "><PARAMS>" + params + "</PARAMS></CORVANE74_PRESET>";
}
} // namespace

// The framework writes every character beyond ASCII as an entity, which the reader's entity
// budget once counted over the whole file: such packs exported and then imported nothing.
TEST_F (PresetReadBackTest, PacksOfLongNamesInAnyScriptExportAndImportWhole)
{
    struct Case
    {
        const char* what;
        juce::String pack;
        int count;
        std::function<juce::String (int)> nameOf;
        bool everyValueEdited;
    };
    const Case cases[] {
        { "400 Arabic names of 95 characters", script (0x0628, 34, 30, 1), 400,
          [] (int i) { return script (0x0628, 34, 91, i) + digitsOf (0x0660, i, 4); }, true },
        { "1,000 Japanese names of 40 characters", script (0x3042, 82, 12, 2), 1000,
          [] (int i) { return script (0x3042, 82, 36, i) + digitsOf (0xff10, i, 4); }, false },
    };

    for (const auto& c : cases)
    {
        testhome::ScopedTestHome mine;
        processor = std::make_unique<ZentrikAudioProcessor>();
        if (c.everyValueEdited)
            editEveryValue();
        const auto cutoff = getReal (*processor, "CUTOFF");
        fillPack (c.pack, c.count, c.nameOf);

        const auto packFile = mine.root.getChildFile ("Travel.k74pack");
        ASSERT_TRUE (store().exportPack (c.pack, packFile)) << c.what;
        juce::MemoryBlock bytes;
        ASSERT_TRUE (packFile.loadFileAsData (bytes));
        const auto names = listing();

        // Another machine.
        processor.reset();
        testhome::ScopedTestHome other;
        processor = std::make_unique<ZentrikAudioProcessor>();
        const auto carried = other.root.getChildFile ("Travel.k74pack");
        ASSERT_TRUE (carried.replaceWithData (bytes.getData(), bytes.getSize()));
        EXPECT_EQ (processor->importPresetFile (carried), c.count) << c.what << ", " << (int) bytes.getSize() << " bytes";
        EXPECT_EQ (listing(), names) << c.what;
        ASSERT_TRUE (processor->loadUserPreset (c.count - 1)) << c.what;
        EXPECT_FLOAT_EQ (getReal (*processor, "CUTOFF"), cutoff) << c.what;
        processor.reset();
    }
}

// Any presets the store lists export together, up to the pack's preset count and size, and import
// back: a preset may use up its own document's names and nodes, which a pack of many would
// exceed, so the export carries what the reader uses of each preset, not what else it holds.
TEST_F (PresetReadBackTest, WhatTheStoreListsExportsAndImportsBackWithinThePacksLimits)
{
    struct Case
    {
        const char* what;
        int count;
        std::function<juce::String (int)> extraOf; // more elements in the preset's PARAMS
    };
    const Case cases[] {
        { "two presets of 127 distinct names each", 2,
          [] (int preset)
          {
              // 8 names of the format, "E" and 118 attribute names of this preset's own.
              juce::String text;
              for (int element = 0; element < 4; ++element)
              {
                  text << "<E";
                  for (int i = element * 30; i < juce::jmin (118, element * 30 + 30); ++i)
                      text << " p" << preset << "_" << i << "=\"1\"";
                  text << "/>";
              }
              return text;
          } },
        { "132 presets of 4,000 elements each", 132,
          [] (int) { return juce::String::repeatedString ("<PARAM id=\"RESO\" value=\"0.5\"/>", 3998); } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        testhome::ScopedTestHome mine;
        processor = std::make_unique<ZentrikAudioProcessor>();
        for (int i = 0; i < c.count; ++i)
        {
            const auto file = mine.presetFolder().getChildFile ("Odd/P" + juce::String (i) + ".k74preset");
            file.getParentDirectory().createDirectory();
            ASSERT_TRUE (file.replaceWithText (presetWith ("<PARAM id=\"CUTOFF\" value=\"" + juce::String (1000 + i) + "\"/>" + c.extraOf (i))));
        }
        processor->rescanUserPresets();
        ASSERT_EQ (store().getNumPresets(), c.count);
        for (int i = 0; i < c.count; ++i)
            ASSERT_TRUE (processor->loadUserPreset (i)) << "the store takes each of them";

        const auto packFile = mine.root.getChildFile ("Odd.k74pack");
        const auto exported = store().exportPackReporting ("Odd", packFile);
        EXPECT_TRUE (exported.written);
        if (! exported.written)
            continue;
        const auto names = listing();

        processor.reset();
        testhome::ScopedTestHome other;
        processor = std::make_unique<ZentrikAudioProcessor>();
        EXPECT_EQ (processor->importPresetFile (packFile), c.count);
        EXPECT_EQ (listing(), names);
        for (int i = 0; i < c.count; ++i)
        {
            ASSERT_TRUE (processor->loadUserPreset (indexOf ("Odd", "P" + juce::String (i))));
            EXPECT_FLOAT_EQ (getReal (*processor, "CUTOFF"), presettest::snapped (*processor, "CUTOFF", 1000.0f + (float) i)) << i;
        }
        processor.reset();
    }
}

// A pack of more presets than an import takes is not written, and the result says so.
TEST_F (PresetReadBackTest, APackOfMorePresetsThanAnImportTakesIsNotExported)
{
    for (int i = 0; i <= UserPresetStore::maxPresetsPerPack; ++i)
    {
        const auto file = presetFolder().getChildFile ("Many/P" + juce::String (i) + ".k74preset");
        file.getParentDirectory().createDirectory();
        ASSERT_TRUE (file.replaceWithText (presetWith ("<PARAM id=\"CUTOFF\" value=\"900\"/>")));
    }
    processor->rescanUserPresets();
    const auto packFile = home.root.getChildFile ("Many.k74pack");
    const auto result = store().exportPackReporting ("Many", packFile);
    EXPECT_FALSE (result.written);
    EXPECT_TRUE (result.tooManyPresets);
    EXPECT_EQ (result.presets, UserPresetStore::maxPresetsPerPack + 1);
    EXPECT_FALSE (packFile.exists());

    ASSERT_TRUE (presetFolder().getChildFile ("Many/P0.k74preset").deleteFile());
    processor->rescanUserPresets();
    EXPECT_TRUE (store().exportPack ("Many", packFile)) << "one fewer is a pack";
}

// Every writer runs the reader's whole check on its text, not only its size: what would not read
// back is not written, and the store reports the failure.
TEST_F (PresetReadBackTest, WritesThatWouldNotReadBackFailAndLeaveNothing)
{
    // A name of 2,000 Japanese characters: its entities alone would cost the parser seconds.
    const auto before = listing();
    EXPECT_FALSE (processor->saveUserPreset (script (0x3042, 82, 2000, 0), "Long"));
    EXPECT_EQ (listing(), before);
    EXPECT_FALSE (presetFolder().getChildFile ("Long").exists() && presetFolder().getChildFile ("Long").getNumberOfChildFiles (juce::File::findFiles) > 0);

    // Three presets that each read back and bring more distinct names together than a pack holds:
    // the pack carries what their loads read, which fits.
    const auto extra = [] (const char* prefix)
    {
        juce::String attributes;
        for (int i = 0; i < 30; ++i)
            attributes << " " << prefix << i << "=\"1\"";
        return attributes;
    };
    for (const auto* prefix : { "a", "b", "c" })
        writeFile ("Crowd/" + juce::String (prefix) + ".k74preset",
                   presetWith ("<PARAM id=\"CUTOFF\" value=\"100\"" + extra (prefix) + "/>", extra (juce::String (prefix).toUpperCase().toRawUTF8())));
    processor->rescanUserPresets();
    ASSERT_EQ (store().getNumPresets(), 3);
    ASSERT_TRUE (processor->loadUserPreset (0));

    const auto packFile = home.root.getChildFile ("Crowd.k74pack");
    EXPECT_TRUE (store().exportPack ("Crowd", packFile));
    presetFolder().getChildFile ("Crowd").deleteRecursively();
    EXPECT_EQ (processor->importPresetFile (packFile), 3);
}

// A preset holds root, PARAMS and PARAM. One level deeper it would make a pack one level too deep
// for the reader: it is neither imported nor loaded, and an export leaves it out.
TEST_F (PresetReadBackTest, APresetDeeperOrLargerThanItsFormatIsNeitherImportedNorLoaded)
{
    const auto deeper = presetWith ("<PARAM id=\"CUTOFF\" value=\"100\"><X/></PARAM>");
    const auto larger = presetWith (juce::String::repeatedString ("<PARAM id=\"CUTOFF\" value=\"100\"/>", 4095));
    const auto fitting = presetWith (juce::String::repeatedString ("<PARAM id=\"CUTOFF\" value=\"100\"/>", 4094));

    EXPECT_EQ (processor->importPresetFile (outsideFile ("deeper.k74preset", deeper)), 0);
    EXPECT_EQ (processor->importPresetFile (outsideFile ("larger.k74preset", larger)), 0);
    EXPECT_EQ (processor->importPresetFile (outsideFile ("pack.k74pack", "<CORVANE74_PACK name=\"Outside\">" + deeper + "</CORVANE74_PACK>")), 0);
    EXPECT_EQ (store().getNumPresets(), 0);
    EXPECT_EQ (processor->importPresetFile (outsideFile ("fitting.k74preset", fitting)), 1);

    setReal (*processor, "CUTOFF", 555.0f);
    writeFile ("D/Deeper.k74preset", deeper);
    writeFile ("D/Larger.k74preset", larger);
    writeFile ("D/Plain.k74preset", presetWith ("<PARAM id=\"CUTOFF\" value=\"100\"/>"));
    processor->rescanUserPresets();
    EXPECT_FALSE (processor->loadUserPreset (indexOf ("D", "Deeper")));
    EXPECT_FALSE (processor->loadUserPreset (indexOf ("D", "Larger")));
    EXPECT_NEAR (getReal (*processor, "CUTOFF"), 555.0f, 0.5f);

    const auto exported = home.root.getChildFile ("D.k74pack");
    ASSERT_TRUE (store().exportPack ("D", exported));
    const auto written = presetfiles::readXmlFile (exported, presetfiles::Format::pack);
    ASSERT_NE (written, nullptr);
    ASSERT_EQ (written->getNumChildElements(), 1);
    EXPECT_EQ (written->getChildElement (0)->getStringAttribute ("name"), "Plain");
}

// Files that pass for well-formed XML but would hold the message thread for a minute or more: more
// distinct names or more elements than a pack holds are refused before they are parsed.
TEST_F (PresetReadBackTest, FilesHoldingMoreThanTheirFormatAreRefusedUnparsed)
{
    juce::MemoryOutputStream distinct;
    distinct << "<CORVANE74_PACK name=\"Names\"><CORVANE74_PRESET name=\"P\"><PARAMS>";
    for (int element = 0; element < 16000; ++element)
    {
        distinct << "<PARAM";
        for (int attribute = 0; attribute < 32; ++attribute)
            distinct << " n" << element << "_" << attribute << "=\"1\"";
        distinct << "/>";
    }
    distinct << "</PARAMS></CORVANE74_PRESET></CORVANE74_PACK>";

    const std::pair<const char*, juce::String> cases[] {
        { "names.k74pack", distinct.toString() },
        { "names.k74preset", distinct.toString().fromFirstOccurrenceOf ("\">", false, false).upToLastOccurrenceOf ("</CORVANE74_PACK>", false, false) },
        { "elements.k74pack", "<CORVANE74_PACK name=\"Empty\">" + juce::String::repeatedString ("<a/>", 4 * 1024 * 1024 - 16) + "</CORVANE74_PACK>" },
    };
    for (const auto& [name, text] : cases)
    {
        const auto file = outsideFile (name, text);
        ASSERT_LE (file.getSize(), presetfiles::maxFileBytes) << name;
        EXPECT_EQ (processor->importPresetFile (file), 0) << name;
        EXPECT_EQ (presetfiles::readXmlFile (file, presetfiles::Format::pack), nullptr) << name;
    }
    EXPECT_FALSE (presetFolder().exists()) << "refused unread: no pack folder was made";
}
