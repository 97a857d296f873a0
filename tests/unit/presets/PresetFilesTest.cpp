// Preset and pack files: the document written, import and export, and the handling of files that
// come from outside (names that try to leave the folder, entities, huge files, non-finite values,
// link loops) and of writes that fail.
#include "support/FileFailures.h"
#include "support/PresetTestRig.h"

#include <gtest/gtest.h>

#include <functional>

using presettest::getDefault;
using presettest::getReal;
using presettest::presetText;
using presettest::setReal;

namespace
{
// Adds to the shared rig one walk over the whole home rather than only the preset folder. A file
// that a hostile pack or preset name pushed out of the folder would then still show up in what the
// tests compare.
class PresetFilesTest : public presettest::PresetRig
{
protected:
    // Every preset file below the home except the ones picked for import, relative to the home.
    juce::StringArray presetFilesEverywhere() const
    {
        juce::StringArray found;
        // Recursive search of every folder under the home. The Downloads subtree is skipped so
        // that the files a test hands to an import do not count as things the product wrote.
        for (const auto& f : home.root.findChildFiles (juce::File::findFiles, true, "*.k74preset"))
            if (! f.isAChildOf (home.root.getChildFile ("Downloads")))
                found.add (f.getRelativePathFrom (home.root));
        // Sorted ignoring case, so tests can compare against a fixed expected array whatever order
        // the file system lists entries in.
        found.sort (true);
        return found;
    }
};

// Builds a pack document from a declaration, a root tag carrying the given attributes as raw text,
// and the preset texts joined with no separator. The caller supplies quoting and escaping for the
// attributes.
juce::String packText (const juce::String& rootAttributes, const juce::StringArray& presets)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CORVANE74_PACK " + rootAttributes + ">"
           + presets.joinIntoString ("") + "</CORVANE74_PACK>";
}
} // namespace

// The document's shape is fixed. It has exactly three root attributes in the order name, pack,
// version, with version "2". It has one PARAMS child. That child holds one PARAM per host
// parameter, in host order.
TEST_F (PresetFilesTest, PresetDocumentHoldsEveryRangedParameterInOrder)
{
    setReal (*processor, "CUTOFF", 1500.0f);
    const auto xml = store().createPresetXml ("Name", "Pack");

    EXPECT_EQ (xml->getTagName(), "CORVANE74_PRESET");
    ASSERT_EQ (xml->getNumAttributes(), 3);
    EXPECT_EQ (xml->getAttributeName (0), "name");
    EXPECT_EQ (xml->getAttributeName (1), "pack");
    EXPECT_EQ (xml->getAttributeName (2), "version");
    EXPECT_EQ (xml->getStringAttribute ("version"), "2");

    ASSERT_EQ (xml->getNumChildElements(), 1);
    const auto* params = xml->getChildElement (0);
    EXPECT_EQ (params->getTagName(), "PARAMS");

    const auto& hostOrder = processor->getParameters();
    // With the counts equal, element i can be paired with host parameter i below. A missing or
    // extra PARAM would misalign every later pair.
    ASSERT_EQ (params->getNumChildElements(), hostOrder.size());
    juce::StringArray ids;
    for (int i = 0; i < hostOrder.size(); ++i)
    {
        const auto* element = params->getChildElement (i);
        // Every host parameter must be a ranged one, because the written value is taken from the
        // parameter's range.
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (hostOrder[i]);
        ASSERT_NE (parameter, nullptr);
        EXPECT_EQ (element->getTagName(), "PARAM");
        EXPECT_EQ (element->getStringAttribute ("id"), parameter->getParameterID());
        // Values are written in the parameter's own units, not the normalised 0..1 form. The float
        // cast and exact comparison require the text to hold enough digits to read back the same
        // float.
        EXPECT_EQ ((float) element->getDoubleAttribute ("value"), parameter->convertFrom0to1 (parameter->getValue()));
        ids.add (element->getStringAttribute ("id"));
    }
    for (const auto* id : { "SEQ_ON", "SEQ_LEN", "RIBBON", "RIBBON_RANGE", "ARP_LATCH" })
        EXPECT_TRUE (ids.contains (id)) << id;

    // The file form: the framework's default text, declaration first, CR LF line ends.
    const auto file = store().savePreset ("Name", "Pack");
    // A saved file, unlike the in-memory document, starts with the declaration and a CR LF. Each
    // child is indented two spaces per level, as the PARAMS line shows.
    const auto text = file.loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n")) << text.substring (0, 60);
    EXPECT_TRUE (text.contains ("\r\n  <PARAMS>\r\n"));
}

// Three numbering rules apply when a name is taken. A plain name gets 2 appended ("Bass" to
// "Bass2"). A name already ending in a spaced number gets "_2" ("Pad 1" to "Pad 1_2"). A bracketed
// number moves to the next one ("Pad (1)" to "Pad (2)").
TEST_F (PresetFilesTest, ImportNeverOverwritesAndNumbersTheCopy)
{
    struct Case
    {
        const char* existing; // already in the pack
        const char* written;  // what the import writes
    };
    const Case cases[] {
        { "Bass", "Bass2" },
        { "Pad 1", "Pad 1_2" },
        { "Pad (1)", "Pad (2)" },
    };
    for (const auto& c : cases)
    {
        // The existing file holds "old", which is not XML. The check below shows the import leaves
        // it alone even though it could not be read as a preset.
        const auto existing = writeFile ("Pack/" + juce::String (c.existing) + ".k74preset", "old");
        const auto incoming = outsideFile ("in.k74preset", presetText ({ { "CUTOFF", "900" } },
                                                                        "name=\"" + juce::String (c.existing) + "\" pack=\"Pack\""));
        EXPECT_EQ (processor->importPresetFile (incoming), 1) << c.existing;
        EXPECT_EQ (existing.loadFileAsString(), "old");

        const auto copy = presetFolder().getChildFile ("Pack/" + juce::String (c.written) + ".k74preset");
        ASSERT_TRUE (copy.existsAsFile()) << c.written;
        const auto xml = juce::parseXML (copy);
        // The copy's name attribute is rewritten to the numbered name, so the document agrees with
        // its file name.
        EXPECT_EQ (xml->getStringAttribute ("name"), c.written);
        EXPECT_EQ (xml->getStringAttribute ("pack"), "Pack");
        EXPECT_NE (indexOf ("Pack", c.written), -1) << "imports are listed at once";
    }
}

// Each case isolates one rule of where an import lands. With no pack attribute it goes to
// "Imported". An empty pack means "My Presets". With no name, the preset takes the file's base
// name. An unnamed pack takes the pack file's base name. Unnamed presets in a pack are numbered
// "Preset 1" onward. Tag names match ignoring case and foreign elements are skipped. A foreign
// root imports nothing.
TEST_F (PresetFilesTest, ImportChoosesPackAndNames)
{
    struct Case
    {
        const char* what;
        const char* fileName;
        juce::String text;
        int count;
        juce::StringArray listed;
    };
    const auto unnamed = presetText ({}, "version=\"2\"");
    const Case cases[] {
        { "preset without pack", "Solo.k74preset", presetText ({}, "name=\"Solo\""), 1, { "Imported/Solo" } },
        { "preset with empty pack", "x.k74preset", presetText ({}, "name=\"Top\" pack=\"\""), 1, { "My Presets/Top" } },
        { "preset without name", "File Name.k74preset", presetText ({}, "pack=\"P\""), 1, { "P/File Name" } },
        { "pack without name", "My Pack.k74pack", packText ("version=\"1\"", { presetText ({}, "name=\"A\"") }), 1, { "My Pack/A" } },
        { "unnamed presets", "p.k74pack", packText ("name=\"Num\"", { unnamed, unnamed, unnamed }), 3,
          { "Num/Preset 1", "Num/Preset 2", "Num/Preset 3" } },
        { "lower-case tags", "l.k74pack", packText ("name=\"Low\"", { "<corvane74_preset name=\"a\"/>", "<other/>" }), 1, { "Low/a" } },
        { "foreign root", "f.k74preset", "<SOMETHING/>", 0, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto before = listing();
        // The replace removes every copy of the declaration from the text. That includes the one
        // packText puts first and any that embedded preset texts carry, so no declaration is left
        // after the root element has begun.
        EXPECT_EQ (processor->importPresetFile (outsideFile (c.fileName, c.text.replace ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", ""))), c.count);
        for (const auto& entry : c.listed)
            EXPECT_TRUE (listing().contains (entry)) << entry << " in " << listing().joinIntoString (", ");
        // The listing is taken again before each case because cases add to one shared folder.
        // Growth by exactly count shows nothing beyond the expected entries was written.
        EXPECT_EQ (listing().size(), before.size() + c.count);
    }
}

// Three unnamed presets go in, and only the middle one fails to write. The third is then named
// "Preset 2", not "Preset 3", because a number is used up only by a write that succeeded. On other
// platforms the body is empty and the test passes trivially.
TEST_F (PresetFilesTest, AFailedWriteDoesNotUseUpANumber)
{
#if JUCE_LINUX || JUCE_BSD
    // The second preset is far larger than the others; a file size limit stops only its write.
    const auto small = presetText ({}, "version=\"2\"");
    // The padding attribute makes this preset about 20000 bytes, well above the 8000-byte limit
    // below. The small presets stay under it.
    juce::String large = presetText ({}, "version=\"2\" padding=\"" + juce::String::repeatedString ("x", 20000) + "\"");
    const auto pack = outsideFile ("n.k74pack", packText ("name=\"Num\"", { small, large, small }).replace ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", ""));

    int count = 0;
    {
        // The limit lives only inside this block, so the checks that follow read and list files
        // without it.
        filefailures::ScopedFileSizeLimit limit (8000);
        count = processor->importPresetFile (pack);
    }
    EXPECT_EQ (count, 2);
    EXPECT_EQ (listing(), (juce::StringArray { "Num/Preset 1", "Num/Preset 2" }));
    EXPECT_EQ (presetFolder().getChildFile ("Num").getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 2)
        << "no temporary file is left behind";
#endif
}

TEST_F (PresetFilesTest, UnreadableFilesImportNothing)
{
    // Written behind the store's back: only a readable import rescans.
    writeFile ("Later/Seen.k74preset", presetText ({}));

    // A file that is not XML and a file that does not exist both count as unreadable. Neither
    // triggers a rescan, so the preset written behind the store's back stays unlisted and the
    // count stays 0.
    EXPECT_EQ (processor->importPresetFile (outsideFile ("bad.k74preset", "not xml at all")), 0);
    EXPECT_EQ (processor->importPresetFile (home.root.getChildFile ("missing.k74pack")), 0);
    EXPECT_EQ (store().getNumPresets(), 0) << "no rescan after an unreadable file";

    // A foreign root parses but imports nothing. Being readable, it still rescans, and that rescan
    // is what lists Later/Seen.
    EXPECT_EQ (processor->importPresetFile (outsideFile ("other.k74preset", "<OTHER/>")), 0);
    EXPECT_EQ (listing(), (juce::StringArray { "Later/Seen" })) << "a readable file rescans";
}

TEST_F (PresetFilesTest, ExportWritesThePackAndFailsWithoutReadablePresets)
{
    // The names and pack inside this file disagree with where it lies. The export checks below
    // show that the file's base name "B" and its folder "Keys" win over the attributes "Old" and
    // "Elsewhere".
    writeFile ("Keys/B.k74preset", presetText ({ { "CUTOFF", "600" } }, "name=\"Old\" pack=\"Elsewhere\""));
    writeFile ("Keys/a.k74preset", presetText ({}, "name=\"a\""));
    // A folder differing from "Keys" only in case is a separate pack here, and the export leaves
    // it out.
    writeFile ("keys/Other case.k74preset", presetText ({}));
    writeFile ("Broken/x.k74preset", "garbage");
    store().rescan();

    // The chosen ".xml" name is replaced by the pack extension. The pack lands beside the chosen
    // path as Keys.k74pack, and the chosen path itself stays absent.
    const auto chosen = home.root.getChildFile ("Out/Keys.xml");
    chosen.getParentDirectory().createDirectory();
    ASSERT_TRUE (store().exportPack ("Keys", chosen));
    EXPECT_FALSE (chosen.exists());

    const auto written = home.root.getChildFile ("Out/Keys.k74pack");
    const auto pack = juce::parseXML (written);
    ASSERT_NE (pack, nullptr);
    EXPECT_EQ (pack->getTagName(), "CORVANE74_PACK");
    EXPECT_EQ (pack->getAttributeName (0), "name");
    EXPECT_EQ (pack->getStringAttribute ("name"), "Keys");
    EXPECT_EQ (pack->getStringAttribute ("version"), "1");
    ASSERT_EQ (pack->getNumChildElements(), 2) << "the pack is matched exactly, case included";
    // "a" comes before "B", so presets are ordered ignoring case.
    EXPECT_EQ (pack->getChildElement (0)->getStringAttribute ("name"), "a");
    EXPECT_EQ (pack->getChildElement (1)->getStringAttribute ("name"), "B");
    EXPECT_EQ (pack->getChildElement (1)->getStringAttribute ("pack"), "Keys");
    EXPECT_EQ (pack->getChildElement (1)->getAttributeName (0), "name") << "attributes keep their places";

    const auto failed = home.root.getChildFile ("Out/Broken.k74pack");
    // A pack whose only file is unreadable and a pack that does not exist both fail. Neither
    // leaves a file at the target.
    EXPECT_FALSE (store().exportPack ("Broken", failed));
    EXPECT_FALSE (store().exportPack ("No such pack", failed));
    EXPECT_FALSE (failed.exists());
}

TEST_F (PresetFilesTest, ExportedPackImportsIntoAnotherFolder)
{
    setReal (*processor, "CUTOFF", 321.0f);
    ASSERT_TRUE (processor->saveUserPreset ("One", "Travel"));
    setReal (*processor, "CUTOFF", 4321.0f);
    ASSERT_TRUE (processor->saveUserPreset ("Two", "Travel"));

    // The exported bytes are held in memory so they can be written under the second home's root.
    // The import there then reads a file inside that home.
    const auto packFile = home.root.getChildFile ("Travel.k74pack");
    ASSERT_TRUE (store().exportPack ("Travel", packFile));
    juce::MemoryBlock bytes;
    ASSERT_TRUE (packFile.loadFileAsData (bytes));

    // Another machine: a new home with its own preset folder, where "One" already exists.
    processor.reset();
    testhome::ScopedTestHome other;
    ZentrikAudioProcessor second;
    const auto carried = other.root.getChildFile ("Travel.k74pack");
    ASSERT_TRUE (carried.replaceWithData (bytes.getData(), bytes.getSize()));
    ASSERT_TRUE (second.saveUserPreset ("One", "Travel"));

    EXPECT_EQ (second.importPresetFile (carried), 2);
    juce::StringArray names;
    for (const auto& preset : second.userPresets.getPresets())
        names.add (preset.pack + "/" + preset.name);
    // The local "One" keeps its name and the carried "One" becomes "One2". The list is sorted,
    // which puts Two at index 2.
    EXPECT_EQ (names, (juce::StringArray { "Travel/One", "Travel/One2", "Travel/Two" }));

    const auto& list = second.userPresets.getPresets();
    // Index 2 is Travel/Two, so the loaded path and the 4321 cutoff both come from the carried
    // file.
    ASSERT_TRUE (second.loadUserPreset (2));
    EXPECT_EQ (list[2].path, other.presetFolder().getChildFile ("Travel/Two.k74preset"));
    EXPECT_NEAR (getReal (second, "CUTOFF"), 4321.0f, 1.0f);
    // Index 1 is One2, the imported copy. A cutoff of 321 shows it holds the carried values rather
    // than those of the local "One" saved with default settings.
    ASSERT_TRUE (second.loadUserPreset (1));
    EXPECT_NEAR (getReal (second, "CUTOFF"), 321.0f, 0.5f);
}

//==============================================================================
TEST_F (PresetFilesTest, NamesFromUsersAndFilesStayInsideThePresetFolder)
{
    // Each name is tried as a preset's pack, as a pack's name and preset name, and as both the
    // pack and name of a save. These cover parent steps, the home shortcut, absolute paths and
    // Windows separators.
    const char* const hostile[] { "../../x", "~", ".", "..", "/tmp/x", "~/x", "..\\..\\x", "a/../../b" };

    for (const auto* pack : hostile)
    {
        SCOPED_TRACE (pack);
        const auto xml = presetText ({}, "name=\"Hostile\" pack=\"" + juce::String (pack) + "\"");
        EXPECT_EQ (processor->importPresetFile (outsideFile ("h.k74preset", xml)), 1);
        EXPECT_EQ (processor->importPresetFile (outsideFile ("h.k74pack", packText ("name=\"" + juce::String (pack) + "\"", { presetText ({}, "name=\"" + juce::String (pack) + "\"") }))), 1);
        // ".", ".." and "~" clean to an empty name, so a save of them must be refused. Every other
        // hostile name saves under its cleaned form.
        const bool nameCleansToNothing = juce::String (pack) == "." || juce::String (pack) == ".." || juce::String (pack) == "~";
        EXPECT_EQ (processor->saveUserPreset (pack, pack), ! nameCleansToNothing);
    }

    // Everything written lies directly in the preset folder or in one pack folder in it.
    for (const auto& path : presetFilesEverywhere())
    {
        EXPECT_TRUE (path.startsWith ("Documents/CORVANE 74/Presets/")) << path;
        const auto inside = path.fromFirstOccurrenceOf ("Documents/CORVANE 74/Presets/", false, false);
        // At most two path parts below the preset folder, a pack folder and a file. A leading dot
        // would mean a hidden or parent entry.
        EXPECT_LE (juce::StringArray::fromTokens (inside, "/", "").size(), 2) << path;
        EXPECT_FALSE (inside.startsWith (".")) << path;
    }
    EXPECT_FALSE (juce::File ("/tmp/x").getChildFile ("Hostile.k74preset").exists());
    for (const auto& preset : store().getPresets())
        EXPECT_TRUE (preset.path.isAChildOf (presetFolder())) << preset.path.getFullPathName();
    EXPECT_NE (indexOf ("Imported", "Hostile"), -1) << "a pack that cleans to nothing imports as Imported";
    EXPECT_NE (indexOf ("Imported", "Preset 1"), -1) << "a name that cleans to nothing imports numbered";
}

TEST_F (PresetFilesTest, ADoctypeOrExternalEntityIsRefusedUnread)
{
    const auto secret = home.root.getChildFile ("secret.txt");
    ASSERT_TRUE (secret.replaceWithText ("SECRET-CONTENTS"));

    // The DOCTYPE declares an external entity naming a real file. If entities were expanded, the
    // secret text would become the preset's or pack's name and show up in a written file name.
    const juce::String entity = "<?xml version=\"1.0\"?>\n<!DOCTYPE CORVANE74_PRESET [ <!ENTITY leak SYSTEM \""
                                + secret.getFullPathName() + "\"> ]>\n";
    const auto preset = entity + "<CORVANE74_PRESET name=\"&leak;\" pack=\"Leak\"><PARAMS/></CORVANE74_PRESET>";
    const auto pack = entity + "<CORVANE74_PACK name=\"&leak;\"><CORVANE74_PRESET name=\"&leak;\"/></CORVANE74_PACK>";

    EXPECT_EQ (processor->importPresetFile (outsideFile ("e.k74preset", preset)), 0);
    EXPECT_EQ (processor->importPresetFile (outsideFile ("e.k74pack", pack)), 0);
    EXPECT_TRUE (presetFilesEverywhere().isEmpty());

    // Loading one that lies in the folder fails and changes nothing.
    setReal (*processor, "CUTOFF", 555.0f);
    writeFile ("Leak/e.k74preset", entity + "<CORVANE74_PRESET><PARAMS><PARAM id=\"CUTOFF\" value=\"100\"/></PARAMS></CORVANE74_PRESET>");
    processor->rescanUserPresets();
    // Index 0 is the only preset listed after the rescan, the entity file itself.
    EXPECT_FALSE (processor->loadUserPreset (0));
    EXPECT_NEAR (getReal (*processor, "CUTOFF"), 555.0f, 0.5f);
}

// The parser recurses once per level and slows with the square of an element's attributes: a file
// nested deeper than a pack (pack, preset, PARAMS, PARAM) or with a crowded element is unreadable.
TEST_F (PresetFilesTest, DeepOrCrowdedFilesAreUnreadable)
{
    // The helpers build the cases below. deep(n) nests n empty X elements. attributes(n) gives n
    // distinct attributes a0, a1 and so on.
    const auto deep = [] (int levels)
    { return juce::String::repeatedString ("<X>", levels) + juce::String::repeatedString ("</X>", levels); };
    const auto attributes = [] (int count)
    {
        juce::MemoryOutputStream text;
        for (int i = 0; i < count; ++i)
            text << " a" << i << "=\"1\"";
        return text.toString();
    };
    const auto preset = [] (const juce::String& inside)
    { return "<CORVANE74_PRESET name=\"Deep\" pack=\"D\"><PARAMS>" + inside + "</PARAMS></CORVANE74_PRESET>"; };
    const auto pack = [] (const juce::String& presetInside) { return "<CORVANE74_PACK name=\"D\">" + presetInside + "</CORVANE74_PACK>"; };

    const std::pair<const char*, juce::String> cases[] {
        { "deep.k74preset", preset (deep (30000)) },
        { "deep.k74pack", pack (preset (deep (30000))) },
        { "below a PARAM.k74pack", pack (preset ("<PARAM id=\"CUTOFF\" value=\"100\"><X/></PARAM>")) },
        { "crowded.k74preset", preset ("<PARAM id=\"CUTOFF\" value=\"100\"" + attributes (100000) + "/>") },
        { "crowded root.k74pack", "<CORVANE74_PACK name=\"D\"" + attributes (40) + ">" + preset ("") + "</CORVANE74_PACK>" },
    };

    // This file is written behind the store's back. The zero count after the imports shows that
    // none of the refused files caused a rescan.
    writeFile ("Later/Seen.k74preset", presetText ({}));
    for (const auto& [name, text] : cases)
        EXPECT_EQ (processor->importPresetFile (outsideFile (name, text)), 0) << name;
    EXPECT_EQ (store().getNumPresets(), 0) << "refused unread, without a rescan";
    EXPECT_EQ (presetFilesEverywhere(), (juce::StringArray { "Documents/CORVANE 74/Presets/Later/Seen.k74preset" }));

    // In the folder: the load fails and changes nothing, the export leaves it out.
    setReal (*processor, "CUTOFF", 555.0f);
    writeFile ("D/Deep.k74preset", preset (deep (30000)));
    writeFile ("D/Plain.k74preset", presetText ({}));
    processor->rescanUserPresets();
    EXPECT_FALSE (processor->loadUserPreset (indexOf ("D", "Deep")));
    EXPECT_NEAR (getReal (*processor, "CUTOFF"), 555.0f, 0.5f);

    const auto exported = home.root.getChildFile ("D.k74pack");
    // The export still succeeds because Plain is readable. The deep file is simply dropped from
    // the pack.
    ASSERT_TRUE (store().exportPack ("D", exported));
    const auto written = juce::parseXML (exported);
    ASSERT_NE (written, nullptr);
    ASSERT_EQ (written->getNumChildElements(), 1);
    EXPECT_EQ (written->getChildElement (0)->getStringAttribute ("name"), "Plain");
}

TEST_F (PresetFilesTest, FilesOver16MiBAreRefused)
{
    const auto body = presetText ({}, "name=\"Big\" pack=\"P\"");
    // The padding brings the total to one character more than 16 MiB. Dropping that character
    // leaves exactly 16 MiB, which is accepted, so the limit is inclusive.
    const auto padding = juce::String::repeatedString (" ", 16 * 1024 * 1024 - body.length() + 1);
    EXPECT_EQ (processor->importPresetFile (outsideFile ("big.k74preset", body + padding)), 0);
    EXPECT_EQ (processor->importPresetFile (outsideFile ("fits.k74preset", body + padding.dropLastCharacters (1))), 1);
}

TEST_F (PresetFilesTest, ValuesReadAsTheFormatReadsThemAndAreLimitedToTheRange)
{
    using presettest::Expect;
    struct Case
    {
        const char* id;
        const char* value; // null: no "value" attribute
        Expect expect;
        float number;
    };
    // Each case writes a value text that a parameter reads in a different way. The expected number
    // is worked out against the live parameter by expectedValue.
    const Case cases[] {
        { "SUSTAIN", "0.25", Expect::number, 0.25f },
        { "RELEASE", nullptr, Expect::byDefault, 0.0f }, // missing gives the default, as from a state
        { "F_DECAY", "abc", Expect::number, 0.0f },    // no number reads as 0
        { "O3_FINE", "", Expect::number, 0.0f },   // its default is not 0
        { "PW", "1e308", Expect::highest, 0.0f },      // beyond a float's range
        { "DECAY", "1e300", Expect::highest, 0.0f },
        { "ATTACK", "1e999", Expect::highest, 0.0f },  // beyond a double's range
        { "RESO", "inf", Expect::highest, 0.0f },
        { "DRIVE", "-inf", Expect::lowest, 0.0f },
        { "F_ATTACK", "-1e308", Expect::lowest, 0.0f },
        { "CUTOFF", "nan", Expect::byDefault, 0.0f },  // no range holds NaN
        { "O2_CUTOFF", "-nan", Expect::byDefault, 0.0f },
    };

    juce::String params;
    for (const auto& c : cases)
    {
        params << "<PARAM id=\"" << c.id << "\"";
        // A null value leaves the attribute out entirely, which differs from an empty string.
        // RELEASE then takes its default while O3_FINE reads as 0.
        if (c.value != nullptr)
            params << " value=\"" << c.value << "\"";
        params << "/>";
    }
    writeFile ("P/odd.k74preset", "<CORVANE74_PRESET><PARAMS><PARAM id=\"O2_ROUTE\" value=\"0\"/>" + params
                                      + "</PARAMS></CORVANE74_PRESET>");
    processor->rescanUserPresets();

    // As the editor's preset box loads it, and through the store itself.
    const std::function<bool()> loaders[] { [this] { return processor->loadUserPreset (0); },
                                            [this] { return store().loadPreset (0); } };
    // Both load paths must agree: the processor's, as the editor's preset box uses it, and the
    // store's own.
    for (const auto& load : loaders)
    {
        // Before each load every tested parameter is moved to its snapped mid-range value. A
        // result left over from the first loader therefore cannot satisfy the second.
        for (const auto& c : cases)
            setReal (*processor, c.id, presettest::snapped (*processor, c.id, 0.5f));
        ASSERT_TRUE (load());

        for (const auto& c : cases)
        {
            const auto expected = presettest::expectedValue (*processor, c.id, c.expect, c.number);
            EXPECT_FLOAT_EQ (getReal (*processor, c.id), expected) << c.id << " = " << (c.value != nullptr ? c.value : "(missing)");
        }
    }
}

#if JUCE_LINUX || JUCE_BSD
TEST_F (PresetFilesTest, LinkLoopsAndLinksOutOfTheFolderAreNotFollowedOut)
{
    writeFile ("Bass/Real.k74preset", presetText ({}));
    const auto outside = home.root.getChildFile ("Elsewhere");
    outside.createDirectory();
    outside.getChildFile ("Foreign.k74preset").replaceWithText (presetText ({}));

    // Three links are set up: a folder link inside Bass that points back at the preset folder,
    // making a loop; a pack folder link leading out of the home's preset folder; and a file link
    // to a preset outside. The rescan must end and list none of what lies outside.
    ASSERT_TRUE (presetFolder().createSymbolicLink (presetFolder().getChildFile ("Bass/loop"), true));
    ASSERT_TRUE (outside.createSymbolicLink (presetFolder().getChildFile ("Out"), true));
    ASSERT_TRUE (outside.getChildFile ("Foreign.k74preset").createSymbolicLink (presetFolder().getChildFile ("Link.k74preset"), true));

    processor->rescanUserPresets();
    for (const auto& preset : store().getPresets())
        EXPECT_NE (preset.name, "Foreign") << preset.path.getFullPathName();
    EXPECT_NE (indexOf ("Bass", "Real"), -1);
    // Real may be seen once more through the loop. The bound of two still rules out endless
    // walking and anything from outside.
    EXPECT_LE (store().getNumPresets(), 2) << listing().joinIntoString (", ");

    // Nor is anything written through a pack folder that links out.
    EXPECT_FALSE (processor->saveUserPreset ("Through", "Out"));
    // A pack named "Out" would resolve through the outward link. Both the save above and this
    // import refuse it, and nothing appears in the outside folder.
    EXPECT_EQ (processor->importPresetFile (writeFile ("../in.k74preset", presetText ({}, "name=\"Through\" pack=\"Out\""))), 0);
    EXPECT_FALSE (outside.getChildFile ("Through.k74preset").exists());
}

// Two failures are tried: a read-only pack folder, then a disk made full by a file size limit.
// Each write reports failure, leaves the old file byte for byte, keeps the selected preset, and
// leaves no extra file in the folder.
TEST_F (PresetFilesTest, AReadOnlyOrFullTargetKeepsTheOldFileAndReportsFailure)
{
    setReal (*processor, "CUTOFF", 400.0f);
    ASSERT_TRUE (processor->saveUserPreset ("Keep", "Safe"));
    const auto file = presetFolder().getChildFile ("Safe/Keep.k74preset");
    const auto original = file.loadFileAsString();
    const auto selected = processor->selectedPresetId.load();

    setReal (*processor, "CUTOFF", 8000.0f);
    {
        ASSERT_TRUE (file.getParentDirectory().setReadOnly (true));
        filefailures::ScopedPermissionsEnforced enforced;
        EXPECT_FALSE (processor->saveUserPreset ("Keep", "Safe"));
        EXPECT_EQ (processor->importPresetFile (outsideFile ("k.k74preset", presetText ({}, "name=\"New\" pack=\"Safe\""))), 0);
    }
    // Write access is restored so the size-limit part below fails only because of the limit, and
    // so the folder can be cleaned up.
    file.getParentDirectory().setReadOnly (false);
    EXPECT_EQ (file.loadFileAsString(), original);

    {
        filefailures::ScopedFileSizeLimit full (1000);
        EXPECT_FALSE (processor->saveUserPreset ("Keep", "Safe"));
        EXPECT_FALSE (store().exportPack ("Safe", file.getSiblingFile ("Safe.k74pack")));
    }
    EXPECT_EQ (file.loadFileAsString(), original);
    EXPECT_EQ (processor->selectedPresetId.load(), selected);
    EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 1)
        << "no temporary or partial file is left behind";
}
#endif

TEST_F (PresetFilesTest, WithoutAnyHomeNothingIsWrittenAnywhere)
{
    // HOME points at a folder that does not exist and both XDG variables are gone. No documents
    // folder can then be found, and the preset folder resolves to an empty File.
    home.set ("HOME", home.root.getChildFile ("no-such-home"));
    home.unset ("XDG_DOCUMENTS_DIR");
    home.unset ("XDG_CONFIG_HOME");

    EXPECT_EQ (UserPresetStore::getPresetFolder(), juce::File());
    EXPECT_FALSE (processor->saveUserPreset ("Nowhere", "Pack"));
    EXPECT_EQ (processor->importPresetFile (outsideFile ("n.k74preset", presetText ({}))), 0);
    // Nothing may appear at the root-level path that a preset folder name would take if joined to
    // an empty folder.
    EXPECT_FALSE (juce::File ("/CORVANE 74").exists());
}
