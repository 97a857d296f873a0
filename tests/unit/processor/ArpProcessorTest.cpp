#include "processor/ZentrikAudioProcessor.h"
#include "support/AllocationCounter.h"
#include "support/ArpHostGrid.h"
#include "support/FakePlayHead.h"
#include "support/NoteEventLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

// How a host transport comes to play from a position: the arpeggiator has nothing before it to
// continue from, whatever ran before.
enum class TransportStart
{
    afterActivation,  // the host prepared the processor, then pressed Play
    afterArpReset,    // the song plays on and the arpeggiator is switched on
    afterStoppedClock, // the transport was stopped, the free clock played the held key, then Play
    afterSwungClock    // the same with swing on, stopped while the free clock's swung step was due
};

const char* nameOf (TransportStart start)
{
    switch (start)
    {
        case TransportStart::afterActivation: return "after activation";
        case TransportStart::afterArpReset: return "after an arp reset";
        case TransportStart::afterStoppedClock: return "after the stopped free clock";
        case TransportStart::afterSwungClock: return "after the stopped free clock, swing 62 %";
    }
    return "?";
}

class ArpProcessorTest : public ::testing::Test
{
protected:
    void SetUp() override { processor.prepareToPlay (sampleRate, blockSize); }
    void TearDown() override { processor.setPlayHead (nullptr); }

    void set (const juce::String& id, float value)
    {
        auto* parameter = processor.parameters.getParameter (id);
        ASSERT_NE (parameter, nullptr) << id;
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    // One block; the MIDI the synthesiser received is logged and returned.
    juce::MidiBuffer render (juce::MidiBuffer input = {})
    {
        juce::AudioBuffer<float> audio (2, blockSize);
        processor.processBlock (audio, input);
        log.add (input, elapsed);
        elapsed += blockSize;
        return input;
    }

    static juce::MidiBuffer key (int note, bool down, int channel = 1, int sample = 0)
    {
        juce::MidiBuffer midi;
        midi.addEvent (down ? juce::MidiMessage::noteOn (channel, note, (juce::uint8) 100)
                            : juce::MidiMessage::noteOff (channel, note),
                       sample);
        return midi;
    }

    // Whether a voice still holds this note down (started and not yet released).
    bool keyDown (int note)
    {
        for (int i = 0; i < processor.synth.getNumVoices(); ++i)
            if (auto* voice = processor.synth.getVoice (i))
                if (voice->isKeyDown() && voice->getCurrentlyPlayingNote() == note)
                    return true;
        return false;
    }

    int voicesKeyDown()
    {
        int count = 0;
        for (int i = 0; i < processor.synth.getNumVoices(); ++i)
            if (auto* voice = processor.synth.getVoice (i))
                count += voice->isKeyDown() ? 1 : 0;
        return count;
    }

    // ---- the arpeggiator on a host transport ----

    // Host sync with one key held: the key lies stepKeyOffset above the grid's base note and step s
    // is transposed by s - stepKeyOffset, so every note names the pattern step that played it.
    static constexpr int stepKeyOffset = 8;

    void followHostTransport (double rate, int maxBlock, int arpRate, int length, double tempo = 120.0)
    {
        hostRate = rate;
        hostTempo = tempo;
        processor.prepareToPlay (rate, maxBlock);
        processor.setPlayHead (&hostTransport);
        hostTransport.bpm = hostTempo;
        set ("ARP_ON", 1.0f);
        set ("ARP_SYNC", 1.0f);
        set ("ARP_RATE", (float) arpRate);
        set ("ARP_LEN", (float) length);
        set ("ARP_GATE", 0.05f);
        for (int s = 0; s < ArpSettings::numSteps; ++s)
            set ("ARP_T" + juce::String (s + 1), (float) (s - stepKeyOffset));
    }

    double samplesPerHostBeat() const { return 60.0 / hostTempo * hostRate; }

    // One host block at a song position; the MIDI the synthesiser received is logged.
    void hostBlock (int numSamples, double position, bool playing, juce::MidiBuffer input = {})
    {
        hostTransport.ppq = position;
        hostTransport.playing = playing;
        hostAudio.setSize (2, numSamples, false, false, true);
        processor.processBlock (hostAudio, input);
        log.add (input, elapsed);
        elapsed += numSamples;
    }

    // Brings the transport to its first block at `position` in the given way; the log then starts
    // at that block, which holds the key. `stepSamples` is the length of a step.
    juce::MidiBuffer startTransport (TransportStart how, double position, int block, int maxBlock, double stepSamples = 0.0)
    {
        const auto heldKey = key (arpgrid::baseNote + stepKeyOffset, true);
        switch (how)
        {
            case TransportStart::afterActivation:
                processor.releaseResources();
                processor.prepareToPlay (hostRate, maxBlock);
                break;
            case TransportStart::afterArpReset:
                set ("ARP_ON", 0.0f);
                hostBlock (block, position - block / samplesPerHostBeat(), true);
                set ("ARP_ON", 1.0f);
                break;
            case TransportStart::afterStoppedClock:
                hostBlock (block, position, false, heldKey);
                break;
            case TransportStart::afterSwungClock:
            {
                // The free clock plays step 0 at once and step 1 swung by 24 % of a step: the
                // transport starts half way through that delay, in blocks of `block` at most.
                const auto stopped = (std::int64_t) std::ceil (stepSamples * (1.0 + 0.12));
                for (std::int64_t done = 0; done < stopped; done += block)
                    hostBlock ((int) std::min<std::int64_t> (block, stopped - done), position, false,
                               done == 0 ? heldKey : juce::MidiBuffer {});
                break;
            }
        }
        log = {};
        elapsed = 0;
        return heldKey;
    }

    // Plays the transport on from `position` for `numSamples` in blocks of `block`.
    void playFrom (double position, std::int64_t numSamples, int block, juce::MidiBuffer firstInput = {})
    {
        for (std::int64_t done = 0; done < numSamples; done += block)
            hostBlock ((int) std::min<std::int64_t> (block, numSamples - done), position + (double) done / samplesPerHostBeat(),
                       true, done == 0 ? firstInput : juce::MidiBuffer {});
    }

    std::vector<arpgrid::PlayedStep> playedSteps() const
    {
        std::vector<arpgrid::PlayedStep> played;
        for (const auto& on : log.ons())
            played.push_back ({ on.sample, on.note });
        return played;
    }

    double hostTempo = 120.0;
    double hostRate = sampleRate;
    FakePlayHead hostTransport;
    juce::AudioBuffer<float> hostAudio { 2, 4096 };

    ZentrikAudioProcessor processor;
    NoteEventLog log;
    std::int64_t elapsed = 0;
};
} // namespace

TEST_F (ArpProcessorTest, SettingsComeFromTheParameters)
{
    const ArpSettings defaults;
    const auto fresh = processor.readArpSettings();
    EXPECT_EQ (fresh.rate, defaults.rate);
    EXPECT_EQ (fresh.sync, defaults.sync);
    EXPECT_EQ (fresh.scale, defaults.scale);
    EXPECT_EQ (fresh.stepDegrees, defaults.stepDegrees);
    EXPECT_EQ (fresh.stepTypes, defaults.stepTypes);
    EXPECT_FLOAT_EQ (fresh.gate, defaults.gate);
    EXPECT_FLOAT_EQ (fresh.strum, defaults.strum);

    set ("ARP_RATE", 13.0f);
    set ("ARP_MODE", 14.0f);
    set ("ARP_OCT", 4.0f);
    set ("ARP_SYNC", 2.0f);
    set ("ARP_VEL", 77.0f);
    set ("ARP_TRANSPOSE", -7.0f);
    set ("ARP_LEN", 5.0f);
    set ("ARP_SOURCE", 2.0f);
    set ("ARP_CHORD", 25.0f);
    set ("ARP_RUN", 8.0f);
    set ("ARP_ROOTTOP", 1.0f);
    set ("ARP_LATCH", 1.0f);
    set ("ARP_PLAY", 1.0f);
    set ("ARP_SWING", 66.0f);
    set ("ARP_GATE", 1.5f);
    set ("ARP_P3", 3.0f);
    set ("ARP_T16", -12.0f);
    set ("ARP_D10", -24.0f);

    const auto s = processor.readArpSettings();
    EXPECT_EQ (s.rate, 13);
    EXPECT_EQ (s.mode, 14);
    EXPECT_EQ (s.octaves, 4);
    EXPECT_EQ (s.sync, 2);
    EXPECT_EQ (s.velocity, 77);
    EXPECT_EQ (s.transpose, -7);
    EXPECT_EQ (s.length, 5);
    EXPECT_EQ (s.source, 2);
    EXPECT_EQ (s.chord, 25);
    EXPECT_EQ (s.figure, 8);
    EXPECT_TRUE (s.rootOnTop);
    EXPECT_TRUE (s.latch);
    EXPECT_EQ (s.play, 1);
    EXPECT_NEAR (s.swing, 66.0f, 1.0e-3f);
    EXPECT_NEAR (s.gate, 1.5f, 1.0e-3f);
    EXPECT_EQ (s.stepTypes[2], arpStepTie);
    EXPECT_EQ (s.stepTransposes[15], -12);
    EXPECT_EQ (s.stepDegrees[9], -24);

    // A value that is not a number falls back to the record's default.
    processor.arpParams[3]->store (std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ (processor.readArpSettings().gate, defaults.gate);
}

TEST_F (ArpProcessorTest, HeldKeysAreArpeggiatedInsteadOfPlayed)
{
    set ("ARP_ON", 1.0f);
    set ("ARP_SYNC", 0.0f);

    juce::MidiBuffer keys = key (64, true);
    keys.addEvent (juce::MidiMessage::noteOn (7, 60, (juce::uint8) 90), 3);
    keys.addEvent (juce::MidiMessage::controllerEvent (1, 1, 127), 5);
    render (keys);
    for (int block = 1; block < 12; ++block)
        render();

    // 1/16 at 120 BPM and 48 kHz: a step every 6000 samples, on channel 1.
    EXPECT_EQ (log.onNotes(), (std::vector<int> { 60, 64 }));
    EXPECT_EQ (log.onSamples(), (std::vector<std::int64_t> { 0, 6000 }));
    EXPECT_FLOAT_EQ (processor.voiceShared.modWheel.load(), 1.0f);
    EXPECT_EQ (processor.arpEngine.poolSize.load(), 2);
}

// Fault: keys held while "ARP_ON" or "SEQ_ON" was switched on had started voices directly, and
// their note-offs were then taken away: the voices hung. They are now released at the switch.
TEST_F (ArpProcessorTest, SwitchingATakerOnReleasesDirectVoices)
{
    for (const auto* takerId : { "ARP_ON", "SEQ_ON" })
    {
        ZentrikAudioProcessor fresh;
        fresh.prepareToPlay (sampleRate, blockSize);
        juce::AudioBuffer<float> audio (2, blockSize);

        juce::MidiBuffer midi = key (60, true, 3);
        midi.addEvent (juce::MidiMessage::noteOn (1, 67, (juce::uint8) 100), 10);
        fresh.processBlock (audio, midi);

        auto* taker = fresh.parameters.getParameter (takerId);
        taker->setValueNotifyingHost (1.0f);
        midi.clear();
        fresh.processBlock (audio, midi);

        NoteEventLog switchBlock;
        switchBlock.add (midi, 0);
        int releases = 0;
        for (const auto& event : switchBlock.events)
            releases += (! event.on && event.sample == 0
                         && ((event.note == 60 && event.channel == 3) || (event.note == 67 && event.channel == 1))) ? 1 : 0;
        EXPECT_EQ (releases, 2) << takerId;

        for (int i = 0; i < fresh.synth.getNumVoices(); ++i)
            EXPECT_FALSE (fresh.synth.getVoice (i)->isKeyDown()) << takerId << " voice " << i;

        // The keys' own note-offs, arriving later, change nothing.
        midi = key (60, false, 3);
        fresh.processBlock (audio, midi);
    }
}

// Fault: when the sequencer took over from the arpeggiator, the arpeggiator's reset note-offs came
// after the sequencer's note-ons at the same sample and cut them. The reset now comes first.
TEST_F (ArpProcessorTest, ArpResetComesBeforeTheSequencersFirstNotes)
{
    set ("ARP_ON", 1.0f);
    set ("ARP_SYNC", 0.0f);
    render (key (60, true));
    ASSERT_TRUE (keyDown (60));

    set ("SEQ_ON", 1.0f);
    const auto out = render (key (60, true));

    NoteEventLog switchBlock;
    switchBlock.add (out, 0);
    ASSERT_FALSE (switchBlock.events.empty());
    EXPECT_FALSE (switchBlock.events.front().on);
    EXPECT_EQ (switchBlock.events.front().note, 60);
    EXPECT_EQ (processor.arpEngine.currentStep.load(), -1);

    // Whatever the sequencer started in this block still sounds.
    for (const auto& on : switchBlock.ons())
    {
        if (switchBlock.offAfter (on.note, on.sample) < 0)
        {
            EXPECT_TRUE (keyDown (on.note)) << on.note;
        }
    }
}

// Fault: when the arpeggiator took over from the sequencer, the sequencer's stop note-offs went
// into the arpeggiator's input, which took them as key releases: the sequencer's voices hung.
TEST_F (ArpProcessorTest, SequencerStopReachesTheSynthWhenTheArpTakesOver)
{
    set ("SEQ_ON", 1.0f);
    render (key (60, true)); // Key Trigger: the pattern starts on the key
    ASSERT_GT (voicesKeyDown(), 0);

    set ("SEQ_ON", 0.0f);
    set ("ARP_ON", 1.0f);
    render();

    EXPECT_EQ (voicesKeyDown(), 0);
    EXPECT_TRUE (processor.arpEngine.heldNotes.empty());
    EXPECT_TRUE (log.balance().open.empty());
}

TEST_F (ArpProcessorTest, SwitchingTheArpOffEndsItsNotes)
{
    set ("ARP_ON", 1.0f);
    set ("ARP_SYNC", 0.0f);
    set ("ARP_MODE", 14.0f); // Chord
    set ("ARP_STRUM", 0.0f);
    render (key (60, true));
    render (key (64, true));
    for (int block = 0; block < 12; ++block)
        render();
    ASSERT_GT (voicesKeyDown(), 0);

    set ("ARP_ON", 0.0f);
    render();
    EXPECT_EQ (voicesKeyDown(), 0);
    EXPECT_TRUE (log.balance().open.empty());
    EXPECT_EQ (processor.arpEngine.poolSize.load(), 0);

    // Playing directly again afterwards works as before.
    render (key (62, true));
    EXPECT_TRUE (keyDown (62));
}

TEST_F (ArpProcessorTest, HeldChordAllocatesNothingInAnyMode)
{
    FakePlayHead transport;
    transport.bpm = 128.0;
    processor.setPlayHead (&transport);

    set ("ARP_ON", 1.0f);
    set ("ARP_RATE", 3.0f); // 1/32: many steps per second
    set ("ARP_OCT", 3.0f);
    set ("ARP_HUM_TIME", 0.5f);
    set ("ARP_HUM_VEL", 0.5f);
    set ("ARP_PROB", 0.8f);
    set ("ARP_P4", 3.0f); // a tie
    set ("ARP_P8", 2.0f); // an accent

    // One buffer object, as a host reuses it; its first contents are added before counting.
    juce::MidiBuffer midi;
    for (const int note : { 48, 55, 60, 64, 67 })
        midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
    juce::AudioBuffer<float> audio (2, blockSize);
    processor.processBlock (audio, midi);

    for (int mode = 0; mode < 15; ++mode)
        for (const int variant : { 0, 1, 2, 3 })
        {
            set ("ARP_MODE", (float) mode);
            set ("ARP_SOURCE", (float) (variant % 3));
            set ("ARP_RUN", (float) (variant * 3));
            set ("ARP_PLAY", variant == 3 ? 1.0f : 0.0f);
            set ("ARP_SYNC", (float) (variant % 3));
            transport.playing = variant == 1;
            transport.ppq = 7.0;
            // The playing host loops a beat and wraps inside its blocks.
            transport.loop.reset();
            if (transport.playing)
                transport.loop = juce::AudioPlayHead::LoopPoints { 7.0, 8.0 };

            AllocationCounter counter;
            for (int block = 0; block < 100; ++block)
            {
                midi.clear();
                if (block == 50)
                    midi.addEvent (juce::MidiMessage::noteOn (2, 71, (juce::uint8) 80), 100);
                processor.processBlock (audio, midi);
                *transport.ppq += blockSize * 128.0 / 60.0 / sampleRate;
                if (transport.loop && *transport.ppq >= transport.loop->ppqEnd)
                    *transport.ppq -= transport.loop->ppqEnd - transport.loop->ppqStart;
            }
            EXPECT_EQ (counter.count(), 0u) << "mode " << mode << ", variant " << variant;
        }

    // Fault: a host loop of two samples was followed pass by pass, a note every two samples, more
    // than the reserved MIDI storage holds. Whatever loop the host reports, nothing allocates: the
    // host plays into a 2-sample loop and wraps it inside its blocks, into a MIDI buffer with the
    // 2,048 bytes the framework's VST3 wrapper reserves.
    set ("ARP_MODE", 0.0f);
    set ("ARP_SOURCE", 0.0f);
    set ("ARP_RUN", 0.0f);
    set ("ARP_PLAY", 0.0f);
    set ("ARP_SYNC", 1.0f);
    for (const int block : { 512, 2048, 8192, 16384 })
    {
        processor.prepareToPlay (sampleRate, block);
        juce::AudioBuffer<float> loopAudio (2, block);
        const double samplesPerBeat = 60.0 / *transport.bpm * sampleRate;
        transport.playing = true;
        // Two samples around a step, which each pass of the loop holds.
        transport.loop = juce::AudioPlayHead::LoopPoints { 7.0 - 1.0 / samplesPerBeat, 7.0 + 1.0 / samplesPerBeat };
        transport.ppq = transport.loop->ppqStart - 0.5 * block / samplesPerBeat;

        juce::MidiBuffer hostMidi;
        hostMidi.ensureSize (2048);
        for (const int note : { 48, 55, 60, 64, 67 })
            hostMidi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
        processor.processBlock (loopAudio, hostMidi);

        AllocationCounter counter;
        for (int b = 0; b < 20; ++b)
        {
            hostMidi.clear();
            *transport.ppq += block / samplesPerBeat;
            if (*transport.ppq >= transport.loop->ppqEnd)
                *transport.ppq = transport.loop->ppqStart
                                 + std::fmod ((*transport.ppq - transport.loop->ppqStart) * samplesPerBeat, 2.0) / samplesPerBeat;
            processor.processBlock (loopAudio, hostMidi);
        }
        EXPECT_EQ (counter.count(), 0u) << "2-sample loop, blocks of " << block;
    }

    processor.setPlayHead (nullptr);
}

TEST_F (ArpProcessorTest, DenseArpeggioNeverGrowsTheHostsBuffer)
{
    // Warm up with the arpeggiator off, in the buffer the host then keeps using, as hosts do.
    juce::AudioBuffer<float> audio (2, 8192);
    juce::MidiBuffer midi;
    processor.processBlock (audio, midi);

    set ("ARP_ON", 1.0f);
    set ("ARP_SYNC", 0.0f);
    set ("ARP_MODE", 14.0f); // Chord: every held note on every step
    set ("ARP_RATE", 3.0f);  // 1/32
    set ("ARP_STRUM", 0.0f);

    // Six notes: with the released ones still fading, the 16 voices never run out (stealing a
    // voice is the synthesiser's business, not this test's).
    for (int note = 60; note < 66; ++note)
        midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);

    AllocationCounter counter;
    processor.processBlock (audio, midi);
    processor.processBlock (audio, midi);
    EXPECT_EQ (counter.count(), 0u);
    EXPECT_GE (midi.getNumEvents(), 30); // six notes on and off at each of three steps
}

// Fault: at a loop wrap or a jump back, the step just behind the new position was played at the
// block's first sample whenever it lay within one block, so what sounded depended on the block
// size: with 8192-sample blocks the loop's last step and its first sounded together at every
// wrap, a loop starting between two steps got a note from before its start, and a jump back
// repeated the step just played or put two steps on one sample.
// Fault: a host that rounds its loop end up to a whole sample put it a fraction of a sample after
// the next bar's first step, which sounded with the loop start's step at every wrap (on one sample
// when the host reported the loop, a sample apart when it did not); a jump landing less than a
// sample after a step, from a block that ended just past another, played both a sample apart; a
// reported loop of two samples was followed pass by pass, a note every two samples.
// Every loop and jump of the table, for each way a host cuts its blocks, at every block size:
// each grid step of the song once, on its sample, with its grid index, and nothing else.
TEST_F (ArpProcessorTest, LoopsAndJumpsPlayEachGridStepOnceAtAnyBlockSize)
{
    constexpr int length = 16;
    const int blocks[] { 64, 512, 2048, 4096, 8192 };
    const arpgrid::HostKind kinds[] { arpgrid::HostKind::cutsSilently, arpgrid::HostKind::cutsAndTellsItsLoop,
                                      arpgrid::HostKind::wrapsInsideABlock };

    for (const auto& run : arpgrid::loopsAndJumps (samplesPerHostBeat()))
        for (const auto kind : kinds)
        {
            if (! run.loop.has_value() && kind != arpgrid::HostKind::cutsSilently)
                continue;

            const auto clock = arpgrid::clockOf (run, { sampleRate, 120.0 });
            for (const int block : blocks)
            {
                followHostTransport (clock.sampleRate, block, run.rate, length, clock.tempo);
                set ("ARP_SWING", run.swing);
                set ("O2_ON", 0.0f);
                set ("RELEASE", 0.001f);
                const auto heldKey = startTransport (TransportStart::afterActivation, run.spans.front().from, block, block);

                const auto hostRun = arpgrid::hostBlocks (run, kind, block, samplesPerHostBeat());
                for (size_t b = 0; b < hostRun.size(); ++b)
                {
                    hostTransport.loop.reset();
                    if (const auto& loop = hostRun[b].loop)
                        hostTransport.loop = juce::AudioPlayHead::LoopPoints { loop->start, loop->end };
                    hostBlock (hostRun[b].numSamples, hostRun[b].position, true, b == 0 ? heldKey : juce::MidiBuffer {});
                }
                hostTransport.loop.reset();

                const auto end = arpgrid::runSamples (run, kind, samplesPerHostBeat());
                auto played = playedSteps();
                played.erase (std::remove_if (played.begin(), played.end(), [end] (const auto& step) { return step.sample >= end; }),
                              played.end());
                EXPECT_EQ (played, arpgrid::heardSteps (run, kind, length, clock))
                    << run.name << ", " << arpgrid::nameOf (kind) << ", blocks of " << block;
            }
        }
}

// Fault: a transport start in a block longer than one step played the step before the start too,
// at the block's first sample (two notes on the downbeat, and the take one step off the pattern).
// Fault: with swing, the free clock's swung step still waiting when the transport started sounded
// off the song's grid.
// At a start the first note is the first grid step at or after the position, with its song-grid
// index; only a jump while the transport plays on catches up with the step just behind it.
TEST_F (ArpProcessorTest, TransportStartPlaysTheGridFromItsPosition)
{
    constexpr double rate = 44100.0;
    constexpr int length = 12;
    constexpr int laterStep = 19; // index 7 of the pattern
    const int blocks[] { 1, 32, 512, 1000, 2048, 4096 };
    const int numRates = getArpRateNames().size();
    const TransportStart starts[] { TransportStart::afterActivation, TransportStart::afterArpReset,
                                    TransportStart::afterStoppedClock, TransportStart::afterSwungClock };

    for (int arpRate = 0; arpRate < numRates; ++arpRate)
    {
        const double beatsPerStep = getArpRateBeats (arpRate);
        followHostTransport (rate, 4096, arpRate, length);

        const double positions[] { 0.0, laterStep * beatsPerStep, (laterStep + 1.0 / 3.0) * beatsPerStep };
        for (const int block : blocks)
            for (size_t p = 0; p < std::size (positions); ++p)
            {
                // Each way of starting meets every rate and block size, and every start position.
                const auto how = starts[((size_t) arpRate + p + (size_t) block) % std::size (starts)];
                const double position = positions[p];
                const float swing = how == TransportStart::afterSwungClock ? 62.0f : 50.0f;
                set ("ARP_SWING", swing);

                // Through the second step, in whole blocks.
                const auto twoSteps = (std::int64_t) (2.0 * beatsPerStep * samplesPerHostBeat()) + 2;
                const auto secondStep = arpgrid::gridFromStart (position, twoSteps, arpRate, length, samplesPerHostBeat(), swing)[1].sample;
                const auto numSamples = (secondStep / block + 1) * block;

                const auto heldKey = startTransport (how, position, block, 4096, beatsPerStep * samplesPerHostBeat());
                playFrom (position, numSamples, block, heldKey);

                EXPECT_EQ (playedSteps(), arpgrid::gridFromStart (position, numSamples, arpRate, length, samplesPerHostBeat(), swing))
                    << getArpRateNames()[arpRate] << ", blocks of " << block << ", from beat " << position << ", "
                    << nameOf (how);
            }
    }
}

// Fault: when the song came to rest in a host loop too short to follow, a note tied on into the
// next steps never got its note-off: no later step came to end it, even after the key went up.
// The host plays a loop of 200 samples around a step whose next step is a tie, wrapping inside its
// blocks or cutting them at the loop end; the key goes up after a second. Every note ends.
TEST_F (ArpProcessorTest, TiedNoteEndsWhenTheSongRestsInAShortLoop)
{
    constexpr double loopSamples = 200.0;
    const int blocks[] { 1, 32, 512, 4096, 8192 }; // a step of 1/16 at 120 BPM lasts 6,000 samples
    for (const bool wrapsInside : { true, false })
        for (const int block : blocks)
        {
            followHostTransport (sampleRate, block, 2, 16);
            for (int s = 2; s <= ArpSettings::numSteps; ++s)
                set ("ARP_P" + juce::String (s), 3.0f); // step 1 ties on through the whole pattern
            const double x = samplesPerHostBeat();
            hostTransport.loop = juce::AudioPlayHead::LoopPoints { 4.0, 4.0 + loopSamples / x };

            const auto heldKey = key (arpgrid::baseNote + stepKeyOffset, true);
            const auto released = key (arpgrid::baseNote + stepKeyOffset, false);
            const auto keyUpAt = (std::int64_t) sampleRate;
            const auto total = 3 * (std::int64_t) sampleRate;
            double position = 4.0 - 0.5 * block / x;
            bool keyUp = false;
            for (std::int64_t done = 0; done < total;)
            {
                int n = block;
                const double toLoopEnd = (hostTransport.loop->ppqEnd - position) * x;
                if (! wrapsInside && toLoopEnd > 0.5 && toLoopEnd < n)
                    n = (int) std::lround (toLoopEnd);
                juce::MidiBuffer input = done == 0 ? heldKey : juce::MidiBuffer {};
                if (! keyUp && done >= keyUpAt)
                {
                    input = released;
                    keyUp = true;
                }
                hostBlock (n, position, true, input);
                done += n;

                const double next = position + n / x;
                if (next < hostTransport.loop->ppqEnd - 0.5 / x)
                    position = next;
                else if (wrapsInside && position < hostTransport.loop->ppqEnd)
                    position = 4.0 + std::fmod ((next - 4.0) * x, loopSamples) / x;
                else
                    position = 4.0;
            }

            EXPECT_FALSE (log.ons().empty()) << "blocks of " << block;
            EXPECT_EQ (voicesKeyDown(), 0) << (wrapsInside ? "host wraps inside its blocks" : "host cuts at the loop end")
                                           << ", blocks of " << block;
            hostTransport.loop.reset();
            log = {};
            elapsed = 0;
        }
}
