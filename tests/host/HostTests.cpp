// Loads the built VST3 bundle through the framework's own VST3 hosting and drives it the way a
// host does: scan, instantiate, query buses, activate, and render blocks with MIDI.
#include "host/PluginLoader.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>
#include <memory>

namespace
{
using hosttest::bundlePath;
using hosttest::findPlugin;
using hosttest::loadPlugin;

bool allFinite (const juce::AudioBuffer<float>& buffer)
{
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (ch, i)))
                return false;
    return true;
}
} // namespace

TEST (HostTest, DescriptionSeenByTheHost)
{
    ASSERT_TRUE (juce::File (bundlePath).isDirectory()) << bundlePath;
    auto description = findPlugin();
    ASSERT_NE (description, nullptr);

    EXPECT_EQ (description->name, "Corvane 74");
    EXPECT_EQ (description->pluginFormatName, "VST3");
    EXPECT_EQ (description->category, "Instrument|Synth");
    EXPECT_EQ (description->version, "1.0.0");
    EXPECT_TRUE (description->isInstrument);
    EXPECT_EQ (description->numInputChannels, 0);
    EXPECT_EQ (description->numOutputChannels, 2);
}

TEST (HostTest, BusesMidiAndTail)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);

    EXPECT_EQ (plugin->getName(), "Corvane 74");
    EXPECT_EQ (plugin->getBusCount (true), 0);
    ASSERT_EQ (plugin->getBusCount (false), 1);
    EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (plugin->getBus (false, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());

    juce::AudioProcessor::BusesLayout layout;
    layout.outputBuses.add (juce::AudioChannelSet::mono());
    EXPECT_TRUE (plugin->checkBusesLayoutSupported (layout));
    layout.outputBuses.getReference (0) = juce::AudioChannelSet::create5point1();
    EXPECT_FALSE (plugin->checkBusesLayoutSupported (layout));

    plugin->prepareToPlay (48000.0, 512);
    EXPECT_NEAR (plugin->getTailLengthSeconds(), 3.0, 1.0e-3);
    plugin->releaseResources();
}

TEST (HostTest, SilenceAndMidiGiveFiniteOutputAtEveryRateAndBlockSize)
{
    const double rates[] { 44100.0, 48000.0, 96000.0 };
    const int blockSizes[] { 0, 1, 31, 32, 33, 64, 256, 511, 512, 513, 1000, 2048, 4096 };

    // A VST3 host promises never to exceed the maximum block it announced in setupProcessing
    // (the framework's wrapper sizes its buffers by it), so announce the largest block played.
    // Blocks beyond the prepared size are covered on the processor itself.
    constexpr int preparedBlock = 4096;

    for (const auto rate : rates)
    {
        auto plugin = loadPlugin (rate, preparedBlock);
        ASSERT_NE (plugin, nullptr);
        plugin->enableAllBuses();
        plugin->prepareToPlay (rate, preparedBlock);

        float loudest = 0.0f;
        int noteIndex = 0;
        for (const auto size : blockSizes)
        {
            for (int repeat = 0; repeat < 3; ++repeat)
            {
                juce::AudioBuffer<float> buffer (2, size);
                buffer.clear();
                juce::MidiBuffer midi;
                if (repeat == 0)
                {
                    const int note = 48 + (noteIndex++ % 24);
                    midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
                    midi.addEvent (juce::MidiMessage::noteOff (1, note - 1), juce::jmax (0, size / 2));
                    midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, 90), 0);
                }

                plugin->processBlock (buffer, midi);
                ASSERT_TRUE (allFinite (buffer)) << "rate " << rate << " block " << size;
                for (int ch = 0; ch < 2; ++ch)
                    if (size > 0)
                        loudest = juce::jmax (loudest, buffer.getMagnitude (ch, 0, size));
            }
        }

        EXPECT_GT (loudest, 0.0f) << "MIDI produced no sound at " << rate;
        EXPECT_LE (loudest, 1.0f) << "the soft clipper bounds the output";

        // Silence in, nothing held: a long stretch of empty blocks stays finite.
        juce::MidiBuffer allOff;
        allOff.addEvent (juce::MidiMessage::allNotesOff (1), 0);
        for (int i = 0; i < 200; ++i)
        {
            juce::AudioBuffer<float> buffer (2, preparedBlock);
            buffer.clear();
            plugin->processBlock (buffer, allOff);
            allOff.clear();
            ASSERT_TRUE (allFinite (buffer));
        }
        plugin->releaseResources();
    }
}

// The host asks for the instrument's own window (not the framework's generic one) and gets its
// fixed size; closing and reopening it leaves the instance working.
TEST (HostTest, EditorIsTheInstrumentsOwnFixedSizeWindow)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    ASSERT_TRUE (plugin->hasEditor());

    for (int i = 0; i < 3; ++i)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditor());
        ASSERT_NE (editor, nullptr);
        EXPECT_EQ (editor->getWidth(), 1436);
        EXPECT_EQ (editor->getHeight(), 802);
    }

    plugin->prepareToPlay (48000.0, 256);
    juce::AudioBuffer<float> buffer (2, 256);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, 0.8f), 0);
    plugin->processBlock (buffer, midi);
    EXPECT_GT (buffer.getMagnitude (0, 256), 0.0f);
    plugin->releaseResources();
}
