/*
 * Draws the ARP page's explanatory texts into the rectangles the layout stored, and builds the
 * help line from current parameter values and the arpeggiator engine's note pool size. Parameters
 * are read by ID as raw atomic values. The help text's colour is returned through a reference, so
 * the painter needs no second lookup to pick a warning colour.
 */
#include "editor/ZentrikAudioProcessorEditor.h"
#include "editor/ParameterValues.h"

#include "editor/look/Palette.h"
#include "processor/ZentrikAudioProcessor.h"

namespace
{
float rawValue (juce::AudioProcessorValueTreeState& tree, const char* id)
{
    // An ID the tree does not know reads as 0, so a switch reads as off and a length as zero.
    if (auto* value = tree.getRawParameterValue (id))
        return value->load();
    return 0.0f;
}
} // namespace

juce::String ZentrikAudioProcessorEditor::getArpHelpText (juce::Colour& colour) const
{
    auto& tree = processor.parameters;
    const auto steps = truncatedValue (rawValue (tree, "ARP_LEN"));
    const auto length = juce::String (steps);
    // Switch parameters count as on above 0.5.
    const bool restart = rawValue (tree, "ARP_RESTART") > 0.5f;
    const bool play = rawValue (tree, "ARP_PLAY") > 0.5f;
    // The pool size is read atomically from the engine. Zero or less is taken to mean that no
    // notes are held.
    const auto poolSize = processor.arpEngine.poolSize.load();

    // The default colour. Only the last case, where notes and rhythm are out of step, switches it
    // to uiAccent.
    colour = uiTextColour;

    // Step Degrees mode comes first, so its text shows even while no key is held.
    if (play)
        return "Step Degrees: each step plays the note set in the DEGREE lane.\nThe arpeggio is exactly "
               + length + " steps long and then starts over.";

    if (poolSize <= 0)
        return "Notes in the sequence: hold a key to see";

    const auto pool = juce::String (poolSize);
    const auto firstLine = "Notes in the sequence: " + pool + "     Rhythm pattern: " + length + " steps\n";

    if (restart)
        return firstLine + "RESTART on: the arpeggio starts over every " + length + " steps.";

    // With a pool of 4 and LEN 16 and RESTART off, the test fails. The text then warns in accent
    // colour that the notes loop every 4 steps and the rhythm every 16.
    if (poolSize == steps)
        return firstLine + "The notes and the rhythm have the same length.";

    colour = uiAccent;
    return firstLine + "The notes loop every " + pool + " steps, the rhythm every " + length
           + ". Switch RESTART on to loop every " + length + ".";
}

void ZentrikAudioProcessorEditor::paintArpPageTexts (juce::Graphics& g)
{
    // Only the page with index 2 draws these texts. The sequencer texts use index 1.
    if (currentPage != 2)
        return;

    // An empty rectangle means the layout found no room, so that text is skipped.
    if (! arpRootHintArea.isEmpty())
    {
        g.setColour (uiGrey);
        g.setFont (juce::Font (11.0f));
        g.drawFittedText ("Hold ONE key: it is the root of the scale or chord (with several keys, the lowest is the root).\n"
                          "PLAY = Step Degrees: you choose the note of each step yourself (DEGREE lane).",
                          arpRootHintArea, juce::Justification::topLeft, 3);
    }

    if (! arpHelpArea.isEmpty())
    {
        juce::Colour colour;
        const auto text = getArpHelpText (colour);
        g.setColour (colour);
        g.setFont (juce::Font (11.5f, juce::Font::bold));
        // Up to two lines are allowed, which matches the help strings: each has at most one
        // newline.
        g.drawFittedText (text, arpHelpArea, juce::Justification::centredLeft, 2);
    }

    if (! arpStepHintArea.isEmpty())
    {
        g.setColour (uiGrey);
        g.setFont (juce::Font (11.0f));
        g.drawFittedText ("Click a step: note > accent > tie > rest.  Right-click: rest.  Drag across steps to paint them.\n"
                          "Lower lane (two tabs): DEGREE = which note of the scale the step plays, TRANSPOSE = semitones added. "
                          "Drag a bar, double-click to reset.",
                          arpStepHintArea, juce::Justification::topLeft, 2);
    }
}
