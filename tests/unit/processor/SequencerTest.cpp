#include "processor/ZentrikAudioProcessor.h"
#include "support/AllocationCounter.h"
#include "support/SequencerRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <vector>

using namespace seqtest;

//==============================================================================
struct ClockCase
{
    double sampleRate;
    double bpm;
    int rate;
    std::vector<int> blockSizes;
    int steps; // how many steps to check
};

std::ostream& operator<< (std::ostream& os, const ClockCase& c)
{
    os << c.sampleRate << " Hz " << c.bpm << " BPM rate " << c.rate << " blocks";
    for (auto b : c.blockSizes)
        os << " " << b;
    return os;
}

const ClockCase clockCases[] {
    { 48000.0, 120.0, rate16th, { 512 }, 40 },           // S = 6000
    { 48000.0, 120.0, rate16th, { 6000 }, 40 },          // every boundary on a step
    { 48000.0, 120.0, rate16th, { 3000 }, 40 },          // every other boundary on a step
    { 48000.0, 120.0, rate16th, { 1 }, 5 },              // single samples
    { 44100.0, 120.0, rate16th, { 2205 }, 40 },          // S = 5512.5, song position never exact
    { 44100.0, 120.0, rate16th, { 441 }, 40 },
    { 96000.0, 140.0, rate8thT, { 64, 1000, 13, 4096 }, 40 }, // irregular blocks, S = 13714.28...
    { 44100.0, 400.0, rate32ndT, { 128 }, 100 },         // S = 551.25, several steps per block
    { 44100.0, 400.0, rate32ndT, { 4096 }, 100 },
    { 22050.0, 20.0, rate8th, { 2048 }, 12 },            // S = 33075
    { 48000.0, 97.0, rate32nd, { 480, 7, 333 }, 60 },
    { 44100.0, 100.0, rate8thT, { 441 }, 100 },          // S = 8820: every step on a boundary
    { 44100.0, 120.0, rate16thT, { 3000 }, 200 },        // S = 3675
};

class SequencerClockTest : public ::testing::TestWithParam<ClockCase> {};

// Runs the rig for the case's steps and checks each step sounded once, on its exact sample.
void expectEveryStepOnceOnItsSample (SequencerRig& rig, const ClockCase& c)
{
    const double step = rig.samplesPerStep();
    rig.runFor ((juce::int64) (step * (c.steps - 0.5)), c.blockSizes);

    const auto ons = rig.noteOns();
    ASSERT_EQ ((int) ons.size(), c.steps);
    for (int k = 0; k < c.steps; ++k)
    {
        EXPECT_EQ (ons[(size_t) k].sample, expectedSample (k * step)) << "step " << k;
        EXPECT_EQ (ons[(size_t) k].note, 30 + k % 64) << "step " << k;
    }
    expectNotesPaired (rig.events, false);
}

TEST_P (SequencerClockTest, KeyTriggerPlaysEveryStepOnceOnItsSample)
{
    const auto& c = GetParam();
    SequencerRig rig (c.sampleRate, c.bpm, keyTrigger, c.rate, len64);
    rig.numberSteps();
    rig.press (60);

    expectEveryStepOnceOnItsSample (rig, c);
}

TEST_P (SequencerClockTest, HostSyncPlaysEveryStepOnceOnItsSample)
{
    const auto& c = GetParam();
    SequencerRig rig (c.sampleRate, c.bpm, hostSync, c.rate, len64);
    rig.numberSteps();
    rig.hasPosition = true;

    expectEveryStepOnceOnItsSample (rig, c);
}

INSTANTIATE_TEST_SUITE_P (Table, SequencerClockTest, ::testing::ValuesIn (clockCases));

//==============================================================================
TEST (SequencerTest, HostSyncStartsOnTheSongsStepGrid)
{
    struct Case
    {
        double position;
        int rate;
        int length;
        int firstStep;
        int firstSample;
    };
    // 48 kHz at 120 BPM: 24000 samples per beat.
    const Case cases[] {
        { 2.0, rate16th, len16, 8, 0 },
        { 2.1, rate16th, len16, 9, 3600 },     // next step at beat 2.25
        { 4.0, rate16th, len16, 0, 0 },        // step 16 wraps to step 1
        { 4.0, rate16th, len8, 0, 0 },
        { 3.0, rate16th, len8, 4, 0 },         // step 12 of an 8-step pattern
        { -0.25, rate16th, len16, 15, 0 },     // pre-roll: step -1 is the last step
        { 1.0, rate8thT, len16, 3, 0 },
        { 1.0 - 1.0e-12, rate16th, len16, 4, 0 }, // a hair early still plays the step on the beat
    };

    for (const auto& c : cases)
    {
        SequencerRig rig (48000.0, 120.0, hostSync, c.rate, c.length);
        rig.numberSteps();
        rig.hasPosition = true;
        rig.positionOffset = c.position;
        rig.run (4000);

        const auto ons = rig.noteOns();
        ASSERT_FALSE (ons.empty()) << c.position;
        EXPECT_EQ (ons.front().note, 30 + c.firstStep) << c.position;
        EXPECT_EQ (ons.front().sample, c.firstSample) << c.position;
    }
}

TEST (SequencerTest, HostSyncStopsWithTheTransportAndKeepsTheHeldKeys)
{
    SequencerRig rig (48000.0, 120.0, hostSync, rate16th);
    rig.hasPosition = true;
    rig.press (72); // one octave up
    rig.run (512);
    ASSERT_EQ (rig.noteOns().size(), 1u);
    EXPECT_EQ (rig.noteOns()[0].note, 52);
    EXPECT_EQ (rig.processor.currentStep.load(), 0);

    // Transport stops: the sounding note ends at once, nothing more plays.
    rig.playing = false;
    rig.run (512);
    EXPECT_EQ (rig.processor.currentStep.load(), -1);
    EXPECT_EQ (rig.events.back().on, false);
    EXPECT_EQ (rig.events.back().sample, 512);
    rig.runFor (24000, { 512 });
    EXPECT_EQ (rig.noteOns().size(), 1u);

    // Still running without a position: nothing plays either.
    rig.playing = true;
    rig.hasPosition = false;
    rig.run (12000);
    EXPECT_EQ (rig.noteOns().size(), 1u);

    // The key is still down: playing again keeps its transposition.
    rig.hasPosition = true;
    rig.runFor (12000, { 512 });
    const auto ons = rig.noteOns();
    ASSERT_GT (ons.size(), 1u);
    const auto step = (size_t) ((ons[1].sample / 6000) % 16);
    EXPECT_EQ (ons[1].sample % 6000, 0);
    EXPECT_EQ (ons[1].note, rig.processor.stepNotes[step].load() + 12);
    expectNotesPaired (rig.events, false);
}

TEST (SequencerTest, HostSyncWithoutKeysPlaysThePatternAsStored)
{
    SequencerRig rig (48000.0, 120.0, hostSync, rate16th);
    rig.hasPosition = true;
    rig.runFor (6000 * 16, { 512 });

    const auto ons = rig.noteOns();
    ASSERT_EQ (ons.size(), 16u);
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ (ons[(size_t) i].note, rig.processor.stepNotes[(size_t) i].load());
        EXPECT_EQ (ons[(size_t) i].velocity, rig.processor.stepVelocities[(size_t) i].load());
    }
}

//==============================================================================
TEST (SequencerTest, GateSetsTheNoteLength)
{
    struct Case
    {
        double sampleRate;
        double bpm;
        int rate;
        float gate;
        juce::int64 length;
    };
    const Case cases[] {
        { 48000.0, 120.0, rate16th, 0.1f, 598 },
        { 48000.0, 120.0, rate16th, 0.5f, 2998 },
        { 48000.0, 120.0, rate16th, 1.0f, 5998 },   // ends before the next step starts
        { 1000.0, 400.0, rate32ndT, 0.1f, 1 },      // S = 12.5: still one sample long
        { 1000.0, 400.0, rate32ndT, 0.2f, 1 },      // S × gate = 2.5
        { 44100.0, 120.0, rate16th, 0.75f, 4132 },  // 4134.375 - 2, truncated
    };

    for (const auto& c : cases)
    {
        SequencerRig rig (c.sampleRate, c.bpm, keyTrigger, c.rate);
        setParameter (rig.processor, "SEQ_GATE", c.gate);
        rig.press (60);
        rig.runFor ((juce::int64) (rig.samplesPerStep() * 3), { 64 });

        ASSERT_GE (rig.events.size(), 2u);
        EXPECT_TRUE (rig.events[0].on);
        EXPECT_FALSE (rig.events[1].on);
        EXPECT_EQ (rig.events[1].note, rig.events[0].note);
        EXPECT_EQ (rig.events[1].sample - rig.events[0].sample, c.length) << c.sampleRate << " " << c.gate;
        expectNotesPaired (rig.events, false);
    }
}

TEST (SequencerTest, LastHeldKeyTransposesWithinTheMidiRange)
{
    struct Case
    {
        int key;
        int stored;
        int played;
    };
    const Case cases[] {
        { 60, 40, 40 }, { 48, 40, 28 }, { 72, 55, 67 }, { 40, 5, 0 }, { 72, 120, 127 }, { 0, 127, 67 }, { 127, 0, 67 },
    };

    for (const auto& c : cases)
    {
        SequencerRig rig (48000.0, 120.0, keyTrigger, rate16th);
        rig.processor.setSequencerStep (0, c.stored, 77);
        rig.press (c.key);
        rig.run (256);

        const auto ons = rig.noteOns();
        ASSERT_EQ (ons.size(), 1u);
        EXPECT_EQ (ons[0].note, c.played) << c.key << " " << c.stored;
        EXPECT_EQ (ons[0].velocity, 77);
    }
}

TEST (SequencerTest, KeyTriggerFollowsKeysAndRestartsOnALoneKey)
{
    // 48 kHz, 120 BPM, 1/16: 6000 samples per step.
    SequencerRig rig (48000.0, 120.0, keyTrigger, rate16th);
    auto& p = rig.processor;

    rig.press (60);
    rig.runFor (6000 * 2 + 100, { 500 }); // steps 1..3
    ASSERT_EQ (rig.noteOns().size(), 3u);
    EXPECT_EQ (p.currentStep.load(), 2);

    // A second key only transposes: step 4 comes on time, four semitones up.
    rig.press (64);
    rig.runFor (6000, { 500 });
    ASSERT_EQ (rig.noteOns().size(), 4u);
    EXPECT_EQ (rig.noteOns()[3].sample, 18000);
    EXPECT_EQ (rig.noteOns()[3].note, p.stepNotes[3].load() + 4);

    // Releasing the later key goes back to the earlier one.
    rig.release (64);
    rig.runFor (6000, { 500 });
    EXPECT_EQ (rig.noteOns()[4].note, p.stepNotes[4].load());

    // Releasing every key stops the pattern; its last note still ends on time.
    rig.release (60);
    rig.run (500);
    EXPECT_EQ (p.currentStep.load(), -1);
    EXPECT_FALSE (p.sequencerRunning);
    rig.runFor (6000, { 500 });
    EXPECT_EQ (rig.noteOns().size(), 5u);
    expectNotesPaired (rig.events, true);

    // A key struck alone starts again at step 1, on the first sample of its block.
    const auto restartAt = rig.now;
    rig.press (67, 200);
    rig.run (500);
    ASSERT_EQ (rig.noteOns().size(), 6u);
    EXPECT_EQ (rig.noteOns()[5].sample, restartAt);
    EXPECT_EQ (rig.noteOns()[5].note, p.stepNotes[0].load() + 7);
    EXPECT_EQ (p.currentStep.load(), 0);

    // While it runs, a key struck alone (after all others were let go in the same block)
    // restarts: the sounding note ends at sample 0, step 1 plays there too.
    rig.runFor (6000 * 2, { 500 });
    const auto before = rig.noteOns().size();
    rig.release (67, 10);
    rig.press (62, 20);
    const auto restart = rig.now;
    rig.run (500);
    ASSERT_EQ (rig.noteOns().size(), before + 1);
    EXPECT_EQ (rig.noteOns().back().sample, restart);
    EXPECT_EQ (rig.noteOns().back().note, p.stepNotes[0].load() + 2);
    expectNotesPaired (rig.events, false);
}

TEST (SequencerTest, ATappedKeyRestartsWithoutTheOldNoteOffCuttingTheNewNote)
{
    // Tapping the key twice, a block apart: step 1 plays again with the same pitch while the
    // first note's note-off is still pending.
    SequencerRig rig (48000.0, 120.0, keyTrigger, rate16th);
    rig.press (60);
    rig.run (512);
    rig.release (60);
    rig.run (512);
    rig.press (60);
    rig.run (512);
    rig.release (60);
    rig.runFor (12000, { 512 });

    const auto ons = rig.noteOns();
    ASSERT_EQ (ons.size(), 2u);
    EXPECT_EQ (ons[1].sample, 1024);
    expectNotesPaired (rig.events, true);

    // The second note keeps its full gate: its only note-off falls 2998 samples after it.
    juce::int64 offAfterSecond = -1;
    for (const auto& e : rig.events)
        if (! e.on && e.note == ons[1].note && e.sample >= ons[1].sample)
            offAfterSecond = e.sample;
    EXPECT_EQ (offAfterSecond, 1024 + 2998);
}

TEST (SequencerTest, IncomingNotesAreTakenOutAndEverythingElsePasses)
{
    SequencerRig rig (48000.0, 120.0, hostSync, rate16th);
    rig.playing = false; // nothing plays: only the filtering shows

    const juce::uint8 sysex[] { 0xf0, 0x7d, 0x01, 0x02, 0xf7 };
    rig.input.addEvent (juce::MidiMessage::noteOn (3, 61, (juce::uint8) 100), 0);
    rig.input.addEvent (juce::MidiMessage::controllerEvent (2, 7, 99), 5);
    rig.input.addEvent (juce::MidiMessage::noteOff (16, 61), 6);
    rig.input.addEvent (juce::MidiMessage::noteOn (1, 62, (juce::uint8) 0), 7); // a note-off
    rig.input.addEvent (juce::MidiMessage::pitchWheel (1, 9000), 8);
    rig.input.addEvent (sysex, (int) sizeof (sysex), 9);
    rig.input.addEvent (juce::MidiMessage::noteOn (10, 64, (juce::uint8) 1), 10);

    const auto out = rig.run (64);

    std::vector<std::pair<int, juce::MidiMessage>> kept;
    for (const auto metadata : out)
        kept.emplace_back (metadata.samplePosition, metadata.getMessage());
    ASSERT_EQ (kept.size(), 3u);
    EXPECT_TRUE (kept[0].second.isController());
    EXPECT_EQ (kept[0].first, 5);
    EXPECT_TRUE (kept[1].second.isPitchWheel());
    EXPECT_EQ (kept[1].first, 8);
    EXPECT_TRUE (kept[2].second.isSysEx());
    EXPECT_EQ (kept[2].first, 9);

    // Keys on any channel count; the order of pressing is kept.
    EXPECT_EQ (rig.processor.heldKeys, (std::vector<int> { 64 }));
}

TEST (SequencerTest, StopEndsEveryNoteAndForgetsTheKeys)
{
    ZentrikAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    setParameter (processor, "SEQ_ON", 1.0f);

    auto render = [&processor] (juce::MidiBuffer& midi)
    {
        juce::AudioBuffer<float> buffer (2, 512);
        processor.processBlock (buffer, midi);
    };
    auto countNoteOns = [] (const juce::MidiBuffer& midi)
    {
        int count = 0;
        for (const auto metadata : midi)
            count += metadata.getMessage().isNoteOn() ? 1 : 0;
        return count;
    };

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    render (midi);
    EXPECT_EQ (countNoteOns (midi), 1);

    // Switched off: the sounding note ends at sample 0 of the next block.
    setParameter (processor, "SEQ_ON", 0.0f);
    midi.clear();
    render (midi);
    bool ended = false;
    for (const auto metadata : midi)
    {
        const auto message = metadata.getMessage();
        ended = ended || (message.isNoteOff() && message.getNoteNumber() == 40 && metadata.samplePosition == 0);
    }
    EXPECT_TRUE (ended);
    EXPECT_EQ (processor.currentStep.load(), -1);

    // The key is let go while the sequencer is off, so it never sees the release ...
    midi.clear();
    midi.addEvent (juce::MidiMessage::noteOff (1, 60), 0);
    render (midi);

    // ... and switched on again with no key down, nothing plays.
    setParameter (processor, "SEQ_ON", 1.0f);
    for (int block = 0; block < 40; ++block)
    {
        midi.clear();
        render (midi);
        EXPECT_EQ (countNoteOns (midi), 0) << block;
    }
    EXPECT_EQ (processor.currentStep.load(), -1);
}

TEST (SequencerTest, NothingAllocatesAndTheNoteOffListStaysInItsRoom)
{
    // 48 kHz, 400 BPM, 1/32 T: 600 samples per step, so a block of 180000 samples holds 300
    // steps over 64 pitches; the list never needs more than one entry per pitch.
    SequencerRig rig (48000.0, 400.0, keyTrigger, rate32ndT, len64);
    rig.numberSteps();
    setParameter (rig.processor, "SEQ_GATE", 1.0f);
    const auto capacity = rig.processor.pendingSeqNoteOffs.capacity();
    const auto keyCapacity = rig.processor.heldKeys.capacity();

    juce::MidiBuffer midi;
    midi.ensureSize (64 * 1024);
    const juce::uint8 sysex[] { 0xf0, 0x7d, 0x01, 0x02, 0xf7 };

    auto block = [&] (int numSamples, int key, bool hostPlays, double position)
    {
        midi.clear();
        midi.addEvent (juce::MidiMessage::noteOn (1, key, (juce::uint8) 90), 3);
        midi.addEvent (juce::MidiMessage::noteOff (1, key - 1), 4);
        midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, 64), 5);
        midi.addEvent (sysex, (int) sizeof (sysex), 6);
        AllocationCounter counter;
        rig.processor.processSequencer (midi, numSamples, 400.0, position, hostPlays);
        return counter.count();
    };

    EXPECT_EQ (block (180000, 60, false, 0.0), 0u);
    EXPECT_LE (rig.processor.pendingSeqNoteOffs.size(), 128u);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ (block (512, 40 + i % 60, false, 0.0), 0u) << i;

    setParameter (rig.processor, "SEQ_MODE", (float) hostSync);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ (block (512, 40 + i % 60, i < 150, i * 0.1), 0u) << i;

    AllocationCounter counter;
    rig.processor.stopSequencer (midi);
    EXPECT_EQ (counter.count(), 0u);

    EXPECT_EQ (rig.processor.pendingSeqNoteOffs.capacity(), capacity);
    EXPECT_EQ (rig.processor.heldKeys.capacity(), keyCapacity);
    EXPECT_GE (capacity, (size_t) ZentrikAudioProcessor::maxPendingSeqNoteOffs);
}

TEST (SequencerTest, OddInputNeverHangsOrEscapesTheBlock)
{
    struct Case
    {
        double sampleRate;
        double bpm;
        std::optional<double> position;
        int numSamples;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] {
        { 48000.0, nan, 0.0, 512 },
        { 48000.0, -5.0, 0.0, 512 },
        { 48000.0, inf, 0.0, 512 },
        { 48000.0, 120.0, nan, 512 },
        { 48000.0, 120.0, inf, 512 },
        { 48000.0, 120.0, 1.0e300, 512 },
        { 48000.0, 120.0, -1.0e300, 512 },
        { 48000.0, 120.0, 0.0, 0 },
        { 48000.0, 120.0, 0.0, -10 },
        { 0.0, 120.0, 0.0, 512 },
        { nan, 120.0, 0.0, 512 },
    };

    for (const int mode : { keyTrigger, hostSync })
    {
        for (const auto& c : cases)
        {
            ZentrikAudioProcessor processor;
            processor.prepareToPlay (48000.0, 512);
            processor.currentSampleRate = c.sampleRate;
            setParameter (processor, "SEQ_MODE", (float) mode);

            juce::MidiBuffer midi;
            midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 90), 0);
            processor.processSequencer (midi, c.numSamples, c.bpm, c.position, true);
            for (const auto metadata : midi)
            {
                EXPECT_GE (metadata.samplePosition, 0);
                EXPECT_LT (metadata.samplePosition, juce::jmax (1, c.numSamples));
            }
        }
    }
}
