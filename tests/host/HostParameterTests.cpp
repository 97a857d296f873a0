// What a host sees of the parameters through the built VST3 bundle: the 370 parameters of the
// layout come first, in registration order, with their names, step counts, defaults and labels.
#include "processor/arp/ArpTables.h"
#include "processor/ParameterLayout.h"

#include "host/LayoutHolder.h"
#include "host/PluginLoader.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <stdexcept>

namespace
{
using hosttest::bundlePath;
using hosttest::LayoutHolder;
using hosttest::findPlugin;
using hosttest::loadPlugin;
// The count the layout registers; the hosted list must begin with exactly these, whatever the
// wrapper appends after them.
constexpr int numLayoutParameters = 370;

// One loaded instance and one layout are shared by every test of the suite, so a value one test
// changes is still there in the next; the tests here only read.
class HostParameterTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Loading the bundle once keeps the suite fast; a failed load leaves a null pointer that
        // SetUp reports per test rather than throwing here.
        plugin = loadPlugin();
        layout = std::make_unique<LayoutHolder>();
    }

    static void TearDownTestSuite()
    {
        plugin.reset();
        // The instance goes before the layout, the reverse of their creation.
        layout.reset();
    }

    // Stops each test before it dereferences a null instance, naming the bundle that failed to
    // load.
    void SetUp() override { ASSERT_NE (plugin, nullptr) << bundlePath; }

    // The hosted parameter at the registration index of a layout ID.
    static juce::AudioProcessorParameter& hosted (const juce::String& id)
    {
        // A layout ID maps to the host's list through its registration index, which holds only
        // because the first test shows the layout comes first and in order; an unknown ID throws
        // so a mistyped ID fails the test instead of indexing out of range.
        auto* parameter = layout->tree.getParameter (id);
        if (parameter == nullptr)
            throw std::runtime_error (("no parameter " + id).toStdString());
        return *plugin->getParameters()[parameter->getParameterIndex()];
    }

    static std::unique_ptr<juce::AudioPluginInstance> plugin;
    static std::unique_ptr<LayoutHolder> layout;
};

std::unique_ptr<juce::AudioPluginInstance> HostParameterTest::plugin;
std::unique_ptr<LayoutHolder> HostParameterTest::layout;
} // namespace

TEST_F (HostParameterTest, LayoutComesFirstInOrderWithNamesStepsAndDefaults)
{
    const auto& expected = layout->getParameters();
    const auto& seen = plugin->getParameters();
    ASSERT_EQ (expected.size(), numLayoutParameters);
    // Greater or equal, since the wrapper may add parameters of its own after the layout's.
    ASSERT_GE (seen.size(), numLayoutParameters) << "the wrapper may only append its own parameters";

    for (int i = 0; i < numLayoutParameters; ++i)
    {
        const auto& want = *expected[i];
        const auto& got = *seen[i];
        const auto id = dynamic_cast<const juce::RangedAudioParameter&> (want).getParameterID();

        EXPECT_EQ (got.getName (128), want.getName (128)) << i << " " << id;
        // The framework's VST3 wrapper publishes steps for discrete parameters only.
        const auto hostSteps = want.isDiscrete() ? want.getNumSteps()
                                                 : juce::AudioProcessor::getDefaultNumParameterSteps();
        // A continuous parameter is expected to report the framework's default step count rather
        // than the layout's own.
        EXPECT_EQ (got.getNumSteps(), hostSteps) << id;
        EXPECT_EQ (got.isDiscrete(), want.isDiscrete()) << id;
        EXPECT_TRUE (got.getLabel().isEmpty()) << id;
        EXPECT_TRUE (got.isAutomatable()) << id;
        EXPECT_NEAR (got.getDefaultValue(), want.getDefaultValue(), 1.0e-6) << id;
        // Holds only while no earlier test in the shared instance has moved a value.
        EXPECT_NEAR (got.getValue(), want.getDefaultValue(), 1.0e-6) << id << " starts at its default";
    }
}

TEST_F (HostParameterTest, HostIndexLandmarks)
{
    const struct
    {
        int index;
        const char* name;
    } rows[] {
        { 0, "Osc 1 Wave" },       { 46, "Snappy analog envelopes" }, { 55, "Arp mode" },
        { 111, "Arp Step 10" },    { 127, "Osc 1 On" },               { 169, "Osc 3 On" },
        { 201, "Osc 3 Amp Release (s)" }, { 230, "Motion A Destination" }, { 369, "Motion B Step 64" },
    };

    // Names are compared at up to 128 characters, the length asked for on both sides.
    for (const auto& row : rows)
        EXPECT_EQ (plugin->getParameters()[row.index]->getName (128), juce::String (row.name)) << row.index;
}

TEST_F (HostParameterTest, ArpeggiatorChoicesReadAsTheTables)
{
    const struct
    {
        const char* id;
        const juce::StringArray& labels;
    } lists[] {
        { "ARP_MODE", getArpModeNames() },     { "ARP_RATE", getArpRateNames() },
        { "ARP_SOURCE", getArpSourceNames() }, { "ARP_SCALE", getArpScaleNames() },
        { "ARP_CHORD", getArpChordNames() },   { "ARP_RUN", getArpFigureNames() },
        { "ARP_PLAY", getArpPlayNames() },
    };

    for (const auto& list : lists)
    {
        auto& parameter = hosted (list.id);
        const int count = list.labels.size();
        // A choice publishes one step per label, so the normalised grid below lands on each label
        // exactly once.
        ASSERT_EQ (parameter.getNumSteps(), count) << list.id;

        // The i-th label sits at i / (count - 1): with five labels, index 2 is asked for at 0.5
        // and index 4 at 1.0.
        for (int i = 0; i < count; ++i)
            EXPECT_EQ (parameter.getText ((float) i / (float) (count - 1), 128), list.labels[i])
                << list.id << " " << i;
    }

    // Current text of an untouched instance, so these are the defaults the host shows.
    EXPECT_EQ (hosted ("ARP_SCALE").getCurrentValueAsText(), "Minor Pentatonic");
    EXPECT_EQ (hosted ("ARP_RATE").getCurrentValueAsText(), "1/16");
}

TEST_F (HostParameterTest, IntegerParametersShowTheirSteps)
{
    const struct
    {
        const char* id;
        int steps;
    } rows[] {
        { "ARP_LEN", 16 },    { "OSC2_SEMI", 49 }, { "O1_OCT", 5 },   { "BEND", 13 },
        { "ARP_VEL", 127 },   { "ARP_D16", 49 },   { "ARP_T1", 25 },  { "MB_LEN", 64 },
        { "UNI_VOICES", 7 },
    };

    for (const auto& row : rows)
    {
        auto& parameter = hosted (row.id);
        EXPECT_TRUE (parameter.isDiscrete()) << row.id;
        EXPECT_EQ (parameter.getNumSteps(), row.steps) << row.id;
    }

    // Every integer of the layout, not only the sampled ones.
    int integers = 0;
    // Walks the whole layout, not the hosted list, so a parameter the wrapper appends is never
    // counted.
    for (auto* parameter : layout->getParameters())
        if (auto* integer = dynamic_cast<juce::AudioParameterInt*> (parameter))
        {
            ++integers;
            const auto& got = *plugin->getParameters()[integer->getParameterIndex()];
            EXPECT_TRUE (got.isDiscrete()) << integer->getParameterID();
            // An integer range counts both ends: a range of 1 to 16 has length 15 and so 16 steps.
            EXPECT_EQ (got.getNumSteps(), integer->getRange().getLength() + 1) << integer->getParameterID();
        }
    // The total guards against an integer parameter turning into another type and dropping out of
    // the loop unnoticed.
    EXPECT_EQ (integers, 46);
}
