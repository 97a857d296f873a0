#include "editor/ZentrikAudioProcessorEditor.h"

#include "processor/ZentrikAudioProcessor.h"

// First forms of the preset bar: the list shows the user presets' placeholder and the current
// selection; loading, stepping, saving and the menu come with the preset bar.

void ZentrikAudioProcessorEditor::rebuildPresetList()
{
    presetBox.clear (juce::dontSendNotification);
    const auto count = processor.userPresets.getPresets().size();
    if (count == 0)
        presetBox.addItem ("(none yet: click SAVE)", 9999);
    presetBox.setItemEnabled (9999, false);
    shownUserPresetCount = (juce::uint64) count;
    showSelectedPreset();
}

void ZentrikAudioProcessorEditor::presetChosen() {}

void ZentrikAudioProcessorEditor::stepPreset (int) {}

void ZentrikAudioProcessorEditor::showSelectedPreset()
{
    const auto selected = processor.selectedPresetId.load();
    if (presetBox.getSelectedId() != selected)
        presetBox.setSelectedId (selected, juce::dontSendNotification);
}

void ZentrikAudioProcessorEditor::savePresetClicked() {}

void ZentrikAudioProcessorEditor::presetMenuClicked() {}

void ZentrikAudioProcessorEditor::showMessage (const juce::String& title, const juce::String& message)
{
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::InfoIcon, title, message, "OK", this);
}

void ZentrikAudioProcessorEditor::showConfirmDialog (const juce::String& title, const juce::String& message,
                                                     const juce::String& confirmText, std::function<void()> action)
{
    juce::Component::SafePointer<ZentrikAudioProcessorEditor> safeThis (this);
    juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::QuestionIcon, title, message, confirmText, "Cancel", this,
                                        juce::ModalCallbackFunction::create ([safeThis, action] (int result)
                                        {
                                            if (safeThis != nullptr && result == 1 && action)
                                                action();
                                        }));
}
