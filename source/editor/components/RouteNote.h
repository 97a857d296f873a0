#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The note laid over the filter and envelope columns while the selected oscillator 2 or 3 takes
// oscillator 1's filter and envelopes. It swallows clicks so the dimmed controls stay untouched.
struct RouteNote : public juce::Component
{
    RouteNote() = default;

    void paint (juce::Graphics&) override;

    juce::String getHeadline() const { return "OSC " + juce::String (oscillatorNumber) + " uses the FILTER and ENVELOPES of OSC 1"; }

    int oscillatorNumber = 2;
};
