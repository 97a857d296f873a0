/*
 * Renders a bank entry through a fresh processor with fixed held notes, then reduces the stereo
 * result to numbers that describe the sound's character. The render functions produce buffers that
 * every measure treats the same way: seconds become clamped sample indices and the channels are
 * summed. Some measures then look at a zero-padded Hann spectrum; the others look at windowed
 * power or at sample-to-sample changes. `measure` runs every measure on new renders `renders`
 * times and adds each result already divided by `renders`, so the Profile ends up holding means.
 * The only shared state is the constants and the two function-local chord tables.
 */
#include "CharacterMeasures.h"

#include "Audition.h"

#include "engine/voice/SynthVoice.h"
#include "processor/ZentrikAudioProcessor.h"

#include <juce_dsp/juce_dsp.h>

#include <algorithm>
#include <cmath>

namespace character
{
namespace
{
constexpr int velocity = 100;
constexpr double lowestHz = 20.0;
constexpr double highestHz = 20000.0;
constexpr double harmonicCents = 25.0;            // either side of a harmonic: an eighth of a tone
constexpr double harmonicMinimumBins = 2.0;       // the window's main lobe, at low notes
constexpr double levelWindowSeconds = 0.05;
constexpr double attackSearchSeconds = 0.25;
constexpr double stepNeighbourhoodSeconds = 0.005; // either side
constexpr double stepFactor = 8.0;
constexpr double stepFloor = 1.0e-4;               // a change below -80 dBFS is no click
constexpr double stepMergeSeconds = 0.001;
// The length of one sixteenth at the audition tempo; at 120 bpm this would be 0.125 s.
constexpr double sixteenthSeconds = 60.0 / audition::bpm / 4.0;
constexpr double togetherWithinDb = 6.0;
constexpr double silentPowerDb = -80.0;
constexpr float audibleLevel = 1.0e-4f;            // -80 dBFS
constexpr float silentLevel = 1.0e-5f;             // -100 dBFS
constexpr double silenceGapSeconds = 0.005;
// Caps the FFT at 2^17 = 131072 points; spectrumOf drops any samples past that.
constexpr int maxFftOrder = 17;
// Voice seeds are base + performance * voices + v, so each voice of each non-negative performance
// gets its own seed.
constexpr juce::int64 performanceSeedBase = 1000;

// Rounds to the nearest sample and clamps to [0, length], so a window that runs past the end
// shrinks instead of reading out of range. For example, at 48 kHz 0.05 s maps to 2400.
int sampleAt (double seconds, int length)
{
    return juce::jlimit (0, length, (int) std::lround (seconds * audition::sampleRate));
}

// Left plus right over [first, last).
std::vector<float> monoSum (const juce::AudioBuffer<float>& audio, int first, int last)
{
    // An empty or reversed range gives an empty vector. The channels are added, not averaged.
    std::vector<float> mono ((size_t) std::max (0, last - first), 0.0f);
    for (int ch = 0; ch < audio.getNumChannels(); ++ch)
    {
        const auto* samples = audio.getReadPointer (ch);
        for (int i = first; i < last; ++i)
            mono[(size_t) (i - first)] += samples[i];
    }
    return mono;
}

// Power per bin of the Hann-windowed signal, bins 0 .. size / 2, zero-padded to a power of two.
struct Spectrum
{
    std::vector<float> power;
    double binHz = 0.0;
};

Spectrum spectrumOf (const std::vector<float>& signal)
{
    // Finds the smallest power of two, at least 2, that holds the signal: 48000 samples give order
    // 16, a 65536-point FFT. An empty signal gives size 2 and all-zero power, which callers turn
    // into 0.
    int order = 1;
    while ((1 << order) < (int) signal.size() && order < maxFftOrder)
        ++order;
    const int size = 1 << order;
    const int count = std::min ((int) signal.size(), size);

    // JUCE's frequency-only transform works in place and needs twice the FFT size.
    std::vector<float> data ((size_t) size * 2, 0.0f);
    // The Hann window spans only the real samples, not the zero padding, so the padding adds no
    // edge.
    for (int i = 0; i < count; ++i)
        data[(size_t) i] = signal[(size_t) i]
                           * (float) (0.5 - 0.5 * std::cos (juce::MathConstants<double>::twoPi * (i + 0.5) / count));

    juce::dsp::FFT fft (order);
    fft.performFrequencyOnlyForwardTransform (data.data(), true);

    Spectrum spectrum;
    // Bin spacing follows the padded size, not the signal length: 48 kHz over 65536 points is
    // about 0.73 Hz.
    spectrum.binHz = audition::sampleRate / size;
    spectrum.power.resize ((size_t) size / 2 + 1);
    for (size_t k = 0; k < spectrum.power.size(); ++k)
        spectrum.power[k] = data[k] * data[k];
    return spectrum;
}

// Mean square of all channels' samples over the sample count, not the channel count, so identical
// left and right give twice one channel's power. An empty range gives 0.
double powerOf (const juce::AudioBuffer<float>& audio, int first, int last)
{
    double sum = 0.0;
    for (int ch = 0; ch < audio.getNumChannels(); ++ch)
    {
        const auto* samples = audio.getReadPointer (ch);
        for (int i = first; i < last; ++i)
            sum += (double) samples[i] * samples[i];
    }
    return last > first ? sum / (last - first) : 0.0;
}

// Zero power maps to a finite -200 dB so that differences of levels stay defined.
double toDb (double power) { return power > 0.0 ? 10.0 * std::log10 (power) : -200.0; }
} // namespace

const std::vector<int>& clickChord()
{
    static const std::vector<int> notes { 48, 55, 60, 63 };
    return notes;
}

const std::vector<int>& arpChord()
{
    static const std::vector<int> notes { 48, 52, 55 };
    return notes;
}

// Builds a new processor on each call, so no voice or effect state carries over between renders.
// The length is rounded up to whole samples.
juce::AudioBuffer<float> renderHeld (int index, const std::vector<int>& notes, double heldSeconds, double totalSeconds,
                                     const Overrides& overrides)
{
    ZentrikAudioProcessor processor;
    audition::loadPreset (processor, index, overrides);

    return audition::play (processor, audition::heldNotes (notes, velocity, heldSeconds),
                           (int) std::ceil (totalSeconds * audition::sampleRate));
}

juce::AudioBuffer<float> renderHeldPerformance (int index, const std::vector<int>& notes, double heldSeconds,
                                                double totalSeconds, int performance)
{
    ZentrikAudioProcessor processor;
    audition::loadPreset (processor, index, {});
    // Voices that are not SynthVoice are left unseeded. No overrides are applied here.
    const int voices = processor.synth.getNumVoices();
    for (int v = 0; v < voices; ++v)
        if (auto* voice = dynamic_cast<SynthVoice*> (processor.synth.getVoice (v)))
            voice->seedRandom (performanceSeedBase + (juce::int64) performance * voices + v);

    return audition::play (processor, audition::heldNotes (notes, velocity, heldSeconds),
                           (int) std::ceil (totalSeconds * audition::sampleRate));
}

float offHarmonicShare (const juce::AudioBuffer<float>& audio, double fundamentalHz, double from, double to)
{
    const int length = audio.getNumSamples();
    const auto spectrum = spectrumOf (monoSum (audio, sampleAt (from, length), sampleAt (to, length)));

    double all = 0.0, off = 0.0;
    for (size_t k = 0; k < spectrum.power.size(); ++k)
    {
        const double hz = (double) k * spectrum.binHz;
        if (hz < lowestHz || hz > highestHz)
            continue;
        // Rounds to the nearest harmonic number, at least 1, so bins below half the fundamental
        // are compared with the fundamental itself. fundamentalHz must be positive.
        const double harmonicHz = std::max (1.0, std::round (hz / fundamentalHz)) * fundamentalHz;
        // 25 cents is a factor of about 0.0146, so harmonic 3 of middle C (784.9 Hz) gets about
        // ±11.4 Hz. The two-bin floor only matters for low harmonics or short windows.
        const double halfWidth = std::max (harmonicHz * (std::pow (2.0, harmonicCents / 1200.0) - 1.0),
                                           harmonicMinimumBins * spectrum.binHz);
        all += spectrum.power[k];
        if (std::abs (hz - harmonicHz) > halfWidth)
            off += spectrum.power[k];
    }
    return all > 0.0 ? (float) (off / all) : 0.0f;
}

float decayOverFirstSecondDb (const juce::AudioBuffer<float>& audio)
{
    return decayByDb (audio, 1.0);
}

float decayByDb (const juce::AudioBuffer<float>& audio, double seconds)
{
    const int length = audio.getNumSamples();
    // 50 ms windows with a hop of a fifth (10 ms). Only windows that lie wholly inside the first
    // 0.25 s compete for the loudest.
    const int window = sampleAt (levelWindowSeconds, length);
    const int hop = window / 5;

    double loudest = 0.0;
    for (int first = 0; first + window <= sampleAt (attackSearchSeconds, length); first += hop)
        loudest = std::max (loudest, powerOf (audio, first, first + window));

    // Centres the later window on `seconds`. If it runs past the end it shrinks, and an empty
    // window reads as -200 dB, so the decay becomes very large.
    const int around = sampleAt (seconds, length) - window / 2;
    const double later = powerOf (audio, around, std::min (length, around + window));
    return (float) (toDb (loudest) - toDb (later));
}

int countSteps (const juce::AudioBuffer<float>& audio, double from, double to)
{
    const int length = audio.getNumSamples();
    const auto mono = monoSum (audio, 0, length);
    // Starts at sample 1 at least, so that i - 1 is always valid.
    const int first = std::max (1, sampleAt (from, length));
    const int last = sampleAt (to, length);
    const int reach = sampleAt (stepNeighbourhoodSeconds, length);
    const int merge = sampleAt (stepMergeSeconds, length);

    // Running sums of the squared changes, so each neighbourhood costs two look-ups.
    std::vector<double> sums ((size_t) length + 1, 0.0);
    for (int i = 1; i < length; ++i)
    {
        const double d = (double) mono[(size_t) i] - mono[(size_t) i - 1];
        // sums[i + 1] - sums[i] is the squared change at i, so sums[b] - sums[a] is the total over
        // changes a to b - 1.
        sums[(size_t) i + 1] = sums[(size_t) i] + d * d;
    }

    int steps = 0;
    for (int i = first; i < last; ++i)
    {
        const double d = (double) mono[(size_t) i] - mono[(size_t) i - 1];
        if (std::abs (d) < stepFloor)
            continue;
        const int a = std::max (1, i - reach), b = std::min (length, i + reach + 1);
        // Mean squared change of the neighbours within about 5 ms, leaving out the change being
        // tested.
        const double around = (sums[(size_t) b] - sums[(size_t) a] - d * d) / std::max (1, b - a - 1);
        // Comparing squares avoids a root: with a neighbour RMS change of 0.001, a jump of 0.009
        // counts and one of 0.007 does not.
        if (d * d > stepFactor * stepFactor * around)
        {
            ++steps;
            // Skips 1 ms past a step so that the ringing after one edge is not counted again.
            i += merge;
        }
    }
    return steps;
}

int countReturnsFromSilence (const juce::AudioBuffer<float>& audio, double from)
{
    const int length = audio.getNumSamples();
    const int gap = sampleAt (silenceGapSeconds, length);
    int returns = 0, quiet = 0;
    for (int i = sampleAt (from, length); i < length; ++i)
    {
        float level = 0.0f;
        for (int ch = 0; ch < audio.getNumChannels(); ++ch)
            level = std::max (level, std::abs (audio.getSample (ch, i)));
        // Checks before updating `quiet`, so the loud sample itself ends the run. Levels between
        // -100 and -80 dBFS reset the run without counting.
        if (level >= audibleLevel && quiet >= gap)
            ++returns;
        quiet = level < silentLevel ? quiet + 1 : 0;
    }
    return returns;
}

float shareBelow (const juce::AudioBuffer<float>& audio, double hz, double from, double to)
{
    const int length = audio.getNumSamples();
    const auto spectrum = spectrumOf (monoSum (audio, sampleAt (from, length), sampleAt (to, length)));
    double all = 0.0, below = 0.0;
    for (size_t k = 0; k < spectrum.power.size(); ++k)
    {
        // No 20 Hz floor here, unlike offHarmonicShare: DC and the lowest bins count towards both
        // totals.
        all += spectrum.power[k];
        if ((double) k * spectrum.binHz < hz)
            below += spectrum.power[k];
    }
    return all > 0.0 ? (float) (below / all) : 0.0f;
}

namespace
{
// Power within 25 cents of hz (at least the window's main lobe) in a spectrum.
double powerAround (const Spectrum& spectrum, double hz)
{
    const double halfWidth = std::max (hz * (std::pow (2.0, harmonicCents / 1200.0) - 1.0),
                                       harmonicMinimumBins * spectrum.binHz);
    // The band is clamped to the spectrum. For hz beyond its top, first exceeds last, the loop
    // does not run, and the result is 0, or -200 dB.
    const auto first = (size_t) std::max (0.0, std::ceil ((hz - halfWidth) / spectrum.binHz));
    const auto last = std::min (spectrum.power.size() - 1, (size_t) std::floor ((hz + halfWidth) / spectrum.binHz));
    double sum = 0.0;
    for (size_t k = first; k <= last; ++k)
        sum += spectrum.power[k];
    return sum;
}

Spectrum spectrumOver (const juce::AudioBuffer<float>& audio, double from, double to)
{
    const int length = audio.getNumSamples();
    return spectrumOf (monoSum (audio, sampleAt (from, length), sampleAt (to, length)));
}
} // namespace

// The absolute level depends on FFT scaling and window length, which is why only differences
// between partials are meaningful.
float partialDb (const juce::AudioBuffer<float>& audio, double hz, double from, double to)
{
    return (float) toDb (powerAround (spectrumOver (audio, from, to), hz));
}

float loudestPartialBelowDb (const juce::AudioBuffer<float>& audio, double hz, double from, double to)
{
    const auto spectrum = spectrumOver (audio, from, to);
    double loudest = 0.0;
    // Starts at bin 1 and stops before the last bin, so both neighbours exist. A run of equal bins
    // counts as peaks at each bin, which leaves the maximum unchanged.
    for (size_t k = 1; k + 1 < spectrum.power.size() && (double) k * spectrum.binHz < hz; ++k)
    {
        const bool peak = spectrum.power[k] >= spectrum.power[k - 1] && spectrum.power[k] >= spectrum.power[k + 1];
        if (peak && (double) k * spectrum.binHz >= lowestHz)
            loudest = std::max (loudest, powerAround (spectrum, (double) k * spectrum.binHz));
    }
    return (float) toDb (loudest);
}

float notesAtOnce (const std::vector<juce::AudioBuffer<float>>& notesAlone, double from, double to)
{
    if (notesAlone.empty())
        return 0.0f;
    // Every buffer is read over the first buffer's length, so all of them must be at least that
    // long.
    const int length = notesAlone.front().getNumSamples();
    const int slot = sampleAt (sixteenthSeconds, length);

    double together = 0.0;
    int slots = 0;
    for (int first = sampleAt (from, length); first + slot <= sampleAt (to, length); first += slot)
    {
        std::vector<double> levels;
        for (const auto& note : notesAlone)
            levels.push_back (toDb (powerOf (note, first, first + slot)));
        const double loudest = *std::max_element (levels.begin(), levels.end());
        // Slots where even the loudest note is below -80 dB are left out of the mean entirely.
        if (loudest < silentPowerDb)
            continue;
        // The loudest note always counts itself, so a counted slot contributes at least 1: levels
        // of -10, -14 and -30 dB count 2.
        together += (double) std::count_if (levels.begin(), levels.end(),
                                            [loudest] (double l) { return l > loudest - togetherWithinDb; });
        ++slots;
    }
    return slots > 0 ? (float) (together / slots) : 0.0f;
}

Profile measure (int index, int renders, const Overrides& overrides)
{
    // MIDI note to Hz with note 69 at 440 Hz: middle C comes out at 261.63 Hz, bass C at 65.41 Hz.
    const double middleCHz = 440.0 * std::pow (2.0, (middleC - 69) / 12.0);
    const double bassCHz = 440.0 * std::pow (2.0, (bassC - 69) / 12.0);
    Profile mean;
    // Each term is divided by `renders` before it is added. With zero renders the loop does not
    // run, and an all-zero Profile is returned without any division.
    for (int r = 0; r < renders; ++r)
    {
        // Rendering 50 ms past bellSeconds lets the level window centred there fit wholly inside
        // the buffer.
        const double heldLength = bellSeconds + levelWindowSeconds;
        const auto held = renderHeld (index, { middleC }, heldLength, heldLength, overrides);
        mean.offHarmonic += offHarmonicShare (held, middleCHz, 0.1, 1.1) / (float) renders;
        mean.decayDb += decayOverFirstSecondDb (held) / (float) renders;
        mean.decayByBellDb += decayByDb (held, bellSeconds) / (float) renders;
        mean.secondOverThirdDb += (partialDb (held, 2.0 * middleCHz, balanceFrom, balanceTo)
                                   - partialDb (held, 3.0 * middleCHz, balanceFrom, balanceTo)) / (float) renders;

        const auto chord = renderHeld (index, clickChord(), stepChordSeconds, stepChordSeconds, overrides);
        mean.steps += (float) countSteps (chord, 0.0, stepChordSeconds) / (float) renders;

        // Renders tailSeconds past the note-off, and silence is looked for from the release on.
        const auto tail = renderHeld (index, { middleC }, tailHeldSeconds, tailHeldSeconds + tailSeconds, overrides);
        mean.returns += (float) countReturnsFromSilence (tail, tailHeldSeconds) / (float) renders;

        const auto bass = renderHeld (index, { bassC }, 1.0, 1.0, overrides);
        mean.lowShare += shareBelow (bass, lowPartialsBelowHz, 0.05, 1.0) / (float) renders;
        // Held for exactly balanceTo, so the partial window never reaches the release.
        const auto heldBass = renderHeld (index, { bassC }, balanceTo, balanceTo, overrides);
        mean.fundamentalOverLowDb += (partialDb (heldBass, bassCHz, balanceFrom, balanceTo)
                                      - loudestPartialBelowDb (heldBass, lowPartialsBelowHz, balanceFrom, balanceTo))
                                     / (float) renders;

        std::vector<juce::AudioBuffer<float>> alone;
        for (int note : arpChord())
            alone.push_back (renderHeld (index, { note }, 4.0, 4.0, overrides));
        mean.notesAtOnce += notesAtOnce (alone, 0.5, 4.0) / (float) renders;
    }
    return mean;
}
} // namespace character
