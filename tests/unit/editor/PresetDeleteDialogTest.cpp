#include "presets/PresetXmlFile.h"
#include "support/ChildProcess.h"
#include "support/PresetBarRig.h"

// The preset menu's delete: enabled only with something to delete, asking first, to the trash or,
// when the trash cannot take it and the user agrees, for good; and only the file it asked about.
using namespace presetbartest;

using PresetDeleteDialogTest = PresetBarRig;

TEST_F (PresetDeleteDialogTest, MenuEnablesExportAndDeleteOnlyWhenThereIsSomethingToActOn)
{
    auto find = [] (const juce::PopupMenu& menu, const juce::String& text)
    {
        for (const auto& entry : entriesOf (menu))
            if (entry.text == text)
                return entry;
        return MenuEntry {};
    };

    const auto empty = editor->createPresetMenu ({});
    const auto texts = entriesOf (empty);
    ASSERT_EQ (texts.size(), 7u);
    EXPECT_EQ (texts[0].text, "Save Preset...");
    EXPECT_EQ (texts[1].text, "Import Preset or Pack...");
    EXPECT_FALSE (find (empty, "Export Pack").enabled);
    EXPECT_FALSE (find (empty, "Delete Current Preset").enabled);
    EXPECT_TRUE (texts[4].separator);
    EXPECT_EQ (texts[5].id, 4);
    EXPECT_EQ (texts[6].text, "Refresh List");

    ASSERT_TRUE (processor->saveUserPreset ("A", "Alpha"));
    ASSERT_TRUE (processor->saveUserPreset ("B", "Beta"));
    const auto full = editor->createPresetMenu (store().getPackNames());
    const auto exportEntry = find (full, "Export Pack");
    EXPECT_TRUE (exportEntry.enabled);
    ASSERT_NE (exportEntry.subMenu, nullptr);
    const auto packs = entriesOf (*exportEntry.subMenu);
    ASSERT_EQ (packs.size(), 2u);
    EXPECT_EQ (packs[1].text, "Beta");
    EXPECT_EQ (packs[1].id, 101);
    EXPECT_TRUE (find (full, "Delete Current Preset").enabled);
}

TEST_F (PresetDeleteDialogTest, DeletingAsksThenMovesThePresetToTheTrash)
{
    ASSERT_TRUE (processor->saveUserPreset ("Gone Soon", "Temp"));
    const auto file = store().getPresets()[0].path;
    tick();

    editor->confirmDeleteCurrentPreset();
    auto* confirm = openDialog();
    ASSERT_NE (confirm, nullptr);
    EXPECT_EQ (confirm->getName(), "Delete Preset?");
    EXPECT_EQ (messageOf (*confirm), "Delete \"Gone Soon\"? It will be moved to the trash.");
    editortest::writeReviewPicture (confirm->createComponentSnapshot (confirm->getLocalBounds()), "delete-question");

    answer (0);
    EXPECT_TRUE (file.existsAsFile());

    editor->confirmDeleteCurrentPreset();
    answer (1);
    EXPECT_FALSE (file.exists());
    EXPECT_EQ (store().getNumPresets(), 0);
    EXPECT_EQ (processor->selectedPresetId.load(), 0);
    EXPECT_EQ (entriesOf (*editor->presetBox.getRootMenu()).back().id, 9999);
    EXPECT_EQ (openDialog(), nullptr) << "deleting reports nothing";

    // With a factory preset selected there is nothing to delete.
    processor->loadFactoryPreset (2);
    editor->confirmDeleteCurrentPreset();
    EXPECT_EQ (openDialog(), nullptr);
}

#if JUCE_LINUX || JUCE_BSD
// Where the trash cannot take the file, the preset is kept and the user is asked, in so many
// words, before it is lost for good.
TEST_F (PresetDeleteDialogTest, WhatTheTrashCannotTakeIsDeletedOnlyWhenTheUserSaysSo)
{
    ASSERT_TRUE (processor->saveUserPreset ("Gone Soon", "Temp"));
    ASSERT_TRUE (processor->saveUserPreset ("Other", "Temp"));
    ASSERT_TRUE (processor->loadUserPreset (indexOf ("Temp", "Gone Soon")));
    const auto file = processor->currentUserPresetFile;
    const auto selected = processor->selectedPresetId.load();
    home.trashFolder().getParentDirectory().createDirectory();
    ASSERT_TRUE (home.trashFolder().replaceWithText ("in the way"));
    tick();

    for (const int answerToSecondQuestion : { 0, 1 })
    {
        SCOPED_TRACE (answerToSecondQuestion);
        editor->confirmDeleteCurrentPreset();
        answer (1);

        auto* question = openDialog();
        ASSERT_NE (question, nullptr) << "the failure is not passed over in silence";
        EXPECT_EQ (question->getName(), "Delete Permanently?");
        EXPECT_EQ (messageOf (*question), "\"Gone Soon\" could not be moved to the trash; delete it permanently?");
        EXPECT_TRUE (file.existsAsFile()) << "nothing is lost before the answer";
        EXPECT_EQ (processor->selectedPresetId.load(), selected);

        answer (answerToSecondQuestion);
        EXPECT_EQ (file.existsAsFile(), answerToSecondQuestion == 0);
        EXPECT_EQ (listing().contains ("Temp/Gone Soon"), answerToSecondQuestion == 0);
        EXPECT_EQ (processor->selectedPresetId.load(), answerToSecondQuestion == 0 ? selected : 0);
        EXPECT_EQ (openDialog(), nullptr);
    }
    EXPECT_EQ (listing(), juce::StringArray ("Temp/Other"));
}
#endif

#if JUCE_LINUX
namespace
{
// The CUTOFF a preset file holds, or -1 when there is none that reads as a preset.
float cutoffIn (const juce::File& file)
{
    if (const auto root = presetfiles::readXmlFile (file, presetfiles::Format::preset))
        for (const auto* params : root->getChildIterator())
            for (const auto* param : params->getChildIterator())
                if (param->getStringAttribute ("id") == "CUTOFF")
                    return (float) param->getDoubleAttribute ("value");
    return -1.0f;
}
} // namespace

// The delete questions are about the file found when they are asked. While one is open, another
// process (the Standalone app beside a plug-in in a host) saves the preset again or removes it, or
// holds its folder's lock past a write's wait: the answer then removes nothing and says so. B's
// save is told it saved, so its sound must stay.
TEST_F (PresetDeleteDialogTest, DeleteRemovesOnlyTheFileItAskedAbout)
{
    enum class Meanwhile
    {
        resaved,
        removed,
        locked
    };
    struct Case
    {
        const char* what;
        Meanwhile meanwhile;
        bool trashUnusable; // so the second question, "Delete Permanently?", is the one open
        const char* message;
    };
    const Case cases[] {
        { "saved again", Meanwhile::resaved, false, "\"X\" has changed since you were asked, so it was not deleted." },
        { "removed", Meanwhile::removed, false, "\"X\" is no longer there, so nothing was deleted." },
        { "folder locked", Meanwhile::locked, false,
          "Sorry, \"X\" could not be deleted: another program is saving in its pack. Please try again." },
        { "saved again before the permanent delete", Meanwhile::resaved, true,
          "\"X\" has changed since you were asked, so it was not deleted." },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        presetFolder().deleteRecursively();
        home.trashFolder().deleteRecursively();
        home.trashFolder().getParentDirectory().createDirectory();
        if (c.trashUnusable)
        {
            ASSERT_TRUE (home.trashFolder().replaceWithText ("in the way"));
        }

        presettest::setReal (*processor, "CUTOFF", 500.0f);
        ASSERT_TRUE (processor->saveUserPreset ("X", "Race"));
        const auto file = processor->currentUserPresetFile;
        const auto asked = platform::getFileIdentity (file);
        tick();

        editor->confirmDeleteCurrentPreset();
        ASSERT_NE (openDialog(), nullptr);
        if (c.trashUnusable)
        {
            answer (1);
            ASSERT_NE (openDialog(), nullptr);
            ASSERT_EQ (openDialog()->getName(), "Delete Permanently?");
        }

        // B works on its own copy of the processor, as the other process does.
        const auto status = childprocess::inChildProcess ([&]
        {
            presettest::setReal (*processor, "CUTOFF", 3000.0f);
            if (c.meanwhile == Meanwhile::resaved)
                return processor->saveUserPreset ("X", "Race", asked).problem == UserPresetStore::SaveProblem::none ? 0 : 1;
            if (c.meanwhile == Meanwhile::removed)
                return processor->deleteUserPreset (0, UserPresetStore::Removal::permanently) && ! file.exists() ? 0 : 1;
            return 0;
        });
        ASSERT_EQ (status, 0) << "B did what it was told it did";

        if (c.meanwhile == Meanwhile::locked)
        {
            const platform::ScopedFolderWriteLock held (file.getParentDirectory());
            ASSERT_TRUE (held.isHeld());
            answer (1);
        }
        else
        {
            answer (1);
        }

        auto* message = openDialog();
        EXPECT_NE (message, nullptr) << "A says that nothing was deleted";
        if (message != nullptr)
        {
            EXPECT_EQ (message->getName(), "Delete Preset");
            EXPECT_EQ (messageOf (*message), c.message);
            editortest::writeReviewPicture (message->createComponentSnapshot (message->getLocalBounds()),
                                            juce::String ("delete-") + juce::String (c.what).replace (" ", "-"));
            answer (1);
        }

        if (c.meanwhile == Meanwhile::removed)
        {
            EXPECT_FALSE (file.exists());
            EXPECT_EQ (processor->selectedPresetId.load(), 0);
        }
        else
        {
            const auto kept = c.meanwhile == Meanwhile::resaved ? 3000.0f : 500.0f;
            EXPECT_NEAR (cutoffIn (file), kept, 0.5f) << "the sound at X stays";
            EXPECT_EQ (listing(), juce::StringArray ("Race/X"));
            EXPECT_EQ (processor->selectedPresetId.load(), 10000 + indexOf ("Race", "X"));
        }
        if (! c.trashUnusable)
        {
            EXPECT_EQ (home.trashFolder().getChildFile ("files").getNumberOfChildFiles (juce::File::findFiles), 0)
                << "nothing went to the trash";
        }
        EXPECT_EQ (openDialog(), nullptr);
    }
    home.trashFolder().deleteFile();
}
#endif
