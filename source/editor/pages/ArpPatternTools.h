#pragma once

#include "editor/components/ArpPatternView.h"

#include <juce_gui_basics/juce_gui_basics.h>

// What the ARP page's five pattern tools write, kept apart from the editor so that each can be
// driven on its own. Every write goes through the view's parameter pointers, one change gesture
// per parameter, and the view is repainted afterwards.
namespace ArpPatternTools
{
// The step kind of a rhythm letter: "X" note, "A" accent, "T" tie, anything else rest.
int stepKindForLetter (juce::juce_wchar letter) noexcept;

// The kinds of steps 1..16 for a Euclidean rhythm: hits spread by (hits * i) mod steps, the first
// one an accent, and notes beyond the rhythm's own length.
std::array<int, ArpPatternView::numSteps> euclideanStepKinds (int hits, int steps) noexcept;

juce::PopupMenu makePatternsMenu();
juce::PopupMenu makeDegreesMenu();

// A PATTERNS menu result: a factory rhythm (ids from 1) or a Euclidean rhythm (ids from 100).
// Returns false, writing nothing, for an id the menu does not offer (0 included).
bool applyPatternMenuItem (ArpPatternView& view, int menuId);

// RANDOM: a random rhythm that starts on a sounding step and never ties onto a rest; the length
// is left as it is.
void randomiseRhythm (ArpPatternView& view, juce::Random& random);

// RANDOM TRANSP.: step 1 stays on the played note, the others draw from randomTransposeChoices.
void randomiseTransposition (ArpPatternView& view, juce::Random& random);

// A DEGREES menu result (items 1..8): fills the degree lane and shows it. False for any other id.
bool applyDegreesMenuItem (ArpPatternView& view, int menuId);
} // namespace ArpPatternTools
