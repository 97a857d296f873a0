#pragma once

#include "editor/components/ArpPatternView.h"

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

// A named 16-step rhythm: one letter per step, "X" note, "A" accent, "T" tie, anything else rest.
struct RhythmPattern
{
    juce::String name;
    juce::String steps;
};

struct EuclideanRhythm
{
    int hits;
    int steps;
};

// The PATTERNS menu's rhythms, menu ids 1.. in this order.
const std::vector<RhythmPattern>& factoryRhythmPatterns();

// The PATTERNS menu's Euclidean rhythms, menu ids from firstEuclideanMenuId in this order.
constexpr int firstEuclideanMenuId = 100;
extern const std::array<EuclideanRhythm, 9> euclideanRhythms;

// RANDOM TRANSP. draws one of these per step: 0 most often, then fifths, fourths and octaves.
extern const std::array<int, 11> randomTransposeChoices;

// The DEGREES menu's items 1..8, in menu order, as lane fills.
extern const std::array<DegreeFill, 8> degreeFillForMenuItem;
