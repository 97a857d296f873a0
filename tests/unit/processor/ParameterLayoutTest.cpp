/*
 * Checks the processor's parameter layout as a host sees it: 370 parameters in a fixed order with
 * their kinds, ids, names, step counts, ranges and defaults. It also checks that the choice lists
 * come from the same tables the arpeggiator, oscillator layers, LFOs and motion lanes use. One
 * processor is built for the whole suite and only read, so the tests do not depend on their order.
 * Tables of landmarks, real-unit defaults and float ranges drive most checks, and moving a
 * parameter changes the host indices that the landmark and arpeggiator step tests pin down.
 */
#include "processor/arp/ArpTables.h"
#include "engine/parameters/ParameterIds.h"
#include "engine/modulation/MotionLaneDestination.h"
#include "processor/ZentrikAudioProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>

namespace
{
// Used as a Landmark step count, it stands for the framework's default step count, which a float
// with no interval reports.
constexpr int continuous = 0; // a float parameter: no steps of its own

// One processor serves every test: the layout never changes after construction.
class ParameterLayoutTest : public ::testing::Test
{
protected:
    // The processor is built once before the suite's first test and destroyed after its last; no
    // test sets a value, so sharing it leaves every test the same starting state.
    static void SetUpTestSuite() { processor = std::make_unique<ZentrikAudioProcessor>(); }
    static void TearDownTestSuite() { processor.reset(); }

    // The host sees parameters in this array's order, which is what the landmark indices count.
    static const juce::Array<juce::AudioProcessorParameter*>& hostOrder() { return processor->getParameters(); }

    // This returns nullptr for an unknown id, which FirstBlockIdsAreNotRegisteredTwice relies on.
    static juce::RangedAudioParameter* find (const juce::String& id)
    {
        return processor->parameters.getParameter (id);
    }

    // This throws instead of dereferencing null, so a missing id fails only the current test, with
    // a message, rather than crashing the run.
    static juce::RangedAudioParameter& get (const juce::String& id)
    {
        auto* parameter = find (id);
        if (parameter == nullptr)
            throw std::runtime_error (("no parameter " + id).toStdString());
        return *parameter;
    }

    // Maps the stored normalised default back into the parameter's own units through its range,
    // for example CUTOFF's (1980/17980)^0.25 back to 2000 Hz.
    static float realDefault (const juce::RangedAudioParameter& parameter)
    {
        return parameter.convertFrom0to1 (parameter.getDefaultValue());
    }

    // This throws if the id names anything but a choice, so comparing label lists never reads
    // through a failed cast.
    static const juce::StringArray& choicesOf (const juce::String& id)
    {
        auto* choice = dynamic_cast<juce::AudioParameterChoice*> (&get (id));
        if (choice == nullptr)
            throw std::runtime_error (("not a choice " + id).toStdString());
        return choice->choices;
    }

    static std::unique_ptr<ZentrikAudioProcessor> processor;
};

std::unique_ptr<ZentrikAudioProcessor> ParameterLayoutTest::processor;

// Each landmark is one fixed point in the host order: where a parameter sits, what it is called,
// how many steps it reports and its default between 0 and 1.
struct Landmark
{
    int index; // host index, zero-based
    const char* id;
    const char* name;
    int steps; // choice labels, int values, 2 for a bool, continuous for a float
    // With a skewed range the normalised value is ((value - start) / (end - start))^skew, so
    // ATTACK's 0.01 s on a 0.001 to 5 range with skew 0.3 gives (0.009 / 4.999)^0.3. Choices and
    // ints are linear: WAVE2's second of 18 waves is 1/17, and ARP_D1's degree 0 at 24/48 puts the
    // 49 degrees at -24 to 24.
    double normalisedDefault;
};

// The ends of the layout and of every group, plus the defaults that carry a skew.
const Landmark landmarks[] {
    { 0, "WAVE1", "Osc 1 Wave", 18, 0.0 },
    { 1, "WAVE2", "Osc 2 Wave", 18, 1.0 / 17.0 },
    { 6, "DETUNE", "Osc 2 Detune (cents)", continuous, 0.57 },
    { 7, "OSC2_SEMI", "Osc 2 Semitones", 49, 0.5 },
    { 18, "DRIFT", "Analog Drift", continuous, 0.3 },
    { 19, "FLT_MODE", "Filter Type", 5, 0.0 },
    { 20, "CUTOFF", "Cutoff (Hz)", continuous, std::pow (1980.0 / 17980.0, 0.25) },
    { 29, "ATTACK", "Amp Attack (s)", continuous, std::pow (0.009 / 4.999, 0.3) },
    { 32, "RELEASE", "Amp Release (s)", continuous, std::pow (0.399 / 4.999, 0.3) },
    { 34, "MASTER", "Master Volume (dB)", continuous, 0.7 },
    { 35, "LFO1_SHAPE", "LFO 1 Shape", 5, 0.0 },
    { 36, "LFO1_RATE", "LFO 1 Rate (Hz)", continuous, std::pow (4.95 / 19.95, 0.4) },
    { 43, "BEND", "Pitch Bend Range (st)", 13, 2.0 / 12.0 },
    { 45, "GLIDE_OSC2", "Glide on Osc 2 only (sync sweep)", 2, 0.0 },
    { 46, "ENV_SNAP", "Snappy analog envelopes", 2, 1.0 },
    { 47, "CHORUS", "Chorus", 4, 0.0 },
    { 52, "REV_MIX", "Reverb Mix", continuous, 0.0 },
    { 53, "ARP_ON", "Arp On", 2, 0.0 },
    { 54, "ARP_RATE", "Arp Rate", 17, 2.0 / 16.0 },
    { 55, "ARP_MODE", "Arp mode", 15, 0.0 },
    { 60, "ARP_SWING", "Arp Swing (%)", continuous, 0.0 },
    { 71, "ARP_SCALE", "Arp Scale", 65, 1.0 / 64.0 },
    { 72, "ARP_CHORD", "Arp Chord Type", 34, 0.0 },
    { 73, "ARP_RUN", "Arp Figure", 11, 0.0 },
    { 76, "ARP_PLAY", "Arp Play", 2, 0.0 },
    { 77, "ARP_D1", "Arp Step 1 Degree", 49, 24.0 / 48.0 },
    { 92, "ARP_D16", "Arp Step 16 Degree", 49, 39.0 / 48.0 },
    { 93, "ARP_P1", "Arp Step 1", 4, 1.0 / 3.0 },
    { 94, "ARP_T1", "Arp Step 1 Transpose", 25, 0.5 },
    { 111, "ARP_P10", "Arp Step 10", 4, 1.0 / 3.0 },
    { 124, "ARP_T16", "Arp Step 16 Transpose", 25, 0.5 },
    { 125, "RIBBON", "Ribbon", continuous, 0.5 },
    { 126, "RIBBON_RANGE", "Ribbon Range", 4, 2.0 / 3.0 },
    { 127, "O1_ON", "Osc 1 On", 2, 1.0 },
    { 133, "O1_LFO_RATE", "Osc 1 LFO Rate (Hz)", continuous, std::pow (0.85 / 19.98, 0.4) },
    { 140, "O1_LFO_PIT", "Osc 1 LFO > Pitch (st)", continuous, 0.0 },
    { 141, "O2_ON", "Osc 2 On", 2, 1.0 },
    { 143, "O2_ROUTE", "Osc 2 Filter + Envelopes", 2, 0.0 },
    { 156, "O2_CUTOFF", "Osc 2 Cutoff (Hz)", continuous, std::pow (1980.0 / 17980.0, 0.25) },
    { 168, "O2_RELEASE", "Osc 2 Amp Release (s)", continuous, std::pow (0.399 / 4.999, 0.3) },
    { 169, "O3_ON", "Osc 3 On", 2, 0.0 },
    { 170, "O3_WAVE", "Osc 3 Wave", 18, 0.0 },
    { 174, "O3_FINE", "Osc 3 Fine (cents)", continuous, 0.43 },
    { 180, "O3_LFO_RATE", "Osc 3 LFO Rate (Hz)", continuous, std::pow (1.59 / 19.98, 0.4) },
    { 188, "O3_FLT_MODE", "Osc 3 Filter Type", 5, 0.0 },
    { 201, "O3_RELEASE", "Osc 3 Amp Release (s)", continuous, std::pow (0.399 / 4.999, 0.3) },
    { 202, "NOISE_TYPE", "Noise Type", 7, 0.0 },
    { 205, "UNI_VOICES", "Unison Voices", 7, 2.0 / 6.0 },
    { 209, "PH_RATE", "Phaser Rate (Hz)", continuous, std::pow (0.38 / 9.98, 0.4) },
    { 211, "PH_DIV", "Phaser Sync Rate", 11, 0.2 },
    { 216, "DIRT_BITS", "Dirt Bit Depth", continuous, 1.0 },
    { 217, "DIRT_RATE", "Dirt Sample Rate (Hz)", continuous, 1.0 },
    { 224, "DIRT_CRACKLE", "Vinyl Crackle", continuous, 0.0 },
    { 225, "SEQ_ON", "Sequencer On", 2, 0.0 },
    { 227, "SEQ_LEN", "Sequencer Length", 7, 2.0 / 6.0 },
    { 229, "SEQ_GATE", "Sequencer Gate", continuous, 0.4 / 0.9 },
    { 230, "MA_DEST", "Motion A Destination", 12, 0.0 },
    { 233, "MA_LEN", "Motion A Length", 64, 15.0 / 63.0 },
    { 236, "MA_S1", "Motion A Step 1", continuous, 0.5 },
    { 299, "MA_S64", "Motion A Step 64", continuous, 0.5 },
    { 300, "MB_DEST", "Motion B Destination", 12, 0.0 },
    { 317, "MB_S12", "Motion B Step 12", continuous, 0.5 },
    { 369, "MB_S64", "Motion B Step 64", continuous, 0.5 },
};

// Each entry is a default in real units, so one setting can be compared across its layers, for
// example O1_FINE at 0 against O3_FINE at -7 cents.
struct RealDefault
{
    const char* id;
    float value; // in the parameter's own units
};

// Defaults that differ between layers or sit at an end of their range.
const RealDefault realDefaults[] {
    { "O1_ON", 1.0f }, { "O2_ON", 1.0f }, { "O3_ON", 0.0f },
    { "WAVE1", 0.0f }, { "WAVE2", 1.0f }, { "O3_WAVE", 0.0f },
    { "DETUNE", 7.0f }, { "O1_FINE", 0.0f }, { "O3_FINE", -7.0f },
    { "OSC1LVL", 1.0f }, { "OSC2LVL", 0.7f }, { "O3_LVL", 1.0f },
    { "LFO1_SHAPE", 0.0f }, { "O1_LFO_SHAPE", 1.0f }, { "O2_LFO_SHAPE", 1.0f }, { "O3_LFO_SHAPE", 1.0f },
    { "O1_LFO_RATE", 0.87f }, { "O2_LFO_RATE", 1.24f }, { "O3_LFO_RATE", 1.61f },
    { "O2_LFO_DIV", 4.0f }, { "CUTOFF", 2000.0f }, { "O3_CUTOFF", 2000.0f }, { "O3_DRIVE", 1.2f },
    { "ARP_SWING", 50.0f }, { "ARP_PROB", 1.0f }, { "ARP_VEL", 100.0f }, { "ARP_LEN", 16.0f },
    { "ARP_SYNC", 1.0f }, { "DLY_TIME", 1.0f }, { "DLY_FB", 0.35f }, { "UNI_VOICES", 4.0f },
    { "PH_STAGES", 1.0f }, { "DIRT_BITS", 16.0f }, { "DIRT_RATE", 48000.0f }, { "DIRT_TONE", 1.0f },
    { "DIRT_MIX", 1.0f }, { "SEQ_RATE", 1.0f }, { "MA_RATE", 1.0f }, { "MB_AMT", 0.5f },
};

// Each entry is the expected start, end and skew of a float's range; a skew of 1 means linear,
// since the proportion is raised to the power 1.
struct FloatRange
{
    const char* id;
    float start;
    float end;
    float skew;
};

const FloatRange floatRanges[] {
    { "CUTOFF", 20.0f, 18000.0f, 0.25f },      { "O2_F_ATTACK", 0.001f, 5.0f, 0.3f },
    { "RELEASE", 0.001f, 5.0f, 0.3f },         { "LFO1_DELAY", 0.0f, 5.0f, 0.5f },
    { "O3_LFO_RATE", 0.02f, 20.0f, 0.4f },     { "GLIDE", 0.0f, 2.0f, 0.4f },
    { "DIRT_RATE", 1000.0f, 48000.0f, 0.35f }, { "ARP_GATE", 0.05f, 2.0f, 1.0f },
    { "PENV", 0.0f, 36.0f, 1.0f },             { "NOISE_COLOR", -1.0f, 1.0f, 1.0f },
    { "MB_S64", -1.0f, 1.0f, 1.0f },
};
} // namespace

// Every parameter must be ranged, unique, at version 1, without a label, automatable and named,
// and the four kind counts 253 + 55 + 46 + 16 add up to all 370.
TEST_F (ParameterLayoutTest, CountsKindsAndUniqueIds)
{
    const auto& parameters = hostOrder();
    ASSERT_EQ (parameters.size(), 370);

    int floats = 0, choices = 0, ints = 0, bools = 0;
    std::set<juce::String> ids;

    for (auto* parameter : parameters)
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        ASSERT_NE (ranged, nullptr);
        const auto id = ranged->getParameterID();

        EXPECT_TRUE (ids.insert (id).second) << "duplicate " << id;
        EXPECT_EQ (ranged->getVersionHint(), 1) << id;
        EXPECT_TRUE (ranged->getLabel().isEmpty()) << id;
        EXPECT_TRUE (ranged->isAutomatable()) << id;
        EXPECT_TRUE (ranged->getName (1024).isNotEmpty()) << id;

        // The float cast is tried first, then choice, int and bool, so each parameter lands in at
        // most one count.
        if (auto* asFloat = dynamic_cast<juce::AudioParameterFloat*> (parameter))
        {
            ++floats;
            // A zero interval and a non-symmetric skew are what make the step counts and pow-based
            // defaults in the landmarks hold for floats.
            EXPECT_EQ (asFloat->range.interval, 0.0f) << id << " is continuous";
            EXPECT_FALSE (asFloat->range.symmetricSkew) << id;
        }
        else if (dynamic_cast<juce::AudioParameterChoice*> (parameter) != nullptr) ++choices;
        else if (dynamic_cast<juce::AudioParameterInt*> (parameter) != nullptr)    ++ints;
        else if (dynamic_cast<juce::AudioParameterBool*> (parameter) != nullptr)   ++bools;
    }

    EXPECT_EQ (floats, 253);
    EXPECT_EQ (choices, 55);
    EXPECT_EQ (ints, 46);
    EXPECT_EQ (bools, 16);
}

TEST_F (ParameterLayoutTest, EveryDefaultLiesInsideItsRange)
{
    for (auto* parameter : hostOrder())
    {
        auto& ranged = *dynamic_cast<juce::RangedAudioParameter*> (parameter);
        const auto& range = ranged.getNormalisableRange();
        const auto normalised = ranged.getDefaultValue();
        const auto value = realDefault (ranged);

        EXPECT_GE (normalised, 0.0f) << ranged.getParameterID();
        EXPECT_LE (normalised, 1.0f) << ranged.getParameterID();
        EXPECT_GE (value, range.start) << ranged.getParameterID();
        EXPECT_LE (value, range.end) << ranged.getParameterID();
        // Nothing changes a value after construction, so each current value must still equal its
        // default.
        EXPECT_EQ (ranged.getValue(), normalised) << ranged.getParameterID() << " starts at its default";
    }
}

TEST_F (ParameterLayoutTest, LandmarksSitAtTheirHostIndex)
{
    const auto& parameters = hostOrder();
    ASSERT_EQ (parameters.size(), 370);

    for (const auto& mark : landmarks)
    {
        // A parameter added or removed before a landmark shifts that landmark's index and fails
        // both its id and name checks.
        auto& parameter = *dynamic_cast<juce::RangedAudioParameter*> (parameters[mark.index]);
        const auto expectedSteps = mark.steps == continuous ? juce::AudioProcessor::getDefaultNumParameterSteps()
                                                            : mark.steps;

        EXPECT_EQ (parameter.getParameterID(), juce::String (mark.id)) << "index " << mark.index;
        EXPECT_EQ (parameter.getName (1024), juce::String (mark.name)) << mark.id;
        EXPECT_EQ (parameter.getNumSteps(), expectedSteps) << mark.id;
        // The tolerance of 1e-5 absorbs float rounding in the pow-based defaults.
        EXPECT_NEAR (parameter.getDefaultValue(), mark.normalisedDefault, 1.0e-5) << mark.id;
    }
}

TEST_F (ParameterLayoutTest, DefaultsAndRangesInOwnUnits)
{
    for (const auto& entry : realDefaults)
        EXPECT_NEAR (realDefault (get (entry.id)), entry.value, 1.0e-4f * juce::jmax (1.0f, std::abs (entry.value)))
            << entry.id;

    for (const auto& entry : floatRanges)
    {
        const auto& range = get (entry.id).getNormalisableRange();
        EXPECT_FLOAT_EQ (range.start, entry.start) << entry.id;
        EXPECT_FLOAT_EQ (range.end, entry.end) << entry.id;
        EXPECT_FLOAT_EQ (range.skew, entry.skew) << entry.id;
    }

    // Envelope times never reach zero, in every layer.
    for (int layer = 1; layer <= 3; ++layer)
        for (auto* base : { "F_ATTACK", "F_DECAY", "F_RELEASE", "ATTACK", "DECAY", "RELEASE" })
            EXPECT_FLOAT_EQ (get (makeLayerParamId (layer, base)).getNormalisableRange().start, 0.001f)
                << makeLayerParamId (layer, base);
}

// None of these ids may resolve, yet makeLayerParamId (1, "WAVE") does resolve in
// ChoiceListsComeFromTheirTables, so that helper builds a different name for layer 1.
TEST_F (ParameterLayoutTest, FirstBlockIdsAreNotRegisteredTwice)
{
    for (auto* id : { "O1_ROUTE", "O1_WAVE", "O2_WAVE", "O2_SEMI", "O2_FINE", "O1_PW", "O1_CUTOFF", "O1_LVL",
                      "O2_LVL", "O1_SHAPE", "O2_SHAPE" })
        EXPECT_EQ (find (id), nullptr) << id;
}

// Degrees sit at host indices 77 to 92, and the kind and transpose pairs follow from 93, so step n
// has its kind at 91 + 2n with the transpose right after: step 10 gives 111 and 112, and step 16
// gives 123 and 124.
TEST_F (ParameterLayoutTest, ArpeggiatorPatternSteps)
{
    const auto& parameters = hostOrder();

    for (int n = 1; n <= 16; ++n)
    {
        const juce::String step (n);
        const int degreeIndex = 76 + n;
        const int kindIndex = 91 + 2 * n;

        auto& degree = *dynamic_cast<juce::RangedAudioParameter*> (parameters[degreeIndex]);
        auto& kind = *dynamic_cast<juce::RangedAudioParameter*> (parameters[kindIndex]);
        auto& transpose = *dynamic_cast<juce::RangedAudioParameter*> (parameters[kindIndex + 1]);

        EXPECT_EQ (degree.getParameterID(), "ARP_D" + step);
        EXPECT_EQ (degree.getName (1024), "Arp Step " + step + " Degree");
        // Step n's degree starts at n - 1: step 1 at 0 and step 16 at 15, matching the landmarks'
        // 24/48 and 39/48.
        EXPECT_EQ (realDefault (degree), (float) (n - 1));
        EXPECT_EQ (kind.getParameterID(), "ARP_P" + step);
        EXPECT_EQ (realDefault (kind), 1.0f) << "every step starts as a note";
        EXPECT_EQ (transpose.getParameterID(), "ARP_T" + step);
        EXPECT_EQ (transpose.getName (1024), "Arp Step " + step + " Transpose");
        EXPECT_EQ (realDefault (transpose), 0.0f);
    }

    // Index 1 in this list is On, the default that each step kind checked above returned.
    EXPECT_EQ (choicesOf ("ARP_P7"), juce::StringArray ({ "Rest", "On", "Accent", "Tie" }));
}

TEST_F (ParameterLayoutTest, ChoiceListsComeFromTheirTables)
{
    // Each choice parameter must carry exactly the list its table getter returns, so renaming or
    // reordering a table entry changes the labels the host shows.
    EXPECT_EQ (choicesOf ("ARP_MODE"), getArpModeNames());
    EXPECT_EQ (choicesOf ("ARP_RATE"), getArpRateNames());
    EXPECT_EQ (choicesOf ("ARP_SOURCE"), getArpSourceNames());
    EXPECT_EQ (choicesOf ("ARP_SCALE"), getArpScaleNames());
    EXPECT_EQ (choicesOf ("ARP_CHORD"), getArpChordNames());
    EXPECT_EQ (choicesOf ("ARP_RUN"), getArpFigureNames());
    EXPECT_EQ (choicesOf ("ARP_PLAY"), getArpPlayNames());
    EXPECT_EQ (choicesOf ("PH_DIV"), getLfoSyncDivisionNames());

    // All three layers share the wave and sync-division lists, and each layer's LFO shape list
    // equals the global LFO's.
    for (int layer = 1; layer <= 3; ++layer)
    {
        EXPECT_EQ (choicesOf (makeLayerParamId (layer, "WAVE")), getWaveformNames());
        EXPECT_EQ (choicesOf (makeLayerParamId (layer, "LFO_DIV")), getLfoSyncDivisionNames());
        EXPECT_EQ (choicesOf (makeLayerParamId (layer, "LFO_SHAPE")), choicesOf ("LFO1_SHAPE"));
        EXPECT_EQ (choicesOf (makeLayerParamId (layer, "FLT_MODE")),
                   juce::StringArray ({ "LP 24", "LP 12", "HP 24", "HP 12", "BP 12" }));
    }

    for (auto* lane : { "MA_", "MB_" })
    {
        const juce::String prefix (lane);
        EXPECT_EQ (choicesOf (prefix + "DEST"), getMotionLaneDestinationNames());
        EXPECT_EQ (choicesOf (prefix + "RATE"), juce::StringArray ({ "1/32", "1/16", "1/8", "1/4", "1/2", "1 Bar" }));
        EXPECT_EQ (choicesOf (prefix + "MODE"), juce::StringArray ({ "Loop", "One Shot", "Ping-Pong" }));
    }

    const auto& destinations = getMotionLaneDestinationNames();
    // The list length must equal numMotionLaneDestinationChoices so that the enum values index the
    // labels one to one.
    ASSERT_EQ (destinations.size(), numMotionLaneDestinationChoices);
    EXPECT_EQ (destinations[(int) MotionLaneDestination::off], "Off");
    EXPECT_EQ (destinations[(int) MotionLaneDestination::osc2Pitch], "Osc 2 Pitch");
    EXPECT_EQ (destinations[(int) MotionLaneDestination::volume], "Volume");

    // The framework's own value text shows the label.
    EXPECT_EQ (get ("ARP_SCALE").getText (1.0f, 64), "Bebop Melodic Minor");
    // ARP_CHORD defaults to 0, so the current text is chord row 0's name.
    EXPECT_EQ (get ("ARP_CHORD").getCurrentValueAsText(), "Major");
}
