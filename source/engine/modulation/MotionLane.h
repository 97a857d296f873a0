#pragma once

#include "engine/modulation/MotionLaneDestination.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>

// What the two lanes of a voice add to its modulation in one control block.
struct MotionLaneSums
{
    float cutoffOctaves = 0.0f;
    float resonance = 0.0f;
    float pitchSemitones = 0.0f;     // whole semitones, all layers
    float osc2PitchSemitones = 0.0f; // whole semitones, layer 2
    float pulseWidth = 0.0f;
    float osc2Level = 0.0f;
    float supersawDetune = 0.0f;
    float ring = 0.0f;
    float noise = 0.0f;
    float crossMod = 0.0f;
    float gain = 1.0f;               // product of the volume factors
};

// A 64-step bipolar pattern bound to one set of lane parameters ("MA_..." or "MB_..."), played
// from step 1 at each note start in time with the host tempo. The voice runs it once per
// control block; parameters are read live at every control block.
class MotionLane
{
public:
    static constexpr int numSteps = 64;
    static constexpr int numSettings = 6;
    static constexpr int numParams = numSettings + numSteps;

    enum Setting { destSetting, amountSetting, rateSetting, lengthSetting, smoothSetting, modeSetting };
    enum Mode { loopMode = 0, oneShotMode = 1, pingPongMode = 2 };

    using ParameterPointers = std::array<std::atomic<float>*, numParams>;

    // "DEST", "AMT", "RATE", "LEN", "SMOOTH", "MODE", then the steps. A pointer left null reads
    // as 0, so a lane without parameters stays off.
    void bind (const ParameterPointers& pointers) noexcept;

    // Back to step 1: called at every note start.
    void reset() noexcept;

    // One control block of numSamples: adds the lane's contribution to sums and advances.
    // Publishes the current step to publishTo when it is not null. Returns the step under the
    // position at the start of the block, or -1 when the lane is off (nothing happens then).
    int process (int numSamples, double sampleRate, double bpm, MotionLaneSums& sums,
                 std::atomic<int>* publishTo) noexcept;

    // Index 0..len-1 of the step played at step count k.
    static int stepIndex (long long k, int length, int mode) noexcept;

    // Step length in beats for a "RATE" choice (clamped to the table).
    static double rateInBeats (int rateChoice) noexcept;

    double getPosition() const noexcept { return position; }
    int getCurrentStep() const noexcept { return currentStep; }

private:
    float read (int slot) const noexcept { return params[(size_t) slot]->load (std::memory_order_relaxed); }
    float stepValue (int index) const noexcept;

    ParameterPointers params {};
    double position = 0.0;
    int currentStep = 0;
};

// Binds a lane to prefix + "DEST" ... prefix + "S64" in the parameter tree.
void bindMotionLaneParams (MotionLane& lane, juce::AudioProcessorValueTreeState& tree, const juce::String& prefix);
