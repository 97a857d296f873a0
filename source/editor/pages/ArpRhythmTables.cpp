/*
 * Holds the data behind the PATTERNS, RANDOM TRANSP. and DEGREES tools. The order of each table
 * sets the order, and so the ids, of its menu items.
 */
#include "editor/pages/ArpRhythmTables.h"

const std::vector<RhythmPattern>& factoryRhythmPatterns()
{
    // A function-local static, built on the first call and shared after that. Each string has 16
    // letters, with '.' as a rest.
    static const std::vector<RhythmPattern> patterns {
        { "Straight",       "XXXXXXXXXXXXXXXX" },
        { "Accent every 4", "AXXXAXXXAXXXAXXX" },
        { "Offbeat",        ".X.X.X.X.X.X.X.X" },
        { "Pulse",          "X.X.X.X.X.X.X.X." },
        { "Gallop",         "A.XXA.XXA.XXA.XX" },
        { "Tresillo 3-3-2", "A..A..A.A..A..A." },
        { "Syncopated",     "A..XA.X.A..XA.X." },
        { "Trance gate",    "XX.XX.XX.XX.XX.X" },
        { "Rolling",        "AXXXXXXXAXXXXXXX" },
        { "Stutter",        "AXAXXAXXAXAXXAXX" },
        { "Long notes",     "ATTTATTTATTTATTT" },
        { "Legato pairs",   "ATXTATXTATXTATXT" },
        { "Sparse",         "A...X...A...X..." },
    };
    return patterns;
}

// The 8-step rhythms set the pattern length to 8 when chosen.
const std::array<EuclideanRhythm, 9> euclideanRhythms { {
    { 3, 8 }, { 5, 8 }, { 7, 8 },
    { 3, 16 }, { 5, 16 }, { 7, 16 }, { 9, 16 }, { 11, 16 }, { 13, 16 },
} };

// Five of the eleven entries are 0, so about 45 % of the randomised steps keep the played note.
const std::array<int, 11> randomTransposeChoices { { 0, 0, 0, 0, 0, 5, 7, 12, -12, -5, 3 } };

const std::array<DegreeFill, 8> degreeFillForMenuItem { {
    DegreeFill::rising,
    DegreeFill::falling,
    DegreeFill::upAndDown,
    DegreeFill::thirds,
    DegreeFill::rootBetween,
    DegreeFill::random,
    DegreeFill::randomWalk,
    DegreeFill::allOnRoot,
} };
