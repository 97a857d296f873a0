/*
 * Checks the processor's frame around its synth: a fresh instance's defaults, which output bus
 * layouts it accepts, what prepareToPlay sizes, and how each block reads the host tempo and mod
 * wheel and passes unison settings to the synth. It also covers the master gain ramp, blocks with
 * zero samples, and blocks larger than prepared. The helpers render a two-channel buffer of a
 * given size. The MIDI buffer is passed by reference, so tests can see the events processBlock
 * leaves in it, including keys merged from the on-screen keyboard.
 */
#include "processor/ZentrikAudioProcessor.h"
#include "support/FakePlayHead.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
void renderBlock (ZentrikAudioProcessor& processor, int numSamples, juce::MidiBuffer& midi)
{
    juce::AudioBuffer<float> buffer (2, numSamples);
    processor.processBlock (buffer, midi);
}

void renderBlock (ZentrikAudioProcessor& processor, int numSamples)
{
    juce::MidiBuffer midi;
    renderBlock (processor, numSamples, midi);
}
} // namespace

TEST (ProcessorFrameTest, FreshInstanceState)
{
    ZentrikAudioProcessor processor;
    const int expectedNotes[16] { 40, 52, 47, 52, 55, 52, 50, 47, 40, 52, 47, 52, 57, 55, 54, 50 };

    for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
    {
        EXPECT_EQ (processor.stepNotes[(size_t) i].load(), i < 16 ? expectedNotes[i] : -1) << i;
        // Velocity 127 falls on steps 0 and 8, and 100 on all others, including the rests past
        // step 15.
        EXPECT_EQ (processor.stepVelocities[(size_t) i].load(), (i == 0 || i == 8) ? 127 : 100) << i;
    }
    EXPECT_EQ (processor.currentStep.load(), -1);
    EXPECT_EQ (processor.gridBase.load(), 36);
    EXPECT_EQ (processor.gridOctaves.load(), 3);
    EXPECT_EQ (processor.hostBpm.load(), 120.0);
    EXPECT_EQ (processor.selectedPresetId.load(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.synth.getNumVoices(), 16);
    EXPECT_EQ (processor.synth.getNumSounds(), 1);
    EXPECT_FALSE (processor.synth.unisonOn);
    EXPECT_EQ (processor.synth.unisonVoices, 1);
    EXPECT_EQ (processor.getName(), "Corvane 74");
    EXPECT_EQ (processor.getTailLengthSeconds(), 3.0);
    EXPECT_TRUE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_TRUE (processor.hasEditor());
}

TEST (ProcessorFrameTest, BusLayouts)
{
    ZentrikAudioProcessor processor;
    juce::AudioProcessor::BusesLayout layout;

    layout.outputBuses.add (juce::AudioChannelSet::stereo());
    EXPECT_TRUE (processor.isBusesLayoutSupported (layout));
    layout.outputBuses.getReference (0) = juce::AudioChannelSet::mono();
    EXPECT_TRUE (processor.isBusesLayoutSupported (layout));
    layout.outputBuses.getReference (0) = juce::AudioChannelSet::create5point1();
    EXPECT_FALSE (processor.isBusesLayoutSupported (layout));
    EXPECT_FALSE (processor.isBusesLayoutSupported (juce::AudioProcessor::BusesLayout {}));
}

TEST (ProcessorFrameTest, PrepareSizesTheDelayLinesAndMasterGain)
{
    ZentrikAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);

    // At 48 kHz: the chorus lines hold 2400 samples (50 ms) and the delay 192000 samples (4 s).
    // The gain starts at the amplitude for −3 dB, about 0.708.
    EXPECT_EQ (processor.chorus.left.getMaximumDelayInSamples(), 2400);
    EXPECT_EQ (processor.chorus.right.getMaximumDelayInSamples(), 2400);
    EXPECT_EQ (processor.delay.left.getMaximumDelayInSamples(), 192000);
    EXPECT_EQ (processor.tape.left.getMaximumDelayInSamples(), 1448);
    EXPECT_FLOAT_EQ (processor.previousMasterGain, std::pow (10.0f, -3.0f / 20.0f));
    EXPECT_EQ (processor.currentSampleRate, 48000.0);
}

TEST (ProcessorFrameTest, HostTempoIsClampedOrDefaulted)
{
    struct Case
    {
        std::optional<double> hostTempo;
        double expected;
    };
    // A finite positive tempo is clamped to 20..400. Zero, negative, NaN and infinite tempos, and
    // a missing tempo, give 120.
    const Case cases[] {
        { std::nullopt, 120.0 },
        { 10.0, 20.0 },
        { 1000.0, 400.0 },
        { 133.5, 133.5 },
        { 0.0, 120.0 },
        { -90.0, 120.0 },
        { std::numeric_limits<double>::quiet_NaN(), 120.0 },
        { std::numeric_limits<double>::infinity(), 120.0 },
        { -std::numeric_limits<double>::infinity(), 120.0 },
    };

    ZentrikAudioProcessor processor;
    processor.prepareToPlay (44100.0, 256);
    FakePlayHead playHead;
    processor.setPlayHead (&playHead);

    for (const auto& c : cases)
    {
        playHead.bpm = c.hostTempo;
        renderBlock (processor, 64);
        EXPECT_EQ (processor.hostBpm.load(), c.expected);
        // The same tempo must reach the voices' shared state, not only hostBpm.
        EXPECT_EQ (processor.voiceShared.bpm.load(), c.expected);
    }

    // Without a position, or without a play head, the tempo falls back to 120.
    playHead.hasPosition = false;
    renderBlock (processor, 64);
    EXPECT_EQ (processor.hostBpm.load(), 120.0);

    processor.setPlayHead (nullptr);
    renderBlock (processor, 64);
    EXPECT_EQ (processor.hostBpm.load(), 120.0);
}

TEST (ProcessorFrameTest, ModWheelTakesTheLastControllerOneOfTheBlockOnAnyChannel)
{
    ZentrikAudioProcessor processor;
    processor.prepareToPlay (44100.0, 256);

    juce::MidiBuffer midi;
    // Controller 1 counts on any channel, here channel 10, and its value is scaled by 1/127, so
    // 127 → 1.0.
    midi.addEvent (juce::MidiMessage::controllerEvent (10, 1, 127), 3);
    renderBlock (processor, 128, midi);
    EXPECT_FLOAT_EQ (processor.voiceShared.modWheel.load(), 1.0f);

    midi.clear();
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, 127), 0);
    // The last controller-1 event in the block wins: 127 at sample 0 is replaced by 0 at sample
    // 100. Controller 2 is ignored.
    midi.addEvent (juce::MidiMessage::controllerEvent (16, 1, 0), 100);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 2, 90), 120); // not the wheel
    renderBlock (processor, 128, midi);
    EXPECT_FLOAT_EQ (processor.voiceShared.modWheel.load(), 0.0f);

    midi.clear();
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, 64), 5);
    renderBlock (processor, 0, midi); // even an empty block reads the wheel
    EXPECT_FLOAT_EQ (processor.voiceShared.modWheel.load(), 64.0f / 127.0f);
}

TEST (ProcessorFrameTest, UnisonSettingsAreClampedIntoTheSynth)
{
    ZentrikAudioProcessor processor;
    processor.prepareToPlay (44100.0, 256);
    auto* voices = processor.parameters.getParameter ("UNI_VOICES");
    auto* on = processor.parameters.getParameter ("UNI_ON");

    // With unison off, the voice count still reaches the synth as set.
    voices->setValueNotifyingHost (voices->convertTo0to1 (8.0f));
    renderBlock (processor, 32);
    EXPECT_FALSE (processor.synth.unisonOn);
    EXPECT_EQ (processor.synth.unisonVoices, 8);

    on->setValueNotifyingHost (1.0f);
    // With unison on, the lowest voice setting reaches the synth as 2.
    voices->setValueNotifyingHost (0.0f);
    renderBlock (processor, 32);
    EXPECT_TRUE (processor.synth.unisonOn);
    EXPECT_EQ (processor.synth.unisonVoices, 2);
}

TEST (ProcessorFrameTest, EmptyBlockKeepsGainAndKeyboardEvents)
{
    ZentrikAudioProcessor processor;
    processor.prepareToPlay (44100.0, 256);
    const float gainBefore = processor.previousMasterGain;

    // Turn the master down: an empty block must not divide its ramp by zero nor take the target.
    auto* master = processor.parameters.getParameter ("MASTER");
    master->setValueNotifyingHost (0.0f);
    renderBlock (processor, 0);
    // An empty block leaves the gain where it was, so the next block ramps from it.
    EXPECT_EQ (processor.previousMasterGain, gainBefore);
    EXPECT_TRUE (std::isfinite (processor.previousMasterGain));

    // A key pressed on the on-screen keyboard waits for a block with samples in it.
    processor.keyboardState.noteOn (1, 60, 1.0f);
    renderBlock (processor, 0);
    juce::MidiBuffer midi;
    juce::AudioBuffer<float> buffer (2, 256);
    // The empty block left the on-screen key pending. This 256-sample block merges its note-on
    // into midi and produces sound.
    processor.processBlock (buffer, midi);
    bool sawNoteOn = false;
    for (const auto metadata : midi)
        sawNoteOn = sawNoteOn || metadata.getMessage().isNoteOn();
    EXPECT_TRUE (sawNoteOn);
    EXPECT_GT (buffer.getMagnitude (0, 0, 256), 0.0f);
}

TEST (ProcessorFrameTest, KeyStateFollowsTheHostInEmptyBlocks)
{
    ZentrikAudioProcessor processor;
    processor.prepareToPlay (44100.0, 256);

    // The host's note-on in an empty block reaches the key state at once, and an on-screen key
    // pressed before it still waits for the next block with samples.
    processor.keyboardState.noteOn (1, 64, 1.0f);
    juce::MidiBuffer hostNotes;
    hostNotes.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    renderBlock (processor, 0, hostNotes);
    EXPECT_TRUE (processor.keyboardState.isNoteOn (1, 60));
    EXPECT_TRUE (processor.keyboardState.isNoteOn (1, 64));
    int onScreenNoteOns = 0;
    for (const auto metadata : hostNotes)
        onScreenNoteOns += metadata.getMessage().isNoteOnOrOff() && metadata.getMessage().getNoteNumber() == 64 ? 1 : 0;
    // The pending on-screen key 64 is not written into the host's buffer during an empty block.
    EXPECT_EQ (onScreenNoteOns, 0);

    // Released on screen during another empty block: both events arrive, in order, with the next
    // block's own events after them.
    processor.keyboardState.noteOff (1, 64, 0.0f);
    renderBlock (processor, 0);
    EXPECT_FALSE (processor.keyboardState.isNoteOn (1, 64));

    processor.keyboardState.noteOn (1, 67, 1.0f);
    juce::MidiBuffer next;
    next.addEvent (juce::MidiMessage::noteOff (1, 60), 0);
    renderBlock (processor, 256, next);
    std::vector<juce::String> order;
    for (const auto metadata : next)
        order.push_back (metadata.getMessage().getDescription());
    // The on and off of key 64 from the empty blocks come first, then this block's own C3 off,
    // then the G3 key pressed just before it.
    EXPECT_EQ (order, (std::vector<juce::String> { "Note on E3 Velocity 127 Channel 1", "Note off E3 Velocity 0 Channel 1",
                                                    "Note off C3 Velocity 0 Channel 1", "Note on G3 Velocity 127 Channel 1" }));
    EXPECT_FALSE (processor.keyboardState.isNoteOn (1, 60));

    juce::MidiBuffer hostOff;
    hostOff.addEvent (juce::MidiMessage::noteOff (1, 67), 0);
    renderBlock (processor, 0, hostOff);
    // A host note-off in an empty block also updates the key state at once.
    EXPECT_FALSE (processor.keyboardState.isNoteOn (1, 67));
}

TEST (ProcessorFrameTest, MasterGainRampsFromThePreviousBlock)
{
    ZentrikAudioProcessor processor;
    processor.prepareToPlay (44100.0, 256);
    // Starting from 0 makes the ramp visible. Sample i gets gain target × i / 4, so the ramp never
    // reaches the target within the block.
    processor.previousMasterGain = 0.0f;

    // Feed a constant through the gain stage alone: the ramp starts at the previous gain and
    // stops one step short of the target.
    juce::AudioBuffer<float> buffer (1, 4);
    for (int i = 0; i < 4; ++i)
        buffer.setSample (0, i, 0.5f);
    processor.applyMasterGain (buffer);

    const float target = std::pow (10.0f, -3.0f / 20.0f);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR (buffer.getSample (0, i), std::tanh (0.5f * target * (float) i / 4.0f), 1.0e-6f) << i;
    // After the block, the stored gain is the target, ready for the next ramp.
    EXPECT_FLOAT_EQ (processor.previousMasterGain, target);
}

TEST (ProcessorFrameTest, BlocksLargerThanPreparedStayFinite)
{
    ZentrikAudioProcessor processor;
    processor.prepareToPlay (48000.0, 64);

    // The process was prepared for 64 samples. Blocks of 0, 65, 1000 and 8192 samples, each
    // starting a note, must all produce finite samples. The ASSERT stops at the first sample that
    // is not finite.
    for (const int size : { 0, 65, 1000, 8192 })
    {
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
        juce::AudioBuffer<float> buffer (2, size);
        processor.processBlock (buffer, midi);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < size; ++i)
                ASSERT_TRUE (std::isfinite (buffer.getSample (ch, i))) << size;
    }
}
