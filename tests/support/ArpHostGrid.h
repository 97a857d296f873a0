#pragma once

// What the arpeggiator's host clock should play, worked out from the song's step grid alone:
// from a transport start, and through a host's loops and jumps. The notes stand for the pattern
// steps: a base note held and step s transposed by s, so each note names its step.
#include "processor/arp/ArpEngine.h"
#include "processor/arp/ArpTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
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

// The song's step k in beats: k steps, odd steps late by the swing.
inline double stepBeat (std::int64_t k, int rate, float swingPercent)
{
    const double beatsPerStep = getArpRateBeats (rate);
    const double swing = std::clamp ((double) swingPercent, 50.0, 75.0) / 100.0 * 2.0 - 1.0;
    return k * beatsPerStep + ((k & 1) != 0 ? swing * beatsPerStep : 0.0);
}

// A transport started at `start` beats: every grid step at or after it within `numSamples`, one
// per step, at its truncated sample from the start, with the song grid's step index k mod L.
inline std::vector<PlayedStep> gridFromStart (double start, std::int64_t numSamples, int rate, int length,
                                              double samplesPerBeat, float swingPercent = 50.0f)
{
    const double beatsPerStep = getArpRateBeats (rate);
    std::vector<PlayedStep> result;
    for (auto k = (std::int64_t) std::floor (start / beatsPerStep) - 1;; ++k)
    {
        const double beat = stepBeat (k, rate, swingPercent);
        if (beat < start - 1.0e-9)
            continue;
        const auto at = (std::int64_t) std::floor ((beat - start) * samplesPerBeat + 1.0e-6);
        if (at >= numSamples)
            return result;
        result.push_back ({ at, stepNote (k, length) });
    }
}

//==============================================================================
// A host playing on through loops and jumps. The song is a list of spans, each played without a
// break from its start to its end; a loop is the same span again and again, a jump a span that
// starts elsewhere. The listener hears every grid step of every span once, on its sample, with
// its song-grid index: nothing from before a span's start, nothing from its end on.

struct SongSpan
{
    double from; // beats
    double to;
};

struct LoopRange
{
    double start; // beats
    double end;
};

// How the host cuts its blocks where the song moves.
enum class HostKind
{
    cutsSilently,        // ends a block where the span ends and starts the next at the new position
    cutsAndTellsItsLoop, // the same, and reports the loop it plays
    wrapsInsideABlock    // wraps the song position inside a block and reports the loop; the
                         // next block starts a little past the loop start
};

inline const char* nameOf (HostKind kind)
{
    switch (kind)
    {
        case HostKind::cutsSilently: return "host cuts its block at the loop end";
        case HostKind::cutsAndTellsItsLoop: return "host cuts at the loop end and reports its loop";
        case HostKind::wrapsInsideABlock: return "host wraps inside a block and reports its loop";
    }
    return "?";
}

struct HostRun
{
    std::string name;
    int rate;
    float swing;
    std::vector<SongSpan> spans;
    std::optional<LoopRange> loop; // set when the spans after the first are passes of a loop
    // A host that counts in samples may report a jump's position up to a sample late.
    double lateSamples = 0.0;
    // A run at a sample rate and tempo of its own, whose points lie on that clock's whole samples;
    // 0 plays it on the test's clock.
    double sampleRate = 0.0;
    double tempo = 0.0;
};

// The sample rate and tempo a run is played at.
struct HostClock
{
    double sampleRate;
    double tempo;

    double samplesPerBeat() const { return 60.0 / tempo * sampleRate; }
};

inline HostClock clockOf (const HostRun& run, HostClock testClock)
{
    return run.sampleRate > 0.0 ? HostClock { run.sampleRate, run.tempo } : testClock;
}

// How a host that keeps its loop and jump points in whole samples rounds a bar line.
enum class Rounding
{
    up,
    nearest,
    down
};

inline const char* nameOf (Rounding rounding)
{
    switch (rounding)
    {
        case Rounding::up: return "rounded up";
        case Rounding::nearest: return "rounded to the nearest";
        case Rounding::down: return "rounded down";
    }
    return "?";
}

inline double onWholeSample (double beats, Rounding rounding, double samplesPerBeat)
{
    const double samples = beats * samplesPerBeat;
    const double whole = rounding == Rounding::up ? std::ceil (samples)
                       : rounding == Rounding::down ? std::floor (samples) : std::round (samples);
    return whole / samplesPerBeat;
}

struct HostBlock
{
    double position; // beats at the block's first sample
    int numSamples;
    std::optional<LoopRange> loop; // what the host reports
};

// A cutting host plays each span in whole samples and ends its last block on the last whole
// sample before the span's end.
inline std::int64_t cutSpanSamples (const SongSpan& span, double samplesPerBeat)
{
    return (std::int64_t) std::floor ((span.to - span.from) * samplesPerBeat + 1.0e-9);
}

// Where each span begins, in samples from the run's first sample.
inline std::vector<double> spanStarts (const HostRun& run, HostKind kind, double samplesPerBeat)
{
    std::vector<double> starts;
    double at = 0.0;
    for (const auto& span : run.spans)
    {
        starts.push_back (at);
        at += kind == HostKind::wrapsInsideABlock ? (span.to - span.from) * samplesPerBeat
                                                  : (double) cutSpanSamples (span, samplesPerBeat);
    }
    starts.push_back (at);
    return starts;
}

// The samples the run lasts; notes from here on belong to no span.
inline std::int64_t runSamples (const HostRun& run, HostKind kind, double samplesPerBeat)
{
    return (std::int64_t) std::floor (spanStarts (run, kind, samplesPerBeat).back() + 1.0e-9);
}

// The blocks the host plays, each with the song position of its first sample.
inline std::vector<HostBlock> hostBlocks (const HostRun& run, HostKind kind, int blockSize, double samplesPerBeat)
{
    const auto reported = kind == HostKind::cutsSilently ? std::optional<LoopRange>() : run.loop;
    const auto starts = spanStarts (run, kind, samplesPerBeat);
    std::vector<HostBlock> blocks;

    if (kind != HostKind::wrapsInsideABlock)
    {
        for (size_t i = 0; i < run.spans.size(); ++i)
        {
            const auto n = cutSpanSamples (run.spans[i], samplesPerBeat);
            const double late = i > 0 ? run.lateSamples : 0.0;
            for (std::int64_t done = 0; done < n; done += blockSize)
                blocks.push_back ({ run.spans[i].from + ((double) done + late) / samplesPerBeat,
                                    (int) std::min<std::int64_t> (blockSize, n - done), reported });
        }
        return blocks;
    }

    const auto total = runSamples (run, kind, samplesPerBeat);
    size_t span = 0;
    for (std::int64_t at = 0; at < total; at += blockSize)
    {
        while (span + 1 < run.spans.size() && starts[span + 1] <= (double) at)
            ++span;
        blocks.push_back ({ run.spans[span].from + ((double) at - starts[span]) / samplesPerBeat, blockSize, reported });
    }
    return blocks;
}

// What the listener should hear: every grid step of every span, once, on its sample. A host
// reports its positions to within a sample: a step less than a sample before a span's start counts
// as on it, and one less than a sample before the end of a loop the host reports is the loop
// start's. A host that jumps without saying so has already heard a step on the last sample before
// the jump, which stands for a step on the first sample after it. A reported loop shorter than any
// step the arpeggiator plays holds the song still: its steps sound once, when the song reaches it.
inline std::vector<PlayedStep> heardSteps (const HostRun& run, HostKind kind, int length, HostClock clock)
{
    const double samplesPerBeat = clock.samplesPerBeat();
    const double oneSample = 1.0 / samplesPerBeat;
    const double beatsPerStep = getArpRateBeats (run.rate);
    const auto starts = spanStarts (run, kind, samplesPerBeat);
    const bool loopReported = kind != HostKind::cutsSilently && run.loop.has_value();
    const bool loopHeld = loopReported
                          && (run.loop->end - run.loop->start) * 60.0 / clock.tempo < ArpEngine::shortestFollowedLoopSeconds();
    std::vector<PlayedStep> result;
    bool endedJustPastAStep = false;
    double lastEnd = 0.0;

    for (size_t i = 0; i < run.spans.size() && ! (loopHeld && i > 0); ++i)
    {
        const auto& span = run.spans[i];
        const double spanSamples = starts[i + 1] - starts[i];
        const double end = span.from + spanSamples / samplesPerBeat;
        const double late = i > 0 && kind != HostKind::wrapsInsideABlock ? run.lateSamples : 0.0;
        const double reportedFrom = span.from + late / samplesPerBeat;
        const bool unannouncedJump = kind == HostKind::cutsSilently && i > 0 && std::abs (reportedFrom - lastEnd) > oneSample;
        const double limit = ! loopReported ? end
                           : loopHeld       ? std::min (end, run.loop->end)
                                            : std::min (end, run.loop->end - oneSample);
        bool firstOfSpan = true;
        bool previousEndedJustPastAStep = endedJustPastAStep;
        endedJustPastAStep = false;

        for (auto k = (std::int64_t) std::floor (span.from / beatsPerStep) - 1;; ++k)
        {
            const double beat = stepBeat (k, run.rate, run.swing);
            if (beat >= limit - 1.0e-9)
                break;
            if (beat < reportedFrom - oneSample)
                continue;

            // Samples from the span's first sample.
            const double offset = (beat - reportedFrom) * samplesPerBeat;
            const bool alreadyHeard = firstOfSpan && unannouncedJump && previousEndedJustPastAStep && offset + 1.0e-6 < 1.0;
            firstOfSpan = false;
            if (alreadyHeard)
                continue;

            result.push_back ({ (std::int64_t) std::floor (starts[i] + std::max (0.0, offset) + 1.0e-6), stepNote (k, length) });
            endedJustPastAStep = offset > spanSamples - 1.0 + 1.0e-4;
        }
        lastEnd = end;
    }
    return result;
}

// Loops cut at their end and wrapped inside a block, of every length against the step, starting
// on a step and between two; jumps to a bar line, into a step and just before one. Each run starts
// its transport at its first span's start. Every loop and step falls on whole samples when a beat
// is a multiple of 1200 samples (120 BPM at 48 kHz: 24000). Then runs on a clock of their own, of
// a host that rounds its loop and jump points to whole samples.
inline std::vector<HostRun> loopsAndJumps (double samplesPerBeat)
{
    constexpr int quarter = 0, eighth = 1, sixteenth = 2, whole = 4, half = 5, sixtyFourth = 6, eighthTriplet = 9,
                  thirtySecondTriplet = 11, dottedSixteenth = 15;
    const auto loop = [] (double from, double to, int passes, double runIn = 0.0)
    {
        std::vector<SongSpan> spans { { from - runIn, to } };
        for (int pass = 1; pass < passes; ++pass)
            spans.push_back ({ from, to });
        return spans;
    };
    const auto jumps = [] (double from, double to, int count)
    {
        std::vector<SongSpan> spans { { 0.0, from } };
        for (int jump = 0; jump < count; ++jump)
            spans.push_back ({ to, from });
        return spans;
    };

    const double beatPerSample = 1.0 / samplesPerBeat;
    std::vector<HostRun> runs {
        // Whole bars.
        { "1/16 in a 1-bar loop", sixteenth, 50.0f, loop (0.0, 4.0, 4), LoopRange { 0.0, 4.0 } },
        { "1/16 in a 1-bar loop, swing 62 %", sixteenth, 62.0f, loop (4.0, 8.0, 4), LoopRange { 4.0, 8.0 } },
        { "1/16 D in a 2-bar loop, swing 62 %", dottedSixteenth, 62.0f, loop (0.0, 8.0, 3), LoopRange { 0.0, 8.0 } },
        { "1/8 T in a 1-bar loop from a run-in, swing 75 %", eighthTriplet, 75.0f, loop (4.0, 8.0, 4, 1.5),
          LoopRange { 4.0, 8.0 } },
        // Starting between two steps.
        { "1/32 T in a loop from beat 0.1 to 2.9", thirtySecondTriplet, 50.0f, loop (0.1, 2.9, 4), LoopRange { 0.1, 2.9 } },
        { "1/32 T in a loop from beat 0.1 to 2.9, swing 62 %", thirtySecondTriplet, 62.0f, loop (0.1, 2.9, 4),
          LoopRange { 0.1, 2.9 } },
        { "1/8 in a loop from beat 0.1 to 2.9, swing 75 %", eighth, 75.0f, loop (0.1, 2.9, 4), LoopRange { 0.1, 2.9 } },
        { "1/4 in a 1.5-beat loop", quarter, 50.0f, loop (2.0, 3.5, 6), LoopRange { 2.0, 3.5 } },
        // Ending between two samples, a step 1.2 samples before the end.
        { "1/16 in a loop a bar and 1.2 samples long", sixteenth, 50.0f, loop (0.0, 4.0 + 1.2 * beatPerSample, 3),
          LoopRange { 0.0, 4.0 + 1.2 * beatPerSample } },
        // Shorter than a step: the loop start, or the step inside the loop, once a pass.
        { "1/1 in a 1-beat loop", whole, 50.0f, loop (0.0, 1.0, 8), LoopRange { 0.0, 1.0 } },
        { "1/2 in a 1-beat loop", half, 50.0f, loop (2.0, 3.0, 8), LoopRange { 2.0, 3.0 } },
        { "1/2 in a half-beat loop across a step", half, 50.0f, loop (1.75, 2.25, 8), LoopRange { 1.75, 2.25 } },
        { "1/16 in an eighth-beat loop", sixteenth, 50.0f, loop (0.5, 0.625, 40), LoopRange { 0.5, 0.625 } },
        // Jumps back while playing: to a bar line, into the middle of a step, just before a step.
        { "1/16 jumps from beat 16 to beat 8", sixteenth, 50.0f, jumps (16.0, 8.0, 3), std::nullopt },
        { "1/16 jumps from beat 16 to beat 8, swing 62 %", sixteenth, 62.0f, jumps (16.0, 8.0, 3), std::nullopt },
        { "1/16 jumps from beat 16 to mid-step 8.125, swing 62 %", sixteenth, 62.0f, jumps (16.0, 8.125, 3), std::nullopt },
        { "1/8 T jumps from beat 12 to mid-step 4.5", eighthTriplet, 50.0f, jumps (12.0, 4.5, 3), std::nullopt },
        { "1/16 jumps to a quarter sample before a step", sixteenth, 50.0f, jumps (16.0, 8.25 - 0.25 * beatPerSample, 3),
          std::nullopt },
        { "1/16 jumps to beat 8, reported 0.4 samples late", sixteenth, 62.0f, jumps (15.9, 8.0, 3), std::nullopt, 0.4 },
        // Loops too short to follow pass by pass, reached from before their start: on a step, between
        // two steps. And one just long enough to follow.
        { "1/16 in a 2-sample loop on a step", sixteenth, 50.0f, loop (1.0, 1.0 + 2.0 * beatPerSample, 400, 0.5),
          LoopRange { 1.0, 1.0 + 2.0 * beatPerSample } },
        { "1/16 in a 2-sample loop between two steps", sixteenth, 50.0f, loop (1.1, 1.1 + 2.0 * beatPerSample, 400, 0.5),
          LoopRange { 1.1, 1.1 + 2.0 * beatPerSample } },
        { "1/64 in a 12.5 ms loop", sixtyFourth, 50.0f, loop (2.0, 2.025, 30), LoopRange { 2.0, 2.025 } },
    };

    // A host that keeps its points in whole samples, at a tempo whose bar lines fall between two
    // samples: a loop end or a jump rounded up lies a fraction of a sample after a step.
    constexpr double oddTempo = 174.0;
    for (const double rate : { 44100.0, 48000.0 })
    {
        const double wholeSampleBeats = 60.0 / oddTempo * rate;
        const std::string clockName = std::string (", 174 BPM at ") + (rate == 44100.0 ? "44.1" : "48") + " kHz";
        for (const auto rounding : { Rounding::up, Rounding::nearest, Rounding::down })
        {
            const auto at = [&] (double beats) { return onWholeSample (beats, rounding, wholeSampleBeats); };
            const std::string points = std::string (", points ") + nameOf (rounding) + " to whole samples" + clockName;
            runs.push_back ({ "1/16 in a 1-bar loop" + points, sixteenth, 50.0f, loop (at (4.0), at (8.0), 3),
                              LoopRange { at (4.0), at (8.0) }, 0.0, rate, oddTempo });
            runs.push_back ({ "1/16 jumps from beat 16 to beat 8" + points, sixteenth, 50.0f, jumps (at (16.0), at (8.0), 2),
                              std::nullopt, 0.0, rate, oddTempo });
        }
        // The last step 1.2 samples before the loop end: it stays in the pass, and the host's
        // last block of the pass ends less than a sample after it.
        const double end = 4.0 + 1.2 / wholeSampleBeats;
        runs.push_back ({ "1/16 in a loop a bar and 1.2 samples long" + clockName, sixteenth, 50.0f, loop (0.0, end, 3),
                          LoopRange { 0.0, end }, 0.0, rate, oddTempo });
    }
    return runs;
}
} // namespace arpgrid
