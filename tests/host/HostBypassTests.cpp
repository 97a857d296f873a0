// The host bypasses the instrument while notes are held: bypassed blocks are silent, and nothing
// that the MIDI sent meanwhile released sounds again once the bypass ends.
#include "host/PluginLoader.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
using hosttest::bundlePath;
using hosttest::loadPlugin;

constexpr double sampleRate = 48000.0;
// The default envelope's release: snapped (exponential), from the sustain level of 0.7 to its end
// level of 0.0001 in ln (0.7 / 0.0001) fifths of the 0.4 s release time.
const double releaseSeconds = std::log (0.7 / 0.0001) * 0.4 / 5.0;
constexpr double releaseSlackSeconds = 0.05;
const float silenceLevel = juce::Decibels::decibelsToGain (-90.0f);
const float soundingLevel = juce::Decibels::decibelsToGain (-40.0f);

// The two ways a host bypasses a VST3: a framework host calls processBlockBypassed (which sets the
// plug-in's bypass parameter), a DAW automates that parameter and keeps calling process.
enum class Route
{
    bypassedCall,
    bypassParameter
};

const char* routeName (Route route) { return route == Route::bypassedCall ? "processBlockBypassed" : "bypass parameter"; }

std::vector<juce::MidiMessage> onEveryChannel (int controller)
{
    std::vector<juce::MidiMessage> result;
    for (int channel = 1; channel <= 16; ++channel)
        result.push_back (juce::MidiMessage::controllerEvent (channel, controller, 0));
    return result;
}

std::vector<juce::MidiMessage> operator+ (std::vector<juce::MidiMessage> a, const std::vector<juce::MidiMessage>& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}

juce::MidiMessage on (int note, int channel = 1) { return juce::MidiMessage::noteOn (channel, note, (juce::uint8) 100); }
juce::MidiMessage off (int note, int channel = 1) { return juce::MidiMessage::noteOff (channel, note); }
juce::MidiMessage pedal (bool down) { return juce::MidiMessage::controllerEvent (1, 64, down ? 127 : 0); }

class BypassRig
{
public:
    BypassRig (std::unique_ptr<juce::AudioPluginInstance> pluginIn, int blockSizeIn, Route routeIn)
        : plugin (std::move (pluginIn)), blockSize (blockSizeIn), route (routeIn)
    {
    }

    // Renders at least `seconds` in whole blocks, the messages at the start of the first block.
    // Returns the loudest sample.
    float play (double seconds, bool bypassed, const std::vector<juce::MidiMessage>& messages = {})
    {
        juce::MidiBuffer midi;
        for (const auto& message : messages)
            midi.addEvent (message, 0);

        if (route == Route::bypassParameter)
            plugin->getBypassParameter()->setValue (bypassed ? 1.0f : 0.0f);

        float loudest = 0.0f;
        const auto blocks = (int) std::ceil (seconds * sampleRate / blockSize);
        for (int b = 0; b < blocks; ++b)
        {
            juce::AudioBuffer<float> buffer (2, blockSize);
            buffer.clear();
            if (bypassed && route == Route::bypassedCall)
                plugin->processBlockBypassed (buffer, midi);
            else
                plugin->processBlock (buffer, midi);
            midi.clear();

            for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
                loudest = juce::jmax (loudest, buffer.getMagnitude (ch, 0, blockSize));
        }
        return loudest;
    }

    std::unique_ptr<juce::AudioPluginInstance> plugin;
    const int blockSize;
    const Route route;
};
} // namespace

TEST (HostBypassTest, NothingReleasedDuringTheBypassSoundsAfterIt)
{
    struct Case
    {
        const char* name;
        std::vector<juce::MidiMessage> before, during, after;
        bool heldThrough; // a key still down when the bypass ends sounds on until released
    };

    const Case cases[] {
        { "note-off", { on (60), on (64, 5) }, { off (60), off (64, 5) }, {}, false },
        { "sustain pedal up", { pedal (true), on (60), on (64), on (67), off (60), off (64), off (67) }, { pedal (false) }, {}, false },
        { "all notes off", { on (60), on (64, 5) }, onEveryChannel (123), {}, false },
        { "all sound off", { on (60), on (64, 5) }, onEveryChannel (120), {}, false },
        { "all notes off and all sound off", { on (60), on (64, 5) }, onEveryChannel (123) + onEveryChannel (120), {}, false },
        { "held through the bypass", { on (60) }, {}, { off (60) }, true },
    };

    for (const int blockSize : { 1, 32, 512, 4096, 24000 })
    {
        for (const auto route : { Route::bypassedCall, Route::bypassParameter })
        {
            for (const auto& c : cases)
            {
                SCOPED_TRACE (testing::Message() << c.name << ", " << routeName (route) << ", block " << blockSize);
                BypassRig rig (loadPlugin (sampleRate, blockSize), blockSize, route);
                ASSERT_NE (rig.plugin, nullptr) << bundlePath;
                ASSERT_NE (rig.plugin->getBypassParameter(), nullptr) << "a VST3 always offers the host a bypass";
                rig.plugin->prepareToPlay (sampleRate, blockSize);

                EXPECT_GT (rig.play (0.2, false, c.before), soundingLevel);
                EXPECT_EQ (rig.play (0.1, true, c.during), 0.0f) << "a bypassed instrument is silent";

                if (c.heldThrough)
                    EXPECT_GT (rig.play (0.1, false), soundingLevel) << "the key is still down";

                rig.play (releaseSeconds + releaseSlackSeconds, false, c.after);
                EXPECT_LT (rig.play (0.2, false), silenceLevel) << "sounds after the release";
                rig.plugin->releaseResources();
            }
        }
    }
}
