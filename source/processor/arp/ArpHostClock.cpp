// The host clock: the arpeggiator's steps on the song's step grid, through the host's loops and
// jumps, whatever its block sizes.
#include "processor/arp/ArpEngine.h"
#include "processor/arp/ArpClockShared.h"
#include "processor/arp/ArpTables.h"
#include "engine/modulation/HostTempo.h"

#include <cmath>

using namespace arpclock;

double ArpEngine::shortestFollowedLoopSeconds() noexcept
{
    return getArpShortestRateBeats() * 60.0 / hostTempo::maximumBpm;
}

void ArpEngine::runHostClock (juce::MidiBuffer& midi, int numSamples, double position, double samplesPerBeat,
                              double beatsPerStep, double swingFactor, const ArpSettings& settings,
                              std::optional<ArpHostLoop> hostLoop)
{
    // Notes the free clock scheduled but has not started (a swung step past the end of the last
    // stopped block) belong to the stopped time: from here on only the song's grid plays.
    if (freeClockRunning)
        dropPendingNoteOns();
    freeClockRunning = false;

    const int length = patternLength (settings);
    const double samplesPerStep = beatsPerStep * samplesPerBeat;
    const double roundingBeats = juce::jmax (positionTolerance, hostRoundingSamples / samplesPerBeat);

    const auto stepBeat = [beatsPerStep, swingFactor] (std::int64_t step)
    {
        return step * beatsPerStep + ((step & 1) != 0 ? swingFactor * beatsPerStep : 0.0);
    };

    // The last step before a position, a step within the host's rounding of it counting as on it.
    const auto lastStepBefore = [&] (double beat)
    {
        auto step = (std::int64_t) std::floor (beat / beatsPerStep) + 1;
        for (int i = 0; i < 8 && stepBeat (step) >= beat - roundingBeats; ++i)
            --step;
        return step;
    };

    // A host that says it loops wraps where the block reaches the loop's end, maybe inside the
    // block: the steps from the loop start then play at their own samples after the wrap. A loop
    // shorter than any step the arpeggiator plays is not followed pass by pass: the song stops at
    // its end and stays there while the host plays it, so a block costs the same whatever loop the
    // host reports.
    const bool loopReported = hostLoop.has_value() && std::isfinite (hostLoop->start) && std::isfinite (hostLoop->end)
                              && std::abs (hostLoop->start) < maxUsablePosition && std::abs (hostLoop->end) < maxUsablePosition
                              && hostLoop->end > hostLoop->start;
    const double shortestLoopSamples = juce::jmax (2.0 * hostRoundingSamples, shortestFollowedLoopSeconds() * sampleRate);
    const bool loopFollowed = loopReported && (hostLoop->end - hostLoop->start) * samplesPerBeat >= shortestLoopSamples;

    if (hostHeldInLoop)
    {
        if (loopReported && ! loopFollowed && std::abs (hostLoop->start - hostHeldLoop.start) <= roundingBeats
            && std::abs (hostLoop->end - hostHeldLoop.end) <= roundingBeats && position >= hostLoop->start - roundingBeats
            && position <= hostLoop->end + roundingBeats)
            return;

        // Out of the loop: the song plays from its new position as from a start.
        hostHeldInLoop = false;
        hostStepKnown = false;
    }

    // Only steps of the song grid that the song passes through play, each once, on its sample.
    // While the transport runs on from where the last block ended, steps continue from the last
    // one played or passed, so a step that the host's rounding put just before this block's start
    // still plays (at sample 0) and none plays twice. Any other move (a start, a jump, a loop back
    // the host made at a block boundary) plays the grid from the new position alone: nothing from
    // before it, so a step at the loop's end and its start never sound together and the notes
    // do not depend on where the host's blocks begin. A new rate is a new grid, whose step numbers
    // do not continue the old ones.
    std::int64_t playedThrough = lastStepBefore (position);
    if (hostStepKnown && beatsPerStep == hostBeatsPerStep)
    {
        if (std::abs (position - hostNextPosition) <= roundingBeats)
            playedThrough = lastHostStep;
        else if (hostWrapDue && std::abs (position - hostWrapPosition) <= roundingBeats)
            playedThrough = hostWrapLastStep;
        else if (hostEndedJustPastStep
                 && (stepBeat (playedThrough + 1) - position) * samplesPerBeat + sampleTolerance < 1.0)
            // A jump the host did not announce: the step the last block played on its last sample
            // stands for the one that would sound on the next, as the loop start's step stands
            // for one just before a reported loop's end.
            ++playedThrough;
    }

    double segmentStart = position; // song position at the segment's first sample
    double offset = 0.0;            // samples from the block's start to the segment's
    for (int segment = 0; segment <= numSamples; ++segment)
    {
        const double songEnd = segmentStart + (numSamples - offset) / samplesPerBeat;
        double stepLimit = songEnd;
        bool reachesLoopEnd = false;
        bool wrapsInside = false;
        double wrapAt = 0.0;

        if (loopReported && segmentStart < hostLoop->end && songEnd > hostLoop->end - roundingBeats)
        {
            // A step less than a sample before the loop's end is the loop start's, just as one
            // less than a sample before a block's start counts as on it.
            reachesLoopEnd = true;
            stepLimit = loopFollowed ? hostLoop->end - roundingBeats : hostLoop->end;
            wrapAt = offset + (hostLoop->end - segmentStart) * samplesPerBeat;
            wrapsInside = loopFollowed && wrapAt + sampleTolerance < numSamples;
        }

        // At most one step per sample plus those around the segment's ends: a hard stop whatever the numbers.
        const auto maxIterations = (std::int64_t) (numSamples - offset) + 4;
        auto k = juce::jmax (playedThrough + 1, (std::int64_t) std::floor (segmentStart / beatsPerStep) - 1);
        for (std::int64_t i = 0; i < maxIterations; ++i, ++k)
        {
            const double beat = stepBeat (k);
            if (beat >= stepLimit - positionTolerance)
                break;
            // A step the host's rounding put just before the segment's start sounds on its first sample.
            playStep (midi, numSamples, offset + juce::jmax (0.0, (beat - segmentStart) * samplesPerBeat),
                      floorMod (k, length), samplesPerStep, settings);
        }

        if (wrapsInside)
        {
            offset = wrapAt;
            segmentStart = hostLoop->start;
            playedThrough = lastStepBefore (hostLoop->start);
            continue;
        }

        if (reachesLoopEnd && ! loopFollowed)
        {
            hostHeldInLoop = true;
            hostHeldLoop = *hostLoop;
            // No later step comes while the song rests here: a tie chain ends at the loop's end, its
            // notes sounding on for a gate as after the last step of any chain.
            releaseTiedNotes (wrapAt + gateSamples (settings, samplesPerStep));
        }

        // Every step before this block's end has now been played or passed over. A block that ends
        // at the loop's end (or within a sample of it) is followed by the loop start, or by
        // one more short block before the end.
        hostNextPosition = songEnd;
        lastHostStep = k - 1;
        hostWrapDue = reachesLoopEnd && loopFollowed;
        if (hostWrapDue)
        {
            hostWrapPosition = hostLoop->start + juce::jmax (0.0, songEnd - hostLoop->end);
            hostWrapLastStep = lastStepBefore (hostLoop->start);
        }
        hostEndedJustPastStep = ! hostHeldInLoop && stepBeat (lastHostStep) > songEnd - roundingBeats + positionTolerance;
        break;
    }

    hostStepKnown = true;
    hostBeatsPerStep = beatsPerStep;
}
