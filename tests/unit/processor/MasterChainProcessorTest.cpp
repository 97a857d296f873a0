/*
 * Drives a full processor through its block callback with every effect on and checks three things.
 * Output must stay finite and below full scale in mono and stereo, with a tail after the notes
 * end. No block may allocate once the processor is prepared. The tape noise must outlive the last
 * audible voice by a set time. The helpers set the output bus layout, add a five-note chord as
 * note-ons or note-offs, and turn seconds into whole blocks.
 */
#include "support/AllocationCounter.h"
#include "support/EffectTestHelpers.h"
#include "support/FakePlayHead.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace effect_test;

// The master chain as the audio callback runs it: after the voices, before the master gain.

namespace
{
constexpr double testRate = 48000.0;
constexpr int testBlock = 512;
constexpr int chord[] { 48, 55, 60, 64, 67 };

// Any channel count other than 1 gives stereo; the assertion fails the test if the processor
// refuses the layout.
void setOutputChannels (ZentrikAudioProcessor& processor, int channels)
{
    juce::AudioProcessor::BusesLayout layout;
    layout.outputBuses.add (channels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo());
    ASSERT_TRUE (processor.setBusesLayout (layout));
}

void addChord (juce::MidiBuffer& midi, bool on, int samplePosition = 0)
{
    for (const int note : chord)
        midi.addEvent (on ? juce::MidiMessage::noteOn (1, note, (juce::uint8) 110)
                          : juce::MidiMessage::noteOff (1, note),
                       samplePosition);
}

// Rounds up so the whole span is covered: 1.0 s is 93.75 blocks of 512 at 48 kHz, which becomes
// 94.
int secondsToBlocks (double seconds) { return (int) std::ceil (seconds * testRate / testBlock); }
} // namespace

TEST (MasterChainProcessorTest, EveryEffectPlaysInMonoAndStereo)
{
    for (const int channels : { 1, 2 })
    {
        SCOPED_TRACE (channels);
        ZentrikAudioProcessor processor;
        setOutputChannels (processor, channels);
        processor.prepareToPlay (testRate, testBlock);
        turnEveryEffectOn (processor);
        FakePlayHead playHead;
        playHead.bpm = 1000.0; // clamped to 400 by the callback
        processor.setPlayHead (&playHead);

        float loudest = 0.0f;
        float tailPeak = 0.0f;
        const int noteOffBlock = secondsToBlocks (1.0);
        for (int block = 0; block < secondsToBlocks (2.0); ++block)
        {
            juce::MidiBuffer midi;
            if (block == 0 || block == noteOffBlock)
                addChord (midi, block == 0);
            juce::AudioBuffer<float> buffer (channels, testBlock);
            processor.processBlock (buffer, midi);

            ASSERT_TRUE (allFinite (buffer)) << "block " << block;
            loudest = std::max (loudest, peakOf (buffer));
            // The tail window opens 19 blocks (0.2 s rounded up) after the note-off block, so only
            // what rings on after that counts.
            if (block > noteOffBlock + secondsToBlocks (0.2))
                tailPeak = std::max (tailPeak, peakOf (buffer));
        }

        EXPECT_GT (loudest, 0.05f);
        EXPECT_LT (loudest, 1.0f); // the soft clipper never reaches full scale
        EXPECT_GT (tailPeak, 1.0e-3f); // echoes and reverb outlast the notes
    }
}

TEST (MasterChainProcessorTest, EveryEffectOnAllocatesNothing)
{
    for (const int channels : { 2, 1 })
    {
        SCOPED_TRACE (channels);
        ZentrikAudioProcessor processor;
        setOutputChannels (processor, channels);
        processor.prepareToPlay (testRate, testBlock);
        turnEveryEffectOn (processor);
        // This also turns on four unison voices, so unison runs during the counted blocks as well.
        setAsHost (processor, { { "UNI_ON", 1.0f }, { "UNI_VOICES", 4.0f } });

        FakePlayHead playHead;
        playHead.bpm = 128.0;
        playHead.ppq = 0.0;
        playHead.playing = true;
        processor.setPlayHead (&playHead);

        juce::AudioBuffer<float> buffer (channels, testBlock);
        juce::MidiBuffer midi;
        // Reserving space up front lets the chords added inside the counted loop fit without the
        // buffer growing.
        midi.ensureSize (4096);

        AllocationCounter counter;
        // The 400 blocks hold eight chords: note-ons at sample 17 of blocks 0, 50, 100 and so on,
        // and note-offs at sample 300 thirty blocks later.
        for (int block = 0; block < 400; ++block)
        {
            midi.clear();
            if (block % 50 == 0)
                addChord (midi, true, 17);
            if (block % 50 == 30)
                addChord (midi, false, 300);
            processor.processBlock (buffer, midi);
        }
        EXPECT_EQ (counter.count(), 0u);
        EXPECT_GT (processor.tape.activity, 0.0f); // the noise ran too
    }
}

TEST (MasterChainProcessorTest, TapeNoiseStopsAboutSixPointFourSecondsAfterTheVoices)
{
    // Two instruments play the same notes; the quiet one shows when the voices fall silent.
    ZentrikAudioProcessor noisy, quiet;
    for (auto* p : { &noisy, &quiet })
        p->prepareToPlay (testRate, testBlock);
    setAsHost (noisy, { { "DIRT_HISS", 1.0f }, { "DIRT_CRACKLE", 0.5f } });

    // A voice below 0.0001 counts as silent; the master gain (-3 dB) and tanh scale it.
    const float silentOutput = std::tanh (1.0e-4f * std::pow (10.0f, -3.0f / 20.0f));
    const int noteOffBlock = secondsToBlocks (0.3);
    int lastVoiceBlock = -1, lastNoiseBlock = -1;

    for (int block = 0; block < secondsToBlocks (10.0); ++block)
    {
        for (auto* p : { &noisy, &quiet })
        {
            juce::MidiBuffer midi;
            if (block == 0 || block == noteOffBlock)
                addChord (midi, block == 0);
            juce::AudioBuffer<float> buffer (2, testBlock);
            p->processBlock (buffer, midi);

            // The quiet processor has no hiss or crackle, so its last block above the threshold
            // marks when the voices died, while the noisy one's last non-zero block marks when its
            // noise stopped.
            if (p == &quiet && peakOf (buffer) > silentOutput)
                lastVoiceBlock = block;
            if (p == &noisy && peakOf (buffer) > 0.0f)
                lastNoiseBlock = block;
        }
    }

    ASSERT_GT (lastVoiceBlock, noteOffBlock);
    const double noiseOutlastsVoices = (lastNoiseBlock - lastVoiceBlock) * testBlock / testRate;
    // 0.7 × ln(10^4) ≈ 0.7 × 9.21 ≈ 6.45 s is how long e^(-t/0.7) takes to fall to 10^-4; the 0.1
    // s margin is about nine blocks of 512.
    EXPECT_NEAR (noiseOutlastsVoices, 0.7 * std::log (1.0e4), 0.1); // about 6.45 s
}
