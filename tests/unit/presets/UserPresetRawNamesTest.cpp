// Names on a Linux disk are bytes, not all of them text: an archive made on another system
// leaves Latin-1 names behind. The store lists what has a name in UTF-8, in any script, and leaves
// everything else where it is, untouched.
#include "support/PresetTestRig.h"

#include <gtest/gtest.h>

#if JUCE_LINUX || JUCE_BSD
 #include <fcntl.h>
 #include <sys/stat.h>
 #include <unistd.h>

 #include <string>
 #include <vector>

namespace
{
using presettest::presetText;

// Each is read by the framework's decoder as fewer characters than it has bytes.
const char* const undecodableNames[] {
    "a\x80" "bbbb",                // a stray continuation byte
    "Caf\xe9",                     // Latin-1
    "\xc0\xaf" "slash",            // an overlong form
    "\xed\xa0\x80" "half",         // a surrogate
    "\xf4\x90\x80\x80" "beyond",   // past U+10FFFF
    "cut\xe6\x97",                 // a sequence cut short
    "\xf8\x88\x80\x80\x80" "five", // a five-byte form
    "\xff\xfe",
};

std::string below (const juce::File& folder, const std::string& relative)
{
    return folder.getFullPathName().toStdString() + "/" + relative;
}

// Written through the raw bytes: no juce::String may hold these names.
void writeRaw (const std::string& path, const juce::String& text)
{
    const int fd = ::open (path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE (fd, 0) << path;
    const auto size = text.getNumBytesAsUTF8();
    EXPECT_EQ (::write (fd, text.toRawUTF8(), size), (ssize_t) size);
    ::close (fd);
}

void makeOld (const std::string& path)
{
    const struct timespec times[2] { { 0, UTIME_OMIT }, { ::time (nullptr) - 3600, 0 } };
    ASSERT_EQ (::utimensat (AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

bool existsRaw (const std::string& path)
{
    struct stat info {};
    return ::lstat (path.c_str(), &info) == 0;
}

class UserPresetRawNamesTest : public presettest::PresetRig
{
};
} // namespace

TEST_F (UserPresetRawNamesTest, OnlyNamesThatAreTextAreListedAndTheRestStays)
{
    const juce::StringArray valid { "My Presets/Plain", "Bass/Басовый", "Bass/Ωmega", "日本語/音色",
                                    "My Presets/Keys 🎹", "العربية/صوت" };
    for (const auto& entry : valid)
    {
        const auto pack = entry.upToFirstOccurrenceOf ("/", false, false);
        writeFile ((pack == "My Presets" ? juce::String() : pack + "/") + entry.fromFirstOccurrenceOf ("/", false, false) + ".k74preset",
                   presetText ({}));
    }

    const auto folder = presetFolder();
    std::vector<std::string> leftAlone;
    for (const std::string name : undecodableNames)
    {
        for (const auto& file : { name + ".k74preset", "Bass/" + name + ".k74preset" })
        {
            writeRaw (below (folder, file), presetText ({}));
            leftAlone.push_back (file);
        }
        // A pack folder whose name is not text: nothing in it is listed, or cleaned up.
        ASSERT_EQ (::mkdir (below (folder, name).c_str(), 0755), 0);
        for (const auto& file : { name + "/Inner.k74preset", name + "/.Inner.k74preset.3f9a.tmp" })
        {
            writeRaw (below (folder, file), presetText ({}));
            leftAlone.push_back (file);
        }
        makeOld (below (folder, name + "/.Inner.k74preset.3f9a.tmp"));
        // Named as the store's own temporary file, but not text: the clean-up leaves it.
        const auto temporary = "Bass/." + name + ".k74preset.3f9a.tmp";
        writeRaw (below (folder, temporary), "<CORVANE74_PRESET");
        makeOld (below (folder, temporary));
        leftAlone.push_back (temporary);
    }

    // A link with a good name to a file outside whose name is not text.
    const auto elsewhere = home.root.getChildFile ("Elsewhere");
    ASSERT_TRUE (elsewhere.createDirectory());
    writeRaw (below (elsewhere, "Caf\xe9.k74preset"), presetText ({}));
    ASSERT_EQ (::symlink (below (elsewhere, "Caf\xe9.k74preset").c_str(), below (folder, "Bass/Link.k74preset").c_str()), 0);
    leftAlone.push_back ("Bass/Link.k74preset");

    auto sorted = [] (juce::StringArray names)
    {
        names.sort (false);
        return names;
    };

    // At the plug-in's creation, as a host makes it, and at every later rescan.
    processor = std::make_unique<ZentrikAudioProcessor>();
    EXPECT_EQ (sorted (listing()), sorted (valid));
    processor->rescanUserPresets();
    EXPECT_EQ (sorted (listing()), sorted (valid));
    for (const auto& preset : store().getPresets())
        EXPECT_TRUE (preset.path.existsAsFile()) << preset.path.getFullPathName();

    for (const auto& file : leftAlone)
        EXPECT_TRUE (existsRaw (below (folder, file))) << file;
}

TEST_F (UserPresetRawNamesTest, DeletingBesideFilesWhoseNamesAreNotTextKeepsThemAndTheirFolder)
{
    writeFile ("Keep/Only.k74preset", presetText ({}));
    std::vector<std::string> strays;
    for (const std::string name : undecodableNames)
    {
        strays.push_back (below (presetFolder(), "Keep/" + name + " notes.txt"));
        writeRaw (strays.back(), "the user's");
    }
    processor->rescanUserPresets();
    ASSERT_EQ (listing(), (juce::StringArray { "Keep/Only" }));

    ASSERT_TRUE (processor->deleteUserPreset (0));
    EXPECT_FALSE (presetFolder().getChildFile ("Keep/Only.k74preset").exists());
    for (const auto& stray : strays)
        EXPECT_TRUE (existsRaw (stray)) << stray;
    EXPECT_TRUE (presetFolder().getChildFile ("Keep").isDirectory()) << "a folder that still holds files stays";
    EXPECT_EQ (store().getNumPresets(), 0);
}
#endif
