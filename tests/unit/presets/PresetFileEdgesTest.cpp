// Preset and pack files at their edges, through the processor and the store as the editor calls
// them: packs of many presets of one name, files that are no regular files, writes the reader
// could not read back, links that lead nowhere and names that would not survive on another system.
#include "support/FileLookupCounter.h"
#include "support/PresetTestRig.h"

#include "presets/PresetXmlFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#if JUCE_LINUX || JUCE_BSD
 #include <fcntl.h>
 #include <sys/stat.h>
 #include <unistd.h>
#endif

using presettest::presetText;

namespace
{
class PresetFileEdgesTest : public presettest::PresetRig
{
protected:
    juce::File downloads() const { return home.root.getChildFile ("Downloads"); }

    // A file outside the preset folder, as a user would pick it for import.
    juce::File outsideFile (const juce::String& name, const juce::String& text) const
    {
        const auto file = downloads().getChildFile (name);
        file.getParentDirectory().createDirectory();
        EXPECT_TRUE (file.replaceWithText (text));
        return file;
    }

    // The names listed in one pack, in list order.
    juce::StringArray namesIn (const juce::String& pack)
    {
        juce::StringArray names;
        for (const auto& preset : store().getPresets())
            if (preset.pack == pack)
                names.add (preset.name);
        return names;
    }
};

juce::String packOf (const juce::String& pack, const juce::StringArray& names)
{
    juce::String text = "<CORVANE74_PACK name=\"" + pack + "\" version=\"1\">";
    for (const auto& name : names)
        text << "<CORVANE74_PRESET name=\"" << name << "\"><PARAMS><PARAM id=\"CUTOFF\" value=\"900\"/></PARAMS></CORVANE74_PRESET>";
    return text + "</CORVANE74_PACK>";
}

juce::StringArray repeated (const juce::String& name, int count)
{
    juce::StringArray names;
    for (int i = 0; i < count; ++i)
        names.add (name);
    return names;
}

#if JUCE_LINUX || JUCE_BSD
// Runs `call`, which may open `pipe` for reading and would then wait for a writer for ever. If it
// is still running after a generous while, the pipe is opened for writing so that the call ends
// and the test reports the hang instead of hanging.
void runGuardingPipe (const juce::File& pipe, const std::function<void()>& call, bool& hung)
{
    std::atomic<bool> done { false };
    std::thread guard ([&]
    {
        for (int i = 0; i < 200 && ! done; ++i)
            std::this_thread::sleep_for (std::chrono::milliseconds (50));
        while (! done)
        {
            hung = true;
            const int fd = ::open (pipe.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close (fd);
            std::this_thread::sleep_for (std::chrono::milliseconds (20));
        }
    });
    call();
    done = true;
    guard.join();
}

juce::File makePipe (const juce::File& file)
{
    file.getParentDirectory().createDirectory();
    EXPECT_EQ (::mkfifo (file.getFullPathName().toRawUTF8(), 0600), 0) << file.getFullPathName();
    return file;
}
#endif
} // namespace

//==============================================================================
TEST_F (PresetFileEdgesTest, SameNamedPresetsAreNumberedWithoutRecheckingEveryNumber)
{
    struct Case
    {
        const char* name;
        int count;
        juce::StringArray existing; // already in the pack
        juce::StringArray written;  // the names the import adds, in pack order
    };
    const Case cases[] {
        { "Pad", 4, {}, { "Pad", "Pad2", "Pad3", "Pad4" } },
        { "Pad", 3, { "Pad", "Pad3" }, { "Pad2", "Pad4", "Pad5" } },
        { "Pad 1", 3, {}, { "Pad 1", "Pad 1_2", "Pad 1_3" } },
        { "Pad (1)", 3, { "Pad (2)" }, { "Pad (1)", "Pad (3)", "Pad (4)" } },
    };
    int packNumber = 0;
    for (const auto& c : cases)
    {
        const auto pack = "Names" + juce::String (++packNumber);
        SCOPED_TRACE (pack);
        for (const auto& name : c.existing)
            writeFile (pack + "/" + name + ".k74preset", presetText ({}));

        EXPECT_EQ (processor->importPresetFile (outsideFile ("n.k74pack", packOf (pack, repeated (c.name, c.count)))), c.count);
        auto expected = c.existing;
        expected.addArray (c.written);
        expected.sort (true);
        EXPECT_EQ (namesIn (pack), expected);
        for (const auto& name : c.written)
        {
            const auto xml = juce::parseXML (presetFolder().getChildFile (pack + "/" + name + ".k74preset"));
            ASSERT_NE (xml, nullptr) << name;
            EXPECT_EQ (xml->getStringAttribute ("name"), name);
        }
    }

#if JUCE_LINUX
    // Each copy costs the same few questions to the file system, however many copies came before
    // it: twice the presets, about twice the lookups (walking up from 2 each time gives four).
    auto lookupsFor = [this] (int count)
    {
        const auto pack = outsideFile ("same.k74pack", packOf ("Same", repeated ("Pad", count)));
        FileLookupCounter counter;
        EXPECT_EQ (processor->importPresetFile (pack), count);
        const auto lookups = counter.count();
        presetFolder().getChildFile ("Same").deleteRecursively();
        return (double) lookups;
    };
    const auto fewer = lookupsFor (100);
    const auto more = lookupsFor (200);
    EXPECT_GT (fewer, 0.0) << "the counter sees the file system";
    EXPECT_LT (more, 2.5 * fewer) << fewer << " lookups for 100 presets, " << more << " for 200";
#endif
}

#if JUCE_LINUX || JUCE_BSD
TEST_F (PresetFileEdgesTest, OnlyRegularFilesAreImported)
{
    struct Case
    {
        const char* fileName;
        bool pipe; // else a folder of that name
    };
    const Case cases[] {
        { "pipe.k74preset", true },
        { "pipe.k74pack", true },
        { "folder.k74preset", false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.fileName);
        const auto file = downloads().getChildFile (c.fileName);
        if (c.pipe)
            makePipe (file);
        else
            ASSERT_TRUE (file.createDirectory().wasOk());

        bool hung = false;
        int imported = -1;
        runGuardingPipe (file, [&] { imported = processor->importPresetFile (file); }, hung);
        EXPECT_FALSE (hung) << "the import waited for a writer";
        EXPECT_EQ (imported, 0);
        file.deleteRecursively();
    }
}

TEST_F (PresetFileEdgesTest, OnlyRegularFilesAreListedLoadedOrExported)
{
    writeFile ("Bass/Real.k74preset", presetText ({ { "CUTOFF", "900" } }));
    const auto pipe = makePipe (presetFolder().getChildFile ("Bass/Pipe.k74preset"));
    presetFolder().getChildFile ("Bass/Folder.k74preset").createDirectory();
    ASSERT_EQ (::symlink ("nowhere.k74preset", presetFolder().getChildFile ("Bass/Dead.k74preset").getFullPathName().toRawUTF8()), 0);
    processor->rescanUserPresets();
    EXPECT_EQ (listing(), (juce::StringArray { "Bass/Real" }));

    bool hung = false;
    bool exported = false;
    const auto packFile = home.root.getChildFile ("Bass.k74pack");
    runGuardingPipe (pipe, [&] { exported = store().exportPack ("Bass", packFile); }, hung);
    EXPECT_FALSE (hung) << "the export waited for a writer";
    EXPECT_TRUE (exported);
    const auto pack = juce::parseXML (packFile);
    ASSERT_NE (pack, nullptr);
    EXPECT_EQ (pack->getNumChildElements(), 1);

    // A listed preset that has become a pipe since the list was made: the load fails at once and
    // changes nothing.
    presettest::setReal (*processor, "CUTOFF", 555.0f);
    const auto real = presetFolder().getChildFile ("Bass/Real.k74preset");
    ASSERT_TRUE (real.deleteFile());
    makePipe (real);
    bool loaded = true;
    runGuardingPipe (real, [&] { loaded = processor->loadUserPreset (indexOf ("Bass", "Real")); }, hung);
    EXPECT_FALSE (hung) << "the load waited for a writer";
    EXPECT_FALSE (loaded);
    EXPECT_NEAR (presettest::getReal (*processor, "CUTOFF"), 555.0f, 0.5f);
}

TEST_F (PresetFileEdgesTest, ALinkThatLeadsNowhereTakesTheNameLikeAFile)
{
    struct Case
    {
        juce::StringArray deadLinks; // links to nothing, at these names in the pack
        const char* written;
    };
    const Case cases[] {
        { { "Bass" }, "Bass2" },
        { { "Bass", "Bass2" }, "Bass3" },
    };
    int packNumber = 0;
    for (const auto& c : cases)
    {
        const auto pack = "Links" + juce::String (++packNumber);
        SCOPED_TRACE (pack);
        const auto folder = presetFolder().getChildFile (pack);
        folder.createDirectory();
        for (const auto& name : c.deadLinks)
            ASSERT_EQ (::symlink ("../missing/target", folder.getChildFile (name + ".k74preset").getFullPathName().toRawUTF8()), 0);

        const auto incoming = outsideFile ("b.k74preset", presetText ({}, "name=\"Bass\" pack=\"" + pack + "\""));
        EXPECT_EQ (processor->importPresetFile (incoming), 1);
        EXPECT_TRUE (folder.getChildFile (juce::String (c.written) + ".k74preset").existsAsFile()) << c.written;
        EXPECT_FALSE (presetFolder().getChildFile ("missing").exists()) << "nothing is written through a link";
        for (const auto& name : c.deadLinks)
            EXPECT_TRUE (folder.getChildFile (name + ".k74preset").isSymbolicLink()) << name;
    }
}
#endif

//==============================================================================
TEST_F (PresetFileEdgesTest, WritersRefuseWhatTheReaderCouldNotReadBack)
{
    // A pack export: every preset is about 15 KB, so 1,100 of them pass the reader's limit.
    const auto fullPreset = store().createPresetXml ("Full", "Big")->toString();
    for (int i = 0; i < 1100; ++i)
        writeFile ("Big/P" + juce::String (i).paddedLeft ('0', 4) + ".k74preset", fullPreset);
    store().rescan();

    const auto packFile = home.root.getChildFile ("Big.k74pack");
    EXPECT_FALSE (store().exportPack ("Big", packFile)) << "reported as exported, but it could never be imported";
    EXPECT_FALSE (packFile.exists());

    for (int i = 1000; i < 1100; ++i)
        presetFolder().getChildFile ("Big/P" + juce::String (i) + ".k74preset").deleteFile();
    store().rescan();
    ASSERT_TRUE (store().exportPack ("Big", packFile)) << "1,000 full presets still fit";
    const auto readBack = presetfiles::readXmlFile (packFile, presetfiles::Format::pack);
    ASSERT_NE (readBack, nullptr);
    EXPECT_EQ (readBack->getNumChildElements(), 1000);

    // An imported preset that fits as it came but not once written out with the format's
    // indentation and line ends.
    const auto params = juce::String::repeatedString ("<PARAM id=\"CUTOFF\" value=\"900\"/>", 510960);
    const auto huge = outsideFile ("huge.k74preset", "<CORVANE74_PRESET name=\"Huge\" pack=\"Heavy\"><PARAMS>" + params
                                                         + "</PARAMS></CORVANE74_PRESET>");
    ASSERT_LE (huge.getSize(), presetfiles::maxFileBytes);
    EXPECT_EQ (processor->importPresetFile (huge), 0);
    EXPECT_EQ (presetFolder().getChildFile ("Heavy").getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 0)
        << "nothing, not even a temporary file, is left";

    // A save whose name alone is beyond the limit.
    const auto before = listing();
    EXPECT_FALSE (processor->saveUserPreset (juce::String::repeatedString ("n", (int) presetfiles::maxFileBytes), "Long"));
    EXPECT_EQ (listing(), before);
}

TEST_F (PresetFileEdgesTest, ImportedNamesLoseInvisibleCharactersAndWindowsDeviceNames)
{
    struct Case
    {
        const char* nameInFile; // XML text
        const char* written;    // UTF-8
    };
    const Case cases[] {
        { "evil&#x202E;gpj.exe&#x202C;", "evilgpj.exe" },
        { "a&#x85;b&#x9B;c", "abc" },
        { "&#xFEFF;Bom", "Bom" },
        { "lone&#xD800;", "lone" },
        { "far&#x110000;", "far" },
        { "iso&#x2066;late&#x2069;", "isolate" },
        { "CON", "CON_" },
        { "lpt1.bass", "lpt1_.bass" },
    };
    juce::StringArray names;
    for (const auto& c : cases)
        names.add (c.nameInFile);

    EXPECT_EQ (processor->importPresetFile (outsideFile ("odd.k74pack", packOf ("aux", names))), (int) std::size (cases));
    const auto folder = presetFolder().getChildFile ("aux_");
    for (const auto& c : cases)
        EXPECT_TRUE (folder.getChildFile (juce::String::fromUTF8 (c.written) + ".k74preset").existsAsFile()) << c.written;
    EXPECT_EQ (namesIn ("aux_").size(), (int) std::size (cases));
}
