#pragma once

#include <cstdint>

// The voice's noise generator: a 32-bit xorshift white source shaped into seven kinds (white,
// pink, brown, grey, blue, violet, and the 15-bit shift register of a game console's noise
// channel), then tilted darker or brighter by a colour control around a 1 kHz one-pole split.
class NoiseSource
{
public:
    enum Kind : int { white = 0, pinkNoise, brownNoise, grey, blue, violet, nesDigital };

    static constexpr std::uint32_t initialSeed = 0x12345678u;
    static constexpr std::uint32_t zeroSeedReplacement = 0x9e3779b9u; // xorshift never leaves 0

    // Most shift-register steps in one sample: a clock of 16 steps per sample is a note at twice
    // the sample rate, far above anything audible, and an absurd clock then costs no more than
    // that.
    static constexpr int maxRegisterStepsPerSample = 16;

    // k of the colour low-pass for a sample rate: 1 - e^(-2 pi 1000 / sample rate).
    static float colourCoefficient (double sampleRate) noexcept;

    // New white sequence and a cleared colour filter (note start).
    void reseed (std::uint32_t seed) noexcept;

    // Back to the state of a new source.
    void reset() noexcept { *this = NoiseSource(); }

    // kind: "NOISE_TYPE" (anything outside 1..6 is white); colour -1..1 (darker..brighter);
    // colourCoef from colourCoefficient; registerClock: shift-register steps per sample.
    float nextSample (int kind, float colour, float colourCoef, double registerClock) noexcept;

    // Economy pink filter of the white sample x; shared by pink, grey and blue.
    float pink (float x) noexcept;

    std::uint32_t state = initialSeed;
    std::uint32_t lfsr = 1;
    float pinkState[3] {};
    float brown = 0.0f;
    float prevWhite = 0.0f;
    float prevPink = 0.0f;
    double lfsrPhase = 0.0;
    float colourState = 0.0f;

private:
    float nextWhite() noexcept;
    float nextRegisterSample (double registerClock) noexcept;
};
