#include "editor/ZentrikAudioProcessorEditor.h"

#include "platform/DocumentsFolder.h"
#include "platform/FolderBrowser.h"
#include "presets/PresetFileNames.h"
#include "presets/PresetXmlFile.h"
#include "processor/ZentrikAudioProcessor.h"

#include <algorithm>

// The MENU and SAVE actions of the preset bar: every dialog, menu and chooser is asynchronous and
// its result reaches the editor only while the editor still exists.
namespace
{
constexpr int exportPackIdBase = 100;

enum PresetMenuIds
{
    saveItem = 1,
    importItem = 2,
    deleteItem = 3,
    openFolderItem = 4,
    refreshItem = 5
};

using SafeEditor = juce::Component::SafePointer<ZentrikAudioProcessorEditor>;

// Stops a name field at the longest name that always saves. Typing simply stops there; a longer
// pasted text is cut, and the dialog says so.
class NameLengthFilter : public juce::TextEditor::InputFilter
{
public:
    NameLengthFilter (juce::AlertWindow& window, juce::String baseMessage, juce::String note)
        : dialog (&window), message (std::move (baseMessage)), cutNote (std::move (note))
    {
    }

    juce::String filterNewText (juce::TextEditor& field, const juce::String& newInput) override
    {
        const int room = presetfiles::maxNameCharacters - (field.getTotalNumChars() - field.getHighlightedRegion().getLength());
        // Only as far into the text as the room allows: a pasted text can be megabytes long.
        const auto kept = newInput.substring (0, juce::jmax (0, room) + 1);
        if (kept.length() <= room)
            return kept;

        if (dialog != nullptr && dialog->getTextEditor ("name") != nullptr)
            dialog->setMessage (message + "\n\n" + cutNote);
        return kept.substring (0, juce::jmax (0, room));
    }

private:
    juce::Component::SafePointer<juce::AlertWindow> dialog;
    juce::String message, cutNote;
};
} // namespace

// ---- dialogs --------------------------------------------------------------------------------

void ZentrikAudioProcessorEditor::launchDialog (std::unique_ptr<juce::AlertWindow> dialog,
                                                std::function<void (int)> onResult)
{
    dialog->setLookAndFeel (&lookAndFeel);
    presetDialogs.removeIf ([] (const auto& open) { return open == nullptr; });
    presetDialogs.add (dialog.get());

    SafeEditor safeThis (this);
    auto* window = dialog.release();
    juce::Component::SafePointer<juce::Component> safeWindow (window);
    window->enterModalState (true, juce::ModalCallbackFunction::create ([safeThis, safeWindow, onResult] (int result)
    {
        if (safeThis == nullptr)
            return;

        if (onResult)
            onResult (result);

        // The keys go back to the keyboard at once (unless what followed opened another dialog):
        // the next key typed may follow the one that closed the dialog closely.
        if (safeThis != nullptr)
            safeThis->keyFocus.dialogClosed (safeWindow.getComponent());
    }), true);
    keyFocus.keepHeldKeysFrom (*window);
}

void ZentrikAudioProcessorEditor::closePresetDialogs()
{
    // They draw with this editor's look-and-feel, so they go first; their results then do nothing.
    for (auto& dialog : presetDialogs)
        if (auto* window = dialog.getComponent())
            delete window;

    presetDialogs.clear();
}

void ZentrikAudioProcessorEditor::showMessage (const juce::String& title, const juce::String& message)
{
    auto dialog = std::make_unique<juce::AlertWindow> (title, message, juce::MessageBoxIconType::InfoIcon, this);
    dialog->addButton ("OK", 1, juce::KeyPress (juce::KeyPress::returnKey), juce::KeyPress (juce::KeyPress::escapeKey));
    launchDialog (std::move (dialog), {});
}

void ZentrikAudioProcessorEditor::showConfirmDialog (const juce::String& title, const juce::String& message,
                                                     const juce::String& confirmText, std::function<void()> action)
{
    auto dialog = std::make_unique<juce::AlertWindow> (title, message, juce::MessageBoxIconType::QuestionIcon, this);
    dialog->addButton (confirmText, 1, juce::KeyPress (juce::KeyPress::returnKey));
    dialog->addButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));
    launchDialog (std::move (dialog), [action] (int result)
    {
        if (result == 1 && action)
            action();
    });
}

void ZentrikAudioProcessorEditor::confirmReplacingFile (const juce::File& file, std::function<void()> replace)
{
    showConfirmDialog ("Replace File?",
                       "\"" + file.getFileName() + "\" already exists in \""
                           + file.getParentDirectory().getFullPathName() + "\". Replace it?",
                       "Replace", std::move (replace));
}

// ---- the MENU pop-up ------------------------------------------------------------------------

juce::PopupMenu ZentrikAudioProcessorEditor::createPresetMenu (const juce::StringArray& packNames) const
{
    juce::PopupMenu menu;
    menu.addItem (saveItem, "Save Preset...");
    menu.addItem (importItem, "Import Preset or Pack...");

    juce::PopupMenu exportMenu;
    for (int i = 0; i < packNames.size(); ++i)
        exportMenu.addItem (exportPackIdBase + i, packNames[i]);
    menu.addSubMenu ("Export Pack", exportMenu, ! packNames.isEmpty());

    menu.addItem (deleteItem, "Delete Current Preset", processor.selectedPresetId.load() >= ZentrikAudioProcessor::firstUserPresetId);
    menu.addSeparator();
    menu.addItem (openFolderItem, "Open Preset Folder");
    menu.addItem (refreshItem, "Refresh List");
    return menu;
}

void ZentrikAudioProcessorEditor::showPresetMenu()
{
    // The callback keeps the names as shown, so an export id means the pack the user saw.
    const auto packNames = processor.userPresets.getPackNames();
    SafeEditor safeThis (this);

    createPresetMenu (packNames).showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&presetMenuButton),
                                                [safeThis, packNames] (int result)
    {
        if (safeThis != nullptr)
            safeThis->presetMenuItemChosen (result, packNames);
    });
}

void ZentrikAudioProcessorEditor::presetMenuItemChosen (int resultId, const juce::StringArray& packNames)
{
    switch (resultId)
    {
        case saveItem:    showSaveDialog(); return;
        case importItem:  chooseImportFile(); return;
        case deleteItem:  confirmDeleteCurrentPreset(); return;
        case openFolderItem:
        {
            const auto folder = UserPresetStore::getPresetFolder();
            if (folder != juce::File() && folder.createDirectory().wasOk() && folder.isDirectory())
                platform::openFolderInFileBrowser (folder);
            return;
        }
        case refreshItem:
            processor.rescanUserPresets();
            rebuildPresetList();
            return;
        default:
            break;
    }

    const auto packIndex = resultId - exportPackIdBase;
    if (packIndex >= 0 && packIndex < packNames.size())
        chooseExportPackFile (packNames[packIndex]);
}

// ---- Save -----------------------------------------------------------------------------------

void ZentrikAudioProcessorEditor::showSaveDialog()
{
    const auto selected = processor.selectedPresetId.load();
    const auto& userPresets = processor.userPresets.getPresets();
    juce::String defaultName ("My Sound");

    if (selected >= ZentrikAudioProcessor::firstUserPresetId && selected - ZentrikAudioProcessor::firstUserPresetId < (int) userPresets.size())
    {
        const auto& preset = userPresets[(size_t) (selected - ZentrikAudioProcessor::firstUserPresetId)];
        defaultName = preset.name;
        lastPackName = preset.pack;
    }
    else if (selected > 1 && selected <= processor.getNumPrograms())
    {
        defaultName = processor.getProgramName (selected - 1) + " (mine)";
    }

    juce::String message ("Give your sound a name and choose a pack.\n"
                          "A pack is a folder of presets that you can export and share.");
    const auto packNames = processor.userPresets.getPackNames();
    if (! packNames.isEmpty())
        message << "\n\nYour packs: " << packNames.joinIntoString (", ");

    auto dialog = std::make_unique<juce::AlertWindow> ("Save Preset", message, juce::MessageBoxIconType::NoIcon, this);
    dialog->addTextEditor ("name", defaultName, "Preset name:");
    dialog->addTextEditor ("pack", lastPackName, "Pack:");
    dialog->addButton ("Save", 1, juce::KeyPress (juce::KeyPress::returnKey));
    dialog->addButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));
    // The dialog hands the keyboard to its first control in focus order, which would be a button.
    // With the fields first, the name field takes the typing as the dialog opens (its text
    // selected, so typing replaces it) and Tab goes on to the pack field, then the buttons.
    for (auto* field : { "name", "pack" })
        dialog->getTextEditor (field)->setExplicitFocusOrder (1);

    const auto longest = juce::String (presetfiles::maxNameCharacters);
    dialog->getTextEditor ("name")->setInputFilter (
        new NameLengthFilter (*dialog, message, "The preset name was cut to " + longest + " characters, the longest a name can be."), true);
    dialog->getTextEditor ("pack")->setInputFilter (
        new NameLengthFilter (*dialog, message, "The pack name was cut to " + longest + " characters, the longest a name can be."), true);

    auto* window = dialog.get();
    juce::Component::SafePointer<juce::AlertWindow> safeDialog (window);
    launchDialog (std::move (dialog), [this, safeDialog] (int result)
    {
        // The window is deleted after its callback, so its fields can still be read here.
        if (safeDialog != nullptr)
            saveDialogFinished (result, *safeDialog);
    });
}

void ZentrikAudioProcessorEditor::saveDialogFinished (int result, juce::AlertWindow& dialog)
{
    if (result != 1)
        return;

    const auto name = dialog.getTextEditorContents ("name").trim();
    // An empty pack, or one that cleans to nothing, is "My Presets": the question and the save
    // both name the file in the pack the save really uses.
    const auto pack = UserPresetStore::getSavePackName (dialog.getTextEditorContents ("pack"));

    // A name made only of characters that cannot be in a file name is no name at all.
    if (presetfiles::cleanFileName (name).isEmpty())
    {
        showMessage ("Save Preset", "Please type a name for your preset.");
        return;
    }

    confirmOrSave (name, pack);
}

void ZentrikAudioProcessorEditor::confirmOrSave (const juce::String& name, const juce::String& pack)
{
    // The question is about the very file found now; the save replaces that file only (or, when
    // none was found, nothing), so a file another program or process puts there meanwhile is
    // never lost without a question of its own.
    const auto target = processor.userPresets.getSaveTarget (name, pack, processor.currentUserPresetFile);
    const auto found = platform::getFileIdentity (target);

    if (target.existsAsFile())
    {
        SafeEditor safeThis (this);
        showConfirmDialog ("Replace Preset?",
                           "\"" + name + "\" already exists in the pack \"" + pack + "\". Replace it?",
                           "Replace",
                           [safeThis, name, pack, found]
                           {
                               if (safeThis != nullptr)
                                   safeThis->replacePresetConfirmed (name, pack, found);
                           });
        return;
    }

    savePresetAs (name, pack, found);
}

void ZentrikAudioProcessorEditor::replacePresetConfirmed (const juce::String& name, const juce::String& pack,
                                                          const platform::FileIdentity& asked)
{
    savePresetAs (name, pack, asked);
}

void ZentrikAudioProcessorEditor::savePresetAs (const juce::String& name, const juce::String& pack, const platform::FileIdentity& asked)
{
    lastPackName = pack;

    const auto result = processor.saveUserPreset (name, pack, asked);
    switch (result.problem)
    {
        case UserPresetStore::SaveProblem::none:
            rebuildPresetList();
            return;

        case UserPresetStore::SaveProblem::targetTaken:
        {
            // What has the name changed since the question (or since the name was found free):
            // another file there is the user's to decide about, and a name left free is saved to.
            const auto target = processor.userPresets.getSaveTarget (name, pack, processor.currentUserPresetFile);
            if (platform::getFileIdentity (target) != asked)
            {
                confirmOrSave (name, pack);
                return;
            }
            break;
        }

        case UserPresetStore::SaveProblem::nameTooLong:
            showMessage ("Save Preset", "Sorry, the preset could not be saved: its name or its pack's name is too long. "
                                        "Please choose a shorter one.");
            return;

        case UserPresetStore::SaveProblem::busy:
            showMessage ("Save Preset", "Sorry, the preset could not be saved: another program is saving in its pack. "
                                        "Please try again.");
            return;

        case UserPresetStore::SaveProblem::noFolder:
            showMessage ("Save Preset", "Sorry, the preset could not be saved: no documents folder could be found.");
            return;

        case UserPresetStore::SaveProblem::blankName:
        case UserPresetStore::SaveProblem::diskRefused:
            break;
    }

    showMessage ("Save Preset", "Sorry, the preset could not be saved in:\n" + UserPresetStore::getPresetFolder().getFullPathName());
}

// ---- Import ---------------------------------------------------------------------------------

std::unique_ptr<juce::FileChooser> ZentrikAudioProcessorEditor::makeImportChooser (const juce::File& startLocation) const
{
    return std::make_unique<juce::FileChooser> ("Import a preset or a pack", startLocation, "*.k74preset;*.k74pack");
}

void ZentrikAudioProcessorEditor::chooseImportFile()
{
    fileChooser = makeImportChooser (platform::getDocumentsFolder());
    SafeEditor safeThis (this);

    fileChooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                              [safeThis] (const juce::FileChooser& chooser)
    {
        if (safeThis != nullptr)
            safeThis->importFileChosen (chooser.getResult());
    });
}

void ZentrikAudioProcessorEditor::importFileChosen (const juce::File& chosen)
{
    if (chosen == juce::File() || ! chosen.existsAsFile())
        return;

    const auto result = processor.importPresets (chosen);
    rebuildPresetList();
    showMessage ("Import", describeImport (result));
}

juce::String ZentrikAudioProcessorEditor::describeImport (const UserPresetStore::ImportResult& result)
{
    const auto folder = UserPresetStore::getPresetFolder().getFullPathName();
    // Presets the file holds in a shape the reader refuses are not the disk's fault.
    const auto unreadable = result.unreadable;
    const auto failed = result.found - result.written - unreadable;
    const auto holds = "This file holds " + juce::String (result.found) + (result.found == 1 ? " preset" : " presets");

    if (result.tooManyPresets)
        return "This pack holds " + juce::String (result.found) + " presets, more than the "
             + juce::String (UserPresetStore::maxPresetsPerPack) + " a pack can hold. Nothing was imported.";
    if (result.tooLarge)
        return "This file is larger than the " + juce::String ((int) (presetfiles::maxFileBytes / (1024 * 1024)))
             + " MiB a pack can be, so nothing was imported.";
    if (result.noFolder)
        return "Sorry, nothing could be imported: no documents folder could be found.";
    if (result.found <= 0)
        return "No CORVANE 74 preset was found in this file.";
    if (result.written <= 0 && failed <= 0)
        return holds + (result.found == 1 ? ", but it could not be read as a CORVANE 74 preset."
                                          : ", but none of them could be read as a CORVANE 74 preset.");

    // Presets left out because another program was saving in the pack are not the disk's fault.
    const auto busy = juce::jmin (result.busy, failed);
    const auto refused = failed - busy;
    const juce::String busyReason (": another program is saving in the pack. Please try again.");

    juce::String text;
    if (result.written <= 0 && refused <= 0)
        text << holds << ", but none could be saved" << busyReason;
    else if (result.written <= 0)
        text << holds << ", but none could be saved in:\n" << folder;
    else
        text << result.written << (result.written == 1 ? " preset imported." : " presets imported.");
    if (unreadable > 0)
        text << "\n" << unreadable << (result.written > 0 ? " more" : " of them")
             << " could not be read as CORVANE 74 presets.";
    if (busy > 0 && result.written > 0)
        text << "\n" << busy << " more could not be saved" << busyReason;
    if (refused > 0 && result.written > 0)
        text << "\n" << refused << " more could not be saved in:\n" << folder;
    return text;
}

// ---- Export ---------------------------------------------------------------------------------

void ZentrikAudioProcessorEditor::chooseExportPackFile (const juce::String& pack)
{
    const auto proposed = platform::getDocumentsFolder()
                              .getChildFile (juce::File::createLegalFileName (pack) + presetfiles::packExtension);
    fileChooser = std::make_unique<juce::FileChooser> ("Export the pack \"" + pack + "\"", proposed, "*.k74pack");
    SafeEditor safeThis (this);

    fileChooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                  | juce::FileBrowserComponent::warnAboutOverwriting,
                              [safeThis, pack] (const juce::FileChooser& chooser)
    {
        if (safeThis != nullptr)
            safeThis->exportPackFileChosen (chooser.getResult(), pack);
    });
}

void ZentrikAudioProcessorEditor::exportPackFileChosen (const juce::File& chosen, const juce::String& pack)
{
    if (chosen.getFullPathName().isEmpty())
        return;

    // The chooser asked about the file as typed; the pack is written under its own extension, so a
    // different file of that name is only replaced once the user has said so.
    const auto target = UserPresetStore::getPackFileFor (chosen);

    if (target != chosen && target.exists())
    {
        confirmReplacingFile (target, [safeThis = SafeEditor (this), target, pack]
                              {
                                  if (safeThis != nullptr)
                                      safeThis->exportPackTo (target, pack);
                              });
        return;
    }

    exportPackTo (target, pack);
}

void ZentrikAudioProcessorEditor::exportPackTo (const juce::File& target, const juce::String& pack)
{
    showMessage ("Export Pack", describeExport (processor.userPresets.exportPackReporting (pack, target), pack));
}

juce::String ZentrikAudioProcessorEditor::describeExport (const UserPresetStore::ExportResult& result, const juce::String& pack)
{
    juce::String text;
    if (result.written)
        text << "The pack \"" << pack << "\" was exported. Share this file to give your sounds to a friend.";
    else if (result.tooManyPresets)
        text << "Sorry, the pack \"" << pack << "\" could not be exported: its " << result.presets
             << " presets are more than the " << UserPresetStore::maxPresetsPerPack
             << " a pack can hold. Move some of them into another pack and export each.";
    else if (result.tooLarge)
        text << "Sorry, the pack \"" << pack << "\" could not be exported: its " << result.presets
             << " presets make a file over " << (int) (presetfiles::maxFileBytes / (1024 * 1024))
             << " MiB, which could not be imported again. Move some of them into another pack and export each.";
    else
        text << "Sorry, the pack could not be exported.";

    if (result.leftOut > 0)
        text << "\n\n" << result.leftOut << (result.leftOut == 1 ? " preset was" : " presets were")
             << " left out: " << (result.leftOut == 1 ? "its file" : "their files")
             << " could not be read as CORVANE 74 presets.";
    return text;
}

// ---- Delete ---------------------------------------------------------------------------------

void ZentrikAudioProcessorEditor::confirmDeleteCurrentPreset()
{
    const auto index = processor.selectedPresetId.load() - ZentrikAudioProcessor::firstUserPresetId;
    const auto& userPresets = processor.userPresets.getPresets();

    if (index < 0 || index >= (int) userPresets.size())
        return;

    // The question is about the very file found now; the delete removes that file only, so a
    // sound another process saves under the name meanwhile is never lost without a question.
    const auto preset = userPresets[(size_t) index];
    const auto asked = platform::getFileIdentity (preset.path);
    SafeEditor safeThis (this);
    showConfirmDialog ("Delete Preset?",
                       "Delete \"" + preset.name + "\"? It will be moved to the trash.",
                       "Delete",
                       [safeThis, preset, asked]
                       {
                           if (safeThis != nullptr)
                               safeThis->deletePresetConfirmed (preset.name, preset.path, asked);
                       });
}

void ZentrikAudioProcessorEditor::deletePresetConfirmed (const juce::String& name, const juce::File& file,
                                                         const platform::FileIdentity& asked)
{
    const auto outcome = processor.deleteUserPreset (file, asked, UserPresetStore::Removal::toTrash);
    rebuildPresetList();
    if (outcome != UserPresetStore::DeleteOutcome::failed)
    {
        reportDeleteProblem (name, outcome);
        return;
    }

    // The file is still there: it is lost for good only when the user says so in so many words.
    SafeEditor safeThis (this);
    showConfirmDialog ("Delete Permanently?",
                       "\"" + name + "\" could not be moved to the trash; delete it permanently?",
                       "Delete Permanently",
                       [safeThis, name, file, asked]
                       {
                           if (safeThis != nullptr)
                               safeThis->deletePermanentlyConfirmed (name, file, asked);
                       });
}

void ZentrikAudioProcessorEditor::deletePermanentlyConfirmed (const juce::String& name, const juce::File& file,
                                                              const platform::FileIdentity& asked)
{
    const auto outcome = processor.deleteUserPreset (file, asked, UserPresetStore::Removal::permanently);
    rebuildPresetList();
    if (! reportDeleteProblem (name, outcome) && outcome == UserPresetStore::DeleteOutcome::failed)
        showMessage ("Delete Preset", "Sorry, \"" + name + "\" could not be deleted.");
}

bool ZentrikAudioProcessorEditor::reportDeleteProblem (const juce::String& name, UserPresetStore::DeleteOutcome outcome)
{
    const auto quoted = "\"" + name + "\"";
    switch (outcome)
    {
        case UserPresetStore::DeleteOutcome::changed:
            showMessage ("Delete Preset", quoted + " has changed since you were asked, so it was not deleted.");
            return true;
        case UserPresetStore::DeleteOutcome::gone:
            showMessage ("Delete Preset", quoted + " is no longer there, so nothing was deleted.");
            return true;
        case UserPresetStore::DeleteOutcome::busy:
            showMessage ("Delete Preset", "Sorry, " + quoted + " could not be deleted: another program is saving in its pack. "
                                          "Please try again.");
            return true;
        case UserPresetStore::DeleteOutcome::deleted:
        case UserPresetStore::DeleteOutcome::failed:
            break;
    }
    return false;
}
