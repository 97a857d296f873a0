// Voice benchmarks: fixed scenarios rendered through the real processor at 48 kHz, block 512.
// Prints the real-time factor (audio seconds per CPU second of the rendering thread) and the worst block as a share of
// its time budget. Each scenario runs three times and the fastest run is reported, since other
// processes on the machine only ever slow a run down.
//
// Side by side (--compare): the voice and its reference copy (the voice before its speed work)
// render the same scenario in one process on one core, block for block in turn, so that whatever
// else the machine does slows both alike; prints both figures, their ratio and the largest
// difference between the two outputs.
//
// Run by hand: bench_VoiceBench [--compare] [seconds per scenario] [scenario letters, e.g. ac]
#include "reference/VoiceScenarios.h"

#include <juce_events/juce_events.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

#if JUCE_LINUX
 #include <sched.h>
 #include <time.h>
#endif

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr double warmUpSeconds = 1.0;
constexpr int runs = 3;

using Clock = std::chrono::steady_clock;
using scenarios::ScenarioRig;
using scenarios::VoiceScenario;

struct Timing
{
    double cpu = 0.0;
    double worst = 0.0; // the slowest block's share of its time budget

    void add (double elapsed, int numSamples)
    {
        cpu += elapsed;
        worst = std::max (worst, elapsed / (numSamples / sampleRate));
    }
};

// The thread's own CPU time where the system keeps it, so that time spent waiting while another
// process has the core is not counted; wall-clock time elsewhere.
double now()
{
   #if JUCE_LINUX
    timespec t {};
    if (clock_gettime (CLOCK_THREAD_CPUTIME_ID, &t) == 0)
        return (double) t.tv_sec + (double) t.tv_nsec * 1.0e-9;
   #endif
    return std::chrono::duration<double> (Clock::now().time_since_epoch()).count();
}

double timeBlock (ScenarioRig& rig)
{
    rig.prepareNextBlock();
    const auto t0 = now();
    rig.processPreparedBlock();
    return now() - t0;
}

double scenarioSeconds (const VoiceScenario& scenario, double seconds)
{
    return std::max (seconds, scenario.minimumSeconds);
}

void runAlone (const VoiceScenario& scenario, double seconds)
{
    seconds = scenarioSeconds (scenario, seconds);
    Timing best;
    int activeAtEnd = 0;

    for (int r = 0; r < runs; ++r)
    {
        ScenarioRig rig (scenario, false, seconds + warmUpSeconds, sampleRate, blockSize);
        Timing timing;
        for (juce::int64 done = 0; ! rig.finished();)
        {
            const double elapsed = timeBlock (rig);
            const int n = rig.lastBlock().getNumSamples();
            if (done >= (juce::int64) (warmUpSeconds * sampleRate))
                timing.add (elapsed, n);
            done += n;
        }
        if (best.cpu == 0.0 || timing.cpu < best.cpu)
            best = timing;
        activeAtEnd = rig.activeVoices();
    }

    std::printf ("%-34s %8.1fx real time   worst block %5.1f %% of budget   (%d voices active at end)\n"
                 "    patch: %s\n    notes: %s\n",
                 scenario.name, seconds / best.cpu, best.worst * 100.0, activeAtEnd, scenario.patch, scenario.notes);
}

void runSideBySide (const VoiceScenario& scenario, double seconds)
{
    seconds = scenarioSeconds (scenario, seconds);
    Timing product, reference;
    float difference = 0.0f;

    for (int r = 0; r < runs; ++r)
    {
        ScenarioRig optimised (scenario, false, seconds + warmUpSeconds, sampleRate, blockSize);
        ScenarioRig frozen (scenario, true, seconds + warmUpSeconds, sampleRate, blockSize);

        for (juce::int64 done = 0; ! optimised.finished();)
        {
            // Alternate which goes first, so neither always finds the caches warmed by the other.
            const bool productFirst = (done / blockSize) % 2 == 0;
            const double first = timeBlock (productFirst ? optimised : frozen);
            const double second = timeBlock (productFirst ? frozen : optimised);
            const int n = optimised.lastBlock().getNumSamples();

            if (done >= (juce::int64) (warmUpSeconds * sampleRate))
            {
                product.add (productFirst ? first : second, n);
                reference.add (productFirst ? second : first, n);
            }

            const auto& a = optimised.lastBlock();
            const auto& b = frozen.lastBlock();
            for (int ch = 0; ch < a.getNumChannels(); ++ch)
                for (int i = 0; i < n; ++i)
                    difference = std::max (difference, std::abs (a.getSample (ch, i) - b.getSample (ch, i)));
            done += n;
        }
    }

    const double audio = seconds * runs;
    std::printf ("%-34s voice %7.1fx  reference %7.1fx  ratio %5.2f   worst block %5.1f %% vs %5.1f %%   max diff %.2g\n",
                 scenario.name, audio / product.cpu, audio / reference.cpu, reference.cpu / product.cpu,
                 product.worst * 100.0, reference.worst * 100.0, (double) difference);
}

// One core for the whole run: a thread that moves between cores pays for it in both renders
// unevenly.
void stayOnThisCore()
{
   #if JUCE_LINUX
    const int cpu = sched_getcpu();
    if (cpu < 0)
        return;
    cpu_set_t set;
    CPU_ZERO (&set);
    CPU_SET ((size_t) cpu, &set);
    if (sched_setaffinity (0, sizeof (set), &set) == 0)
        std::printf ("pinned to core %d\n", cpu);
   #endif
}
} // namespace

int main (int argc, char* argv[])
{
    juce::ScopedJuceInitialiser_GUI juceInitialiser;

    int arg = 1;
    const bool compare = argc > arg && std::strcmp (argv[arg], "--compare") == 0;
    if (compare)
        ++arg;
    const double seconds = argc > arg ? std::max (1.0, std::atof (argv[arg])) : 20.0;
    const juce::String only = argc > arg + 1 ? juce::String (argv[arg + 1]).toLowerCase() : juce::String ("abcde");

    stayOnThisCore();
    std::printf ("48 kHz, block %d, %.0f s per scenario after %.0f s warm-up%s\n", blockSize, seconds, warmUpSeconds,
                 compare ? ", voice and reference side by side (ratio = reference time / voice time)" : "");

    for (const auto& scenario : scenarios::getBenchScenarios())
        if (only.containsChar (scenario.key))
            (compare ? runSideBySide : runAlone) (scenario, seconds);
    return 0;
}
