/*
 * Builds the plugin's full parameter layout. Four small helpers wrap the framework's bool, choice,
 * integer and float parameters, all with the same ParameterID version. Section functions in the
 * anonymous namespace call them to register each part of the instrument: oscillators, filters,
 * voice controls, effects, arpeggiator, ribbon, layers, sequencer and motion lanes.
 * createParameterLayout runs the sections in a fixed order, since that order is the order hosts
 * see, and checks that the total matches numParameters. Integer parameters go through
 * DiscreteIntParameter so hosts see their steps; per-layer IDs come from makeLayerParamId.
 */
#include "processor/ParameterLayout.h"

#include "engine/modulation/MotionLaneDestination.h"
#include "processor/arp/ArpTables.h"
#include "processor/DiscreteIntParameter.h"
#include "engine/parameters/ParameterIds.h"

namespace
{
// Every parameter's ParameterID carries this one version number, whatever section registers it.
constexpr int parameterVersion = 1;
}

// Each helper appends one new parameter to the list, which holds it by unique_ptr until
// createParameterLayout hands the list to the layout.
void addBoolParameter (ParameterList& list, const juce::String& id, const juce::String& name, bool defaultValue)
{
    list.push_back (std::make_unique<juce::AudioParameterBool> (juce::ParameterID { id, parameterVersion },
                                                                name, defaultValue));
}

// `defaultIndex` indexes into `choices`, and the stored value is that index, so reordering a
// choice list changes what saved sessions mean.
void addChoiceParameter (ParameterList& list, const juce::String& id, const juce::String& name,
                         juce::StringArray choices, int defaultIndex)
{
    list.push_back (std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { id, parameterVersion },
                                                                  name, std::move (choices), defaultIndex));
}

// Integers use DiscreteIntParameter so hosts get a step count: OSC2_SEMI's range of -24..24, for
// instance, offers 49 values.
void addIntParameter (ParameterList& list, const juce::String& id, const juce::String& name,
                      int minimum, int maximum, int defaultValue)
{
    list.push_back (std::make_unique<DiscreteIntParameter> (juce::ParameterID { id, parameterVersion },
                                                            name, minimum, maximum, defaultValue));
}

// The range has interval 0, so the value is continuous, and the skew is not symmetric: the
// normalised position is ((value - minimum) / (maximum - minimum)) raised to `skew`, so a skew of
// 1 is linear and a smaller skew gives low values more of the control.
void addFloatParameter (ParameterList& list, const juce::String& id, const juce::String& name,
                        float minimum, float maximum, float defaultValue, float skew)
{
    list.push_back (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, parameterVersion }, name,
                                                                 juce::NormalisableRange<float> (minimum, maximum, 0.0f, skew, false),
                                                                 defaultValue));
}

namespace
{
// Must equal the number of parameters the sections register; createParameterLayout reserves this
// many and asserts the count. The sections add 19, 14, 14, 6, 24, 48, 2, 75, 23, 5 and 140 entries
// in turn.
constexpr int numParameters = 370;
constexpr int numLayers = 3;
// Sets both the number of arpeggiator pattern steps and the maximum and default of ARP_LEN.
constexpr int numArpSteps = 16;
// Each of the two motion lanes registers this many step parameters.
constexpr int numLaneSteps = 64;

// Worked example: CUTOFF's default of 2000 Hz in 20..18000 is (1980 / 17980) ≈ 0.110 of the range,
// and 0.110 to the power 0.25 ≈ 0.58, so the default sits a little past the middle of the control.
constexpr float cutoffSkew = 0.25f;
// For envelope times of 0.001..5 s, a 0.4 s default lands near 0.47 of the control: (0.399 /
// 4.999) to the power 0.3.
constexpr float envelopeSkew = 0.3f;
constexpr float rateSkew = 0.4f;
constexpr float delaySkew = 0.5f;

// Oscillators 1 and 2, mixer, layer 1's filter and envelopes, and the voice-wide controls.
void addFirstBlock (ParameterList& list, const juce::StringArray& waves)
{
    // Both waves index into the same waveform name list; osc 2 defaults to its second entry.
    addChoiceParameter (list, "WAVE1", "Osc 1 Wave", waves, 0);
    addChoiceParameter (list, "WAVE2", "Osc 2 Wave", waves, 1);
    addFloatParameter (list, "PW", "Pulse Width", 0.05f, 0.95f, 0.5f, 1.0f);
    addFloatParameter (list, "SHAPE1", "Osc 1 Shape", 0.0f, 1.0f, 0.5f, 1.0f);
    addFloatParameter (list, "SHAPE2", "Osc 2 Shape", 0.0f, 1.0f, 0.5f, 1.0f);
    addFloatParameter (list, "PWM", "PWM (LFO 2)", 0.0f, 1.0f, 0.0f, 1.0f);
    // Detune is a continuous float in cents, while the semitone offset below is a stepped integer.
    addFloatParameter (list, "DETUNE", "Osc 2 Detune (cents)", -50.0f, 50.0f, 7.0f, 1.0f);
    addIntParameter (list, "OSC2_SEMI", "Osc 2 Semitones", -24, 24, 0);
    addBoolParameter (list, "SYNC", "Osc 2 Sync", false);
    addFloatParameter (list, "XMOD", "Cross Mod (FM)", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "PENV", "Filter Env > Osc 2 Pitch (st)", 0.0f, 36.0f, 0.0f, 1.0f);
    addFloatParameter (list, "OSC1LVL", "Osc 1 Level", 0.0f, 1.0f, 1.0f, 1.0f);
    addFloatParameter (list, "OSC2LVL", "Osc 2 Level", 0.0f, 1.0f, 0.7f, 1.0f);
    addFloatParameter (list, "SUB", "Sub Osc", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "NOISE", "Noise", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "RING", "Ring Mod", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "SS_DETUNE", "Supersaw Detune", 0.0f, 1.0f, 0.4f, 1.0f);
    addFloatParameter (list, "SS_MIX", "Supersaw Mix", 0.0f, 1.0f, 0.7f, 1.0f);
    addFloatParameter (list, "DRIFT", "Analog Drift", 0.0f, 1.0f, 0.3f, 1.0f);
}

// A choice stores the index, so FLT_MODE's default of 0 picks "LP 24" and LFO shapes default to
// "Sine" unless a caller passes another index.
juce::StringArray makeFilterModeNames()
{
    return { "LP 24", "LP 12", "HP 24", "HP 12", "BP 12" };
}

juce::StringArray makeLfoShapeNames()
{
    return { "Sine", "Triangle", "Saw", "Square", "Random" };
}

// A layer's filter and its two envelopes. Layer 1 registers them in the first block under the
// bare base names; layers 2 and 3 under their "O<n>_" IDs with the same names, ranges and defaults.
void addFilterAndEnvelopes (ParameterList& list, int layer, const juce::String& namePrefix,
                            const juce::StringArray& filterModes)
{
    // The lambda captures the layer so every ID in this function comes from makeLayerParamId with
    // the same layer number.
    const auto id = [layer] (const char* base) { return makeLayerParamId (layer, base); };

    // Display names are the prefix plus a fixed label; layer 1 is called with an empty prefix, so
    // its names read "Filter Type", "Cutoff (Hz)" and so on.
    addChoiceParameter (list, id ("FLT_MODE"), namePrefix + "Filter Type", filterModes, 0);
    addFloatParameter (list, id ("CUTOFF"), namePrefix + "Cutoff (Hz)", 20.0f, 18000.0f, 2000.0f, cutoffSkew);
    addFloatParameter (list, id ("RESO"), namePrefix + "Resonance", 0.0f, 1.0f, 0.3f, 1.0f);
    addFloatParameter (list, id ("DRIVE"), namePrefix + "Drive", 1.0f, 5.0f, 1.2f, 1.0f);
    addFloatParameter (list, id ("FENV_AMT"), namePrefix + "Filter Env Amount", -1.0f, 1.0f, 0.3f, 1.0f);
    addFloatParameter (list, id ("KEYTRK"), namePrefix + "Key Tracking", 0.0f, 1.0f, 0.5f, 1.0f);
    addFloatParameter (list, id ("F_ATTACK"), namePrefix + "Filter Attack (s)", 0.001f, 5.0f, 0.01f, envelopeSkew);
    addFloatParameter (list, id ("F_DECAY"), namePrefix + "Filter Decay (s)", 0.001f, 5.0f, 0.4f, envelopeSkew);
    addFloatParameter (list, id ("F_SUSTAIN"), namePrefix + "Filter Sustain", 0.0f, 1.0f, 0.3f, 1.0f);
    addFloatParameter (list, id ("F_RELEASE"), namePrefix + "Filter Release (s)", 0.001f, 5.0f, 0.5f, envelopeSkew);
    addFloatParameter (list, id ("ATTACK"), namePrefix + "Amp Attack (s)", 0.001f, 5.0f, 0.01f, envelopeSkew);
    addFloatParameter (list, id ("DECAY"), namePrefix + "Amp Decay (s)", 0.001f, 5.0f, 0.3f, envelopeSkew);
    addFloatParameter (list, id ("SUSTAIN"), namePrefix + "Amp Sustain", 0.0f, 1.0f, 0.7f, 1.0f);
    addFloatParameter (list, id ("RELEASE"), namePrefix + "Amp Release (s)", 0.001f, 5.0f, 0.4f, envelopeSkew);
}

void addVoiceControls (ParameterList& list, const juce::StringArray& lfoShapes)
{
    addFloatParameter (list, "VELSENS", "Velocity Sensitivity", 0.0f, 1.0f, 0.5f, 1.0f);
    // The master level is in decibels over -24..6 with a linear control.
    addFloatParameter (list, "MASTER", "Master Volume (dB)", -24.0f, 6.0f, -3.0f, 1.0f);
    addChoiceParameter (list, "LFO1_SHAPE", "LFO 1 Shape", lfoShapes, 0);
    addFloatParameter (list, "LFO1_RATE", "LFO 1 Rate (Hz)", 0.05f, 20.0f, 5.0f, rateSkew);
    addFloatParameter (list, "LFO1_DELAY", "LFO 1 Delay (s)", 0.0f, 5.0f, 0.0f, delaySkew);
    addFloatParameter (list, "LFO1_PITCH", "LFO 1 > Pitch (st)", 0.0f, 12.0f, 0.0f, rateSkew);
    addFloatParameter (list, "LFO1_FILTER", "LFO 1 > Filter", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "LFO1_AMP", "LFO 1 > Amp", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "LFO2_RATE", "LFO 2 Rate (Hz)", 0.05f, 20.0f, 0.8f, rateSkew);
    addFloatParameter (list, "MW_DEPTH", "Mod Wheel > Vibrato (st)", 0.0f, 2.0f, 0.5f, 1.0f);
    addIntParameter (list, "BEND", "Pitch Bend Range (st)", 0, 12, 2);
    addFloatParameter (list, "GLIDE", "Glide (s)", 0.0f, 2.0f, 0.0f, rateSkew);
    addBoolParameter (list, "GLIDE_OSC2", "Glide on Osc 2 only (sync sweep)", false);
    addBoolParameter (list, "ENV_SNAP", "Snappy analog envelopes", true);
}

void addChorusDelayReverb (ParameterList& list)
{
    addChoiceParameter (list, "CHORUS", "Chorus", { "Off", "I", "II", "I+II" }, 0);
    addChoiceParameter (list, "DLY_TIME", "Delay Time", { "1/4", "1/8 dotted", "1/8", "1/16", "1/4 dotted" }, 1);
    addFloatParameter (list, "DLY_FB", "Delay Feedback", 0.0f, 0.9f, 0.35f, 1.0f);
    addFloatParameter (list, "DLY_MIX", "Delay Mix", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "REV_SIZE", "Reverb Size", 0.0f, 1.0f, 0.6f, 1.0f);
    addFloatParameter (list, "REV_MIX", "Reverb Mix", 0.0f, 1.0f, 0.0f, 1.0f);
}

void addArpeggiator (ParameterList& list)
{
    addBoolParameter (list, "ARP_ON", "Arp On", false);
    // The default index 2 refers to getArpRateNames' list, so it holds only as long as that list
    // keeps its order.
    addChoiceParameter (list, "ARP_RATE", "Arp Rate", getArpRateNames(), 2);
    addChoiceParameter (list, "ARP_MODE", "Arp mode", getArpModeNames(), 0);
    addIntParameter (list, "ARP_OCT", "Arp Octaves", 1, 6, 1);
    addFloatParameter (list, "ARP_GATE", "Arp Gate", 0.05f, 2.0f, 0.8f, 1.0f);
    addChoiceParameter (list, "ARP_SYNC", "Arp Sync", { "Free", "Host", "Key" }, 1);
    addBoolParameter (list, "ARP_LATCH", "Arp Latch", false);
    addFloatParameter (list, "ARP_SWING", "Arp Swing (%)", 50.0f, 75.0f, 50.0f, 1.0f);
    addChoiceParameter (list, "ARP_VELMODE", "Arp Velocity Mode", { "Fixed", "As Played" }, 0);
    addIntParameter (list, "ARP_VEL", "Arp Velocity", 1, 127, 100);
    addFloatParameter (list, "ARP_ACCENT", "Arp Accent", 0.0f, 1.0f, 0.5f, 1.0f);
    addFloatParameter (list, "ARP_HUM_TIME", "Arp Humanize Timing", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "ARP_HUM_VEL", "Arp Humanize Velocity", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "ARP_PROB", "Arp Probability", 0.0f, 1.0f, 1.0f, 1.0f);
    addFloatParameter (list, "ARP_STRUM", "Arp Chord Strum", 0.0f, 1.0f, 0.15f, 1.0f);
    addIntParameter (list, "ARP_TRANSPOSE", "Arp Transpose", -24, 24, 0);
    // With maximum and default both numArpSteps, a fresh pattern plays all 16 steps.
    addIntParameter (list, "ARP_LEN", "Arp Pattern Length", 1, numArpSteps, numArpSteps);
    addChoiceParameter (list, "ARP_SOURCE", "Arp Notes From", getArpSourceNames(), 0);
    addChoiceParameter (list, "ARP_SCALE", "Arp Scale", getArpScaleNames(), 1);
    addChoiceParameter (list, "ARP_CHORD", "Arp Chord Type", getArpChordNames(), 0);
    addChoiceParameter (list, "ARP_RUN", "Arp Figure", getArpFigureNames(), 0);
    addBoolParameter (list, "ARP_ROOTTOP", "Arp Add Octave Note", false);
    addBoolParameter (list, "ARP_RESTART", "Arp Restart Every Pattern", false);
    addChoiceParameter (list, "ARP_PLAY", "Arp Play", getArpPlayNames(), 0);
}

// All 16 degrees first, then each step's kind followed by its transposition.
void addArpeggiatorPattern (ParameterList& list)
{
    // Degree defaults run n - 1, so step 1 starts at degree 0 and step 16 at degree 15, a rising
    // line before anyone edits the pattern.
    for (int n = 1; n <= numArpSteps; ++n)
        addIntParameter (list, "ARP_D" + juce::String (n), "Arp Step " + juce::String (n) + " Degree", -24, 24, n - 1);

    const juce::StringArray stepKinds { "Rest", "On", "Accent", "Tie" };
    // Kind and transposition alternate per step, so the host order is ARP_P1, ARP_T1, ARP_P2,
    // ARP_T2 and so on after ARP_D1..ARP_D16.
    for (int n = 1; n <= numArpSteps; ++n)
    {
        const juce::String step (n);
        // Default index 1 makes every step "On".
        addChoiceParameter (list, "ARP_P" + step, "Arp Step " + step, stepKinds, 1);
        addIntParameter (list, "ARP_T" + step, "Arp Step " + step + " Transpose", -12, 12, 0);
    }
}

void addRibbon (ParameterList& list)
{
    addFloatParameter (list, "RIBBON", "Ribbon", -1.0f, 1.0f, 0.0f, 1.0f);
    addChoiceParameter (list, "RIBBON_RANGE", "Ribbon Range", { "1 Oct", "2 Oct", "3 Oct", "4 Oct" }, 2);
}

// The settings of layers 1 to 3 that the first block does not already hold.
void addLayers (ParameterList& list, const juce::StringArray& waves,
                const juce::StringArray& lfoShapes, const juce::StringArray& filterModes)
{
    // The branches below give each layer a different set: layer 1 registers 14 parameters, layer 2
    // registers 28 and layer 3 registers 33, the last two including their 14 filter and envelope
    // entries.
    for (int layer = 1; layer <= numLayers; ++layer)
    {
        const auto prefix = "Osc " + juce::String (layer) + " ";
        const auto id = [layer] (const char* base) { return makeLayerParamId (layer, base); };

        // Layers 1 and 2 start on and layer 3 starts off.
        addBoolParameter (list, id ("ON"), prefix + "On", layer != 3);

        // Only layer 3 gets its own wave, shape and level here; for layers 1 and 2 the first block
        // already registers WAVE1, WAVE2, SHAPE1, SHAPE2, OSC1LVL and OSC2LVL.
        if (layer == 3)
        {
            addChoiceParameter (list, id ("WAVE"), prefix + "Wave", waves, 0);
            addFloatParameter (list, id ("SHAPE"), prefix + "Shape", 0.0f, 1.0f, 0.5f, 1.0f);
            addFloatParameter (list, id ("LVL"), prefix + "Level", 0.0f, 1.0f, 1.0f, 1.0f);
        }

        // Layer 2 is skipped because the first block holds OSC2_SEMI and DETUNE; layer 3's fine
        // tune defaults to -7 cents and layer 1's to 0.
        if (layer != 2)
        {
            addIntParameter (list, id ("SEMI"), prefix + "Semitones", -24, 24, 0);
            addFloatParameter (list, id ("FINE"), prefix + "Fine (cents)", -50.0f, 50.0f, layer == 3 ? -7.0f : 0.0f, 1.0f);
        }

        // Pulse width and routing exist for layers 2 and 3 only, since the first block's PW covers
        // layer 1; ROUTE defaults to "Own".
        if (layer != 1)
        {
            addFloatParameter (list, id ("PW"), prefix + "Pulse Width", 0.05f, 0.95f, 0.5f, 1.0f);
            addChoiceParameter (list, id ("ROUTE"), prefix + "Filter + Envelopes", { "Own", "Osc 1" }, 0);
        }

        addIntParameter (list, id ("OCT"), prefix + "Octave", -2, 2, 0);
        addFloatParameter (list, id ("PAN"), prefix + "Pan", -1.0f, 1.0f, 0.0f, 1.0f);
        addChoiceParameter (list, id ("LFO_SHAPE"), prefix + "LFO Shape", lfoShapes, 1);
        // The default rate spreads the layers apart: 0.87 Hz for layer 1, 1.24 Hz for layer 2 and
        // 1.61 Hz for layer 3.
        addFloatParameter (list, id ("LFO_RATE"), prefix + "LFO Rate (Hz)", 0.02f, 20.0f,
                           (float) layer * 0.37f + 0.5f, rateSkew);
        addBoolParameter (list, id ("LFO_SYNC"), prefix + "LFO Tempo Sync", false);
        // Default index 4 refers to getLfoSyncDivisionNames' list, as PH_DIV's index 2 does below.
        addChoiceParameter (list, id ("LFO_DIV"), prefix + "LFO Sync Rate", getLfoSyncDivisionNames(), 4);
        addFloatParameter (list, id ("LFO_DELAY"), prefix + "LFO Delay (s)", 0.0f, 5.0f, 0.0f, delaySkew);
        addFloatParameter (list, id ("LFO_SHP"), prefix + "LFO > Shape", 0.0f, 1.0f, 0.0f, 1.0f);
        addFloatParameter (list, id ("LFO_LVL"), prefix + "LFO > Level", 0.0f, 1.0f, 0.0f, 1.0f);
        addFloatParameter (list, id ("LFO_PW"), prefix + "LFO > Pulse Width", 0.0f, 1.0f, 0.0f, 1.0f);
        addFloatParameter (list, id ("LFO_PIT"), prefix + "LFO > Pitch (st)", 0.0f, 12.0f, 0.0f, rateSkew);

        // The filter and envelopes come last, so every parameter of a layer stays together in the
        // host's order.
        if (layer != 1)
            addFilterAndEnvelopes (list, layer, prefix, filterModes);
    }
}

void addNoiseUnisonPhaserDirt (ParameterList& list)
{
    addChoiceParameter (list, "NOISE_TYPE", "Noise Type",
                        { "White", "Pink", "Brown", "Grey", "Blue", "Violet", "NES Digital" }, 0);
    addFloatParameter (list, "NOISE_COLOR", "Noise Colour", -1.0f, 1.0f, 0.0f, 1.0f);

    addBoolParameter (list, "UNI_ON", "Unison On", false);
    addIntParameter (list, "UNI_VOICES", "Unison Voices", 2, 8, 4);
    addFloatParameter (list, "UNI_DETUNE", "Unison Detune", 0.0f, 1.0f, 0.25f, 1.0f);
    addFloatParameter (list, "UNI_SPREAD", "Unison Stereo Spread", 0.0f, 1.0f, 0.7f, 1.0f);
    addFloatParameter (list, "UNI_BLEND", "Unison Blend", 0.0f, 1.0f, 0.8f, 1.0f);

    addFloatParameter (list, "PH_RATE", "Phaser Rate (Hz)", 0.02f, 10.0f, 0.4f, rateSkew);
    addBoolParameter (list, "PH_SYNC", "Phaser Tempo Sync", false);
    addChoiceParameter (list, "PH_DIV", "Phaser Sync Rate", getLfoSyncDivisionNames(), 2);
    addChoiceParameter (list, "PH_STAGES", "Phaser Stages", { "4", "8", "12" }, 1);
    addFloatParameter (list, "PH_DEPTH", "Phaser Depth", 0.0f, 1.0f, 0.7f, 1.0f);
    addFloatParameter (list, "PH_FEEDBACK", "Phaser Feedback", 0.0f, 0.9f, 0.5f, 1.0f);
    addFloatParameter (list, "PH_MIX", "Phaser Mix", 0.0f, 1.0f, 0.0f, 1.0f);

    // Bit depth and sample rate default to the top of their ranges, 16 bits and 48000 Hz, and the
    // tone and mix controls default to 1.
    addFloatParameter (list, "DIRT_BITS", "Dirt Bit Depth", 2.0f, 16.0f, 16.0f, 1.0f);
    // A skew of 0.35 gives the lower sample rates more of the control than a linear range would.
    addFloatParameter (list, "DIRT_RATE", "Dirt Sample Rate (Hz)", 1000.0f, 48000.0f, 48000.0f, 0.35f);
    addFloatParameter (list, "DIRT_FUZZ", "Dirt Fuzz", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "DIRT_TONE", "Dirt Tone", 0.0f, 1.0f, 1.0f, 1.0f);
    addFloatParameter (list, "DIRT_MIX", "Dirt Mix", 0.0f, 1.0f, 1.0f, 1.0f);
    addFloatParameter (list, "DIRT_WOW", "Tape Wow", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "DIRT_FLUTTER", "Tape Flutter", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "DIRT_HISS", "Tape Hiss", 0.0f, 1.0f, 0.0f, 1.0f);
    addFloatParameter (list, "DIRT_CRACKLE", "Vinyl Crackle", 0.0f, 1.0f, 0.0f, 1.0f);
}

void addSequencer (ParameterList& list)
{
    addBoolParameter (list, "SEQ_ON", "Sequencer On", false);
    addChoiceParameter (list, "SEQ_MODE", "Sequencer Mode", { "Key Trigger", "Host Sync" }, 0);
    // The length is a choice rather than an integer, so the stored value is the index: the default
    // 2 means "16" steps.
    addChoiceParameter (list, "SEQ_LEN", "Sequencer Length", { "8", "12", "16", "24", "32", "48", "64" }, 2);
    addChoiceParameter (list, "SEQ_RATE", "Sequencer Rate", { "1/8", "1/16", "1/32", "1/8 T", "1/16 T", "1/32 T" }, 1);
    addFloatParameter (list, "SEQ_GATE", "Sequencer Gate", 0.1f, 1.0f, 0.5f, 1.0f);
}

void addMotionLanes (ParameterList& list)
{
    const auto& destinations = getMotionLaneDestinationNames();
    const juce::StringArray rates { "1/32", "1/16", "1/8", "1/4", "1/2", "1 Bar" };
    const juce::StringArray modes { "Loop", "One Shot", "Ping-Pong" };

    // Each lane registers 6 settings plus 64 steps, 70 in all, with IDs such as "MA_DEST" and
    // "MB_S64".
    for (auto* letter : { "A", "B" })
    {
        const auto idPrefix = "M" + juce::String (letter) + "_";
        const auto namePrefix = "Motion " + juce::String (letter) + " ";

        addChoiceParameter (list, idPrefix + "DEST", namePrefix + "Destination", destinations, 0);
        addFloatParameter (list, idPrefix + "AMT", namePrefix + "Amount", 0.0f, 1.0f, 0.5f, 1.0f);
        addChoiceParameter (list, idPrefix + "RATE", namePrefix + "Rate", rates, 1);
        addIntParameter (list, idPrefix + "LEN", namePrefix + "Length", 1, numLaneSteps, 16);
        addFloatParameter (list, idPrefix + "SMOOTH", namePrefix + "Smooth", 0.0f, 1.0f, 0.0f, 1.0f);
        addChoiceParameter (list, idPrefix + "MODE", namePrefix + "Mode", modes, 0);

        // Steps are bipolar, -1..1, and start at 0.
        for (int n = 1; n <= numLaneSteps; ++n)
            addFloatParameter (list, idPrefix + "S" + juce::String (n), namePrefix + "Step " + juce::String (n),
                               -1.0f, 1.0f, 0.0f, 1.0f);
    }
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    ParameterList list;
    // Reserving the exact count keeps the vector from reallocating while the sections append.
    list.reserve (numParameters);

    // The name lists are built once here and shared by every section that needs them.
    const auto waves = getWaveformNames();
    const auto lfoShapes = makeLfoShapeNames();
    const auto filterModes = makeFilterModeNames();

    // The registration order is the host's parameter order: never reorder, only append.
    addFirstBlock (list, waves);
    // Layer 1's filter and envelopes are registered right after the first block, with an empty
    // name prefix.
    addFilterAndEnvelopes (list, 1, {}, filterModes);
    addVoiceControls (list, lfoShapes);
    addChorusDelayReverb (list);
    addArpeggiator (list);
    addArpeggiatorPattern (list);
    addRibbon (list);
    addLayers (list, waves, lfoShapes, filterModes);
    addNoiseUnisonPhaserDirt (list);
    addSequencer (list);
    addMotionLanes (list);

    // This check only runs in debug builds; adding a parameter without raising numParameters trips
    // it there.
    jassert ((int) list.size() == numParameters);
    // The layout is built from the whole list in registration order, which becomes the host's
    // parameter order.
    return { list.begin(), list.end() };
}
