#include "processor/MidiBytes.h"

#include <gtest/gtest.h>
#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

// The audio path copies and filters whole MIDI buffers (the arpeggiator's and sequencer's pass-
// through, the on-screen keyboard merge, the switch-over note-offs). MidiBuffer::addEvent searches
// from the buffer's start for every event, so a host's block of thousands of controllers cost the
// square of its length; the run writers look from where the last event went instead. They must
// place every event exactly where addEvent would.
namespace
{
// A buffer of `count` events of random kinds (notes, controllers, SysEx of any length) at random,
// often equal, positions, some of them negative.
juce::MidiBuffer randomEvents (juce::Random& random, int count)
{
    juce::MidiBuffer midi;
    for (int i = 0; i < count; ++i)
    {
        const int position = random.nextInt (40) - 5;
        if (random.nextInt (8) == 0)
        {
            std::vector<juce::uint8> sysex ((size_t) random.nextInt (300));
            for (auto& byte : sysex)
                byte = (juce::uint8) random.nextInt (128);
            midi.addEvent (juce::MidiMessage::createSysExMessage (sysex.data(), (int) sysex.size()), position);
        }
        else
        {
            const juce::uint8 bytes[3] { (juce::uint8) (0x80 + random.nextInt (0x60)), (juce::uint8) random.nextInt (128),
                                         (juce::uint8) random.nextInt (128) };
            midi.addEvent (bytes, 3, position);
        }
    }
    return midi;
}

std::vector<juce::uint8> bytesOf (const juce::MidiBuffer& midi) { return { midi.data.begin(), midi.data.end() }; }
} // namespace

TEST (MidiEventRunTest, MergesPlaceEveryEventWhereTheFrameworkWould)
{
    juce::Random random (74);
    for (int round = 0; round < 300; ++round)
    {
        const auto destination = randomEvents (random, random.nextInt (60));
        const auto source = randomEvents (random, random.nextInt (60));

        auto byFramework = destination;
        for (const auto metadata : source)
            byFramework.addEvent (metadata.data, metadata.numBytes, metadata.samplePosition);

        auto inRuns = destination;
        midibytes::appendMidiEvents (inRuns, source);
        ASSERT_EQ (bytesOf (inRuns), bytesOf (byFramework)) << "round " << round;

        // Filtering the notes out keeps every other event in its place.
        auto filtered = byFramework;
        juce::MidiBuffer scratch;
        midibytes::removeNoteEvents (filtered, scratch);
        juce::MidiBuffer expected;
        for (const auto metadata : byFramework)
            if (! midibytes::isNoteEvent (metadata.data, metadata.numBytes))
                expected.addEvent (metadata.data, metadata.numBytes, metadata.samplePosition);
        ASSERT_EQ (bytesOf (filtered), bytesOf (expected)) << "round " << round;

        // So does taking out what is longer than a channel message.
        auto shortOnly = byFramework;
        midibytes::removeLongEvents (shortOnly, scratch);
        juce::MidiBuffer expectedShort;
        for (const auto metadata : byFramework)
            if (metadata.numBytes <= 3)
                expectedShort.addEvent (metadata.data, metadata.numBytes, metadata.samplePosition);
        ASSERT_EQ (bytesOf (shortOnly), bytesOf (expectedShort)) << "round " << round;
    }
}
