/*
 * Helpers for the master chain tests. A prepared processor can have its parameters set in two
 * ways: straight into the atomic that the stages read, or through the host path with notification.
 * The six stages can then be called one at a time or in chain order on a buffer. The results are
 * checked for exact equality, finiteness and peak level.
 */
#pragma once

#include "processor/ZentrikAudioProcessor.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

// Shared by the master chain tests: parameter settings, the six stages by name and buffer checks.
namespace effect_test
{
// One parameter ID with a value in that parameter's own units; setLive stores it as is, while
// setAsHost first converts it to the normalised range.
struct Setting
{
    const char* id;
    float value;
};

inline std::unique_ptr<ZentrikAudioProcessor> makePrepared (double sampleRate = 48000.0, int blockSize = 512)
{
    auto processor = std::make_unique<ZentrikAudioProcessor>();
    processor->prepareToPlay (sampleRate, blockSize);
    return processor;
}

// Writes the live value the stages read, exactly (no round trip through the normalised range),
// so a threshold can be hit to the last bit.
inline void setLive (ZentrikAudioProcessor& processor, const std::vector<Setting>& settings)
{
    for (const auto& s : settings)
        processor.parameters.getRawParameterValue (s.id)->store (s.value);
}

// Sets parameters the way a host does, through the normalised value with notification.
inline void setAsHost (ZentrikAudioProcessor& processor, const std::vector<Setting>& settings)
{
    for (const auto& s : settings)
    {
        auto* parameter = processor.parameters.getParameter (s.id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (s.value));
    }
}

enum class Stage { dirt, phaser, chorus, delay, reverb, tape };

inline const char* stageName (Stage stage)
{
    switch (stage)
    {
        case Stage::dirt: return "dirt";
        case Stage::phaser: return "phaser";
        case Stage::chorus: return "chorus";
        case Stage::delay: return "delay";
        case Stage::reverb: return "reverb";
        case Stage::tape: return "tape";
    }
    // Reached only for a value outside the six enumerators, such as one made by a cast.
    return "?";
}

inline void runStage (ZentrikAudioProcessor& processor, Stage stage, juce::AudioBuffer<float>& buffer,
                      double bpm = 120.0, float voicePeak = 1.0f)
{
    // bpm reaches only the phaser and delay, and voicePeak only the tape stage; the other stages
    // take neither.
    switch (stage)
    {
        case Stage::dirt: processor.processDirt (buffer); break;
        case Stage::phaser: processor.processPhaser (buffer, bpm); break;
        case Stage::chorus: processor.processChorus (buffer); break;
        case Stage::delay: processor.processDelay (buffer, bpm); break;
        case Stage::reverb: processor.processReverb (buffer); break;
        case Stage::tape: processor.processTape (buffer, voicePeak); break;
    }
}

// The six stages in chain order, without the master gain.
inline void runEffects (ZentrikAudioProcessor& processor, juce::AudioBuffer<float>& buffer,
                        double bpm = 120.0, float voicePeak = 1.0f)
{
    // Runs in place on one buffer, so each stage gets the previous stage's output, from dirt first
    // to tape last.
    for (auto stage : { Stage::dirt, Stage::phaser, Stage::chorus, Stage::delay, Stage::reverb, Stage::tape })
        runStage (processor, stage, buffer, bpm, voicePeak);
}

inline void fillNoise (juce::AudioBuffer<float>& buffer, float amplitude, juce::Random& random)
{
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            buffer.setSample (ch, i, amplitude * (2.0f * random.nextFloat() - 1.0f));
}

inline bool bitIdentical (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return false;
    // Compares raw bytes rather than values: 0.0 and -0.0 count as different, and a NaN equals a
    // NaN with the same bit pattern.
    for (int ch = 0; ch < a.getNumChannels(); ++ch)
        if (std::memcmp (a.getReadPointer (ch), b.getReadPointer (ch), sizeof (float) * (size_t) a.getNumSamples()) != 0)
            return false;
    return true;
}

inline bool allFinite (const juce::AudioBuffer<float>& buffer)
{
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (ch, i)))
                return false;
    return true;
}

inline float peakOf (const juce::AudioBuffer<float>& buffer)
{
    // Starts at 0, so a buffer with no channels or no samples has a peak of 0.
    float peak = 0.0f;
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            peak = std::max (peak, std::abs (buffer.getSample (ch, i)));
    return peak;
}

// Every effect at a strong setting: the chain's heaviest load.
inline void turnEveryEffectOn (ZentrikAudioProcessor& processor)
{
    // The values are in each parameter's own units and pass through setAsHost, so the parameter
    // listeners see them as host changes.
    setAsHost (processor, { { "DIRT_BITS", 8.0f }, { "DIRT_RATE", 12000.0f }, { "DIRT_FUZZ", 0.6f },
                            { "DIRT_TONE", 0.7f }, { "DIRT_MIX", 0.8f },
                            { "PH_MIX", 0.7f }, { "PH_STAGES", 2.0f }, { "PH_DEPTH", 0.9f }, { "PH_FEEDBACK", 0.7f },
                            { "CHORUS", 3.0f },
                            { "DLY_MIX", 0.5f }, { "DLY_TIME", 0.0f }, { "DLY_FB", 0.6f },
                            { "REV_MIX", 0.6f }, { "REV_SIZE", 0.9f },
                            { "DIRT_WOW", 0.5f }, { "DIRT_FLUTTER", 0.5f }, { "DIRT_HISS", 0.7f },
                            { "DIRT_CRACKLE", 0.7f } });
}
} // namespace effect_test
