/*
 * Turns a preset's rendered triad into a grid of third-octave band levels and compares two grids
 * by their RMS difference in dB. renderTriad plays one bank entry, and measure cuts the result
 * into fixed frames, windows and zero-pads each one, and sums FFT bin powers into bands.
 * powerAverage merges several renders in the power domain, and measureProgram builds two
 * independently averaged halves so that selfDistance shows what random start phases leave behind.
 * printReport measures every requested entry once, fills a symmetric distance table, and prints
 * either the full matrix or nearest neighbours and close pairs.
 */
#include "TwinDistance.h"


#include "presets/FactoryPreset.h"
#include "processor/ZentrikAudioProcessor.h"

#include <juce_dsp/juce_dsp.h>

#include <cmath>
#include <cstdio>

namespace twins
{
namespace
{
// Each frame is zero-padded up to this length before the transform, so bins are sampleRate /
// fftSize apart whatever the frame length is.
constexpr int fftSize = 1 << fftOrder;
} // namespace

double bandCentre (int band)
{
    // Band 16 is 1 kHz and each step is a third of an octave: band 0 is 1000 · 2^(−16/3) ≈ 24.8 Hz
    // and band 29 is 1000 · 2^(13/3) ≈ 20.2 kHz.
    return 1000.0 * std::pow (2.0, (band - 16) / 3.0);
}

BandLevels measure (const juce::AudioBuffer<float>& audio)
{
    // The 50 ms frame is rounded to whole samples; at 48 kHz that is 2400, well within the
    // 8192-point transform the assertion demands.
    const auto frameLength = (int) std::lround (frameSeconds * sampleRate);
    jassert (frameLength <= fftSize);

    BandLevels result;
    // Integer division drops a trailing partial frame; held plus release is 3 s, so a render gives
    // 60 frames, or 1800 band cells.
    result.frames = audio.getNumSamples() / frameLength;
    result.levels.assign ((size_t) (result.frames * bandCount), floorDb);

    std::vector<float> window ((size_t) frameLength);
    double windowPower = 0.0;
    for (int i = 0; i < frameLength; ++i)
    {
        // Hann window sampled at sample midpoints; windowPower, its sum of squares, later divides
        // the spectrum so the window's energy loss does not lower the levels.
        window[(size_t) i] = (float) (0.5 - 0.5 * std::cos (juce::MathConstants<double>::twoPi * (i + 0.5) / frameLength));
        windowPower += (double) window[(size_t) i] * window[(size_t) i];
    }

    // The FFT bins each band gathers: [first, last), at least the bin nearest its centre.
    const double binHz = sampleRate / fftSize;
    int first[bandCount], last[bandCount];
    for (int b = 0; b < bandCount; ++b)
    {
        // Edges lie a sixth of an octave either side of the centre, and ceiling both gives the
        // bins from low up to below high; at 48 kHz bins are about 5.86 Hz apart, so band 0 (22.1
        // to 27.8 Hz) gets bin 4 alone.
        const double low = bandCentre (b) * std::pow (2.0, -1.0 / 6.0), high = bandCentre (b) * std::pow (2.0, 1.0 / 6.0);
        first[b] = (int) std::ceil (low / binHz);
        last[b] = juce::jmax (first[b] + 1, (int) std::ceil (high / binHz));
    }

    juce::dsp::FFT fft (fftOrder);
    std::vector<float> data ((size_t) (2 * fftSize));
    // At least 1, so a buffer with no channels divides zero power by one and every level reads
    // floorDb.
    const int channels = juce::jmax (1, audio.getNumChannels());

    for (int frame = 0; frame < result.frames; ++frame)
    {
        double power[bandCount] {};
        for (int ch = 0; ch < audio.getNumChannels(); ++ch)
        {
            // Cleared for every channel because the transform leaves magnitudes in the buffer, and
            // the samples past frameLength must be zero padding.
            std::fill (data.begin(), data.end(), 0.0f);
            const auto* samples = audio.getReadPointer (ch, frame * frameLength);
            for (int i = 0; i < frameLength; ++i)
                data[(size_t) i] = samples[i] * window[(size_t) i];
            // With true, only non-negative frequencies are computed, and bin k's magnitude is left
            // in data[k].
            fft.performFrequencyOnlyForwardTransform (data.data(), true);

            // Parseval over the one-sided spectrum: the band's share of the frame's mean square,
            // doubled so that a full-scale sine reads 0 dB.
            for (int b = 0; b < bandCount; ++b)
                for (int k = first[b]; k < last[b] && k <= fftSize / 2; ++k)
                    power[b] += 2.0 * 2.0 * (double) data[(size_t) k] * data[(size_t) k] / (fftSize * windowPower);
        }

        for (int b = 0; b < bandCount; ++b)
        {
            // Power, not dB, is averaged over channels, so a band loud in one channel and silent
            // in the other reads 3 dB under the loud one.
            const double meanPower = power[b] / channels;
            const auto db = meanPower > 0.0 ? (float) (10.0 * std::log10 (meanPower)) : floorDb;
            result.levels[(size_t) (frame * bandCount + b)] = juce::jmax (floorDb, db);
        }
    }
    return result;
}

juce::AudioBuffer<float> renderTriad (int index)
{
    ZentrikAudioProcessor processor;
    audition::loadPreset (processor, index);
    // The render lasts held plus release seconds, so the release tail is measured too.
    return audition::play (processor, audition::heldNotes ({ std::begin (triad), std::end (triad) }, velocity, heldSeconds),
                           (int) std::lround ((heldSeconds + releaseSeconds) * sampleRate));
}

float distance (const BandLevels& a, const BandLevels& b)
{
    // Only frames that both grids hold are compared; a longer render's extra frames are ignored.
    const auto cells = (size_t) juce::jmin (a.frames, b.frames) * bandCount;
    double sum = 0.0;
    int counted = 0;
    for (size_t i = 0; i < cells; ++i)
    {
        // Cells at the floor in both grids are silence in both and would pull the RMS toward zero
        // if they were counted.
        if (a.levels[i] <= floorDb && b.levels[i] <= floorDb)
            continue;
        const double d = a.levels[i] - b.levels[i];
        sum += d * d;
        ++counted;
    }
    return counted > 0 ? (float) std::sqrt (sum / counted) : 0.0f;
}

namespace
{
BandLevels powerAverage (const std::vector<BandLevels>& renders)
{
    // Copies the first render to get the frame count, so renders must not be empty, and every
    // render must hold at least as many levels as the first.
    auto result = renders.front();
    for (size_t i = 0; i < result.levels.size(); ++i)
    {
        double power = 0.0;
        for (const auto& r : renders)
            power += std::pow (10.0, r.levels[i] / 10.0);
        // Averaging power rather than dB lets a loud render dominate: −20 dB and −80 dB average to
        // about −23 dB, not −50.
        result.levels[i] = juce::jmax (floorDb, (float) (10.0 * std::log10 (power / (double) renders.size())));
    }
    return result;
}
} // namespace

Measured measureProgram (int index, int renders)
{
    Measured result;
    result.index = index;
    std::vector<BandLevels> first, second;
    // A zero or negative count still takes one render per half, and the two halves are rendered
    // alternately.
    for (int r = 0; r < juce::jmax (1, renders); ++r)
    {
        first.push_back (measure (renderTriad (index)));
        second.push_back (measure (renderTriad (index)));
    }
    result.first = powerAverage (first);
    result.second = powerAverage (second);
    return result;
}

float selfDistance (const Measured& program)
{
    return distance (program.first, program.second);
}

float pairDistance (const Measured& a, const Measured& b)
{
    // Matching half against half keeps every comparison between independent renders, on the same
    // footing as selfDistance.
    return 0.5f * (distance (a.first, b.first) + distance (a.second, b.second));
}

int printReport (const std::vector<int>& indices, int renders)
{
    constexpr size_t matrixUpTo = 12;
    std::printf ("Twin distance: RMS difference in dB of third-octave band levels (%.0f Hz to %.0f kHz, %.0f ms frames,\n"
                 "bands under %.0f dBFS in both left out) on C4-E4-G4, velocity %d, held %.1f s and %.1f s of release,\n"
                 "%.0f kHz. Voices start at random phases: each entry is rendered in two sets of %d, band powers averaged\n"
                 "over each set; 'self' is the distance between an entry's two sets (what chance leaves), a pair's\n"
                 "distance the mean of set against set. Pairs not clearly above 'self' sound the same.\n",
                 bandCentre (0), bandCentre (bandCount - 1) / 1000.0, frameSeconds * 1000.0, (double) floorDb, velocity,
                 heldSeconds, releaseSeconds, sampleRate / 1000.0, renders);

    const auto& bank = getFactoryPresets();
    std::vector<Measured> measured;
    for (int index : indices)
        measured.push_back (measureProgram (index, renders));

    const auto count = measured.size();
    // Symmetric table with a zero diagonal; each pair is measured once and stored both ways.
    std::vector<float> d (count * count, 0.0f);
    for (size_t i = 0; i < count; ++i)
        for (size_t j = i + 1; j < count; ++j)
            d[i * count + j] = d[j * count + i] = pairDistance (measured[i], measured[j]);

    // Twelve or fewer entries print as a full matrix; with more, the nearest-neighbour list is
    // printed instead.
    if (count <= matrixUpTo)
    {
        std::printf ("\n%4s  %-26s %6s ", "#", "name", "self");
        for (int index : indices)
            std::printf (" %6d", index);
        std::printf ("\n");
        for (size_t i = 0; i < count; ++i)
        {
            std::printf ("%4d  %-26.26s %6.1f ", indices[i], bank[(size_t) indices[i]].name, selfDistance (measured[i]));
            for (size_t j = 0; j < count; ++j)
                if (i == j)
                    std::printf (" %6s", "-");
                else
                    std::printf (" %6.1f", d[i * count + j]);
            std::printf ("\n");
        }
        return 0;
    }

    std::printf ("\n%4s  %-26s %6s  %-32s %6s\n", "#", "name", "self", "nearest", "dist");
    for (size_t i = 0; i < count; ++i)
    {
        // Starts from an index other than i; this path runs only with more than matrixUpTo
        // entries, so index 1 exists.
        size_t nearest = i == 0 ? 1 : 0;
        for (size_t j = 0; j < count; ++j)
            if (j != i && d[i * count + j] < d[i * count + nearest])
                nearest = j;
        std::printf ("%4d  %-26.26s %6.1f  %4d %-27.27s %6.1f\n", indices[i], bank[(size_t) indices[i]].name,
                     selfDistance (measured[i]), indices[nearest], bank[(size_t) indices[nearest]].name,
                     d[i * count + nearest]);
    }

    std::printf ("\nPairs closer than %.0f dB:\n", (double) apartDb);
    // Each unordered pair is checked once.
    for (size_t i = 0; i < count; ++i)
        for (size_t j = i + 1; j < count; ++j)
            if (d[i * count + j] < apartDb)
                std::printf ("%4d %-26.26s %4d %-26.26s %6.1f\n", indices[i], bank[(size_t) indices[i]].name, indices[j],
                             bank[(size_t) indices[j]].name, d[i * count + j]);
    return 0;
}
} // namespace twins
