#pragma once

#include <juce_dsp/juce_dsp.h>

// Memory of the master effect stages. Index 0 of every per-channel pair is the first (left or
// mono) channel. Phases, the tape's drift and its activity envelope survive a re-preparation;
// filter memories and delay-line contents do not.

using LinearDelayLine = juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Linear>;
using LagrangeDelayLine = juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Lagrange3rd>;

namespace MasterChainDefaults
{
// Until prepareToPlay runs, the lines hold one channel at this rate, so a host that processes
// before preparing gets a short but valid line rather than an unallocated one.
constexpr double sampleRate = 44100.0;
constexpr juce::uint32 blockSize = 512;
} // namespace MasterChainDefaults

template <typename Line>
void prepareLineForDefaultRate (Line& line)
{
    line.prepare ({ MasterChainDefaults::sampleRate, MasterChainDefaults::blockSize, 1 });
}

// Advances an LFO phase kept in 0..1.
inline void advancePhase (double& phase, double increment) noexcept
{
    phase += increment;
    if (phase >= 1.0)
        phase -= 1.0;
    if (phase >= 1.0 || phase < 0.0) // only after a huge or negative increment
        phase -= std::floor (phase);
}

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

    ChorusState() { prepareLineForDefaultRate (left); prepareLineForDefaultRate (right); }
};

struct DelayState
{
    LinearDelayLine left { 4096 }, right { 4096 };
    float smoothedLeft = 0.0f, smoothedRight = 0.0f;

    DelayState() { prepareLineForDefaultRate (left); prepareLineForDefaultRate (right); }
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

    TapeState() { prepareLineForDefaultRate (left); prepareLineForDefaultRate (right); }

    void clearNoiseFilters() noexcept
    {
        for (int ch = 0; ch < 2; ++ch)
            hissLowPass[ch] = hissBand[ch] = crackleImpulse[ch] = crackleLowPass[ch] = 0.0f;
    }
};
