// Sample rates no audio interface runs at, asked for by a host when it activates the instance (a
// damaged project, a host's arithmetic gone wrong): the instance still plays, its output finite.
#include "host/LayoutHolder.h"
#include "host/PluginLoader.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>
#include <limits>
#include <utility>

namespace
{
bool allFinite (const juce::AudioBuffer<float>& buffer)
{
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (ch, i)))
                return false;
    return true;
}
} // namespace

TEST (HostSampleRateTest, RatesNoInterfaceRunsAtStillGiveAPlayingInstrument)
{
    constexpr auto nan = std::numeric_limits<double>::quiet_NaN();
    constexpr auto infinity = std::numeric_limits<double>::infinity();
    const std::pair<const char*, double> cases[] {
        { "1,309 kHz", 1309000.0 },
        { "1,310 kHz", 1310000.0 },
        { "4 MHz", 4.0e6 },
        { "1e300 Hz", 1.0e300 },
        { "not a number", nan },
        { "infinity", infinity },
        { "minus infinity", -infinity },
        { "-44.1 kHz", -44100.0 },
        { "2 Hz", 2.0 },
    };

    hosttest::LayoutHolder layout;
    const auto reverbMix = layout.tree.getParameter ("REV_MIX")->getParameterIndex();
    constexpr int block = 512;

    for (const auto& [what, rate] : cases)
    {
        auto plugin = hosttest::loadPlugin();
        ASSERT_NE (plugin, nullptr);
        plugin->enableAllBuses();
        // The reverb runs: its lines are sized from the rate.
        plugin->getParameters()[reverbMix]->setValueNotifyingHost (0.5f);
        plugin->prepareToPlay (rate, block);

        float loudest = 0.0f;
        for (int i = 0; i < 40; ++i)
        {
            juce::AudioBuffer<float> buffer (2, block);
            buffer.clear();
            juce::MidiBuffer midi;
            if (i == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
            plugin->processBlock (buffer, midi);
            ASSERT_TRUE (allFinite (buffer)) << what;
            loudest = juce::jmax (loudest, buffer.getMagnitude (0, block));
        }
        EXPECT_GT (loudest, 0.0f) << what;
        EXPECT_LE (loudest, 1.0f) << what;
        plugin->releaseResources();
    }
}
