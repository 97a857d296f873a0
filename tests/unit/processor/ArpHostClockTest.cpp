// The arpeggiator's host clock against the song's step grid: in host loops of every length and
// after jumps, each grid step the song passes through plays once, on its sample, whatever the
// block size; a host that wraps its loop inside a block and reports the loop gets the loop start
// on the wrap's own sample.
#include "processor/arp/ArpEngine.h"
#include "processor/arp/ArpTables.h"
#include "support/ArpHostGrid.h"
#include "support/NoteEventLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr double tempo = 120.0;
constexpr double samplesPerBeat = 24000.0;
constexpr int blockSize = 500;
constexpr double blockBeats = blockSize / samplesPerBeat;
using arpgrid::baseNote;
using arpgrid::PlayedStep;

// The host clock at `rate` with each step transposed by its own number, so the note heard names
// the grid step that played it.
ArpSettings stepNumberSettings (int rate, float swing)
{
    ArpSettings settings;
    settings.sync = 1;
    settings.rate = rate;
    settings.swing = swing;
    settings.gate = 0.1f;
    for (int s = 0; s < ArpSettings::numSteps; ++s)
        settings.stepTransposes[(size_t) s] = s;
    return settings;
}

struct HostBlock
{
    double position; // quarter notes at the block's first sample
    int numSamples;
};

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
        const auto settings = stepNumberSettings (c.rate, c.swing);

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

// Every loop and jump of the table, for each way a host cuts its blocks (at the loop end, or
// inside a block with the loop reported), at every block size from one sample to longer than a
// bar: each grid step of the song once, on its sample, with its grid index. A block size never
// changes what sounds, a loop shorter than a step sounds on every pass, and one shorter than any
// step holds the song still. A low sample rate keeps the one-sample blocks quick; every position
// still falls on whole samples. The runs with a clock of their own play at 44.1 and 48 kHz.
TEST (ArpHostClockTest, LoopsAndJumpsSoundTheSameAtEveryBlockSize)
{
    constexpr double lowRate = 4800.0;
    constexpr double lowSamplesPerBeat = lowRate * 60.0 / tempo;
    const int blocks[] { 1, 32, 512, 4096, 9000 };
    const arpgrid::HostKind kinds[] { arpgrid::HostKind::cutsSilently, arpgrid::HostKind::cutsAndTellsItsLoop,
                                      arpgrid::HostKind::wrapsInsideABlock };

    for (const auto& run : arpgrid::loopsAndJumps (lowSamplesPerBeat))
        for (const auto kind : kinds)
        {
            if (! run.loop.has_value() && kind != arpgrid::HostKind::cutsSilently)
                continue;

            const auto clock = arpgrid::clockOf (run, { lowRate, tempo });
            for (const int block : blocks)
            {
                const auto settings = stepNumberSettings (run.rate, run.swing);

                ArpEngine engine;
                engine.setSampleRate (clock.sampleRate);
                NoteEventLog log;
                std::int64_t elapsed = 0;
                const auto hostRun = arpgrid::hostBlocks (run, kind, block, clock.samplesPerBeat());
                juce::MidiBuffer midi;

                for (size_t b = 0; b < hostRun.size(); ++b)
                {
                    midi.clear();
                    if (b == 0)
                        midi.addEvent (juce::MidiMessage::noteOn (1, baseNote, (juce::uint8) 100), 0);
                    std::optional<ArpHostLoop> loop;
                    if (const auto& reported = hostRun[b].loop)
                        loop = ArpHostLoop { reported->start, reported->end };
                    engine.process (midi, hostRun[b].numSamples, clock.tempo, hostRun[b].position, true, settings, loop);
                    log.add (midi, elapsed);
                    elapsed += hostRun[b].numSamples;
                }

                const auto end = arpgrid::runSamples (run, kind, clock.samplesPerBeat());
                std::vector<PlayedStep> played;
                for (const auto& on : log.ons())
                    if (on.sample < end)
                        played.push_back ({ on.sample, on.note });

                EXPECT_EQ (played, arpgrid::heardSteps (run, kind, settings.length, clock))
                    << run.name << ", " << arpgrid::nameOf (kind) << ", blocks of " << block;
            }
        }
}
