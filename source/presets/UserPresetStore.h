#pragma once

#include "platform/AtomicFileReplace.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <optional>
#include <vector>

namespace presetfiles
{
class FreeFileNames;
}

// One user preset file found on disk.
struct UserPreset
{
    juce::String pack; // the folder that holds the file, or "My Presets" directly in the preset folder
    juce::String name; // the file name without its extension
    juce::File path;   // the file itself
};

// The user presets: ".k74preset" files under Documents / "CORVANE 74" / "Presets", one
// sub-folder per pack. Keeps the scanned list sorted by pack, then name (both ignoring case) and
// performs every file operation on presets and packs. Message thread only; the audio thread sees
// a loaded preset through the parameters. Index i of the list is user preset i until the next
// rescan. Every name that reaches the disk is cleaned first (presetfiles::cleanFileName), so
// every file stays inside the preset folder, and every file is written whole or not at all.
class UserPresetStore
{
public:
    explicit UserPresetStore (juce::AudioProcessorValueTreeState& tree);

    // Documents / "CORVANE 74" / "Presets", not created here; the empty file when not even a home
    // folder can be found.
    static juce::File getPresetFolder();

    // Preset folder / pack / name + ".k74preset", both names trimmed and cleaned; an empty pack
    // (or one that cleans to nothing) gives the preset folder itself. The empty file when the name
    // cleans to nothing or there is no preset folder.
    static juce::File getPresetFile (const juce::String& pack, const juce::String& name);

    // The pack a save into `pack` uses: `pack` trimmed, or "My Presets" when it cleans to nothing.
    static juce::String getSavePackName (const juce::String& pack);

    // The file savePreset (name, pack) writes, so that a caller asks about replacing the very file
    // the save will replace. The empty file when the name cleans to nothing or there is no folder.
    static juce::File getSaveFile (const juce::String& name, const juce::String& pack);

    // Rebuilds the list from disk. A file reached through a link to outside the preset folder is
    // not listed, a folder reached through a link is not entered, and neither is anything whose
    // name is not text (not UTF-8) nor anything deeper than platform::maxListingDepth. Then
    // removes what writes, deletes and exports killed half-way left (removeLeftovers).
    void rescan();

    const std::vector<UserPreset>& getPresets() const noexcept { return presets; }
    int getNumPresets() const noexcept { return (int) presets.size(); }

    // The file a save of `name` into `pack` writes. A listed preset of that pack and name (the
    // one at `selected` first, when it is one of them) is saved into its own file, wherever it lies
    // and whatever its file is called, so that saving a preset again never adds a second entry of
    // the same name; listed names and packs count without the blanks around them, as the dialog
    // gives them. Otherwise getSaveFile, unless that name had to be cut to fit a file name: names
    // that begin alike then share it, so the file is the one whose stored name is `name`, else
    // the first free numbered variant of the cut name (never a file of another name).
    juce::File getSaveTarget (const juce::String& name, const juce::String& pack, const juce::File& selected = {}) const;

    enum class SaveProblem
    {
        none,
        blankName,
        nameTooLong, // the name or pack would make a file the reader refuses
        targetTaken, // the file's name no longer holds what the caller asked about
        busy,        // another program held the pack folder for longer than a save waits
        noFolder,    // there is no documents folder to save in
        diskRefused
    };

    struct SaveResult
    {
        juce::File file; // the saved file, or the empty file
        SaveProblem problem = SaveProblem::none;
    };

    // Writes the current sound as `name` into getSavePackName (pack), to the file getSaveTarget
    // names, then rescans. With `onlyReplacing`, only the file of that identity is replaced (none
    // when the caller found no file there): a file another program or process wrote meanwhile
    // stays and the save reports targetTaken. Without it, whatever is there is replaced. Nothing
    // changes on failure.
    SaveResult savePresetChecked (const juce::String& name, const juce::String& pack, const juce::File& selected,
                                  const std::optional<platform::FileIdentity>& onlyReplacing);
    juce::File savePreset (const juce::String& name, const juce::String& pack, const juce::File& selected = {})
    {
        return savePresetChecked (name, pack, selected, std::nullopt).file;
    }

    // Applies user preset `index` to every parameter outside presetparams::keepsValueAcrossPresets:
    // its stored value or else its default, then the single-layer upgrade when the file has no
    // "O2_ROUTE". True when the file could be read as XML (even without parameters); false and
    // nothing changed otherwise.
    bool loadPreset (int index);

    enum class Removal
    {
        toTrash,    // the file stays where it is when the trash cannot take it
        permanently // only once the user has agreed to lose it for good
    };

    enum class DeleteOutcome
    {
        deleted,
        changed, // the name now holds another file than the one asked about: nothing was removed
        gone,    // nothing has the name any more, or it is not a listed preset: nothing was removed
        busy,    // another write held the folder's lock for longer than a write waits: nothing was removed
        failed   // the trash (or the disk) refused: the file is still there
    };

    // Moves the listed preset `file` to the trash (or, when asked, deletes it for good), but only
    // while its name holds the very file of identity `asked` (what the user was asked about): a
    // file another process saved there since stays. The check and the removal take the folder's
    // write lock that every preset write takes. Removes the pack folder when it is left empty and
    // rescans in any case. A file the trash cannot take is never deleted instead: the caller asks
    // the user first.
    DeleteOutcome deletePresetFile (const juce::File& file, const platform::FileIdentity& asked, Removal removal);

    // Removes user preset `index` as it is now (deletePresetFile). True when it is gone, also when
    // it was gone already.
    bool deletePreset (int index, Removal removal = Removal::toTrash);

    // The distinct packs of the list, in list order.
    juce::StringArray getPackNames() const;

    // ---- preset and pack files ----

    // The preset document of the current parameter values: root "CORVANE74_PRESET" (name, pack,
    // version "2") holding "PARAMS" with one "PARAM" (id, value in real units) per ranged parameter.
    std::unique_ptr<juce::XmlElement> createPresetXml (const juce::String& name, const juce::String& pack) const;

    // A pack file the product writes is at most presetfiles::maxFileBytes, and a preset it writes
    // (one element per parameter) is never under about 13.5 KB, so it never holds more than about
    // 1,200 presets. A pack of more was not written by it, and is refused whole rather than filling
    // the preset folder, and every later scan, with them.
    static constexpr int maxPresetsPerPack = 1250;

    struct ImportResult
    {
        int written = 0;             // presets written to the preset folder
        int found = 0;               // presets the file holds
        int unreadable = 0;          // presets left out because they would not read back as presets
        bool tooManyPresets = false; // a pack of more than maxPresetsPerPack: nothing written
        bool tooLarge = false;       // a file over presetfiles::maxFileBytes: nothing read or written
        bool noFolder = false;       // there is no documents folder to import into: nothing written
        int busy = 0;                // presets not written because another program held the pack folder
    };

    // Imports a ".k74preset" or ".k74pack" file into the preset folder without replacing any
    // existing preset; rescans after any readable file.
    ImportResult importPresets (const juce::File& file);
    // The number of presets importPresets wrote.
    int importFile (const juce::File& file) { return importPresets (file).written; }

    // Writes one preset element as a new file in `pack` under `name`, or under the next free
    // numbered name when that exists. An empty pack writes where a save into "My Presets" would.
    // False when nothing was written.
    static bool writeImportedPreset (const juce::XmlElement& element, const juce::String& pack, const juce::String& name);

    struct ExportResult
    {
        bool written = false;
        int presets = 0;       // the readable presets of the pack, written or not
        int leftOut = 0;       // presets whose files could not be read, left out of the file
        bool tooLarge = false; // the file would be over presetfiles::maxFileBytes, so none was written
        bool tooManyPresets = false; // more than maxPresetsPerPack, so none was written
    };

    // Writes every readable preset of `pack` into one ".k74pack" file (the extension is set when
    // the file has another), replacing that file. Each preset travels as what its load reads (its
    // first value of each parameter) under its listed name and the pack, so any presets the store
    // lists fit a pack's limits together, up to maxPresetsPerPack and presetfiles::maxFileBytes.
    // Not written when no preset could be read, there are more presets than that, the file would
    // be too large to import or the write failed; the file is then unchanged.
    ExportResult exportPackReporting (const juce::String& pack, const juce::File& file) const;
    bool exportPack (const juce::String& pack, const juce::File& file) const { return exportPackReporting (pack, file).written; }

    // The file a pack export to `chosen` writes: `chosen` with the ".k74pack" extension.
    static juce::File getPackFileFor (const juce::File& chosen);

private:
    void applyPresetXml (const juce::XmlElement& parametersElement);

    enum class ImportWrite
    {
        written,
        unreadable,
        busy,
        failed
    };

    // As the public form, taking the numbered names through `freeNames`, which one import shares
    // among all its presets.
    static ImportWrite writeImportedPreset (const juce::XmlElement& element, const juce::String& pack,
                                            const juce::String& name, presetfiles::FreeFileNames& freeNames);

    // Removes what the store's own file operations, killed half-way, left behind: temporary files
    // of saves and imports in `foldersWithTemporaries` (inside the preset `folder`), info files of
    // trash moves whose file never arrived, and temporary files of pack exports in the documents
    // folder. Only while no such operation is under way (platform::removeLeftoverTemporaries).
    static void removeLeftovers (const juce::File& folder, const juce::Array<juce::File>& foldersWithTemporaries);

    // True when the folder of `file` really lies in the preset folder, links resolved: a pack
    // folder that links elsewhere would take files the list never shows.
    static bool writesInsidePresetFolder (const juce::File& file);

    // The "name" stored in a preset file (trimmed), or empty when it does not read as a preset.
    static juce::String getStoredName (const juce::File& file);
    // The file a save of `name` writes when its file name `file` is a cut of it (getSaveTarget).
    juce::File findFileOfCutName (const juce::File& file, const juce::String& name) const;

    juce::AudioProcessorValueTreeState& valueTreeState;
    std::vector<UserPreset> presets;

    JUCE_DECLARE_NON_COPYABLE (UserPresetStore)
};
