/*
 * Tests migrateSingleLayerState on a fresh processor's parameter tree. It copies layer 1's filter,
 * envelope and pulse-width values onto layers 2 and 3, sets both layers' routing to 1 and turns
 * only a supersaw on layer 2 into a saw. Values are set and read in real units through the test
 * rig. snapshot lets a whole state be compared after a second run, and ChangeCounter counts the
 * host notifications while the processor is listening.
 */
#include "engine/parameters/SingleLayerUpgrade.h"
#include "engine/parameters/ParameterIds.h"
#include "support/PresetTestRig.h"

#include <gtest/gtest.h>

#include <map>

using presettest::getReal;
using presettest::setReal;

namespace
{
// Every parameter's real value, to compare whole states.
std::map<juce::String, float> snapshot (ZentrikAudioProcessor& processor)
{
    // Keyed by parameter ID and converted from normalised to real values, so two snapshots compare
    // in real units.
    std::map<juce::String, float> values;
    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            values[ranged->getParameterID()] = ranged->convertFrom0to1 (ranged->getValue());
    return values;
}

// Counts the host notifications the upgrade sends.
struct ChangeCounter final : juce::AudioProcessorListener
{
    // Counts every parameter-change callback; processor-wide changes are ignored.
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++changes; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    int changes = 0;
};
} // namespace

TEST (SingleLayerUpgradeTest, CopiesLayerOneToLayersTwoAndThree)
{
    ZentrikAudioProcessor processor;
    // Non-default values for the 15 base names the upgrade is expected to copy.
    const std::pair<const char*, float> layer1[] {
        { "FLT_MODE", 2.0f }, { "CUTOFF", 800.0f }, { "RESO", 0.6f }, { "DRIVE", 2.0f }, { "FENV_AMT", 0.4f },
        { "KEYTRK", 0.5f }, { "F_ATTACK", 0.2f }, { "F_DECAY", 0.7f }, { "F_SUSTAIN", 0.3f }, { "F_RELEASE", 1.5f },
        { "ATTACK", 0.05f }, { "DECAY", 0.9f }, { "SUSTAIN", 0.4f }, { "RELEASE", 2.5f }, { "PW", 0.3f },
    };
    for (const auto& [base, value] : layer1)
        setReal (processor, makeLayerParamId (1, base), value);
    // The switches and layer 3's waveform are set so the test can show the upgrade leaves them
    // alone.
    setReal (processor, "O2_ON", 0.0f);
    setReal (processor, "O3_ON", 1.0f);
    setReal (processor, "O3_WAVE", 2.0f);

    migrateSingleLayerState (processor.parameters);

    for (const int layer : { 2, 3 })
    {
        for (const auto& [base, value] : layer1)
            EXPECT_EQ (getReal (processor, makeLayerParamId (layer, base)), getReal (processor, makeLayerParamId (1, base)))
                << layer << " " << base;
        EXPECT_EQ (getReal (processor, makeLayerParamId (layer, "ROUTE")), 1.0f);
    }
    // Besides matching layer 1's stored value, the copied cutoff must stay within 0.5 of the 800
    // that was set.
    EXPECT_NEAR (getReal (processor, "O2_CUTOFF"), 800.0f, 0.5f);
    EXPECT_EQ (getReal (processor, "O2_ON"), 0.0f) << "the layers' switches are never touched";
    EXPECT_EQ (getReal (processor, "O3_ON"), 1.0f);
    EXPECT_EQ (getReal (processor, "O3_WAVE"), 2.0f) << "only layer 2's supersaw becomes a saw";
}

TEST (SingleLayerUpgradeTest, OnlyASupersawOnLayerTwoBecomesASaw)
{
    // Before and after values for WAVE2; only 2 changes, to 0.
    const std::pair<float, float> cases[] { { 2.0f, 0.0f }, { 1.0f, 1.0f }, { 3.0f, 3.0f }, { 0.0f, 0.0f } };
    for (const auto& [before, after] : cases)
    {
        ZentrikAudioProcessor processor;
        setReal (processor, "WAVE2", before);
        ChangeCounter counter;
        processor.addListener (&counter);
        migrateSingleLayerState (processor.parameters);
        processor.removeListener (&counter);

        EXPECT_EQ (getReal (processor, "WAVE2"), after) << before;
        // Every destination is written with host notification, changed or not.
        EXPECT_EQ (counter.changes, before == 2.0f ? 33 : 32);
    }
}

TEST (SingleLayerUpgradeTest, RunningTwiceEqualsRunningOnce)
{
    ZentrikAudioProcessor processor;
    // These values give the first run something to change: CUTOFF is copied out, WAVE2 becomes 0
    // and O2_RESO is overwritten.
    setReal (processor, "CUTOFF", 1234.0f);
    setReal (processor, "WAVE2", 2.0f);
    setReal (processor, "O2_RESO", 0.9f);

    migrateSingleLayerState (processor.parameters);
    const auto once = snapshot (processor);
    migrateSingleLayerState (processor.parameters);
    // The second run must leave every parameter's real value exactly as the first run left it.
    EXPECT_EQ (snapshot (processor), once);
}
