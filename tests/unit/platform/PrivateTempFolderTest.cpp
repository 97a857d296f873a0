/*
 * Tests that getPrivateTempFolder takes XDG_RUNTIME_DIR only when it is an absolute path to a
 * folder of mode exactly 0700, and otherwise finds or makes a per-user folder, named from the
 * effective user id, in the temporary folder that ScopedTempEnvironment sets up. The second test
 * first checks that this folder is made with mode 0700 and found again on the next call. It then
 * plants something at that name beforehand and expects the empty File back, with the planted entry
 * left in place. Modes are read with lstat, so a link shows its own mode rather than its target's.
 */
#include "platform/PrivateTempFolder.h"
#include "support/ScopedTempEnvironment.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
mode_t modeOf (const juce::File& f)
{
    struct stat info {};
    // If lstat fails, info stays zeroed and the helper returns 0.
    lstat (f.getFullPathName().toRawUTF8(), &info);
    return info.st_mode & 0777;
}

juce::File ownFolderIn (const juce::File& tmp)
{
    // The expected name is a fixed prefix followed by the effective user id in decimal.
    return tmp.getChildFile ("corvane74-" + juce::String ((int) geteuid()));
}
} // namespace

TEST (PrivateTempFolderTest, UsesTheRuntimeFolderOnlyWhenItIsPrivate)
{
    struct Case
    {
        mode_t mode;
        bool used;
    };
    // Any group or other bit rules the folder out, even execute alone, as 0710 shows.
    const Case cases[] { { 0700, true }, { 0755, false }, { 0777, false }, { 0710, false } };

    for (const auto& c : cases)
    {
        tempenv::ScopedTempEnvironment environment;
        const auto runtime = environment.root.getChildFile ("run");
        ASSERT_TRUE (runtime.createDirectory());
        chmod (runtime.getFullPathName().toRawUTF8(), c.mode);
        setenv ("XDG_RUNTIME_DIR", runtime.getFullPathName().toRawUTF8(), 1);

        const auto folder = platform::getPrivateTempFolder();
        EXPECT_EQ (folder, c.used ? runtime : ownFolderIn (environment.tmp)) << std::oct << c.mode;
        // Whichever folder is chosen, it must end up with mode 0700.
        EXPECT_EQ (modeOf (folder), 0700u);
    }

    // A relative or empty runtime path is not a folder to trust.
    for (const char* value : { "", "run" })
    {
        tempenv::ScopedTempEnvironment environment;
        setenv ("XDG_RUNTIME_DIR", value, 1);
        EXPECT_EQ (platform::getPrivateTempFolder(), ownFolderIn (environment.tmp)) << value;
    }
}

TEST (PrivateTempFolderTest, MakesAPrivateFolderAndRefusesWhatWasPlanted)
{
    {
        tempenv::ScopedTempEnvironment environment;
        const auto folder = platform::getPrivateTempFolder();
        ASSERT_EQ (folder, ownFolderIn (environment.tmp));
        EXPECT_TRUE (folder.isDirectory());
        EXPECT_EQ (modeOf (folder), 0700u);
        EXPECT_EQ (platform::getPrivateTempFolder(), folder); // found again, not made twice
    }

    // Whatever stands at the folder's name beforehand and is not our private folder is refused
    // and left as it was.
    enum Plant { openFolder, linkToPrivateFolder, plainFile, otherOwner };
    for (auto plant : { openFolder, linkToPrivateFolder, plainFile, otherOwner })
    {
        // Handing a folder to another user needs root, so this case runs only under root.
        if (plant == otherOwner && geteuid() != 0)
            continue; // only root can hand a folder to another user

        tempenv::ScopedTempEnvironment environment;
        const auto name = ownFolderIn (environment.tmp);
        switch (plant)
        {
            case openFolder:
                ASSERT_TRUE (name.createDirectory());
                chmod (name.getFullPathName().toRawUTF8(), 0777);
                break;
            case linkToPrivateFolder:
            {
                const auto target = environment.root.getChildFile ("elsewhere");
                ASSERT_TRUE (target.createDirectory());
                chmod (target.getFullPathName().toRawUTF8(), 0700);
                ASSERT_TRUE (target.createSymbolicLink (name, true));
                break;
            }
            case plainFile:
                ASSERT_TRUE (name.replaceWithText ("x"));
                break;
            case otherOwner:
                ASSERT_TRUE (name.createDirectory());
                chmod (name.getFullPathName().toRawUTF8(), 0700);
                ASSERT_EQ (chown (name.getFullPathName().toRawUTF8(), 65534, 65534), 0);
                break;
        }

        EXPECT_EQ (platform::getPrivateTempFolder(), juce::File()) << plant;
        // A link pointing to an existing folder passes exists(). isSymbolicLink also holds when
        // the link itself is what remains.
        EXPECT_TRUE (name.exists() || name.isSymbolicLink()) << plant;
    }
}
