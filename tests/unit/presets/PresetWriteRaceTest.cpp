// Preset writes on a disk without hard links (FAT, exFAT, many network mounts; here the test-only
// stand-in for link() and renameat2() being refused) with a second party present: another process
// writing the same name at the same moment, and a kill at every point of a write.
#include "support/ChildProcess.h"
#include "support/FileCallHooks.h"
#include "support/FileFailures.h"
#include "support/PresetTestRig.h"

#include "presets/PresetXmlFile.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
 #include <csignal>
 #include <poll.h>
 #include <sys/wait.h>
 #include <unistd.h>

using presettest::presetText;

namespace
{
class PresetWriteRaceTest : public presettest::PresetRig
{
protected:
    // The CUTOFF a preset file holds, or -1 when it does not read as a preset.
    static float cutoffIn (const juce::File& file)
    {
        const auto root = presetfiles::readXmlFile (file, presetfiles::Format::preset);
        if (root == nullptr)
            return -1.0f;
        for (const auto* params : root->getChildIterator())
            for (const auto* param : params->getChildIterator())
                if (param->getStringAttribute ("id") == "CUTOFF")
                    return (float) param->getDoubleAttribute ("value");
        return -1.0f;
    }

    // The files left in a folder, hidden ones included.
    static juce::StringArray namesIn (const juce::File& folder)
    {
        juce::StringArray names;
        for (const auto& file : folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
            names.add (file.getFileName());
        names.sort (true);
        return names;
    }

    juce::File packWith (const juce::String& name, const char* cutoff)
    {
        return outsideFile ("race.k74pack", "<CORVANE74_PACK name=\"Race\" version=\"1\">"
                                                + presetText ({ { "CUTOFF", cutoff } }, "name=\"" + name + "\" pack=\"Race\" version=\"2\"")
                                                      .fromFirstOccurrenceOf ("?>", false, false)
                                                + "</CORVANE74_PACK>");
    }
};

int signalPipe[2] { -1, -1 };

// In the importing process: tells the other process it is about to rename, then gives it time.
void announceAndWait (const char*, const char*)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write (signalPipe[1], &byte, 1);
    ::usleep (400 * 1000);
}

bool waitForSignal (int milliseconds)
{
    pollfd poller { signalPipe[0], POLLIN, 0 };
    if (::poll (&poller, 1, milliseconds) != 1)
        return false;
    char byte = 0;
    return ::read (signalPipe[0], &byte, 1) == 1;
}

using childprocess::inChildProcess;
} // namespace

// Process A imports a pack holding "X" while process B saves "X" as the editor does: B asks about
// what it finds there and replaces only that. A wait inside A's rename stands in for an unlucky
// moment. However the two meet, no sound that either reported as written is lost, and B replaces
// nothing it was not asked about.
TEST_F (PresetWriteRaceTest, AnImportNeverReplacesAFileItDidNotCreate)
{
    for (const bool existing : { false, true })
    {
        SCOPED_TRACE (existing ? "X was there before" : "X was new");
        const auto pack = packWith ("X", "900");
        const auto folder = presetFolder().getChildFile ("Race");
        const auto target = folder.getChildFile ("X.k74preset");
        folder.deleteRecursively();
        if (existing)
        {
            presettest::setReal (*processor, "CUTOFF", 500.0f);
            ASSERT_TRUE (processor->saveUserPreset ("X", "Race"));
        }
        ASSERT_EQ (::pipe (signalPipe), 0);

        const auto child = ::fork();
        ASSERT_GE (child, 0);
        if (child == 0)
        {
            filefailures::ScopedNoHardLinks noLinks (false);
            filehooks::setRenameHook (".k74preset", announceAndWait);
            ::_exit (processor->importPresets (pack).written);
        }

        ASSERT_TRUE (waitForSignal (10000)) << "the import never reached its rename";
        // B, as the editor: the question looks at what has the name now.
        presettest::setReal (*processor, "CUTOFF", 3000.0f);
        UserPresetStore::SaveResult saved;
        platform::FileIdentity asked;
        {
            filefailures::ScopedNoHardLinks noLinks (false);
            asked = platform::getFileIdentity (store().getSaveTarget ("X", "Race"));
            saved = processor->saveUserPreset ("X", "Race", asked);
        }

        int status = 0;
        ::waitpid (child, &status, 0);
        ASSERT_TRUE (WIFEXITED (status));
        const int imported = WEXITSTATUS (status);
        ::close (signalPipe[0]);
        ::close (signalPipe[1]);

        processor->rescanUserPresets();
        juce::Array<float> cutoffs;
        for (const auto& preset : store().getPresets())
            cutoffs.add (cutoffIn (preset.path));
        std::printf ("[ figures  ] B asked about a file: %d, B's save: %d, A imported: %d, files: %s\n", (int) asked.exists,
                     (int) saved.problem, imported, namesIn (folder).joinIntoString (", ").toRawUTF8());
        EXPECT_EQ (imported, 1);
        EXPECT_TRUE (cutoffs.contains (900.0f)) << "the imported sound is on the disk";
        if (saved.file != juce::File())
        {
            EXPECT_NEAR (cutoffIn (target), 3000.0f, 0.5f) << "B's saved sound is where B saved it";
        }
        else
        {
            EXPECT_EQ (saved.problem, UserPresetStore::SaveProblem::targetTaken) << "only a file B was not asked about stops B";
            EXPECT_FALSE (existing);
        }
        EXPECT_EQ (store().getNumPresets(), existing ? 2 : 1);
        filehooks::clearRenameHook();
    }
}

// Process B saves "X" again, asked about the file it found there as its editor does, in the moment
// before process A's delete moves X to the trash, after A found X there. B's sound is never in A's
// trash while B was told it was saved, nor lost. On one volume A's check and rename are one step
// for B's save (B then finds the name free and is told so; its editor saves again). With the trash
// on another volume the moment is A's copy into the trash, made without the folder's lock, so B
// saves at once and A, checking again, removes nothing.
TEST_F (PresetWriteRaceTest, ADeleteNeverTrashesASoundSavedAfterItLooked)
{
    for (const bool otherVolume : { false, true })
    {
        SCOPED_TRACE (otherVolume ? "trash on another volume" : "trash on the same volume");
        presetFolder().deleteRecursively();
        home.trashFolder().deleteRecursively();
        presettest::setReal (*processor, "CUTOFF", 500.0f);
        ASSERT_TRUE (processor->saveUserPreset ("X", "Race"));
        const auto target = presetFolder().getChildFile ("Race").getChildFile ("X.k74preset");
        const auto asked = platform::getFileIdentity (target);
        ASSERT_TRUE (asked.exists);
        ASSERT_EQ (::pipe (signalPipe), 0);

        const auto child = ::fork();
        ASSERT_GE (child, 0);
        if (child == 0)
        {
            if (! waitForSignal (10000))
                ::_exit (100);
            presettest::setReal (*processor, "CUTOFF", 3000.0f);
            ::_exit ((int) processor->saveUserPreset ("X", "Race", asked).problem);
        }

        // A, as a delete the user confirmed; the wait inside its rename into the trash is the moment.
        const auto trashFiles = home.trashFolder().getChildFile ("files");
        if (otherVolume)
            filehooks::refuseRenamesInto (trashFiles.getFullPathName().toRawUTF8());
        filehooks::setRenameHook (".k74preset", announceAndWait);
        bool deleted = false;
        {
            // Without hard links the copy into the trash ends in a rename too, where the hook waits.
            filefailures::ScopedNoHardLinks noLinks (false);
            deleted = processor->deleteUserPreset (indexOf ("Race", "X"));
        }
        filehooks::clearRenameHook();
        filehooks::refuseRenamesInto ("");

        int status = 0;
        ::waitpid (child, &status, 0);
        ::close (signalPipe[0]);
        ::close (signalPipe[1]);
        ASSERT_TRUE (WIFEXITED (status));
        ASSERT_NE (WEXITSTATUS (status), 100) << "the delete never reached its move";
        const auto saved = (UserPresetStore::SaveProblem) WEXITSTATUS (status);
        const auto trashed = trashFiles.getChildFile ("X.k74preset");

        if (otherVolume)
        {
            EXPECT_FALSE (deleted) << "A removes nothing once the name holds B's sound";
            EXPECT_EQ (saved, UserPresetStore::SaveProblem::none) << "B did not wait for A's copy";
            EXPECT_NEAR (cutoffIn (target), 3000.0f, 0.5f) << "B's saved sound is where B saved it";
            EXPECT_EQ (namesIn (trashFiles), juce::StringArray()) << "A's copy is gone from the trash";
            EXPECT_EQ (namesIn (home.trashFolder().getChildFile ("info")), juce::StringArray());
            continue;
        }

        EXPECT_TRUE (deleted);
        EXPECT_NEAR (cutoffIn (trashed), 500.0f, 0.5f) << "the trash holds the sound A was asked about";
        if (saved == UserPresetStore::SaveProblem::none)
        {
            EXPECT_NEAR (cutoffIn (target), 3000.0f, 0.5f) << "B's saved sound is where B saved it";
        }
        else
        {
            EXPECT_EQ (saved, UserPresetStore::SaveProblem::targetTaken) << "only the missing file stops B";
            EXPECT_FALSE (target.exists());
        }
    }
}

// A folder lock that another process holds and never lets go (stopped mid-write, or hung) costs a
// pack import one wait, not one for each of its presets: the message thread would otherwise stand
// for the whole wait once per preset. Each try of the lock is one file call.
TEST_F (PresetWriteRaceTest, AStuckFolderLockCostsAnImportOneWait)
{
    const auto probeFolder = presetFolder().getChildFile ("Probe");
    const auto folder = presetFolder().getChildFile ("Race");
    ASSERT_TRUE (probeFolder.createDirectory());
    ASSERT_TRUE (folder.createDirectory());
    const platform::ScopedFolderWriteLock probeHeld (probeFolder), held (folder);
    ASSERT_TRUE (probeHeld.isHeld() && held.isHeld());

    filehooks::countCalls();
    EXPECT_EQ (platform::writeFileChecked (probeFolder.getChildFile ("P.k74preset"), "x", 1, platform::ExistingTarget::keep),
               platform::WriteOutcome::busy);
    const int oneWait = filehooks::callsCounted();

    juce::String packText = "<CORVANE74_PACK name=\"Race\" version=\"1\">";
    for (const auto* name : { "A", "B", "C", "D", "E" })
        packText << presetText ({ { "CUTOFF", "900" } }, juce::String ("name=\"") + name + "\" pack=\"Race\" version=\"2\"")
                        .fromFirstOccurrenceOf ("?>", false, false);
    const auto pack = outsideFile ("stuck.k74pack", packText + "</CORVANE74_PACK>");

    filehooks::countCalls();
    const auto result = processor->importPresets (pack);
    const int importCalls = filehooks::callsCounted();
    filehooks::killBeforeCall (0);

    EXPECT_EQ (result.found, 5);
    EXPECT_EQ (result.written, 0);
    EXPECT_LT (importCalls, 2 * oneWait) << "one wait took " << oneWait << " file calls";
}

// A write killed at any of its file calls leaves the name holding the whole preset or nothing;
// what else it left is gone after the next scan, and nothing unreadable is listed.
TEST_F (PresetWriteRaceTest, AKillAtAnyPointLeavesTheWholePresetOrNothing)
{
    struct Case
    {
        const char* what;
        bool import; // else a save over an existing preset
    };
    for (const auto& c : { Case { "import", true }, Case { "save over an existing preset", false } })
    {
        SCOPED_TRACE (c.what);
        const auto pack = packWith ("X", "900");
        const auto folder = presetFolder().getChildFile ("Race");
        const auto target = folder.getChildFile ("X.k74preset");
        int points = 0;
        for (int n = 1; n < 400; ++n)
        {
            folder.deleteRecursively();
            if (! c.import)
            {
                presettest::setReal (*processor, "CUTOFF", 500.0f);
                ASSERT_TRUE (processor->saveUserPreset ("X", "Race"));
            }
            presettest::setReal (*processor, "CUTOFF", 3000.0f);

            const auto status = inChildProcess ([&]
            {
                filefailures::ScopedNoHardLinks noLinks (false);
                filehooks::killBeforeCall (n);
                const bool ok = c.import ? processor->importPresets (pack).written == 1 : processor->saveUserPreset ("X", "Race");
                filehooks::killBeforeCall (0);
                return ok ? 0 : 1;
            });
            if (status != 128 + SIGKILL)
            {
                EXPECT_EQ (status, 0);
                break;
            }
            ++points;
            SCOPED_TRACE ("killed before file call " + juce::String (n));

            processor->rescanUserPresets();
            const auto held = cutoffIn (target);
            if (c.import)
            {
                EXPECT_TRUE (! target.exists() || std::abs (held - 900.0f) < 0.5f) << held;
            }
            else
            {
                EXPECT_TRUE (std::abs (held - 500.0f) < 0.5f || std::abs (held - 3000.0f) < 0.5f) << held;
            }
            for (const auto& preset : store().getPresets())
                EXPECT_GE (cutoffIn (preset.path), 0.0f) << preset.path.getFileName() << " is listed but cannot be read";
            const auto left = namesIn (folder);
            EXPECT_LE (left.size(), 1) << left.joinIntoString (", ");
        }
        EXPECT_GT (points, 3) << "the kills reached the write";
        std::printf ("[ figures  ] %s: killed at %d points\n", c.what, points);
    }
}
#endif
