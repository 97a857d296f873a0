#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Brings a sound made for a single filter into the three-layer arrangement, after it has been
// applied: layers 2 and 3 are routed through layer 1's filter and envelopes, their own filter,
// envelope and pulse-width settings start as copies of layer 1's, and a layer-2 "Supersaw"
// becomes "Saw". Callers run it only when the applied data held no value for routeParameterId.
// Every destination is written with host notification, changed or not.
void migrateSingleLayerState (juce::AudioProcessorValueTreeState& tree);

// Layer 2's routing switch, which only sounds made with three layers hold: a sound, state or
// preset without a value for it predates them.
inline constexpr const char* routeParameterId = "O2_ROUTE";
