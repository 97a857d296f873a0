#include "engine/effects/DcBlocker.h"

#include <cmath>

void DcBlocker::prepare (double sampleRate) noexcept
{
    rate = sampleRate > 0.0 && std::isfinite (sampleRate) ? sampleRate : 44100.0;

    // Bilinear transform with the corner pre-warped, Q = 1/sqrt(2).
    const double k = std::tan (juce::MathConstants<double>::pi * cornerHz / rate);
    const double q = juce::MathConstants<double>::sqrt2 * 0.5;
    const double norm = 1.0 / (1.0 + k / q + k * k);

    b0 = norm;
    b1 = -2.0 * norm;
    b2 = norm;
    a1 = 2.0 * (k * k - 1.0) * norm;
    a2 = (1.0 - k / q + k * k) * norm;

    reset();
}

void DcBlocker::reset() noexcept
{
    for (auto& c : channels)
        c = {};
}

void DcBlocker::process (juce::AudioBuffer<float>& buffer) noexcept
{
    const int n = buffer.getNumSamples();
    const int numChannels = juce::jmin (buffer.getNumChannels(), maxChannels);

    for (int ch = 0; ch < numChannels; ++ch)
    {
        auto* samples = buffer.getWritePointer (ch);
        auto c = channels[ch];
        for (int i = 0; i < n; ++i)
        {
            const double x = samples[i];
            const double y = b0 * x + c.s1;
            c.s1 = b1 * x - a1 * y + c.s2;
            c.s2 = b2 * x - a2 * y;
            samples[i] = (float) y;
        }
        // Keeps the memories out of the denormal range once the input has gone silent, and lets a
        // stray non-finite sample cost one block rather than every block after it.
        if (! std::isfinite (c.s1 + c.s2))
            c = {};
        if (std::abs (c.s1) < 1.0e-20)
            c.s1 = 0.0;
        if (std::abs (c.s2) < 1.0e-20)
            c.s2 = 0.0;
        channels[ch] = c;
    }
}
