// The platform layer under a fresh home: where the documents folder is, the freedesktop trash and
// the whole-or-nothing file write.
#include "platform/AtomicFileReplace.h"
#include "platform/DocumentsFolder.h"
#include "platform/Trash.h"
#include "support/ChildProcess.h"
#include "support/FileCallHooks.h"
#include "support/FileFailures.h"
#include "support/ScopedTestHome.h"

#include <gtest/gtest.h>

#include <memory>

#if JUCE_LINUX
 #include <sys/stat.h>
 #include <unistd.h>
#endif

using testhome::ScopedTestHome;

#if JUCE_LINUX || JUCE_BSD
// Each case gets a fresh home, so nothing carries over from the case before. The cases cover, in
// order, the user-dirs file, XDG_DOCUMENTS_DIR, the Documents folder and the home itself. For
// example, in "user-dirs folder missing" the file names $HOME/Gone, a folder that is never made,
// so the look-up moves on to the environment and returns FromEnv.
TEST (DocumentsFolderTest, FollowsUserDirsThenEnvironmentThenDocumentsThenHome)
{
    struct Case
    {
        const char* what;
        const char* userDirs;    // user-dirs.dirs contents, null for no file
        bool environment;        // XDG_DOCUMENTS_DIR set to <home>/FromEnv
        bool documentsExists;    // <home>/Documents exists
        const char* expected;    // relative to the home; "" is the home itself
    };
    // "last line wins" sets the value twice, and the later Abs Dir is expected. "relative value
    // ignored" gives Docs with neither $HOME nor a leading slash: it is skipped even though a Docs
    // folder exists, and Documents is chosen. In "user-dirs escaped" the backslash-escaped quotes
    // become plain quotes in the folder name.
    const Case cases[] {
        { "user-dirs with $HOME", "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", true, true, "Docs" },
        { "user-dirs absolute", "XDG_DOCUMENTS_DIR=\"<home>/Abs Dir\"\n", false, true, "Abs Dir" },
        { "user-dirs escaped", "XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", false, true, "My \"Docs\"" },
        { "last line wins", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\nXDG_DOCUMENTS_DIR=\"$HOME/Abs Dir\"\n", false, true, "Abs Dir" },
        { "user-dirs folder missing", "XDG_DOCUMENTS_DIR=\"$HOME/Gone\"\n", true, true, "FromEnv" },
        { "relative value ignored", "XDG_DOCUMENTS_DIR=\"Docs\"\n", false, true, "Documents" },
        { "environment", nullptr, true, true, "FromEnv" },
        { "plain Documents", nullptr, false, true, "Documents" },
        { "nothing found: home", nullptr, false, false, "" },
    };

    for (const auto& c : cases)
    {
        ScopedTestHome home;
        // Every candidate folder exists in every case except Gone. The choice therefore rests on
        // the config file and the environment, never on which folder happens to be present.
        for (const char* name : { "Docs", "Abs Dir", "My \"Docs\"", "FromEnv" })
            home.root.getChildFile (name).createDirectory();
        // Only the last case removes Documents, which leaves the home itself as the final
        // fallback.
        if (! c.documentsExists)
            home.documents.deleteRecursively();
        if (c.userDirs != nullptr)
        {
            // The <home> marker is replaced by the home's full path, so the absolute-path case
            // names a folder that really exists.
            const auto config = home.root.getChildFile (".config");
            config.createDirectory();
            config.getChildFile ("user-dirs.dirs")
                .replaceWithText (juce::String (c.userDirs).replace ("<home>", home.root.getFullPathName()));
        }
        // The unset branch matters too: it clears any value left in the process environment, so a
        // case without the variable truly sees none.
        if (c.environment)
            home.set ("XDG_DOCUMENTS_DIR", home.root.getChildFile ("FromEnv"));
        else
            home.unset ("XDG_DOCUMENTS_DIR");

        const auto expected = juce::String (c.expected).isEmpty() ? home.root : home.root.getChildFile (c.expected);
        // The case label is printed with any failure, so the failing row of the table can be
        // found.
        EXPECT_EQ (platform::getDocumentsFolder().getFullPathName(), expected.getFullPathName()) << c.what;
    }
}

// The user-dirs file exists only under elsewhere-config and not under .config. Finding Docs
// therefore shows that XDG_CONFIG_HOME was followed to read it.
TEST (DocumentsFolderTest, UserDirsAreReadFromXdgConfigHome)
{
    ScopedTestHome home;
    const auto config = home.root.getChildFile ("elsewhere-config");
    config.createDirectory();
    home.root.getChildFile ("Docs").createDirectory();
    config.getChildFile ("user-dirs.dirs").replaceWithText ("XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n");
    home.set ("XDG_CONFIG_HOME", config);

    EXPECT_EQ (platform::getDocumentsFolder(), home.root.getChildFile ("Docs"));
}

// HOME names a folder that is never created, and both other sources are unset, so every step of
// the fallback fails. The result must be the default juce::File.
TEST (DocumentsFolderTest, NoHomeAtAllGivesTheEmptyFileNeverTheRoot)
{
    ScopedTestHome home;
    home.set ("HOME", home.root.getChildFile ("no-such-home"));
    home.unset ("XDG_DOCUMENTS_DIR");
    home.unset ("XDG_CONFIG_HOME");

    EXPECT_EQ (platform::getDocumentsFolder(), juce::File());
}

//==============================================================================
TEST (TrashTest, MovesTheFileAndRecordsItsPathAndDate)
{
    ScopedTestHome home;
    // The names hold a space, a percent sign and a non-ASCII letter, so the Path= line must be
    // percent-encoded. For example, ü is stored as the UTF-8 bytes C3 BC and is written as %C3%BC.
    const auto folder = home.documents.getChildFile ("A b%c");
    folder.createDirectory();
    const auto file = folder.getChildFile ("Lead ü.k74preset");
    ASSERT_TRUE (file.replaceWithText ("first"));

    // Taken before the move, so the recorded deletion date can be compared with it within a
    // tolerance.
    const auto before = juce::Time::getCurrentTime();
    ASSERT_TRUE (platform::moveFileToTrash (file));
    EXPECT_FALSE (file.exists());

    const auto trash = home.trashFolder();
    EXPECT_EQ (trash.getChildFile ("files").getChildFile ("Lead ü.k74preset").loadFileAsString(), "first");

    juce::StringArray info;
    trash.getChildFile ("info").getChildFile ("Lead ü.k74preset.trashinfo").readLines (info);
    // A trailing newline can leave an empty last line. Removing empty strings lets the line count
    // be exactly three.
    info.removeEmptyStrings();
    ASSERT_EQ (info.size(), 3);
    EXPECT_EQ (info[0], "[Trash Info]");
    // The line is checked against the encoder's own output and, on the next line, against a
    // literal suffix. A mistake shared by the writer and the encoder would still show in the
    // second check.
    EXPECT_EQ (info[1], "Path=" + platform::encodeTrashInfoPath (file.getFullPathName()));
    EXPECT_TRUE (info[1].endsWith ("/A%20b%25c/Lead%20%C3%BC.k74preset")) << info[1];
    ASSERT_TRUE (info[2].startsWith ("DeletionDate="));

    // Local time, to the second: "YYYY-MM-DDThh:mm:ss".
    const auto date = info[2].fromFirstOccurrenceOf ("=", false, false);
    // Fields sit at fixed offsets: year 0–4, month 5–7, day 8–10, hour 11–13, minute 14–16 and
    // second 17–19. juce::Time counts months from 0, hence the -1, and the final true reads the
    // values as local time.
    ASSERT_EQ (date.length(), 19);
    const juce::Time recorded (date.substring (0, 4).getIntValue(), date.substring (5, 7).getIntValue() - 1,
                               date.substring (8, 10).getIntValue(), date.substring (11, 13).getIntValue(),
                               date.substring (14, 16).getIntValue(), date.substring (17, 19).getIntValue(), 0, true);
    // The absolute difference allows the recorded second to fall on either side of before. It also
    // leaves room for a slow run.
    EXPECT_LE (std::abs ((recorded - before).inSeconds()), 5.0);
}

TEST (TrashTest, ASecondFileOfTheSameNameGetsAFreeName)
{
    ScopedTestHome home;
    const auto file = home.documents.getChildFile ("Bass.k74preset");
    // The same name is written anew and trashed three times. The first copy keeps the plain name,
    // the second gets .2 before the extension, the third gets .3, and each info file follows its
    // stored name.
    for (const auto* text : { "one", "two", "three" })
    {
        ASSERT_TRUE (file.replaceWithText (text));
        ASSERT_TRUE (platform::moveFileToTrash (file));
    }

    const auto files = home.trashFolder().getChildFile ("files");
    const auto info = home.trashFolder().getChildFile ("info");
    EXPECT_EQ (files.getChildFile ("Bass.k74preset").loadFileAsString(), "one");
    EXPECT_EQ (files.getChildFile ("Bass.2.k74preset").loadFileAsString(), "two");
    EXPECT_EQ (files.getChildFile ("Bass.3.k74preset").loadFileAsString(), "three");
    EXPECT_TRUE (info.getChildFile ("Bass.3.k74preset.trashinfo").existsAsFile());
}

TEST (TrashTest, AMissingFileOrAnUnusableTrashReportsFailure)
{
    ScopedTestHome home;
    // A name with no file behind it must report failure rather than success.
    EXPECT_FALSE (platform::moveFileToTrash (home.documents.getChildFile ("none.k74preset")));

    // The trash cannot be made: a plain file stands where its folder would be.
    const auto file = home.documents.getChildFile ("x.k74preset");
    ASSERT_TRUE (file.replaceWithText ("x"));
    // A plain file stands at the trash path, so its files and info folders cannot be created. The
    // move must fail and leave the source file with its contents.
    home.trashFolder().getParentDirectory().createDirectory();
    ASSERT_TRUE (home.trashFolder().replaceWithText ("not a folder"));
    EXPECT_FALSE (platform::moveFileToTrash (file));
    EXPECT_EQ (file.loadFileAsString(), "x");
}

#if JUCE_LINUX
// The checked move takes only the file of the identity it was given, on the trash's own volume and
// across volumes (copied, then removed); a file written since, or none, stays as it is.
TEST (TrashTest, TheCheckedMoveTakesOnlyTheFileItWasGiven)
{
    // Both passes run the same steps. In the second, renames into the trash's files folder are
    // refused, which forces the copy-then-remove path.
    for (const bool otherVolume : { false, true })
    {
        SCOPED_TRACE (otherVolume ? "trash on another volume" : "trash on the same volume");
        ScopedTestHome home;
        const auto trashFiles = home.trashFolder().getChildFile ("files");
        const auto info = home.trashFolder().getChildFile ("info");
        if (otherVolume)
            filehooks::refuseRenamesInto (trashFiles.getFullPathName().toRawUTF8());

        const auto file = home.documents.getChildFile ("Pad.k74preset");
        ASSERT_TRUE (file.replaceWithText ("old"));
        // The identity is taken of the first file. A different file is then renamed over the same
        // name, so the path matches but the identity does not.
        const auto asked = platform::getFileIdentity (file);
        ASSERT_TRUE (file.getParentDirectory().getChildFile ("new").replaceWithText ("new sound"));
        ASSERT_EQ (std::rename (file.getParentDirectory().getChildFile ("new").getFullPathName().toRawUTF8(),
                                file.getFullPathName().toRawUTF8()), 0);

        EXPECT_EQ (platform::moveFileToTrashChecked (file, asked), platform::RemoveOutcome::targetChanged);
        // A name with no file at all gets the same targetChanged outcome. Neither call may leave
        // anything in files or info.
        EXPECT_EQ (platform::moveFileToTrashChecked (home.documents.getChildFile ("none.k74preset"), asked),
                   platform::RemoveOutcome::targetChanged);
        EXPECT_EQ (file.loadFileAsString(), "new sound");
        EXPECT_EQ (trashFiles.getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 0);
        EXPECT_EQ (info.getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 0);

        // With the identity of the file now present, the move goes through. The rename refusal is
        // cleared only after this call, so the second pass really moved by copying.
        EXPECT_EQ (platform::moveFileToTrashChecked (file, platform::getFileIdentity (file)), platform::RemoveOutcome::removed);
        filehooks::refuseRenamesInto ("");
        EXPECT_FALSE (file.exists());
        EXPECT_EQ (trashFiles.getChildFile ("Pad.k74preset").loadFileAsString(), "new sound");
        EXPECT_TRUE (info.getChildFile ("Pad.k74preset.trashinfo").existsAsFile());
    }
}

// A preset name can come to hold a named pipe, or a link to one, after the list was read, and be
// asked about as it is then. The trash on another volume must not wait on it for a writer: the
// copy refuses it at once, and the pipe and the trash stay as they were.
TEST (TrashTest, TheCopyAcrossVolumesNeverWaitsOnAPipe)
{
    for (const bool throughLink : { false, true })
    {
        SCOPED_TRACE (throughLink ? "a link to a pipe" : "a pipe");
        ScopedTestHome home;
        const auto trashFiles = home.trashFolder().getChildFile ("files");
        const auto file = home.documents.getChildFile ("Pad.k74preset");
        // With a link, the pipe lives at home/pipe and the preset name points to it; otherwise the
        // preset name is the pipe itself.
        const auto pipe = throughLink ? home.root.getChildFile ("pipe") : file;
        ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
        if (throughLink)
            ASSERT_TRUE (pipe.createSymbolicLink (file, false));
        // Taken after the pipe or link is in place, so the move is asked about exactly that entry
        // and is not refused for a changed identity.
        const auto asked = platform::getFileIdentity (file);

        // Runs in a child process, so the alarm and the rename refusal cannot reach the test
        // process. The child's exit status carries the outcome as an integer.
        const auto status = childprocess::inChildProcess ([&]
        {
            ::alarm (10); // a copy that waits on the pipe ends here
            filehooks::refuseRenamesInto (trashFiles.getFullPathName().toRawUTF8());
            return (int) platform::moveFileToTrashChecked (file, asked);
        });

        EXPECT_EQ (status, (int) platform::RemoveOutcome::failed) << "128 + 14: it waited on the pipe";
        // The entry at the name keeps the identity it had, so the pipe or link was neither moved
        // nor replaced.
        EXPECT_EQ (platform::getFileIdentity (file), asked);
        EXPECT_EQ (trashFiles.getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 0);
        EXPECT_EQ (home.trashFolder().getChildFile ("info").getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 0);
    }
}
#endif

TEST (TrashTest, PathEncoding)
{
    // Letters, digits, the slash and -_.!~*'() pass through unchanged. A space, #, ? and % become
    // %XX in upper-case hex, as does each byte of a non-ASCII character: é, the bytes C3 A9,
    // becomes %C3%A9.
    const std::pair<const char*, const char*> cases[] {
        { "/home/a/b.k74preset", "/home/a/b.k74preset" },
        { "/x y/#?%", "/x%20y/%23%3F%25" },
        { "/a-_.!~*'()", "/a-_.!~*'()" },
        { "/\xc3\xa9", "/%C3%A9" },
    };
    for (const auto& [path, encoded] : cases)
        EXPECT_EQ (platform::encodeTrashInfoPath (juce::String::fromUTF8 (path)), encoded) << path;
}
#endif

//==============================================================================
TEST (AtomicWriteTest, WritesWholeAndLeavesNoTemporaryFile)
{
    ScopedTestHome home;
    const auto target = home.documents.getChildFile ("a.txt");
    const juce::String first ("first contents"), second ("second");

    // The second write, in the default mode, replaces the first, and only a.txt remains in the
    // folder afterwards.
    ASSERT_TRUE (platform::writeFileAtomically (target, first.toRawUTF8(), first.getNumBytesAsUTF8()));
    ASSERT_TRUE (platform::writeFileAtomically (target, second.toRawUTF8(), second.getNumBytesAsUTF8()));
    EXPECT_EQ (target.loadFileAsString(), second);

    // Keep mode never replaces an existing file.
    EXPECT_FALSE (platform::writeFileAtomically (target, first.toRawUTF8(), first.getNumBytesAsUTF8(),
                                                 platform::ExistingTarget::keep));
    EXPECT_EQ (target.loadFileAsString(), second);
    EXPECT_EQ (home.documents.getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 1);
}

#if JUCE_LINUX || JUCE_BSD
// Where the file system cannot link (FAT, exFAT, many network mounts), a write that must not
// replace anything still writes a new file whole, and still refuses any name already taken.
TEST (AtomicWriteTest, KeepModeWorksWithoutHardLinksAndNeverReplaces)
{
    // The constructor argument keeps the rename that refuses to replace working in the first pass
    // and takes it away in the second, leaving only the plain-rename path.
    for (const bool renameWithoutReplaceWorks : { true, false })
    {
        SCOPED_TRACE (renameWithoutReplaceWorks);
        ScopedTestHome home;
        const auto target = home.documents.getChildFile ("a.txt");
        const auto deadLink = home.documents.getChildFile ("dead.txt");
        // This makes dead.txt a link to missing, which does not exist. Keep mode must count the
        // link as a taken name and must not create missing through it.
        ASSERT_TRUE (home.documents.getChildFile ("missing").createSymbolicLink (deadLink, false));
        const juce::String first ("first contents"), second ("second");

        filefailures::ScopedNoHardLinks noLinks (renameWithoutReplaceWorks);
        ASSERT_TRUE (platform::writeFileAtomically (target, first.toRawUTF8(), first.getNumBytesAsUTF8(), platform::ExistingTarget::keep));
        EXPECT_EQ (target.loadFileAsString(), first);
        EXPECT_FALSE (platform::writeFileAtomically (target, second.toRawUTF8(), second.getNumBytesAsUTF8(), platform::ExistingTarget::keep));
        EXPECT_EQ (target.loadFileAsString(), first);
        EXPECT_FALSE (platform::writeFileAtomically (deadLink, second.toRawUTF8(), second.getNumBytesAsUTF8(), platform::ExistingTarget::keep));
        EXPECT_TRUE (deadLink.isSymbolicLink());
        EXPECT_FALSE (home.documents.getChildFile ("missing").exists()) << "nothing is written through a link";
        // The two entries are a.txt and the dead link.
        EXPECT_EQ (home.documents.getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 2) << "no temporary file is left";
    }
}

// Without hard links or a rename that refuses to replace, the last step is a plain rename: it runs
// only while the name is still free, checked at that very moment, so a file another program put
// there since the write began (one that takes no lock) is never replaced.
namespace
{
// A namespace-scope variable, so the capture-less lambda below can reach the target.
juce::File appearingFile;
} // namespace

TEST (AtomicWriteTest, WithoutHardLinksAFileThatAppearedMeanwhileIsKept)
{
    ScopedTestHome home;
    const auto target = home.documents.getChildFile ("a.txt");
    appearingFile = target;
    const juce::String mine ("mine");

    filefailures::ScopedNoHardLinks noLinks (false);
    // The hook fires when the no-replace rename is refused, just before the final step, and writes
    // theirs at the name as another program would. The write must then give up and report
    // targetTaken.
    filefailures::ScopedNoHardLinks::onRenameRefused = [] { appearingFile.replaceWithText ("theirs"); };
    const auto outcome = platform::writeFileChecked (target, mine.toRawUTF8(), mine.getNumBytesAsUTF8(), platform::ExistingTarget::keep);
    filefailures::ScopedNoHardLinks::onRenameRefused = nullptr;

    EXPECT_EQ (outcome, platform::WriteOutcome::targetTaken);
    EXPECT_EQ (target.loadFileAsString(), "theirs");
    EXPECT_EQ (home.documents.getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 1) << "no temporary file is left";
}

// A write replaces only the file it was told about: once another has taken the name, nothing is
// written.
TEST (AtomicWriteTest, AWriteForOneFileReplacesThatFileOnly)
{
    // The unique_ptr lets the no-hard-links override exist only in the second pass, and ends it
    // when that pass's scope closes.
    for (const bool hardLinks : { true, false })
    {
        SCOPED_TRACE (hardLinks ? "hard links" : "no hard links");
        ScopedTestHome home;
        const auto target = home.documents.getChildFile ("a.txt");
        ASSERT_TRUE (target.replaceWithText ("asked about"));
        const auto asked = platform::getFileIdentity (target);
        std::unique_ptr<filefailures::ScopedNoHardLinks> noLinks;
        if (! hardLinks)
            noLinks = std::make_unique<filefailures::ScopedNoHardLinks> (false);

        const juce::String mine ("mine");
        // Writes mine only if the name still holds the file with the given identity.
        auto write = [&] (const platform::FileIdentity& only)
        {
            return platform::writeFileChecked (target, mine.toRawUTF8(), mine.getNumBytesAsUTF8(), platform::TargetRule::onlyFile (only));
        };
        ASSERT_EQ (write (asked), platform::WriteOutcome::written);
        EXPECT_EQ (target.loadFileAsString(), "mine");

        // Replaced by someone else since (a new file under the name), or gone and back.
        ASSERT_TRUE (target.deleteFile());
        ASSERT_TRUE (target.replaceWithText ("theirs"));
        EXPECT_EQ (write (asked), platform::WriteOutcome::targetTaken);
        EXPECT_EQ (write ({}), platform::WriteOutcome::targetTaken) << "asked about nothing, found a file";
        EXPECT_EQ (target.loadFileAsString(), "theirs");
        EXPECT_EQ (home.documents.getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 1) << "no temporary file is left";
    }
}

TEST (AtomicWriteTest, AReadOnlyFolderOrAFullDiskKeepsTheOldFile)
{
    ScopedTestHome home;
    const auto target = home.documents.getChildFile ("a.txt");
    ASSERT_TRUE (target.replaceWithText ("old"));
    const juce::String longer = juce::String::repeatedString ("new contents ", 100);

    {
        // Read-only, so the temporary file cannot be created next to the target. The enforcing
        // scope closes before the folder is made writable again.
        ASSERT_TRUE (home.documents.setReadOnly (true));
        filefailures::ScopedPermissionsEnforced enforced;
        EXPECT_FALSE (platform::writeFileAtomically (target, longer.toRawUTF8(), longer.getNumBytesAsUTF8()));
    }
    // Made writable again, so that in the next part only the size limit stops the write.
    home.documents.setReadOnly (false);
    EXPECT_EQ (target.loadFileAsString(), "old");

    {
        // The text is 13 characters repeated 100 times, 1300 bytes, well over the 100-byte limit.
        // Writing the temporary file fails partway, the old file stays whole, and the partial file
        // is removed, which the count of one confirms.
        filefailures::ScopedFileSizeLimit full (100);
        EXPECT_FALSE (platform::writeFileAtomically (target, longer.toRawUTF8(), longer.getNumBytesAsUTF8()));
    }
    EXPECT_EQ (target.loadFileAsString(), "old");
    EXPECT_EQ (home.documents.getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 1);
}
#endif
