// The master effect chain's cost, next to the voices' cost, rendered through the real processor
// at 48 kHz in blocks of 512 samples. Run by hand:  ./bench_FxBench [seconds per scenario]
#include "processor/ZentrikAudioProcessor.h"

#include <juce_events/juce_events.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int warmUpBlocks = 50;
constexpr int chord[] { 36, 48, 55, 60, 64, 67, 71, 74 }; // eight held notes
// The chord is retriggered every 4 s, which at 512-sample blocks is every 375 blocks (4 × 48000 /
// 512). Block 0, in the warm-up, is the first to trigger.
constexpr double retriggerSeconds = 4.0;

using Clock = std::chrono::steady_clock;

// Each value is in the parameter's own units. apply converts it to the 0..1 range before setting
// it.
struct Setting
{
    const char* id;
    float value;
};

// Every stage of the chain switched on at a strong setting.
const Setting everyEffectOn[] {
    { "DIRT_BITS", 8.0f }, { "DIRT_RATE", 12000.0f }, { "DIRT_FUZZ", 0.6f }, { "DIRT_TONE", 0.7f }, { "DIRT_MIX", 0.8f },
    { "PH_MIX", 0.7f }, { "PH_STAGES", 2.0f }, { "PH_DEPTH", 0.9f }, { "PH_FEEDBACK", 0.7f },
    { "CHORUS", 3.0f },
    { "DLY_MIX", 0.5f }, { "DLY_TIME", 0.0f }, { "DLY_FB", 0.6f },
    { "REV_MIX", 0.6f }, { "REV_SIZE", 0.9f },
    { "DIRT_WOW", 0.5f }, { "DIRT_FLUTTER", 0.5f }, { "DIRT_HISS", 0.7f }, { "DIRT_CRACKLE", 0.7f },
};

// Any id the parameter tree does not know is skipped without notice, so a misspelled id quietly
// leaves that stage at its default.
void apply (ZentrikAudioProcessor& processor, const Setting* settings, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (auto* parameter = processor.parameters.getParameter (settings[i].id))
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (settings[i].value));
}

struct Result
{
    // The ratio of audio time to compute time: 10.0 means a second of audio took 0.1 s.
    double realTimeFactor;
    // Both shares are fractions of one block's duration, and print shows them as percentages.
    double worstBlockShare;
    double meanBlockShare;
};

// Times `renderBlock` once per block for `seconds` of audio after a short warm-up.
Result measure (double seconds, const std::function<void (int blockIndex)>& renderBlock)
{
    // Warm-up blocks get indices 0 to 49. The timed blocks continue from 50, so renderProcessor's
    // retrigger schedule runs on without a jump.
    for (int i = 0; i < warmUpBlocks; ++i)
        renderBlock (i);

    // With the default 60 s this gives 5625 timed blocks (60 × 48000 / 512, truncated).
    const int blocks = (int) (seconds * sampleRate / blockSize);
    double total = 0.0, worst = 0.0;
    for (int i = 0; i < blocks; ++i)
    {
        const auto start = Clock::now();
        renderBlock (warmUpBlocks + i);
        const double elapsed = std::chrono::duration<double> (Clock::now() - start).count();
        total += elapsed;
        worst = std::max (worst, elapsed);
    }

    // The budget is 512 / 48000 ≈ 10.67 ms. If 5625 blocks took 6 s in total against 60 s of
    // audio, the factor is 10 and the mean share is 10 %.
    const double budget = blockSize / sampleRate;
    return { blocks * budget / total, worst / budget, total / blocks / budget };
}

void print (const char* scenario, const char* patch, const char* notes, const Result& r)
{
    std::printf ("%-22s | %-34s | %-26s | %9.1fx | %7.2f %% | %7.2f %%\n", scenario, patch, notes,
                 r.realTimeFactor, 100.0 * r.worstBlockShare, 100.0 * r.meanBlockShare);
}

// The whole callback: voices, chain, master gain.
Result renderProcessor (double seconds, bool effectsOn, int channels)
{
    ZentrikAudioProcessor processor;
    juce::AudioProcessor::BusesLayout layout;
    // Only an output bus is set, mono for one channel and stereo otherwise, to match the buffer's
    // channel count.
    layout.outputBuses.add (channels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo());
    processor.setBusesLayout (layout);
    processor.prepareToPlay (sampleRate, blockSize);
    if (effectsOn)
        apply (processor, everyEffectOn, std::size (everyEffectOn));

    juce::AudioBuffer<float> buffer (channels, blockSize);
    juce::MidiBuffer midi;
    // Reserves room up front for the sixteen events of a retrigger block, which are added inside
    // the timed call.
    midi.ensureSize (1024);
    const int retriggerBlocks = (int) (retriggerSeconds * sampleRate / blockSize);

    return measure (seconds, [&] (int block) {
        midi.clear();
        if (block % retriggerBlocks == 0)
        {
            for (const int note : chord)
            {
                midi.addEvent (juce::MidiMessage::noteOff (1, note), 0);
                // The note-on sits one sample after its note-off, so within the buffer the off for
                // each note comes before its new on.
                midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 1);
            }
        }
        processor.processBlock (buffer, midi);
    });
}

// Each stage has one bit, so wholeChain, 127, is all seven bits and runs every stage in chain
// order.
enum StageMask : unsigned
{
    dirtStage = 1, phaserStage = 2, chorusStage = 4, delayStage = 8, reverbStage = 16, tapeStage = 32,
    masterStage = 64, wholeChain = 127
};

// Stages alone on a block of noise, with the voices "sounding" so the tape noise runs too.
Result renderStages (double seconds, int channels, unsigned stages)
{
    ZentrikAudioProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);
    apply (processor, everyEffectOn, std::size (everyEffectOn));

    juce::AudioBuffer<float> source (channels, blockSize), buffer (channels, blockSize);
    // Seed 1 makes the noise the same on every run. It is filled once, and each block copies it in
    // because the stages work in place.
    juce::Random random (1);
    for (int ch = 0; ch < channels; ++ch)
        for (int i = 0; i < blockSize; ++i)
            source.setSample (ch, i, 0.3f * (2.0f * random.nextFloat() - 1.0f));

    return measure (seconds, [&] (int) {
        // Here the stages are called directly rather than through processBlock, so denormals are
        // flushed for the span of each timed block.
        juce::ScopedNoDenormals noDenormals;
        buffer.makeCopyOf (source, true);
        if (stages & dirtStage) processor.processDirt (buffer);
        if (stages & phaserStage) processor.processPhaser (buffer, 120.0);
        if (stages & chorusStage) processor.processChorus (buffer);
        if (stages & delayStage) processor.processDelay (buffer, 120.0);
        if (stages & reverbStage) processor.processReverb (buffer);
        if (stages & tapeStage) processor.processTape (buffer, 0.3f);
        if (stages & masterStage) processor.applyMasterGain (buffer);
    });
}
} // namespace

int main (int argc, char** argv)
{
    // Each scenario gets at least 1 s of audio, and 60 s if no argument is given.
    const double seconds = argc > 1 ? std::max (1.0, std::atof (argv[1])) : 60.0;
    juce::ScopedJuceInitialiser_GUI juceInitialiser; // parameter trees expect the framework running

    std::printf ("FxBench: %.0f s of audio per scenario, %.0f Hz, block %d\n", seconds, sampleRate, blockSize);
    std::printf ("%-22s | %-34s | %-26s | %10s | %9s | %9s\n", "scenario", "patch", "notes", "real-time",
                 "worst blk", "mean blk");

    print ("voices only", "init, every effect at default", "8-note chord, stereo", renderProcessor (seconds, false, 2));
    print ("voices + full chain", "init + every effect on", "8-note chord, stereo", renderProcessor (seconds, true, 2));
    print ("voices + full chain", "init + every effect on", "8-note chord, mono", renderProcessor (seconds, true, 1));
    print ("full chain only", "every effect on, no voices", "noise block, stereo", renderStages (seconds, 2, wholeChain));
    print ("full chain only", "every effect on, no voices", "noise block, mono", renderStages (seconds, 1, wholeChain));

    // The indented names print these rows under the full-chain rows they split up.
    const struct { const char* name; unsigned mask; } single[] {
        { "  dirt", dirtStage }, { "  phaser", phaserStage }, { "  chorus", chorusStage }, { "  delay", delayStage },
        { "  reverb", reverbStage }, { "  tape", tapeStage }, { "  master gain + tanh", masterStage },
    };
    for (const auto& stage : single)
        print (stage.name, "every effect on, this stage alone", "noise block, stereo", renderStages (seconds / 4.0, 2, stage.mask));
    return 0;
}
