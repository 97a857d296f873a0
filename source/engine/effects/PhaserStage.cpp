/*
 * A phaser made of 4, 8 or 12 cascaded first-order all-passes per channel. A shared sine LFO
 * sweeps the all-pass corner exponentially from 160 Hz, with the coefficients recomputed every
 * eight samples. The chain's last output is squashed with tanh and fed back into the next sample's
 * input. The result is added to the dry signal and divided by 1 + mix.
 */
#include "engine/effects/MasterChainStages.h"

#include "engine/modulation/LfoDivisions.h"

// A chain of first-order all-passes swept by a sine LFO, with tanh-limited feedback; the second
// channel's sweep runs a quarter cycle ahead.

namespace
{
constexpr float minimumMix = 0.0001f;
constexpr int stageCounts[] { 4, 8, 12 };
constexpr int numStageChoices = (int) std::size (stageCounts);
constexpr int coefficientInterval = 8; // samples between sweep updates
constexpr double sweepOctaves = 6.5;
constexpr double sweepBaseHz = 160.0;
constexpr double sweepMaxShare = 0.45;
constexpr double channelPhaseOffset = 0.25;
constexpr int maxChannels = 2;
} // namespace

void effects::processPhaser (PhaserState& phaser, const MasterChainParameters& params, double sampleRate, double bpm,
                             juce::AudioBuffer<float>& buffer) noexcept
{
    const float mix = params.phaserMix.read();
    if (mix < minimumMix)
        return;

    const double sr = sampleRate;
    // The stages index 0, 1 and 2 selects 4, 8 or 12 all-passes; any other index is clamped into
    // that range.
    const int numStages = stageCounts[juce::jlimit (0, numStageChoices - 1, params.phaserStages.readIndex())];
    // In sync mode the rate is the beats per second divided by the division's length in beats. For
    // example, 120 bpm with a one-beat division gives 2 Hz.
    const double rateHz = params.phaserSync.isOn()
        ? safeTempo (bpm) / 60.0 / getLfoSyncDivisionBeats (params.phaserDivision.readIndex())
        : (double) params.phaserRate.read();
    const double increment = rateHz / sr;
    const double depth = params.phaserDepth.read();
    const float feedback = params.phaserFeedback.read();
    // Dividing by 1 + mix keeps the level near that of the dry input; at mix 1 the output is the
    // average of wet and dry.
    const float wetDivisor = mix + 1.0f;

    const int numChannels = std::min (maxChannels, buffer.getNumChannels());
    const int n = buffer.getNumSamples();
    float* channels[maxChannels] {};
    for (int c = 0; c < numChannels; ++c)
        channels[c] = buffer.getWritePointer (c);

    float a[maxChannels] {};

    for (int k = 0; k < n; ++k)
    {
        // The update falls on k = 0, so a[] is always set before its first use in a block.
        if (k % coefficientInterval == 0)
        {
            for (int c = 0; c < numChannels; ++c)
            {
                // The LFO is mapped into 0..1, and the second channel reads it a quarter cycle
                // later in phase.
                const double lfo = std::sin (juce::MathConstants<double>::twoPi * (phaser.lfoPhase + channelPhaseOffset * c)) * 0.5 + 0.5;
                // With depth 1 at the top of the sweep, the corner is 160 × 2^6.5, about 14480 Hz.
                // It is capped at 0.45 × sr, which keeps the tangent finite.
                const double fc = std::min (sweepBaseHz * std::pow (2.0, depth * sweepOctaves * lfo), sweepMaxShare * sr);
                const double t = std::tan (juce::MathConstants<double>::pi * fc / sr);
                // This is the bilinear-transform all-pass coefficient, (t − 1) / (t + 1). It stays
                // inside (−1, 1) for corners between 0 and half the sample rate.
                a[c] = (float) ((t - 1.0) / (t + 1.0));
            }
        }

        advancePhase (phaser.lfoPhase, increment);

        for (int c = 0; c < numChannels; ++c)
        {
            auto& state = phaser.channels[c];
            const float x = channels[c][k];
            const float coef = a[c];
            // The feedback is the previous sample's tanh-limited chain output.
            float v = feedback * state.feedback + x;

            for (int s = 0; s < numStages; ++s)
            {
                // Each stage applies the all-pass difference equation y = a·v + v_prev − a·y_prev.
                const float y = coef * v + state.allPassIn[s] - coef * state.allPassOut[s];
                state.allPassIn[s] = v;
                state.allPassOut[s] = y;
                v = y;
            }

            // tanh bounds the stored feedback to ±1, so the loop cannot run away even at high
            // feedback.
            state.feedback = std::tanh (v);
            channels[c][k] = (v * mix + x) / wetDivisor;
        }
    }
}
