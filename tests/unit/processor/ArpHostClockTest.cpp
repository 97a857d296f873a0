// The arpeggiator's host clock against the song's step grid: in host loops of every length and
// after jumps, each block plays exactly the steps whose grid positions fall inside it; a host
// that wraps its loop inside a block still gets the step at the loop start once a pass.
#include "processor/arp/ArpEngine.h"
#include "processor/arp/ArpTables.h"
#include "support/NoteEventLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr double tempo = 120.0;
constexpr double samplesPerBeat = 24000.0;
constexpr int blockSize = 500;
constexpr double blockBeats = blockSize / samplesPerBeat;
constexpr int baseNote = 60;

struct HostBlock
{
    double position; // quarter notes at the block's first sample
    int numSamples;
};

struct PlayedStep
{
    std::int64_t sample;
    int note; // the base note plus the pattern step, through the step transpositions

    bool operator== (const PlayedStep& other) const { return sample == other.sample && note == other.note; }
};

std::ostream& operator<< (std::ostream& out, const PlayedStep& step)
{
    return out << "{" << step.sample << ", " << step.note << "}";
}

// Blocks that run from `from` for `beats`, then loop back to `from`, `passes` times.
std::vector<HostBlock> loop (double from, double beats, int passes)
{
    std::vector<HostBlock> blocks;
    const auto perPass = (int) std::lround (beats / blockBeats);
    for (int pass = 0; pass < passes; ++pass)
        for (int b = 0; b < perPass; ++b)
            blocks.push_back ({ from + b * blockBeats, blockSize });
    return blocks;
}

// Plain playback from `from` for `count` blocks.
std::vector<HostBlock> run (double from, int count)
{
    return loop (from, count * blockBeats, 1);
}

std::vector<HostBlock> operator+ (std::vector<HostBlock> a, const std::vector<HostBlock>& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}

// The song's grid: step k at k steps (odd steps late by the swing), pattern step k mod L, played
// in the block that contains it, at its truncated sample.
std::vector<PlayedStep> songGrid (const std::vector<HostBlock>& blocks, const ArpSettings& settings)
{
    const double beatsPerStep = getArpRateBeats (settings.rate);
    const double swing = juce::jlimit (50.0, 75.0, (double) settings.swing) / 100.0 * 2.0 - 1.0;
    std::vector<PlayedStep> result;
    std::int64_t blockStart = 0;

    for (const auto& block : blocks)
    {
        const double end = block.position + block.numSamples / samplesPerBeat;
        for (auto k = (std::int64_t) std::floor (block.position / beatsPerStep) - 1;; ++k)
        {
            const double beat = k * beatsPerStep + (k % 2 != 0 ? swing * beatsPerStep : 0.0);
            if (beat >= end - 1.0e-9)
                break;
            if (beat >= block.position - 1.0e-9)
            {
                const auto offset = (std::int64_t) std::floor (std::max (0.0, (beat - block.position) * samplesPerBeat + 1.0e-6));
                const auto step = (int) (((k % settings.length) + settings.length) % settings.length);
                result.push_back ({ blockStart + offset, baseNote + step });
            }
        }
        blockStart += block.numSamples;
    }
    return result;
}
} // namespace

TEST (ArpHostClockTest, LoopsAndJumpsFollowTheSongGrid)
{
    struct Case
    {
        const char* name;
        int rate; // index into the rate names
        float swing;
        std::vector<HostBlock> blocks;
    };

    const int quarter = 0, sixteenth = 2, whole = 4, half = 5, dottedHalf = 12;
    const Case cases[] {
        // Loops shorter than half a step: the step at the loop start plays on every pass.
        { "1-beat loop at 1/1", whole, 50.0f, loop (0.0, 1.0, 5) },
        { "1-beat loop at 1/2 D", dottedHalf, 50.0f, loop (0.0, 1.0, 5) },
        { "half-beat loop at 1/2", half, 50.0f, loop (0.0, 0.5, 6) },
        { "half-beat loop across a step at 1/2", half, 50.0f, loop (1.75, 0.5, 4) },
        // Longer loops, across the grid, with swing.
        { "1-beat loop at 1/16", sixteenth, 50.0f, loop (0.5, 1.0, 3) },
        { "1-beat loop at 1/16 swung", sixteenth, 75.0f, loop (3.0, 1.0, 3) },
        { "3-beat loop at 1/4", quarter, 50.0f, loop (1.0, 3.0, 2) },
        // A small jump forward skips the step it passes over; a small jump back plays it again.
        { "forward past a step by more than a block", sixteenth, 50.0f, run (0.0, 12) + run (0.30, 12) },
        { "forward onto a step", sixteenth, 50.0f, run (0.0, 11) + run (0.5, 12) },
        { "back before a step", sixteenth, 50.0f, run (0.0, 14) + run (0.24, 12) },
        { "back by one block onto a step", sixteenth, 50.0f, run (0.0, 13) + run (12 * blockBeats, 12) },
        { "forward over two blocks with a step", sixteenth, 50.0f, run (0.0, 12) + run (14 * blockBeats, 12) },
        { "a long jump", quarter, 50.0f, run (8.0, 30) + run (100.1, 30) + run (3.0, 30) },
    };

    for (const auto& c : cases)
    {
        ArpSettings settings;
        settings.sync = 1;
        settings.rate = c.rate;
        settings.swing = c.swing;
        settings.gate = 0.1f;
        for (int s = 0; s < ArpSettings::numSteps; ++s)
            settings.stepTransposes[(size_t) s] = s;

        ArpEngine engine;
        engine.setSampleRate (sampleRate);
        NoteEventLog log;
        std::int64_t elapsed = 0;

        for (size_t b = 0; b < c.blocks.size(); ++b)
        {
            juce::MidiBuffer midi;
            if (b == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, baseNote, (juce::uint8) 100), 0);
            engine.process (midi, c.blocks[b].numSamples, tempo, c.blocks[b].position, true, settings);
            log.add (midi, elapsed);
            elapsed += c.blocks[b].numSamples;
        }

        std::vector<PlayedStep> played;
        for (const auto& on : log.ons())
            played.push_back ({ on.sample, on.note });

        const auto expected = songGrid (c.blocks, settings);
        ASSERT_FALSE (expected.empty()) << c.name;
        EXPECT_EQ (played, expected) << c.name;
    }
}

namespace
{
struct WrappingLoop
{
    const char* name;
    int rate;
    double start;  // beats, on the step grid
    double beats;  // loop length
    int blockSize; // a divisor of the loop's length wraps on a block start; anything else inside a block
};

// Renders `passes` passes of a loop through a host that does not split its blocks at the loop
// point: each block reports the song position of its first sample, wrapped into the loop.
std::vector<PlayedStep> playWrappingLoop (const WrappingLoop& loop, int passes, const ArpSettings& settings)
{
    const auto loopSamples = (std::int64_t) std::lround (loop.beats * samplesPerBeat);
    const auto total = passes * loopSamples;

    ArpEngine engine;
    engine.setSampleRate (sampleRate);
    NoteEventLog log;

    for (std::int64_t start = 0; start < total; start += loop.blockSize)
    {
        juce::MidiBuffer midi;
        if (start == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, baseNote, (juce::uint8) 100), 0);
        const double position = loop.start + (double) (start % loopSamples) / samplesPerBeat;
        engine.process (midi, loop.blockSize, tempo, position, true, settings);
        log.add (midi, start);
    }

    std::vector<PlayedStep> played;
    for (const auto& on : log.ons())
        if (on.sample < total)
            played.push_back ({ on.sample, on.note });
    return played;
}

// What the listener hears: every grid step of the loop once a pass, on time. The step at the loop
// start of a later pass comes at the wrap itself when the loop's end is a step too (the block
// that reaches the end plays that step at the wrap, with the end's grid index); otherwise at the
// first sample of the block after the wrap, with the start's grid index.
std::vector<PlayedStep> heardLoop (const WrappingLoop& loop, int passes, const ArpSettings& settings)
{
    const double beatsPerStep = getArpRateBeats (settings.rate);
    const auto loopSamples = (std::int64_t) std::lround (loop.beats * samplesPerBeat);
    const auto first = (std::int64_t) std::lround (loop.start / beatsPerStep);
    const auto steps = (std::int64_t) std::lround (loop.beats / beatsPerStep);
    const bool endOnGrid = std::abs (loop.beats / beatsPerStep - (double) steps) < 1.0e-9;
    const auto stepsInLoop = endOnGrid ? steps : (std::int64_t) std::floor (loop.beats / beatsPerStep) + 1;
    const auto index = [&settings] (std::int64_t k) { return baseNote + (int) (k % settings.length); };

    std::vector<PlayedStep> result;
    for (int pass = 0; pass < passes; ++pass)
    {
        const auto passStart = pass * loopSamples;
        for (std::int64_t s = 0; s < stepsInLoop; ++s)
        {
            const auto at = passStart + (std::int64_t) std::floor (s * beatsPerStep * samplesPerBeat + 1.0e-6);
            if (s > 0 || pass == 0 || passStart % loop.blockSize == 0)
                result.push_back ({ at, index (first + s) });
            else if (endOnGrid)
                result.push_back ({ at, index (first + steps) });
            else
                result.push_back ({ (passStart / loop.blockSize + 1) * loop.blockSize, index (first) });
        }
    }
    return result;
}
} // namespace

TEST (ArpHostClockTest, LoopWrappedInsideABlockPlaysItsStartOncePerPass)
{
    const int quarter = 0, sixteenth = 2, whole = 4, half = 5;
    const WrappingLoop loops[] {
        // Shorter than a step: the loop start is the loop's only step.
        { "1/1 in a 1-beat loop", whole, 0.0, 1.0, 512 },
        { "1/1 in a 1-beat loop, split", whole, 0.0, 1.0, 480 },
        { "1/2 in a 1-beat loop", half, 2.0, 1.0, 512 },
        { "1/2 in a 1-beat loop, split", half, 2.0, 1.0, 480 },
        { "1/4 in a half-beat loop", quarter, 1.0, 0.5, 512 },
        { "1/4 in a half-beat loop, split", quarter, 1.0, 0.5, 480 },
        { "1/16 in an eighth-beat loop", sixteenth, 0.5, 0.125, 512 },
        // As long as a step.
        { "1/1 in a 1-bar loop", whole, 4.0, 4.0, 512 },
        { "1/1 in a 1-bar loop, split", whole, 4.0, 4.0, 480 },
        { "1/16 in a quarter-beat loop", sixteenth, 1.0, 0.25, 512 },
        // Longer than a step; one ends between two steps.
        { "1/4 in a 3-beat loop", quarter, 1.0, 3.0, 512 },
        { "1/16 in a 3/4-beat loop", sixteenth, 1.25, 0.75, 512 },
        { "1/16 in a 3/4-beat loop, split", sixteenth, 1.25, 0.75, 500 },
        { "1/4 in a 1.5-beat loop", quarter, 2.0, 1.5, 512 },
    };

    for (const auto& loop : loops)
    {
        ArpSettings settings;
        settings.sync = 1;
        settings.rate = loop.rate;
        settings.gate = 0.1f;
        for (int s = 0; s < ArpSettings::numSteps; ++s)
            settings.stepTransposes[(size_t) s] = s;

        const int passes = juce::jmax (8, (int) std::ceil (4.0 / loop.beats));
        EXPECT_EQ (playWrappingLoop (loop, passes, settings), heardLoop (loop, passes, settings)) << loop.name;
    }
}
