// The arpeggiator's cost per block when a host reports a loop of two samples and wraps it inside
// its blocks, at 48 kHz: the clock alone (ArpEngine::process), three held notes, host sync at
// 1/16 and 120 BPM. Prints the mean and worst time per block against the block's own duration,
// and the note-ons each block carries. Run by hand:  ./bench_ArpBench [seconds per block size]
#include "processor/arp/ArpEngine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr double tempo = 120.0;
constexpr double samplesPerBeat = 60.0 / tempo * sampleRate;
constexpr double loopStart = 4.0;             // beats: on a step, so the loop holds one
constexpr double loopSamples = 2.0;
constexpr int minimumTimedBlocks = 10;
constexpr int chord[] { 60, 64, 67 };

using Clock = std::chrono::steady_clock;

struct Result
{
    double meanMs = 0.0;
    double worstMs = 0.0;
    int blocks = 0;
    double noteOnsPerBlock = 0.0;
};

Result measure (int blockSize, double seconds)
{
    ArpEngine engine;
    engine.setSampleRate (sampleRate);

    ArpSettings settings;
    settings.sync = 1;
    settings.rate = 2; // 1/16

    const ArpHostLoop loop { loopStart, loopStart + loopSamples / samplesPerBeat };
    juce::MidiBuffer midi;
    double position = loopStart;

    // The host wraps every two samples; a block of an even length starts where the last one did.
    const auto playBlock = [&]
    {
        engine.process (midi, blockSize, tempo, position, true, settings, loop);
        const double ran = std::fmod ((position - loop.start) * samplesPerBeat + blockSize, loopSamples);
        position = loop.start + ran / samplesPerBeat;
    };

    for (const int note : chord)
        midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
    for (int warmUp = 0; warmUp < 3; ++warmUp)
    {
        playBlock();
        midi.clear();
    }

    Result result;
    long noteOns = 0;
    double totalMs = 0.0;
    const auto until = Clock::now() + std::chrono::duration<double> (seconds);
    while (result.blocks < minimumTimedBlocks || Clock::now() < until)
    {
        midi.clear();
        const auto start = Clock::now();
        playBlock();
        const double ms = std::chrono::duration<double, std::milli> (Clock::now() - start).count();
        totalMs += ms;
        result.worstMs = std::max (result.worstMs, ms);
        ++result.blocks;
        for (const auto metadata : midi)
            noteOns += metadata.getMessage().isNoteOn() ? 1 : 0;
    }

    result.meanMs = totalMs / result.blocks;
    result.noteOnsPerBlock = (double) noteOns / result.blocks;
    return result;
}
} // namespace

int main (int argc, char** argv)
{
    const double seconds = argc > 1 ? std::max (0.1, std::atof (argv[1])) : 3.0;

    std::printf ("ArpBench: a 2-sample host loop wrapped inside the block, %.0f Hz, %.0f BPM, 1/16, 3 held notes\n",
                 sampleRate, tempo);
    std::printf ("%8s | %10s | %10s | %10s | %8s | %10s\n", "block", "block ms", "mean ms", "worst ms", "blocks",
                 "note-ons");

    for (const int blockSize : { 2048, 8192, 16384 })
    {
        const auto r = measure (blockSize, seconds);
        std::printf ("%8d | %10.2f | %10.3f | %10.3f | %8d | %10.1f\n", blockSize, 1000.0 * blockSize / sampleRate,
                     r.meanMs, r.worstMs, r.blocks, r.noteOnsPerBlock);
    }
    return 0;
}
