// What the system hands over as bytes (file names, environment values) becomes text only when it
// is well-formed UTF-8, and then exactly as it was; everything else is left alone, never read as
// text. Listings find what has a name, to a bounded depth and never through a linked folder.
#include "platform/DocumentsFolder.h"
#include "platform/FolderListing.h"
#include "platform/PrivateTempFolder.h"
#include "platform/SystemText.h"
#include "platform/Trash.h"
#include "support/ScopedTestHome.h"

#include <gtest/gtest.h>

#include <string>

#if JUCE_LINUX || JUCE_BSD
 #include <fcntl.h>
 #include <sys/stat.h>
 #include <unistd.h>
#endif

using testhome::ScopedTestHome;

TEST (SystemTextTest, WellFormedUtf8IsExactlyWhatTheStandardAllows)
{
    struct Case
    {
        std::string bytes;
        bool wellFormed;
        const char* what;
    };
    const Case cases[] {
        { "plain", true, "ASCII" },
        { "\xc2\x80", true, "the first two-byte form" },
        { "\xe0\xa0\x80", true, "the first three-byte form" },
        { "\xe6\x97\xa5\xe6\x9c\xac", true, "CJK" },
        { "\xed\x9f\xbf", true, "just below the surrogates" },
        { "\xee\x80\x80", true, "just above them" },
        { "\xf0\x9f\x8e\xb9", true, "an emoji" },
        { "\xf4\x8f\xbf\xbf", true, "the last code point" },
        { "", true, "nothing" },
        { "\x80", false, "a stray continuation byte" },
        { "Caf\xe9", false, "Latin-1" },
        { "\xc0\x80", false, "an overlong NUL" },
        { "\xc1\xbf", false, "an overlong two-byte form" },
        { "\xe0\x9f\xbf", false, "an overlong three-byte form" },
        { "\xf0\x8f\xbf\xbf", false, "an overlong four-byte form" },
        { "\xed\xa0\x80", false, "a high surrogate" },
        { "\xed\xbf\xbf", false, "a low surrogate" },
        { "\xf4\x90\x80\x80", false, "past U+10FFFF" },
        { "\xf5\x80\x80\x80", false, "lead byte F5" },
        { "\xf8\x88\x80\x80\x80", false, "a five-byte form" },
        { "\xfe\xff", false, "FE and FF" },
        { "ok\xe6\x97", false, "cut short at the end" },
        { "\xe6\x41\xa5", false, "interrupted" },
        { std::string ("a\0b", 3), false, "a NUL inside" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (platform::isWellFormedUtf8 (c.bytes.data(), c.bytes.size()), c.wellFormed) << c.what;
}

// The guard stands in front of the framework's string: whatever it passes, the string holds byte
// for byte, made from a terminated text (the form that overruns on anything else) or a counted
// one; and every character the framework writes passes it.
TEST (SystemTextTest, WhatPassesReadsBackExactlyAndEveryEncodedCharacterPasses)
{
    juce::Random random (74);
    const unsigned char interesting[] { 0x00, 0x41, 0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xc1, 0xc2,
                                        0xdf, 0xe0, 0xe1, 0xec, 0xed, 0xee, 0xef, 0xf0, 0xf1, 0xf3, 0xf4, 0xf5, 0xff };
    int passed = 0;
    for (int round = 0; round < 200000; ++round)
    {
        std::string bytes;
        const int length = 1 + random.nextInt (8);
        for (int i = 0; i < length; ++i)
            bytes += (char) (random.nextBool() ? interesting[random.nextInt ((int) sizeof (interesting))]
                                               : (unsigned char) random.nextInt (256));
        if (! platform::isWellFormedUtf8 (bytes.data(), bytes.size()))
            continue;

        ++passed;
        const juce::String terminated (juce::CharPointer_UTF8 (bytes.c_str()));
        const auto counted = juce::String::fromUTF8 (bytes.data(), (int) bytes.size());
        ASSERT_EQ (terminated.toStdString(), bytes);
        ASSERT_EQ (counted.toStdString(), bytes);
        ASSERT_EQ (terminated.getNumBytesAsUTF8(), bytes.size());
    }
    EXPECT_GT (passed, 1000) << "the draw reaches well-formed text often enough";

    for (int round = 0; round < 100000; ++round)
    {
        auto code = (juce::juce_wchar) (1 + random.nextInt (0x10ffff));
        if (code >= 0xd800 && code <= 0xdfff)
            continue;
        const auto text = juce::String::charToString (code);
        ASSERT_TRUE (platform::isWellFormedUtf8 (text.toRawUTF8(), text.getNumBytesAsUTF8())) << (int) code;
    }
}

#if JUCE_LINUX || JUCE_BSD
namespace
{
std::string bytesOf (const juce::File& file) { return file.getFullPathName().toStdString(); }

void makeRawFile (const std::string& path)
{
    const int fd = ::open (path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE (fd, 0) << path;
    ::close (fd);
}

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
    for (const auto& name : { "Top.k74preset", "Pack/In.k74preset", "Pack/Deeper/Down.k74preset", "Ünïcödé/音色.k74preset",
                              "Pack/.Hidden.k74preset.1a.tmp", "Pack/notes.txt", "Pack/UP.K74PRESET" })
        folder.getChildFile (name).replaceWithText ("x");
    outside.getChildFile ("Away.k74preset").replaceWithText ("x");

    // Names that are not text, as files and as a folder holding a file with a good name.
    for (const std::string name : { "a\x80" "b.k74preset", "Caf\xe9.k74preset", "Pack/\xed\xa0\x80.k74preset" })
        makeRawFile (bytesOf (folder) + "/" + name);
    ASSERT_EQ (::mkdir ((bytesOf (folder) + "/Pack\xff").c_str(), 0755), 0);
    makeRawFile (bytesOf (folder) + "/Pack\xff/Good.k74preset");

    // A loop, a folder that links out, a file that links out and a link to nothing.
    ASSERT_TRUE (folder.createSymbolicLink (folder.getChildFile ("Pack/Loop"), true));
    ASSERT_TRUE (outside.createSymbolicLink (folder.getChildFile ("Out"), true));
    ASSERT_TRUE (outside.getChildFile ("Away.k74preset").createSymbolicLink (folder.getChildFile ("Linked.k74preset"), true));
    ASSERT_EQ (::symlink ("nowhere", (bytesOf (folder) + "/Dead.k74preset").c_str()), 0);

    const auto found = platform::findFilesBelow (folder, "*.k74preset;.*.tmp");
    EXPECT_EQ (relativeNames (found, folder),
               relativeNames ({ folder.getChildFile ("Top.k74preset"), folder.getChildFile ("Pack/In.k74preset"),
                                folder.getChildFile ("Pack/Deeper/Down.k74preset"), folder.getChildFile ("Ünïcödé/音色.k74preset"),
                                folder.getChildFile ("Pack/.Hidden.k74preset.1a.tmp"), folder.getChildFile ("Linked.k74preset"),
                                folder.getChildFile ("Dead.k74preset") },
                              folder));

    EXPECT_TRUE (platform::findFilesBelow (home.root.getChildFile ("Missing"), "*").isEmpty());
    EXPECT_TRUE (platform::findFilesBelow (folder.getChildFile ("Top.k74preset"), "*").isEmpty()) << "a file holds nothing";
}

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

TEST (FolderListingTest, AFolderIsEmptyOnlyWhenNothingAtAllIsInIt)
{
    ScopedTestHome home;
    const auto folder = home.root.getChildFile ("Pack");
    ASSERT_TRUE (folder.createDirectory());
    EXPECT_TRUE (platform::isFolderEmpty (folder));

    makeRawFile (bytesOf (folder) + "/a\x80" "b");
    EXPECT_FALSE (platform::isFolderEmpty (folder)) << "a file whose name is not text is still there";
    ASSERT_EQ (::unlink ((bytesOf (folder) + "/a\x80" "b").c_str()), 0);
    folder.getChildFile (".hidden").replaceWithText ("x");
    EXPECT_FALSE (platform::isFolderEmpty (folder));

    EXPECT_FALSE (platform::isFolderEmpty (home.root.getChildFile ("Missing")));
    EXPECT_FALSE (platform::isFolderEmpty (folder.getChildFile (".hidden")));
}

TEST (SystemTextTest, EnvironmentValuesThatAreNotTextAreUnset)
{
    ScopedTestHome home;
    home.setBytes ("CORVANE_TEST_VALUE", "/tmp/a\x80" "b");
    EXPECT_FALSE (platform::getEnvironmentText ("CORVANE_TEST_VALUE").has_value());
    home.setBytes ("CORVANE_TEST_VALUE", "/tmp/\xc3\x9cn\xc3\xaf");
    EXPECT_EQ (platform::getEnvironmentText ("CORVANE_TEST_VALUE"), juce::String::fromUTF8 ("/tmp/\xc3\x9cn\xc3\xaf"));
    home.unset ("CORVANE_TEST_VALUE");
    EXPECT_FALSE (platform::getEnvironmentText ("CORVANE_TEST_VALUE").has_value());

    EXPECT_EQ (platform::getHomeFolder(), home.root);
    home.setBytes ("HOME", bytesOf (home.root) + "\xc0\xaf");
    EXPECT_EQ (platform::getHomeFolder(), juce::File());
}

// The folders the program asks the system for: a value or a resolved link that is not text names
// nothing, and each look-up falls back as it does when the value is missing.
TEST (PlatformFoldersTest, ValuesThatAreNotTextNameNothing)
{
    const std::string notText = "/tmp/a\x80" "b";
    {
        ScopedTestHome home;
        home.setBytes ("XDG_DOCUMENTS_DIR", notText);
        EXPECT_EQ (platform::getDocumentsFolder(), home.documents) << "the documents folder of the home instead";
        home.setBytes ("XDG_DATA_HOME", notText);
        EXPECT_EQ (platform::getTrashFolder(), home.root.getChildFile (".local/share/Trash"));
        home.setBytes ("XDG_RUNTIME_DIR", notText);
        EXPECT_EQ (platform::getPrivateTempFolder().getParentDirectory(), home.root.getChildFile ("tmp"));
        home.setBytes ("TMPDIR", notText);
        EXPECT_EQ (platform::getPrivateTempFolder(), juce::File());

        home.setBytes ("HOME", bytesOf (home.root) + "\xc0\xaf");
        EXPECT_EQ (platform::getTrashFolder(), juce::File());
        EXPECT_EQ (platform::getDocumentsFolder(), juce::File()) << "neither documents nor home";
    }
    {
        ScopedTestHome home;
        ASSERT_EQ (::mkdir ((bytesOf (home.root) + "/Caf\xe9").c_str(), 0755), 0);
        ASSERT_EQ (::symlink ((bytesOf (home.root) + "/Caf\xe9").c_str(), (bytesOf (home.root) + "/Link").c_str()), 0);
        EXPECT_EQ (platform::getRealPath (home.root.getChildFile ("Link")), juce::File());
        EXPECT_EQ (platform::getRealPath (home.root.getChildFile ("Link/below")), home.root.getChildFile ("Link/below"))
            << "a path that does not exist stays as it is";
    }
}

// A value that starts with "~" (written in quotes in a shell profile, the shell leaves it) counts
// as absolute for the framework, which then reads HOME itself: such a value is the checked home
// folder's, and names nothing when HOME is not text, however the folder below is named.
TEST (PlatformFoldersTest, ATildeStandsForTheCheckedHome)
{
    enum class Lookup
    {
        documents,
        trash,
        privateTemp
    };
    struct Case
    {
        const char* variable;
        const char* value;
        Lookup lookup;
        const char* foundBelowHome; // relative to the home, when HOME is text
    };
    const Case cases[] {
        { "XDG_DOCUMENTS_DIR", "~/Docs", Lookup::documents, "Docs" },
        { "XDG_DOCUMENTS_DIR", "~//Docs", Lookup::documents, "Docs" },
        { "XDG_CONFIG_HOME", "~/conf", Lookup::documents, "FromConf" },
        { "XDG_DATA_HOME", "~/data", Lookup::trash, "data/Trash" },
        { "XDG_DATA_HOME", "~", Lookup::trash, "Trash" },
        { "TMPDIR", "~/tmp", Lookup::privateTemp, nullptr },
    };
    auto look = [] (Lookup lookup)
    {
        switch (lookup)
        {
            case Lookup::documents: return platform::getDocumentsFolder();
            case Lookup::trash: return platform::getTrashFolder();
            case Lookup::privateTemp: return platform::getPrivateTempFolder();
        }
        return juce::File();
    };

    for (const bool homeIsText : { true, false })
    {
        for (const auto& c : cases)
        {
            ScopedTestHome home;
            home.unset ("XDG_RUNTIME_DIR");
            // The same folders below a home whose name is not text and below the name the
            // framework's decoder makes of it, so that a path made of either names something.
            const auto badHome = bytesOf (home.root) + "/Caf\xc0\xaf";
            const auto misread = bytesOf (home.root) + "/Caf";
            ASSERT_EQ (::mkdir (badHome.c_str(), 0755), 0);
            ASSERT_EQ (::mkdir (misread.c_str(), 0755), 0);
            for (const auto& base : { bytesOf (home.root), badHome, misread })
            {
                for (const auto* folder : { "/Docs", "/FromConf", "/conf", "/data", "/tmp" })
                    ::mkdir ((base + folder).c_str(), 0700);
                const int fd = ::open ((base + "/conf/user-dirs.dirs").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                ASSERT_GE (fd, 0);
                const std::string line = "XDG_DOCUMENTS_DIR=\"" + base + "/FromConf\"\n";
                EXPECT_EQ (::write (fd, line.data(), line.size()), (ssize_t) line.size());
                ::close (fd);
            }
            home.unset ("XDG_DOCUMENTS_DIR");
            home.set (c.variable, juce::String (c.value));
            if (! homeIsText)
                home.setBytes ("HOME", badHome);

            const auto found = look (c.lookup);
            const auto what = juce::String (c.variable) + "=" + c.value + (homeIsText ? "" : " with HOME not text");
            if (! homeIsText)
                EXPECT_EQ (found, juce::File()) << what;
            else if (c.foundBelowHome != nullptr)
                EXPECT_EQ (found, home.root.getChildFile (c.foundBelowHome)) << what;
            else
                EXPECT_EQ (found.getParentDirectory(), home.root.getChildFile ("tmp")) << what;
        }
    }

    // A home that is itself "~..." would send the framework back to HOME for ever.
    ScopedTestHome home;
    for (const char* value : { "~", "~/x" })
    {
        home.set ("HOME", juce::String (value));
        EXPECT_EQ (platform::getHomeFolder(), juce::File()) << value;
    }
}
#endif
