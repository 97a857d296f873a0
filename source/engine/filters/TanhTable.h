#pragma once

#include <cmath>

// tanh from a 128-point table over -5..5 with linear interpolation, for the filter's two
// saturations per sample. The table is a function-local static built on first use; the
// processor touches it in its constructor so that the audio thread never builds it.
//
// The lookup is inline so that the filter's per-sample step needs no call for it. The points,
// the index arithmetic and the interpolation are those of juce::dsp::LookupTableTransform with
// the same range and size, so the results are the same to the bit.

float tanhSample (float x); // the function the table is built from: std::tanh

class TanhTable
{
public:
    static constexpr float limit = 5.0f;
    static constexpr int numPoints = 128;

    TanhTable() noexcept; // fills the table; runs once, on first use

    // x must lie in -limit..limit.
    float lookupUnchecked (float x) const noexcept
    {
        const auto index = scaler * x + offset;
        const auto i = (unsigned int) index;
        const auto f = index - (float) i;
        const auto y0 = values[i];
        return y0 + f * (values[i + 1] - y0);
    }

    // For lookups that do the same arithmetic several lanes at a time.
    static constexpr float scaler = (float) (numPoints - 1) / (limit + limit);
    static constexpr float offset = limit * scaler;
    const float* points() const noexcept { return values; }

private:
    float values[numPoints + 1]; // the last point repeated, so that x = limit reads a neighbour
};

inline const TanhTable& getTanhTable() noexcept
{
    static const TanhTable table;
    return table;
}

// Input clamped to -5..5; NaN gives 0.
inline float lookupTanh (float x) noexcept
{
    if (! (std::abs (x) <= TanhTable::limit))
        x = x > 0.0f ? TanhTable::limit : (x < 0.0f ? -TanhTable::limit : 0.0f);

    return getTanhTable().lookupUnchecked (x);
}
