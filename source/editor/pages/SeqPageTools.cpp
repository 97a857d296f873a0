#include "editor/ZentrikAudioProcessorEditor.h"

#include "processor/ZentrikAudioProcessor.h"

// First forms of the SEQ / MOTION page tools: the pattern tools act on the processor directly;
// SAVE .MID comes with the SEQ / MOTION page.

void ZentrikAudioProcessorEditor::gridRangeChanged()
{
    const auto id = gridRangeBox.getSelectedId();
    if (id == 3 || id == 4)
        processor.gridOctaves.exchange (id);
    seqGrid.repaint();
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
    processor.gridBase.exchange (juce::jmax (processor.gridBase.load() - 12, 0));
    seqGrid.repaint();
    repaint();
}

void ZentrikAudioProcessorEditor::gridOctaveUpClicked()
{
    processor.gridBase.exchange (juce::jmin (processor.gridBase.load() + 12, 84));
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

void ZentrikAudioProcessorEditor::saveMidiClicked() {}
