/*
 * Renders presets through a fresh ZentrikAudioProcessor for each render and turns the buffers into
 * the review's figures. Every render loads its preset with audition::loadPreset, seeds its voices
 * according to the file-wide `seeded` flag that useSeededVoices sets, and plays a fixed MIDI
 * pattern. The result is then measured for level, balance, width, low-frequency share, clipping,
 * lone pulses and jumps. The balance renders are spread over threads that pull (preset, render)
 * jobs from one atomic counter. measure runs every render for one preset and gathers the results
 * into Figures.
 */
#include "ReviewMeasures.h"

#include "Audition.h"
#include "TwinDistance.h"

#include "engine/voice/SynthVoice.h"
#include "processor/ZentrikAudioProcessor.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace review
{
namespace
{
// loudestPower slides its window by this step; samplesFor rounds it to whole samples and
// loudestPower keeps it at least one sample.
constexpr double levelHopSeconds = 0.01;
constexpr float audibleLevel = 1.0e-4f;       // -80 dBFS
constexpr float silentLevel = 1.0e-5f;        // -100 dBFS
constexpr double silenceGapSeconds = 0.005;
// countLonePulses averages the stretch from pulseOwnSeconds to this reach on each side, so the
// sample and its immediate neighbours never dilute their own background.
constexpr double pulseNeighbourhoodSeconds = 0.005; // either side
constexpr double pulseOwnSeconds = 0.0005;          // either side: the pulse itself
constexpr double pulseFactor = 10.0;           // 20 dB
constexpr double jumpReachSeconds = 0.002;    // either side
constexpr double jumpFloor = 0.01;            // -40 dBFS: smaller changes are no jump
constexpr double phraseGapSeconds = 0.1;      // between one triad's release and the next strike
constexpr double troughPowerRatio = 0.5;      // 3 dB under its loudest: a held sound in a trough
constexpr double gonePowerRatio = 1.0e-6;     // 60 dB under: it has died away
// Performance p's voice v is seeded voiceSeedBase + p * voices + v. With 16 voices, performance 0
// uses seeds 74..89 and performance 1 uses 90..105, so no two performances share a seed.
constexpr juce::int64 voiceSeedBase = 74;
constexpr double balanceBandsWithin = 1.0e-3;  // 30 dB: the bands that carry the sound

// Rounded to the nearest sample at audition's sample rate.
int samplesFor (double seconds) { return (int) std::lround (seconds * audition::sampleRate); }

// Voices draw their start phases, drift and random steps from their own generators; seeded, a
// figure reads the same on every run. Through a ping-pong echo or a reverb, a held chord's
// balance follows the exact pitches its voices drift to: one render to the next can differ by a
// decibel or two while the sound sits in the middle on average.
bool seeded = true;

// Seeded, performance p draws from seeds of its own, so performances differ from one another as a
// player's do while each renders the same on every run.
void seedVoices (ZentrikAudioProcessor& processor, int performance = 0)
{
    // Unseeded, the voices are left untouched.
    if (! seeded)
        return;
    const int voices = processor.synth.getNumVoices();
    // Only voices that are SynthVoice are seeded; any other voice fails the dynamic_cast and is
    // skipped.
    for (int v = 0; v < voices; ++v)
        if (auto* voice = dynamic_cast<SynthVoice*> (processor.synth.getVoice (v)))
            voice->seedRandom (voiceSeedBase + (juce::int64) performance * voices + v);
}

// Each render builds its own processor, so no voice or effect state carries over from one render
// to the next. The buffer is the hold plus `tail`.
juce::AudioBuffer<float> renderHeld (int index, const std::vector<int>& notes, double heldSeconds,
                                     const audition::Overrides& overrides, double tail = tailSeconds)
{
    ZentrikAudioProcessor processor;
    audition::loadPreset (processor, index, overrides);
    seedVoices (processor);
    return audition::play (processor, audition::heldNotes (notes, velocity, heldSeconds), samplesFor (heldSeconds + tail));
}

// The power (both channels averaged, offset removed) of the loudest `window` samples that lie
// within samples [from, to), in steps of levelHopSeconds.
double loudestPower (const juce::AudioBuffer<float>& audio, int from, int to, int window)
{
    // A window fits only while first + window <= to, so a window longer than the span gives 0.
    to = std::min (to, audio.getNumSamples());
    if (window <= 0)
        return 0.0;
    const int hop = std::max (1, samplesFor (levelHopSeconds));

    double loudest = 0.0;
    // A negative `from`, which renderUntilSettled passes near the start of a render, is clamped to
    // 0. Windows start at from, from + hop, and so on, up to the last one that ends by `to`.
    for (int first = std::max (0, from); first + window <= to; first += hop)
    {
        double power = 0.0;
        for (int ch = 0; ch < audio.getNumChannels(); ++ch)
        {
            // Each channel's power is divided by the channel count, so the sum is the mean over
            // the channels.
            power += audition::acPower (audio.getReadPointer (ch, first), window) / audio.getNumChannels();
        }
        loudest = std::max (loudest, power);
    }
    return loudest;
}
} // namespace

// Every render reads this flag, including those on renderBalances' worker threads, so it is set
// between renders rather than while they run.
void useSeededVoices (bool seed) { seeded = seed; }

const std::vector<int>& heldChord()
{
    // A function-local static is built once on first use, and C++ makes that construction
    // thread-safe for the balance threads.
    static const std::vector<int> notes { 48, 52, 55 };
    return notes;
}

float loudestRmsDb (const juce::AudioBuffer<float>& audio, double windowSeconds)
{
    const int length = audio.getNumSamples();
    // The window is clamped to the render's length, so a short render is measured as one window
    // over its whole length. An empty buffer gives window 0, power 0 and -200.
    const double loudest = loudestPower (audio, 0, length, std::min (length, samplesFor (windowSeconds)));
    return loudest > 0.0 ? (float) (10.0 * std::log10 (loudest)) : -200.0f;
}

float leftOverRightDb (const juce::AudioBuffer<float>& audio)
{
    // The held part is the render less tailSeconds, which assumes the buffer ends with a
    // tailSeconds tail as renderChord's does; the tail is left out.
    const int held = samplesFor (heldSecondsOf (audio));
    if (audio.getNumChannels() < 2 || held <= 0)
        return 0.0f;

    // Each channel's power per third-octave band over the held part.
    std::vector<double> bands[2];
    for (int ch = 0; ch < 2; ++ch)
    {
        juce::AudioBuffer<float> one (1, held);
        one.copyFrom (0, 0, audio, ch, 0, held);
        // Each channel is measured alone; levels holds dB per band, frame after frame, bandCount
        // values per frame.
        const auto levels = twins::measure (one);
        bands[ch].assign (twins::bandCount, 0.0);
        for (int frame = 0; frame < levels.frames; ++frame)
            for (int b = 0; b < twins::bandCount; ++b)
                bands[ch][(size_t) b] += std::pow (10.0, levels.levels[(size_t) (frame * twins::bandCount + b)] / 10.0);
    }

    double loudest = 0.0;
    for (int b = 0; b < twins::bandCount; ++b)
        loudest = std::max (loudest, bands[0][(size_t) b] + bands[1][(size_t) b]);

    double sum = 0.0;
    int counted = 0;
    for (int b = 0; b < twins::bandCount; ++b)
    {
        const double left = bands[0][(size_t) b], right = bands[1][(size_t) b];
        // Bands more than 30 dB under the loudest are skipped, as are bands silent on either side,
        // which keeps log10 finite. With the loudest band at 1.0, a band whose two channels sum to
        // 0.0005 is left out.
        if (left + right < loudest * balanceBandsWithin || left <= 0.0 || right <= 0.0)
            continue;
        // Each counted band adds its own dB ratio, so a quiet band weighs as much as a loud one.
        sum += 10.0 * std::log10 (left / right);
        ++counted;
    }
    // With no band counted, the sound reads as centred.
    return counted > 0 ? (float) (sum / counted) : 0.0f;
}

float broadbandLeftOverRightDb (const juce::AudioBuffer<float>& audio)
{
    const int length = audio.getNumSamples();
    if (audio.getNumChannels() < 2 || length <= 0)
        return 0.0f;
    // Powers over the whole buffer; renderBalanceChord's buffers have no tail.
    const double left = audition::acPower (audio.getReadPointer (0), length);
    const double right = audition::acPower (audio.getReadPointer (1), length);
    // A silent channel gives 0 rather than an infinite lean.
    if (left <= 0.0 || right <= 0.0)
        return 0.0f;
    return (float) (10.0 * std::log10 (left / right));
}

float sideOverMidDb (const juce::AudioBuffer<float>& audio)
{
    const int length = audio.getNumSamples();
    if (audio.getNumChannels() < 2 || length <= 0)
        return -200.0f;
    std::vector<float> mid ((size_t) length), side ((size_t) length);
    for (int i = 0; i < length; ++i)
    {
        // Mid and side are left unhalved; both carry the same factor, so their ratio is unchanged.
        // Identical channels give a side of 0 and -200.
        mid[(size_t) i] = audio.getSample (0, i) + audio.getSample (1, i);
        side[(size_t) i] = audio.getSample (0, i) - audio.getSample (1, i);
    }
    const double m = audition::acPower (mid.data(), length), s = audition::acPower (side.data(), length);
    return m > 0.0 && s > 0.0 ? (float) (10.0 * std::log10 (s / m)) : -200.0f;
}

// The render has no tail, so the chord sounds from the first sample to the last. `performance`
// picks the voice seeds when seeding is on.
juce::AudioBuffer<float> renderBalanceChord (int index, int performance, const audition::Overrides& overrides)
{
    ZentrikAudioProcessor processor;
    audition::loadPreset (processor, index, overrides);
    seedVoices (processor, performance);
    return audition::play (processor, audition::heldNotes (heldChord(), velocity, balanceHeldSeconds),
                           samplesFor (balanceHeldSeconds));
}

namespace
{
// Renders counts[i] fresh chords of indices[i] on every core; each render owns its processor, so
// the renders share nothing but the read-only bank and tables.
std::vector<std::vector<RenderBalance>> renderBalances (const std::vector<int>& indices, const std::vector<int>& counts,
                                                        const audition::Overrides& overrides, int firstPerformance = 0)
{
    // Jobs are single (preset, render) pairs rather than whole presets, so one preset that needs
    // many renders still spreads over every core.
    std::vector<std::pair<size_t, size_t>> jobs;
    std::vector<std::vector<RenderBalance>> figures (indices.size());
    for (size_t i = 0; i < indices.size(); ++i)
    {
        // A negative count is treated as no renders.
        figures[i].resize ((size_t) std::max (0, counts[i]));
        for (size_t r = 0; r < figures[i].size(); ++r)
            jobs.emplace_back (i, r);
    }

    std::atomic<size_t> next { 0 };
    const auto work = [&]
    {
        // Post-increment on the atomic hands each job index to exactly one thread. Each job writes
        // its own slot of `figures`, which was sized before any thread started, so the vectors
        // never reallocate under a writer.
        for (size_t job = next++; job < jobs.size(); job = next++)
        {
            const auto [i, r] = jobs[job];
            // The extra renders of a doubtful sound go on from the performances it already had.
            const auto chord = renderBalanceChord (indices[i], firstPerformance + (int) r, overrides);
            figures[i][r] = { broadbandLeftOverRightDb (chord), sideOverMidDb (chord) };
        }
    };
    // hardware_concurrency may report 0, hence the floor of 1. Threads never outnumber jobs, and
    // with no jobs the calling thread finds nothing and returns at once.
    const size_t threads = std::min (jobs.size(), (size_t) std::max (1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t)
        pool.emplace_back (work);
    // The calling thread works as well, so the pool holds one thread fewer than `threads`.
    work();
    // All renders must finish before `figures` is read.
    for (auto& thread : pool)
        thread.join();
    return figures;
}

Balance medianOf (const std::vector<RenderBalance>& renders)
{
    std::vector<float> left, side;
    for (const auto& r : renders)
    {
        left.push_back (r.leftDb);
        side.push_back (r.sideDb);
    }
    return { audition::median (left), audition::median (side), (int) renders.size() };
}
} // namespace

std::vector<std::vector<RenderBalance>> heldChordBalanceRenders (const std::vector<int>& indices,
                                                                 const audition::Overrides& overrides, int renders)
{
    // At least one render per preset.
    return renderBalances (indices, std::vector<int> (indices.size(), std::max (1, renders)), overrides);
}

std::vector<Balance> heldChordBalances (const std::vector<int>& indices, const audition::Overrides& overrides)
{
    // The first pass renders performances 0 to balanceRenders - 1 of each preset.
    auto figures = heldChordBalanceRenders (indices, overrides, balanceRenders);

    std::vector<int> more (indices.size(), 0);
    for (size_t i = 0; i < indices.size(); ++i)
        if (std::abs (medianOf (figures[i]).leftDb) > doubtfulBalanceDb)
            more[i] = doubtfulBalanceRenders - balanceRenders;
    // The extra renders start at performance balanceRenders, so they add new draws rather than
    // repeating the first pass. When no preset is doubtful, this pass has no jobs.
    const auto extra = renderBalances (indices, more, overrides, balanceRenders);

    std::vector<Balance> balances;
    for (size_t i = 0; i < indices.size(); ++i)
    {
        // The median is taken over every render of the preset: 8, or 64 for a doubtful one.
        figures[i].insert (figures[i].end(), extra[i].begin(), extra[i].end());
        balances.push_back (medianOf (figures[i]));
    }
    return balances;
}

Balance heldChordBalance (int index, const audition::Overrides& overrides)
{
    return heldChordBalances ({ index }, overrides).front();
}

float clippedShare (const juce::AudioBuffer<float>& audio)
{
    // tanh(0.6) is about 0.537; a sample counts once however many channels exceed it.
    const auto bent = (float) std::tanh (clipperBendInput);
    int count = 0;
    for (int i = 0; i < audio.getNumSamples(); ++i)
    {
        bool clipped = false;
        for (int ch = 0; ch < audio.getNumChannels(); ++ch)
            clipped = clipped || std::abs (audio.getSample (ch, i)) > bent;
        count += clipped ? 1 : 0;
    }
    // An empty buffer reads 0.
    return audio.getNumSamples() > 0 ? (float) count / (float) audio.getNumSamples() : 0.0f;
}

float lowPassShare (const juce::AudioBuffer<float>& audio, double hz)
{
    float worst = 0.0f;
    for (int ch = 0; ch < audio.getNumChannels(); ++ch)
        worst = std::max (worst, (float) audition::shareBelow (audio.getReadPointer (ch), audio.getNumSamples(), hz));
    return worst;
}

int countLonePulses (const juce::AudioBuffer<float>& audio, double from)
{
    const int length = audio.getNumSamples();
    const int reach = samplesFor (pulseNeighbourhoodSeconds);
    const int own = samplesFor (pulseOwnSeconds);
    const int gap = samplesFor (silenceGapSeconds);

    // Running sums of the squares per channel, so each neighbourhood costs a few look-ups.
    std::vector<std::vector<double>> sums ((size_t) audio.getNumChannels(), std::vector<double> ((size_t) length + 1, 0.0));
    // Prefix sums of squares: sums[ch][b] - sums[ch][a] is the energy of samples [a, b).
    for (int ch = 0; ch < audio.getNumChannels(); ++ch)
        for (int i = 0; i < length; ++i)
            sums[(size_t) ch][(size_t) i + 1] = sums[(size_t) ch][(size_t) i] + (double) audio.getSample (ch, i) * audio.getSample (ch, i);
    const auto energy = [&] (int ch, int a, int b)
    {
        // Spans are clamped to the buffer, so windows near either end are cut short instead of
        // reading outside it.
        a = juce::jlimit (0, length, a);
        b = juce::jlimit (0, length, b);
        return b > a ? sums[(size_t) ch][(size_t) b] - sums[(size_t) ch][(size_t) a] : 0.0;
    };

    int pulses = 0, quiet = 0;
    for (int i = std::max (0, samplesFor (from)); i < length; ++i)
    {
        float peak = 0.0f;
        bool standsOut = false;
        for (int ch = 0; ch < audio.getNumChannels(); ++ch)
        {
            const float level = std::abs (audio.getSample (ch, i));
            peak = std::max (peak, level);
            // The two stretches [i - reach, i - own) and [i + own + 1, i + reach + 1) each hold
            // reach - own samples. With reach 10 and own 1, that is two 9-sample stretches and a
            // divisor of 18 for the mean square.
            const double around = energy (ch, i - reach, i - own) + energy (ch, i + own + 1, i + reach + 1);
            // Over exact silence `around` is 0, so any audible sample stands out.
            standsOut = standsOut || (level >= audibleLevel && level > pulseFactor * std::sqrt (around / (2.0 * (reach - own))));
        }

        // An onset counts only after a quiet run of gap samples seen within the scan, so sound
        // already playing at `from` counts only if it stands out.
        if (peak >= audibleLevel && (quiet >= gap || standsOut))
        {
            ++pulses;
            quiet = 0;
            // Together with the loop's ++i, the scan resumes at i + own + 1, so one pulse's own
            // samples are not counted again. Resetting `quiet` makes a continuing body need to
            // stand out to count again.
            i += own;
            continue;
        }
        // Samples between -100 and -80 dBFS are neither pulses nor quiet: they restart the quiet
        // run.
        quiet = peak < silentLevel ? quiet + 1 : 0;
    }
    return pulses;
}

int countJumps (const juce::AudioBuffer<float>& audio, float factor)
{
    const int length = audio.getNumSamples();
    // change[i] sums each channel's step, which equals the step of left plus right; change[0]
    // stays 0.
    std::vector<double> change ((size_t) std::max (0, length), 0.0);
    for (int i = 1; i < length; ++i)
        for (int ch = 0; ch < audio.getNumChannels(); ++ch)
            change[(size_t) i] += (double) audio.getSample (ch, i) - audio.getSample (ch, i - 1);

    const int reach = samplesFor (jumpReachSeconds);
    int jumps = 0;
    // The bounds keep i - reach >= 1 and i + reach < length, so every neighbour looked at exists.
    for (int i = reach + 1; i + reach < length; ++i)
    {
        const double d = std::abs (change[(size_t) i]);
        if (d < jumpFloor)
            continue;
        double before = 0.0, after = 0.0;
        for (int j = 1; j <= reach; ++j)
        {
            before = std::max (before, std::abs (change[(size_t) (i - j)]));
            after = std::max (after, std::abs (change[(size_t) (i + j)]));
        }
        // A jump must beat both sides. With factor 2, a change of 0.05 between largest changes of
        // 0.02 before and 0.01 after counts.
        if (d > factor * before && d > factor * after)
        {
            ++jumps;
            // Skipping the reach counts the jump once and moves past its window.
            i += reach;
        }
    }
    return jumps;
}

juce::AudioBuffer<float> renderUntilSettled (int index, const std::vector<int>& keys, const audition::Overrides& overrides)
{
    ZentrikAudioProcessor processor;
    audition::loadPreset (processor, index, overrides);
    seedVoices (processor);
    audition::Player player (processor);

    juce::MidiMessageSequence notes;
    for (int note : keys)
        notes.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) velocity), 0.0);
    // All keys are struck at sample 0 and held for the shortest hold before the first check.
    player.play (notes, samplesFor (shortestHeldSeconds));

    const int step = samplesFor (risingStepSeconds);
    const int window = samplesFor (levelWindowSeconds);
    // The render grows one step at a time while the next step still fits within
    // longestHeldSeconds; reaching that limit ends the hold.
    while (player.position() + step <= samplesFor (longestHeldSeconds))
    {
        // The loudest window that ends in each step: one that straddles a step's start belongs to it.
        const int lastStep = player.position() - step;
        const double loudest = loudestPower (player.output(), 0, player.position(), window);
        // `last` takes the windows that end within the latest step, and `previous` those that end
        // within the step before it. With a 1 s step and a 0.3 s window at 10 s, `last` covers
        // windows ending after 9 s.
        const double last = loudestPower (player.output(), lastStep - window + 1, player.position(), window);
        const double previous = loudestPower (player.output(), lastStep - step - window + 1, lastStep, window);
        const bool rising = last > previous;
        const bool steady = last >= loudest * troughPowerRatio;
        const bool gone = last < loudest * gonePowerRatio;
        // With the loudest at 1.0, last 0.6 and previous 0.7, the sound is not rising and is
        // within 3 dB, so the hold stops. Last 0.3 after 0.4 is a trough, so it goes on.
        if (! rising && (steady || gone))
            break;
        player.play ({}, step);
    }

    juce::MidiMessageSequence release;
    for (int note : keys)
        release.addEvent (juce::MidiMessage::noteOff (1, note), (double) player.position());
    // The output is the hold plus tailSeconds, which heldSecondsOf relies on.
    player.play (release, samplesFor (tailSeconds));
    return player.output();
}

juce::AudioBuffer<float> renderChord (int index, const audition::Overrides& overrides)
{
    return renderUntilSettled (index, heldChord(), overrides);
}

juce::AudioBuffer<float> renderBass (int index, const audition::Overrides& overrides)
{
    return renderHeld (index, { bassNote }, bassHeldSeconds, overrides);
}

juce::AudioBuffer<float> renderNote (int index, const audition::Overrides& overrides)
{
    return renderHeld (index, { middleNote }, noteHeldSeconds, overrides);
}

juce::AudioBuffer<float> renderKey (int index, int note, const audition::Overrides& overrides)
{
    return renderHeld (index, { note }, keyHeldSeconds, overrides, keyTailSeconds);
}

juce::AudioBuffer<float> renderDense (int index, const audition::Overrides& overrides)
{
    std::vector<int> notes;
    // Four octaves of four notes make sixteen, from 36 up to 82.
    for (int octave = 0; octave < 4; ++octave)
        for (int interval : { 0, 4, 7, 10 })
            notes.push_back (bassNote + 12 * octave + interval);
    return renderHeld (index, notes, denseHeldSeconds, overrides);
}

double heldSecondsOf (const juce::AudioBuffer<float>& audio)
{
    // This holds only for renders that end with a tailSeconds tail; renderKey's tail is
    // keyTailSeconds.
    return audio.getNumSamples() / audition::sampleRate - tailSeconds;
}

float heldOffset (const juce::AudioBuffer<float>& audio)
{
    // The window starts at audition::measureFrom and lasts audition::heldSeconds, in samples.
    return audition::offsetRatio (audio, samplesFor (audition::measureFrom), samplesFor (audition::heldSeconds));
}

juce::AudioBuffer<float> renderPhrase (int index, const audition::Overrides& overrides)
{
    // A minor, F major, C major, G major in close position around middle C.
    static const std::vector<int> chords[4] { { 57, 60, 64 }, { 57, 60, 65 }, { 55, 60, 64 }, { 55, 59, 62 } };

    juce::MidiMessageSequence sequence;
    for (int c = 0; c < phraseChords; ++c)
    {
        // Times are in samples, and each chord is released phraseGapSeconds before the next
        // strike. Chord 1, for example, is struck at 2.0 s and released at 3.9 s.
        const double start = c * phraseChordSeconds * audition::sampleRate;
        const double end = ((c + 1) * phraseChordSeconds - phraseGapSeconds) * audition::sampleRate;
        // c % 4 cycles the four triads, so eight chords play the cycle twice.
        for (int note : chords[c % 4])
        {
            sequence.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) velocity), std::floor (start));
            sequence.addEvent (juce::MidiMessage::noteOff (1, note), std::floor (end));
        }
    }
    // Note-offs were added between later note-ons, so the events are sorted by time and then
    // paired on with off.
    sequence.sort();
    sequence.updateMatchedPairs();

    ZentrikAudioProcessor processor;
    audition::loadPreset (processor, index, overrides);
    seedVoices (processor);
    // 8 × 2 s of chords plus a 4 s tail: 20 s.
    return audition::play (processor, sequence, samplesFor (phraseChords * phraseChordSeconds + phraseTailSeconds));
}

Figures measure (int index, Renders* keep, const audition::Overrides& overrides)
{
    // False as soon as any sample on any channel is NaN or infinite.
    const auto isFinite = [] (const juce::AudioBuffer<float>& audio)
    {
        for (int ch = 0; ch < audio.getNumChannels(); ++ch)
            for (int i = 0; i < audio.getNumSamples(); ++i)
                if (! std::isfinite (audio.getSample (ch, i)))
                    return false;
        return true;
    };

    Figures figures;
    const auto chord = renderChord (index, overrides);
    figures.chordLevelDb = loudestRmsDb (chord);
    figures.chordHeldSeconds = (float) heldSecondsOf (chord);
    figures.chordSubsonic = lowPassShare (chord);
    figures.chordLeftDb = leftOverRightDb (chord);
    // heldChordBalance renders chords of its own through renderBalanceChord; it does not use
    // `chord`.
    figures.chordBroadLeftDb = heldChordBalance (index, overrides).leftDb;

    const auto bass = renderBass (index, overrides);
    figures.bassSubsonic = lowPassShare (bass);

    const auto note = renderNote (index, overrides);
    figures.noteSubsonic = lowPassShare (note);
    // Both renders are scanned from their first sample.
    figures.lonePulses = countLonePulses (chord) + countLonePulses (note);

    const auto low = renderKey (index, bassNote, overrides);
    const auto high = renderKey (index, highNote, overrides);
    figures.highOverBassDb = loudestRmsDb (high) - loudestRmsDb (low);
    // The middle key is rendered only for its offset; the figure keeps the largest of the three
    // offsets.
    figures.noteOffset = std::max ({ heldOffset (low), heldOffset (renderKey (index, middleNote, overrides)), heldOffset (high) });

    const auto phrase = renderPhrase (index, overrides);
    figures.phraseJumps = countJumps (phrase);

    const auto dense = renderDense (index, overrides);
    figures.denseClipped = clippedShare (dense);

    figures.finite = isFinite (chord) && isFinite (bass) && isFinite (note) && isFinite (low) && isFinite (high)
                     && isFinite (phrase) && isFinite (dense);
    // The renders are handed back only when the caller asks for them.
    if (keep != nullptr)
        *keep = { chord, bass, note, high, phrase, dense };
    return figures;
}
} // namespace review
