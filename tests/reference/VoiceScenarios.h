#pragma once

// Fixed playing scenarios for the voice, shared by the voice benchmark and the test that holds the
// voice to its reference output, and a rig that renders one through the real processor with
// either the product's voices or the reference voices.
#include "processor/ZentrikAudioProcessor.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace scenarios
{
struct NoteEvent
{
    double seconds;
    int note;
    int velocity; // 0 = note off
};

struct ParameterChange
{
    double seconds; // applied before the block that contains this time
    const char* id;
    float value;    // real units
};

struct VoiceScenario
{
    char key;          // the letter that selects it on the benchmark's command line
    const char* name;
    const char* patch;
    const char* notes;
    std::vector<std::pair<const char*, float>> values; // real units
    std::function<std::vector<NoteEvent> (double seconds)> play;
    std::vector<ParameterChange> changes;
    double minimumSeconds = 0.0; // a scenario that needs a long run gets at least this
};

// The benchmark's scenarios: (a) to (e).
const std::vector<VoiceScenario>& getBenchScenarios();

// Further patches that reach the voice's less common paths; the reference test renders these too.
const std::vector<VoiceScenario>& getCoverageScenarios();

// One processor set up for a scenario, rendering block by block.
class ScenarioRig
{
public:
    // With `reference` the processor's voices are replaced by the reference voices. Every voice's
    // generator gets the same seed, so two rigs of one scenario draw the same random values.
    ScenarioRig (const VoiceScenario& scenario, bool reference, double seconds, double sampleRate = 48000.0,
                 int blockSize = 512, int channels = 2);
    ~ScenarioRig();

    bool finished() const noexcept { return nextSample >= totalSamples; }

    // Gathers the next block's MIDI and parameter changes, then renders it.
    const juce::AudioBuffer<float>& renderNextBlock();

    // The parts of renderNextBlock, for a caller that times only the processor's work.
    void prepareNextBlock();
    void processPreparedBlock();
    const juce::AudioBuffer<float>& lastBlock() const noexcept { return buffer; }

    int activeVoices();
    ZentrikAudioProcessor& getProcessor() noexcept { return *processor; }

private:
    void set (const char* id, float value);

    const VoiceScenario& scenario;
    std::unique_ptr<ZentrikAudioProcessor> processor;
    std::vector<NoteEvent> events;
    double sampleRate;
    int blockSize;
    juce::int64 totalSamples = 0, nextSample = 0;
    size_t nextEvent = 0, nextChange = 0;
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi;
};
} // namespace scenarios
