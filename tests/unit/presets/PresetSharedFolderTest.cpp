// Two processes in one preset folder (the Standalone app and a plug-in in a host share it) on disks
// that make a second file look like the first: whole-second times and a removed file's number
// handed on at once, names that ignore case, folders without locks; and a pack folder that one
// process empties while the other saves into it.
#include "support/ChildProcess.h"
#include "support/FileCallHooks.h"
#include "support/PresetTestRig.h"

#include "presets/PresetXmlFile.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
 #include <poll.h>
 #include <sys/wait.h>
 #include <unistd.h>

using childprocess::inChildProcess;

namespace
{
class PresetSharedFolderTest : public presettest::PresetRig
{
protected:
    void TearDown() override
    {
        filehooks::standInCoarseDisk ("", false);
        filehooks::refuseLocks (false);
        filehooks::clearRenameHook();
        PresetRig::TearDown();
    }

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

    // Saves the current sound with CUTOFF `cutoff`, replacing whatever is there.
    bool saveWith (float cutoff, const juce::String& name, const juce::String& pack)
    {
        presettest::setReal (*processor, "CUTOFF", cutoff);
        return processor->saveUserPreset (name, pack);
    }
};

int signalPipe[2] { -1, -1 };

// In the process about to move its file into place: tells the other process, then gives it time.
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
} // namespace

// A asks "Replace?" or "Delete Preset?" about a preset; B saves another sound of the same size
// under that name before A answers. On a disk with whole-second times whose next file of a name
// gets the removed one's number, B's file has the same number, time and size as the one A asked
// about; on a case-blind disk B may reach it through another spelling, each spelling with a
// number of its own. A's answer never replaces or trashes B's sound.
TEST_F (PresetSharedFolderTest, AnAnswerNeverHitsASoundSavedSinceOnADiskThatReusesNumbers)
{
    struct Case
    {
        const char* what;
        bool caseBlind, replace;
    };
    for (const auto& c : { Case { "same spelling, Replace", false, true }, Case { "same spelling, Delete", false, false },
                           Case { "another spelling, Replace", true, true }, Case { "another spelling, Delete", true, false } })
    {
        SCOPED_TRACE (c.what);
        presetFolder().deleteRecursively();
        home.trashFolder().deleteRecursively();
        const auto folder = presetFolder().getChildFile ("p1");
        ASSERT_TRUE (folder.createDirectory());
        if (c.caseBlind)
        {
            ASSERT_TRUE (folder.createSymbolicLink (presetFolder().getChildFile ("P1"), true));
        }
        // Where the disk keeps the one file: on the case-blind stand-in its name in lower case.
        const auto onDisk = folder.getChildFile (c.caseBlind ? "a.k74preset" : "A.k74preset");

        filehooks::standInCoarseDisk (presetFolder().getFullPathName().toRawUTF8(), c.caseBlind);
        ASSERT_TRUE (saveWith (500.0f, "A", "p1"));
        ASSERT_NEAR (cutoffIn (onDisk), 500.0f, 0.5f);
        // A's question, about the file the save or the list names.
        const auto askedFile = c.replace ? store().getSaveTarget ("A", "p1") : store().getPresets().front().path;
        const auto asked = platform::getFileIdentity (askedFile);
        ASSERT_TRUE (asked.exists);

        // B: a sound of the same size under the same name, as its own spelling has it.
        ASSERT_EQ (inChildProcess ([&] { return saveWith (900.0f, c.caseBlind ? "a" : "A", c.caseBlind ? "P1" : "p1") ? 0 : 1; }), 0);
        ASSERT_NEAR (cutoffIn (onDisk), 900.0f, 0.5f);
        EXPECT_EQ (platform::getFileIdentity (askedFile).index, asked.index) << "the stand-in gives B's file A's number";

        if (c.replace)
        {
            presettest::setReal (*processor, "CUTOFF", 3000.0f);
            const auto saved = processor->saveUserPreset ("A", "p1", asked);
            EXPECT_EQ (saved.problem, UserPresetStore::SaveProblem::targetTaken);
        }
        else
        {
            const auto outcome = processor->deleteUserPreset (askedFile, asked, UserPresetStore::Removal::toTrash);
            EXPECT_EQ (outcome, UserPresetStore::DeleteOutcome::changed);
            EXPECT_FALSE (home.trashFolder().getChildFile ("files").getChildFile (onDisk.getFileName()).exists());
        }
        EXPECT_NEAR (cutoffIn (onDisk), 900.0f, 0.5f) << "B's sound is where B saved it";
        filehooks::standInCoarseDisk ("", false);
    }
}

// Where the disk refuses the folder lock (some network and FUSE mounts), A re-saves the preset it
// asked about while B saves that name again in the moment before A's move. B's sound stays.
TEST_F (PresetSharedFolderTest, WithoutALockAResaveNeverReplacesASoundSavedMeanwhile)
{
    const auto target = presetFolder().getChildFile ("Race").getChildFile ("X.k74preset");
    ASSERT_TRUE (saveWith (500.0f, "X", "Race"));
    const auto asked = platform::getFileIdentity (target);
    ASSERT_TRUE (asked.exists);
    ASSERT_EQ (::pipe (signalPipe), 0);

    const auto child = ::fork();
    ASSERT_GE (child, 0);
    if (child == 0)
    {
        // A: the answer to its "Replace?", with the moment before its move widened.
        filehooks::refuseLocks (true);
        filehooks::setRenameHook ("X.k74preset", announceAndWait);
        presettest::setReal (*processor, "CUTOFF", 3000.0f);
        ::_exit ((int) processor->saveUserPreset ("X", "Race", asked).problem);
    }

    ASSERT_TRUE (waitForSignal (10000)) << "A never reached its move";
    filehooks::refuseLocks (true);
    presettest::setReal (*processor, "CUTOFF", 900.0f);
    const auto saved = processor->saveUserPreset ("X", "Race", platform::getFileIdentity (target));
    filehooks::refuseLocks (false);

    int status = 0;
    ::waitpid (child, &status, 0);
    ::close (signalPipe[0]);
    ::close (signalPipe[1]);
    ASSERT_TRUE (WIFEXITED (status));
    EXPECT_EQ (saved.problem, UserPresetStore::SaveProblem::none);
    EXPECT_EQ ((UserPresetStore::SaveProblem) WEXITSTATUS (status), UserPresetStore::SaveProblem::targetTaken);
    EXPECT_NEAR (cutoffIn (target), 900.0f, 0.5f) << "B's sound is where B saved it";
    EXPECT_EQ (target.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles, "*"), 1) << "no temporary is left";
}

// Two processes each save and delete a preset of their own in one pack, over and over: every
// delete that empties the pack removes its folder. No save or delete of either ever fails.
TEST_F (PresetSharedFolderTest, EmptyingAPackNeverBreaksASaveIntoIt)
{
    constexpr int rounds = 300;
    const auto failuresOf = [this] (const juce::String& name)
    {
        int failures = 0;
        for (int i = 0; i < rounds; ++i)
        {
            if (! saveWith (500.0f, name, "Shared"))
                ++failures;
            processor->rescanUserPresets();
            const auto index = indexOf ("Shared", name);
            if (index < 0 || ! processor->deleteUserPreset (index))
                ++failures;
        }
        return failures;
    };

    const auto child = ::fork();
    ASSERT_GE (child, 0);
    if (child == 0)
        ::_exit (juce::jmin (failuresOf ("B"), 255));

    const int failures = failuresOf ("A");
    int status = 0;
    ::waitpid (child, &status, 0);
    ASSERT_TRUE (WIFEXITED (status));
    EXPECT_EQ (failures, 0) << "of A's saves and deletes";
    EXPECT_EQ (WEXITSTATUS (status), 0) << "of B's saves and deletes";
}

// Names are cut to fit a file name; two long names that begin alike (here 100 CJK characters,
// 300 bytes) each get a file of their own, "Replace?" comes only for the preset of that very name,
// and saving either again replaces its own file.
TEST_F (PresetSharedFolderTest, TwoLongNamesNeverShareAFile)
{
    juce::String common;
    for (int i = 0; i < 100; ++i)
        common << juce::String::charToString ((juce::juce_wchar) (0x4e00 + i));
    const auto first = common + juce::String::fromUTF8 ("\xe4\xb8\x80 first");
    const auto second = common + juce::String::fromUTF8 ("\xe4\xb8\x80 second");

    // A, in another process, saves the first name.
    ASSERT_EQ (inChildProcess ([&] { return saveWith (500.0f, first, "Long") ? 0 : 1; }), 0);
    processor->rescanUserPresets();
    ASSERT_EQ (store().getNumPresets(), 1);
    const auto firstFile = store().getPresets().front().path;

    // B, as its editor does: asks only when the file of its name is there.
    const auto target = store().getSaveTarget (second, "Long");
    EXPECT_FALSE (target.exists()) << "B would be asked to replace \"" << second << "\", which does not exist";
    presettest::setReal (*processor, "CUTOFF", 900.0f);
    const auto saved = processor->saveUserPreset (second, "Long", platform::getFileIdentity (target));
    ASSERT_EQ (saved.problem, UserPresetStore::SaveProblem::none);
    EXPECT_NE (saved.file, firstFile);
    EXPECT_NEAR (cutoffIn (firstFile), 500.0f, 0.5f) << "A's sound is kept";
    EXPECT_NEAR (cutoffIn (saved.file), 900.0f, 0.5f);
    EXPECT_EQ (store().getNumPresets(), 2);

    // Each name again: its own file, and the question is about that preset.
    EXPECT_EQ (store().getSaveTarget (second, "Long"), saved.file);
    ASSERT_EQ (inChildProcess ([&] { return saveWith (700.0f, first, "Long") ? 0 : 1; }), 0);
    processor->rescanUserPresets();
    EXPECT_NEAR (cutoffIn (firstFile), 700.0f, 0.5f);
    EXPECT_NEAR (cutoffIn (saved.file), 900.0f, 0.5f);
    EXPECT_EQ (store().getNumPresets(), 2);
}
#endif
