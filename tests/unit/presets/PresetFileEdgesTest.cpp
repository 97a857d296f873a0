// Preset and pack files at their edges, through the processor and the store as the editor calls
// them: packs of many presets of one name, files that are no regular files, writes the reader
// could not read back, links that lead nowhere and names that would not survive on another system.
#include "support/FileLookupCounter.h"
#include "support/PresetTestRig.h"

#include "presets/FreeFileNames.h"
#include "presets/PresetFileNames.h"
#include "presets/PresetParameters.h"
#include "presets/PresetXmlFile.h"
#include "support/FileFailures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <set>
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

}

// Bracketed numbers of one base name are one family: "P (2)" after three copies of "P (1)" takes
// the next number of the family, as juce::File::getNonexistentSibling would.
TEST_F (PresetFileEdgesTest, BracketedNamesAreNumberedAsOneFamily)
{
    EXPECT_EQ (processor->importPresetFile (outsideFile ("b.k74pack", packOf ("Br", { "P (1)", "P (1)", "P (1)", "P (2)", "P (3)", "P (9)", "P (2)" }))), 7);
    const auto names = namesIn ("Br");
    for (const auto* name : { "P (1)", "P (2)", "P (3)", "P (4)", "P (5)", "P (9)", "P (6)" })
        EXPECT_TRUE (names.contains (name)) << name << " in " << names.joinIntoString (", ");
    EXPECT_EQ (names.size(), 7);
}

#if JUCE_LINUX
// Each preset costs the same few questions to the file system, however many came before it and
// whatever their names: twice the presets, about twice the lookups. Walking up from the preset's
// own number each time would give four times as many.
TEST_F (PresetFileEdgesTest, ImportLookupsGrowLinearlyForEveryNamingPattern)
{
    struct Pattern
    {
        const char* what;
        std::function<juce::StringArray (int)> names;
    };
    const Pattern patterns[] {
        { "one name", [] (int n) { return repeated ("Pad", n); } },
        { "copies of P (1), then P (2) to P (n+1)",
          [] (int n)
          {
              auto names = repeated ("P (1)", n);
              for (int i = 2; i <= n + 1; ++i)
                  names.add ("P (" + juce::String (i) + ")");
              return names;
          } },
        { "the same, counting down",
          [] (int n)
          {
              auto names = repeated ("P (1)", n);
              for (int i = n + 1; i >= 2; --i)
                  names.add ("P (" + juce::String (i) + ")");
              return names;
          } },
        { "copies of Pad, then Pad2 to Pad(n+1)",
          [] (int n)
          {
              auto names = repeated ("Pad", n);
              for (int i = 2; i <= n + 1; ++i)
                  names.add ("Pad" + juce::String (i));
              return names;
          } },
    };
    for (const auto& pattern : patterns)
    {
        SCOPED_TRACE (pattern.what);
        auto lookupsFor = [this, &pattern] (int count)
        {
            const auto names = pattern.names (count);
            const auto pack = outsideFile ("same.k74pack", packOf ("Same", names));
            FileLookupCounter counter;
            EXPECT_EQ (processor->importPresetFile (pack), names.size());
            const auto lookups = counter.count();
            presetFolder().getChildFile ("Same").deleteRecursively();
            return (double) lookups;
        };
        const auto fewer = lookupsFor (60);
        const auto more = lookupsFor (120);
        EXPECT_GT (fewer, 0.0) << "the counter sees the file system";
        EXPECT_LT (more, 2.5 * fewer) << fewer << " lookups for 60, " << more << " for 120";
        std::printf ("[ figures  ] %s: %.0f lookups for 60 copies, %.0f for 120\n", pattern.what, fewer, more);
    }
}
#endif

// A disk that ignores case, as FAT, exFAT and the usual macOS and Windows disks do: a name is taken
// when any name differing only in case is. The lookups are counted.
namespace caseblind
{
std::set<juce::String> names;
std::size_t lookups = 0;

bool isTaken (const juce::File& file)
{
    ++lookups;
    return names.count (file.getFullPathName().toLowerCase()) > 0;
}
} // namespace caseblind

// Names that differ only in case share their numbers on such a disk: each preset still costs about
// the same few lookups, however many came before it.
TEST_F (PresetFileEdgesTest, CaseVariantsOfOneNameStayLinearOnADiskThatIgnoresCase)
{
    const auto folder = presetFolder().getChildFile ("Same");
    auto lookupsFor = [&folder] (int count)
    {
        caseblind::names.clear();
        caseblind::lookups = 0;
        presetfiles::FreeFileNames freeNames (caseblind::isTaken);
        const juce::String base ("warmstrings");
        for (int i = 0; i < count; ++i)
        {
            juce::String name;
            for (int j = 0; j < base.length(); ++j)
                name += juce::String::charToString (((i >> j) & 1) != 0 ? juce::CharacterFunctions::toUpperCase (base[j]) : base[j]);
            const auto found = freeNames.find (folder.getChildFile (name + ".k74preset"));
            EXPECT_EQ (caseblind::names.count (found.getFullPathName().toLowerCase()), 0u) << "a free name";
            caseblind::names.insert (found.getFullPathName().toLowerCase());
        }
        return (double) caseblind::lookups;
    };
    const auto fewer = lookupsFor (150), more = lookupsFor (300), most = lookupsFor (600);
    EXPECT_LT (more, 2.5 * fewer) << fewer << " lookups for 150, " << more << " for 300";
    EXPECT_LT (most, 2.5 * more) << more << " lookups for 300, " << most << " for 600";
    std::printf ("[ figures  ] case variants of one name on a case-blind disk: %.0f / %.0f / %.0f lookups for 150 / 300 / 600\n",
                 fewer, more, most);
}

// No pack the product writes holds more presets than an import takes: a pack file is at most
// maxFileBytes, and no preset the product writes is smaller than its document with every value
// written as one digit.
TEST_F (PresetFileEdgesTest, APackOfMorePresetsThanTheProductCouldWriteIsRefusedWhole)
{
    auto smallest = store().createPresetXml ({}, {});
    for (auto* parameters : smallest->getChildIterator())
        for (auto* parameter : parameters->getChildIterator())
            parameter->setAttribute ("value", "0");
    const auto smallestBytes = (juce::int64) smallest->toString (juce::XmlElement::TextFormat().withoutHeader()).getNumBytesAsUTF8();
    EXPECT_GE (UserPresetStore::maxPresetsPerPack * smallestBytes, presetfiles::maxFileBytes)
        << "a pack of presets of " << smallestBytes << " bytes holds more than the import takes";
    std::printf ("[ figures  ] the smallest preset: at least %d bytes, so at most %d in a pack\n", (int) smallestBytes,
                 (int) (presetfiles::maxFileBytes / smallestBytes));

    for (const int extra : { 0, 1 })
    {
        const int count = UserPresetStore::maxPresetsPerPack + extra;
        const auto pack = outsideFile ("crowd.k74pack", packOf ("Crowd", repeated ("P", count)));
        const auto result = processor->importPresets (pack);
        EXPECT_EQ (result.found, count);
        EXPECT_EQ (result.tooManyPresets, extra > 0);
        EXPECT_EQ (result.written, extra > 0 ? 0 : count);
        EXPECT_EQ (namesIn ("Crowd").size(), extra > 0 ? 0 : count);
        presetFolder().getChildFile ("Crowd").deleteRecursively();
        processor->rescanUserPresets();
    }
    EXPECT_FALSE (presetFolder().getChildFile ("Crowd").exists());
}

#if JUCE_LINUX || JUCE_BSD
// On a disk without hard links (FAT, exFAT, many network mounts) an import still writes each preset
// under a free name, never over an existing file and never leaving a part of one.
TEST_F (PresetFileEdgesTest, ImportWorksOnADiskWithoutHardLinks)
{
    for (const bool renameWithoutReplaceWorks : { true, false })
    {
        SCOPED_TRACE (renameWithoutReplaceWorks ? "rename without replacing" : "neither link nor that rename");
        for (const auto* name : { "One", "Two", "Three" })
            ASSERT_TRUE (processor->saveUserPreset (name, "Trip"));
        const auto packFile = home.root.getChildFile ("Trip.k74pack");
        ASSERT_TRUE (store().exportPack ("Trip", packFile));
        const auto folder = presetFolder().getChildFile ("Trip");
        ASSERT_TRUE (folder.deleteRecursively());
        processor->rescanUserPresets();

        {
            filefailures::ScopedNoHardLinks noLinks (renameWithoutReplaceWorks);
            EXPECT_EQ (processor->importPresetFile (packFile), 3);
            const auto first = folder.getChildFile ("One.k74preset").loadFileAsString();
            EXPECT_EQ (processor->importPresetFile (packFile), 3) << "the same again beside them";
            EXPECT_EQ (folder.getChildFile ("One.k74preset").loadFileAsString(), first) << "nothing replaced";

            // A single preset whose name is taken is numbered, not written over.
            const auto single = outsideFile ("one.k74preset", presetText ({}, "name=\"One\" pack=\"Trip\""));
            EXPECT_EQ (processor->importPresetFile (single), 1);
        }
        EXPECT_EQ (namesIn ("Trip"), (juce::StringArray { "One", "One2", "One3", "Three", "Three2", "Two", "Two2" }));
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 7) << "no temporary file is left";
        EXPECT_EQ (folder.getChildFile ("One.k74preset").loadFileAsString(), folder.getChildFile ("One2.k74preset").loadFileAsString()
                                                                                   .replace ("name=\"One2\"", "name=\"One\""));
        folder.deleteRecursively();
        processor->rescanUserPresets();
    }
}
#endif

// A preset that names no pack imports where a save into "My Presets" writes, so saving it again
// from the editor replaces it instead of adding a second "My Presets" entry.
TEST_F (PresetFileEdgesTest, ImportWithoutAPackWritesWhereASaveIntoMyPresetsWould)
{
    const auto file = outsideFile ("n.k74preset", presetText ({}, "name=\"Loose\" pack=\"\""));
    EXPECT_EQ (processor->importPresetFile (file), 1);
    const auto written = presetFolder().getChildFile ("My Presets/Loose.k74preset");
    EXPECT_TRUE (written.existsAsFile());
    EXPECT_FALSE (presetFolder().getChildFile ("Loose.k74preset").exists());
    EXPECT_EQ (UserPresetStore::getSaveFile ("Loose", "My Presets"), written);
    EXPECT_EQ (listing(), juce::StringArray ("My Presets/Loose"));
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
    // A pack export of presets as users make them, every value edited: the export of too many
    // says so and how many there are, one of fewer reads back whole.
    juce::Random random (74);
    for (auto* parameter : presetparams::getRangedParameters (*processor))
        parameter->setValueNotifyingHost (random.nextFloat());
    const auto fullPreset = store().createPresetXml ("Full Preset Edited", "Big")->toString();
    // In a pack every line of a preset is indented two more spaces.
    const int fitting = (int) (presetfiles::maxFileBytes / (fullPreset.getNumBytesAsUTF8() + 1000));
    const int tooMany = (int) (presetfiles::maxFileBytes / fullPreset.getNumBytesAsUTF8()) + 10;
    for (int i = 0; i < tooMany; ++i)
        writeFile ("Big/P" + juce::String (i).paddedLeft ('0', 4) + ".k74preset", fullPreset);
    store().rescan();

    const auto packFile = home.root.getChildFile ("Big.k74pack");
    const auto refused = store().exportPackReporting ("Big", packFile);
    EXPECT_FALSE (refused.written) << "reported as exported, but it could never be imported";
    EXPECT_TRUE (refused.tooLarge);
    EXPECT_EQ (refused.presets, tooMany);
    EXPECT_FALSE (packFile.exists());

    for (int i = fitting; i < tooMany; ++i)
        presetFolder().getChildFile ("Big/P" + juce::String (i).paddedLeft ('0', 4) + ".k74preset").deleteFile();
    store().rescan();
    ASSERT_TRUE (store().exportPack ("Big", packFile)) << fitting << " edited presets still fit";
    const auto readBack = presetfiles::readXmlFile (packFile, presetfiles::Format::pack);
    ASSERT_NE (readBack, nullptr);
    EXPECT_EQ (readBack->getNumChildElements(), fitting);
    std::printf ("[ figures  ] an edited preset: %d bytes; %d of them export, %d are too many\n",
                 (int) fullPreset.getNumBytesAsUTF8(), fitting, tooMany);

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

// A name from outside is cut to the longest a name can be before anything else walks it: a preset
// whose name is 16 MB long imports under the cut (and cleaned) name.
TEST_F (PresetFileEdgesTest, AnOutsideNameIsCutBeforeAnyOtherWork)
{
    const auto longName = juce::String::repeatedString ("n", 16 * 1000 * 1000);
    const auto file = outsideFile ("long.k74preset", presetText ({ { "CUTOFF", "900" } }, "name=\"" + longName + "\" pack=\"Long\""));
    ASSERT_LE (file.getSize(), presetfiles::maxFileBytes);
    EXPECT_EQ (processor->importPresetFile (file), 1);
    const auto names = namesIn ("Long");
    ASSERT_EQ (names.size(), 1);
    EXPECT_TRUE (names[0].containsOnly ("n"));
    EXPECT_LE (names[0].length(), presetfiles::maxNameCharacters);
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
