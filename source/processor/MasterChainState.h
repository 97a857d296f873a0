#pragma once

#include <juce_dsp/juce_dsp.h>

// Memory of the master effect stages. Index 0 of every per-channel pair is the first (left or
// mono) channel. Phases, the tape's drift and its activity envelope survive a re-preparation;
// filter memories and delay-line contents do not.

using LinearDelayLine = juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Linear>;
using LagrangeDelayLine = juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Lagrange3rd>;

struct DirtState
{
    float held[2] {};
    float toneLowPass[2] {};
    float dcBlockOut[2] {};
    float previousFuzz[2] {};
    double holdPhase = 0.0;

    void clearChannels() noexcept
    {
        for (int ch = 0; ch < 2; ++ch)
            held[ch] = toneLowPass[ch] = dcBlockOut[ch] = previousFuzz[ch] = 0.0f;
    }
};

struct PhaserState
{
    static constexpr int maxStages = 12;

    struct Channel
    {
        float allPassIn[maxStages] {};
        float allPassOut[maxStages] {};
        float feedback = 0.0f;
    };

    Channel channels[2];
    double lfoPhase = 0.0;

    void clearChannels() noexcept { channels[0] = {}; channels[1] = {}; }
};

struct ChorusState
{
    LinearDelayLine left { 4096 }, right { 4096 };
    double lfoPhase = 0.0;
};

struct DelayState
{
    LinearDelayLine left { 4096 }, right { 4096 };
    float smoothedLeft = 0.0f, smoothedRight = 0.0f;
};

struct TapeState
{
    LagrangeDelayLine left { 8192 }, right { 8192 };
    double wowPhase = 0.0, flutterPhase = 0.0;
    float drift = 0.0f, driftTarget = 0.0f;
    bool prepared = false;
    float hissLowPass[2] {}, hissBand[2] {}, crackleImpulse[2] {}, crackleLowPass[2] {};
    float activity = 0.0f;
    juce::Random random; // seeded from the system when constructed

    void clearNoiseFilters() noexcept
    {
        for (int ch = 0; ch < 2; ++ch)
            hissLowPass[ch] = hissBand[ch] = crackleImpulse[ch] = crackleLowPass[ch] = 0.0f;
    }
};
