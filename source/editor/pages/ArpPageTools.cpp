#include "editor/ZentrikAudioProcessorEditor.h"

// First forms of the ARP page tools; the pattern menus and fills come with the ARP page.

void ZentrikAudioProcessorEditor::arpPatternsClicked() {}

void ZentrikAudioProcessorEditor::arpRandomClicked() {}

void ZentrikAudioProcessorEditor::arpRandomTransposeClicked() {}

void ZentrikAudioProcessorEditor::arpDegreesClicked() {}

void ZentrikAudioProcessorEditor::arpResetClicked() {}
