/*
 * Holds the arpeggiator's fixed lookup data: the menu name lists for modes, rates, sources, play
 * choices, figures, scales and chords, the beat length of each rate, and the interval rows of each
 * scale and chord. Each getter builds its data once, as a function-local static, on its first call
 * and returns a reference to it afterwards. The position of each name in a list is the value that
 * means that choice, and the scale and chord names are read from their tables so a name's index is
 * its row. prepareArpTables calls every getter so all of this is built at that point rather than
 * at first use elsewhere.
 */
#include "processor/arp/ArpTables.h"

#include <algorithm>
#include <iterator>

namespace
{
// Beats per step, in the order of the rate names (which is not sorted by length).
constexpr double arpRateBeats[] {
    // 1.0 is the value for "1/4", so lengths are in quarter-note beats. "1/1" is 4, triplets are
    // two thirds of the straight value ("1/4 T" = 2/3), and dotted rates are one and a half times
    // it ("1/4 D" = 1.5).
    1.0, 0.5, 0.25, 0.125, 4.0, 2.0, 0.0625,
    4.0 / 3.0, 2.0 / 3.0, 1.0 / 3.0, 1.0 / 6.0, 1.0 / 12.0,
    3.0, 1.5, 0.75, 0.375, 0.1875
};

// The count is taken from the array itself, and the assert ties it to the 17 rate names. A new
// rate needs a beat value, a name in the same position, and this number updated.
constexpr int numArpRates = (int) std::size (arpRateBeats);
static_assert (numArpRates == 17, "one beat length per rate name");

// Texts are added in the order given, so a list index equals the position inside the braces.
juce::StringArray makeList (std::initializer_list<const char*> texts)
{
    juce::StringArray list;
    for (auto* text : texts)
        list.add (text);
    return list;
}
} // namespace

const juce::StringArray& getArpModeNames()
{
    // These 15 names follow the ArpMode order, so an index is the mode value. "As Played" at index
    // 4 is arpModeAsPlayed, for example.
    static const juce::StringArray names = makeList ({
        "Up", "Down", "Up/Down", "Random", "As Played", "Down/Up", "Up & Down", "Down & Up",
        "Converge", "Diverge", "Thumb Up", "Pinky Up", "Random Walk", "Shuffle", "Chord" });
    return names;
}

const juce::StringArray& getArpRateNames()
{
    // This order is not sorted by length. Each position indexes arpRateBeats, so "1/64" at index 6
    // is 0.0625 beats.
    static const juce::StringArray names = makeList ({
        "1/4", "1/8", "1/16", "1/32", "1/1", "1/2", "1/64",
        "1/2 T", "1/4 T", "1/8 T", "1/16 T", "1/32 T",
        "1/2 D", "1/4 D", "1/8 D", "1/16 D", "1/32 D" });
    return names;
}

const juce::StringArray& getArpSourceNames()
{
    // collectSourceNotes reads these as 0 for held notes, 1 for the scale table, and any higher
    // value for the chord table.
    static const juce::StringArray names = makeList ({ "Held Notes", "Scale", "Chord Type" });
    return names;
}

const juce::StringArray& getArpPlayNames()
{
    // Index 0 is "Mode" and index 1 is "Step Degrees".
    static const juce::StringArray names = makeList ({ "Mode", "Step Degrees" });
    return names;
}

const juce::StringArray& getArpFigureNames()
{
    // These 11 names follow ArpFigure. "Thirds" at index 1 becomes a pair distance of 2 in
    // applyFigure.
    static const juce::StringArray names = makeList ({
        "Straight", "Thirds", "Fourths", "Fifths", "Sixths", "Octaves",
        "Runs of 3", "Runs of 4", "Zig-zag", "Pedal low", "Pedal high" });
    return names;
}

double getArpRateBeats (int rateIndex) noexcept
{
    // The index is clamped rather than checked: -3 gives 1.0 ("1/4"), and 99 gives 0.1875 ("1/32
    // D").
    return arpRateBeats[juce::jlimit (0, numArpRates - 1, rateIndex)];
}

double getArpShortestRateBeats() noexcept
{
    // The whole table is scanned on each call. With these values the result is 0.0625, the "1/64"
    // entry.
    return *std::min_element (std::begin (arpRateBeats), std::end (arpRateBeats));
}

const std::vector<ArpScaleEntry>& getArpScaleTable()
{
    // Each row is a shared heading string, a display name, and semitone intervals above the root.
    // Every row starts at 0 and stays within one octave. Row order is menu order, and a scale
    // setting indexes it directly.
    static const std::vector<ArpScaleEntry> table {
        { "PENTATONIC & BLUES", "Major Pentatonic", { 0, 2, 4, 7, 9 } },
        { "PENTATONIC & BLUES", "Minor Pentatonic", { 0, 3, 5, 7, 10 } },
        { "PENTATONIC & BLUES", "Blues (minor)", { 0, 3, 5, 6, 7, 10 } },
        { "PENTATONIC & BLUES", "Blues (major)", { 0, 2, 3, 4, 7, 9 } },
        { "PENTATONIC & BLUES", "Egyptian (Suspended)", { 0, 2, 5, 7, 10 } },
        { "PENTATONIC & BLUES", "Man Gong", { 0, 3, 5, 8, 10 } },
        { "PENTATONIC & BLUES", "Ritusen", { 0, 2, 5, 7, 9 } },
        { "PENTATONIC & BLUES", "Hirajoshi (Japan)", { 0, 2, 3, 7, 8 } },
        { "PENTATONIC & BLUES", "In Sen (Japan)", { 0, 1, 5, 7, 10 } },
        { "PENTATONIC & BLUES", "Iwato (Japan)", { 0, 1, 5, 6, 10 } },
        { "PENTATONIC & BLUES", "Kumoi (Japan)", { 0, 2, 3, 7, 9 } },
        { "PENTATONIC & BLUES", "Ryukyu (Okinawa)", { 0, 4, 5, 7, 11 } },
        { "PENTATONIC & BLUES", "Pelog (Bali)", { 0, 1, 3, 7, 8 } },
        { "PENTATONIC & BLUES", "Quenmire", { 0, 1, 4, 7, 9 } },
        { "PENTATONIC & BLUES", "Chinese", { 0, 4, 6, 7, 11 } },

        { "MODES", "Major (Ionian)", { 0, 2, 4, 5, 7, 9, 11 } },
        { "MODES", "Dorian", { 0, 2, 3, 5, 7, 9, 10 } },
        { "MODES", "Phrygian", { 0, 1, 3, 5, 7, 8, 10 } },
        { "MODES", "Lydian", { 0, 2, 4, 6, 7, 9, 11 } },
        { "MODES", "Mixolydian", { 0, 2, 4, 5, 7, 9, 10 } },
        { "MODES", "Natural Minor (Aeolian)", { 0, 2, 3, 5, 7, 8, 10 } },
        { "MODES", "Locrian", { 0, 1, 3, 5, 6, 8, 10 } },

        { "MINOR & MAJOR VARIANTS", "Harmonic Minor", { 0, 2, 3, 5, 7, 8, 11 } },
        { "MINOR & MAJOR VARIANTS", "Melodic Minor", { 0, 2, 3, 5, 7, 9, 11 } },
        { "MINOR & MAJOR VARIANTS", "Harmonic Major", { 0, 2, 4, 5, 7, 8, 11 } },
        { "MINOR & MAJOR VARIANTS", "Dorian b2", { 0, 1, 3, 5, 7, 9, 10 } },
        { "MINOR & MAJOR VARIANTS", "Dorian #4 (Romanian)", { 0, 2, 3, 6, 7, 9, 10 } },
        { "MINOR & MAJOR VARIANTS", "Phrygian Dominant", { 0, 1, 4, 5, 7, 8, 10 } },
        { "MINOR & MAJOR VARIANTS", "Lydian Dominant", { 0, 2, 4, 6, 7, 9, 10 } },
        { "MINOR & MAJOR VARIANTS", "Lydian Augmented", { 0, 2, 4, 6, 8, 9, 11 } },
        { "MINOR & MAJOR VARIANTS", "Mixolydian b6", { 0, 2, 4, 5, 7, 8, 10 } },
        { "MINOR & MAJOR VARIANTS", "Locrian #2", { 0, 2, 3, 5, 6, 8, 10 } },
        { "MINOR & MAJOR VARIANTS", "Ionian #5", { 0, 2, 4, 5, 8, 9, 11 } },
        { "MINOR & MAJOR VARIANTS", "Altered (Super Locrian)", { 0, 1, 3, 4, 6, 8, 10 } },
        { "MINOR & MAJOR VARIANTS", "Ultra Locrian", { 0, 1, 3, 4, 6, 8, 9 } },
        { "MINOR & MAJOR VARIANTS", "Neapolitan Minor", { 0, 1, 3, 5, 7, 8, 11 } },
        { "MINOR & MAJOR VARIANTS", "Neapolitan Major", { 0, 1, 3, 5, 7, 9, 11 } },
        { "MINOR & MAJOR VARIANTS", "Leading Whole Tone", { 0, 2, 4, 6, 8, 10, 11 } },

        { "EXOTIC & WORLD", "Double Harmonic (Byzantine)", { 0, 1, 4, 5, 7, 8, 11 } },
        { "EXOTIC & WORLD", "Hungarian Minor", { 0, 2, 3, 6, 7, 8, 11 } },
        { "EXOTIC & WORLD", "Hungarian Major", { 0, 3, 4, 6, 7, 9, 10 } },
        { "EXOTIC & WORLD", "Gypsy (Romani)", { 0, 2, 3, 6, 7, 8, 10 } },
        { "EXOTIC & WORLD", "Persian", { 0, 1, 4, 5, 6, 8, 11 } },
        { "EXOTIC & WORLD", "Enigmatic", { 0, 1, 4, 6, 8, 10, 11 } },
        { "EXOTIC & WORLD", "Oriental", { 0, 1, 4, 5, 6, 9, 10 } },
        { "EXOTIC & WORLD", "Todi (India)", { 0, 1, 3, 6, 7, 8, 11 } },
        { "EXOTIC & WORLD", "Marva (India)", { 0, 1, 4, 6, 7, 9, 11 } },
        { "EXOTIC & WORLD", "Purvi (India)", { 0, 1, 4, 6, 7, 8, 11 } },
        { "EXOTIC & WORLD", "Spanish (8 notes)", { 0, 1, 3, 4, 5, 6, 8, 10 } },

        { "SYMMETRIC & MODERN", "Whole Tone", { 0, 2, 4, 6, 8, 10 } },
        { "SYMMETRIC & MODERN", "Diminished (whole-half)", { 0, 2, 3, 5, 6, 8, 9, 11 } },
        { "SYMMETRIC & MODERN", "Diminished (half-whole)", { 0, 1, 3, 4, 6, 7, 9, 10 } },
        { "SYMMETRIC & MODERN", "Augmented", { 0, 3, 4, 7, 8, 11 } },
        { "SYMMETRIC & MODERN", "Tritone", { 0, 1, 4, 6, 7, 10 } },
        { "SYMMETRIC & MODERN", "Prometheus", { 0, 2, 4, 6, 9, 10 } },
        { "SYMMETRIC & MODERN", "Varnholt Mode 3", { 0, 2, 3, 4, 6, 7, 8, 10, 11 } },
        { "SYMMETRIC & MODERN", "Varnholt Mode 4", { 0, 1, 2, 5, 6, 7, 8, 11 } },
        { "SYMMETRIC & MODERN", "Varnholt Mode 5", { 0, 1, 5, 6, 7, 11 } },
        { "SYMMETRIC & MODERN", "Varnholt Mode 6", { 0, 2, 4, 5, 6, 8, 10, 11 } },
        { "SYMMETRIC & MODERN", "Varnholt Mode 7", { 0, 1, 2, 3, 5, 6, 7, 8, 9, 11 } },
        { "SYMMETRIC & MODERN", "Chromatic", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 } },

        { "BEBOP", "Bebop Dominant", { 0, 2, 4, 5, 7, 9, 10, 11 } },
        { "BEBOP", "Bebop Major", { 0, 2, 4, 5, 7, 8, 9, 11 } },
        { "BEBOP", "Bebop Dorian", { 0, 2, 3, 4, 5, 7, 9, 10 } },
        { "BEBOP", "Bebop Melodic Minor", { 0, 2, 3, 5, 7, 8, 9, 11 } },
    };
    // The static outlives every caller, so the returned reference stays valid.
    return table;
}

const std::vector<ArpScaleEntry>& getArpChordTable()
{
    // Intervals may pass 12 to reach a later octave, such as 14 or 21. collectSourceNotes drops
    // any resulting note above 127.
    static const std::vector<ArpScaleEntry> table {
        { "TRIADS", "Major", { 0, 4, 7 } },
        { "TRIADS", "Minor", { 0, 3, 7 } },
        { "TRIADS", "Diminished", { 0, 3, 6 } },
        { "TRIADS", "Augmented", { 0, 4, 8 } },
        { "TRIADS", "Sus2", { 0, 2, 7 } },
        { "TRIADS", "Sus4", { 0, 5, 7 } },
        { "TRIADS", "Power (5th)", { 0, 7 } },

        { "SIXTHS & SEVENTHS", "Major 6", { 0, 4, 7, 9 } },
        { "SIXTHS & SEVENTHS", "Minor 6", { 0, 3, 7, 9 } },
        { "SIXTHS & SEVENTHS", "Dominant 7", { 0, 4, 7, 10 } },
        { "SIXTHS & SEVENTHS", "Major 7", { 0, 4, 7, 11 } },
        { "SIXTHS & SEVENTHS", "Minor 7", { 0, 3, 7, 10 } },
        { "SIXTHS & SEVENTHS", "Minor-Major 7", { 0, 3, 7, 11 } },
        { "SIXTHS & SEVENTHS", "Half-diminished", { 0, 3, 6, 10 } },
        { "SIXTHS & SEVENTHS", "Diminished 7", { 0, 3, 6, 9 } },
        { "SIXTHS & SEVENTHS", "7 sus4", { 0, 5, 7, 10 } },
        { "SIXTHS & SEVENTHS", "Augmented 7", { 0, 4, 8, 10 } },

        { "NINTHS & ELEVENTHS", "Add9", { 0, 4, 7, 14 } },
        { "NINTHS & ELEVENTHS", "Minor add9", { 0, 3, 7, 14 } },
        { "NINTHS & ELEVENTHS", "Major 6/9", { 0, 4, 7, 9, 14 } },
        { "NINTHS & ELEVENTHS", "Major 9", { 0, 4, 7, 11, 14 } },
        { "NINTHS & ELEVENTHS", "Minor 9", { 0, 3, 7, 10, 14 } },
        { "NINTHS & ELEVENTHS", "Dominant 9", { 0, 4, 7, 10, 14 } },
        { "NINTHS & ELEVENTHS", "Major 7 #11", { 0, 4, 7, 11, 18 } },
        { "NINTHS & ELEVENTHS", "Minor 11", { 0, 3, 7, 10, 14, 17 } },

        { "ALTERED & EXTENDED", "Dominant 13", { 0, 4, 7, 10, 14, 21 } },
        { "ALTERED & EXTENDED", "Major 13", { 0, 4, 7, 11, 14, 21 } },
        { "ALTERED & EXTENDED", "Minor 13", { 0, 3, 7, 10, 14, 21 } },
        { "ALTERED & EXTENDED", "7 #9 (Brask)", { 0, 4, 7, 10, 15 } },
        { "ALTERED & EXTENDED", "7 b9", { 0, 4, 7, 10, 13 } },
        { "ALTERED & EXTENDED", "7 #11", { 0, 4, 7, 10, 18 } },
        { "ALTERED & EXTENDED", "7 b13", { 0, 4, 7, 10, 20 } },
        { "ALTERED & EXTENDED", "Altered Dominant", { 0, 4, 6, 10, 13, 15 } },
        { "ALTERED & EXTENDED", "Quartal (4ths)", { 0, 5, 10, 15, 20 } },
    };
    return table;
}

// Names are added in row order, so the name at index i belongs to table row i.
juce::StringArray makeScaleNameList (const std::vector<ArpScaleEntry>& table)
{
    juce::StringArray names;
    for (const auto& row : table)
        names.add (row.name);
    return names;
}

const juce::StringArray& getArpScaleNames()
{
    // The first call here also builds the scale table.
    static const juce::StringArray names = makeScaleNameList (getArpScaleTable());
    return names;
}

const juce::StringArray& getArpChordNames()
{
    // The first call here also builds the chord table.
    static const juce::StringArray names = makeScaleNameList (getArpChordTable());
    return names;
}

// Order does not matter, because each call only forces its static to be built once. Later calls
// return the existing data.
void prepareArpTables()
{
    getArpModeNames();
    getArpRateNames();
    getArpSourceNames();
    getArpPlayNames();
    getArpFigureNames();
    // The scale and chord tables themselves are built through these two name getters.
    getArpScaleNames();
    getArpChordNames();
}
