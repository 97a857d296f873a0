// Cost per sample of the voice's building blocks: each waveform, the supersaw, the layer filter
// (per tap set), the envelopes and the noise kinds, at 48 kHz in blocks of 512 samples.
// Read the "ns/sample" column; the voice runs up to three oscillators, three filters, six
// envelopes and one noise source per sample.

#include "engine/modulation/AdsrEnvelope.h"
#include "engine/filters/LadderFilter.h"
#include "engine/oscillators/NoiseSource.h"
#include "engine/filters/TanhTable.h"
#include "engine/oscillators/Waveforms.h"
#include "engine/oscillators/Wavetables.h"
#include "engine/parameters/ParameterIds.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
// Every 32 samples the filter benchmark sets a new cutoff, which gives 16 control blocks in each
// 512-sample block.
constexpr int controlBlock = 32;
constexpr double noteHz = 220.0;

// Counts each iteration as 512 samples. With kIsRate the library divides samples × 1e-9 by the
// elapsed seconds, and kInvert turns that over, so the column reads nanoseconds per sample. For
// example, 1 ms for a 512-sample block shows as about 1953 ns/sample.
void reportPerSample (benchmark::State& state)
{
    const auto samples = (double) state.iterations() * blockSize;
    state.SetItemsProcessed ((int64_t) samples);
    state.counters["ns/sample"] = benchmark::Counter (samples * 1.0e-9,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Calls the table getters and the tanh lookup before any timed loop, so that any work they do when
// first called is not counted in the first timed iteration.
void touchTables()
{
    getMorphWavetable();
    getOrganWavetable();
    lookupTanh (0.0f);
}

void BM_Waveform (benchmark::State& state)
{
    touchTables();
    const auto wave = (int) state.range (0);
    // A cycle advance of 220 / 48000 ≈ 0.00458 per sample is about 218 samples a cycle, so each
    // block holds about 2.3 cycles.
    const auto dt = noteHz / sampleRate;
    double phase = 0.0;
    float shape = 0.0f;

    for (auto _ : state)
    {
        float sum = 0.0f;
        for (int i = 0; i < blockSize; ++i)
        {
            // The sum goes to DoNotOptimize after the block, so the compiler cannot drop the
            // waveform calls as unused.
            sum += computeWaveSample (wave, phase, dt, 0.5f, shape);
            phase = advancePhase (phase, dt);
        }
        shape = shape >= 1.0f ? 0.0f : shape + 0.01f; // sweep the shape, as a moving lane would
        benchmark::DoNotOptimize (sum);
    }

    // The label is set after timing. It indexes the names table with the same argument that
    // DenseRange runs from 0 to Waveform::count - 1.
    state.SetLabel (getWaveformNames()[wave].toStdString());
    reportPerSample (state);
}
BENCHMARK (BM_Waveform)->DenseRange (0, Waveform::count - 1);

void BM_SupersawSevenSaws (benchmark::State& state)
{
    // The seven saws start at different points of the cycle rather than all at zero.
    double phases[Supersaw::numSaws] { 0.1, 0.25, 0.4, 0.55, 0.7, 0.85, 0.95 };
    const auto dt = noteHz / sampleRate;

    for (auto _ : state)
    {
        float sum = 0.0f;
        for (int i = 0; i < blockSize; ++i)
            sum += renderSupersaw (phases, dt, 0.5f, 0.7f);
        benchmark::DoNotOptimize (sum);
    }

    reportPerSample (state);
}
BENCHMARK (BM_SupersawSevenSaws);

void BM_LadderFilter (benchmark::State& state)
{
    touchTables();
    LadderFilter filter;
    filter.prepare (sampleRate);
    filter.setTapSet ((int) state.range (0));
    filter.setDrive (2.5f);
    filter.setResonanceTarget (0.7f);

    NoiseSource source;
    // The noise input is made once, outside the timed loop, so its generation is not counted.
    float input[blockSize];
    for (auto& x : input)
        x = source.nextSample (NoiseSource::white, 0.0f, 0.0f, 0.0);

    const char* const labels[LadderFilter::numTapSets] { "LP 12", "HP 12", "BP 12", "LP 24", "HP 24" };
    double sweep = 0.0;

    for (auto _ : state)
    {
        float buffer[blockSize];
        // The filter works in place, so each iteration restores the same noise input before
        // filtering.
        std::copy (std::begin (input), std::end (input), buffer);

        // New targets every control block, so the 1 ms ramps are always running.
        for (int start = 0; start < blockSize; start += controlBlock)
        {
            // Sweep runs from 0 to just over 6 in steps of 0.05 and then resets. The cutoff 200 ×
            // 2^sweep therefore climbs from 200 Hz to about 12.8 kHz over roughly 121 control
            // blocks, about 7.6 blocks of 512.
            sweep = sweep > 6.0 ? 0.0 : sweep + 0.05;
            filter.setCutoffFrequency (200.0 * std::exp2 (sweep));
            filter.process (buffer + start, controlBlock);
        }
        benchmark::DoNotOptimize (buffer);
    }

    state.SetLabel (labels[state.range (0)]);
    reportPerSample (state);
}
BENCHMARK (BM_LadderFilter)->DenseRange (0, LadderFilter::numTapSets - 1);

void BM_Envelope (benchmark::State& state)
{
    AdsrEnvelope env;
    // Argument 1 times the snap mode and 0 the linear one.
    env.snap = state.range (0) != 0;
    env.prepare (sampleRate);
    env.setParameters (0.005f, 0.05f, 0.5f, 0.02f);
    int samplesToNoteChange = 0;
    bool held = false;

    for (auto _ : state)
    {
        float sum = 0.0f;
        for (int i = 0; i < blockSize; ++i)
        {
            // The counter starts at 0, so the first sample starts the note. After that the note
            // flips every 3000 samples (62.5 ms). That is long enough for the 5 ms attack and 50
            // ms decay to reach sustain while held, and for the 20 ms release to finish while off.
            if (--samplesToNoteChange <= 0)
            {
                held = ! held;
                held ? env.start() : env.beginRelease();
                samplesToNoteChange = 3000; // every stage gets its turn
            }
            sum += env.nextSample();
        }
        benchmark::DoNotOptimize (sum);
    }

    state.SetLabel (env.snap ? "snap" : "linear");
    reportPerSample (state);
}
BENCHMARK (BM_Envelope)->Arg (1)->Arg (0);

void BM_Noise (benchmark::State& state)
{
    NoiseSource noise;
    const auto kind = (int) state.range (0);
    // The colour coefficient depends only on the sample rate, so it is worked out once outside the
    // loop.
    const auto k = NoiseSource::colourCoefficient (sampleRate);
    // These seven labels are indexed by kind, and DenseRange runs kind from 0 to
    // NoiseSource::nesDigital, so their order must follow the kinds.
    const char* const labels[] { "White", "Pink", "Brown", "Grey", "Blue", "Violet", "NES Digital" };

    for (auto _ : state)
    {
        float sum = 0.0f;
        for (int i = 0; i < blockSize; ++i)
            sum += noise.nextSample (kind, -0.3f, k, 8.0 * noteHz / sampleRate);
        benchmark::DoNotOptimize (sum);
    }

    state.SetLabel (labels[kind]);
    reportPerSample (state);
}
BENCHMARK (BM_Noise)->DenseRange (0, NoiseSource::nesDigital);

// The shift register at an absurd clock: bounded, so no dearer than a high note.
void BM_NoiseRegisterExtremeClock (benchmark::State& state)
{
    NoiseSource noise;
    // The clock comes from the arguments 2 and 1,000,000, a low value and an extreme one, timed
    // over the same 512-sample block.
    const auto clock = (double) state.range (0);

    for (auto _ : state)
    {
        float sum = 0.0f;
        for (int i = 0; i < blockSize; ++i)
            sum += noise.nextSample (NoiseSource::nesDigital, 0.0f, 0.1f, clock);
        benchmark::DoNotOptimize (sum);
    }

    reportPerSample (state);
}
BENCHMARK (BM_NoiseRegisterExtremeClock)->Arg (2)->Arg (1000000);
} // namespace

BENCHMARK_MAIN();
