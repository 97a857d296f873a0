// corvane_arp_sweep: the arpeggiator's host clock through host loops and jumps at every block
// size, against the song's step grid worked out here. The host plays song spans (a loop pass, the
// run up to a jump) in blocks of a fixed size, cutting the last block of each span at its end,
// and reports the song position of each block's first sample. Every note names its pattern step
// (one held key, step s transposed by s), so a doubled or repeated step shows.
//
// A second kind of host wraps its loop inside a block and reports the loop, as VST3 hosts report
// their cycle; its next block starts a little past the loop start.
//
//   corvane_arp_sweep            the sweeps: bar loops, a loop between steps, jumps back, the loops
//                                again through a host that wraps inside its blocks; then a host
//                                that rounds its loop and jump points to whole samples (up, to the
//                                nearest, down), loops of two samples, and restarts after the
//                                stopped free clock ran swung
#include "processor/arp/ArpEngine.h"
#include "processor/arp/ArpTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int baseNote = 48;
constexpr int patternLength = 16;
const int blockSizes[] { 64, 128, 256, 441, 512, 1024, 2048, 4096, 8192 };

struct Span
{
    double from; // song positions in beats
    double to;
};

struct Note
{
    std::int64_t sample;
    int note;
    bool operator< (const Note& o) const { return sample != o.sample ? sample < o.sample : note < o.note; }
    bool operator== (const Note& o) const { return sample == o.sample && note == o.note; }
};

struct SetUp
{
    int rate;
    double tempo;
    double sampleRate;
    float swing;
    std::vector<Span> spans;
    bool wrapsInside = false; // the spans after the first are passes of a loop the host reports
    bool reportsLoop = false; // a host that cuts its blocks at the loop end also reports the loop
};

bool loopReported (const SetUp& s) { return s.wrapsInside || s.reportsLoop; }

double samplesPerBeat (const SetUp& s) { return 60.0 / s.tempo * s.sampleRate; }

// Each span in whole samples: the host reports its start exactly and ends its last block on the
// last whole sample before the span's end.
std::int64_t spanSamples (const SetUp& s, const Span& span)
{
    return (std::int64_t) std::floor ((span.to - span.from) * samplesPerBeat (s) + 1.0e-9);
}

// Where each span starts, in samples from the run's start, and (last) where the run ends.
std::vector<double> spanStarts (const SetUp& s)
{
    std::vector<double> starts { 0.0 };
    for (const auto& span : s.spans)
        starts.push_back (starts.back() + (s.wrapsInside ? (span.to - span.from) * samplesPerBeat (s)
                                                          : (double) spanSamples (s, span)));
    return starts;
}

double stepBeat (std::int64_t k, double beatsPerStep, double swing)
{
    return k * beatsPerStep + ((k & 1) != 0 ? swing * beatsPerStep : 0.0);
}

// Every grid step the host's song positions pass through, once, on its sample. The host reports
// its positions to within a sample: a step less than a sample before a span's start counts as on
// it, one less than a sample before the end of a loop the host reports is the loop start's, and a
// step on the last sample before a jump the host does not announce stands for one on the first
// sample after it. A reported loop shorter than the arpeggiator's shortest step holds the song
// still: its steps sound once, when the song reaches it.
std::vector<Note> songGrid (const SetUp& s)
{
    const double x = samplesPerBeat (s);
    const double oneSample = 1.0 / x;
    const double d = getArpRateBeats (s.rate);
    const double swing = std::clamp ((double) s.swing, 50.0, 75.0) / 100.0 * 2.0 - 1.0;
    const Span loop = s.spans.back();
    const bool held = loopReported (s) && (loop.to - loop.from) * 60.0 / s.tempo < ArpEngine::shortestFollowedLoopSeconds();
    std::vector<Note> result;
    const auto starts = spanStarts (s);
    bool endedJustPastAStep = false;
    double lastEnd = 0.0;
    for (size_t i = 0; i < s.spans.size() && ! (held && i > 0); ++i)
    {
        const auto& span = s.spans[i];
        const double length = starts[i + 1] - starts[i];
        const double to = span.from + length / x;
        const double limit = ! loopReported (s) ? to : held ? std::min (to, loop.to) : std::min (to, loop.to - oneSample);
        const bool unannouncedJump = ! loopReported (s) && i > 0 && std::abs (span.from - lastEnd) > oneSample;
        const bool previousEndedJustPastAStep = endedJustPastAStep;
        bool first = true;
        endedJustPastAStep = false;
        for (auto k = (std::int64_t) std::floor (span.from / d) - 1;; ++k)
        {
            const double beat = stepBeat (k, d, swing);
            if (beat >= limit - 1.0e-9)
                break;
            if (beat < span.from - oneSample)
                continue;
            const double offset = (beat - span.from) * x;
            const bool alreadyHeard = first && unannouncedJump && previousEndedJustPastAStep && offset + 1.0e-6 < 1.0;
            first = false;
            if (alreadyHeard)
                continue;
            result.push_back ({ (std::int64_t) std::floor (starts[i] + std::max (0.0, offset) + 1.0e-6),
                                baseNote + (int) (((k % patternLength) + patternLength) % patternLength) });
            endedJustPastAStep = offset > length - 1.0 + 1.0e-4;
        }
        lastEnd = to;
    }
    return result;
}

std::vector<Note> play (const SetUp& s, int block)
{
    ArpSettings settings;
    settings.sync = 1;
    settings.rate = s.rate;
    settings.swing = s.swing;
    settings.gate = 0.1f;
    for (int i = 0; i < ArpSettings::numSteps; ++i)
        settings.stepTransposes[(size_t) i] = i;

    ArpEngine engine;
    engine.setSampleRate (s.sampleRate);
    const double x = samplesPerBeat (s);
    std::vector<Note> played;
    std::int64_t audio = 0;
    bool first = true;

    if (s.wrapsInside)
    {
        const auto starts = spanStarts (s);
        const auto end = (std::int64_t) std::floor (starts.back() + 1.0e-9);
        const ArpHostLoop loop { s.spans.back().from, s.spans.back().to };
        size_t span = 0;
        for (std::int64_t at = 0; at < end; at += block)
        {
            while (span + 1 < s.spans.size() && starts[span + 1] <= (double) at)
                ++span;
            juce::MidiBuffer midi;
            if (at == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, baseNote, (juce::uint8) 100), 0);
            engine.process (midi, block, s.tempo, s.spans[span].from + ((double) at - starts[span]) / x, true, settings, loop);
            for (const auto metadata : midi)
                if (metadata.getMessage().isNoteOn() && at + metadata.samplePosition < end)
                    played.push_back ({ at + metadata.samplePosition, metadata.getMessage().getNoteNumber() });
        }
        return played;
    }

    std::optional<ArpHostLoop> reported;
    if (s.reportsLoop)
        reported = ArpHostLoop { s.spans.back().from, s.spans.back().to };
    for (const auto& span : s.spans)
    {
        const std::int64_t n = spanSamples (s, span);
        for (std::int64_t done = 0; done < n; done += block)
        {
            const int length = (int) std::min<std::int64_t> (block, n - done);
            juce::MidiBuffer midi;
            if (first)
                midi.addEvent (juce::MidiMessage::noteOn (1, baseNote, (juce::uint8) 100), 0);
            first = false;
            engine.process (midi, length, s.tempo, span.from + (double) done / x, true, settings, reported);
            for (const auto metadata : midi)
                if (metadata.getMessage().isNoteOn())
                    played.push_back ({ audio + done + metadata.samplePosition, metadata.getMessage().getNoteNumber() });
        }
        audio += n;
    }
    return played;
}

struct Tally
{
    int setUps = 0, setUpsWrong = 0;
    long extra = 0, missing = 0, sameSample = 0, sampleApart = 0, repeats = 0, differFromSmallest = 0;
    long eventsWithExtra = 0, events = 0; // wraps or jumps
};

// The notes played off the grid and the grid's notes not played, each sorted, counted into `t`.
std::pair<std::vector<Note>, std::vector<Note>> countExtraAndMissing (std::vector<Note> played, std::vector<Note> expected, Tally& t)
{
    std::vector<Note> extra, missing;
    std::sort (played.begin(), played.end());
    std::sort (expected.begin(), expected.end());
    std::set_difference (played.begin(), played.end(), expected.begin(), expected.end(), std::back_inserter (extra));
    std::set_difference (expected.begin(), expected.end(), played.begin(), played.end(), std::back_inserter (missing));

    ++t.setUps;
    t.setUpsWrong += (extra.empty() && missing.empty()) ? 0 : 1;
    t.extra += (long) extra.size();
    t.missing += (long) missing.size();
    return { extra, missing };
}

// Compares one run with the grid: extra and missing notes, two notes at one sample, an extra note
// that repeats the step just played, and the spans after which an extra note came.
void count (const SetUp& s, const std::vector<Note>& played, const std::vector<Note>& expected, Tally& t)
{
    const auto [extra, missing] = countExtraAndMissing (played, expected, t);

    std::map<std::int64_t, int> perSample;
    for (const auto& n : played)
        ++perSample[n.sample];
    for (const auto& [sample, c] : perSample)
    {
        t.sameSample += c - 1;
        t.sampleApart += perSample.count (sample + 1) != 0 ? 1 : 0;
    }

    for (size_t i = 1; i < played.size(); ++i)
        if (played[i].note == played[i - 1].note && std::binary_search (extra.begin(), extra.end(), played[i]))
            ++t.repeats;

    // The spans after the first each begin with a wrap or a jump; an extra note belongs to the
    // span it sounds in.
    const auto starts = spanStarts (s);
    for (size_t i = 1; i < s.spans.size(); ++i)
    {
        const auto audio = (std::int64_t) std::floor (starts[i]);
        const auto end = (std::int64_t) std::floor (starts[i + 1]);
        ++t.events;
        t.eventsWithExtra += std::any_of (extra.begin(), extra.end(),
                                          [&] (const Note& n) { return n.sample >= audio && n.sample < end; }) ? 1 : 0;
    }
}

std::vector<Span> loopSpans (double from, double to, int passes)
{
    return std::vector<Span> ((size_t) passes, Span { from, to });
}

void report (const std::string& title, const std::vector<SetUp>& setUps, const char* eventName)
{
    std::printf ("\n%s: %d set-ups\n", title.c_str(), (int) setUps.size());
    std::printf ("%6s %10s %8s %8s %8s %8s %8s %14s %12s\n", "block", "wrong", "extra", "missing", "same-smp", "1 apart",
                 "repeats", eventName, "!= blk 64");
    std::vector<std::vector<Note>> smallest;
    for (const int block : blockSizes)
    {
        Tally t;
        for (size_t i = 0; i < setUps.size(); ++i)
        {
            const auto played = play (setUps[i], block);
            count (setUps[i], played, songGrid (setUps[i]), t);
            if (block == blockSizes[0])
                smallest.push_back (played);
            else if (played != smallest[i])
                ++t.differFromSmallest;
        }
        std::printf ("%6d %6d/%-3d %8ld %8ld %8ld %8ld %8ld %8ld/%-5ld %12ld\n", block, t.setUpsWrong, t.setUps, t.extra,
                     t.missing, t.sameSample, t.sampleApart, t.repeats, t.eventsWithExtra, t.events, t.differFromSmallest);
    }
}
// The transport stopped with the key held, the free clock running swung, then Play at a position:
// the notes from the start on against the song's swung grid from that position.
void reportRestarts (const int (&rates)[7], const double (&sampleRates)[2])
{
    std::printf ("\nrestarts after the stopped free clock ran swung (stopped until its swung step was due): ");
    std::printf ("%d set-ups\n", (int) (std::size (rates) * 2 * 2 * 3 * 2));
    std::printf ("%6s %10s %8s %8s %12s\n", "block", "wrong", "extra", "missing", "!= blk 64");
    std::vector<std::vector<Note>> smallest;
    for (const int block : blockSizes)
    {
        Tally t;
        size_t index = 0;
        for (const int rate : rates)
            for (const double sr : sampleRates)
                for (const float swing : { 62.0f, 75.0f })
                    for (const double startStep : { 0.0, 19.0, 19.5 })
                        for (const double tempo : { 120.0, 174.0 })
                        {
                            ArpSettings settings;
                            settings.sync = 1;
                            settings.rate = rate;
                            settings.swing = swing;
                            settings.gate = 0.1f;
                            for (int i = 0; i < ArpSettings::numSteps; ++i)
                                settings.stepTransposes[(size_t) i] = i;

                            ArpEngine engine;
                            engine.setSampleRate (sr);
                            const double x = 60.0 / tempo * sr;
                            const double d = getArpRateBeats (rate);
                            const double w = (double) swing / 100.0 * 2.0 - 1.0;
                            const double start = startStep * d;

                            // Stopped half way through the free clock's swing delay of its second step.
                            const auto stopped = (std::int64_t) std::ceil (d * x * (1.0 + 0.5 * w));
                            for (std::int64_t done = 0; done < stopped; done += block)
                            {
                                juce::MidiBuffer midi;
                                if (done == 0)
                                    midi.addEvent (juce::MidiMessage::noteOn (1, baseNote, (juce::uint8) 100), 0);
                                engine.process (midi, (int) std::min<std::int64_t> (block, stopped - done), tempo, start, false, settings);
                            }

                            const auto length = (std::int64_t) std::ceil (4.0 * d * x);
                            std::vector<Note> played, expected;
                            for (std::int64_t done = 0; done < length; done += block)
                            {
                                juce::MidiBuffer midi;
                                engine.process (midi, (int) std::min<std::int64_t> (block, length - done), tempo,
                                                start + (double) done / x, true, settings);
                                for (const auto metadata : midi)
                                    if (metadata.getMessage().isNoteOn())
                                        played.push_back ({ done + metadata.samplePosition, metadata.getMessage().getNoteNumber() });
                            }
                            for (auto k = (std::int64_t) std::floor (start / d) - 1;; ++k)
                            {
                                const double beat = stepBeat (k, d, w);
                                if (beat < start - 1.0e-9)
                                    continue;
                                const auto at = (std::int64_t) std::floor ((beat - start) * x + 1.0e-6);
                                if (at >= length)
                                    break;
                                expected.push_back ({ at, baseNote + (int) (((k % patternLength) + patternLength) % patternLength) });
                            }

                            countExtraAndMissing (played, expected, t);
                            if (block == blockSizes[0])
                                smallest.push_back (played);
                            else if (played != smallest[index])
                                ++t.differFromSmallest;
                            ++index;
                        }
        std::printf ("%6d %6d/%-3d %8ld %8ld %12ld\n", block, t.setUpsWrong, t.setUps, t.extra, t.missing, t.differFromSmallest);
    }
}
} // namespace

int main()
{
    // 1/8, 1/16, 1/32, 1/8 T, 1/16 T, 1/8 D, 1/16 D
    const int rates[] { 1, 2, 3, 9, 10, 14, 15 };
    const double sampleRates[] { 44100.0, 48000.0 };

    std::vector<SetUp> bars;
    for (const double bars_ : { 1.0, 2.0 })
        for (const int rate : rates)
            for (const double tempo : { 90.0, 100.0, 120.0, 128.0, 140.0, 174.0 })
                for (const double sr : sampleRates)
                    bars.push_back ({ rate, tempo, sr, 50.0f, loopSpans (0.0, 4.0 * bars_, 4) });
    report ("1- and 2-bar loops from beat 0, cut at the loop end, 4 passes", bars, "wraps w/ extra");

    std::vector<SetUp> between;
    for (const double tempo : { 90.0, 100.0, 110.0, 120.0, 130.0, 140.0, 150.0, 160.0, 174.0 })
        for (const double sr : sampleRates)
            for (const float swing : { 50.0f, 62.0f })
                between.push_back ({ 11, tempo, sr, swing, loopSpans (0.1, 2.9, 8) });
    report ("loop [0.1, 2.9) at 1/32 T, cut at the loop end, 8 passes", between, "wraps w/ extra");

    for (const float swing : { 50.0f, 62.0f })
    {
        std::vector<SetUp> jumps;
        for (const int rate : rates)
            for (const double tempo : { 90.0, 120.0, 140.0, 174.0 })
                for (const double sr : sampleRates)
                {
                    SetUp s { rate, tempo, sr, swing, { { 0.0, 16.0 } } };
                    for (int j = 0; j < 5; ++j)
                        s.spans.push_back ({ 8.0, 16.0 });
                    jumps.push_back (s);
                }
        report (swing > 50.0f ? "jumps from beat 16 to beat 8, 5 each, swing 62 %" : "jumps from beat 16 to beat 8, 5 each, swing 50 %",
                jumps, "jumps w/ extra");
    }

    // The host wraps inside its blocks and reports its loop: the same loops, and loops shorter
    // than a step, at tempos whose loops end between two samples.
    std::vector<SetUp> wrapping;
    for (const auto& [from, to] : { std::pair { 0.0, 4.0 }, std::pair { 0.0, 8.0 }, std::pair { 0.1, 2.9 },
                                    std::pair { 2.0, 3.0 }, std::pair { 1.75, 2.25 } })
        for (const int rate : { 1, 2, 3, 9, 10, 11, 14, 15, 4, 5 })
            for (const double tempo : { 90.0, 120.0, 133.0, 174.0 })
                for (const double sr : sampleRates)
                    for (const float swing : { 50.0f, 62.0f })
                    {
                        SetUp s { rate, tempo, sr, swing, loopSpans (from, to, 4) };
                        s.wrapsInside = true;
                        wrapping.push_back (s);
                    }
    report ("loops wrapped inside a block, the host reporting its loop, 4 passes", wrapping, "wraps w/ extra");

    // A host that keeps its loop and jump points in whole samples, rounding the bar lines.
    const char* roundingNames[] { "up", "to the nearest", "down" };
    const auto onWholeSample = [] (double beats, double x, int rounding)
    {
        const double samples = beats * x;
        return (rounding == 0 ? std::ceil (samples) : rounding == 2 ? std::floor (samples) : std::round (samples)) / x;
    };
    const char* hostNames[] { "host cuts at the loop end", "host cuts at the loop end and reports its loop",
                              "host wraps inside a block and reports its loop" };
    for (int rounding = 0; rounding < 3; ++rounding)
        for (int host = 0; host < 3; ++host)
        {
            std::vector<SetUp> rounded;
            for (const int rate : rates)
                for (const double tempo : { 90.0, 100.0, 120.0, 128.0, 140.0, 174.0 })
                    for (const double sr : sampleRates)
                    {
                        const double x = 60.0 / tempo * sr;
                        SetUp s { rate, tempo, sr, 50.0f,
                                  loopSpans (onWholeSample (4.0, x, rounding), onWholeSample (8.0, x, rounding), 4) };
                        s.reportsLoop = host == 1;
                        s.wrapsInside = host == 2;
                        rounded.push_back (s);
                    }
            report (std::string ("1-bar loop [4, 8), points rounded ") + roundingNames[rounding] + " to whole samples, "
                        + hostNames[host] + ", 4 passes",
                    rounded, "wraps w/ extra");
        }

    for (int rounding = 0; rounding < 3; ++rounding)
    {
        std::vector<SetUp> jumps;
        for (const int rate : rates)
            for (const double tempo : { 90.0, 120.0, 140.0, 174.0 })
                for (const double sr : sampleRates)
                    for (const float swing : { 50.0f, 62.0f })
                    {
                        const double x = 60.0 / tempo * sr;
                        SetUp s { rate, tempo, sr, swing, { { 0.0, onWholeSample (16.0, x, rounding) } } };
                        for (int j = 0; j < 5; ++j)
                            s.spans.push_back ({ onWholeSample (8.0, x, rounding), onWholeSample (16.0, x, rounding) });
                        jumps.push_back (s);
                    }
        report (std::string ("jumps from beat 16 to beat 8, points rounded ") + roundingNames[rounding]
                    + " to whole samples, 5 each, swing 50 and 62 %",
                jumps, "jumps w/ extra");
    }

    // Loops of two samples, on a step and between two, reported by the host.
    for (int host = 1; host < 3; ++host)
    {
        std::vector<SetUp> tiny;
        for (const double from : { 4.0, 4.1 })
            for (const int rate : rates)
                for (const double tempo : { 90.0, 120.0, 174.0 })
                    for (const double sr : sampleRates)
                    {
                        const double x = 60.0 / tempo * sr;
                        SetUp s { rate, tempo, sr, 50.0f, loopSpans (from, from + 2.0 / x, 3000) };
                        s.reportsLoop = host == 1;
                        s.wrapsInside = host == 2;
                        tiny.push_back (s);
                    }
        report (std::string ("2-sample loops at beat 4 and 4.1, ") + hostNames[host] + ", 3000 passes", tiny, "wraps w/ extra");
    }

    reportRestarts (rates, sampleRates);
    return 0;
}
