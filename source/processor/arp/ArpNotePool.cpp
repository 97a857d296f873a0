/*
 * Turns the held keys into the arpeggiator's note pool and picks which pool entry plays next.
 * collectSourceNotes gives either the held notes or a scale or chord built on the lowest held
 * note. buildModePool spreads that source over the octave setting, or repeats the press order for
 * As Played, may add the root on top, and then applyFigure rewrites the pool into a figure using
 * figureScratch. buildDegreePool instead spreads the source over a wide fixed range and reports
 * where its root lands. nextPoolIndex walks a pool of n entries, keeping poolIndex, direction, the
 * shuffle order and sequenceCounter between calls.
 */
#include "processor/arp/ArpEngine.h"
#include "processor/arp/ArpTables.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int semitonesPerOctave = 12;
// Velocity for an As Played note that is in playOrder but no longer found in heldNotes.
constexpr int defaultAsPlayedVelocity = 100;
// The degree pool spans octaves -4 through 7 around the source, and collectOctaveSpread clips it
// to MIDI range.
constexpr int degreeLowestOctave = -4;
constexpr int degreeHighestOctave = 7;

// Appends without ever growing past what was reserved.
template <typename Entry>
void pushBounded (std::vector<Entry>& list, const Entry& entry)
{
    // When the list is full the entry is dropped silently, so a push never reallocates. A list
    // with zero capacity takes nothing.
    if (list.size() < list.capacity())
        list.push_back (entry);
}

// The engine's own lists are reserved when it is built; a caller's list gets room here, off the
// audio thread.
void reserveForNotes (std::vector<ArpNoteEntry>& list)
{
    // 128 entries are enough for a list of distinct MIDI notes. Anything beyond that is dropped by
    // pushBounded rather than grown.
    if (list.capacity() < (std::size_t) arpNumNotes)
        list.reserve ((std::size_t) arpNumNotes);
}

int clampedOctaves (const ArpSettings& settings) noexcept
{
    // Values below 1 give 1 and values above arpMaxOctaves give arpMaxOctaves, so the pool always
    // covers at least the source's own octave.
    return juce::jlimit (1, arpMaxOctaves, settings.octaves);
}

// The entries of `candidates` raised by each octave of [lowest, highest], sorted by note with each
// note once (the first candidate of a note gives its velocity), as a stable sort and de-duplication
// would leave them.
void collectOctaveSpread (const std::vector<ArpNoteEntry>& candidates, int lowestOctave, int highestOctave,
                          std::vector<ArpNoteEntry>& result)
{
    constexpr int unset = -1;
    std::array<int, arpNumNotes> velocityOfNote;
    velocityOfNote.fill (unset);

    // The octave loop is outer, so the first hit wins in octave-then-candidate order. For
    // candidates 60 (vel 90) and 72 (vel 50) over octaves 0..1: octave 0 sets 60→90 and 72→50,
    // then octave 1 finds 72 already set and adds 84→50.
    for (int octave = lowestOctave; octave <= highestOctave; ++octave)
        for (const auto& entry : candidates)
        {
            const int note = entry.note + semitonesPerOctave * octave;
            if (isMidiNote (note) && velocityOfNote[(std::size_t) note] == unset)
                velocityOfNote[(std::size_t) note] = juce::jmax (0, entry.velocity);
        }

    // Scanning note numbers in order yields the ascending, duplicate-free list without a sort.
    for (int note = 0; note < arpNumNotes; ++note)
        if (velocityOfNote[(std::size_t) note] != unset)
            pushBounded (result, ArpNoteEntry { note, velocityOfNote[(std::size_t) note] });
}
} // namespace

//==============================================================================
int modeIndexSequenceLength (int mode, int n) noexcept
{
    // An empty or single-note pool has a one-entry sequence, which modeIndexSequenceAt answers
    // with index 0.
    if (n <= 1)
        return 1;

    switch (mode)
    {
        // The ends are not repeated. For n=4 the sequence is 3,2,1,0,1,2, so its length is 6.
        case arpModeDownUp:     return 2 * n - 2;
        // Both ends play twice. For n=3 Up & Down gives 0,1,2,2,1,0 and Down & Up gives
        // 2,1,0,0,1,2.
        case arpModeUpAndDown:
        case arpModeDownAndUp:  return 2 * n;
        // A fixed end note alternates with each of the other n-1 notes.
        case arpModeThumbUp:
        case arpModePinkyUp:    return 2 * (n - 1);
        default:                return n;
    }
}

int modeIndexSequenceAt (int mode, int n, int position) noexcept
{
    if (n <= 1)
        return 0;

    const int last = n - 1;
    const int length = modeIndexSequenceLength (mode, n);
    // The position wraps into [0, length), negatives included. For length 6, -1 becomes 5 and 7
    // becomes 1.
    position = ((position % length) + length) % length;

    switch (mode)
    {
        case arpModeDownUp:     return position < n ? last - position : position - n + 1;
        case arpModeUpAndDown:  return position < n ? position : 2 * n - 1 - position;
        case arpModeDownAndUp:  return position < n ? last - position : position - n;
        // The walk alternates between the outside ends and moves inward. For n=4 the order is
        // 0,3,1,2.
        case arpModeConverge:   return position % 2 == 0 ? position / 2 : last - position / 2;
        // Diverge reads Converge backwards. For n=4 that gives 2,1,3,0.
        case arpModeDiverge:    return modeIndexSequenceAt (arpModeConverge, n, last - position);
        // For n=4 this gives 0,1,0,2,0,3. Pinky Up mirrors it as 3,0,3,1,3,2.
        case arpModeThumbUp:    return position % 2 == 0 ? 0 : position / 2 + 1;
        case arpModePinkyUp:    return position % 2 == 0 ? last : position / 2;
        // Modes without a case here, and any out-of-range mode value, walk straight up: 0..n-1.
        default:                return position;
    }
}

std::vector<int> buildModeIndexSequence (int mode, int n)
{
    std::vector<int> sequence;
    const int length = modeIndexSequenceLength (mode, n);
    sequence.reserve ((std::size_t) length);
    for (int i = 0; i < length; ++i)
        sequence.push_back (modeIndexSequenceAt (mode, n, i));
    return sequence;
}

//==============================================================================
void ArpEngine::collectSourceNotes (const ArpSettings& settings, std::vector<ArpNoteEntry>& result) const
{
    // The list is reserved before it is cleared, so memory is allocated only when the caller's
    // list is short of 128.
    reserveForNotes (result);
    result.clear();

    // A source of 0 or below means held notes. With nothing held, the loop below also adds
    // nothing, so the result is empty.
    if (settings.source <= 0 || heldNotes.empty())
    {
        for (int note = 0; note < arpNumNotes; ++note)
            if (heldNotes.contains (note))
                pushBounded (result, ArpNoteEntry { note, heldNotes.velocityOf (note, 0) });
        return;
    }

    const int root = heldNotes.lowest();
    const int rootVelocity = heldNotes.velocityOf (root, 0);
    // Source 1 reads the scale table, and any higher source reads the chord table.
    const auto& table = settings.source == 1 ? getArpScaleTable() : getArpChordTable();
    if (table.empty())
        return;

    const int choice = settings.source == 1 ? settings.scale : settings.chord;
    // An out-of-range choice is clamped. A scale index of 200, for example, picks the last row.
    const auto& row = table[(std::size_t) juce::jlimit (0, (int) table.size() - 1, choice)];

    // Notes past 127 are skipped. For example, a root of 120 with Add9's interval of 14 would give
    // 134, which is dropped.
    for (const int interval : row.intervals)
        if (isMidiNote (root + interval))
            pushBounded (result, ArpNoteEntry { root + interval, rootVelocity });
}

void ArpEngine::buildModePool (const ArpSettings& settings)
{
    pool.clear();
    const int octaves = clampedOctaves (settings);

    // Only held-note As Played keeps press order. A scale or chord source in As Played mode goes
    // through the sorted branch below.
    if (settings.source <= 0 && settings.mode == arpModeAsPlayed)
    {
        // The order of pressing is the tune: nothing is sorted and repeats stay.
        for (int octave = 0; octave < octaves; ++octave)
            for (const int note : playOrder)
                if (isMidiNote (note + semitonesPerOctave * octave))
                    pushBounded (pool, ArpNoteEntry { note + semitonesPerOctave * octave,
                                                      heldNotes.velocityOf (note, defaultAsPlayedVelocity) });
    }
    else
    {
        // sourceNotes is member scratch space, reused so this path does not allocate.
        collectSourceNotes (settings, sourceNotes);
        // With octaves = 2, the sorted pool covers octaves 0 and 1 of the source.
        collectOctaveSpread (sourceNotes, 0, octaves - 1, pool);

        // Appended after sorting, so a chord wider than an octave keeps its added root last.
        if (settings.rootOnTop && settings.source > 0 && ! heldNotes.empty())
        {
            const int root = heldNotes.lowest();
            // With octaves = 2 and root 60, the value 84 is appended after the top spread octave.
            // Nothing is added if that note would pass 127.
            if (isMidiNote (root + semitonesPerOctave * octaves))
                pushBounded (pool, ArpNoteEntry { root + semitonesPerOctave * octaves, heldNotes.velocityOf (root, 0) });
        }
    }

    // The figure runs after the root is added, so the added root takes part in the figure.
    applyFigure (settings);
}

void ArpEngine::applyFigure (const ArpSettings& settings)
{
    const int n = (int) pool.size();
    // Straight, an unknown figure value, or a pool of fewer than two entries leaves the pool
    // unchanged.
    if (settings.figure <= arpFigureStraight || settings.figure >= numArpFigures || n < 2)
        return;

    figureScratch.clear();
    const auto& p = pool;
    const auto add = [this] (const ArpNoteEntry& entry) { pushBounded (figureScratch, entry); };

    // A figure that yields no entries, such as Runs of 4 over three notes, leaves figureScratch
    // empty, and the pool is then kept as it was.
    switch (settings.figure)
    {
        case arpFigureThirds:
        case arpFigureFourths:
        case arpFigureFifths:
        case arpFigureSixths:
            // Thirds (1) pairs entries two apart, up to Sixths (4), which pairs entries five
            // apart. For a pool C D E F G, Thirds gives C E, D F, E G.
            appendIntervalPairs (settings.figure + 1);
            break;

        case arpFigureOctaves:
            // Each entry is followed by the same note an octave higher, unless that would pass
            // 127.
            for (const auto& entry : p)
            {
                add (entry);
                if (isMidiNote (entry.note + semitonesPerOctave))
                    add ({ entry.note + semitonesPerOctave, entry.velocity });
            }
            break;

        case arpFigureRunsOf3:
            // This is a sliding window of three. Pool a b c d gives a b c, b c d.
            for (int i = 0; i + 2 < n; ++i)
                for (int j = 0; j < 3; ++j)
                    add (p[(std::size_t) (i + j)]);
            break;

        case arpFigureRunsOf4:
            for (int i = 0; i + 3 < n; ++i)
                for (int j = 0; j < 4; ++j)
                    add (p[(std::size_t) (i + j)]);
            break;

        case arpFigureZigZag:
            // Each window of four is played in the order 1st, 3rd, 2nd, 4th. Pool a b c d e gives
            // a c b d, b d c e.
            for (int i = 0; i + 3 < n; ++i)
                for (const int j : { 0, 2, 1, 3 })
                    add (p[(std::size_t) (i + j)]);
            break;

        case arpFigurePedalLow:
            // Pool a b c gives a b a c.
            for (int i = 1; i < n; ++i)
            {
                add (p.front());
                add (p[(std::size_t) i]);
            }
            break;

        case arpFigurePedalHigh:
            // Pool a b c gives c a c b.
            for (int i = 0; i < n - 1; ++i)
            {
                add (p.back());
                add (p[(std::size_t) i]);
            }
            break;

        default:
            break;
    }

    // Both lists hold the same reserved capacity, so swapping them never allocates.
    if (! figureScratch.empty())
        pool.swap (figureScratch);
}

void ArpEngine::appendIntervalPairs (int k)
{
    const int n = (int) pool.size();
    // When k is at least the pool size, no pairs are added.
    for (int i = 0; i + k < n; ++i)
    {
        pushBounded (figureScratch, pool[(std::size_t) i]);
        pushBounded (figureScratch, pool[(std::size_t) (i + k)]);
    }
}

void ArpEngine::buildDegreePool (const ArpSettings& settings, std::vector<ArpNoteEntry>& result, int& rootIndex)
{
    reserveForNotes (result);
    result.clear();
    // rootIndex stays 0 when the source is empty.
    rootIndex = 0;

    collectSourceNotes (settings, sourceNotes);
    if (sourceNotes.empty())
        return;

    // The result is ascending and clipped to 0..127. For a single held note 60, it runs from 12 up
    // to 120.
    collectOctaveSpread (sourceNotes, degreeLowestOctave, degreeHighestOctave, result);

    // The root is the lowest held note for a held source, and root plus the row's first interval
    // otherwise.
    const int root = sourceNotes.front().note;
    // The search succeeds because octave 0 of every source note is inside the spread range.
    for (std::size_t i = 0; i < result.size(); ++i)
        if (result[i].note == root)
        {
            rootIndex = (int) i;
            break;
        }
}

int ArpEngine::nextPoolIndex (const ArpSettings& settings, int n)
{
    // An empty pool is treated as size 1, so the modulos never divide by zero and the result is
    // index 0.
    n = juce::jmax (1, n);
    int next = 0;

    switch (settings.mode)
    {
        case arpModeUp:
        case arpModeAsPlayed:
            // A negative poolIndex starts at 0. For n=4, index 3 wraps to 0.
            next = (juce::jmax (-1, poolIndex) + 1) % n;
            break;

        case arpModeDown:
            next = poolIndex < 0 ? n - 1 : (poolIndex - 1 + n) % n;
            break;

        case arpModeUpDown:
            if (n == 1)
            {
                next = 0;
                break;
            }
            // The walk bounces without repeating an end. For n=3 going up from 0, it visits 1,
            // then 2 (direction flips to -1), 1, then 0 (direction flips to 1).
            next = poolIndex + direction;
            if (next >= n - 1)
            {
                next = n - 1;
                direction = -1;
            }
            if (next <= 0)
            {
                next = 0;
                direction = 1;
            }
            break;

        case arpModeRandom:
            // randomPick is kept apart from randomMisc, which drives Random Walk and Shuffle.
            next = randomPick.nextInt (n);
            break;

        case arpModeRandomWalk:
            if (poolIndex < 0)
                next = randomMisc.nextInt (n);
            else if (n >= 2)
            {
                // A random step of ±1 reflects off the edges: a step below 0 goes to 1, and a step
                // past the top goes to n-2.
                next = randomMisc.nextBool() ? poolIndex + 1 : poolIndex - 1;
                if (next < 0)
                    next = 1;
                if (next > n - 1)
                    next = n - 2;
            }
            else
                next = poolIndex;
            break;

        case arpModeShuffle:
        {
            // A new order is made once the cycle is used up or when the pool size no longer
            // matches.
            if (shufflePosition >= (int) shuffleOrder.size() || (int) shuffleOrder.size() != n)
            {
                const bool hasLast = ! shuffleOrder.empty() && shufflePosition > 0
                                     && shufflePosition <= (int) shuffleOrder.size();
                // last is the index played most recently from the old order, or -1 if there is
                // none.
                const int last = hasLast ? shuffleOrder[(std::size_t) (shufflePosition - 1)] : -1;

                shuffleOrder.clear();
                // This stays within shuffleOrder's reserved capacity, so it does not allocate.
                for (int i = 0; i < n && shuffleOrder.size() < shuffleOrder.capacity(); ++i)
                    shuffleOrder.push_back (i);

                // This is a Fisher–Yates shuffle: each slot i swaps with a random slot in 0..i.
                for (int i = (int) shuffleOrder.size() - 1; i >= 1; --i)
                    std::swap (shuffleOrder[(std::size_t) i], shuffleOrder[(std::size_t) randomMisc.nextInt (i + 1)]);

                // A new cycle never repeats the note that ended the last one.
                if (shuffleOrder.size() > 1 && shuffleOrder[0] == last)
                    std::swap (shuffleOrder[0], shuffleOrder[1]);

                shufflePosition = 0;
            }
            // With zero capacity the order stays empty, and index 0 is used.
            next = shuffleOrder.empty() ? 0 : shuffleOrder[(std::size_t) shufflePosition];
            ++shufflePosition;
            break;
        }

        default:
            // This covers Down/Up through Pinky Up, plus any other value such as Chord, which runs
            // straight up. sequenceCounter keeps counting across pool changes, and the modulo
            // folds it into the current length.
            next = modeIndexSequenceAt (settings.mode, n, sequenceCounter % modeIndexSequenceLength (settings.mode, n));
            ++sequenceCounter;
            break;
    }

    // The clamp also pulls back an index left past the end after the pool shrank.
    poolIndex = juce::jlimit (0, n - 1, next);
    return poolIndex;
}
