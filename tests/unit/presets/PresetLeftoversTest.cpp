// What a delete into the trash or a pack export leaves when it is killed half-way is finished or
// removed by the next scan or write, as the preset folder's own temporary files are; nothing
// another program (or the user) put there is touched.
#include "support/ChildProcess.h"
#include "support/FileCallHooks.h"
#include "support/PresetTestRig.h"

#include "platform/Trash.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
 #include <csignal>
 #include <sys/stat.h>
 #include <unistd.h>

namespace
{
class PresetLeftoversTest : public presettest::PresetRig
{
protected:
    juce::File trashFiles() const { return home.trashFolder().getChildFile ("files"); }
    juce::File trashInfo() const { return home.trashFolder().getChildFile ("info"); }

    static juce::File write (const juce::File& file, const juce::String& text)
    {
        file.getParentDirectory().createDirectory();
        EXPECT_TRUE (file.replaceWithText (text));
        return file;
    }

    juce::File infoFor (const juce::String& name, const juce::File& original)
    {
        return write (trashInfo().getChildFile (name + ".trashinfo"),
                      "[Trash Info]\nPath=" + platform::encodeTrashInfoPath (original.getFullPathName())
                          + "\nDeletionDate=2026-01-01T10:00:00\n");
    }

    // The names in a folder, hidden ones included.
    static juce::StringArray namesIn (const juce::File& folder)
    {
        juce::StringArray names;
        for (const auto& file : folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
            names.add (file.getFileName());
        names.sort (true);
        return names;
    }
};
} // namespace

// The scan removes the store's own leftovers in the trash and the documents folder, and only them.
TEST_F (PresetLeftoversTest, TheScanRemovesOnlyTheStoresOwnLeftovers)
{
    ASSERT_TRUE (processor->saveUserPreset ("Kept", "Bass"));
    const auto inPack = presetFolder().getChildFile ("Bass").getChildFile ("Lost.k74preset");
    const auto elsewhere = home.root.getChildFile ("Music").getChildFile ("Lost.k74preset");

    // Ours: an info file whose file never arrived, and a copy's temporary without an info file.
    infoFor ("Lost.k74preset", inPack);
    infoFor ("Lost.2.k74preset", inPack);
    write (trashFiles().getChildFile (".Lost.k74preset.1a2b3c4d5e6f7081.tmp"), "half");
    write (home.documents.getChildFile (".Bass.k74pack.0123456789abcdef.tmp"), "half a pack");

    // Not ours, or not left over: a whole trash entry, an info file of another folder or of another
    // kind of file, a trashed file named like a temporary (it has its info), names near ours.
    write (trashFiles().getChildFile ("Whole.k74preset"), "whole");
    infoFor ("Whole.k74preset", presetFolder().getChildFile ("Whole.k74preset"));
    infoFor ("Other.k74preset", elsewhere);
    infoFor ("Lost.txt", presetFolder().getChildFile ("Lost.txt"));
    write (trashFiles().getChildFile (".Mine.k74preset.00000000000000aa.tmp"), "trashed by the user");
    infoFor (".Mine.k74preset.00000000000000aa.tmp", presetFolder().getChildFile (".Mine.k74preset.00000000000000aa.tmp"));
    write (home.documents.getChildFile (".Bass.k74pack.tmp"), "a user's");
    write (home.documents.getChildFile (".Notes.txt.0123456789abcdef.tmp"), "another program's");
    write (home.root.getChildFile ("outside.tmp"), "x");
    ASSERT_TRUE (home.root.getChildFile ("outside.tmp").createSymbolicLink (home.documents.getChildFile (".Link.k74pack.0123456789abcdef.tmp"), true));

    processor->rescanUserPresets();

    EXPECT_EQ (namesIn (trashInfo()), juce::StringArray (".Mine.k74preset.00000000000000aa.tmp.trashinfo", "Lost.txt.trashinfo",
                                                         "Other.k74preset.trashinfo", "Whole.k74preset.trashinfo"));
    EXPECT_EQ (namesIn (trashFiles()), juce::StringArray (".Mine.k74preset.00000000000000aa.tmp", "Whole.k74preset"));
    EXPECT_EQ (namesIn (home.documents), juce::StringArray (".Bass.k74pack.tmp", ".Link.k74pack.0123456789abcdef.tmp",
                                                            ".Notes.txt.0123456789abcdef.tmp", "CORVANE 74"));
    EXPECT_EQ (store().getNumPresets(), 1);
}

// While a trash move holds the trash's lock (in this process or another), its claim is not a
// leftover yet; nor is a temporary file while a write holds the documents folder.
TEST_F (PresetLeftoversTest, NothingUnderWayIsRemoved)
{
    ASSERT_TRUE (processor->saveUserPreset ("Kept", "Bass"));
    const auto claim = infoFor ("Moving.k74preset", presetFolder().getChildFile ("Bass").getChildFile ("Moving.k74preset"));
    const auto temporary = write (home.documents.getChildFile (".Bass.k74pack.0123456789abcdef.tmp"), "being written");
    {
        const platform::ScopedFolderWriteLock moving (trashInfo()), writing (home.documents);
        ASSERT_TRUE (moving.isHeld() && writing.isHeld());
        processor->rescanUserPresets();
        EXPECT_TRUE (claim.exists());
        EXPECT_TRUE (temporary.exists());
    }
    processor->rescanUserPresets();
    EXPECT_FALSE (claim.exists());
    EXPECT_FALSE (temporary.exists());
}

// An export killed half-way leaves its temporary beside the chosen file; the next export of that
// file removes it, and nothing else there.
TEST_F (PresetLeftoversTest, TheNextExportRemovesWhatAKilledOneLeft)
{
    ASSERT_TRUE (processor->saveUserPreset ("One", "Bass"));
    const auto folder = home.root.getChildFile ("Shared");
    const auto target = folder.getChildFile ("Bass.k74pack");
    const auto left = write (folder.getChildFile (".Bass.k74pack.0123456789abcdef.tmp"), "half a pack");
    const auto other = write (folder.getChildFile (".Lead.k74pack.0123456789abcdef.tmp"), "another export's, still going");

    EXPECT_TRUE (store().exportPack ("Bass", target));
    EXPECT_FALSE (left.exists());
    EXPECT_TRUE (other.exists());
    EXPECT_EQ (namesIn (folder), juce::StringArray (".Lead.k74pack.0123456789abcdef.tmp", "Bass.k74pack"));
}

// A delete killed at any of its file calls, then a scan: the preset is either still in its pack
// or in the trash with its info file, and nothing of the move is left anywhere.
TEST_F (PresetLeftoversTest, ADeleteKilledAtAnyPointLeavesTheFileInOnePlace)
{
    int points = 0;
    for (int n = 1; n < 200; ++n)
    {
        presetFolder().deleteRecursively();
        home.trashFolder().deleteRecursively();
        ASSERT_TRUE (processor->saveUserPreset ("X", "Bass"));
        const auto index = indexOf ("Bass", "X");

        const auto status = childprocess::inChildProcess ([&]
        {
            filehooks::killBeforeCall (n);
            const bool deleted = processor->deleteUserPreset (index);
            filehooks::killBeforeCall (0);
            return deleted ? 0 : 1;
        });
        if (status != 128 + SIGKILL)
        {
            EXPECT_EQ (status, 0);
            break;
        }
        ++points;
        SCOPED_TRACE ("killed before file call " + juce::String (n));

        processor->rescanUserPresets();
        const bool inPack = presetFolder().getChildFile ("Bass").getChildFile ("X.k74preset").existsAsFile();
        const auto files = namesIn (trashFiles()), infos = namesIn (trashInfo());
        if (inPack)
        {
            EXPECT_EQ (files, juce::StringArray());
            EXPECT_EQ (infos, juce::StringArray());
        }
        else
        {
            EXPECT_EQ (files, juce::StringArray ("X.k74preset"));
            EXPECT_EQ (infos, juce::StringArray ("X.k74preset.trashinfo"));
        }
    }
    EXPECT_GT (points, 3) << "the kills reached the move";
}
#endif
