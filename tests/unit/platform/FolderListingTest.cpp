// Listings find what has a name, to a bounded depth and never through a linked folder; a name
// that is not text is never listed, nor anything below it, but still counts as something there.
#include "platform/FolderListing.h"
#include "support/ScopedTestHome.h"

#include <gtest/gtest.h>

#include <string>

#if JUCE_LINUX || JUCE_BSD
 #include <fcntl.h>
 #include <sys/stat.h>
 #include <unistd.h>

using testhome::ScopedTestHome;

namespace
{
// The path as a std::string for POSIX calls, so that byte names that are not text can be appended
// and created without going through juce::File.
std::string bytesOf (const juce::File& file) { return file.getFullPathName().toStdString(); }

// Creates an empty file at a raw byte path. An ASSERT inside this void helper only returns from
// the helper, and the calling test carries on.
void makeRawFile (const std::string& path)
{
    const int fd = ::open (path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE (fd, 0) << path;
    ::close (fd);
}

// The relative paths are sorted case-sensitively, so two listings compare equal whatever order the
// walk returns them in.
juce::StringArray relativeNames (const juce::Array<juce::File>& files, const juce::File& folder)
{
    juce::StringArray names;
    for (const auto& file : files)
        names.add (file.getRelativePathFrom (folder));
    names.sort (false);
    return names;
}
} // namespace

TEST (FolderListingTest, FindsMatchingFilesButNoNameThatIsNotTextAndNothingThroughALinkedFolder)
{
    ScopedTestHome home;
    const auto folder = home.root.getChildFile ("Listed");
    const auto outside = home.root.getChildFile ("Outside");
    for (const auto& name : { "Pack", "Pack/Deeper", "Ünïcödé" })
        folder.getChildFile (name).createDirectory();
    outside.createDirectory();
    // Only five of these are expected: notes.txt matches neither pattern, and UP.K74PRESET is left
    // out, so matching here is case-sensitive.
    for (const auto& name : { "Top.k74preset", "Pack/In.k74preset", "Pack/Deeper/Down.k74preset", "Ünïcödé/音色.k74preset",
                              "Pack/.Hidden.k74preset.1a.tmp", "Pack/notes.txt", "Pack/UP.K74PRESET" })
        folder.getChildFile (name).replaceWithText ("x");
    outside.getChildFile ("Away.k74preset").replaceWithText ("x");

    // Names that are not text, as files and as a folder holding a file with a good name.
    for (const std::string name : { "a\x80" "b.k74preset", "Caf\xe9.k74preset", "Pack/\xed\xa0\x80.k74preset" })
        makeRawFile (bytesOf (folder) + "/" + name);
    // A folder whose own name is not text; the correctly named file inside it must not be listed
    // either.
    ASSERT_EQ (::mkdir ((bytesOf (folder) + "/Pack\xff").c_str(), 0755), 0);
    makeRawFile (bytesOf (folder) + "/Pack\xff/Good.k74preset");

    // A loop, a folder that links out, a file that links out and a link to nothing.
    ASSERT_TRUE (folder.createSymbolicLink (folder.getChildFile ("Pack/Loop"), true));
    // Pack/Loop points back at the listed folder and Out at a folder outside it, and neither is
    // walked. Linked.k74preset (a link to a file) and Dead.k74preset (a link to nothing) are still
    // expected in the result.
    ASSERT_TRUE (outside.createSymbolicLink (folder.getChildFile ("Out"), true));
    ASSERT_TRUE (outside.getChildFile ("Away.k74preset").createSymbolicLink (folder.getChildFile ("Linked.k74preset"), true));
    ASSERT_EQ (::symlink ("nowhere", (bytesOf (folder) + "/Dead.k74preset").c_str()), 0);

    // The second pattern, after the semicolon, admits the hidden temporary file.
    const auto found = platform::findFilesBelow (folder, "*.k74preset;.*.tmp");
    EXPECT_EQ (relativeNames (found, folder),
               relativeNames ({ folder.getChildFile ("Top.k74preset"), folder.getChildFile ("Pack/In.k74preset"),
                                folder.getChildFile ("Pack/Deeper/Down.k74preset"), folder.getChildFile ("Ünïcödé/音色.k74preset"),
                                folder.getChildFile ("Pack/.Hidden.k74preset.1a.tmp"), folder.getChildFile ("Linked.k74preset"),
                                folder.getChildFile ("Dead.k74preset") },
                              folder));

    // A missing folder lists nothing, and so does a path that names a plain file.
    EXPECT_TRUE (platform::findFilesBelow (home.root.getChildFile ("Missing"), "*").isEmpty());
    EXPECT_TRUE (platform::findFilesBelow (folder.getChildFile ("Top.k74preset"), "*").isEmpty()) << "a file holds nothing";
}

// Builds a chain Deep/d/d/... with one preset per level, at depths 0 to maxListingDepth + 2. The
// top level counts as depth 0, so a limit of n lists n + 1 files, and the default lists
// maxListingDepth + 1.
TEST (FolderListingTest, DepthIsBounded)
{
    ScopedTestHome home;
    const auto folder = home.root.getChildFile ("Deep");
    auto level = folder;
    for (int depth = 0; depth <= platform::maxListingDepth + 2; ++depth)
    {
        ASSERT_TRUE (level.createDirectory());
        ASSERT_TRUE (level.getChildFile ("f" + juce::String (depth) + ".k74preset").replaceWithText ("x"));
        level = level.getChildFile ("d");
    }

    EXPECT_EQ (platform::findFilesBelow (folder, "*.k74preset").size(), platform::maxListingDepth + 1);
    EXPECT_EQ (platform::findFilesBelow (folder, "*.k74preset", 0).size(), 1);
    EXPECT_EQ (platform::findFilesBelow (folder, "*.k74preset", 2).size(), 3);
}

// Emptiness counts every entry, whether hidden or with a name that is not text; a missing folder
// or a plain file is never reported as empty.
TEST (FolderListingTest, AFolderIsEmptyOnlyWhenNothingAtAllIsInIt)
{
    ScopedTestHome home;
    const auto folder = home.root.getChildFile ("Pack");
    ASSERT_TRUE (folder.createDirectory());
    EXPECT_TRUE (platform::isFolderEmpty (folder));

    makeRawFile (bytesOf (folder) + "/a\x80" "b");
    EXPECT_FALSE (platform::isFolderEmpty (folder)) << "a file whose name is not text is still there";
    // The entry whose name is not text is removed by its raw bytes, so the next check sees only
    // the hidden file.
    ASSERT_EQ (::unlink ((bytesOf (folder) + "/a\x80" "b").c_str()), 0);
    folder.getChildFile (".hidden").replaceWithText ("x");
    EXPECT_FALSE (platform::isFolderEmpty (folder));

    EXPECT_FALSE (platform::isFolderEmpty (home.root.getChildFile ("Missing")));
    EXPECT_FALSE (platform::isFolderEmpty (folder.getChildFile (".hidden")));
}
#endif
