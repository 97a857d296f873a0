/*
 * Builds the voice test scenarios and the rig that plays them through the audio processor, using
 * either its own voices or 16 reference voices. Each scenario pairs a patch (parameter values in
 * plain units) with a note generator and a timed list of parameter changes. ScenarioRig sets the
 * patch and lane steps, prepares the processor, seeds every voice, and then renders one block at a
 * time: prepareNextBlock applies the changes and MIDI due in that block, and processPreparedBlock
 * runs the processor on them. Both voice kinds get the same seeds, so the two sets of voices draw
 * the same random sequences.
 */
#include "reference/VoiceScenarios.h"

#include "engine/voice/SynthVoice.h"
#include "reference/ReferenceVoice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace scenarios
{
namespace
{
constexpr int numVoices = 16;
// Voice i is seeded with seedBase + i, so voice 0 gets 74 and voice 15 gets 89.
constexpr juce::int64 seedBase = 74;

// 16 notes struck together and held for the whole run.
std::vector<NoteEvent> sixteenHeld (double)
{
    std::vector<NoteEvent> events;
    // Notes run 36, 39 … 81, and velocities follow 70 + (7k mod 50); for example k = 8 gives 70 +
    // 6 = 76. No note-off is ever added.
    for (int k = 0; k < 16; ++k)
        events.push_back ({ 0.0, 36 + 3 * k, 70 + (k * 7) % 50 });
    return events;
}

// A chord of 16 notes struck every second and released just before the next strike, so that
// every voice is busy all the time (each strike steals the tails of the last one).
std::vector<NoteEvent> sixteenVoices (double seconds)
{
    std::vector<NoteEvent> events;
    // There are floor(seconds) + 1 strikes. Odd strikes raise every note a semitone, so each
    // strike plays new keys while the last chord's 0.1 s of release before the next strike is
    // still sounding.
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
    // This generator plays only four keys per strike; the unison voices come from the patch it is
    // paired with.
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
        // Each note is released 0.27 s after its 0.25 s start, so it overlaps the next note by
        // 0.02 s.
        events.push_back ({ i * 0.25 + 0.27, line[i % 8], 0 });
    }
    return events;
}

// A 16-note chord struck for 100 ms every 15 s: the rest is release tails, which the delay and
// the reverb carry on down through -200 dB and beyond.
std::vector<NoteEvent> releaseTails (double seconds)
{
    std::vector<NoteEvent> events;
    // For 30 s this gives three strikes, at 0, 15 and 30 s.
    for (int strike = 0; strike < (int) (seconds / 15.0) + 1; ++strike)
        for (int k = 0; k < 16; ++k)
        {
            const int note = 36 + 3 * k + strike % 2;
            events.push_back ({ strike * 15.0, note, 90 });
            events.push_back ({ strike * 15.0 + 0.1, note, 0 });
        }
    return events;
}

// Overlapping chords and single notes, for the coverage patches.
std::vector<NoteEvent> phrase (double seconds)
{
    std::vector<NoteEvent> events;
    const int notes[6] { 48, 60, 67, 55, 72, 43 };
    // This generator has no + 1, so it stops short of the final time; for 2 s that is notes 0 to
    // 9.
    for (int i = 0; i < (int) (seconds * 5.0); ++i)
    {
        // Each round of six notes moves up one semitone, and after the third round it starts
        // again. For i = 7 the note is 60 + 1 = 61, the velocity is 40 + 161 mod 88 = 113, and the
        // length is 0.15 + 0.3 = 0.45 s.
        const int note = notes[i % 6] + (i / 6) % 3;
        events.push_back ({ i * 0.2, note, 40 + (i * 23) % 88 });
        events.push_back ({ i * 0.2 + 0.15 + 0.1 * (i % 4), note, 0 });
    }
    return events;
}

std::vector<std::pair<const char*, float>> heaviestPatch()
{
    // Values are in the parameters' own units; set() converts each one to the normalised range.
    return {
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
}

// A change of `id` every `interval` seconds through the values from..to.
std::vector<ParameterChange> cycle (const char* id, int from, int to, double interval, double start = 0.0)
{
    std::vector<ParameterChange> changes;
    // The bounds are inclusive: cycle("WAVE1", 0, 17, 0.1) gives 18 changes at 0.0, 0.1 … 1.7 s.
    for (int v = from; v <= to; ++v)
        changes.push_back ({ start + (v - from) * interval, id, (float) v });
    return changes;
}

std::vector<ParameterChange> join (std::initializer_list<std::vector<ParameterChange>> lists)
{
    std::vector<ParameterChange> all;
    for (const auto& list : lists)
        all.insert (all.end(), list.begin(), list.end());
    // A stable sort keeps changes that fall at the same time in the order of the lists passed in.
    std::stable_sort (all.begin(), all.end(), [] (const auto& a, const auto& b) { return a.seconds < b.seconds; });
    return all;
}
} // namespace

const std::vector<VoiceScenario>& getBenchScenarios()
{
    // The list is built once, on the first call, and the same reference is returned from then on.
    static const std::vector<VoiceScenario> list {
        { 'a', "(a) 16 voices, default", "every parameter at its default", "a 16-note chord held",
          {}, sixteenHeld, {} },
        { 'b', "(b) 16 voices, heaviest", "3 supersaw layers with own filters, sub, noise, cross-mod, ring, sync, both lanes, unison 4",
          "4 keys x 4 unison voices struck every second", heaviestPatch(), fourUnisonStacks, {} },
        { 'c', "(c) mono line with glide", "default with glide 0.15 s", "legato eighth notes at 120 BPM",
          { { "GLIDE", 0.15f } }, gliding, {} },
        { 'd', "(d) 16 voices, default, restruck", "every parameter at its default",
          "16-note chords struck every second, stealing the last chord's tails", {}, sixteenVoices, {} },
        { 'e', "(e) release tails to -200 dB", "default with 5 s releases, delay feedback 0.9, full-size reverb, chorus",
          "a 16-note chord struck for 100 ms every 15 s, 30 s at least",
          { { "RELEASE", 5.0f }, { "O2_RELEASE", 5.0f }, { "F_RELEASE", 5.0f }, { "DLY_MIX", 0.5f }, { "DLY_FB", 0.9f },
            { "REV_MIX", 0.5f }, { "REV_SIZE", 1.0f }, { "CHORUS", 3.0f } }, releaseTails, {}, 30.0 },
    };
    return list;
}

const std::vector<VoiceScenario>& getCoverageScenarios()
{
    // Scenarios whose changes are written out by hand, as in (i), are not sorted. prepareNextBlock
    // takes them strictly in list order.
    static const std::vector<VoiceScenario> list {
        { 'f', "waveforms", "every waveform on layers 1 to 3, ring and cross-mod", "a phrase",
          { { "O3_ON", 1.0f }, { "RING", 0.3f }, { "XMOD", 0.2f }, { "O3_ROUTE", 1.0f } }, phrase,
          join ({ cycle ("WAVE1", 0, 17, 0.1), cycle ("WAVE2", 0, 17, 0.1, 0.05), cycle ("O3_WAVE", 0, 17, 0.1, 0.03) }) },
        { 'g', "filter modes", "every mode on all three filters, high resonance and drive", "a phrase",
          { { "O3_ON", 1.0f }, { "RESO", 0.95f }, { "O2_RESO", 0.7f }, { "O3_RESO", 1.0f }, { "DRIVE", 5.0f },
            { "O3_DRIVE", 1.0f }, { "FENV_AMT", 1.0f }, { "O2_FENV_AMT", -1.0f }, { "O3_KEYTRK", 1.0f }, { "CUTOFF", 300.0f } },
          phrase, join ({ cycle ("FLT_MODE", 0, 4, 0.33), cycle ("O2_FLT_MODE", 0, 4, 0.27, 0.1), cycle ("O3_FLT_MODE", 0, 4, 0.21, 0.2) }) },
        { 'h', "routing and switching", "layers switched on and off, routes changed during notes", "a phrase",
          { { "O3_ON", 1.0f }, { "O2_PAN", -0.6f }, { "O3_PAN", 0.8f }, { "O2_ATTACK", 0.3f }, { "O3_RELEASE", 1.5f } }, phrase,
          join ({ cycle ("O2_ROUTE", 0, 1, 0.37), cycle ("O3_ROUTE", 0, 1, 0.29, 0.5), cycle ("O1_ON", 0, 1, 0.41, 0.2),
                  cycle ("O3_ON", 0, 1, 0.23, 0.9), cycle ("O2_ON", 0, 1, 0.31, 1.3) }) },
        { 'i', "linear envelopes", "snap off, short and long stages on every layer", "a phrase",
          { { "ENV_SNAP", 0.0f }, { "O3_ON", 1.0f }, { "ATTACK", 0.001f }, { "DECAY", 0.05f }, { "SUSTAIN", 0.2f },
            { "O2_ATTACK", 0.2f }, { "O2_SUSTAIN", 1.0f }, { "O3_DECAY", 1.0f }, { "O3_SUSTAIN", 0.0f },
            { "F_ATTACK", 0.001f }, { "O2_F_DECAY", 0.01f }, { "RELEASE", 0.001f }, { "O2_RELEASE", 0.8f } }, phrase,
          { { 1.0, "ENV_SNAP", 1.0f }, { 1.5, "ENV_SNAP", 0.0f }, { 1.2, "SUSTAIN", 0.9f } } },
        { 'j', "noise and sub", "every noise type and colour, sub oscillator", "a phrase",
          { { "NOISE", 0.5f }, { "SUB", 0.7f }, { "NOISE_COLOR", -0.8f } }, phrase,
          join ({ cycle ("NOISE_TYPE", 0, 6, 0.25), { { 0.9, "NOISE_COLOR", 0.9f }, { 1.4, "NOISE", 0.0f }, { 1.6, "NOISE", 1.0f } } }) },
        { 'k', "lanes on every destination", "both lanes through all eleven destinations", "a phrase",
          { { "MA_AMT", 1.0f }, { "MB_AMT", 0.7f }, { "MA_RATE", 0.0f }, { "MB_SMOOTH", 0.6f }, { "O3_ON", 1.0f } }, phrase,
          join ({ cycle ("MA_DEST", 0, 11, 0.15), cycle ("MB_DEST", 0, 11, 0.15, 0.07) }) },
        { 'l', "LFOs", "LFO 1 through every shape with delay, layer LFOs on every target, tempo sync", "a phrase",
          { { "LFO1_DELAY", 0.3f }, { "LFO1_PITCH", 1.0f }, { "LFO1_FILTER", 0.5f }, { "LFO1_AMP", 0.5f }, { "PWM", 0.8f },
            { "O1_LFO_PIT", 0.5f }, { "O2_LFO_PW", 1.0f }, { "O2_LFO_SHP", 1.0f }, { "O3_LFO_LVL", 1.0f }, { "O3_ON", 1.0f },
            { "O2_LFO_SYNC", 1.0f }, { "O2_LFO_DIV", 10.0f }, { "O3_LFO_DELAY", 0.2f }, { "O1_LFO_RATE", 20.0f },
            { "WAVE1", 1.0f }, { "O3_WAVE", 5.0f } }, phrase,
          join ({ cycle ("LFO1_SHAPE", 0, 4, 0.3), cycle ("O1_LFO_SHAPE", 0, 4, 0.3, 0.1), cycle ("O3_LFO_SHAPE", 0, 4, 0.3, 0.2) }) },
        { 'm', "glide, sync and pitch", "glide on osc 2 only with sync, filter envelope to pitch, ribbon, bend",
          "a phrase", { { "GLIDE", 0.1f }, { "GLIDE_OSC2", 1.0f }, { "SYNC", 1.0f }, { "PENV", 24.0f }, { "RIBBON", 0.3f },
            { "O3_ON", 1.0f }, { "O3_OCT", -2.0f }, { "O1_SEMI", 7.0f }, { "UNI_ON", 1.0f }, { "UNI_VOICES", 3.0f } }, phrase,
          { { 0.8, "RIBBON", -1.0f }, { 1.1, "GLIDE_OSC2", 0.0f }, { 1.5, "DRIFT", 1.0f } } },
    };
    return list;
}

//==============================================================================
ScenarioRig::ScenarioRig (const VoiceScenario& s, bool reference, double seconds, double rate, int block, int channels)
    : scenario (s), processor (std::make_unique<ZentrikAudioProcessor>()), sampleRate (rate), blockSize (block)
{
    auto& synth = processor->synth;
    if (reference)
    {
        // In reference mode the processor's own voices are removed and 16 reference voices take
        // their place. They share the processor's parameters and its voice-shared state.
        synth.clearVoices();
        for (int i = 0; i < numVoices; ++i)
            synth.addVoice (new reference::ReferenceVoice (processor->parameters, &processor->voiceShared));
    }

    for (const auto& [id, value] : scenario.values)
        set (id, value);

    // Lane steps: a bipolar pattern on both lanes.
    for (int n = 1; n <= 16; ++n)
    {
        // Lane A gets sin(0.7n), and lane B cycles through 0, 0.4 and -0.4 for n = 1, 2, 3 and so
        // on.
        set (("MA_S" + std::to_string (n)).c_str(), std::sin (n * 0.7f));
        set (("MB_S" + std::to_string (n)).c_str(), (float) (n % 3) * 0.4f - 0.4f);
    }

    // The processor has no inputs and `channels` outputs.
    processor->setPlayConfigDetails (0, channels, sampleRate, blockSize);
    processor->prepareToPlay (sampleRate, blockSize);

    for (int i = 0; i < synth.getNumVoices(); ++i)
    {
        auto* voice = synth.getVoice (i);
        if (auto* product = dynamic_cast<SynthVoice*> (voice))
            product->seedRandom (seedBase + i);
        // Reference voices are also prepared here with the rig's rate and block size, and only
        // then seeded.
        if (auto* frozen = dynamic_cast<reference::ReferenceVoice*> (voice))
        {
            frozen->prepare (sampleRate, blockSize);
            frozen->seedRandom (seedBase + i);
        }
    }

    events = scenario.play (seconds);
    // A stable sort keeps a note-off and a note-on at the same time in the order the generator
    // produced them.
    std::stable_sort (events.begin(), events.end(), [] (const auto& a, const auto& b) { return a.seconds < b.seconds; });
    // The run length is rounded to whole samples, for example 2.5 s at 44100 Hz gives 110250
    // samples.
    totalSamples = (juce::int64) std::llround (seconds * sampleRate);
    buffer.setSize (channels, blockSize);
    midi.ensureSize (8192);
}

ScenarioRig::~ScenarioRig() = default;

// Sets a parameter by its plain value. An unknown id is reported on stderr and then ignored.
void ScenarioRig::set (const char* id, float value)
{
    auto* parameter = processor->parameters.getParameter (id);
    if (parameter == nullptr)
    {
        std::fprintf (stderr, "no parameter %s\n", id);
        return;
    }
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

void ScenarioRig::prepareNextBlock()
{
    // The last block is shorter when the run length is not a whole number of blocks.
    const int n = (int) juce::jmin ((juce::int64) blockSize, totalSamples - nextSample);
    const auto end = (double) (nextSample + n);

    // Changes are applied before the block renders, once their sample time falls before the
    // block's end. The loop stops at the first change that is not yet due, even if later entries
    // in the list are.
    for (; nextChange < scenario.changes.size() && scenario.changes[nextChange].seconds * sampleRate < end; ++nextChange)
        set (scenario.changes[nextChange].id, scenario.changes[nextChange].value);

    midi.clear();
    for (; nextEvent < events.size() && events[nextEvent].seconds * sampleRate < end; ++nextEvent)
    {
        const auto& e = events[nextEvent];
        // An event lands at its sample within the block, clamped to the block. For example, at
        // 48000 Hz with 512-sample blocks, an event at 0.9 s is at sample 43200, which falls in
        // the block starting at 43008 at offset 192.
        const int offset = juce::jlimit (0, n - 1, (int) (e.seconds * sampleRate - (double) nextSample));
        // A velocity of 0 in the events means a note-off.
        midi.addEvent (e.velocity > 0 ? juce::MidiMessage::noteOn (1, e.note, (juce::uint8) e.velocity)
                                      : juce::MidiMessage::noteOff (1, e.note),
                       offset);
    }

    // The buffer is resized to this block's length without reallocating. Its previous contents are
    // not kept.
    buffer.setSize (buffer.getNumChannels(), n, false, false, true);
    nextSample += n;
}

void ScenarioRig::processPreparedBlock()
{
    // This renders only what prepareNextBlock set up, so it must follow it. renderNextBlock calls
    // the two in that order.
    processor->processBlock (buffer, midi);
}

const juce::AudioBuffer<float>& ScenarioRig::renderNextBlock()
{
    prepareNextBlock();
    processPreparedBlock();
    // The reference stays the same object across calls, and its contents are overwritten by the
    // next block.
    return buffer;
}

int ScenarioRig::activeVoices()
{
    // Counts the voices reporting active, whether they are the processor's own voices or reference
    // voices.
    int active = 0;
    for (int i = 0; i < processor->synth.getNumVoices(); ++i)
        active += processor->synth.getVoice (i)->isVoiceActive() ? 1 : 0;
    return active;
}
} // namespace scenarios
