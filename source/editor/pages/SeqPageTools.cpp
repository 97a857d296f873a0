#include "editor/ZentrikAudioProcessorEditor.h"

#include "platform/DocumentsFolder.h"
#include "processor/ZentrikAudioProcessor.h"

namespace
{
constexpr int octave = 12;
constexpr int highestOctaveUpBase = 84;
constexpr const char* midiFileName = "CORVANE 74 Sequence.mid";
constexpr const char* exportTitle = "Export MIDI";

// The octave buttons step from the base the grid shows, so every press moves the grid.
int shownGridBase (const ZentrikAudioProcessor& processor)
{
    return ZentrikAudioProcessor::limitGridBase (processor.gridBase.load(), processor.gridOctaves.load());
}
} // namespace

// The tools write the processor's grid atomics and pattern directly (no parameters); every grid
// change goes through the processor's limit, so the top row never passes note 127.

void ZentrikAudioProcessorEditor::gridRangeChanged()
{
    const int octaves = ZentrikAudioProcessor::limitGridOctaves (gridRangeBox.getSelectedId());
    processor.gridOctaves.exchange (octaves);
    processor.gridBase.exchange (ZentrikAudioProcessor::limitGridBase (processor.gridBase.load(), octaves));
    seqGrid.repaint();
    // The note range above the octave buttons is part of the editor's own painting.
    repaint();
}

void ZentrikAudioProcessorEditor::seqLengthChanged()
{
    seqGrid.repaint();
}

void ZentrikAudioProcessorEditor::seqRateChanged()
{
    seqGrid.repaint();
}

void ZentrikAudioProcessorEditor::gridOctaveDownClicked()
{
    const int lowered = juce::jmax (shownGridBase (processor) - octave, 0);
    processor.gridBase.exchange (ZentrikAudioProcessor::limitGridBase (lowered, processor.gridOctaves.load()));
    seqGrid.repaint();
    repaint();
}

void ZentrikAudioProcessorEditor::gridOctaveUpClicked()
{
    const int shown = shownGridBase (processor);
    const int octaves = processor.gridOctaves.load();
    const int raised = ZentrikAudioProcessor::limitGridBase (juce::jmin (shown + octave, highestOctaveUpBase), octaves);

    // The top-row limit can take the raised base below the one shown; a step up never goes down.
    if (raised >= shown)
        processor.gridBase.exchange (raised);
    seqGrid.repaint();
    repaint();
}

void ZentrikAudioProcessorEditor::seqClearClicked()
{
    processor.clearSequence();
    seqGrid.repaint();
}

void ZentrikAudioProcessorEditor::seqRandomClicked()
{
    processor.randomiseSequence();
    seqGrid.repaint();
}

void ZentrikAudioProcessorEditor::seqRotateLeftClicked()
{
    processor.rotateSequence (-1);
    seqGrid.repaint();
}

void ZentrikAudioProcessorEditor::seqRotateRightClicked()
{
    processor.rotateSequence (1);
    seqGrid.repaint();
}

juce::File ZentrikAudioProcessorEditor::midiExportStartFile()
{
    // Without a documents folder the dialog starts in the home folder, with the same name; the
    // platform layer's look-up, as the preset dialogs use, never reads a home path that is not text.
    const auto folder = platform::getDocumentsFolder();
    return folder == juce::File() ? juce::File() : folder.getChildFile (midiFileName);
}

std::unique_ptr<juce::FileChooser> ZentrikAudioProcessorEditor::makeMidiExportChooser (const juce::File& startFile)
{
    return std::make_unique<juce::FileChooser> ("Export the sequence as MIDI", startFile, "*.mid");
}

void ZentrikAudioProcessorEditor::saveMidiClicked()
{
    fileChooser = makeMidiExportChooser (midiExportStartFile());
    const int chooserFlags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                      | juce::FileBrowserComponent::warnAboutOverwriting;

    fileChooser->launchAsync (chooserFlags, [safeThis = juce::Component::SafePointer<ZentrikAudioProcessorEditor> (this)] (const juce::FileChooser& chooser)
    {
        if (safeThis != nullptr)
            safeThis->midiFileChosen (chooser.getResult());
    });
}

void ZentrikAudioProcessorEditor::midiFileChosen (const juce::File& result)
{
    if (result == juce::File())
        return;

    const auto file = result.withFileExtension (".mid");

    // The dialog asked about replacing the name the user typed; when the extension changed, the
    // file actually written is another one, which is not replaced without asking.
    if (file != result && file.exists())
    {
        confirmReplacingFile (file, [safeThis = juce::Component::SafePointer<ZentrikAudioProcessorEditor> (this), file]
                              {
                                  if (safeThis != nullptr)
                                      safeThis->writeMidiFile (file);
                              });
        return;
    }

    writeMidiFile (file);
}

void ZentrikAudioProcessorEditor::writeMidiFile (const juce::File& file)
{
    // The export replaces an existing file only with a complete new one.
    const bool ok = processor.exportSequenceToMidiFile (file);
    showMessage (exportTitle, ok ? "Saved: " + file.getFullPathName() : juce::String ("Sorry, the MIDI file could not be written."));
}
