// What the preset dialogs say when a save or an import cannot be done: each message names its
// cause (another program saving in the pack, a file too large to be a pack, no documents folder),
// never the disk for what is not the disk's fault.
#include "presets/PresetXmlFile.h"
#include "support/PresetBarRig.h"

using namespace presetbartest;

using PresetCauseMessagesTest = PresetBarRig;

#if JUCE_LINUX || JUCE_BSD
// Another program holds the pack folder's lock for longer than a write waits (it has stopped, or
// saves a great deal): the save and the import say so and ask to try again.
TEST_F (PresetCauseMessagesTest, AnotherProgramSavingIsNamed)
{
    ASSERT_TRUE (processor->saveUserPreset ("One", "Held"));
    ASSERT_TRUE (processor->saveUserPreset ("Two", "Held"));
    const auto packFile = home.documents.getChildFile ("Held.k74pack");
    ASSERT_TRUE (store().exportPack ("Held", packFile));
    const auto folder = presetFolder().getChildFile ("Held");
    ASSERT_TRUE (folder.getChildFile ("One.k74preset").deleteFile() && folder.getChildFile ("Two.k74preset").deleteFile());
    processor->rescanUserPresets();

    const platform::ScopedFolderWriteLock held (folder);
    ASSERT_TRUE (held.isHeld());

    saveThroughDialog ("Three", "Held");
    ASSERT_NE (openDialog(), nullptr);
    EXPECT_EQ (messageOf (*openDialog()),
               "Sorry, the preset could not be saved: another program is saving in its pack. Please try again.");
    answer (1);

    editor->importFileChosen (packFile);
    ASSERT_NE (openDialog(), nullptr);
    EXPECT_EQ (messageOf (*openDialog()),
               "This file holds 2 presets, but none could be saved: another program is saving in the pack. Please try again.");
    answer (1);
    EXPECT_EQ (store().getNumPresets(), 0);
}
#endif

// A pack one byte over the 16 MiB a pack can be, holding valid presets, is refused as too large,
// not as a file without presets.
TEST_F (PresetCauseMessagesTest, APackOverTheLimitIsNamedTooLarge)
{
    const auto preset = processor->userPresets.createPresetXml ("P", "Big")->toString (juce::XmlElement::TextFormat().withoutHeader());
    const juce::String start ("<CORVANE74_PACK name=\"Big\" version=\"1\">"), end ("</CORVANE74_PACK>");
    const auto presetBytes = (juce::int64) preset.getNumBytesAsUTF8();
    const auto presets = (presetfiles::maxFileBytes - (juce::int64) (start.getNumBytesAsUTF8() + end.getNumBytesAsUTF8())) / presetBytes;
    ASSERT_LE (presets, UserPresetStore::maxPresetsPerPack);

    const auto packFile = home.documents.getChildFile ("Big.k74pack");
    {
        juce::FileOutputStream out (packFile);
        ASSERT_TRUE (out.openedOk());
        out << start;
        for (juce::int64 i = 0; i < presets; ++i)
            out << preset;
        // Blanks between the presets and the end make the file one byte too large.
        out.writeRepeatedByte (' ', (size_t) (presetfiles::maxFileBytes + 1 - out.getPosition() - (juce::int64) end.getNumBytesAsUTF8()));
        out << end;
    }
    ASSERT_EQ (packFile.getSize(), presetfiles::maxFileBytes + 1);

    editor->importFileChosen (packFile);
    ASSERT_NE (openDialog(), nullptr);
    EXPECT_EQ (messageOf (*openDialog()), "This file is larger than the 16 MiB a pack can be, so nothing was imported.");
    answer (1);
    EXPECT_EQ (store().getNumPresets(), 0);
}

#if JUCE_LINUX || JUCE_BSD
// Neither a documents folder nor a home can be found (values that are not text): the messages say
// so instead of ending in an empty path.
TEST_F (PresetCauseMessagesTest, NoDocumentsFolderIsNamed)
{
    const auto packFile = home.documents.getChildFile ("Solo.k74preset");
    ASSERT_TRUE (packFile.replaceWithText (presettest::presetText ({ { "CUTOFF", "900" } })));
    home.setBytes ("XDG_DOCUMENTS_DIR", "/tmp/a\x80" "b");
    home.setBytes ("HOME", home.root.getFullPathName().toStdString() + "\xc0\xaf");
    ASSERT_EQ (UserPresetStore::getPresetFolder(), juce::File());

    saveThroughDialog ("Lost", "Nowhere");
    ASSERT_NE (openDialog(), nullptr);
    EXPECT_EQ (messageOf (*openDialog()), "Sorry, the preset could not be saved: no documents folder could be found.");
    answer (1);

    editor->importFileChosen (packFile);
    ASSERT_NE (openDialog(), nullptr);
    EXPECT_EQ (messageOf (*openDialog()), "Sorry, nothing could be imported: no documents folder could be found.");
    answer (1);
}
#endif
