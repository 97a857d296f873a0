// A host may place an event before the block's first sample (a negative offset), for what
// happened between two blocks. It plays at the first sample: a note-off placed so ends its note
// as one at the first sample does, with the arpeggiator and sequencer off.
#include "host/PreparedPluginTest.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
constexpr int note = 60;
using HostEventOffsetTest = hosttest::PreparedPluginTest;
} // namespace

TEST_F (HostEventOffsetTest, EventsBeforeTheBlockPlayAtItsFirstSample)
{
    struct Case
    {
        const char* what;
        juce::MidiMessage noteEnd; // in the block after the note-on
        int sample;
    };
    const Case cases[] {
        { "a note-off at the first sample", juce::MidiMessage::noteOff (1, note), 0 },
        { "a note-off one sample before", juce::MidiMessage::noteOff (1, note), -1 },
        { "a note-off 300 samples before", juce::MidiMessage::noteOff (1, note), -300 },
        { "a note-on of velocity 0 one sample before", juce::MidiMessage::noteOn (1, note, (juce::uint8) 0), -1 },
    };

    constexpr int block = 256;
    constexpr int threeSeconds = 3 * 44100 / block;

    for (const auto& c : cases)
    {
        juce::AudioBuffer<float> buffer (2, block);
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
        buffer.clear();
        plugin->processBlock (buffer, midi);
        ASSERT_GT (buffer.getMagnitude (0, 0, block), 0.0f) << c.what;

        midi.clear();
        midi.addEvent (c.noteEnd, c.sample);

        float lateLoudest = 0.0f;
        for (int i = 0; i < threeSeconds; ++i)
        {
            buffer.clear();
            plugin->processBlock (buffer, midi);
            midi.clear();
            if (i >= threeSeconds - 20)
                lateLoudest = juce::jmax (lateLoudest, buffer.getMagnitude (0, 0, block), buffer.getMagnitude (1, 0, block));
        }
        EXPECT_LT (lateLoudest, 1.0e-3f) << c.what << ": the note still sounds after 3 s";

        // Whatever the case left behind ends before the next.
        midi.addEvent (juce::MidiMessage::allSoundOff (1), 0);
        plugin->processBlock (buffer, midi);
    }
}
