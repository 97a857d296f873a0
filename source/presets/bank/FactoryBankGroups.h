#pragma once

#include "presets/FactoryPreset.h"

// The bank is written as data in a few files by category group; each returns its entries in
// program order and the bank joins them.
std::vector<FactoryPreset> makeCoreSounds();        //   0..50: INIT to PLUCKS & BELLS
std::vector<FactoryPreset> makePatternSounds();     //  51..87: ARP & SEQUENCE, MOTION, CLASSIC WAVES, FX
std::vector<FactoryPreset> makeLayeredSounds();     //  88..119: NEW IN V11, NEW IN V12 (ARP)
std::vector<FactoryPreset> makeArtistSoundsEarly(); // 120..146: the first three artist categories
std::vector<FactoryPreset> makeArtistSoundsLate();  // 147..215: the other artist categories
