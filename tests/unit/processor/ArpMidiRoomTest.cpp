#include "processor/ZentrikAudioProcessor.h"
#include "support/AllocationCounter.h"
#include "support/FakePlayHead.h"
#include "support/NoteEventLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace
{
// The densest arpeggio there is: every MIDI note held, Chord mode, 1/64 at 400 BPM, gate 2 steps,
// swing 75 %, no strum, so each step starts 128 notes together and ends the 128 before.
constexpr double tempo = 400.0;
constexpr int chordMode = 14;
constexpr int rate64th = 6;
constexpr double beatsPerStep = 0.25 / 4.0;
// The MIDI room the framework's VST3 wrapper gives the buffer it hands to the processor.
constexpr int vst3WrapperMidiBytes = 2048;

struct DenseCase
{
    double sampleRate;
    int announcedBlock; // what prepareToPlay is told
    int block;          // what the host then sends
    bool loop;          // a reported loop one sample longer than the shortest one followed
};

std::string describe (const DenseCase& c)
{
    return std::to_string ((int) c.sampleRate) + " Hz, prepared for " + std::to_string (c.announcedBlock)
           + ", blocks of " + std::to_string (c.block) + (c.loop ? ", followed loop" : ", no loop");
}

class ArpMidiRoomTest : public ::testing::TestWithParam<DenseCase>
{
protected:
    void set (const juce::String& id, float value)
    {
        auto* parameter = processor.parameters.getParameter (id);
        ASSERT_NE (parameter, nullptr) << id;
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    // Plays `numBlocks` host blocks into one reused MIDI buffer, as the VST3 wrapper does, and
    // returns the allocations made inside processBlock.
    std::size_t play (int numBlocks, const DenseCase& c, bool keysDown, bool keysUp)
    {
        std::size_t allocations = 0;
        for (int b = 0; b < numBlocks; ++b)
        {
            hostMidi.clear();
            if (keysDown && b == 0)
                for (int note = 0; note < 128; ++note)
                    hostMidi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
            if (keysUp && b == 0)
                for (int note = 0; note < 128; ++note)
                    hostMidi.addEvent (juce::MidiMessage::noteOff (1, note), 0);

            {
                AllocationCounter counter;
                processor.processBlock (audio, hostMidi);
                allocations += counter.count();
            }
            log.add (hostMidi, elapsed);
            elapsed += c.block;

            *transport.ppq += c.block / samplesPerBeat;
            if (transport.loop && *transport.ppq >= transport.loop->ppqEnd)
            {
                const double length = transport.loop->ppqEnd - transport.loop->ppqStart;
                *transport.ppq = transport.loop->ppqStart + std::fmod (*transport.ppq - transport.loop->ppqStart, length);
            }
        }
        return allocations;
    }

    ZentrikAudioProcessor processor;
    FakePlayHead transport;
    juce::AudioBuffer<float> audio;
    juce::MidiBuffer hostMidi;
    NoteEventLog log;
    std::int64_t elapsed = 0;
    double samplesPerBeat = 0.0;
};
} // namespace

// Fault: the reserved MIDI storage was a fixed 64 KB (96 KB once the framework rounds it up), while
// 128 held notes at 1/64 and 400 BPM put about 9,300 events (84 KB) into a block of 16,384 samples,
// and 18,700 to 20,400 (up to 183 KB) when the host follows a loop just longer than a step: the
// host's buffer grew inside processBlock. The storage is sized
// from the sample rate and the announced block; a block larger than announced writes no more than
// the storage holds and still ends every note it started.
TEST_P (ArpMidiRoomTest, DenseChordNeverAllocatesAndEndsEveryNote)
{
    const auto c = GetParam();
    samplesPerBeat = 60.0 / tempo * c.sampleRate;
    const double stepSamples = beatsPerStep * samplesPerBeat;
    const double loopSamples = ArpEngine::shortestFollowedLoopSeconds() * c.sampleRate + 1.0;

    processor.prepareToPlay (c.sampleRate, c.announcedBlock);
    processor.setPlayHead (&transport);
    set ("ARP_ON", 1.0f);
    set ("ARP_SYNC", 1.0f);
    set ("ARP_MODE", (float) chordMode);
    set ("ARP_RATE", (float) rate64th);
    set ("ARP_GATE", 2.0f);
    set ("ARP_SWING", 75.0f);
    set ("ARP_STRUM", 0.0f);

    audio.setSize (2, c.block);
    hostMidi.ensureSize (vst3WrapperMidiBytes);
    transport.bpm = tempo;
    transport.playing = true;
    transport.ppq = 4.0;
    if (c.loop)
    {
        // Half a sample before a swung step, which comes half a step late: each pass holds that step
        // and the next, two chords a pass.
        const double loopStart = 4.0 + 1.5 * beatsPerStep - 0.5 / samplesPerBeat;
        transport.loop = juce::AudioPlayHead::LoopPoints { loopStart, loopStart + loopSamples / samplesPerBeat };
        transport.ppq = loopStart;
    }

    // Half a second with the chord held (eight blocks at least), then the keys go up and the last
    // notes end.
    const int heldBlocks = juce::jmax (8, (int) (0.5 * c.sampleRate / c.block));
    const int releaseBlocks = juce::jmax (3, (int) (4.0 * stepSamples / c.block) + 2);
    const auto allocations = play (heldBlocks, c, true, false) + play (releaseBlocks, c, false, true);
    EXPECT_EQ (allocations, 0u) << describe (c);

    const auto balance = log.balance();
    EXPECT_TRUE (balance.open.empty()) << describe (c) << ": " << balance.open.size() << " notes hang";
    EXPECT_EQ (balance.faults, 0) << describe (c);

    // Within the announced size nothing is left out: each step played its whole chord, two steps
    // each pass of the loop.
    if (c.block <= c.announcedBlock)
    {
        const double heldSamples = (double) heldBlocks * c.block;
        const double steps = c.loop ? 2.0 * std::floor (heldSamples / loopSamples) : std::floor (heldSamples / stepSamples);
        EXPECT_GE ((double) log.ons().size(), 128.0 * (steps - 2.0)) << describe (c);
    }
}

INSTANTIATE_TEST_SUITE_P (Table, ArpMidiRoomTest,
                          ::testing::Values (DenseCase { 48000.0, 16384, 16384, true },
                                             DenseCase { 48000.0, 16384, 16384, false },
                                             DenseCase { 44100.0, 16384, 16384, true },
                                             DenseCase { 44100.0, 16384, 16384, false },
                                             DenseCase { 48000.0, 4096, 4096, true },
                                             DenseCase { 48000.0, 512, 512, true },
                                             DenseCase { 48000.0, 32, 32, true },
                                             DenseCase { 48000.0, 1, 1, true },
                                             DenseCase { 48000.0, 512, 16384, true },
                                             DenseCase { 44100.0, 1024, 65536, false }),
                          [] (const ::testing::TestParamInfo<DenseCase>& param)
                          {
                              const auto& c = param.param;
                              return std::to_string ((int) c.sampleRate) + "Hz_prepared" + std::to_string (c.announcedBlock)
                                     + "_blocks" + std::to_string (c.block) + (c.loop ? "_loop" : "_noLoop");
                          });

// Fault: the storage went to the host's buffer only when the buffer's data did not sit where the
// storage handed over before did, and before anything was handed over that place was a null
// pointer, which is also where the data of a buffer that never held an event sits (the standalone
// player's, before its first event). Such a buffer was left with no room, and the on-screen keys
// and the arpeggio grew it inside processBlock.
TEST (ArpMidiRoomEmptyHostBuffer, KeysAndArpeggioIntoABufferThatNeverHeldAnEventNeverAllocate)
{
    for (const bool arpeggiate : { false, true })
        for (const int block : { 1, 32, 512, 4096, 16384 })
        {
            ZentrikAudioProcessor processor;
            processor.prepareToPlay (48000.0, block);

            const auto set = [&processor] (const char* id, float value)
            {
                auto* parameter = processor.parameters.getParameter (id);
                parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
            };
            if (arpeggiate)
            {
                set ("ARP_ON", 1.0f);
                set ("ARP_MODE", (float) chordMode);
                set ("ARP_RATE", (float) rate64th);
                set ("ARP_GATE", 2.0f);
                set ("ARP_STRUM", 0.0f);
            }

            for (int note = 0; note < 128; ++note)
                processor.keyboardState.noteOn (1, note, 0.8f);

            juce::AudioBuffer<float> audio (2, block);
            juce::MidiBuffer hostMidi; // no storage, as no event has gone into it yet
            NoteEventLog log;
            std::size_t allocations = 0;
            const int blocks = juce::jmax (4, 24000 / block);
            for (int b = 0; b < 2 * blocks; ++b)
            {
                if (b == blocks)
                    for (int note = 0; note < 128; ++note)
                        processor.keyboardState.noteOff (1, note, 0.0f);
                hostMidi.clear();
                {
                    AllocationCounter counter;
                    processor.processBlock (audio, hostMidi);
                    allocations += counter.count();
                }
                log.add (hostMidi, (std::int64_t) b * block);
            }

            const auto context = std::string (arpeggiate ? "arpeggio" : "direct") + ", blocks of " + std::to_string (block);
            EXPECT_EQ (allocations, 0u) << context;
            EXPECT_GE (log.ons().size(), 128u) << context;
            EXPECT_TRUE (log.balance().open.empty()) << context;
        }
}
