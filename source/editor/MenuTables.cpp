/*
 * Groups the arpeggiator's mode and rate choices into titled menu sections and gives the waveform
 * menu its headings. Each section lists choice indices in the order the menu shows them, which
 * need not be ascending.
 */
#include "editor/ControlRecords.h"

std::vector<ArpMenuSection> arpModeMenuSections()
{
    return { { "SCALES", { 0, 1, 2, 5, 6, 7 } },
             { "PATTERNS", { 8, 9, 10, 11 } },
             { "RANDOM", { 3, 12, 13 } },
             { "OTHER", { 4, 14 } } };
}

std::vector<ArpMenuSection> arpRateMenuSections()
{
    return { { "STRAIGHT", { 4, 5, 0, 1, 2, 3, 6 } },
             { "TRIPLET", { 7, 8, 9, 10, 11 } },
             { "DOTTED", { 12, 13, 14, 15, 16 } } };
}

const std::vector<WaveformHeading>& getWaveformHeadings()
{
    // Built once on first call; every caller gets a reference to the same vector.
    static const std::vector<WaveformHeading> headings {
        { 0, "CLASSIC ANALOG" },
        { 5, "MOOG MINIMOOG" },
        { 6, "ROLAND JUNO-106" },
        { 7, "CASIO CZ-101 (PHASE DISTORTION)" },
        { 12, "YAMAHA DX7 (FM)" },
        { 14, "PPG WAVE (WAVETABLE)" },
        { 15, "ORGAN & VOICE" },
        { 17, "8-BIT" },
    };
    return headings;
}
