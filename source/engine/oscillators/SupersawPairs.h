#pragma once

#include "engine/filters/SimdFloat4.h"
#include "engine/oscillators/Waveforms.h"

#include <cmath>

// The seven-saw supersaw of renderSupersaw with its saws two at a time in SIMD lanes of doubles:
// the same operations per saw, so the same sample and the same phases to the bit. The polyBLEP
// residual, needed only near a saw's edge, is left to the scalar function for the saws there.
// Increments that are not positive and finite (extreme cross-modulation) take renderSupersaw.
inline float renderSupersawPairs (double* phases, double dt, float detune, float mix) noexcept
{
#if CORVANE_SIMD_SSE2
    if (! (dt > 0.0 && std::isfinite (dt)))
        return renderSupersaw (phases, dt, detune, mix);

    const auto unit = [] (float s) { return s > 0.0f ? (s < 1.0f ? s : 1.0f) : 0.0f; }; // NaN -> 0
    const auto d = (double) unit (detune);
    const auto m = unit (mix);

    const auto one = _mm_set1_pd (1.0);
    const auto two = _mm_set1_pd (2.0);
    const auto dtv = _mm_set1_pd (dt);
    const auto dv = _mm_set1_pd (d);
    const auto maxIncrement = _mm_set1_pd (maxBlepIncrement);

    float values[Supersaw::numSaws];

    for (int i = 0; i + 1 < Supersaw::numSaws; i += 2)
    {
        const auto offsets = _mm_loadu_pd (Supersaw::detuneOffsets + i);
        const auto increment = _mm_mul_pd (dtv, _mm_add_pd (one, _mm_mul_pd (offsets, dv)));
        const auto p = _mm_loadu_pd (phases + i);
        const auto naive = _mm_cvtpd_ps (_mm_sub_pd (_mm_mul_pd (two, p), one));

        alignas (16) float naiveValues[4];
        _mm_store_ps (naiveValues, naive);
        values[i] = naiveValues[0];
        values[i + 1] = naiveValues[1];

        const auto edge = _mm_min_pd (increment, maxIncrement);
        const auto near = _mm_or_pd (_mm_cmplt_pd (p, edge), _mm_cmpgt_pd (p, _mm_sub_pd (one, edge)));
        if (_mm_movemask_pd (near) != 0)
        {
            alignas (16) double ps[2], incs[2];
            _mm_store_pd (ps, p);
            _mm_store_pd (incs, increment);
            values[i] -= polyBlep (ps[0], incs[0]);
            values[i + 1] -= polyBlep (ps[1], incs[1]);
        }

        // p + increment lies in [0, 2): wrapping is one subtraction, as wrapPhase's floor gives.
        const auto next = _mm_add_pd (p, increment);
        const auto wraps = _mm_cmpge_pd (next, one);
        _mm_storeu_pd (phases + i, _mm_sub_pd (next, _mm_and_pd (wraps, one)));
    }

    {
        constexpr int last = Supersaw::numSaws - 1;
        const auto increment = dt * (1.0 + Supersaw::detuneOffsets[last] * d);
        const auto p = wrapPhase (phases[last]);
        values[last] = (float) (2.0 * p - 1.0) - polyBlep (p, increment);
        phases[last] = wrapPhase (p + increment);
    }

    float sides = 0.0f;
    for (int i = 0; i < Supersaw::numSaws; ++i)
        if (i != Supersaw::centreSaw)
            sides += values[i];

    return (1.0f - Supersaw::centreMixDrop * m) * values[Supersaw::centreSaw] + Supersaw::sideMixGain * m * sides;
#else
    return renderSupersaw (phases, dt, detune, mix);
#endif
}
