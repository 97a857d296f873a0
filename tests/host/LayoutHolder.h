#pragma once

// The parameter layout in a parameter tree of its own, compiled into the host tests from source:
// the reference a host's view of the plug-in is checked against.
#include "processor/ParameterLayout.h"
#include "support/BareProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace hosttest
{
class LayoutHolder final : public testsupport::BareProcessor
{
public:
    LayoutHolder() : tree (*this, nullptr, "PARAMS", createParameterLayout()) {}

    juce::AudioProcessorValueTreeState tree;
};
} // namespace hosttest
