#pragma once

#include <vector>

// One parameter setting of a factory preset, in the parameter's own units (hertz, seconds,
// decibels, semitones, a choice index, 0/1 for a switch), never normalised: the loader converts.
struct PresetValue
{
    const char* paramID;
    float value;
};

// One entry of the factory bank. A category "ARTISTS/<name>" puts the entry in the artists
// submenu under <name>; any other category is a top-level one.
struct FactoryPreset
{
    const char* category;
    const char* name;
    std::vector<PresetValue> values; // applied in this order
};

// The 216 factory sounds in program order: entry i is the host's program i. Built on the first
// call (thread-safe) and never changed afterwards; callers index it in place.
const std::vector<FactoryPreset>& getFactoryPresets();
