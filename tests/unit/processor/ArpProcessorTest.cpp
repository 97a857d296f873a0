#include "processor/ZentrikAudioProcessor.h"
#include "support/AllocationCounter.h"
#include "support/FakePlayHead.h"
#include "support/NoteEventLog.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

class ArpProcessorTest : public ::testing::Test
{
protected:
    void SetUp() override { processor.prepareToPlay (sampleRate, blockSize); }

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

            AllocationCounter counter;
            for (int block = 0; block < 100; ++block)
            {
                midi.clear();
                if (block == 50)
                    midi.addEvent (juce::MidiMessage::noteOn (2, 71, (juce::uint8) 80), 100);
                processor.processBlock (audio, midi);
                *transport.ppq += blockSize * 128.0 / 60.0 / sampleRate;
            }
            EXPECT_EQ (counter.count(), 0u) << "mode " << mode << ", variant " << variant;
        }

    processor.setPlayHead (nullptr);
}

TEST_F (ArpProcessorTest, DenseArpeggioNeverGrowsTheHostsBuffer)
{
    // Warm up with the arpeggiator off, so the host's buffer is still its own small one.
    juce::AudioBuffer<float> audio (2, 8192);
    juce::MidiBuffer warmUp;
    processor.processBlock (audio, warmUp);

    set ("ARP_ON", 1.0f);
    set ("ARP_SYNC", 0.0f);
    set ("ARP_MODE", 14.0f); // Chord: every held note on every step
    set ("ARP_RATE", 3.0f);  // 1/32
    set ("ARP_STRUM", 0.0f);

    juce::MidiBuffer midi;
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

// A host that wraps its loop inside a block, with no block split at the loop point: a loop
// shorter than one step still plays its step once a pass, read through the processor's play head.
TEST_F (ArpProcessorTest, HostLoopWrappedInsideABlockPlaysOnceAPass)
{
    struct Case
    {
        const char* name;
        float rate;   // "ARP_RATE" index
        double beats; // loop length, from beat 0
    };
    const Case cases[] { { "1/1 in a 1-beat loop", 4.0f, 1.0 }, { "1/2 in a 1-beat loop", 5.0f, 1.0 },
                         { "1/4 in a half-beat loop", 0.0f, 0.5 } };

    for (const auto& c : cases)
    {
        processor.releaseResources();
        processor.prepareToPlay (sampleRate, blockSize);
        FakePlayHead transport;
        transport.bpm = 120.0;
        transport.playing = true;
        processor.setPlayHead (&transport);
        set ("ARP_ON", 1.0f);
        set ("ARP_SYNC", 1.0f);
        set ("ARP_RATE", c.rate);
        set ("ARP_GATE", 0.1f);
        log = {};
        elapsed = 0;

        const double samplesPerBeat = sampleRate / 2.0;
        const auto loopSamples = (std::int64_t) (c.beats * samplesPerBeat);
        constexpr int passes = 8;
        for (std::int64_t start = 0; start < passes * loopSamples; start += blockSize)
        {
            transport.ppq = (double) (start % loopSamples) / samplesPerBeat;
            render (start == 0 ? key (60, true) : juce::MidiBuffer {});
        }

        EXPECT_EQ (log.ons().size(), (size_t) passes) << c.name;
        set ("ARP_ON", 0.0f);
        render();
        processor.setPlayHead (nullptr);
    }
}
