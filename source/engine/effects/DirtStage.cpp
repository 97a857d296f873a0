/*
 * A lo-fi stage applied per sample and per channel, in fixed order: sample-and-hold, bit rounding,
 * an offset tanh fuzz followed by a DC blocker, and a one-pole low-pass tone. Each part is
 * switched on only when its parameter leaves its neutral value. If none is on, the block is not
 * touched. The hold phase is shared by both channels. The held values and filter memories are kept
 * per channel in DirtState between blocks.
 */
#include "engine/effects/MasterChainStages.h"

// Sample-and-hold, bit reduction, a DC-blocked fuzz and a one-pole tone control, blended with
// the dry signal.

namespace
{
constexpr float minimumMix = 0.0001f;
constexpr double holdRateCeiling = 47900.0;  // the hold never runs at the default 48000 Hz
constexpr double holdRateShare = 0.999;      // nor at a rate within 0.1 % of the sample rate
constexpr float crushOffAbove = 15.95f;
constexpr float fuzzOnAbove = 0.001f;
constexpr float toneOnBelow = 0.999f;
constexpr double fuzzDriveRange = 30.0;
constexpr double fuzzOffsetScale = 0.15;     // asymmetry, which brings even harmonics
constexpr double fuzzNormDrive = 0.35;
constexpr float fuzzOutputLevel = 0.2f;
constexpr float fuzzAmountScale = 4.0f;
constexpr float dcBlockPole = 0.995f;
constexpr double toneBaseHz = 400.0;
constexpr double toneOctaves = 5.6;
constexpr double toneMaxShare = 0.45;
constexpr int maxChannels = 2;
} // namespace

void effects::processDirt (DirtState& dirt, const MasterChainParameters& params, double sampleRate,
                           juce::AudioBuffer<float>& buffer) noexcept
{
    const float mix = params.dirtMix.read();
    if (mix < minimumMix)
        return;

    const double sr = sampleRate;
    const double rate = params.dirtRate.read();
    const float bits = params.dirtBits.read();
    const float fuzz = params.dirtFuzz.read();
    const float tone = params.dirtTone.read();

    // The hold runs only when the rate is below both 0.999 × sr and 47900 Hz. At 44100 Hz, a rate
    // of 22050 turns it on, while a rate of 48000 leaves it off.
    const bool holdOn = std::min (sr * holdRateShare, holdRateCeiling) > rate;
    const bool crushOn = bits < crushOffAbove;
    const bool fuzzOn = fuzz > fuzzOnAbove;
    const bool toneOn = tone < toneOnBelow;
    if (! (holdOn || crushOn || fuzzOn || toneOn))
        return;

    const double increment = rate / sr;
    // With q = 2^(bits − 1), 8 bits give q = 128, so the samples are rounded to multiples of
    // 1/128.
    const auto q = (float) std::pow (2.0, (double) bits - 1.0);
    const double driveD = fuzzDriveRange * fuzz + 1.0;
    const double offsetD = fuzzOffsetScale * fuzz;
    const auto drive = (float) driveD;
    const auto offset = (float) offsetD;
    // The shaped signal is scaled by 1 / tanh(0.35 × drive). At fuzz 0 the drive is 1 and norm is
    // about 2.97.
    const auto norm = (float) (1.0 / std::tanh (fuzzNormDrive * driveD));
    // Same float expression as the per-sample fuzz, so silence stays exactly silent.
    const float bias = std::tanh (offset * drive);
    // The blend toward the fuzzed signal reaches full at fuzz 0.25; for example, fuzz 0.1 gives
    // 0.4.
    const float amount = std::min (fuzzAmountScale * fuzz, 1.0f);
    // Tone 0 gives 400 Hz and tone 1 gives about 19400 Hz (400 × 2^5.6). The cutoff is capped at
    // 0.45 × sr.
    const double toneHz = std::min (toneBaseHz * std::pow (2.0, toneOctaves * tone), toneMaxShare * sr);
    const auto toneCoef = (float) (1.0 - std::exp (-juce::MathConstants<double>::twoPi * toneHz / sr));

    const int numChannels = std::min (maxChannels, buffer.getNumChannels());
    const int n = buffer.getNumSamples();
    float* channels[maxChannels] {};
    for (int c = 0; c < numChannels; ++c)
        channels[c] = buffer.getWritePointer (c);

    for (int k = 0; k < n; ++k)
    {
        bool take = false;
        if (holdOn)
        {
            // The phase accumulator decides when a new value is taken. For example, rate 11025 at
            // 44100 Hz adds 0.25 per sample, so a new value is held every fourth sample.
            dirt.holdPhase += increment;
            if (dirt.holdPhase >= 1.0)
            {
                dirt.holdPhase -= 1.0;
                take = true;
            }
        }

        for (int c = 0; c < numChannels; ++c)
        {
            const float x = channels[c][k];
            float y = x;

            if (holdOn)
            {
                // take is decided once per sample, before the channel loop, so both channels
                // capture the same instants.
                if (take)
                    dirt.held[c] = x;
                y = dirt.held[c];
            }

            if (crushOn)
                y = std::round (y * q) / q; // halves away from zero

            if (fuzzOn)
            {
                float f = std::tanh ((y + offset) * drive);
                // Subtracting the bias makes the shaped value zero for zero input. amount then
                // blends between y and the shaped value.
                f = ((f - bias) * norm * fuzzOutputLevel - y) * amount + y;
                // A first-order DC blocker: the output is the input's change plus 0.995 times the
                // last output.
                y = f - dirt.previousFuzz[c] + dcBlockPole * dirt.dcBlockOut[c];
                dirt.previousFuzz[c] = f;
                dirt.dcBlockOut[c] = y;
            }

            if (toneOn)
            {
                dirt.toneLowPass[c] += (y - dirt.toneLowPass[c]) * toneCoef;
                y = dirt.toneLowPass[c];
            }

            // A mix of 1 gives the processed sample alone; smaller mixes blend back toward the dry
            // input x.
            channels[c][k] = (y - x) * mix + x;
        }
    }
}
