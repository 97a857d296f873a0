// The user preset store through the processor: listing, sorting and naming rules, save, load,
// delete, and the selection that follows every change.
#include "support/FileCallHooks.h"
#include "support/FileFailures.h"
#include "support/PresetTestRig.h"

#include "platform/FileKinds.h"
#include "presets/PresetFileNames.h"

#include <gtest/gtest.h>

#include <functional>

#if JUCE_LINUX || JUCE_BSD
 #include <sys/stat.h>
 #include <unistd.h>
#endif
#include <limits>

using presettest::getDefault;
using presettest::getReal;
using presettest::presetText;
using presettest::setReal;

namespace
{
// This fixture adds nothing of its own. The tests use the rig's store(), listing(), indexOf(),
// writeFile(), presetFolder() and home helpers.
class UserPresetStoreTest : public presettest::PresetRig
{
};
} // namespace

TEST_F (UserPresetStoreTest, AMissingOrEmptyFolderListsNothing)
{
    // Rescanning a preset folder that does not exist yields no presets and no packs.
    store().rescan();
    EXPECT_EQ (store().getNumPresets(), 0);
    EXPECT_TRUE (store().getPackNames().isEmpty());
    EXPECT_FALSE (presetFolder().exists()) << "scanning creates nothing";

    // A folder that exists but is empty also lists nothing.
    presetFolder().createDirectory();
    store().rescan();
    EXPECT_EQ (store().getNumPresets(), 0);
}

TEST_F (UserPresetStoreTest, ListsPacksAndNamesSorted)
{
    // A file directly in the preset folder is listed under the pack "My Presets".
    writeFile ("x.k74preset", presetText ({}));
    writeFile ("Lead/Mono.k74preset", presetText ({}));
    writeFile ("bass/a.b.k74preset", presetText ({}));
    writeFile ("bass/Acid.k74preset", presetText ({}));
    // The pack is the file's immediate parent folder, so A/B/deep is listed as B/deep.
    writeFile ("A/B/deep.k74preset", presetText ({}));
    // Neither the text file nor the upper-case extension appears in the expected listing below.
    writeFile ("Lead/notes.txt", "not a preset");
    writeFile ("Lead/Upper.K74PRESET", presetText ({})); // the extension is matched as the platform does
    store().rescan();

    // Entries are listed as pack/name without the extension, keeping inner dots. The order ignores
    // case: B, bass, Lead, My Presets; within bass, "a.b" precedes "Acid" because '.' sorts before
    // 'c'.
    const juce::StringArray expected { "B/deep", "bass/a.b", "bass/Acid", "Lead/Mono", "My Presets/x" };
    EXPECT_EQ (listing(), expected);
    EXPECT_EQ (store().getPackNames(), (juce::StringArray { "B", "bass", "Lead", "My Presets" }));
    // Each listing entry keeps the file's real path, even where that path holds more folders than
    // its pack.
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
    // In these cases, characters such as ? and : are dropped from the file and folder names, but
    // the pack attribute keeps the raw "My:Pack". Surrounding spaces are trimmed from both. An
    // empty pack saves under a "My Presets" folder with an empty attribute. A name that cleans to
    // nothing is refused.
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
        // The listing is captured first, so a refused save can be shown to add nothing.
        const auto before = listing();
        const auto file = store().savePreset (c.name, c.pack);
        if (c.expectedFile == nullptr)
        {
            // A refused save returns a default juce::File.
            EXPECT_EQ (file, juce::File()) << c.name;
            EXPECT_EQ (listing(), before) << c.name;
            continue;
        }

        EXPECT_EQ (file, presetFolder().getChildFile (c.expectedFile)) << c.name;
        EXPECT_TRUE (listing().contains (c.listed)) << c.name;
        const auto xml = juce::parseXML (file);
        ASSERT_NE (xml, nullptr);
        // The name attribute is trimmed but otherwise kept as typed, not cleaned like the file
        // name.
        EXPECT_EQ (xml->getStringAttribute ("name"), juce::String (c.name).trim());
        EXPECT_EQ (xml->getStringAttribute ("pack"), juce::String (c.packAttribute));
    }
}

TEST_F (UserPresetStoreTest, SaveAndLoadBringBackTheSound)
{
    setReal (*processor, "CUTOFF", 1234.0f);
    setReal (*processor, "WAVE1", 5.0f);
    // Layer 2 is set unrouted, so the saved file holds O2_ROUTE and the load below is not
    // upgraded.
    setReal (*processor, "O2_ROUTE", 0.0f);
    setReal (*processor, "O2_CUTOFF", 5000.0f);
    ASSERT_TRUE (processor->saveUserPreset ("Round", "Trip"));
    EXPECT_EQ (processor->currentUserPresetFile, presetFolder().getChildFile ("Trip/Round.k74preset"));
    // A user preset's selected id is 10000 plus its index in the listing.
    EXPECT_EQ (processor->selectedPresetId.load(), 10000 + indexOf ("Trip", "Round"));

    // A factory load in between clears the user file and sets a program number; the user load that
    // follows must leave that program number alone.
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
    // The first three are performance settings that a load must keep. RESO and WAVE2 move away
    // from their defaults, so the reset and the upgrade can both be seen.
    setReal (*processor, "SEQ_LEN", 5.0f);
    setReal (*processor, "RIBBON_RANGE", 0.0f);
    setReal (*processor, "ARP_LATCH", 1.0f);
    setReal (*processor, "RESO", 0.9f);
    setReal (*processor, "WAVE2", 2.0f);

    // This file lacks O2_ROUTE, so it is upgraded. It also repeats CUTOFF, names an unknown id,
    // and carries performance values that the load must ignore.
    writeFile ("Old/Single.k74preset", presetText ({ { "CUTOFF", "800" }, { "PW", "0.3" }, { "WAVE2", "2" },
                                                     { "SEQ_LEN", "1" }, { "ARP_LATCH", "0" }, { "NOT_AN_ID", "5" },
                                                     { "CUTOFF", "100" } }));
    writeFile ("Old/Routed.k74preset", presetText ({ { "O2_ROUTE", "0" }, { "WAVE2", "2" }, { "O2_CUTOFF", "3000" } }));
    processor->rescanUserPresets();

    ASSERT_TRUE (processor->loadUserPreset (indexOf ("Old", "Single")));
    EXPECT_NEAR (getReal (*processor, "CUTOFF"), 800.0f, 0.5f) << "the first PARAM of an id counts";
    // A parameter the file does not name returns to its default instead of keeping its previous
    // value.
    EXPECT_FLOAT_EQ (getReal (*processor, "RESO"), getDefault (*processor, "RESO"));
    EXPECT_EQ (getReal (*processor, "SEQ_LEN"), 5.0f);
    EXPECT_EQ (getReal (*processor, "RIBBON_RANGE"), 0.0f);
    EXPECT_EQ (getReal (*processor, "ARP_LATCH"), 1.0f);
    // Upgraded: layers 2 and 3 follow layer 1, and the supersaw on layer 2 becomes a saw.
    EXPECT_NEAR (getReal (*processor, "O2_CUTOFF"), 800.0f, 0.5f);
    // Layer 3's PW follows the PW this file just set.
    EXPECT_NEAR (getReal (*processor, "O3_PW"), getReal (*processor, "PW"), 1.0e-6f);
    EXPECT_EQ (getReal (*processor, "O2_ROUTE"), 1.0f);
    EXPECT_EQ (getReal (*processor, "WAVE2"), 0.0f);

    // Routed names O2_ROUTE, so its own WAVE2 and layer 2 values stand.
    ASSERT_TRUE (processor->loadUserPreset (indexOf ("Old", "Routed")));
    EXPECT_EQ (getReal (*processor, "WAVE2"), 2.0f) << "a preset with O2_ROUTE is not upgraded";
    EXPECT_NEAR (getReal (*processor, "O2_CUTOFF"), 3000.0f, 1.0f);
    EXPECT_EQ (getReal (*processor, "O2_ROUTE"), 0.0f);
}

TEST_F (UserPresetStoreTest, LoadOfUnreadableOrEmptyFiles)
{
    setReal (*processor, "CUTOFF", 700.0f);
    // One file is cut-off XML. The other parses, but its root is not a preset element and it holds
    // no PARAMS.
    writeFile ("P/broken.k74preset", "<CORVANE74_PRESET><PARAMS>");
    writeFile ("P/noparams.k74preset", "<OTHER name=\"x\"/>");
    processor->rescanUserPresets();
    ASSERT_EQ (store().getNumPresets(), 2) << "unreadable files are still listed";

    const auto selected = processor->selectedPresetId.load();
    // The failed load leaves both the selection and the current user file as they were.
    EXPECT_FALSE (processor->loadUserPreset (indexOf ("P", "broken")));
    EXPECT_EQ (processor->selectedPresetId.load(), selected);
    EXPECT_EQ (processor->currentUserPresetFile, juce::File());

    // A parsed file without PARAMS still counts as loaded: no parameter changes, yet it becomes
    // the current user file.
    EXPECT_TRUE (processor->loadUserPreset (indexOf ("P", "noparams")));
    EXPECT_NEAR (getReal (*processor, "CUTOFF"), 700.0f, 0.5f) << "nothing changes without PARAMS";
    EXPECT_EQ (processor->currentUserPresetFile, presetFolder().getChildFile ("P/noparams.k74preset"));

    // With two entries listed, -1, 2 and 10000 all fall outside the list.
    for (const int index : { -1, 2, 10000 })
        EXPECT_FALSE (processor->loadUserPreset (index)) << index;
}

TEST_F (UserPresetStoreTest, DeleteTrashesTheFileAndTidiesItsPackFolder)
{
    writeFile ("Bass/Only.k74preset", presetText ({}));
    writeFile ("Top.k74preset", presetText ({}));
    processor->rescanUserPresets();

    // Deleting moves the file to the trash: the file goes into its files folder, and a .trashinfo
    // record goes into its info folder.
    ASSERT_TRUE (processor->deleteUserPreset (indexOf ("Bass", "Only")));
    EXPECT_FALSE (presetFolder().getChildFile ("Bass").exists()) << "an emptied pack folder goes";
    EXPECT_TRUE (home.trashFolder().getChildFile ("files/Only.k74preset").existsAsFile());
    EXPECT_TRUE (home.trashFolder().getChildFile ("info/Only.k74preset.trashinfo").existsAsFile());

    ASSERT_TRUE (processor->deleteUserPreset (indexOf ("My Presets", "Top")));
    // Removing the last top-level preset leaves the preset folder itself in place.
    EXPECT_TRUE (presetFolder().isDirectory()) << "the preset folder itself stays";
    EXPECT_EQ (store().getNumPresets(), 0);

    // The list is now empty, so index 0 is out of range, as is -1.
    EXPECT_FALSE (processor->deleteUserPreset (0));
    EXPECT_FALSE (processor->deleteUserPreset (-1));
}

// A delete acts only on a file the list holds: one the list has not shown yet (saved by another
// program since the last scan) or one outside the preset folder stays, whichever way it was to go.
TEST_F (UserPresetStoreTest, DeleteRemovesOnlyAListedPreset)
{
    writeFile ("Bass/Listed.k74preset", presetText ({}));
    processor->rescanUserPresets();
    // This file is written after the scan, so the store has not listed it.
    const auto notYetListed = writeFile ("Bass/Later.k74preset", presetText ({ { "CUTOFF", "900" } }));
    const auto outside = outsideFile ("Mine.k74preset", presetText ({ { "CUTOFF", "900" } }));

    for (const auto removal : { UserPresetStore::Removal::toTrash, UserPresetStore::Removal::permanently })
    {
        for (const auto& file : { notYetListed, outside })
        {
            // For both removal modes and both files, the call reports gone, yet the file keeps its
            // text.
            EXPECT_EQ (store().deletePresetFile (file, platform::getFileIdentity (file), removal), UserPresetStore::DeleteOutcome::gone)
                << file.getFullPathName();
            EXPECT_EQ (file.loadFileAsString(), presetText ({ { "CUTOFF", "900" } })) << file.getFullPathName();
        }
    }
    // The trash's files folder holds nothing, so neither mode moved a file there.
    EXPECT_EQ (home.trashFolder().getChildFile ("files").getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 0);
    // The listing is unchanged: the later file appears only after a rescan.
    EXPECT_EQ (listing(), (juce::StringArray { "Bass/Listed" }));
}

#if JUCE_LINUX || JUCE_BSD
// Whatever keeps the trash from taking the file, the preset stays, listed and selected, until the
// user agrees to delete it for good.
TEST_F (UserPresetStoreTest, AFileTheTrashCannotTakeIsKeptUntilDeletedForGood)
{
    struct Case
    {
        const char* what;
        std::function<void (const juce::File& trash)> block;
    };
    // There are two ways to stop the trash: a plain file where the trash folder should be, or
    // files and info folders made read-only.
    const Case cases[] {
        { "a plain file where the trash folder would be",
          [] (const juce::File& trash) { trash.getParentDirectory().createDirectory(); trash.replaceWithText ("in the way"); } },
        { "a trash whose folders cannot be written",
          [] (const juce::File& trash)
          {
              trash.getChildFile ("files").createDirectory();
              trash.getChildFile ("info").createDirectory();
              trash.getChildFile ("files").setReadOnly (true);
              trash.getChildFile ("info").setReadOnly (true);
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each case writes its files afresh, because the previous case's cleanup removed the
        // preset folder.
        const auto file = writeFile ("Bass/Gone.k74preset", presetText ({ { "CUTOFF", "900" } }));
        writeFile ("Bass/Stays.k74preset", presetText ({}));
        processor->rescanUserPresets();
        // The preset is loaded first, so it is both the selected preset and the current file when
        // the delete fails.
        ASSERT_TRUE (processor->loadUserPreset (indexOf ("Bass", "Gone")));
        const auto selected = processor->selectedPresetId.load();
        c.block (home.trashFolder());

        {
            // The failing delete runs inside the guard's scope; the guard ends before the checks
            // and before the permanent delete.
            filefailures::ScopedPermissionsEnforced enforced;
            EXPECT_FALSE (processor->deleteUserPreset (indexOf ("Bass", "Gone")));
        }
        EXPECT_EQ (file.loadFileAsString(), presetText ({ { "CUTOFF", "900" } }));
        EXPECT_EQ (listing(), (juce::StringArray { "Bass/Gone", "Bass/Stays" }));
        EXPECT_EQ (processor->selectedPresetId.load(), selected);
        EXPECT_EQ (processor->currentUserPresetFile, file);

        // A permanent delete skips the trash. Because the removed preset was selected, the
        // selected id drops to 0.
        ASSERT_TRUE (processor->deleteUserPreset (indexOf ("Bass", "Gone"), UserPresetStore::Removal::permanently));
        EXPECT_FALSE (file.exists());
        EXPECT_EQ (listing(), (juce::StringArray { "Bass/Stays" }));
        EXPECT_EQ (processor->selectedPresetId.load(), 0);

        // Write access is restored before the recursive delete so the trash can be removed, and
        // both folders are then cleared for the next case.
        home.trashFolder().getChildFile ("files").setReadOnly (false);
        home.trashFolder().getChildFile ("info").setReadOnly (false);
        home.trashFolder().deleteRecursively();
        presetFolder().deleteRecursively();
    }
}
#endif

// A preset saved again under its listed name and pack replaces its own file, wherever that lies
// and whatever it is called, instead of adding a second entry that looks the same.
TEST_F (UserPresetStoreTest, SavingAListedPresetAgainReplacesItsOwnFile)
{
    const auto longName = juce::String::repeatedString ("n", 140);
    struct Case
    {
        juce::String file; // relative to the preset folder
        juce::String pack, name;
    };
    // Each file's listed pack or name differs from where a fresh save would go. Old/Bass/Deep is
    // listed under Bass, though a new Bass/Deep would land in a Bass folder. "Trailing." loses its
    // trailing dot when cleaned, so a fresh file would be P/Trailing.k74preset.
    const Case cases[] {
        { "Top.k74preset", "My Presets", "Top" },
        { "Old/Bass/Deep.k74preset", "Bass", "Deep" },
        { "P/Aux.k74preset", "P", "Aux" },
        { "P/Lead #1.k74preset", "P", "Lead #1" },
        { "P/Trailing..k74preset", "P", "Trailing." },
        { "P/" + longName + ".k74preset", "P", longName },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.file.toStdString());
        const auto file = writeFile (c.file, presetText ({ { "CUTOFF", "900" } }));
        processor->rescanUserPresets();
        // The loaded file becomes the current file; getSaveTarget takes it as its third argument.
        const auto index = indexOf (c.pack, c.name);
        ASSERT_GE (index, 0) << listing().joinIntoString (", ");
        ASSERT_TRUE (processor->loadUserPreset (index));
        const auto before = listing();

        // Given the listed name, pack and current file, the save target is the existing file
        // itself.
        EXPECT_EQ (store().getSaveTarget (c.name, c.pack, file), file);
        setReal (*processor, "CUTOFF", 2500.0f);
        ASSERT_TRUE (processor->saveUserPreset (c.name, c.pack));
        EXPECT_EQ (listing(), before) << "no second entry";
        EXPECT_EQ (processor->currentUserPresetFile, file);
        // Overwriting keeps the same listing index, so the selected id is unchanged.
        EXPECT_EQ (processor->selectedPresetId.load(), 10000 + index);
        setReal (*processor, "CUTOFF", 400.0f);
        ASSERT_TRUE (processor->loadUserPreset (index));
        // Reloading after moving the cutoff away shows that 2500 was written into that very file.
        EXPECT_NEAR (getReal (*processor, "CUTOFF"), 2500.0f, 0.5f);

        // The folder is cleared so the next case's listing starts from nothing.
        presetFolder().deleteRecursively();
    }

    // Two files listed alike: the selected one is replaced; without a selection the first listed.
    const auto nested = writeFile ("Old/Bass/Deep.k74preset", presetText ({}));
    // Now two files are both listed as Bass/Deep, one nested under Old and one directly in Bass.
    const auto plain = writeFile ("Bass/Deep.k74preset", presetText ({}));
    processor->rescanUserPresets();
    EXPECT_EQ (store().getSaveTarget ("Deep", "Bass", nested), nested);
    EXPECT_EQ (store().getSaveTarget ("Deep", "Bass", plain), plain);
    // With no current file, the target is the first of the two that indexOf finds in the listing.
    EXPECT_EQ (store().getSaveTarget ("Deep", "Bass", {}), store().getPresets()[(size_t) indexOf ("Bass", "Deep")].path);
    // Another name or pack is a new file as before.
    EXPECT_EQ (store().getSaveTarget ("Deep 2", "Bass", nested), presetFolder().getChildFile ("Bass/Deep 2.k74preset"));
    // The match is on the listed pack: in pack Old, "Deep" is a new file, even though the nested
    // file lies under an Old folder.
    EXPECT_EQ (store().getSaveTarget ("Deep", "Old", nested), presetFolder().getChildFile ("Old/Deep.k74preset"));
}

// A save killed between writing its temporary file and moving it into place leaves the hidden
// file behind; the next scan removes it, and nothing else. A folder where a write is under way
// (its write lock held, here by this test) keeps its temporary files; on a disk without locks
// only old ones go.
TEST_F (UserPresetStoreTest, AScanRemovesTemporaryFilesLeftByAnUnfinishedSave)
{
    struct Case
    {
        const char* file;
        bool old;
        bool removed;          // where the disk has locks
        bool removedWithoutLocks;
    };
    // The store's temporary name is hidden and reads .<preset file>.<hex digits>.tmp. The suffixes
    // 1, 77aa and a 16-digit one qualify, while xyz and 18 digits do not. A young file goes only
    // when locks show that no write is under way. The Busy folder's lock keeps its file only where
    // locks work.
    const Case cases[] {
        { "Bass/.Acid.k74preset.3f9a0c1d2e4b5a67.tmp", true, true, true },
        { ".Top.k74preset.1.tmp", true, true, true },
        { "Bass/.Acid.k74preset.77aa.tmp", false, true, false },       // young: perhaps a write without locks
        { "Busy/.Acid.k74preset.77aa.tmp", true, false, true },        // a write holds the folder
        { "Bass/.notes.tmp", true, false, false },                     // not of the store's naming
        { "Bass/.Acid.k74preset.xyz.tmp", true, false, false },
        { "Bass/Acid.k74preset.3f9a.tmp", true, false, false },        // not hidden
        { "Bass/.Acid.txt.3f9a.tmp", true, false, false },             // not a preset's
        { "Bass/.Acid.k74preset.3f9a0c1d2e4b5a6789.tmp", true, false, false }, // more digits than written
    };
   #if JUCE_LINUX
    // Lock refusal can be forced only on Linux, so other platforms check only the outcome expected
    // without locks.
    for (const bool locks : { true, false })
   #else
    for (const bool locks : { false })
   #endif
    {
        SCOPED_TRACE (locks ? "with locks" : "without locks");
        // Each pass starts from an empty folder, so one pass's removals cannot affect the next.
        presetFolder().deleteRecursively();
        for (const auto& c : cases)
        {
            const auto file = writeFile (c.file, "<CORVANE74_PRESET");
            if (c.old)
            {
                // Old files are backdated by one hour; young ones keep the time they were written.
                ASSERT_TRUE (file.setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::hours (1)));
            }
        }
        // One real preset lets the test check that temporary files never appear in the listing.
        writeFile ("Bass/Acid.k74preset", presetText ({}));

        {
           #if JUCE_LINUX
            // The lockless pass makes lock requests fail, so the scan sees a disk without locks.
            // Refusal is switched back off right after the scan so later code gets locks again.
            filehooks::refuseLocks (! locks);
           #endif
            // This test holds the Busy folder's write lock for the length of the scan and releases
            // it at the end of the scope.
            const platform::ScopedFolderWriteLock busy (presetFolder().getChildFile ("Busy"));
            processor->rescanUserPresets();
           #if JUCE_LINUX
            filehooks::refuseLocks (false);
           #endif
        }
        for (const auto& c : cases)
            EXPECT_EQ (presetFolder().getChildFile (c.file).exists(), ! (locks ? c.removed : c.removedWithoutLocks)) << c.file;
        EXPECT_EQ (listing(), (juce::StringArray { "Bass/Acid" }));
    }
}

#if JUCE_LINUX || JUCE_BSD
// The clean-up removes only what the store itself could have left: named as its temporary files,
// and also a regular file (not a link, not a pipe) that really lies inside the preset folder.
TEST_F (UserPresetStoreTest, TheCleanUpLeavesWhatTheStoreDidNotMake)
{
    const auto outside = home.root.getChildFile ("Elsewhere");
    ASSERT_TRUE (outside.createDirectory());
    const auto outsideTemporary = outside.getChildFile (".Pad.k74preset.1a2b.tmp");
    ASSERT_TRUE (outsideTemporary.replaceWithText ("someone else's"));
    writeFile ("Bass/Acid.k74preset", presetText ({}));
    const auto linkTarget = writeFile ("Bass/notes.txt", "the user's");
    // The Linked symlink makes the outside folder reachable from inside the preset folder, so the
    // scan may meet the outside temporary file through it.
    ASSERT_EQ (::symlink ("../../../Elsewhere", presetFolder().getChildFile ("Linked").getFullPathName().toRawUTF8()), 0);
    // A symlink and a named pipe both carry the store's temporary naming, but neither is a regular
    // file.
    const auto link = presetFolder().getChildFile ("Bass/.Lead.k74preset.3c4d.tmp");
    ASSERT_EQ (::symlink ("notes.txt", link.getFullPathName().toRawUTF8()), 0);
    const auto pipe = presetFolder().getChildFile ("Bass/.Keys.k74preset.5e6f.tmp");
    ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    // Both are backdated, so age cannot be what spares them.
    for (const auto& file : { outsideTemporary, linkTarget })
        ASSERT_TRUE (file.setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::hours (1)));
    // The store's own, for contrast.
    const auto own = writeFile ("Bass/.Acid.k74preset.7a8b.tmp", "<CORVANE74_PRESET");

    processor->rescanUserPresets();
    // Only the store's own regular temporary file inside the folder is removed.
    EXPECT_FALSE (own.exists());
    EXPECT_TRUE (link.isSymbolicLink()) << "a link is not the store's temporary file";
    EXPECT_EQ (linkTarget.loadFileAsString(), "the user's");
    // nameIsTaken confirms that the pipe's name is still in use in the folder.
    EXPECT_TRUE (platform::nameIsTaken (pipe)) << "nor is a named pipe";
    EXPECT_EQ (outsideTemporary.loadFileAsString(), "someone else's") << "nor a file outside the preset folder";
}
#endif

TEST_F (UserPresetStoreTest, SelectionFollowsDeletesAndRescans)
{
    // A, B and C are listed in that order, at indices 0, 1 and 2.
    for (const auto* name : { "A", "B", "C" })
        writeFile ("Pack/" + juce::String (name) + ".k74preset", presetText ({}));
    processor->rescanUserPresets();

    // Loading C selects id 10002.
    ASSERT_TRUE (processor->loadUserPreset (2));
    const auto selectedFile = processor->currentUserPresetFile;

    // Deleting one listed before the selected one moves the selection with it.
    ASSERT_TRUE (processor->deleteUserPreset (0));
    // After A goes, C moves to index 1, so the selection becomes 10001 while the current file
    // stays the same.
    EXPECT_EQ (processor->currentUserPresetFile, selectedFile);
    EXPECT_EQ (processor->selectedPresetId.load(), 10001);

    // A file that disappears behind the store's back leaves nothing selected at the next rescan.
    selectedFile.deleteFile();
    // A rescan that no longer finds the file drops the selection to 0, but the stale path stays in
    // currentUserPresetFile.
    processor->rescanUserPresets();
    EXPECT_EQ (processor->selectedPresetId.load(), 0);
    EXPECT_EQ (processor->currentUserPresetFile, selectedFile);

    // Deleting the selected preset clears the selection.
    ASSERT_TRUE (processor->loadUserPreset (0));
    // Only B remains, at index 0; deleting it while selected clears both the id and the file.
    ASSERT_TRUE (processor->deleteUserPreset (0));
    EXPECT_EQ (processor->selectedPresetId.load(), 0);
    EXPECT_EQ (processor->currentUserPresetFile, juce::File());

    // With a factory preset current, list changes leave the selection alone.
    processor->loadFactoryPreset (3);
    // With factory program 3 current, its id 4 survives the rescan.
    processor->rescanUserPresets();
    EXPECT_EQ (processor->selectedPresetId.load(), 4);
}

#if JUCE_LINUX
TEST_F (UserPresetStoreTest, PathsCompareAsTheFileSystemDoes)
{
    // Linux file names are case-sensitive: these are two presets, and each is matched exactly.
    writeFile ("Pack/Lead.k74preset", presetText ({}));
    // The two names differ only in case, and both are listed.
    writeFile ("Pack/LEAD.k74preset", presetText ({}));
    processor->rescanUserPresets();
    ASSERT_EQ (store().getNumPresets(), 2);

    // The current file is set directly, then synced; the exact-case path maps to its own listing
    // index.
    processor->currentUserPresetFile = presetFolder().getChildFile ("Pack/LEAD.k74preset");
    processor->syncUserPresetSelection();
    EXPECT_EQ (processor->selectedPresetId.load(), 10000 + indexOf ("Pack", "LEAD"));

    // A path that matches neither file in case leaves nothing selected.
    processor->currentUserPresetFile = presetFolder().getChildFile ("Pack/lead.k74preset");
    processor->syncUserPresetSelection();
    EXPECT_EQ (processor->selectedPresetId.load(), 0);
}
#endif

TEST (PresetFileNamesTest, CleaningLeavesOnePlainChildName)
{
    // In these cases, cleaning drops ?, :, slashes, backslashes and control characters, trims
    // spaces, and strips leading dots and tildes and trailing dots. "../../x" loses its slashes to
    // leave "....x", and the leading dots then go, leaving "x". An inner dot, as in "a.b", stays.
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

    // 300 copies of a two-byte character make 600 bytes, which cleaning cuts to at most 200 bytes
    // without emptying the name.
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
    // C1 controls, DEL, bidirectional controls, BOM, lone surrogates and values past U+10FFFF all
    // go. No-break spaces and U+2065 and U+206A stay. FE0F is kept once, and only after a
    // character shown as emoji. A device name gets "_" after its first word, so " nul " becomes
    // "nul_" and "NUL .txt" becomes "NUL_ .txt". CONSOLE, COM0, COM10, xCON and Bass.CON do not
    // match.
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
        // Invisible: zero-width space, the bidirectional marks, soft hyphen, line and paragraph
        // separators, the non-characters at the end of the plane.
        { text ({ 'L', 0x200b, 'e', 0x200e, 'a', 0x200f, 'd', 0xad }), "Lead" },
        { text ({ 'P', 0x2028, 'a', 0x2029, 'd', 0xfffe, 0xffff }), "Pad" },
        // The emoji presentation selector alone, or after what shows no emoji, is invisible too.
        { text ({ 0xfe0f, 'K', 'e', 'y', 's', 0xfe0f }), "Keys" },
        { text ({ 'H', 'i', ' ', 0xfe0f, 0x2764, 0xfe0f, 0xfe0f }), text ({ 'H', 'i', ' ', 0x2764, 0xfe0f }) },
        { text ({ 0x2b50, 0xfe0f, ' ', 'S', 't', 'a', 'r' }), text ({ 0x2b50, 0xfe0f, ' ', 'S', 't', 'a', 'r' }) },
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
        // Whatever is removed or cut, every result must still be valid UTF-8.
        EXPECT_TRUE (juce::CharPointer_UTF8::isValidString (result.toRawUTF8(), std::numeric_limits<int>::max()))
            << name.toStdString();
    }
}
