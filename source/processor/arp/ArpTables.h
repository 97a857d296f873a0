#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// The arpeggiator's fixed vocabulary. A choice parameter's value is an index into the matching
// list or table. Every list and table is a function-local static built on its first call and
// returned by reference; prepareArpTables() builds them all, so the audio thread only ever reads.

// One row of the scale table or of the chord table. Rows of one category are contiguous.
struct ArpScaleEntry
{
    juce::String category;      // section heading in the editor's menus
    juce::String name;          // display name and choice label
    std::vector<int> intervals; // semitones above the root, ascending, starting at 0
};

const juce::StringArray& getArpModeNames();   // 15 modes ("ARP_MODE")
const juce::StringArray& getArpRateNames();   // 17 rates ("ARP_RATE")
const juce::StringArray& getArpSourceNames(); // 3 note sources ("ARP_SOURCE")
const juce::StringArray& getArpPlayNames();   // 2 play modes ("ARP_PLAY")
const juce::StringArray& getArpFigureNames(); // 11 figures ("ARP_RUN")

// Length of one step of a rate in quarter-note beats. The index is clamped to the 17 rates.
double getArpRateBeats (int rateIndex) noexcept;

// The shortest step of any rate, in beats.
double getArpShortestRateBeats() noexcept;

const std::vector<ArpScaleEntry>& getArpScaleTable(); // 65 scales in 6 categories ("ARP_SCALE")
const std::vector<ArpScaleEntry>& getArpChordTable(); // 34 chords in 4 categories ("ARP_CHORD")

// A new array of the rows' names, in table order.
juce::StringArray makeScaleNameList (const std::vector<ArpScaleEntry>& table);

const juce::StringArray& getArpScaleNames();
const juce::StringArray& getArpChordNames();

// Builds every list and table above; called from the processor's constructor.
void prepareArpTables();
