// The arpeggiator's cost per block when a host reports a very short loop and wraps it inside its
// blocks, at 48 kHz: the clock alone (ArpEngine::process), host sync at 1/16 and 120 BPM. Prints
// the mean and worst time per block against the block's own duration, the time per 1,000
// samples (the same at every block size when the cost is linear in the block), the note-ons
// each block carries, and the most MIDI bytes a block took against the room the processor
// reserves for that block size. Run by hand:  ./bench_ArpBench [seconds per scenario and block size]
//
//   2-sample loop        a loop of two samples from a step
//   shortest followed    the shortest loop the clock follows pass by pass, from a step
//   ... 16-note chord    the same in mode Chord with 16 held notes and a gate of two steps, so
//                        that many notes wait for their note-offs at once
//   densest              every MIDI note held in mode Chord at 1/64, 400 BPM, swing 75 %, gate two
//                        steps, in the shortest followed loop from half a sample before a swung
//                        step: two chords a pass, the most a block can carry
//
// Then a host's own dense MIDI through the arpeggiator: a 512-sample block holding 1,000, 5,000
// and 20,000 controllers besides three held notes, which the arpeggiator passes through.
#include "processor/arp/ArpEngine.h"
#include "processor/arp/ArpTables.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr double defaultTempo = 120.0;
constexpr double loopStart = 4.0; // beats: on a step, which every pass of the loop holds
constexpr int rate16th = 2;
constexpr int rate64th = 6;
constexpr int minimumTimedBlocks = 10;
constexpr int modeChord = 14;

using Clock = std::chrono::steady_clock;

struct Scenario
{
    const char* name;
    double loopSamples;
    int numNotes;
    bool chord;
    double tempo = defaultTempo;
    int rate = rate16th;
    float swing = 50.0f;
    double loopStartOffsetSteps = 0.0; // where the loop starts after loopStart, in steps
};

struct Result
{
    double meanMs = 0.0;
    double worstMs = 0.0;
    int blocks = 0;
    double noteOnsPerBlock = 0.0;
    int worstBytes = 0;
};

Result measure (const Scenario& scenario, int blockSize, double seconds)
{
    ArpEngine engine;
    engine.setSampleRate (sampleRate);

    ArpSettings settings;
    settings.sync = 1;
    settings.rate = scenario.rate;
    settings.swing = scenario.swing;
    if (scenario.chord)
    {
        settings.mode = modeChord;
        settings.gate = 2.0f;
        settings.strum = 0.0f;
    }

    const double tempo = scenario.tempo;
    const double samplesPerBeat = 60.0 / tempo * sampleRate;
    const double loopFrom = loopStart + scenario.loopStartOffsetSteps * getArpRateBeats (scenario.rate);
    const ArpHostLoop loop { loopFrom, loopFrom + scenario.loopSamples / samplesPerBeat };
    juce::MidiBuffer midi;
    double position = loop.start;

    // The host wraps inside the block and starts the next one where the wraps leave it.
    const auto playBlock = [&]
    {
        engine.process (midi, blockSize, tempo, position, true, settings, loop);
        const double ran = std::fmod ((position - loop.start) * samplesPerBeat + blockSize, scenario.loopSamples);
        position = loop.start + ran / samplesPerBeat;
    };

    for (int i = 0; i < scenario.numNotes; ++i)
        midi.addEvent (juce::MidiMessage::noteOn (1, scenario.numNotes > 40 ? i : 48 + 2 * i, (juce::uint8) 100), 0);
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
        result.worstBytes = std::max (result.worstBytes, midi.data.size());
        ++result.blocks;
        for (const auto metadata : midi)
            noteOns += metadata.getMessage().isNoteOn() ? 1 : 0;
    }

    result.meanMs = totalMs / result.blocks;
    result.noteOnsPerBlock = (double) noteOns / result.blocks;
    return result;
}
// Mean milliseconds per block of the arpeggiator passing `controllers` host controllers through.
double measureHostControllers (int controllers, double seconds)
{
    constexpr int blockSize = 512;
    ArpEngine engine;
    engine.setSampleRate (sampleRate);
    ArpSettings settings;
    settings.sync = 1;
    settings.rate = rate16th;

    juce::MidiBuffer block;
    for (int i = 0; i < controllers; ++i)
        block.addEvent (juce::MidiMessage::controllerEvent (1, 7, i % 128), (int) ((long) i * blockSize / controllers));
    juce::MidiBuffer midi;
    midi.ensureSize ((size_t) block.data.size() * 2);
    for (const int note : { 48, 52, 55 })
        midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
    double position = 0.0;
    engine.process (midi, blockSize, defaultTempo, position, true, settings);

    int blocks = 0;
    double totalMs = 0.0;
    const auto until = Clock::now() + std::chrono::duration<double> (seconds);
    while (blocks < minimumTimedBlocks || Clock::now() < until)
    {
        midi = block;
        position += blockSize / (60.0 / defaultTempo * sampleRate);
        const auto start = Clock::now();
        engine.process (midi, blockSize, defaultTempo, position, true, settings);
        totalMs += std::chrono::duration<double, std::milli> (Clock::now() - start).count();
        ++blocks;
    }
    return totalMs / blocks;
}
} // namespace

int main (int argc, char** argv)
{
    const double seconds = argc > 1 ? std::max (0.1, std::atof (argv[1])) : 2.0;
    // A sample over the bound, clear of the rounding of positions in beats.
    const double shortestLoop = std::ceil (ArpEngine::shortestFollowedLoopSeconds() * sampleRate) + 1.0;

    // Half a sample before the swung step, which swing 75 % puts half a step late.
    const double beforeSwungStep = 1.5 - 0.5 / (60.0 / 400.0 * sampleRate * getArpRateBeats (rate64th));
    const Scenario scenarios[] {
        { "2-sample loop", 2.0, 3, false },
        { "shortest followed", shortestLoop, 3, false },
        { "shortest followed, 16-note chord", shortestLoop, 16, true },
        { "densest, 128-note chord", shortestLoop, 128, true, 400.0, rate64th, 75.0f, beforeSwungStep },
    };

    std::printf ("ArpBench: host loops wrapped inside the block, %.0f Hz, %.0f BPM, 1/16 unless named\n", sampleRate,
                 defaultTempo);
    std::printf ("%-34s | %6s | %6s | %9s | %9s | %9s | %9s | %8s | %9s | %9s\n", "scenario", "loop", "block", "block ms",
                 "mean ms", "worst ms", "ms/1000", "note-ons", "worst B", "room B");

    for (const auto& scenario : scenarios)
        for (const int blockSize : { 2048, 8192, 16384 })
        {
            const auto r = measure (scenario, blockSize, seconds);
            // The arpeggiator's share of the room the processor reserves for this block size.
            const auto room = ArpEngine::maxMidiEventsPerBlock (sampleRate, blockSize) * (std::size_t) midibytes::shortEventBytes;
            std::printf ("%-34s | %6.0f | %6d | %9.2f | %9.4f | %9.4f | %9.5f | %8.1f | %9d | %9zu\n", scenario.name,
                         scenario.loopSamples, blockSize, 1000.0 * blockSize / sampleRate, r.meanMs, r.worstMs,
                         1000.0 * r.meanMs / blockSize, r.noteOnsPerBlock, r.worstBytes, room);
        }

    std::printf ("\nHost controllers through the arpeggiator, 512-sample blocks (%.2f ms):\n", 1000.0 * 512 / sampleRate);
    for (const int controllers : { 1000, 5000, 20000 })
        std::printf ("%6d controllers | mean %9.4f ms\n", controllers, measureHostControllers (controllers, seconds));
    return 0;
}
