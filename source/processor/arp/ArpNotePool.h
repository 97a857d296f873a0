#pragma once

#include <array>
#include <cstddef>
#include <vector>

// The arpeggiator's note vocabulary: held-note sets kept in fixed tables (so the audio thread never
// allocates for them) and the index orders its modes walk through a pool.

// The values of "ARP_MODE".
enum ArpMode : int
{
    arpModeUp = 0,
    arpModeDown,
    arpModeUpDown,
    arpModeRandom,
    arpModeAsPlayed,
    arpModeDownUp,
    arpModeUpAndDown,
    arpModeDownAndUp,
    arpModeConverge,
    arpModeDiverge,
    arpModeThumbUp,
    arpModePinkyUp,
    arpModeRandomWalk,
    arpModeShuffle,
    arpModeChord,
    numArpModes
};

// The values of "ARP_RUN".
enum ArpFigure : int
{
    arpFigureStraight = 0,
    arpFigureThirds,
    arpFigureFourths,
    arpFigureFifths,
    arpFigureSixths,
    arpFigureOctaves,
    arpFigureRunsOf3,
    arpFigureRunsOf4,
    arpFigureZigZag,
    arpFigurePedalLow,
    arpFigurePedalHigh,
    numArpFigures
};

struct ArpNoteEntry
{
    int note = 0;
    int velocity = 0;

    bool operator== (const ArpNoteEntry& other) const noexcept { return note == other.note && velocity == other.velocity; }
};

constexpr int arpNumNotes = 128;

inline bool isMidiNote (int note) noexcept { return note >= 0 && note < arpNumNotes; }

// MIDI note to velocity, iterated in ascending note order.
class ArpHeldNotes
{
public:
    ArpHeldNotes() noexcept { clear(); }

    void clear() noexcept
    {
        velocities.fill (absent);
        count = 0;
    }

    void set (int note, int velocity) noexcept
    {
        if (! isMidiNote (note))
            return;
        if (velocities[(std::size_t) note] == absent)
            ++count;
        velocities[(std::size_t) note] = velocity;
    }

    void remove (int note) noexcept
    {
        if (contains (note))
        {
            velocities[(std::size_t) note] = absent;
            --count;
        }
    }

    bool contains (int note) const noexcept { return isMidiNote (note) && velocities[(std::size_t) note] != absent; }
    int velocityOf (int note, int fallback) const noexcept { return contains (note) ? velocities[(std::size_t) note] : fallback; }
    bool empty() const noexcept { return count == 0; }
    int size() const noexcept { return count; }

    // The lowest held note, or -1 when nothing is held.
    int lowest() const noexcept
    {
        for (int note = 0; note < arpNumNotes; ++note)
            if (velocities[(std::size_t) note] != absent)
                return note;
        return -1;
    }

private:
    static constexpr int absent = -1;
    std::array<int, arpNumNotes> velocities {};
    int count = 0;
};

// A set of MIDI notes.
class ArpNoteFlags
{
public:
    void insert (int note) noexcept
    {
        if (isMidiNote (note) && ! flags[(std::size_t) note])
        {
            flags[(std::size_t) note] = true;
            ++count;
        }
    }

    void remove (int note) noexcept
    {
        if (contains (note))
        {
            flags[(std::size_t) note] = false;
            --count;
        }
    }

    void clear() noexcept
    {
        flags.fill (false);
        count = 0;
    }

    bool contains (int note) const noexcept { return isMidiNote (note) && flags[(std::size_t) note]; }
    bool empty() const noexcept { return count == 0; }
    int size() const noexcept { return count; }

private:
    std::array<bool, arpNumNotes> flags {};
    int count = 0;
};

// MIDI notes in the order they were pressed, each at most once.
class ArpNoteOrder
{
public:
    void remove (int note) noexcept
    {
        int kept = 0;
        for (int i = 0; i < count; ++i)
            if (notes[(std::size_t) i] != note)
                notes[(std::size_t) kept++] = notes[(std::size_t) i];
        count = kept;
    }

    // Moves the note to the end (pressed last).
    void append (int note) noexcept
    {
        if (! isMidiNote (note))
            return;
        remove (note);
        notes[(std::size_t) count++] = note;
    }

    template <typename Predicate>
    void keepOnly (Predicate keep) noexcept
    {
        int kept = 0;
        for (int i = 0; i < count; ++i)
            if (keep (notes[(std::size_t) i]))
                notes[(std::size_t) kept++] = notes[(std::size_t) i];
        count = kept;
    }

    void clear() noexcept { count = 0; }
    int size() const noexcept { return count; }
    bool empty() const noexcept { return count == 0; }
    int operator[] (int index) const noexcept { return notes[(std::size_t) index]; }
    const int* begin() const noexcept { return notes.data(); }
    const int* end() const noexcept { return notes.data() + count; }

private:
    std::array<int, arpNumNotes> notes {};
    int count = 0;
};

// The index sequence a compound mode ("Down/Up" to "Pinky Up") repeats over a pool of n notes.
// Length and entries are computed without building the sequence, so the walk never allocates.
int modeIndexSequenceLength (int mode, int n) noexcept;
int modeIndexSequenceAt (int mode, int n, int position) noexcept;

// The whole sequence, for the editor and tests (allocates).
std::vector<int> buildModeIndexSequence (int mode, int n);

// The pool sizes the arpeggiator reserves for: "As Played" keeps repeated notes over six octaves,
// and a figure can make four entries of each.
constexpr int arpMaxOctaves = 6;
constexpr std::size_t arpMaxPoolSize = 4 * arpNumNotes * arpMaxOctaves;
