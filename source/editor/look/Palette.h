#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor's eight shared colours.
inline const juce::Colour uiTextColour { 0xffe9e7e2 };
inline const juce::Colour uiYellow { 0xffefc430 };
inline const juce::Colour uiAccent { 0xffec7a22 };
inline const juce::Colour uiBlue { 0xff3a86d8 };
inline const juce::Colour uiWhite { 0xffffffff };
inline const juce::Colour uiBlack { 0xff000000 };
inline const juce::Colour uiRed { 0xffff6a30 };
inline const juce::Colour uiGrey { 0xff8a8c91 };
