#pragma once

// Four floats processed side by side: SSE2 where the processor has it (every x86-64 does), plain
// loops elsewhere. Each operation is the single IEEE operation a scalar expression would do per
// lane, with no fused multiply-add, so a lane gives the same bits as the scalar code it mirrors.
#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
 #define CORVANE_SIMD_SSE2 1
 #include <emmintrin.h>
#else
 #define CORVANE_SIMD_SSE2 0
 #include <algorithm>
 #include <cstdint>
 #include <cstring>
#endif

struct Float4
{
#if CORVANE_SIMD_SSE2
    __m128 v;

    static Float4 set (float a, float b, float c, float d) noexcept { return { _mm_setr_ps (a, b, c, d) }; }
    static Float4 fill (float x) noexcept { return { _mm_set1_ps (x) }; }
    static Float4 load (const float* p) noexcept { return { _mm_load_ps (p) }; } // 16-byte aligned
    void store (float* p) const noexcept { _mm_store_ps (p, v); }

    friend Float4 operator+ (Float4 a, Float4 b) noexcept { return { _mm_add_ps (a.v, b.v) }; }
    friend Float4 operator- (Float4 a, Float4 b) noexcept { return { _mm_sub_ps (a.v, b.v) }; }
    friend Float4 operator* (Float4 a, Float4 b) noexcept { return { _mm_mul_ps (a.v, b.v) }; }

    // a > 0 ? (a < 1 ? a : 1) : 0 per lane; NaN gives 0.
    static Float4 clampUnit (Float4 a) noexcept
    {
        return { _mm_min_ps (_mm_max_ps (a.v, _mm_setzero_ps()), _mm_set1_ps (1.0f)) };
    }

    // Clamped to -limit..limit per lane; NaN gives 0.
    static Float4 clampSymmetric (Float4 a, float limit) noexcept
    {
        const auto ordered = _mm_cmpord_ps (a.v, a.v);
        const auto clamped = _mm_min_ps (_mm_max_ps (a.v, _mm_set1_ps (-limit)), _mm_set1_ps (limit));
        return { _mm_and_ps (clamped, ordered) };
    }

    // Four pairs {x, y}, one per lane: the x values and the y values as two vectors.
    static void loadPairs (const float* p0, const float* p1, const float* p2, const float* p3, Float4& xs, Float4& ys) noexcept
    {
        const auto a = _mm_castpd_ps (_mm_load_sd (reinterpret_cast<const double*> (p0)));
        const auto b = _mm_castpd_ps (_mm_load_sd (reinterpret_cast<const double*> (p1)));
        const auto c = _mm_castpd_ps (_mm_load_sd (reinterpret_cast<const double*> (p2)));
        const auto d = _mm_castpd_ps (_mm_load_sd (reinterpret_cast<const double*> (p3)));
        const auto ab = _mm_unpacklo_ps (a, b); // x0 x1 y0 y1
        const auto cd = _mm_unpacklo_ps (c, d); // x2 x3 y2 y3
        xs.v = _mm_movelh_ps (ab, cd);
        ys.v = _mm_movehl_ps (cd, ab);
    }

    // True when every lane lies in -limit..limit (so none is NaN).
    static bool allWithin (Float4 a, float limit) noexcept
    {
        const auto inside = _mm_and_ps (_mm_cmple_ps (a.v, _mm_set1_ps (limit)), _mm_cmpge_ps (a.v, _mm_set1_ps (-limit)));
        return _mm_movemask_ps (inside) == 0xf;
    }

    // Truncation toward zero of non-negative lanes, and the whole part back as floats.
    void truncate (int* whole, Float4& wholeAsFloat) const noexcept
    {
        const auto i = _mm_cvttps_epi32 (v);
        // Moved out lane by lane rather than through memory, which would wait for the store.
        whole[0] = _mm_cvtsi128_si32 (i);
        whole[1] = _mm_cvtsi128_si32 (_mm_shuffle_epi32 (i, 1));
        whole[2] = _mm_cvtsi128_si32 (_mm_shuffle_epi32 (i, 2));
        whole[3] = _mm_cvtsi128_si32 (_mm_shuffle_epi32 (i, 3));
        wholeAsFloat.v = _mm_cvtepi32_ps (i);
    }
#else
    float v[4];

    static Float4 set (float a, float b, float c, float d) noexcept { return { { a, b, c, d } }; }
    static Float4 fill (float x) noexcept { return { { x, x, x, x } }; }
    static Float4 load (const float* p) noexcept { Float4 r; std::memcpy (r.v, p, sizeof (r.v)); return r; }
    void store (float* p) const noexcept { std::memcpy (p, v, sizeof (v)); }

    template <typename Op>
    static Float4 each (Float4 a, Float4 b, Op op) noexcept
    {
        return { { op (a.v[0], b.v[0]), op (a.v[1], b.v[1]), op (a.v[2], b.v[2]), op (a.v[3], b.v[3]) } };
    }
    friend Float4 operator+ (Float4 a, Float4 b) noexcept { return each (a, b, [] (float x, float y) { return x + y; }); }
    friend Float4 operator- (Float4 a, Float4 b) noexcept { return each (a, b, [] (float x, float y) { return x - y; }); }
    friend Float4 operator* (Float4 a, Float4 b) noexcept { return each (a, b, [] (float x, float y) { return x * y; }); }

    static Float4 clampUnit (Float4 a) noexcept
    {
        for (auto& x : a.v)
            x = x > 0.0f ? (x < 1.0f ? x : 1.0f) : 0.0f;
        return a;
    }

    static Float4 clampSymmetric (Float4 a, float limit) noexcept
    {
        for (auto& x : a.v)
            x = x == x ? std::min (std::max (x, -limit), limit) : 0.0f;
        return a;
    }

    static void loadPairs (const float* p0, const float* p1, const float* p2, const float* p3, Float4& xs, Float4& ys) noexcept
    {
        xs = set (p0[0], p1[0], p2[0], p3[0]);
        ys = set (p0[1], p1[1], p2[1], p3[1]);
    }

    static bool allWithin (Float4 a, float limit) noexcept
    {
        for (auto x : a.v)
            if (! (x <= limit && x >= -limit))
                return false;
        return true;
    }

    void truncate (int* whole, Float4& wholeAsFloat) const noexcept
    {
        for (int i = 0; i < 4; ++i)
        {
            whole[i] = (int) v[i];
            wholeAsFloat.v[i] = (float) whole[i];
        }
    }
#endif
};

// Four int counters side by side, for the linear ramps' countdowns.
struct Int4
{
#if CORVANE_SIMD_SSE2
    __m128i v;

    static Int4 load (const int* p) noexcept { return { _mm_load_si128 (reinterpret_cast<const __m128i*> (p)) }; }
    void store (int* p) const noexcept { _mm_store_si128 (reinterpret_cast<__m128i*> (p), v); }

    // One step of a countdown that stops at 0: lanes above 0 lose 1. Returns the lanes still above 0
    // afterwards as a mask for select.
    Int4 countDown() noexcept
    {
        const auto zero = _mm_setzero_si128();
        v = _mm_add_epi32 (v, _mm_cmpgt_epi32 (v, zero));
        return { _mm_cmpgt_epi32 (v, zero) };
    }

    // mask ? a : b per lane.
    static Float4 select (Int4 mask, Float4 a, Float4 b) noexcept
    {
        const auto m = _mm_castsi128_ps (mask.v);
        return { _mm_or_ps (_mm_and_ps (m, a.v), _mm_andnot_ps (m, b.v)) };
    }
#else
    int v[4];

    static Int4 load (const int* p) noexcept { Int4 r; std::memcpy (r.v, p, sizeof (r.v)); return r; }
    void store (int* p) const noexcept { std::memcpy (p, v, sizeof (v)); }

    Int4 countDown() noexcept
    {
        Int4 still;
        for (int i = 0; i < 4; ++i)
        {
            v[i] -= v[i] > 0 ? 1 : 0;
            still.v[i] = v[i] > 0 ? -1 : 0;
        }
        return still;
    }

    static Float4 select (Int4 mask, Float4 a, Float4 b) noexcept
    {
        Float4 r;
        for (int i = 0; i < 4; ++i)
            r.v[i] = mask.v[i] != 0 ? a.v[i] : b.v[i];
        return r;
    }
#endif
};
