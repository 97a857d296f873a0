/*
 * Reads the arpeggiator's live parameters into an ArpSettings snapshot and drives the arp engine
 * with it, one block at a time. readArpSettings loads each cached atomic parameter, falls back to
 * the default-constructed ArpSettings value when a pointer is null or a value is not finite, and
 * clamps choice indices to their lists. runArpeggiator caps the engine's output so the switch-over
 * note-offs still fit, then processes the block with a fresh snapshot; resetArpeggiator passes
 * straight through to the engine.
 */
#include "processor/ZentrikAudioProcessor.h"

#include <cmath>

namespace
{
// Positions of the cached live values in arpParams and arpStepParams.
enum ArpParamIndex
{
    // Each enumerator is used directly as an index into arpParams, counting from 0 in this order.
    arpRate, arpMode, arpOctaves, arpGate, arpSync, arpLatch, arpSwing, arpVelocityMode, arpVelocity,
    arpAccent, arpHumaniseTime, arpHumaniseVelocity, arpProbability, arpStrum, arpTranspose, arpLength,
    arpSource, arpScale, arpChord, arpFigure, arpRootOnTop, arpRestart, arpPlay
};

// arpStepParams holds three runs of per-step values, one per setting, each run starting at its
// offset.
constexpr int stepTypesOffset = 0;
constexpr int stepTransposesOffset = 16;
constexpr int stepDegreesOffset = 32;

// Far beyond every parameter's range, near enough to zero that sums of a few never overflow.
constexpr float integerLimit = 1.0e6f;

// A parameter's value, or the fallback when the parameter is missing or its value is not finite.
float valueOf (const std::atomic<float>* parameter, float fallback) noexcept
{
    if (parameter == nullptr)
        return fallback;
    const float value = parameter->load();
    return std::isfinite (value) ? value : fallback;
}

int integerOf (const std::atomic<float>* parameter, int fallback) noexcept
{
    // Clamping before the cast keeps the float inside int range; the cast then truncates toward
    // zero, so 2.7 gives 2 and -2.7 gives -2.
    return (int) juce::jlimit (-integerLimit, integerLimit, valueOf (parameter, (float) fallback));
}

bool switchOf (const std::atomic<float>* parameter, bool fallback) noexcept
{
    // A missing switch reads its fallback as 1.0 or 0.0, so it keeps the fallback's state.
    return valueOf (parameter, fallback ? 1.0f : 0.0f) > 0.5f;
}
} // namespace

ArpSettings ZentrikAudioProcessor::readArpSettings() const noexcept
{
    ArpSettings s;
    const auto& p = arpParams;

    // Choice indices are clamped to their list sizes: 17 rates give 0..16, 15 modes 0..14 and 11
    // figures 0..10.
    s.rate = juce::jlimit (0, 16, integerOf (p[arpRate], s.rate));
    s.mode = juce::jlimit (0, 14, integerOf (p[arpMode], s.mode));
    s.octaves = juce::jlimit (1, 6, integerOf (p[arpOctaves], s.octaves));
    s.sync = juce::jlimit (0, 2, integerOf (p[arpSync], s.sync));
    s.velocityMode = integerOf (p[arpVelocityMode], s.velocityMode);
    s.velocity = integerOf (p[arpVelocity], s.velocity);
    s.transpose = integerOf (p[arpTranspose], s.transpose);
    s.length = juce::jlimit (1, 16, integerOf (p[arpLength], s.length));
    s.source = juce::jlimit (0, 2, integerOf (p[arpSource], s.source));
    s.scale = integerOf (p[arpScale], s.scale);
    s.chord = integerOf (p[arpChord], s.chord);
    s.figure = juce::jlimit (0, 10, integerOf (p[arpFigure], s.figure));
    s.rootOnTop = switchOf (p[arpRootOnTop], s.rootOnTop);
    s.restart = switchOf (p[arpRestart], s.restart);
    s.play = juce::jlimit (0, 1, integerOf (p[arpPlay], s.play));
    s.gate = valueOf (p[arpGate], s.gate);
    s.swing = valueOf (p[arpSwing], s.swing);
    s.accent = valueOf (p[arpAccent], s.accent);
    s.humaniseTime = valueOf (p[arpHumaniseTime], s.humaniseTime);
    s.humaniseVelocity = valueOf (p[arpHumaniseVelocity], s.humaniseVelocity);
    s.probability = valueOf (p[arpProbability], s.probability);
    s.strum = valueOf (p[arpStrum], s.strum);
    s.latch = switchOf (p[arpLatch], s.latch);

    for (std::size_t i = 0; i < (std::size_t) ArpSettings::numSteps; ++i)
    {
        // Step types are kept to 0..3, while transposes and degrees are only held within the
        // integer limit.
        s.stepTypes[i] = juce::jlimit (0, 3, integerOf (arpStepParams[stepTypesOffset + i], s.stepTypes[i]));
        s.stepTransposes[i] = integerOf (arpStepParams[stepTransposesOffset + i], s.stepTransposes[i]);
        s.stepDegrees[i] = integerOf (arpStepParams[stepDegreesOffset + i], s.stepDegrees[i]);
    }

    return s;
}

void ZentrikAudioProcessor::runArpeggiator (juce::MidiBuffer& midi, int numSamples, double bpm,
                                            std::optional<double> positionQuarterNotes, bool playing,
                                            std::optional<ArpHostLoop> hostLoop)
{
    // The switch-over's note-offs go into the same buffer after the arpeggio.
    const auto switchOffBytes = (std::size_t) switchOffMidi.data.size();
    // With 1024 bytes of room and 96 bytes of pending switch-off data, the arpeggio may write 928
    // bytes; if the switch-off data fills the room or more, the limit is 0.
    arpEngine.limitOutputBytes (midiRoomBytes > switchOffBytes ? midiRoomBytes - switchOffBytes : 0);
    // The settings are read again for every block, so a parameter change reaches the engine on the
    // next call.
    arpEngine.process (midi, numSamples, bpm, positionQuarterNotes, playing, readArpSettings(), hostLoop);
}

void ZentrikAudioProcessor::resetArpeggiator (juce::MidiBuffer& midi)
{
    arpEngine.reset (midi);
}
