// The folders the program asks the system for (documents, trash, private temporary folder, the
// home itself), from values and links that may not be text or may start with "~".
#include "platform/DocumentsFolder.h"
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

using testhome::ScopedTestHome;

namespace
{
std::string bytesOf (const juce::File& file) { return file.getFullPathName().toStdString(); }
} // namespace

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
