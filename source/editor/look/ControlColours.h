#pragma once

#include <juce_graphics/juce_graphics.h>

// Section and control colours the editor uses besides the palette.
inline const juce::Colour controlLight { 0xffd0d3d8 };
inline const juce::Colour controlRed { 0xffd8392c };
inline const juce::Colour controlTeal { 0xff3fd0b0 };
