#include "platform/FolderBrowser.h"
#include "presets/PresetFileNames.h"
#include "presets/PresetParameters.h"
#include "presets/PresetXmlFile.h"
#include "support/FileFailures.h"
#include "support/PresetBarRig.h"

#include <cstdlib>

using namespace presetbartest;

using PresetDialogsTest = PresetBarRig;

namespace
{
juce::String fieldText (juce::AlertWindow& dialog, const char* field)
{
    return dialog.getTextEditorContents (field);
}
} // namespace

TEST_F (PresetDialogsTest, SaveDialogProposesANameFromTheSelection)
{
    struct Case
    {
        int factoryIndex;
        const char* name;
    };

    for (const auto& c : { Case { 0, "My Sound" }, Case { 1, "Acid Bass (mine)" }, Case { 215, "VHS Keys (mine)" } })
    {
        processor->loadFactoryPreset (c.factoryIndex);
        editor->showSaveDialog();
        auto* dialog = openDialog();
        ASSERT_NE (dialog, nullptr);
        EXPECT_EQ (dialog->getName(), "Save Preset");
        EXPECT_EQ (fieldText (*dialog, "name"), c.name);
        EXPECT_EQ (fieldText (*dialog, "pack"), "My Presets");
        answer (0);
    }

    // A user preset proposes itself and its pack; the message lists the packs.
    ASSERT_TRUE (processor->saveUserPreset ("Glow", "Keys"));
    editor->showSaveDialog();
    auto* dialog = openDialog();
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (fieldText (*dialog, "name"), "Glow");
    EXPECT_EQ (fieldText (*dialog, "pack"), "Keys");
    EXPECT_TRUE (messageOf (*dialog).endsWith ("\n\nYour packs: Keys"));
    answer (0);
}

// The dialog gives the keyboard to its first control in focus order as it opens: the name field
// (which selects its text when it takes the keyboard), then Tab goes to the pack field.
TEST_F (PresetDialogsTest, SaveDialogFocusOrderStartsAtTheNameThenThePack)
{
    editor->showSaveDialog();
    auto* dialog = openDialog();
    ASSERT_NE (dialog, nullptr);
    auto* name = dialog->getTextEditor ("name");
    auto* pack = dialog->getTextEditor ("pack");

    const auto traverser = dialog->createKeyboardFocusTraverser();
    EXPECT_EQ (traverser->getDefaultComponent (dialog), name);
    EXPECT_EQ (traverser->getNextComponent (name), pack);
    answer (0);
}

TEST_F (PresetDialogsTest, SavingThroughTheDialogListsAndSelectsThePreset)
{
    saveThroughDialog ("Bright Lead", "");

    const auto index = indexOf ("My Presets", "Bright Lead");
    ASSERT_GE (index, 0);
    EXPECT_TRUE (UserPresetStore::getPresetFile ("My Presets", "Bright Lead").existsAsFile());
    EXPECT_EQ (processor->selectedPresetId.load(), 10000 + index);
    EXPECT_EQ (editor->presetBox.getSelectedId(), 10000 + index);
    EXPECT_EQ (openDialog(), nullptr) << "no message on success";

    // The next dialog proposes the pack of the last save.
    processor->loadFactoryPreset (3);
    editor->showSaveDialog();
    EXPECT_EQ (fieldText (*openDialog(), "pack"), "My Presets");
    answer (0);
}

TEST_F (PresetDialogsTest, NamesThatCleanToNothingAreRefused)
{
    for (const auto* name : { "", "   ", "///", "..", "~", "\t\n" })
    {
        SCOPED_TRACE (name);
        saveThroughDialog (name, "Pack");

        auto* message = openDialog();
        ASSERT_NE (message, nullptr);
        EXPECT_EQ (message->getName(), "Save Preset");
        EXPECT_EQ (messageOf (*message), "Please type a name for your preset.");
        answer (1);
        EXPECT_EQ (store().getNumPresets(), 0);
    }

    EXPECT_FALSE (presetFolder().exists());
}

TEST_F (PresetDialogsTest, ReplacingAPresetAsksFirst)
{
    presettest::setReal (*processor, "CUTOFF", 1000.0f);
    saveThroughDialog ("Twin", "Pads");
    const auto file = presetFolder().getChildFile ("Pads").getChildFile ("Twin.k74preset");
    const auto original = file.loadFileAsString();
    ASSERT_TRUE (original.contains ("CUTOFF"));

    presettest::setReal (*processor, "CUTOFF", 3000.0f);
    processor->loadFactoryPreset (5); // the selection moves away
    presettest::setReal (*processor, "CUTOFF", 3000.0f);
    saveThroughDialog ("Twin", "Pads");

    auto* confirm = openDialog();
    ASSERT_NE (confirm, nullptr);
    EXPECT_EQ (confirm->getName(), "Replace Preset?");
    EXPECT_EQ (messageOf (*confirm), "\"Twin\" already exists in the pack \"Pads\". Replace it?");

    answer (0);
    EXPECT_EQ (file.loadFileAsString(), original);
    EXPECT_EQ (processor->selectedPresetId.load(), 6);

    saveThroughDialog ("Twin", "Pads");
    answer (1);
    EXPECT_NE (file.loadFileAsString(), original);
    EXPECT_EQ (processor->selectedPresetId.load(), 10000 + indexOf ("Pads", "Twin"));
}

// The file the question named is removed by another program before the answer: the name is free,
// so the save goes ahead; nothing is lost and the disk is not blamed.
TEST_F (PresetDialogsTest, APresetRemovedWhileAskedIsSavedAfterTheAnswer)
{
    presettest::setReal (*processor, "CUTOFF", 1000.0f);
    saveThroughDialog ("Twin", "Pads");
    const auto file = presetFolder().getChildFile ("Pads").getChildFile ("Twin.k74preset");
    ASSERT_TRUE (file.existsAsFile());

    presettest::setReal (*processor, "CUTOFF", 3000.0f);
    saveThroughDialog ("Twin", "Pads");
    auto* confirm = openDialog();
    ASSERT_NE (confirm, nullptr);
    EXPECT_EQ (confirm->getName(), "Replace Preset?");
    ASSERT_TRUE (file.deleteFile());
    answer (1);

    if (auto* message = openDialog())
        ADD_FAILURE() << message->getName() << ": " << messageOf (*message);
    ASSERT_TRUE (file.existsAsFile());
    presettest::setReal (*processor, "CUTOFF", 400.0f);
    processor->rescanUserPresets();
    ASSERT_TRUE (processor->loadUserPreset (indexOf ("Pads", "Twin")));
    EXPECT_NEAR (presettest::getReal (*processor, "CUTOFF"), 3000.0f, 0.5f);
}

// A pack that cleans to nothing saves into "My Presets", so the question looks there too.
TEST_F (PresetDialogsTest, APackThatCleansToNothingAsksBeforeReplacingInMyPresets)
{
    presettest::setReal (*processor, "CUTOFF", 1000.0f);
    saveThroughDialog ("Twin", "My Presets");
    const auto file = presetFolder().getChildFile ("My Presets").getChildFile ("Twin.k74preset");
    const auto original = file.loadFileAsString();
    ASSERT_TRUE (original.contains ("CUTOFF"));
    presettest::setReal (*processor, "CUTOFF", 3000.0f);

    for (const auto* pack : { "...", "~", "?", " . " })
    {
        SCOPED_TRACE (pack);
        saveThroughDialog ("Twin", pack);

        auto* confirm = openDialog();
        ASSERT_NE (confirm, nullptr);
        EXPECT_EQ (confirm->getName(), "Replace Preset?");
        EXPECT_EQ (messageOf (*confirm), "\"Twin\" already exists in the pack \"My Presets\". Replace it?");
        answer (0);
        EXPECT_EQ (file.loadFileAsString(), original);
    }

    EXPECT_EQ (listing(), juce::StringArray ("My Presets/Twin"));
}

// The Save dialog proposes the selected preset's listed name and pack; saving them unchanged asks
// the one question and replaces that very file, wherever it lies and whatever it is called: with
// blanks around its name or its pack folder's name (as files renamed by hand can have), and with a
// file name as long as the disk allows, whose temporary file must still fit beside it.
TEST_F (PresetDialogsTest, SavingTheSelectedPresetUnchangedReplacesItsOwnFile)
{
    struct Case
    {
        juce::String file; // relative to the preset folder
        juce::String pack;
        juce::String name;
    };
    // File names of 240 and 255 bytes, one of them in two-byte letters.
    const auto name230 = juce::String::repeatedString ("a", 230);
    const auto name245 = juce::String::repeatedString (juce::String::fromUTF8 ("\xd0\x96"), 122) + "b";
    const Case cases[] {
        { "Top.k74preset", "My Presets", "Top" },
        { "Old/Bass/Deep.k74preset", "Bass", "Deep" },
        { "P/Aux.k74preset", "P", "Aux" },
        { "P/Lead #1.k74preset", "P", "Lead #1" },
        { "P/Pad .k74preset", "P", "Pad " },
        { "P/ Lead.k74preset", "P", " Lead" },
        { "Pads /Warm.k74preset", "Pads ", "Warm" },
        { "P/" + name230 + ".k74preset", "P", name230 },
        { "P/" + name245 + ".k74preset", "P", name245 },
    };
    ASSERT_EQ ((cases[7].name + ".k74preset").getNumBytesAsUTF8(), 240u);
    ASSERT_EQ ((cases[8].name + ".k74preset").getNumBytesAsUTF8(), 255u);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.file);
        const auto file = presetFolder().getChildFile (c.file);
        file.getParentDirectory().createDirectory();
        {
            // Written in place: the framework's own replacement needs a longer name beside it.
            juce::FileOutputStream out (file);
            ASSERT_TRUE (out.openedOk());
            ASSERT_TRUE (out.writeText (presettest::presetText ({ { "CUTOFF", "900" } }), false, false, nullptr));
        }
        processor->rescanUserPresets();
        ASSERT_TRUE (processor->loadUserPreset (indexOf (c.pack, c.name)));
        const auto before = listing();

        presettest::setReal (*processor, "CUTOFF", 2500.0f);
        editor->showSaveDialog();
        auto* dialog = openDialog();
        ASSERT_NE (dialog, nullptr);
        EXPECT_EQ (fieldText (*dialog, "name"), c.name);
        EXPECT_EQ (fieldText (*dialog, "pack"), c.pack);
        answer (1);

        auto* confirm = openDialog();
        ASSERT_NE (confirm, nullptr);
        EXPECT_EQ (confirm->getName(), "Replace Preset?");
        answer (1);
        EXPECT_EQ (listing(), before) << "no second entry of the same name";
        const auto index = indexOf (c.pack, c.name);
        EXPECT_EQ (processor->selectedPresetId.load(), 10000 + index);
        presettest::setReal (*processor, "CUTOFF", 400.0f);
        ASSERT_TRUE (processor->loadUserPreset (index));
        EXPECT_NEAR (presettest::getReal (*processor, "CUTOFF"), 2500.0f, 0.5f) << "the file itself was replaced";

        presetFolder().deleteRecursively();
        processor->rescanUserPresets();
    }
}

TEST_F (PresetDialogsTest, ImportReportsWhatItFound)
{
    ASSERT_TRUE (processor->saveUserPreset ("One", "Trio"));
    ASSERT_TRUE (processor->saveUserPreset ("Two", "Trio"));
    ASSERT_TRUE (processor->saveUserPreset ("Three", "Trio"));
    const auto packFile = home.documents.getChildFile ("Trio.k74pack");
    ASSERT_TRUE (store().exportPack ("Trio", packFile));
    const auto single = store().getPresets()[0].path.copyFileTo (home.documents.getChildFile ("Single.k74preset"));
    ASSERT_TRUE (single);
    const auto junk = home.documents.getChildFile ("junk.k74pack");
    ASSERT_TRUE (junk.replaceWithText ("<html/>"));

    struct Case
    {
        juce::File file;
        const char* message;
    };

    for (const auto& c : { Case { packFile, "3 presets imported." },
                           Case { home.documents.getChildFile ("Single.k74preset"), "1 preset imported." },
                           Case { junk, "No CORVANE 74 preset was found in this file." } })
    {
        editor->importFileChosen (c.file);
        auto* message = openDialog();
        ASSERT_NE (message, nullptr);
        EXPECT_EQ (message->getName(), "Import");
        EXPECT_EQ (messageOf (*message), c.message);
        answer (1);
    }

    // Cancelled or missing: nothing at all.
    editor->importFileChosen ({});
    editor->importFileChosen (home.documents.getChildFile ("missing.k74pack"));
    EXPECT_EQ (openDialog(), nullptr);
    EXPECT_EQ (store().getNumPresets(), 7);
}

#if JUCE_LINUX || JUCE_BSD
// A file whose presets could not be written, or a pack of more presets than a pack can hold, is
// not reported as holding no preset.
TEST_F (PresetDialogsTest, ImportSaysWhyNothingWasImported)
{
    ASSERT_TRUE (processor->saveUserPreset ("One", "Trio"));
    ASSERT_TRUE (processor->saveUserPreset ("Two", "Trio"));
    ASSERT_TRUE (processor->saveUserPreset ("Three", "Trio"));
    const auto packFile = home.documents.getChildFile ("Trio.k74pack");
    ASSERT_TRUE (store().exportPack ("Trio", packFile));
    presetFolder().getChildFile ("Trio").deleteRecursively();
    processor->rescanUserPresets();

    ASSERT_TRUE (presetFolder().setReadOnly (true));
    {
        filefailures::ScopedPermissionsEnforced enforced;
        editor->importFileChosen (packFile);
    }
    presetFolder().setReadOnly (false);
    ASSERT_NE (openDialog(), nullptr);
    EXPECT_EQ (messageOf (*openDialog()), "This file holds 3 presets, but none could be saved in:\n" + presetFolder().getFullPathName());
    answer (1);

    const auto count = UserPresetStore::maxPresetsPerPack + 1;
    juce::String crowded ("<CORVANE74_PACK name=\"Crowd\">");
    for (int i = 0; i < count; ++i)
        crowded << "<CORVANE74_PRESET name=\"P\"/>";
    const auto crowdFile = home.documents.getChildFile ("Crowd.k74pack");
    ASSERT_TRUE (crowdFile.replaceWithText (crowded + "</CORVANE74_PACK>"));
    editor->importFileChosen (crowdFile);
    ASSERT_NE (openDialog(), nullptr);
    EXPECT_EQ (messageOf (*openDialog()), "This pack holds " + juce::String (count) + " presets, more than the "
                                              + juce::String (count - 1) + " a pack can hold. Nothing was imported.");
    answer (1);
    EXPECT_EQ (store().getNumPresets(), 0);
}
#endif

// Presets the reader refuses for their shape are not the disk's fault, and the message says so.
TEST_F (PresetDialogsTest, ImportSaysWhenTheFilesPresetsCouldNotBeRead)
{
    // One level deeper than a preset may be: read as an import, but it would not read back.
    const auto deep = presettest::presetText ({ { "CUTOFF", "900" } }).replace ("value=\"900\"/>", "value=\"900\"><X/></PARAM>");
    const auto single = home.documents.getChildFile ("Deep.k74preset");
    ASSERT_TRUE (single.replaceWithText (deep));
    editor->importFileChosen (single);
    ASSERT_NE (openDialog(), nullptr);
    EXPECT_EQ (messageOf (*openDialog()), "This file holds 1 preset, but it could not be read as a CORVANE 74 preset.");
    answer (1);
    EXPECT_EQ (store().getNumPresets(), 0);

    const auto good = presettest::presetText ({ { "CUTOFF", "900" } }, "name=\"Fine\"").fromFirstOccurrenceOf ("?>", false, false);
    const auto wide = "<CORVANE74_PRESET name=\"Wide\"><PARAMS>" + juce::String::repeatedString ("<PARAM id=\"CUTOFF\" value=\"1\"/>", 5000)
                    + "</PARAMS></CORVANE74_PRESET>";
    const auto mixed = home.documents.getChildFile ("Mixed.k74pack");
    ASSERT_TRUE (mixed.replaceWithText ("<CORVANE74_PACK name=\"Mixed\">" + good + wide + wide + "</CORVANE74_PACK>"));
    editor->importFileChosen (mixed);
    ASSERT_NE (openDialog(), nullptr);
    EXPECT_EQ (messageOf (*openDialog()), "1 preset imported.\n2 more could not be read as CORVANE 74 presets.");
    answer (1);
}

// The name fields stop at the longest name that always saves; a longer pasted text is cut and the
// dialog says so. The writer's refusal of a name beyond that says the name is too long.
TEST_F (PresetDialogsTest, NameFieldsStopAtTheLongestNameThatSaves)
{
    const auto arabic = juce::String::repeatedString (juce::String::fromUTF8 ("\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85"), 200);
    for (const auto* fieldName : { "name", "pack" })
    {
        SCOPED_TRACE (fieldName);
        editor->showSaveDialog();
        auto* dialog = openDialog();
        ASSERT_NE (dialog, nullptr);
        // The dialog settles (its fields take their first contents) once it is on the screen,
        // before a user can type.
        editortest::pumpMessages();
        const auto before = messageOf (*dialog);
        auto* field = dialog->getTextEditor (fieldName);
        // What a paste over the selected text does.
        field->selectAll();
        field->insertTextAtCaret (arabic);
        EXPECT_EQ (field->getText(), arabic.substring (0, presetfiles::maxNameCharacters));
        EXPECT_EQ (messageOf (*dialog), before + "\n\nThe " + (juce::String (fieldName) == "name" ? "preset" : "pack")
                                            + " name was cut to 256 characters, the longest a name can be.");
        editortest::writeReviewPicture (dialog->createComponentSnapshot (dialog->getLocalBounds()),
                                        juce::String ("save-dialog-") + fieldName + "-cut");
        field->keyPressed (juce::KeyPress ('x', juce::ModifierKeys(), 'x'));
        EXPECT_EQ (field->getText().length(), presetfiles::maxNameCharacters) << "typing stops there too";
        answer (1);
        EXPECT_EQ (openDialog(), nullptr) << "a name of that length, in a script whose every character is written as an entity, saves";
    }
    EXPECT_EQ (store().getNumPresets(), 2);

    // Past the fields, the writer refuses a name that long, and says why.
    editor->savePresetAs (arabic + arabic, "Long", {});
    ASSERT_NE (openDialog(), nullptr);
    EXPECT_EQ (messageOf (*openDialog()), "Sorry, the preset could not be saved: its name or its pack's name is too long. "
                                          "Please choose a shorter one.");
    editortest::writeReviewPicture (openDialog()->createComponentSnapshot (openDialog()->getLocalBounds()), "save-name-too-long");
    answer (1);
    EXPECT_EQ (store().getNumPresets(), 2);
}

// An export says why it wrote nothing, and what it left out when it did write.
TEST_F (PresetDialogsTest, ExportSaysWhatItLeftOutAndWhyItFailed)
{
    // 500 presets whose every value is written with 60 digits: each fits a file, together they do not.
    juce::String fat ("<CORVANE74_PRESET name=\"x\" pack=\"Fat\"><PARAMS>");
    for (auto* parameter : presetparams::getRangedParameters (*processor))
        fat << "<PARAM id=\"" << parameter->getParameterID() << "\" value=\"0." << juce::String::repeatedString ("1", 58) << "\"/>";
    fat << "</PARAMS></CORVANE74_PRESET>";
    ASSERT_TRUE (presetFolder().getChildFile ("Fat").createDirectory());
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE (presetFolder().getChildFile ("Fat").getChildFile ("P" + juce::String (i) + ".k74preset").replaceWithText (fat));
    processor->rescanUserPresets();

    const auto fatFile = home.documents.getChildFile ("Fat.k74pack");
    editor->exportPackFileChosen (fatFile, "Fat");
    ASSERT_NE (openDialog(), nullptr);
    EXPECT_EQ (messageOf (*openDialog()), "Sorry, the pack \"Fat\" could not be exported: its 500 presets make a file over 16 MiB, "
                                          "which could not be imported again. Move some of them into another pack and export each.");
    answer (1);
    EXPECT_FALSE (fatFile.exists());

    // More presets than a pack holds: the message says which limit, and what to do.
    UserPresetStore::ExportResult crowded;
    crowded.presets = 1300;
    crowded.tooManyPresets = true;
    EXPECT_EQ (ZentrikAudioProcessorEditor::describeExport (crowded, "Crowd"),
               "Sorry, the pack \"Crowd\" could not be exported: its 1300 presets are more than the 1250 a pack can hold. "
               "Move some of them into another pack and export each.");

    // Unreadable presets are left out, and the message says so.
    ASSERT_TRUE (processor->saveUserPreset ("Good", "Mixed"));
    for (const auto* name : { "Broken", "Cut" })
        ASSERT_TRUE (presetFolder().getChildFile ("Mixed").getChildFile (juce::String (name) + ".k74preset").replaceWithText ("<CORVANE74_PRESET"));
    processor->rescanUserPresets();
    editor->exportPackFileChosen (home.documents.getChildFile ("Mixed.k74pack"), "Mixed");
    ASSERT_NE (openDialog(), nullptr);
    EXPECT_EQ (messageOf (*openDialog()), "The pack \"Mixed\" was exported. Share this file to give your sounds to a friend.\n\n"
                                          "2 presets were left out: their files could not be read as CORVANE 74 presets.");
    answer (1);
}

// The chooser asked about the file as typed; the pack goes to the ".k74pack" file of that name,
// which the user must agree to replace first.
TEST_F (PresetDialogsTest, ExportAsksBeforeReplacingAFileTheChooserDidNotName)
{
    ASSERT_TRUE (processor->saveUserPreset ("Only", "Mine"));
    const auto typed = home.documents.getChildFile ("share.txt");
    const auto written = home.documents.getChildFile ("share.k74pack");
    ASSERT_TRUE (written.replaceWithText ("somebody's other file"));

    editor->exportPackFileChosen (typed, "Mine");
    auto* confirm = openDialog();
    ASSERT_NE (confirm, nullptr);
    EXPECT_EQ (confirm->getName(), "Replace File?");
    EXPECT_EQ (messageOf (*confirm), "\"share.k74pack\" already exists in \"" + home.documents.getFullPathName() + "\". Replace it?");
    answer (0);
    EXPECT_EQ (written.loadFileAsString(), "somebody's other file");
    EXPECT_EQ (openDialog(), nullptr);

    editor->exportPackFileChosen (typed, "Mine");
    answer (1);
    EXPECT_TRUE (written.loadFileAsString().contains ("CORVANE74_PACK"));
    EXPECT_FALSE (typed.exists());

    auto* message = openDialog();
    ASSERT_NE (message, nullptr);
    EXPECT_EQ (message->getName(), "Export Pack");
    EXPECT_EQ (messageOf (*message), "The pack \"Mine\" was exported. Share this file to give your sounds to a friend.");
    answer (1);

    // A cancelled chooser does nothing; a pack with nothing readable reports the failure.
    editor->exportPackFileChosen ({}, "Mine");
    EXPECT_EQ (openDialog(), nullptr);
    editor->exportPackFileChosen (home.documents.getChildFile ("x.k74pack"), "No Such Pack");
    ASSERT_NE (openDialog(), nullptr);
    EXPECT_EQ (messageOf (*openDialog()), "Sorry, the pack could not be exported.");
    answer (1);
}

TEST_F (PresetDialogsTest, ResultsAfterTheEditorClosedDoNothing)
{
    editor->showSaveDialog();
    juce::Component::SafePointer<juce::AlertWindow> dialog (openDialog());
    ASSERT_NE (dialog, nullptr);

    editor.reset();
    editortest::pumpMessages();
    EXPECT_EQ (dialog, nullptr) << "the editor takes its dialogs with it";
    EXPECT_EQ (store().getNumPresets(), 0);
}

// The folder's path reaches the browser as one argument: a name that looks like shell code stays
// a name. A stand-in browser on PATH records what it was given.
TEST_F (PresetDialogsTest, OpeningTheFolderPassesItsPathAsOneArgument)
{
    const auto bin = home.root.getChildFile ("bin");
    ASSERT_TRUE (bin.createDirectory());
    const auto record = home.root.getChildFile ("browser-args");
    const auto fakeBrowser = bin.getChildFile (platform::getOpenFolderCommand (home.root)[0]);
    ASSERT_TRUE (fakeBrowser.replaceWithText ("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" + record.getFullPathName() + ".tmp\"\n"
                                              "mv \"" + record.getFullPathName() + ".tmp\" \"" + record.getFullPathName() + "\"\n",
                                              false, false, "\n"));
    ASSERT_TRUE (fakeBrowser.setExecutePermission (true));

    const auto folder = home.root.getChildFile ("x; touch pwned; $(touch pwned2)");
    ASSERT_TRUE (folder.createDirectory());

    const auto oldPath = juce::SystemStats::getEnvironmentVariable ("PATH", {});
    ::setenv ("PATH", (bin.getFullPathName() + ":" + oldPath).toRawUTF8(), 1);
    const bool started = platform::openFolderInFileBrowser (folder);
    ::setenv ("PATH", oldPath.toRawUTF8(), 1);
    ASSERT_TRUE (started);

    for (int i = 0; i < 500 && ! record.existsAsFile(); ++i)
        juce::Thread::sleep (10);

    EXPECT_EQ (record.loadFileAsString(), "1|" + folder.getFullPathName());
    EXPECT_FALSE (home.root.getChildFile ("pwned").exists());
    EXPECT_FALSE (juce::File::getCurrentWorkingDirectory().getChildFile ("pwned").exists());
    EXPECT_FALSE (juce::File::getCurrentWorkingDirectory().getChildFile ("pwned2").exists());

    EXPECT_FALSE (platform::openFolderInFileBrowser (home.root.getChildFile ("missing")));

    // The browser is looked up along PATH as it is at the call; without one nothing starts.
    const auto emptyBin = home.root.getChildFile ("empty-bin");
    ASSERT_TRUE (emptyBin.createDirectory());
    ::setenv ("PATH", emptyBin.getFullPathName().toRawUTF8(), 1);
    const bool startedWithoutBrowser = platform::openFolderInFileBrowser (folder);
    ::setenv ("PATH", oldPath.toRawUTF8(), 1);
    EXPECT_FALSE (startedWithoutBrowser);
}

// The whole round through a real window: save through the dialog, find it in the box, load it,
// export its pack, and import that file on a second, empty preset folder.
TEST_F (PresetDialogsTest, SaveListLoadExportAndImportInAWindow)
{
    editor->addToDesktop (0);
    editor->setVisible (true);

    presettest::setReal (*processor, "CUTOFF", 1234.0f);
    saveThroughDialog ("Round Trip", "Travel");
    const auto id = 10000 + indexOf ("Travel", "Round Trip");
    ASSERT_GE (id, 10000);
    ASSERT_NE (editor->presetBox.indexOfItemId (id), -1);

    processor->loadFactoryPreset (0);
    editor->presetBox.popupFinished (id);
    EXPECT_NEAR (presettest::getReal (*processor, "CUTOFF"), 1234.0f, 0.5f);
    EXPECT_EQ (processor->selectedPresetId.load(), id);

    const auto packFile = home.root.getChildFile ("Travel.k74pack");
    editor->exportPackFileChosen (packFile, "Travel");
    answer (1);
    ASSERT_TRUE (packFile.existsAsFile());

    editor.reset();
    processor.reset();
    const auto secondDocuments = home.root.getChildFile ("Other Documents");
    ASSERT_TRUE (secondDocuments.createDirectory());
    home.set ("XDG_DOCUMENTS_DIR", secondDocuments);

    processor = std::make_unique<ZentrikAudioProcessor>();
    editor = std::make_unique<ZentrikAudioProcessorEditor> (*processor);
    editor->addToDesktop (0);
    ASSERT_EQ (store().getNumPresets(), 0);

    editor->importFileChosen (packFile);
    EXPECT_EQ (messageOf (*openDialog()), "1 preset imported.");
    answer (1);
    ASSERT_EQ (listing(), juce::StringArray ("Travel/Round Trip"));
    EXPECT_TRUE (store().getPresets()[0].path.isAChildOf (secondDocuments));
    EXPECT_NE (editor->presetBox.indexOfItemId (10000), -1);

    editor->presetBox.popupFinished (10000);
    EXPECT_NEAR (presettest::getReal (*processor, "CUTOFF"), 1234.0f, 0.5f);
}
