/*
 * Builds the editor's arpeggiator page. addControlRows creates one knob, toggle or choice box for
 * each listed parameter ID under the "arp:" prefix, and tooltips are then attached by those same
 * IDs. The pattern view and five tool buttons are added as hidden children, and each button's
 * click forwards to an editor method of the same name. Every component is also pushed onto
 * arpPageComponents, the list that gathers everything on this page.
 */
#include "editor/ZentrikAudioProcessorEditor.h"

#include "editor/look/Palette.h"

void ZentrikAudioProcessorEditor::buildArpPage()
{
    using K = ControlRow::Kind;
    // Each row gives a kind, a parameter ID and a caption; knob and toggle rows also give a
    // colour, while choice rows give none.
    addControlRows (arpPageComponents, "arp:", {
        { K::toggle, "ARP_ON", "ON", uiYellow },
        { K::toggle, "ARP_LATCH", "LATCH", uiAccent },
        { K::choice, "ARP_SYNC", "SYNC" },
        { K::choice, "ARP_MODE", "MODE" },
        { K::choice, "ARP_RATE", "RATE" },
        { K::knob, "ARP_OCT", "OCTAVES", uiYellow },
        { K::knob, "ARP_TRANSPOSE", "TRANSP.", uiYellow },
        { K::knob, "ARP_GATE", "GATE", uiYellow },
        { K::knob, "ARP_SWING", "SWING", uiYellow },
        { K::knob, "ARP_PROB", "PROBAB.", uiYellow },
        { K::knob, "ARP_STRUM", "STRUM", uiYellow },
        { K::choice, "ARP_VELMODE", "VELOCITY" },
        { K::knob, "ARP_VEL", "LEVEL", uiAccent },
        { K::knob, "ARP_ACCENT", "ACCENT", uiAccent },
        { K::knob, "ARP_HUM_VEL", "HUM VEL", uiBlue },
        { K::knob, "ARP_HUM_TIME", "HUM TIME", uiBlue },
        { K::knob, "ARP_LEN", "LENGTH", uiYellow },
        { K::toggle, "ARP_RESTART", "RESTART", uiYellow },
        { K::choice, "ARP_SOURCE", "NOTES FROM" },
        { K::choice, "ARP_SCALE", "SCALE" },
        { K::choice, "ARP_CHORD", "CHORD TYPE" },
        { K::choice, "ARP_PLAY", "PLAY" },
        { K::choice, "ARP_RUN", "FIGURE" },
        { K::toggle, "ARP_ROOTTOP", "+ OCT", uiYellow },
    });

    // Tooltips are looked up by the same parameter IDs as the rows above, so a renamed ID must
    // change in both places.
    setArpTooltip ("ARP_SYNC", "Free: internal clock.  Host: locked to the bar of your DAW.  Key: restarts on the first key you press");
    setArpTooltip ("ARP_LATCH", "Hold: the notes keep playing after you release the keys. A new chord replaces them");
    setArpTooltip ("ARP_GATE", "Note length. Above 100 % notes overlap (legato)");
    setArpTooltip ("ARP_SWING", "Swing: 50 % = straight, 66 % = triplet feel");
    setArpTooltip ("ARP_PROB", "Probability that each step plays");
    setArpTooltip ("ARP_STRUM", "Chord mode only: delay between the notes of the chord");
    setArpTooltip ("ARP_RESTART", "The notes start again from the first one at every pattern start, so the arpeggio is exactly LENGTH steps long. Off: the notes loop on their own, whatever LENGTH");
    setArpTooltip ("ARP_SOURCE", "Held Notes: the keys you hold.  Scale / Chord Type: built on the lowest key you hold, which is the root");
    setArpTooltip ("ARP_SCALE", "Scale built on the root (lowest key held)");
    setArpTooltip ("ARP_CHORD", "Chord built on the root (lowest key held). With the mode Chord: one-finger chords");
    setArpTooltip ("ARP_PLAY", "Mode: the MODE walks through the notes.  Step Degrees: every step plays the note you choose in the DEGREE lane (0 = root, 1 = next note of the scale...)");
    setArpTooltip ("ARP_RUN", "Figure to run through the notes: thirds, runs of 3 or 4, zig-zag, pedal tone...");
    setArpTooltip ("ARP_ROOTTOP", "Adds the octave of the root at the end of the scale or chord");
    setArpTooltip ("ARP_HUM_VEL", "Humanize: random velocity");
    setArpTooltip ("ARP_HUM_TIME", "Humanize: random timing (up to 30 ms late)");

    // addChildComponent adds the view without making it visible, and the list entry puts it among
    // the page's components.
    addChildComponent (arpPatternView);
    arpPageComponents.push_back (&arpPatternView);

    arpPatternsButton.setTooltip ("Rhythm patterns and euclidean rhythms");
    arpRandomButton.setTooltip ("Random rhythm");
    arpRandomTransposeButton.setTooltip ("Random transposition of the steps (notes of the chord shifted by fifths, octaves...)");
    arpResetButton.setTooltip ("Every step plays, no transposition, 16 steps");
    // The handlers capture this, and the buttons are members of the editor, so no handler can
    // outlive the editor it calls into.
    arpPatternsButton.onClick = [this] { arpPatternsClicked(); };
    arpRandomButton.onClick = [this] { arpRandomClicked(); };
    arpRandomTransposeButton.onClick = [this] { arpRandomTransposeClicked(); };
    arpResetButton.onClick = [this] { arpResetClicked(); };
    arpDegreesButton.onClick = [this] { arpDegreesClicked(); };
    arpDegreesButton.setTooltip ("Fill the DEGREE lane: rising, falling, random, thirds...");

    // The tool buttons are registered the same way as the pattern view: hidden at first and listed
    // with the page.
    for (auto* button : { &arpPatternsButton, &arpRandomButton, &arpRandomTransposeButton, &arpDegreesButton,
                          &arpResetButton })
    {
        addChildComponent (button);
        arpPageComponents.push_back (button);
    }
}
