#include "editor/ZentrikAudioProcessorEditor.h"

#include "editor/pages/ArpPatternTools.h"

// The ARP page's five pattern tools. What each writes lives in ArpPatternTools; here the editor
// shows the menus and makes a fresh generator per click, so two clicks give unrelated results.

namespace
{
juce::PopupMenu::Options menuOptions (juce::Component& button, juce::Component& editor)
{
    // Drawn inside the plug-in window, not as a window of its own.
    return juce::PopupMenu::Options().withTargetComponent (&button).withParentComponent (&editor);
}
} // namespace

void ZentrikAudioProcessorEditor::arpPatternsClicked()
{
    juce::Component::SafePointer<ZentrikAudioProcessorEditor> editor (this);
    ArpPatternTools::makePatternsMenu().showMenuAsync (menuOptions (arpPatternsButton, *this), [editor] (int id)
    {
        if (editor != nullptr)
            editor->arpPatternChosen (id);
    });
}

void ZentrikAudioProcessorEditor::arpPatternChosen (int id)
{
    ArpPatternTools::applyPatternMenuItem (arpPatternView, id);
}

void ZentrikAudioProcessorEditor::arpRandomClicked()
{
    juce::Random random;
    ArpPatternTools::randomiseRhythm (arpPatternView, random);
}

void ZentrikAudioProcessorEditor::arpRandomTransposeClicked()
{
    juce::Random random;
    ArpPatternTools::randomiseTransposition (arpPatternView, random);
}

void ZentrikAudioProcessorEditor::arpDegreesClicked()
{
    juce::Component::SafePointer<ZentrikAudioProcessorEditor> editor (this);
    ArpPatternTools::makeDegreesMenu().showMenuAsync (menuOptions (arpDegreesButton, *this), [editor] (int id)
    {
        if (editor != nullptr)
            editor->arpDegreeFillChosen (id);
    });
}

void ZentrikAudioProcessorEditor::arpDegreeFillChosen (int id)
{
    ArpPatternTools::applyDegreesMenuItem (arpPatternView, id);
}

void ZentrikAudioProcessorEditor::arpResetClicked()
{
    arpPatternView.resetPattern();
}
