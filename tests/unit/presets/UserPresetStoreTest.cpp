// The user preset store through the processor: listing, sorting and naming rules, save, load,
// delete, and the selection that follows every change.
#include "support/PresetTestRig.h"

#include "presets/PresetFileNames.h"

#include <gtest/gtest.h>

#include <limits>

using presettest::getDefault;
using presettest::getReal;
using presettest::presetText;
using presettest::setReal;

namespace
{
class UserPresetStoreTest : public presettest::PresetRig
{
};
} // namespace

TEST_F (UserPresetStoreTest, AMissingOrEmptyFolderListsNothing)
{
    store().rescan();
    EXPECT_EQ (store().getNumPresets(), 0);
    EXPECT_TRUE (store().getPackNames().isEmpty());
    EXPECT_FALSE (presetFolder().exists()) << "scanning creates nothing";

    presetFolder().createDirectory();
    store().rescan();
    EXPECT_EQ (store().getNumPresets(), 0);
}

TEST_F (UserPresetStoreTest, ListsPacksAndNamesSorted)
{
    writeFile ("x.k74preset", presetText ({}));
    writeFile ("Lead/Mono.k74preset", presetText ({}));
    writeFile ("bass/a.b.k74preset", presetText ({}));
    writeFile ("bass/Acid.k74preset", presetText ({}));
    writeFile ("A/B/deep.k74preset", presetText ({}));
    writeFile ("Lead/notes.txt", "not a preset");
    writeFile ("Lead/Upper.K74PRESET", presetText ({})); // the extension is matched as the platform does
    store().rescan();

    const juce::StringArray expected { "B/deep", "bass/a.b", "bass/Acid", "Lead/Mono", "My Presets/x" };
    EXPECT_EQ (listing(), expected);
    EXPECT_EQ (store().getPackNames(), (juce::StringArray { "B", "bass", "Lead", "My Presets" }));
    EXPECT_EQ (store().getPresets()[0].path, presetFolder().getChildFile ("A/B/deep.k74preset"));
}

TEST_F (UserPresetStoreTest, SaveCleansNamesAndRefusesBlankOnes)
{
    struct Case
    {
        const char* name;
        const char* pack;
        const char* expectedFile; // relative to the preset folder; null: refused
        const char* listed;       // pack/name
        const char* packAttribute;
    };
    const Case cases[] {
        { "Lead?", "My:Pack", "MyPack/Lead.k74preset", "MyPack/Lead", "My:Pack" },
        { "  Pad  ", "  Keys ", "Keys/Pad.k74preset", "Keys/Pad", "Keys" },
        { "Empty pack", "", "My Presets/Empty pack.k74preset", "My Presets/Empty pack", "" },
        { "   ", "Bass", nullptr, nullptr, nullptr },
        { "..", "Bass", nullptr, nullptr, nullptr },
        { "?*:", "Bass", nullptr, nullptr, nullptr },
    };

    for (const auto& c : cases)
    {
        const auto before = listing();
        const auto file = store().savePreset (c.name, c.pack);
        if (c.expectedFile == nullptr)
        {
            EXPECT_EQ (file, juce::File()) << c.name;
            EXPECT_EQ (listing(), before) << c.name;
            continue;
        }

        EXPECT_EQ (file, presetFolder().getChildFile (c.expectedFile)) << c.name;
        EXPECT_TRUE (listing().contains (c.listed)) << c.name;
        const auto xml = juce::parseXML (file);
        ASSERT_NE (xml, nullptr);
        EXPECT_EQ (xml->getStringAttribute ("name"), juce::String (c.name).trim());
        EXPECT_EQ (xml->getStringAttribute ("pack"), juce::String (c.packAttribute));
    }
}

TEST_F (UserPresetStoreTest, SaveAndLoadBringBackTheSound)
{
    setReal (*processor, "CUTOFF", 1234.0f);
    setReal (*processor, "WAVE1", 5.0f);
    setReal (*processor, "O2_ROUTE", 0.0f);
    setReal (*processor, "O2_CUTOFF", 5000.0f);
    ASSERT_TRUE (processor->saveUserPreset ("Round", "Trip"));
    EXPECT_EQ (processor->currentUserPresetFile, presetFolder().getChildFile ("Trip/Round.k74preset"));
    EXPECT_EQ (processor->selectedPresetId.load(), 10000 + indexOf ("Trip", "Round"));

    processor->loadFactoryPreset (1);
    EXPECT_EQ (processor->currentUserPresetFile, juce::File());
    const int program = processor->getCurrentProgram();

    ASSERT_TRUE (processor->loadUserPreset (indexOf ("Trip", "Round")));
    EXPECT_NEAR (getReal (*processor, "CUTOFF"), 1234.0f, 0.5f);
    EXPECT_EQ (getReal (*processor, "WAVE1"), 5.0f);
    EXPECT_EQ (getReal (*processor, "O2_ROUTE"), 0.0f);
    EXPECT_NEAR (getReal (*processor, "O2_CUTOFF"), 5000.0f, 1.0f);
    EXPECT_EQ (processor->getCurrentProgram(), program) << "a user preset leaves the program alone";
    EXPECT_EQ (processor->selectedPresetId.load(), 10000 + indexOf ("Trip", "Round"));
}

TEST_F (UserPresetStoreTest, LoadSetsMissingParametersToDefaultsKeepsPerformanceAndUpgrades)
{
    setReal (*processor, "SEQ_LEN", 5.0f);
    setReal (*processor, "RIBBON_RANGE", 0.0f);
    setReal (*processor, "ARP_LATCH", 1.0f);
    setReal (*processor, "RESO", 0.9f);
    setReal (*processor, "WAVE2", 2.0f);

    writeFile ("Old/Single.k74preset", presetText ({ { "CUTOFF", "800" }, { "PW", "0.3" }, { "WAVE2", "2" },
                                                     { "SEQ_LEN", "1" }, { "ARP_LATCH", "0" }, { "NOT_AN_ID", "5" },
                                                     { "CUTOFF", "100" } }));
    writeFile ("Old/Routed.k74preset", presetText ({ { "O2_ROUTE", "0" }, { "WAVE2", "2" }, { "O2_CUTOFF", "3000" } }));
    processor->rescanUserPresets();

    ASSERT_TRUE (processor->loadUserPreset (indexOf ("Old", "Single")));
    EXPECT_NEAR (getReal (*processor, "CUTOFF"), 800.0f, 0.5f) << "the first PARAM of an id counts";
    EXPECT_FLOAT_EQ (getReal (*processor, "RESO"), getDefault (*processor, "RESO"));
    EXPECT_EQ (getReal (*processor, "SEQ_LEN"), 5.0f);
    EXPECT_EQ (getReal (*processor, "RIBBON_RANGE"), 0.0f);
    EXPECT_EQ (getReal (*processor, "ARP_LATCH"), 1.0f);
    // Upgraded: layers 2 and 3 follow layer 1, and the supersaw on layer 2 becomes a saw.
    EXPECT_NEAR (getReal (*processor, "O2_CUTOFF"), 800.0f, 0.5f);
    EXPECT_NEAR (getReal (*processor, "O3_PW"), getReal (*processor, "PW"), 1.0e-6f);
    EXPECT_EQ (getReal (*processor, "O2_ROUTE"), 1.0f);
    EXPECT_EQ (getReal (*processor, "WAVE2"), 0.0f);

    ASSERT_TRUE (processor->loadUserPreset (indexOf ("Old", "Routed")));
    EXPECT_EQ (getReal (*processor, "WAVE2"), 2.0f) << "a preset with O2_ROUTE is not upgraded";
    EXPECT_NEAR (getReal (*processor, "O2_CUTOFF"), 3000.0f, 1.0f);
    EXPECT_EQ (getReal (*processor, "O2_ROUTE"), 0.0f);
}

TEST_F (UserPresetStoreTest, LoadOfUnreadableOrEmptyFiles)
{
    setReal (*processor, "CUTOFF", 700.0f);
    writeFile ("P/broken.k74preset", "<CORVANE74_PRESET><PARAMS>");
    writeFile ("P/noparams.k74preset", "<OTHER name=\"x\"/>");
    processor->rescanUserPresets();
    ASSERT_EQ (store().getNumPresets(), 2) << "unreadable files are still listed";

    const auto selected = processor->selectedPresetId.load();
    EXPECT_FALSE (processor->loadUserPreset (indexOf ("P", "broken")));
    EXPECT_EQ (processor->selectedPresetId.load(), selected);
    EXPECT_EQ (processor->currentUserPresetFile, juce::File());

    EXPECT_TRUE (processor->loadUserPreset (indexOf ("P", "noparams")));
    EXPECT_NEAR (getReal (*processor, "CUTOFF"), 700.0f, 0.5f) << "nothing changes without PARAMS";
    EXPECT_EQ (processor->currentUserPresetFile, presetFolder().getChildFile ("P/noparams.k74preset"));

    for (const int index : { -1, 2, 10000 })
        EXPECT_FALSE (processor->loadUserPreset (index)) << index;
}

TEST_F (UserPresetStoreTest, DeleteTrashesTheFileAndTidiesItsPackFolder)
{
    writeFile ("Bass/Only.k74preset", presetText ({}));
    writeFile ("Top.k74preset", presetText ({}));
    processor->rescanUserPresets();

    ASSERT_TRUE (processor->deleteUserPreset (indexOf ("Bass", "Only")));
    EXPECT_FALSE (presetFolder().getChildFile ("Bass").exists()) << "an emptied pack folder goes";
    EXPECT_TRUE (home.trashFolder().getChildFile ("files/Only.k74preset").existsAsFile());
    EXPECT_TRUE (home.trashFolder().getChildFile ("info/Only.k74preset.trashinfo").existsAsFile());

    ASSERT_TRUE (processor->deleteUserPreset (indexOf ("My Presets", "Top")));
    EXPECT_TRUE (presetFolder().isDirectory()) << "the preset folder itself stays";
    EXPECT_EQ (store().getNumPresets(), 0);

    EXPECT_FALSE (processor->deleteUserPreset (0));
    EXPECT_FALSE (processor->deleteUserPreset (-1));
}

TEST_F (UserPresetStoreTest, AFileThatCannotBeTrashedIsDeleted)
{
    writeFile ("Bass/Gone.k74preset", presetText ({}));
    writeFile ("Bass/Stays.k74preset", presetText ({}));
    processor->rescanUserPresets();

    // A plain file where the trash folder would be: the trash cannot take anything.
    home.trashFolder().getParentDirectory().createDirectory();
    ASSERT_TRUE (home.trashFolder().replaceWithText ("in the way"));

    ASSERT_TRUE (processor->deleteUserPreset (indexOf ("Bass", "Gone")));
    EXPECT_FALSE (presetFolder().getChildFile ("Bass/Gone.k74preset").exists());
    EXPECT_EQ (listing(), (juce::StringArray { "Bass/Stays" }));
}

TEST_F (UserPresetStoreTest, SelectionFollowsDeletesAndRescans)
{
    for (const auto* name : { "A", "B", "C" })
        writeFile ("Pack/" + juce::String (name) + ".k74preset", presetText ({}));
    processor->rescanUserPresets();

    ASSERT_TRUE (processor->loadUserPreset (2));
    const auto selectedFile = processor->currentUserPresetFile;

    // Deleting one listed before the selected one moves the selection with it.
    ASSERT_TRUE (processor->deleteUserPreset (0));
    EXPECT_EQ (processor->currentUserPresetFile, selectedFile);
    EXPECT_EQ (processor->selectedPresetId.load(), 10001);

    // A file that disappears behind the store's back leaves nothing selected at the next rescan.
    selectedFile.deleteFile();
    processor->rescanUserPresets();
    EXPECT_EQ (processor->selectedPresetId.load(), 0);
    EXPECT_EQ (processor->currentUserPresetFile, selectedFile);

    // Deleting the selected preset clears the selection.
    ASSERT_TRUE (processor->loadUserPreset (0));
    ASSERT_TRUE (processor->deleteUserPreset (0));
    EXPECT_EQ (processor->selectedPresetId.load(), 0);
    EXPECT_EQ (processor->currentUserPresetFile, juce::File());

    // With a factory preset current, list changes leave the selection alone.
    processor->loadFactoryPreset (3);
    processor->rescanUserPresets();
    EXPECT_EQ (processor->selectedPresetId.load(), 4);
}

#if JUCE_LINUX
TEST_F (UserPresetStoreTest, PathsCompareAsTheFileSystemDoes)
{
    // Linux file names are case-sensitive: these are two presets, and each is matched exactly.
    writeFile ("Pack/Lead.k74preset", presetText ({}));
    writeFile ("Pack/LEAD.k74preset", presetText ({}));
    processor->rescanUserPresets();
    ASSERT_EQ (store().getNumPresets(), 2);

    processor->currentUserPresetFile = presetFolder().getChildFile ("Pack/LEAD.k74preset");
    processor->syncUserPresetSelection();
    EXPECT_EQ (processor->selectedPresetId.load(), 10000 + indexOf ("Pack", "LEAD"));

    processor->currentUserPresetFile = presetFolder().getChildFile ("Pack/lead.k74preset");
    processor->syncUserPresetSelection();
    EXPECT_EQ (processor->selectedPresetId.load(), 0);
}
#endif

TEST (PresetFileNamesTest, CleaningLeavesOnePlainChildName)
{
    const std::pair<const char*, const char*> cases[] {
        { "Lead?", "Lead" },
        { "My:Pack", "MyPack" },
        { "  Warm Pad ", "Warm Pad" },
        { "..", "" },
        { ".", "" },
        { "~", "" },
        { "~root", "root" },
        { ".hidden", "hidden" },
        { "../../x", "x" },
        { "/tmp/x", "tmpx" },
        { "a\\b", "ab" },
        { "tab\there\nnew", "tabherenew" },
        { "Ends with dots...", "Ends with dots" },
        { "a.b", "a.b" },
        { "", "" },
    };
    for (const auto& [name, cleaned] : cases)
        EXPECT_EQ (presetfiles::cleanFileName (name), juce::String (cleaned)) << name;

    const auto longName = presetfiles::cleanFileName (juce::String::repeatedString (juce::String::fromUTF8 ("\xc3\xa9"), 300));
    EXPECT_GT (longName.length(), 0);
    EXPECT_LE (longName.getNumBytesAsUTF8(), 200u);
}

TEST (PresetFileNamesTest, CleaningDropsInvisibleAndNonCharactersAndGuardsWindowsDeviceNames)
{
    // Built from code points: some of these cannot be written in source as UTF-8.
    auto text = [] (std::initializer_list<juce::juce_wchar> codePoints)
    {
        juce::String s;
        for (const auto c : codePoints)
            s += juce::String::charToString (c);
        return s;
    };
    const std::pair<juce::String, juce::String> cases[] {
        { text ({ 'a', 0x85, 'b' }), "ab" },             // C1 next line
        { text ({ 'a', 0x9b, 'b', 0x80, 0x9f }), "ab" }, // C1 control sequence introducer and the ends of C1
        { text ({ 'a', 0x7f, 'b' }), "ab" },
        { text ({ 'x', 0x202e, 'y', 0x202a, 0x202b, 0x202c, 0x202d }), "xy" }, // bidirectional overrides
        { text ({ 0x2066, 'i', 0x2067, 0x2068, 'j', 0x2069 }), "ij" },         // bidirectional isolates
        { text ({ 0xfeff, 'B', 'o', 'm' }), "Bom" },
        { text ({ 'l', 0xd800, 'o', 0xdfff }), "lo" }, // lone surrogates
        { text ({ 'f', 0x110000, 'x' }), "fx" },        // beyond the last code point
        { text ({ 'n', 0xa0, 'b', 0x202f, 'c', 0x2065, 'd', 0x206a }), text ({ 'n', 0xa0, 'b', 0x202f, 'c', 0x2065, 'd', 0x206a }) },
        { "CON", "CON_" },
        { "con", "con_" },
        { "Prn", "Prn_" },
        { "AUX", "AUX_" },
        { " nul ", "nul_" },
        { "COM1", "COM1_" },
        { "com9.bass", "com9_.bass" },
        { "LPT5.a.b", "LPT5_.a.b" },
        { "lpt9", "lpt9_" },
        { "NUL .txt", "NUL_ .txt" },
        { ".CON", "CON_" },
        { "CONSOLE", "CONSOLE" },
        { "COM10", "COM10" },
        { "COM0", "COM0" },
        { "LPT", "LPT" },
        { "xCON", "xCON" },
        { "Bass.CON", "Bass.CON" },
    };
    for (const auto& [name, cleaned] : cases)
    {
        const auto result = presetfiles::cleanFileName (name);
        EXPECT_EQ (result, cleaned) << name.toStdString();
        EXPECT_TRUE (juce::CharPointer_UTF8::isValidString (result.toRawUTF8(), std::numeric_limits<int>::max()))
            << name.toStdString();
    }
}
