/*
 * Creates the synth page's controls. Per-oscillator knobs, choices and toggles are added through
 * the addOsc helpers, and the global controls through addControlRows. Each global row gives a
 * kind, a base id, a caption and, for knobs and toggles, a colour. The base ids are the ones the
 * layout code later looks up to place each control, so renaming one here means renaming it there.
 */
#include "editor/ZentrikAudioProcessorEditor.h"

#include "editor/look/ControlColours.h"
#include "editor/look/Palette.h"
#include "engine/parameters/ParameterIds.h"

void ZentrikAudioProcessorEditor::buildOscillatorControls()
{
    // Item names for the choice boxes, in list order.
    const juce::StringArray lfoShapeNames { "Sine", "Triangle", "Saw", "Square", "Random" };
    const juce::StringArray oscFilterModeNames { "LP 24", "LP 12", "HP 24", "HP 12", "BP 12" };
    const juce::StringArray routeChoiceNames { "Own", "Osc 1" };

    // WAVE takes its names from getWaveformNames and is the only oscillator choice called with an
    // empty caption and true as the last argument.
    addOscChoice ("WAVE", {}, getWaveformNames(), true);
    addOscKnob ("SHAPE", "SHAPE", uiAccent, false);
    addOscKnob ("PW", "PW", uiAccent, false);
    addOscKnob ("LVL", "LEVEL", uiAccent, false);

    // The pitch and pan group shares controlLight, setting it apart from the accent-coloured wave
    // controls.
    addOscKnob ("OCT", "OCT", controlLight, false);
    addOscKnob ("SEMI", "SEMI", controlLight, false);
    addOscKnob ("FINE", "FINE", controlLight, false);
    addOscKnob ("PAN", "PAN", controlLight, false);
    addOscChoice ("ROUTE", "FILTER + ENV", routeChoiceNames, false);

    addOscChoice ("LFO_SHAPE", "LFO WAVE", lfoShapeNames, false);
    addOscToggle ("LFO_SYNC", "SYNC", uiYellow);
    addOscChoice ("LFO_DIV", "SYNC RATE", getLfoSyncDivisionNames(), false);
    addOscKnob ("LFO_RATE", "RATE", uiYellow, false);
    addOscKnob ("LFO_DELAY", "DELAY", uiYellow, false);
    addOscKnob ("LFO_PIT", "> PITCH", uiYellow, false);
    addOscKnob ("LFO_SHP", "> SHAPE", uiYellow, false);
    addOscKnob ("LFO_LVL", "> LEVEL", uiYellow, false);
    addOscKnob ("LFO_PW", "> PW", uiYellow, false);

    addOscChoice ("FLT_MODE", "TYPE", oscFilterModeNames, false);
    addOscKnob ("CUTOFF", "CUTOFF", controlRed, false);
    addOscKnob ("RESO", "RESO", controlRed, false);
    addOscKnob ("DRIVE", "DRIVE", controlRed, false);
    addOscKnob ("FENV_AMT", "ENV", controlRed, false);
    addOscKnob ("KEYTRK", "KEY", controlRed, false);

    // Fader captions: one letter of the base ID.
    for (auto id : { "F_ATTACK", "F_DECAY", "F_SUSTAIN", "F_RELEASE" })
        addOscKnob (id, juce::String::charToString (juce::String (id)[2]), controlRed, true);
    // Fader captions are single letters. Index 0 gives A, D, S and R here, while index 2 above
    // skips the "F_" prefix of the filter-envelope ids, so "F_ATTACK" also gives A. Only these
    // eight controls pass true as the last argument, and the layout places them with
    // layoutEnvelopeFaders.
    for (auto id : { "ATTACK", "DECAY", "SUSTAIN", "RELEASE" })
        addOscKnob (id, juce::String::charToString (juce::String (id)[0]), uiAccent, true);
}

// Rows are grouped in the order of the layout's sections: sub and noise, oscillator modulation,
// LFO 1, unison, dirt, chorus, phaser, delay, reverb, arpeggio and master. Choice rows carry no
// colour argument, while knob and toggle rows name one.
void ZentrikAudioProcessorEditor::buildSynthControls()
{
    using K = ControlRow::Kind;
    // Every control built here is collected in synthPageComponents.
    addControlRows (synthPageComponents, {}, {
        { K::choice, "NOISE_TYPE", "NOISE TYPE" },
        { K::knob, "NOISE_COLOR", "COLOUR", controlRed },
        { K::knob, "NOISE", "NOISE", controlRed },
        { K::knob, "SUB", "SUB", controlRed },

        { K::toggle, "SYNC", "SYNC", uiAccent },
        { K::toggle, "GLIDE_OSC2", "GLIDE 2", uiAccent },
        { K::toggle, "ENV_SNAP", "SNAP", uiYellow },
        { K::knob, "XMOD", "X-MOD", uiAccent },
        { K::knob, "RING", "RING", uiAccent },
        { K::knob, "PENV", "P.ENV 2", uiAccent },
        { K::knob, "PWM", "PWM", uiAccent },
        { K::knob, "SS_DETUNE", "SS DET", uiAccent },
        { K::knob, "SS_MIX", "SS MIX", uiAccent },
        { K::knob, "DRIFT", "DRIFT", uiAccent },
        { K::knob, "LFO2_RATE", "LFO 2", uiAccent },

        { K::choice, "LFO1_SHAPE", "WAVE" },
        { K::knob, "LFO1_RATE", "RATE", uiYellow },
        { K::knob, "LFO1_DELAY", "DELAY", uiYellow },
        { K::knob, "MW_DEPTH", "MOD WHL", uiYellow },
        { K::knob, "LFO1_PITCH", "PITCH", uiYellow },
        { K::knob, "LFO1_FILTER", "FILTER", uiYellow },
        { K::knob, "LFO1_AMP", "AMP", uiYellow },

        { K::toggle, "UNI_ON", "ON", uiYellow },
        { K::knob, "UNI_VOICES", "VOICES", uiYellow },
        { K::knob, "UNI_DETUNE", "DETUNE", uiYellow },
        { K::knob, "UNI_SPREAD", "SPREAD", uiYellow },
        { K::knob, "UNI_BLEND", "BLEND", uiYellow },

        { K::knob, "DIRT_BITS", "BITS", uiAccent },
        { K::knob, "DIRT_RATE", "RATE", uiAccent },
        { K::knob, "DIRT_FUZZ", "FUZZ", uiAccent },
        { K::knob, "DIRT_TONE", "TONE", uiAccent },
        { K::knob, "DIRT_MIX", "MIX", controlLight },
        { K::knob, "DIRT_WOW", "WOW", uiAccent },
        { K::knob, "DIRT_FLUTTER", "FLUTTER", uiAccent },
        { K::knob, "DIRT_HISS", "HISS", uiAccent },
        { K::knob, "DIRT_CRACKLE", "CRACKLE", uiAccent },

        { K::choice, "CHORUS", "CHORUS" },

        { K::choice, "PH_STAGES", "STAGES" },
        { K::toggle, "PH_SYNC", "SYNC", uiYellow },
        { K::choice, "PH_DIV", "SYNC RATE" },
        { K::knob, "PH_RATE", "RATE", uiBlue },
        { K::knob, "PH_DEPTH", "DEPTH", uiBlue },
        { K::knob, "PH_FEEDBACK", "FEEDBK", uiBlue },
        { K::knob, "PH_MIX", "MIX", uiBlue },

        { K::choice, "DLY_TIME", "TIME" },
        { K::knob, "DLY_FB", "FEEDBK", uiBlue },
        { K::knob, "DLY_MIX", "MIX", uiBlue },

        { K::knob, "REV_SIZE", "SIZE", uiBlue },
        { K::knob, "REV_MIX", "MIX", uiBlue },

        { K::toggle, "ARP_ON", "ARP", uiYellow },
        { K::choice, "ARP_MODE", "MODE" },
        { K::choice, "ARP_RATE", "RATE" },
        { K::knob, "ARP_OCT", "OCTAVES", uiYellow },
        { K::knob, "ARP_GATE", "GATE", uiYellow },

        { K::knob, "MASTER", "VOLUME", controlLight },
        { K::knob, "VELSENS", "VELOCITY", controlLight },
    });

    // The keyboard strip's two knobs belong to no page: they stay visible everywhere.
    std::vector<juce::Component*> onEveryPage;
    // This vector is dropped when the method returns, so GLIDE and BEND are kept out of
    // synthPageComponents.
    addControlRows (onEveryPage, {}, {
        { K::knob, "GLIDE", "GLIDE", controlLight },
        { K::knob, "BEND", "BEND", controlLight },
    });
}
