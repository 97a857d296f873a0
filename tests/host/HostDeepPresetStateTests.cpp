// A user preset as deep in folders as the store can list it, selected when a project is saved: the
// state the plug-in writes restores every value and the selection through the built VST3 bundle.
#include "host/PluginLoader.h"
#include "host/StateChunks.h"
#include "support/ScopedTestHome.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <climits>

using namespace hosttest::chunks;

namespace
{
// Every folder of a path is at most this long (NAME_MAX), and the whole path, with the zero that
// ends it, at most PATH_MAX: deeper than that the system opens nothing, so nothing is listed.
constexpr int longestNameBytes = 255;
constexpr int longestPathBytes = PATH_MAX - 1;

// Folders made of `letter` below `folder`, each `lettersPerFolder` letters long: `folders` of them,
// or, with 0, as many as leave room for `fileName` within the longest path. Returns the file.
juce::File deepFile (const juce::File& folder, const juce::String& letter, int lettersPerFolder, int folders, const juce::String& fileName)
{
    const auto letterBytes = (int) letter.getNumBytesAsUTF8();
    auto path = folder.getFullPathName();
    for (int made = 0; folders == 0 || made < folders; ++made)
    {
        // Room for a separator, the folder, a separator and the file name.
        const auto room = longestPathBytes - (int) path.getNumBytesAsUTF8() - 2 - (int) fileName.getNumBytesAsUTF8();
        // The last folder takes what room is left, so the file's path is as long as any can be.
        const auto letters = juce::jmin (lettersPerFolder, room / letterBytes);
        if (letters <= 0 || (folders > 0 && letters < lettersPerFolder))
            break;
        path << "/" << juce::String::repeatedString (letter, letters);
    }
    return juce::File (path + "/" + fileName);
}
} // namespace

// The restore's check bounds the work of the entities in one value; the framework writes every
// letter beyond ASCII, and every quote, as one. Eight folders of 110 Cyrillic letters once made a
// state the product itself refused (CUTOFF and the program fell back to what the instance had).
TEST (HostUserPresetStateTest, TheDeepestListedSelectionRestoresWithEveryValue)
{
    struct Case
    {
        const char* what;
        const char* letter; // UTF-8
        int lettersPerFolder, folders;
    };
    const Case cases[] {
        { "eight folders of 110 Cyrillic letters", "\xd0\xb4", 110, 8 },
        { "Cyrillic folders down to the longest path", "\xd0\xb4", longestNameBytes / 2, 0 },
        { "folders of quotes down to the longest path", "\"", longestNameBytes, 0 },
        { "folders of ampersands down to the longest path", "&", longestNameBytes, 0 },
    };

    for (const auto& c : cases)
    {
        testhome::ScopedTestHome home;
        const auto folder = home.presetFolder();
        const auto file = deepFile (folder, juce::String::fromUTF8 (c.letter), c.lettersPerFolder, c.folders,
                                    juce::String::fromUTF8 ("\xd0\x9b\xd0\xb8\xd0\xb4.k74preset"));
        ASSERT_TRUE (file.getParentDirectory().createDirectory()) << c.what;
        {
            // Written in place: a temporary file beside it would need a longer path than the system opens.
            juce::FileOutputStream out (file);
            ASSERT_TRUE (out.openedOk()) << c.what;
            out << "<CORVANE74_PRESET/>";
        }
        ASSERT_TRUE (file.existsAsFile()) << c.what;
        const auto relative = file.getRelativePathFrom (folder);
        if (c.folders == 0)
            EXPECT_GE ((int) file.getFullPathName().getNumBytesAsUTF8(), longestPathBytes - 1) << c.what;

        // The host restores a project that selects it, with CUTOFF 1234 and program 12.
        auto plugin = hosttest::loadPlugin();
        ASSERT_NE (plugin, nullptr);
        auto xml = pluginXml (*plugin);
        ASSERT_NE (xml, nullptr);
        xml->setAttribute ("program", 12);
        xml->setAttribute ("userPreset", relative);
        xml->getChildByAttribute ("id", "CUTOFF")->setAttribute ("value", 1234.0);
        restoreChunk (*plugin, chunkOf (*xml));
        EXPECT_EQ (plugin->getCurrentProgram(), 12) << c.what;

        // The project is saved and reopened in a fresh instance.
        const auto saved = hostState (*plugin);
        const auto written = pluginXml (*plugin);
        ASSERT_NE (written, nullptr);
        EXPECT_EQ (written->getStringAttribute ("userPreset"), relative) << c.what << ": the selection is stored";

        auto reopened = hosttest::loadPlugin();
        ASSERT_NE (reopened, nullptr);
        reopened->setStateInformation (saved.getData(), (int) saved.getSize());
        EXPECT_EQ (reopened->getCurrentProgram(), 12) << c.what;
        const auto restored = pluginXml (*reopened);
        ASSERT_NE (restored, nullptr);
        EXPECT_NEAR (savedValue (*restored, "CUTOFF"), 1234.0, 0.01) << c.what;
        EXPECT_EQ (restored->getStringAttribute ("userPreset"), relative) << c.what;
        // Every value, not only those two.
        for (const auto* param : written->getChildWithTagNameIterator ("PARAM"))
        {
            const auto* again = restored->getChildByAttribute ("id", param->getStringAttribute ("id"));
            ASSERT_NE (again, nullptr) << c.what << " " << param->getStringAttribute ("id");
            EXPECT_EQ (again->getStringAttribute ("value"), param->getStringAttribute ("value")) << c.what << " " << param->getStringAttribute ("id");
        }

        plugin.reset();
        reopened.reset();
    }
}
