// The voice holds to the output of its reference copy, the voice as it was before its render
// loop was rewritten for speed: every benchmark scenario and a set of patches that reach the less
// common paths, at several rates, block sizes and channel counts, within 1e-6 per sample.
#include "reference/VoiceScenarios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
struct Setting
{
    double sampleRate;
    int blockSize;
    int channels;
};

struct Comparison
{
    float difference = 0.0f; // the largest, and the sample where it happened
    juce::int64 where = -1;
    float peak = 0.0f;       // of the reference output

    // 1e-6 (about -120 dBFS); a scenario that plays far below full scale must stay 60 dB below
    // its own level.
    float tolerance() const noexcept { return peak > 1.0e-3f ? 1.0e-6f : peak * 1.0e-3f; }
};

Comparison compare (const scenarios::VoiceScenario& scenario, double seconds, const Setting& setting)
{
    scenarios::ScenarioRig product (scenario, false, seconds, setting.sampleRate, setting.blockSize, setting.channels);
    scenarios::ScenarioRig reference (scenario, true, seconds, setting.sampleRate, setting.blockSize, setting.channels);

    Comparison result;
    juce::int64 done = 0;
    while (! product.finished())
    {
        const auto& a = product.renderNextBlock();
        const auto& b = reference.renderNextBlock();
        for (int ch = 0; ch < a.getNumChannels(); ++ch)
            for (int i = 0; i < a.getNumSamples(); ++i)
            {
                result.peak = std::max (result.peak, std::abs (b.getSample (ch, i)));
                const float d = std::abs (a.getSample (ch, i) - b.getSample (ch, i));
                if (! (d <= result.difference)) // a NaN counts as the largest
                {
                    result.difference = std::isnan (d) ? INFINITY : d;
                    result.where = done + i;
                }
            }
        done += a.getNumSamples();
    }
    return result;
}
} // namespace

TEST (VoiceReferenceTest, BenchScenariosMatchTheReference)
{
    for (const auto& scenario : scenarios::getBenchScenarios())
    {
        const double seconds = scenario.minimumSeconds > 0.0 ? 6.0 : 2.5;
        const auto result = compare (scenario, seconds, { 48000.0, 512, 2 });
        EXPECT_GT (result.peak, 0.0f) << scenario.name;
        EXPECT_LE (result.difference, result.tolerance()) << scenario.name << " at sample " << result.where;
    }
}

TEST (VoiceReferenceTest, CoveragePatchesMatchTheReference)
{
    const Setting settings[] { { 48000.0, 512, 2 }, { 44100.0, 37, 2 }, { 96000.0, 1024, 1 } };
    for (const auto& scenario : scenarios::getCoverageScenarios())
        for (const auto& setting : settings)
        {
            const auto result = compare (scenario, 2.0, setting);
            EXPECT_GT (result.peak, 0.01f) << scenario.name;
            EXPECT_LE (result.difference, result.tolerance()) << scenario.name << " at " << setting.sampleRate
                                                              << " Hz, block " << setting.blockSize << ", sample " << result.where;
        }
}
