// A panic while the sequencer plays a held key, heard through the whole processor: the pattern
// stops as when the key is let go, and the next key starts it from step 1.
#include "processor/ZentrikAudioProcessor.h"
#include "support/NoteEventLog.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr double stepSamples = 6000.0; // "1/16" at 120 BPM
// The default envelope's release: snapped (exponential), from the sustain level of 0.7 to its end
// level of 0.0001 in ln (0.7 / 0.0001) fifths of the 0.4 s release time.
const double releaseSeconds = std::log (0.7 / 0.0001) * 0.4 / 5.0;
constexpr double releaseSlackSeconds = 0.05;

class KeyTriggerRig
{
public:
    explicit KeyTriggerRig (int blockSizeIn) : blockSize (blockSizeIn)
    {
        processor.prepareToPlay (sampleRate, blockSize);
        auto* seqOn = processor.parameters.getParameter ("SEQ_ON");
        seqOn->setValueNotifyingHost (1.0f);
    }

    // Renders at least `samples` in whole blocks, `input` at the start of the first; returns the
    // loudest sample and counts the controllers that reached the synthesiser.
    float play (double samples, juce::MidiBuffer input = {})
    {
        float loudest = 0.0f;
        const auto blocks = (int) std::ceil (samples / blockSize);
        for (int b = 0; b < blocks; ++b)
        {
            juce::AudioBuffer<float> buffer (2, blockSize);
            processor.processBlock (buffer, input);
            log.add (input, now);
            for (const auto metadata : input)
                controllersPassed += metadata.getMessage().isController() ? 1 : 0;
            input.clear();
            now += blockSize;
            for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
                loudest = juce::jmax (loudest, buffer.getMagnitude (ch, 0, blockSize));
        }
        return loudest;
    }

    static juce::MidiBuffer key (int note)
    {
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
        return midi;
    }

    ZentrikAudioProcessor processor;
    const int blockSize;
    NoteEventLog log;
    std::int64_t now = 0;
    int controllersPassed = 0;
};
} // namespace

TEST (SequencerPanicTest, APanicStopsThePatternAndTheNextKeyStartsItFromStepOne)
{
    const float silenceLevel = juce::Decibels::decibelsToGain (-90.0f);
    const float soundingLevel = juce::Decibels::decibelsToGain (-40.0f);

    for (const int controller : { 123, 120 })
    {
        for (const int blockSize : { 1, 32, 512, 4096, 8192 })
        {
            SCOPED_TRACE (testing::Message() << "controller " << controller << ", block " << blockSize);
            KeyTriggerRig rig (blockSize);

            EXPECT_GT (rig.play (2.5 * stepSamples, KeyTriggerRig::key (60)), soundingLevel);
            ASSERT_GE (rig.log.ons().size(), 2u);

            // The panic on every channel, the key never released.
            juce::MidiBuffer panic;
            for (int channel = 1; channel <= 16; ++channel)
                panic.addEvent (juce::MidiMessage::controllerEvent (channel, controller, 0), 0);
            const auto onsBeforePanic = rig.log.ons().size();
            rig.play (releaseSeconds * sampleRate + releaseSlackSeconds * sampleRate, panic);

            EXPECT_EQ (rig.controllersPassed, 16) << "the voices hear the panic too";
            EXPECT_LT (rig.play (0.2 * sampleRate), silenceLevel);
            EXPECT_EQ (rig.log.ons().size(), onsBeforePanic) << "the pattern went on";
            EXPECT_EQ (rig.processor.currentStep.load(), -1);
            EXPECT_TRUE (rig.log.balance().open.empty()) << "a pending note-off was lost";

            // Another key: step 1 at once, transposed by that key.
            const auto keyAt = rig.now;
            EXPECT_GT (rig.play (stepSamples, KeyTriggerRig::key (62)), soundingLevel);
            const auto ons = rig.log.ons();
            ASSERT_GT (ons.size(), onsBeforePanic);
            EXPECT_EQ (ons[onsBeforePanic].sample, keyAt);
            EXPECT_EQ (ons[onsBeforePanic].note, rig.processor.stepNotes[0].load() + 2);
        }
    }
}
