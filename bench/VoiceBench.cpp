// Voice benchmarks: fixed scenarios rendered through the real processor at 48 kHz, block 512.
// Prints the real-time factor (audio seconds per CPU second) and the worst block as a share of
// its time budget. Each scenario runs three times and the fastest run is reported, since other
// processes on the machine only ever slow a run down.
// Run by hand: bench_VoiceBench [seconds per scenario] [scenario letters, e.g. ac]
#include "processor/ZentrikAudioProcessor.h"

#include <juce_events/juce_events.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr double warmUpSeconds = 1.0;

struct NoteEvent
{
    double seconds;
    int note;
    int velocity; // 0 = note off
};

struct Scenario
{
    const char* name;
    const char* patch;
    const char* notes;
    std::vector<std::pair<const char*, float>> values;         // real units
    std::function<std::vector<NoteEvent> (double seconds)> play; // the notes for a length of audio
};

// 16 notes struck together and held for the whole run.
std::vector<NoteEvent> sixteenHeld (double)
{
    std::vector<NoteEvent> events;
    for (int k = 0; k < 16; ++k)
        events.push_back ({ 0.0, 36 + 3 * k, 70 + (k * 7) % 50 });
    return events;
}

// A chord of 16 notes struck every second and released just before the next strike, so that
// every voice is busy all the time (each strike steals the tails of the last one).
std::vector<NoteEvent> sixteenVoices (double seconds)
{
    std::vector<NoteEvent> events;
    for (int strike = 0; strike < (int) seconds + 1; ++strike)
        for (int k = 0; k < 16; ++k)
        {
            const int note = 36 + 3 * k + strike % 2;
            events.push_back ({ strike * 1.0, note, 70 + (k * 7) % 50 });
            events.push_back ({ strike * 1.0 + 0.9, note, 0 });
        }
    return events;
}

// Four keys of a 4-voice unison stack: 16 voices.
std::vector<NoteEvent> fourUnisonStacks (double seconds)
{
    std::vector<NoteEvent> events;
    const int chords[2][4] { { 48, 55, 60, 63 }, { 46, 53, 58, 62 } };
    for (int strike = 0; strike < (int) seconds + 1; ++strike)
        for (int k = 0; k < 4; ++k)
        {
            const int note = chords[strike % 2][k];
            events.push_back ({ strike * 1.0, note, 100 });
            events.push_back ({ strike * 1.0 + 0.9, note, 0 });
        }
    return events;
}

// A legato line of eighth notes at 120 BPM, each overlapping the next.
std::vector<NoteEvent> gliding (double seconds)
{
    std::vector<NoteEvent> events;
    const int line[8] { 36, 43, 48, 46, 51, 50, 43, 39 };
    for (int i = 0; i < (int) (seconds * 4.0) + 1; ++i)
    {
        events.push_back ({ i * 0.25, line[i % 8], 100 });
        events.push_back ({ i * 0.25 + 0.27, line[i % 8], 0 });
    }
    return events;
}

std::vector<std::pair<const char*, float>> heaviestPatch()
{
    std::vector<std::pair<const char*, float>> values {
        { "WAVE1", 2.0f }, { "WAVE2", 2.0f }, { "O3_ON", 1.0f }, { "O3_WAVE", 2.0f },
        { "O2_ROUTE", 0.0f }, { "O3_ROUTE", 0.0f }, { "SS_DETUNE", 0.6f }, { "SS_MIX", 0.8f },
        { "SUB", 0.6f }, { "NOISE", 0.3f }, { "NOISE_TYPE", 1.0f }, { "NOISE_COLOR", -0.4f },
        { "XMOD", 0.3f }, { "RING", 0.2f }, { "SYNC", 1.0f }, { "LFO1_PITCH", 0.2f },
        { "LFO1_FILTER", 0.3f }, { "PWM", 0.4f }, { "DRIVE", 3.0f }, { "O2_DRIVE", 2.0f }, { "O3_DRIVE", 4.0f },
        { "RESO", 0.6f }, { "O2_FLT_MODE", 2.0f }, { "O3_FLT_MODE", 4.0f },
        { "O1_LFO_PIT", 0.1f }, { "O2_LFO_PW", 0.5f }, { "O3_LFO_SHP", 0.5f },
        { "UNI_ON", 1.0f }, { "UNI_VOICES", 4.0f }, { "UNI_DETUNE", 0.5f },
        { "MA_DEST", 1.0f }, { "MA_AMT", 0.8f }, { "MA_SMOOTH", 0.5f }, { "MA_RATE", 1.0f },
        { "MB_DEST", 7.0f }, { "MB_AMT", 0.5f }, { "MB_MODE", 2.0f }, { "MB_RATE", 2.0f },
    };
    return values;
}

void setValue (ZentrikAudioProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.parameters.getParameter (id);
    if (parameter == nullptr)
    {
        std::fprintf (stderr, "no parameter %s\n", id);
        return;
    }
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

struct Result
{
    double realTimeFactor = 0.0;
    double worstBlockShare = 0.0;
    int activeAtEnd = 0;
};

Result runOnce (const Scenario& scenario, double seconds)
{
    ZentrikAudioProcessor processor;
    for (const auto& [id, value] : scenario.values)
        setValue (processor, id, value);

    // Lane steps: a bipolar pattern on both lanes.
    for (int n = 1; n <= 16; ++n)
    {
        setValue (processor, ("MA_S" + std::to_string (n)).c_str(), std::sin (n * 0.7f));
        setValue (processor, ("MB_S" + std::to_string (n)).c_str(), (n % 3) * 0.4f - 0.4f);
    }

    processor.setPlayConfigDetails (0, 2, sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);

    const auto events = [&]
    {
        auto list = scenario.play (seconds + warmUpSeconds);
        std::stable_sort (list.begin(), list.end(), [] (auto& a, auto& b) { return a.seconds < b.seconds; });
        return list;
    }();

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    midi.ensureSize (8192);

    using Clock = std::chrono::steady_clock;
    const auto totalBlocks = (long) ((seconds + warmUpSeconds) * sampleRate / blockSize);
    const auto warmUpBlocks = (long) (warmUpSeconds * sampleRate / blockSize);
    const double budget = blockSize / sampleRate;
    double cpu = 0.0, worst = 0.0;
    size_t next = 0;

    for (long b = 0; b < totalBlocks; ++b)
    {
        const auto start = (double) b * blockSize;
        midi.clear();
        for (; next < events.size() && events[next].seconds * sampleRate < start + blockSize; ++next)
        {
            const auto& e = events[next];
            const int offset = juce::jlimit (0, blockSize - 1, (int) (e.seconds * sampleRate - start));
            midi.addEvent (e.velocity > 0 ? juce::MidiMessage::noteOn (1, e.note, (juce::uint8) e.velocity)
                                          : juce::MidiMessage::noteOff (1, e.note),
                           offset);
        }

        const auto t0 = Clock::now();
        processor.processBlock (buffer, midi);
        const double elapsed = std::chrono::duration<double> (Clock::now() - t0).count();

        if (b >= warmUpBlocks)
        {
            cpu += elapsed;
            worst = std::max (worst, elapsed / budget);
        }
    }

    Result result;
    for (int i = 0; i < processor.synth.getNumVoices(); ++i)
        result.activeAtEnd += processor.synth.getVoice (i)->isVoiceActive() ? 1 : 0;
    result.realTimeFactor = cpu > 0.0 ? seconds / cpu : 0.0;
    result.worstBlockShare = worst;
    return result;
}

void run (const Scenario& scenario, double seconds)
{
    constexpr int runs = 3;
    Result best;
    for (int r = 0; r < runs; ++r)
    {
        const auto result = runOnce (scenario, seconds);
        if (result.realTimeFactor > best.realTimeFactor)
            best = result;
    }

    std::printf ("%-28s %8.1fx real time   worst block %5.1f %% of budget   (%d voices active at end)\n"
                 "    patch: %s\n    notes: %s\n",
                 scenario.name, best.realTimeFactor, best.worstBlockShare * 100.0, best.activeAtEnd, scenario.patch, scenario.notes);
}
} // namespace

int main (int argc, char* argv[])
{
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    const double seconds = argc > 1 ? std::max (1.0, std::atof (argv[1])) : 20.0;

    const Scenario scenarios[] {
        { "(a) 16 voices, default", "every parameter at its default", "a 16-note chord held",
          {}, sixteenHeld },
        { "(b) 16 voices, heaviest", "3 supersaw layers with own filters, sub, noise, cross-mod, ring, sync, both lanes, unison 4",
          "4 keys x 4 unison voices struck every second", heaviestPatch(), fourUnisonStacks },
        { "(c) mono line with glide", "default with glide 0.15 s", "legato eighth notes at 120 BPM",
          { { "GLIDE", 0.15f } }, gliding },
        { "(d) 16 voices, default, restruck", "every parameter at its default",
          "16-note chords struck every second, stealing the last chord's tails", {}, sixteenVoices },
    };

    std::printf ("48 kHz, block %d, %.0f s per scenario after %.0f s warm-up\n", blockSize, seconds, warmUpSeconds);
    const juce::String only = argc > 2 ? juce::String (argv[2]).toLowerCase() : juce::String ("abcd");
    for (const auto& scenario : scenarios)
        if (only.containsChar (scenario.name[1]))
            run (scenario, seconds);
    return 0;
}
