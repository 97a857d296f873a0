/*
 * Runs the master buffer in place in two phases. First, while wow or flutter is above its floor,
 * each of up to two channels goes fully wet through its own Lagrange delay line, with the delay
 * swung around a 7 ms centre. Second, an activity envelope is updated from the voices' peak, and
 * if it and hiss or crackle are high enough, band-limited noise and decaying random impulses are
 * added. TapeState carries everything between calls: phases, drift, lines, envelope, filter
 * memories and the random generator that drift and noise share.
 */
#include "engine/effects/MasterChainStages.h"

// Tape wow and flutter (a fully wet modulated delay), then hiss and vinyl crackle whose level
// follows an envelope of the voices' activity, so the noise fades out once the instrument is
// silent instead of hissing forever.

namespace
{
constexpr float modulationOnAbove = 0.0005f;
constexpr float noiseOnAbove = 0.0005f;
constexpr float activityThreshold = 0.0001f;    // voices' peak that counts as sound
constexpr float activityAudible = 0.0001f;      // envelope level below which the noise stops
constexpr double activityRisePerSecond = 20.0;  // full level within 50 ms of sound
constexpr double activityDecaySeconds = 0.7;    // time constant once the voices fall silent
constexpr double wowHz = 0.55;
constexpr double flutterHz = 6.5;
constexpr int driftInterval = 256;              // samples between new drift targets
constexpr float driftSmoothing = 0.002f;
constexpr double flutterDepthMs = 0.09;
constexpr double driftDepthMs = 0.25;
constexpr double wowDepthMs = 4.5;
constexpr double centreDelayMs = 7.0;
constexpr float hissScale = 0.035f;
constexpr float hissLowPassCoef = 0.08f;
constexpr float hissBandCoef = 0.6f;
constexpr float hissOutputGain = 2.2f;
constexpr float ticksPerSecond = 40.0f;         // times the crackle amount
constexpr float popsPerSecond = 1.5f;           // times the crackle amount squared
constexpr float tickLevel = 0.25f, tickFloor = 0.03f;
constexpr float popLevel = 0.35f, popFloor = 0.25f;
constexpr float impulseDecay = 0.55f;
constexpr float crackleLowPassCoef = 0.45f;
constexpr int maxChannels = 2;
} // namespace

void effects::processTape (TapeState& tape, const MasterChainParameters& params, double sampleRate, float voicePeak,
                           juce::AudioBuffer<float>& buffer) noexcept
{
    const double sr = sampleRate;
    const int n = buffer.getNumSamples();
    // Channels beyond two are left untouched; a mono buffer uses only the left line and the left
    // noise state.
    const int numChannels = std::min (maxChannels, buffer.getNumChannels());
    float* channels[maxChannels] {};
    for (int c = 0; c < numChannels; ++c)
        channels[c] = buffer.getWritePointer (c);

    const float wow = params.tapeWow.read();
    const float flutter = params.tapeFlutter.read();

    if (wow > modulationOnAbove || flutter > modulationOnAbove)
    {
        LagrangeDelayLine* lines[maxChannels] { &tape.left, &tape.right };

        // Each start begins from silent lines, so nothing from an earlier run is heard.
        if (! tape.prepared)
        {
            tape.left.reset();
            tape.right.reset();
            tape.prepared = true;
        }

        // Capping the delay at what both lines hold keeps popSample within either line's range.
        const double maxDelay = (double) std::min (tape.left.getMaximumDelayInSamples(),
                                                   tape.right.getMaximumDelayInSamples());
        const double samplesPerMs = sr / 1000.0;

        for (int k = 0; k < n; ++k)
        {
            advancePhase (tape.wowPhase, wowHz / sr);
            advancePhase (tape.flutterPhase, flutterHz / sr);

            // k counts from the block start, so a new target is drawn at each block's first sample
            // and then every 256 samples; a 512-sample block draws at 0 and 256.
            if (k % driftInterval == 0)
                tape.driftTarget = 2.0f * tape.random.nextFloat() - 1.0f;
            tape.drift += (tape.driftTarget - tape.drift) * driftSmoothing;

            // With wow 1 and flutter 0 the delay swings 7 ± 4.5 ms, which is 120..552 samples at
            // 48 kHz; full flutter adds up to ±0.09 ms of sine and ±0.25 ms of drift.
            const double ms = (flutterDepthMs * std::sin (juce::MathConstants<double>::twoPi * tape.flutterPhase)
                               + driftDepthMs * tape.drift) * flutter
                              + wowDepthMs * wow * std::sin (juce::MathConstants<double>::twoPi * tape.wowPhase)
                              + centreDelayMs;
            const auto delaySamples = (float) std::min (ms * samplesPerMs, maxDelay);

            for (int c = 0; c < numChannels; ++c)
            {
                // Pushing before popping lets the line read the sample just written when the delay
                // is short.
                lines[c]->pushSample (0, channels[c][k]);
                channels[c][k] = lines[c]->popSample (0, delaySamples);
            }
        }
    }
    else
    {
        tape.prepared = false;
    }

    // Updated in every block whatever the switches say. A 512-sample block at 48 kHz lasts 10.67
    // ms: with sound it adds 0.213 (capped at 1); in silence it scales the level by exp(-0.01067 /
    // 0.7), about 0.985.
    const double duration = (double) n / sr;
    if (voicePeak > activityThreshold)
        tape.activity = (float) std::min ((double) tape.activity + activityRisePerSecond * duration, 1.0);
    else
        tape.activity = (float) (tape.activity * std::exp (-duration / activityDecaySeconds));

    const float hiss = params.tapeHiss.read();
    const float crackle = params.tapeCrackle.read();
    const float env = tape.activity;

    if (env < activityAudible || (hiss < noiseOnAbove && crackle < noiseOnAbove))
        return;

    // Hiss is quadratic in its setting: 0.5 gives 0.25 × 0.035 × env.
    const float h = hiss * hiss * hissScale * env;
    // Per-sample probabilities. With crackle 1 at 48 kHz, tickChance is 40 / 48000. The pop test
    // fires when r lies above popChance, with chance 1.5 / 48000. Ticks are tested first.
    const float tickChance = crackle * ticksPerSecond / (float) sr;
    const float popChance = 1.0f - crackle * crackle * popsPerSecond / (float) sr;
    auto& random = tape.random;

    // Channels run one after another on the shared generator, so left and right get different
    // noise.
    for (int c = 0; c < numChannels; ++c)
    {
        float* samples = channels[c];

        for (int k = 0; k < n; ++k)
        {
            float add = 0.0f;

            if (h > 0.0f)
            {
                const float w = 2.0f * random.nextFloat() - 1.0f;
                // A one-pole low-pass of white noise; the next line smooths the noise minus that
                // low-pass, leaving a band-limited hiss.
                tape.hissLowPass[c] += (w - tape.hissLowPass[c]) * hissLowPassCoef;
                tape.hissBand[c] += (w - tape.hissLowPass[c] - tape.hissBand[c]) * hissBandCoef;
                add = tape.hissBand[c] * h * hissOutputGain;
            }

            if (crackle > 0.0f)
            {
                const float r = random.nextFloat();
                if (r < tickChance)
                {
                    const float sign = random.nextBool() ? 1.0f : -1.0f;
                    const float a = random.nextFloat();
                    // Tick amplitude is 0.03..0.28 times crackle, and a pop's is 0.25..0.6 times
                    // crackle, each with a random sign.
                    tape.crackleImpulse[c] = (tickLevel * a + tickFloor) * crackle * sign;
                }
                else if (r > popChance)
                {
                    const float sign = random.nextBool() ? 1.0f : -1.0f;
                    const float a = random.nextFloat();
                    tape.crackleImpulse[c] = (popLevel * a + popFloor) * crackle * sign;
                }

                const float v = tape.crackleImpulse[c];
                // The impulse shrinks to 0.55^5, about 5%, within five samples; the low-pass then
                // softens its edge.
                tape.crackleImpulse[c] = impulseDecay * v;
                tape.crackleLowPass[c] += (v - tape.crackleLowPass[c]) * crackleLowPassCoef;
                add += tape.crackleLowPass[c] * env;
            }

            samples[k] += add;
        }
    }
}
