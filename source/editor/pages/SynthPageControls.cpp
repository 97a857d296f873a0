#include "editor/ZentrikAudioProcessorEditor.h"

#include "editor/look/ControlColours.h"
#include "editor/look/Palette.h"
#include "engine/parameters/ParameterIds.h"

void ZentrikAudioProcessorEditor::buildOscillatorControls()
{
    const juce::StringArray lfoShapeNames { "Sine", "Triangle", "Saw", "Square", "Random" };
    const juce::StringArray oscFilterModeNames { "LP 24", "LP 12", "HP 24", "HP 12", "BP 12" };
    const juce::StringArray routeChoiceNames { "Own", "Osc 1" };

    addOscChoice ("WAVE", {}, getWaveformNames(), true);
    addOscKnob ("SHAPE", "SHAPE", uiAccent, false);
    addOscKnob ("PW", "PW", uiAccent, false);
    addOscKnob ("LVL", "LEVEL", uiAccent, false);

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
    for (auto id : { "ATTACK", "DECAY", "SUSTAIN", "RELEASE" })
        addOscKnob (id, juce::String::charToString (juce::String (id)[0]), uiAccent, true);
}

void ZentrikAudioProcessorEditor::buildSynthControls()
{
    addChoice ("NOISE_TYPE", "NOISE TYPE");
    addKnob ("NOISE_COLOR", "COLOUR", controlRed);
    addKnob ("NOISE", "NOISE", controlRed);
    addKnob ("SUB", "SUB", controlRed);

    addToggle ("SYNC", "SYNC", uiAccent);
    addToggle ("GLIDE_OSC2", "GLIDE 2", uiAccent);
    addToggle ("ENV_SNAP", "SNAP", uiYellow);
    addKnob ("XMOD", "X-MOD", uiAccent);
    addKnob ("RING", "RING", uiAccent);
    addKnob ("PENV", "P.ENV 2", uiAccent);
    addKnob ("PWM", "PWM", uiAccent);
    addKnob ("SS_DETUNE", "SS DET", uiAccent);
    addKnob ("SS_MIX", "SS MIX", uiAccent);
    addKnob ("DRIFT", "DRIFT", uiAccent);
    addKnob ("LFO2_RATE", "LFO 2", uiAccent);

    addChoice ("LFO1_SHAPE", "WAVE");
    addKnob ("LFO1_RATE", "RATE", uiYellow);
    addKnob ("LFO1_DELAY", "DELAY", uiYellow);
    addKnob ("MW_DEPTH", "MOD WHL", uiYellow);
    addKnob ("LFO1_PITCH", "PITCH", uiYellow);
    addKnob ("LFO1_FILTER", "FILTER", uiYellow);
    addKnob ("LFO1_AMP", "AMP", uiYellow);

    addToggle ("UNI_ON", "ON", uiYellow);
    addKnob ("UNI_VOICES", "VOICES", uiYellow);
    addKnob ("UNI_DETUNE", "DETUNE", uiYellow);
    addKnob ("UNI_SPREAD", "SPREAD", uiYellow);
    addKnob ("UNI_BLEND", "BLEND", uiYellow);

    addKnob ("DIRT_BITS", "BITS", uiAccent);
    addKnob ("DIRT_RATE", "RATE", uiAccent);
    addKnob ("DIRT_FUZZ", "FUZZ", uiAccent);
    addKnob ("DIRT_TONE", "TONE", uiAccent);
    addKnob ("DIRT_MIX", "MIX", controlLight);
    addKnob ("DIRT_WOW", "WOW", uiAccent);
    addKnob ("DIRT_FLUTTER", "FLUTTER", uiAccent);
    addKnob ("DIRT_HISS", "HISS", uiAccent);
    addKnob ("DIRT_CRACKLE", "CRACKLE", uiAccent);

    addChoice ("CHORUS", "CHORUS");

    addChoice ("PH_STAGES", "STAGES");
    addToggle ("PH_SYNC", "SYNC", uiYellow);
    addChoice ("PH_DIV", "SYNC RATE");
    addKnob ("PH_RATE", "RATE", uiBlue);
    addKnob ("PH_DEPTH", "DEPTH", uiBlue);
    addKnob ("PH_FEEDBACK", "FEEDBK", uiBlue);
    addKnob ("PH_MIX", "MIX", uiBlue);

    addChoice ("DLY_TIME", "TIME");
    addKnob ("DLY_FB", "FEEDBK", uiBlue);
    addKnob ("DLY_MIX", "MIX", uiBlue);

    addKnob ("REV_SIZE", "SIZE", uiBlue);
    addKnob ("REV_MIX", "MIX", uiBlue);

    addToggle ("ARP_ON", "ARP", uiYellow);
    addChoice ("ARP_MODE", "MODE");
    addChoice ("ARP_RATE", "RATE");
    addKnob ("ARP_OCT", "OCTAVES", uiYellow);
    addKnob ("ARP_GATE", "GATE", uiYellow);

    addKnob ("MASTER", "VOLUME", controlLight);
    addKnob ("VELSENS", "VELOCITY", controlLight);

    // The keyboard strip's two knobs belong to no page: they stay visible everywhere.
    auto* glide = addKnob ("GLIDE", "GLIDE", controlLight);
    auto* bend = addKnob ("BEND", "BEND", controlLight);
    for (auto* strip : { static_cast<juce::Component*> (glide), static_cast<juce::Component*> (bend) })
        synthPageComponents.erase (std::remove (synthPageComponents.begin(), synthPageComponents.end(), strip),
                                   synthPageComponents.end());
}
