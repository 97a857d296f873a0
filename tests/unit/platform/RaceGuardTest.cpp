// The checks that keep a write or a delete from acting on a file another program put in place a
// moment earlier, each tested at the very moment it guards: the other program (one that takes no
// folder lock) acts through a hook in this process's own file calls, just before the step that the
// check protects.
#include "platform/AtomicFileReplace.h"
#include "platform/Trash.h"
#include "support/FileCallHooks.h"
#include "support/FileFailures.h"
#include "support/ScopedTestHome.h"

#include <gtest/gtest.h>

#include <cstdio>

#if JUCE_LINUX
using testhome::ScopedTestHome;

namespace
{
// The name the other program writes, and what it writes there.
juce::File theirFile;
const char* const theirText = "theirs";

// Another program saving over the name the way editors do: a new file renamed over the old one.
void anotherProgramSaves()
{
    const auto scratch = theirFile.getSiblingFile ("their-scratch");
    scratch.replaceWithText (theirText);
    std::rename (scratch.getFullPathName().toRawUTF8(), theirFile.getFullPathName().toRawUTF8());
}

void anotherProgramSavesAtRename (const char*, const char*)
{
    filehooks::clearRenameHook();
    anotherProgramSaves();
}

int entriesIn (const juce::File& folder)
{
    return folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles, "*")
           + folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories, ".*");
}
} // namespace

// A write that may replace only the file a user was asked about checks it under the folder's lock,
// writes its temporary file, and checks again right before the rename: a program that takes no
// lock may have saved over the name while the temporary file was written.
TEST (RaceGuardTest, AWriteChecksItsTargetAgainRightBeforeTheRename)
{
    ScopedTestHome home;
    const auto target = home.documents.getChildFile ("Pad.k74preset");
    ASSERT_TRUE (target.replaceWithText ("asked about"));
    const auto asked = platform::getFileIdentity (target);
    theirFile = target;

    const juce::String mine ("mine");
    filehooks::runBeforeNextSync (anotherProgramSaves);
    const auto outcome = platform::writeFileChecked (target, mine.toRawUTF8(), mine.getNumBytesAsUTF8(),
                                                     platform::TargetRule::onlyFile (asked));
    filehooks::runBeforeNextSync (nullptr);

    EXPECT_EQ (outcome, platform::WriteOutcome::targetTaken);
    EXPECT_EQ (target.loadFileAsString(), theirText);
    EXPECT_EQ (entriesIn (home.documents), 1) << "no temporary file is left";
}

// A checked move into the trash looks at the file first, then takes the folder's lock and looks
// again under it before the rename: a program that saved over the name in between keeps its file.
TEST (RaceGuardTest, ATrashMoveChecksTheFileAgainUnderTheLock)
{
    ScopedTestHome home;
    const auto file = home.documents.getChildFile ("Pad.k74preset");
    ASSERT_TRUE (file.replaceWithText ("asked about"));
    const auto asked = platform::getFileIdentity (file);
    theirFile = file;

    filehooks::runBeforeNextLock (anotherProgramSaves);
    const auto outcome = platform::moveFileToTrashChecked (file, asked);
    filehooks::runBeforeNextLock (nullptr);

    EXPECT_EQ (outcome, platform::RemoveOutcome::targetChanged);
    EXPECT_EQ (file.loadFileAsString(), theirText);
    EXPECT_EQ (entriesIn (home.trashFolder().getChildFile ("files")), 0);
    EXPECT_EQ (entriesIn (home.trashFolder().getChildFile ("info")), 0);
}

// On a disk with neither hard links nor a rename that refuses to replace, a new file can only be
// put in place with a plain rename, which replaces whatever took the name after the last look. That
// rename runs only under the folder's lock, which every writer here takes; where the disk has no
// locks either, the write fails rather than replace a file that appears at that moment.
TEST (RaceGuardTest, WithoutLinksOrLocksANewFileIsNeverRenamedOverAnother)
{
    ScopedTestHome home;
    const auto target = home.documents.getChildFile ("Pad.k74preset");
    theirFile = target;

    const juce::String mine ("mine");
    filefailures::ScopedNoHardLinks noLinks (false);
    filehooks::refuseLocks (true);
    filehooks::setRenameHook (".k74preset", anotherProgramSavesAtRename);
    const auto outcome = platform::writeFileChecked (target, mine.toRawUTF8(), mine.getNumBytesAsUTF8(), platform::ExistingTarget::keep);
    filehooks::clearRenameHook();
    filehooks::refuseLocks (false);

    EXPECT_NE (outcome, platform::WriteOutcome::written);
    EXPECT_NE (target.loadFileAsString(), mine) << "another program's file was replaced";
    EXPECT_EQ (entriesIn (home.documents), target.exists() ? 1 : 0) << "no temporary file is left";
}
#endif
