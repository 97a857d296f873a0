#include "processor/ZentrikAudioProcessor.h"

#include "processor/MidiBytes.h"
#include "processor/sequencer/SequencerTables.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int outputChannel = 1;
constexpr int transposeReferenceKey = 60;   // this key plays the pattern as written
constexpr int maxNote = 127;
constexpr int minVelocity = 1;
constexpr int maxVelocity = 127;

constexpr float defaultGate = 0.5f;
constexpr float minGate = 0.1f;
constexpr float maxGate = 1.0f;
// The note-off falls this far before the gate ends, so that at full gate it still precedes the
// next step's note-on.
constexpr double noteOffLeadSamples = 2.0;
constexpr double minNoteSamples = 1.0;

constexpr int hostSyncMode = 1;
constexpr int defaultLengthIndex = 2;
constexpr int defaultRateIndex = 1;

// Both ends of a block's Host Sync window move by the same tolerance, so a step that lies on a
// block boundary (give or take the host's rounding) belongs to exactly one block.
constexpr double boundaryToleranceBeats = 1.0e-9;
// Keeps a step that lies exactly on a sample from truncating to the sample before it.
constexpr double samplePositionSlack = 1.0e-6;
// Beyond this song position step numbers lose their precision; such a position counts as absent.
constexpr double maxHostPositionBeats = 1.0e12;
// Below one sample per step a block would hold more steps than samples: no real rate gets there.
constexpr double minSamplesPerStep = 1.0;

constexpr float restProbability = 0.18f;
constexpr float accentProbability = 0.15f;
constexpr int accentEvery = 4;
constexpr int accentVelocity = 127;
constexpr int plainVelocity = 100;
constexpr int restNote = -1;
constexpr int pitchClassE = 4;
constexpr int minGridOctaves = 3;
constexpr int maxGridOctaves = 4;
constexpr int maxGridBase = 96;

// A choice parameter's live value as its index; -1 for a negative or non-finite value.
int choiceIndex (float value) noexcept
{
    if (! std::isfinite (value) || value < 0.0f)
        return -1;
    return (int) juce::jmin (value, 1000.0f);
}

void forgetKey (std::vector<int>& keys, int note)
{
    const auto found = std::find (keys.begin(), keys.end(), note);
    if (found != keys.end())
        keys.erase (found);
}
} // namespace

int ZentrikAudioProcessor::sequencerLengthForIndex (int index) noexcept
{
    if (index < 0)
        return SequencerTables::lengthSteps.front();
    return SequencerTables::lengthSteps[(size_t) juce::jmin (index, (int) SequencerTables::lengthSteps.size() - 1)];
}

double ZentrikAudioProcessor::sequencerStepBeatsForIndex (int index) noexcept
{
    if (index < 0)
        return SequencerTables::stepBeats.front();
    return SequencerTables::stepBeats[(size_t) juce::jmin (index, (int) SequencerTables::stepBeats.size() - 1)];
}

int ZentrikAudioProcessor::getSequencerLength() const noexcept
{
    return sequencerLengthForIndex (choiceIndex (load (seqParams.length, (float) defaultLengthIndex)));
}

double ZentrikAudioProcessor::getSequencerStepBeats() const noexcept
{
    return sequencerStepBeatsForIndex (choiceIndex (load (seqParams.rate, (float) defaultRateIndex)));
}

float ZentrikAudioProcessor::sequencerGate() const noexcept
{
    const auto gate = load (seqParams.gate, defaultGate);
    return std::isfinite (gate) ? juce::jlimit (minGate, maxGate, gate) : defaultGate;
}

//==============================================================================
void ZentrikAudioProcessor::processSequencer (juce::MidiBuffer& midi, int numSamples, double bpm,
                                              std::optional<double> positionQuarterNotes, bool playing)
{
    const int n = juce::jmax (0, numSamples);
    const bool noteOnArrived = takeIncomingNotes (midi);

    const int length = getSequencerLength();
    const double beatsPerStep = getSequencerStepBeats();
    const double samplesPerBeat = 60.0 / sanitiseHostTempo (bpm) * currentSampleRate;
    const double samplesPerStep = samplesPerBeat * beatsPerStep;
    const bool clockUsable = std::isfinite (samplesPerStep) && samplesPerStep >= minSamplesPerStep;
    const bool hostSync = choiceIndex (load (seqParams.mode)) == hostSyncMode;

    if (hostSync)
    {
        const bool positionKnown = positionQuarterNotes.has_value() && std::isfinite (*positionQuarterNotes)
                                   && std::abs (*positionQuarterNotes) < maxHostPositionBeats;

        if (playing && positionKnown && clockUsable)
        {
            sequencerRunning = true;
            const double p = *positionQuarterNotes;
            const double windowEnd = p + (double) n / samplesPerBeat - boundaryToleranceBeats;

            // Step t of the song's step grid lies at beat t × d; the window is [p, p + n / x),
            // both ends shifted by the same tolerance.
            for (auto t = (juce::int64) std::ceil ((p - boundaryToleranceBeats) / beatsPerStep);
                 (double) t * beatsPerStep < windowEnd; ++t)
            {
                const double offset = std::floor (((double) t * beatsPerStep - p) * samplesPerBeat + samplePositionSlack);
                const int position = (int) juce::jlimit (0.0, (double) (n - 1), offset);
                const int step = (int) (((t % length) + length) % length);
                triggerSequencerStep (midi, step, position, samplesPerStep);
            }
        }
        else if (sequencerRunning)
        {
            haltSequencer (midi);
        }
    }
    else if (! heldKeys.empty())
    {
        if (! sequencerRunning)
        {
            // Note-offs still pending from an earlier run stay pending.
            sequencerRunning = true;
            seqStepCounter = 0;
            seqSamplesToNextStep = 0.0;
        }
        else if (noteOnArrived && heldKeys.size() == 1)
        {
            // A key struck alone restarts the pattern; a key added to others only transposes.
            flushSequencerNoteOffs (midi);
            seqStepCounter = 0;
            seqSamplesToNextStep = 0.0;
        }

        if (clockUsable)
        {
            // The same slack as Host Sync: a step due a hair before a block boundary is played
            // at the start of the next block rather than one sample early.
            while (seqSamplesToNextStep + samplePositionSlack < (double) n)
            {
                const int position = juce::jmax (0, (int) std::floor (seqSamplesToNextStep + samplePositionSlack));
                triggerSequencerStep (midi, (int) (seqStepCounter % length), position, samplesPerStep);
                ++seqStepCounter;
                seqSamplesToNextStep += samplesPerStep;
            }
            seqSamplesToNextStep -= (double) n;
        }
    }
    else if (sequencerRunning)
    {
        // Pending note-offs are not flushed: they fall due as usual.
        sequencerRunning = false;
        seqStepCounter = 0;
        seqSamplesToNextStep = 0.0;
        currentStep.store (-1);
    }

    writeDuePendingNoteOffs (midi, n);
}

bool ZentrikAudioProcessor::takeIncomingNotes (juce::MidiBuffer& midi)
{
    bool noteOnArrived = false;
    bool anyNote = false;

    for (const auto metadata : midi)
    {
        // A panic lets go of every key, so the pattern stops as when the last key is released
        // instead of starting the voices again at the next step. The controller itself passes on.
        if (midibytes::isPanic (metadata.data, metadata.numBytes))
            heldKeys.clear();

        if (! midibytes::isNoteEvent (metadata.data, metadata.numBytes))
            continue;

        const int note = metadata.data[1] & 0x7f;
        forgetKey (heldKeys, note);
        anyNote = true;

        if (midibytes::isNoteOn (metadata.data, metadata.numBytes))
        {
            heldKeys.push_back (note);
            noteOnArrived = true;
        }
    }

    if (anyNote)
        midibytes::removeNoteEvents (midi, seqPassThrough);

    return noteOnArrived;
}

void ZentrikAudioProcessor::triggerSequencerStep (juce::MidiBuffer& midi, int step, int samplePosition,
                                                  double samplesPerStep)
{
    if (step < 0 || step >= numSteps)
        return;

    currentStep.store (step);

    int note = stepNotes[(size_t) step].load();
    if (note < 0)
        return;

    if (! heldKeys.empty())
        note += heldKeys.back() - transposeReferenceKey;
    note = juce::jlimit (0, maxNote, note);

    // A note still waiting for its note-off ends before it starts again, so that no stale
    // note-off cuts the new one short (a key tapped twice restarts step 1 while the first note's
    // note-off is still pending).
    for (auto i = (int) pendingSeqNoteOffs.size(); --i >= 0;)
        if (pendingSeqNoteOffs[(size_t) i].note == note)
            releasePendingNoteOff (midi, i, samplePosition);

    // So the list holds at most one entry per pitch and never outgrows its reserved room,
    // however many steps one block holds.
    static_assert (maxPendingSeqNoteOffs > maxNote, "one pending note-off per pitch must fit");

    const int velocity = juce::jlimit (minVelocity, maxVelocity, stepVelocities[(size_t) step].load());
    midibytes::addNote (midi, true, outputChannel, note, velocity, samplePosition);

    const double noteSamples = juce::jmax ((double) sequencerGate() * samplesPerStep - noteOffLeadSamples, minNoteSamples);
    pendingSeqNoteOffs.push_back ({ note, (double) samplePosition + noteSamples });
}

void ZentrikAudioProcessor::stopSequencer (juce::MidiBuffer& midi)
{
    haltSequencer (midi);

    // Keys are not followed while the sequencer is off: one released meanwhile must not count as
    // held at the next start.
    heldKeys.clear();
}

void ZentrikAudioProcessor::haltSequencer (juce::MidiBuffer& midi)
{
    flushSequencerNoteOffs (midi);
    sequencerRunning = false;
    seqStepCounter = 0;
    seqSamplesToNextStep = 0.0;
    currentStep.store (-1);
}

void ZentrikAudioProcessor::flushSequencerNoteOffs (juce::MidiBuffer& midi)
{
    for (const auto& pending : pendingSeqNoteOffs)
        midibytes::addNote (midi, false, outputChannel, pending.note, 0, 0);
    pendingSeqNoteOffs.clear();
}

void ZentrikAudioProcessor::releasePendingNoteOff (juce::MidiBuffer& midi, int index, int latestSample)
{
    const auto pending = pendingSeqNoteOffs[(size_t) index];
    const int sample = pending.samplesUntilOff < (double) latestSample ? juce::jmax (0, (int) pending.samplesUntilOff)
                                                                      : latestSample;
    midibytes::addNote (midi, false, outputChannel, pending.note, 0, sample);
    pendingSeqNoteOffs.erase (pendingSeqNoteOffs.begin() + index);
}

void ZentrikAudioProcessor::writeDuePendingNoteOffs (juce::MidiBuffer& midi, int numSamples)
{
    size_t kept = 0;
    for (auto pending : pendingSeqNoteOffs)
    {
        if (pending.samplesUntilOff < (double) numSamples)
        {
            midibytes::addNote (midi, false, outputChannel, pending.note, 0, juce::jmax (0, (int) pending.samplesUntilOff));
        }
        else
        {
            pending.samplesUntilOff -= (double) numSamples;
            pendingSeqNoteOffs[kept++] = pending;
        }
    }
    pendingSeqNoteOffs.resize (kept); // shrinking keeps the capacity
}

//==============================================================================
void ZentrikAudioProcessor::rotateSequence (int n)
{
    const int length = getSequencerLength();
    std::array<int, numSteps> notes {};
    std::array<int, numSteps> velocities {};

    for (int i = 0; i < length; ++i)
    {
        notes[(size_t) i] = stepNotes[(size_t) i].load();
        velocities[(size_t) i] = stepVelocities[(size_t) i].load();
    }

    const int shift = n % length; // reduced first, so no shift can overflow
    for (int i = 0; i < length; ++i)
    {
        const auto from = (size_t) (((i - shift) % length + length) % length);
        stepNotes[(size_t) i].store (notes[from]);
        stepVelocities[(size_t) i].store (velocities[from]);
    }
}

void ZentrikAudioProcessor::randomiseSequence()
{
    juce::Random random;
    randomiseSequence (random);
}

void ZentrikAudioProcessor::randomiseSequence (juce::Random& random)
{
    // A restored state may hold anything; the grid's own range is 0..127.
    const int base = juce::jlimit (0, maxNote, gridBase.load());
    const int root = base + (12 + pitchClassE - base % 12) % 12; // first E at or above the grid base
    const int octaves = juce::jmax (gridOctaves.load() - 1, 1);
    const auto numIntervals = (int) SequencerTables::pentatonicIntervals.size();

    for (int i = 0; i < numSteps; ++i)
    {
        if (random.nextFloat() < restProbability)
        {
            stepNotes[(size_t) i].store (restNote);
            continue;
        }

        const int octave = random.nextInt (octaves);
        const int degree = random.nextInt (numIntervals);
        stepNotes[(size_t) i].store (juce::jlimit (0, maxNote, root + SequencerTables::pentatonicIntervals[(size_t) degree] + 12 * octave));

        const bool accent = i % accentEvery == 0 || random.nextFloat() < accentProbability;
        stepVelocities[(size_t) i].store (accent ? accentVelocity : plainVelocity);
    }
}

void ZentrikAudioProcessor::clearSequence()
{
    for (int i = 0; i < numSteps; ++i)
    {
        stepNotes[(size_t) i].store (restNote);
        stepVelocities[(size_t) i].store (plainVelocity);
    }
}

int ZentrikAudioProcessor::limitGridOctaves (int octaves) noexcept
{
    return juce::jlimit (minGridOctaves, maxGridOctaves, octaves);
}

int ZentrikAudioProcessor::limitGridBase (int base, int octaves) noexcept
{
    const int top = 12 * limitGridOctaves (octaves);
    int limited = juce::jlimit (0, maxGridBase, base);
    // Whole octaves keep the grid's bottom row on the pitch class the user chose.
    while (limited + top > maxNote)
        limited -= 12;
    return juce::jmax (limited, 0);
}

void ZentrikAudioProcessor::setSequencerStep (int index, int note, int velocity)
{
    if (index < 0 || index >= numSteps)
        return;

    stepNotes[(size_t) index].store (juce::jlimit (restNote, maxNote, note));
    stepVelocities[(size_t) index].store (juce::jlimit (minVelocity, maxVelocity, velocity));
}
