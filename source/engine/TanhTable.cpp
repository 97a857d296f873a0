#include "engine/TanhTable.h"

#include <juce_dsp/juce_dsp.h>

#include <cmath>

namespace
{
constexpr float tableLimit = 5.0f;
constexpr size_t tablePoints = 128;

const juce::dsp::LookupTableTransform<float>& getTanhTable()
{
    static const juce::dsp::LookupTableTransform<float> table (tanhSample, -tableLimit, tableLimit, tablePoints);
    return table;
}
} // namespace

float tanhSample (float x)
{
    return std::tanh (x);
}

float lookupTanh (float x) noexcept
{
    // The framework's own range check lets NaN through to its index arithmetic.
    if (! (std::abs (x) <= tableLimit))
        x = x > 0.0f ? tableLimit : (x < 0.0f ? -tableLimit : 0.0f);

    return getTanhTable().processSampleUnchecked (x);
}
