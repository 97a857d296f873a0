#include "processor/arp/ArpEngine.h"
#include "processor/arp/ArpClockShared.h"
#include "processor/arp/ArpTables.h"
#include "processor/MidiBytes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
using namespace arpclock;

constexpr int maxMidiValue = 127;
constexpr double humaniseMaxSeconds = 0.03;
constexpr double strumMaxSeconds = 0.04;
constexpr double humaniseVelocityDepth = 0.3;
constexpr double minSwingPercent = 50.0;
constexpr double maxSwingPercent = 75.0;

int stepTypeAt (const ArpSettings& settings, int step) noexcept
{
    return juce::jlimit ((int) arpStepRest, (int) arpStepTie, settings.stepTypes[(std::size_t) step]);
}

// A settings value made safe for timing arithmetic: finite and inside the parameter's range.
float unitValue (float value) noexcept
{
    return std::isfinite (value) ? juce::jlimit (0.0f, 1.0f, value) : 0.0f;
}
} // namespace

ArpEngine::ArpEngine()
{
    // Built here, on the message thread, so the audio thread only reads them.
    getArpScaleTable();
    getArpChordTable();

    shuffleOrder.reserve (arpMaxPoolSize);
    tiedNotes.reserve (maxNotesPerStep);
    pool.reserve (arpMaxPoolSize);
    figureScratch.reserve (arpMaxPoolSize);
    chosenNotes.reserve (maxNotesPerStep);
    pendingEvents.reserve (eventCapacity);
    sourceNotes.reserve (arpNumNotes);
    degreePool.reserve (arpNumNotes);
    startedNotes.reserve (maxNotesPerStep);
}

std::size_t ArpEngine::maxMidiEventsPerBlock (double sampleRate, int blockSize) noexcept
{
    // No step is shorter than the shortest one played at the fastest tempo (1/64 at 400 BPM,
    // 9.375 ms), and no followed host loop is shorter than that step either. A loop just longer than
    // a step plays up to two steps a pass (a swung step and a wrap may both fall in it), so a block
    // holds at most twice the steps it spans, and one more each for its two ends.
    const double stepSamples = juce::jmax (minimumStepSamples,
                                           std::isfinite (sampleRate) && sampleRate > 0.0
                                               ? shortestFollowedLoopSeconds() * sampleRate
                                               : minimumStepSamples);
    const auto steps = 2 * ((std::size_t) std::ceil (juce::jmax (0, blockSize) / stepSamples) + 1);

    // Each step starts at most a chord of every note; note-ons scheduled before the block (strum,
    // humanise, swing) wait in the pending list. Each note-on may first end the note sounding on
    // its key, and the notes sounding when the block starts end once.
    const auto noteOns = maxNotesPerStep * steps + eventCapacity;
    return 2 * noteOns + (std::size_t) numNotes;
}

//==============================================================================
void ArpEngine::process (juce::MidiBuffer& midi, int numSamples, double tempo, std::optional<double> positionQuarterNotes,
                         bool playing, const ArpSettings& settings, std::optional<ArpHostLoop> hostLoop)
{
    handleMidiInput (midi, settings);
    outputCursor = {};

    const int n = juce::jmax (0, numSamples);
    const double beatsPerStep = getArpRateBeats (settings.rate);
    const double samplesPerBeat = 60.0 / tempo * sampleRate;
    const double swingPercent = std::isfinite (settings.swing) ? (double) settings.swing : minSwingPercent;
    const double swingFactor = juce::jlimit (minSwingPercent, maxSwingPercent, swingPercent) / 100.0 * 2.0 - 1.0;

    // A rate or tempo that makes no sense stops the clock rather than spinning it; a step is at
    // least one sample long, so neither clock can loop forever.
    const bool clockValid = std::isfinite (samplesPerBeat) && samplesPerBeat > 0.0
                            && std::isfinite (beatsPerStep) && beatsPerStep > 0.0;

    if (clockValid)
    {
        const double samplesPerStep = juce::jmax (minimumStepSamples, samplesPerBeat * beatsPerStep);
        const bool hostDrives = settings.sync == 1 && playing && positionQuarterNotes.has_value()
                                && std::isfinite (*positionQuarterNotes)
                                && std::abs (*positionQuarterNotes) < maxUsablePosition;

        if (hostDrives)
            runHostClock (midi, n, *positionQuarterNotes, samplesPerStep / beatsPerStep, beatsPerStep, swingFactor,
                          settings, hostLoop);
        else
            runFreeClock (midi, n, samplesPerStep, swingFactor, settings);
    }

    emitEventsBefore (midi, (double) n);

    for (auto& event : pendingEvents)
        event.time -= n;
}

void ArpEngine::runFreeClock (juce::MidiBuffer& midi, int numSamples, double samplesPerStep, double swingFactor,
                              const ArpSettings& settings)
{
    hostStepKnown = false;
    hostHeldInLoop = false;

    if (! freeClockRunning)
    {
        nextStepTime = 0.0;
        freeClockRunning = true;
    }

    const int length = patternLength (settings);

    while (nextStepTime < numSamples)
    {
        const double swingOffset = (stepCounter & 1) != 0 ? swingFactor * samplesPerStep : 0.0;
        playStep (midi, numSamples, nextStepTime + swingOffset, floorMod (stepCounter, length), samplesPerStep, settings);
        nextStepTime += samplesPerStep;
        ++stepCounter;
    }

    nextStepTime -= numSamples;
}

void ArpEngine::playStep (juce::MidiBuffer& midi, int numSamples, double time, int step, double samplesPerStep,
                          const ArpSettings& settings)
{
    // Every event a step schedules lies at or after the step, so whatever is due before it is final
    // and can go out now; the pending list then only ever holds the events still to come.
    emitEventsBefore (midi, juce::jmin (time, (double) numSamples));
    triggerStep (time, step, samplesPerStep, settings);
}

//==============================================================================
void ArpEngine::handleMidiInput (juce::MidiBuffer& midi, const ArpSettings& settings)
{
    remainingEvents.clear();
    midibytes::EventRunCursor remainingCursor;

    for (const auto metadata : midi)
    {
        const auto* data = metadata.data;
        const int numBytes = metadata.numBytes;

        if (midibytes::isNoteOn (data, numBytes))
        {
            const int note = data[1];
            if (! isMidiNote (note))
                continue;

            if (settings.latch && pressedKeys.empty())
            {
                heldNotes.clear();
                playOrder.clear();
            }

            const bool startsPhrase = heldNotes.empty();
            pressedKeys.insert (note);
            heldNotes.set (note, data[2]);
            playOrder.append (note);

            if (startsPhrase && settings.sync == 2)
            {
                nextStepTime = juce::jmax (0, metadata.samplePosition);
                stepCounter = 0;
                resetPattern();
            }
        }
        else if (midibytes::isNoteOff (data, numBytes))
        {
            const int note = data[1];
            pressedKeys.remove (note);
            if (! settings.latch)
            {
                heldNotes.remove (note);
                playOrder.remove (note);
            }
        }
        else
        {
            // A panic also lets go of the keys (a latched chord too), so the arpeggio stops with
            // the voices rather than starting them again at the next step.
            if (midibytes::isPanic (data, numBytes))
            {
                pressedKeys.clear();
                heldNotes.clear();
                playOrder.clear();
            }
            midibytes::addEventInRun (remainingEvents, remainingCursor, data, numBytes, metadata.samplePosition);
        }
    }

    // Fewer events than came in, so the copy back fits in the buffer's own storage.
    midi.clear();
    midibytes::appendMidiEvents (midi, remainingEvents);

    if (latchWasOn && ! settings.latch)
    {
        for (int note = 0; note < numNotes; ++note)
            if (! pressedKeys.contains (note))
                heldNotes.remove (note);
        playOrder.keepOnly ([this] (int note) { return pressedKeys.contains (note); });
    }
    latchWasOn = settings.latch;
}

//==============================================================================
void ArpEngine::triggerStep (double time, int step, double samplesPerStep, const ArpSettings& settings)
{
    step = juce::jlimit (0, maxPatternLength - 1, step);
    currentStep.store (step);
    const int length = patternLength (settings);

    if (settings.restart && step == 0)
    {
        resetPattern();
        walkAligned = true;
    }

    const int kind = stepTypeAt (settings, step);
    const bool nextIsTie = stepTypeAt (settings, (step + 1) % length) == arpStepTie;
    const double gateSamples = arpclock::gateSamples (settings, samplesPerStep);

    if (kind == arpStepTie)
    {
        if (! tiedNotes.empty())
        {
            // A chain that has lasted a whole pattern would never end (a pattern edited into all
            // ties): it ends here as if the next step were not a tie.
            ++tieStepsHeld;
            if (! nextIsTie || tieStepsHeld >= length)
                releaseTiedNotes (time + gateSamples);
        }
        return;
    }

    releaseTiedNotes (time);

    int n = 0;
    if (settings.play == 1)
    {
        buildDegreePool (settings, degreePool, degreeRootIndex);
        poolSize.store (0);
        n = (int) degreePool.size();
    }
    else
    {
        buildModePool (settings);
        poolSize.store ((int) pool.size());
        n = (int) pool.size();
    }

    if (n == 0)
    {
        resetPattern();
        return;
    }

    const bool chordMode = settings.mode == arpModeChord;

    if (settings.play != 1 && settings.restart && ! walkAligned)
    {
        // Joining mid-pattern: walk on as if the pattern had run from its first step.
        walkAligned = true;
        for (int i = 0; i < step; ++i)
        {
            const int earlier = stepTypeAt (settings, i);
            if (earlier == arpStepNote || earlier == arpStepAccent)
            {
                if (chordMode)
                    ++sequenceCounter;
                else
                    nextPoolIndex (settings, n);
            }
        }
    }

    if (kind == arpStepRest)
        return;

    if (settings.probability < 1.0f && randomMisc.nextFloat() >= settings.probability)
        return;

    chosenNotes.clear();
    if (settings.play == 1)
    {
        const int index = degreeRootIndex + settings.stepDegrees[(std::size_t) step];
        if (index >= 0 && index < n)
            chosenNotes.push_back (degreePool[(std::size_t) index]);
    }
    else if (chordMode)
    {
        collectSourceNotes (settings, sourceNotes);
        const int octaves = juce::jlimit (1, arpMaxOctaves, settings.octaves);
        const int shift = 12 * (sequenceCounter % octaves);
        for (const auto& entry : sourceNotes)
            if (entry.note + shift <= maxMidiValue && chosenNotes.size() < chosenNotes.capacity())
                chosenNotes.push_back ({ entry.note + shift, entry.velocity });
        ++sequenceCounter;
        poolIndex = 0;
    }
    else
    {
        chosenNotes.push_back (pool[(std::size_t) nextPoolIndex (settings, n)]);
    }

    const float humaniseTime = unitValue (settings.humaniseTime);
    const double timingOffset = humaniseTime > 0.0f
                                    ? humaniseTime * randomMisc.nextFloat() * humaniseMaxSeconds * sampleRate
                                    : 0.0;
    const double strumSpacing = chordMode ? unitValue (settings.strum) * strumMaxSeconds * sampleRate : 0.0;
    const float accent = unitValue (settings.accent);
    const float humaniseVelocity = unitValue (settings.humaniseVelocity);

    startedNotes.clear();

    for (std::size_t j = 0; j < chosenNotes.size(); ++j)
    {
        const auto& entry = chosenNotes[j];
        const int note = entry.note + settings.stepTransposes[(std::size_t) step] + settings.transpose;
        if (! isMidiNote (note))
            continue;

        const double onTime = time + timingOffset + strumSpacing * (double) j;

        int velocity = settings.velocityMode == 1 ? entry.velocity : settings.velocity;
        velocity = juce::jlimit (0, maxMidiValue, velocity);
        if (kind == arpStepAccent)
            velocity += (int) std::lround (accent * (float) (maxMidiValue - velocity));

        if (humaniseVelocity > 0.0f)
        {
            const float u = randomMisc.nextFloat();
            velocity = (int) std::lround ((1.0f + (2.0f * u - 1.0f) * (float) humaniseVelocityDepth * humaniseVelocity)
                                          * (float) velocity);
        }

        velocity = juce::jlimit (1, maxMidiValue, velocity);

        // Out of room only in absurd cases (thousands of notes pending); a note not started cannot hang.
        if (! hasRoomForNote())
            continue;

        serialCounter = serialCounter < std::numeric_limits<int>::max() ? serialCounter + 1 : 1;

        scheduleEvent (onTime, true, note, velocity, serialCounter);
        startedNotes.push_back ({ note, serialCounter });

        if (! nextIsTie)
            scheduleEvent (onTime + gateSamples, false, note, 0, serialCounter);
    }

    if (nextIsTie)
    {
        tiedNotes.assign (startedNotes.begin(), startedNotes.end());
        tieStepsHeld = 0;
    }
}

void ArpEngine::releaseTiedNotes (double time)
{
    for (const auto& tied : tiedNotes)
    {
        // A strummed or humanised note may not have started yet; its note-off must come after it,
        // or the note-off would be dropped and the note would hang.
        double offTime = time;
        for (const auto& event : pendingEvents)
            if (event.noteOn && event.serial == tied.serial)
                offTime = juce::jmax (offTime, event.time + 1.0);

        scheduleEvent (offTime, false, tied.note, 0, tied.serial);
    }
    tiedNotes.clear();
    tieStepsHeld = 0;
}

bool ArpEngine::hasRoomForNote() const noexcept
{
    // Room for this note's on and off, and for the note-offs of a full tied chord.
    return pendingEvents.size() + 2 + maxNotesPerStep <= pendingEvents.capacity();
}

void ArpEngine::scheduleEvent (double time, bool noteOn, int note, int velocity, int serial)
{
    if (pendingEvents.size() >= pendingEvents.capacity())
        return;

    pendingEvents.push_back ({ std::isfinite (time) ? time : 0.0, noteOn, note, velocity, serial });
}

void ArpEngine::resetPattern() noexcept
{
    poolIndex = -1;
    direction = 1;
    sequenceCounter = 0;
    shuffleOrder.clear();
    shufflePosition = 0;
    walkAligned = false;
}

void ArpEngine::stableSortArpEvents() noexcept
{
    // Insertion sort: stable and allocation-free. Only the events scheduled since the last sort are
    // placed, so a step costs what its own events move, not the whole list.
    const auto comesBefore = [] (const ArpEvent& a, const ArpEvent& b)
    {
        if (a.time != b.time)
            return a.time < b.time;
        return ! a.noteOn && b.noteOn;
    };

    for (auto i = juce::jlimit ((std::size_t) 1, juce::jmax ((std::size_t) 1, pendingEvents.size()), sortedEvents);
         i < pendingEvents.size(); ++i)
    {
        const auto event = pendingEvents[i];
        auto j = i;
        while (j > 0 && comesBefore (event, pendingEvents[j - 1]))
        {
            pendingEvents[j] = pendingEvents[j - 1];
            --j;
        }
        pendingEvents[j] = event;
    }
    sortedEvents = pendingEvents.size();
}

void ArpEngine::emitEventsBefore (juce::MidiBuffer& midi, double limit)
{
    stableSortArpEvents();

    std::size_t due = 0;
    for (; due < pendingEvents.size() && pendingEvents[due].time + sampleTolerance < limit; ++due)
    {
        const auto& event = pendingEvents[due];
        const int sample = (int) std::floor (juce::jmax (0.0, event.time + sampleTolerance));
        auto& sounding = soundingSerials[(std::size_t) event.note];

        if (event.noteOn)
        {
            // Room for this note-on, the note-off it may write first and a note-off for every note
            // sounding after it; without it the note is left out (its serial never sounds, so its
            // note-off is dropped as well).
            const auto soundingAfter = (std::size_t) soundingCount + (sounding != 0 ? 0u : 1u);
            const auto needed = (soundingAfter + (sounding != 0 ? 2u : 1u)) * (std::size_t) midibytes::shortEventBytes;
            if ((std::size_t) midi.data.size() + needed > outputByteLimit)
                continue;

            // A note already sounding on this key ends first; its own note-off is then dropped.
            if (sounding != 0)
                midibytes::addNoteInRun (midi, outputCursor, false, outputChannel, event.note, 0, sample);
            else
                ++soundingCount;
            sounding = event.serial;
            midibytes::addNoteInRun (midi, outputCursor, true, outputChannel, event.note,
                                     juce::jmin (event.velocity, maxMidiValue), sample);
        }
        else if (sounding == event.serial)
        {
            sounding = 0;
            --soundingCount;
            midibytes::addNoteInRun (midi, outputCursor, false, outputChannel, event.note, 0, sample);
        }
    }

    pendingEvents.erase (pendingEvents.begin(), pendingEvents.begin() + (std::ptrdiff_t) due);
    sortedEvents = pendingEvents.size();
}

void ArpEngine::dropPendingNoteOns() noexcept
{
    // Their note-offs stay and are dropped when due, as their serials never sound.
    stableSortArpEvents();
    pendingEvents.erase (std::remove_if (pendingEvents.begin(), pendingEvents.end(),
                                         [] (const ArpEvent& event) { return event.noteOn; }),
                         pendingEvents.end());
    sortedEvents = pendingEvents.size();
}

//==============================================================================
void ArpEngine::reset (juce::MidiBuffer& midi)
{
    for (int note = 0; note < numNotes; ++note)
        if (soundingSerials[(std::size_t) note] != 0)
            midibytes::addNote (midi, false, outputChannel, note, 0, 0);

    soundingSerials.fill (0);
    soundingCount = 0;
    pendingEvents.clear();
    sortedEvents = 0;
    tiedNotes.clear();
    tieStepsHeld = 0;
    heldNotes.clear();
    playOrder.clear();
    pressedKeys.clear();
    resetPattern();
    nextStepTime = 0.0;
    stepCounter = 0;
    freeClockRunning = false;
    hostStepKnown = false;
    hostHeldInLoop = false;
    currentStep.store (-1);
    poolSize.store (0);
}
