/*
 * Builds single-cycle wavetables by summing sines and reads them with linear interpolation along
 * the cycle and between frames. A list of harmonic amplitudes becomes one frame, normalised to a
 * peak of 1. The two tables live in function-local statics, which are built once on their first
 * call.
 */
#include "engine/oscillators/Wavetables.h"

#include "engine/oscillators/WaveformData.h"
#include "engine/oscillators/Waveforms.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double twoPi = 6.283185307179586476925286766559;
// Amplitudes this close to zero are skipped, which spares a sine per sample.
constexpr double silentHarmonic = 1.0e-9;
// A power-of-two frame size lets an index wrap with a mask: 2048 & 2047 is 0.
constexpr int frameMask = wavetableFrameSize - 1;
static_assert ((wavetableFrameSize & frameMask) == 0, "the frame read masks its indices");

// Position 1 stops just short of the last frame, so frame i + 1 always exists for a crossfade.
constexpr double lastFrameMargin = 0.001;

// The morph table's eight recipes, frame 1 first.
float harmonicsSine (int n) { return n == 1 ? 1.0f : 0.0f; }
float harmonicsLow (int n) { return n <= 3 ? 1.0f / (float) n : 0.0f; }
float harmonicsSquare (int n) { return n % 2 == 1 ? 1.0f / (float) n : 0.0f; }
float harmonicsSaw (int n) { return 1.0f / (float) n; }

float harmonicsFormantLow (int n)
{
    const auto z = ((float) n - 6.0f) / 1.5f;
    return std::exp (-0.5f * z * z) + (n == 1 ? 0.5f : 0.0f);
}

float harmonicsFormantHigh (int n)
{
    const auto z = ((float) n - 12.0f) / 2.5f;
    return std::exp (-0.5f * z * z) + (n == 1 ? 0.4f : 0.0f);
}

float harmonicsThirds (int n) { return (n % 3 == 0 ? 1.0f : 0.3f) / std::sqrt ((float) n); }

float harmonicsBright (int n)
{
    if (n == 1)
        return 1.0f;
    // Harmonics 2..16 sit at 0.1 and 17..40 at 0.6.
    return n <= 16 ? 0.1f : 0.6f;
}

constexpr HarmonicRecipe morphRecipes[] { harmonicsSine,        harmonicsLow,          harmonicsSquare,
                                          harmonicsSaw,         harmonicsFormantLow,   harmonicsFormantHigh,
                                          harmonicsThirds,      harmonicsBright };
} // namespace

Wavetable buildAdditiveFrames (const std::vector<HarmonicList>& lists)
{
    Wavetable table (lists.size());

    for (size_t f = 0; f < lists.size(); ++f)
    {
        const auto& amplitudes = lists[f];
        auto& frame = table[f];
        float peak = 0.0f;

        for (int i = 0; i < wavetableFrameSize; ++i)
        {
            double sum = 0.0;

            for (size_t k = 0; k < amplitudes.size(); ++k)
            {
                if (std::abs (amplitudes[k]) <= silentHarmonic)
                    continue;

                const auto harmonic = (double) (k + 1);
                sum += (double) amplitudes[k] * std::sin (twoPi * harmonic * (double) i / (double) wavetableFrameSize);
            }

            frame[(size_t) i] = (float) sum;
            peak = std::max (peak, std::abs (frame[(size_t) i]));
        }

        // An all-zero list leaves a silent frame rather than dividing by zero.
        if (peak > 0.0f)
            for (auto& sample : frame)
                sample /= peak;
    }

    return table;
}

HarmonicList makeHarmonicList (HarmonicRecipe recipe)
{
    HarmonicList amplitudes;
    amplitudes.reserve (numHarmonics);

    for (int n = 1; n <= numHarmonics; ++n)
        amplitudes.push_back (recipe (n));

    return amplitudes;
}

float readWavetable (const Wavetable& table, double t, double position) noexcept
{
    const auto numFrames = (int) table.size();

    if (numFrames == 0)
        return 0.0f;

    const auto lastFrame = (double) (numFrames - 1);
    auto q = lastFrame * position;

    // The negated test sends NaN here as well as negative values.
    if (! (q > 0.0)) // negative or NaN
        q = 0.0;

    // A one-frame table has no margin to keep: it reads frame 0 only.
    q = std::min (q, std::max (0.0, lastFrame - lastFrameMargin));

    // With 8 frames and position 1, q = 7 is capped at 6.999, which reads frames 6 and 7 with
    // fraction 0.999.
    const auto frameIndex = (int) q;
    const auto nextFrame = std::min (frameIndex + 1, numFrames - 1);
    const auto frameFraction = (float) (q - (double) frameIndex);

    const auto x = wrapPhase (t) * (double) wavetableFrameSize;
    // j1 wraps from 2047 to 0, so the end of the cycle interpolates towards its start. The mask on
    // j also folds an x that rounds up to 2048 back to 0.
    const auto j = (int) x & frameMask;
    const auto j1 = (j + 1) & frameMask;
    const auto sampleFraction = (float) (x - std::floor (x));

    const auto& frameA = table[(size_t) frameIndex];
    const auto& frameB = table[(size_t) nextFrame];
    const auto a = frameA[(size_t) j] + (frameA[(size_t) j1] - frameA[(size_t) j]) * sampleFraction;
    const auto b = frameB[(size_t) j] + (frameB[(size_t) j1] - frameB[(size_t) j]) * sampleFraction;

    return a + (b - a) * frameFraction;
}

const Wavetable& getMorphWavetable()
{
    static const Wavetable table = []
    {
        std::vector<HarmonicList> lists;

        for (auto recipe : morphRecipes)
            lists.push_back (makeHarmonicList (recipe));

        return buildAdditiveFrames (lists);
    }();

    return table;
}

const Wavetable& getOrganWavetable()
{
    static const Wavetable table = []
    {
        std::vector<HarmonicList> lists;

        // Each row of eight amplitudes becomes a list for harmonics 1..8.
        for (const auto& row : WaveformData::organHarmonics)
            lists.emplace_back (std::begin (row), std::end (row));

        return buildAdditiveFrames (lists);
    }();

    return table;
}
