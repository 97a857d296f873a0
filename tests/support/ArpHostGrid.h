#pragma once

// What the arpeggiator's host clock should play, worked out from the song's step grid alone:
// from a transport start, and in a host loop that wraps inside a block. The notes stand for the
// pattern steps: a base note held and step s transposed by s, so each note names its step.
#include "processor/arp/ArpTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

namespace arpgrid
{
constexpr int baseNote = 60;

struct PlayedStep
{
    std::int64_t sample;
    int note; // the base note plus the pattern step

    bool operator== (const PlayedStep& other) const { return sample == other.sample && note == other.note; }
};

inline std::ostream& operator<< (std::ostream& out, const PlayedStep& step)
{
    return out << "{" << step.sample << ", " << step.note << "}";
}

inline int stepNote (std::int64_t k, int length)
{
    return baseNote + (int) (((k % length) + length) % length);
}

// A transport started at `start` beats: every grid step at or after it within `numSamples`, one
// per step, at its truncated sample from the start, with the song grid's step index k mod L.
inline std::vector<PlayedStep> gridFromStart (double start, std::int64_t numSamples, int rate, int length,
                                              double samplesPerBeat)
{
    const double beatsPerStep = getArpRateBeats (rate);
    std::vector<PlayedStep> result;
    for (auto k = (std::int64_t) std::ceil (start / beatsPerStep - 1.0e-9);; ++k)
    {
        const auto at = (std::int64_t) std::floor ((k * beatsPerStep - start) * samplesPerBeat + 1.0e-6);
        if (at >= numSamples)
            return result;
        result.push_back ({ at, stepNote (k, length) });
    }
}

struct WrappingLoop
{
    const char* name;
    int rate;
    double start;  // beats, on the step grid
    double beats;  // loop length
    int blockSize; // a divisor of the loop's length wraps on a block start; anything else inside a block

    // Enough passes to hear the wrap several times and at least four beats.
    int passes() const { return std::max (8, (int) std::ceil (4.0 / beats)); }
};

// Loops of every length against the step, some wrapping on a block start and some inside a block.
inline const std::vector<WrappingLoop>& wrappingLoops()
{
    constexpr int quarter = 0, sixteenth = 2, whole = 4, half = 5;
    static const std::vector<WrappingLoop> loops {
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
    return loops;
}

// What the listener hears: every grid step of the loop once a pass, on time. The step at the loop
// start of a later pass comes at the wrap itself when the loop's end is a step too (the block
// that reaches the end plays that step at the wrap, with the end's grid index); otherwise at the
// first sample of the block after the wrap, with the start's grid index.
inline std::vector<PlayedStep> heardLoop (const WrappingLoop& loop, int passes, int length, double samplesPerBeat)
{
    const double beatsPerStep = getArpRateBeats (loop.rate);
    const auto loopSamples = (std::int64_t) std::lround (loop.beats * samplesPerBeat);
    const auto first = (std::int64_t) std::lround (loop.start / beatsPerStep);
    const auto steps = (std::int64_t) std::lround (loop.beats / beatsPerStep);
    const bool endOnGrid = std::abs (loop.beats / beatsPerStep - (double) steps) < 1.0e-9;
    const auto stepsInLoop = endOnGrid ? steps : (std::int64_t) std::floor (loop.beats / beatsPerStep) + 1;

    std::vector<PlayedStep> result;
    for (int pass = 0; pass < passes; ++pass)
    {
        const auto passStart = pass * loopSamples;
        for (std::int64_t s = 0; s < stepsInLoop; ++s)
        {
            const auto at = passStart + (std::int64_t) std::floor (s * beatsPerStep * samplesPerBeat + 1.0e-6);
            if (s > 0 || pass == 0 || passStart % loop.blockSize == 0)
                result.push_back ({ at, stepNote (first + s, length) });
            else if (endOnGrid)
                result.push_back ({ at, stepNote (first + steps, length) });
            else
                result.push_back ({ (passStart / loop.blockSize + 1) * loop.blockSize, stepNote (first, length) });
        }
    }
    return result;
}
} // namespace arpgrid
