#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor's eight shared colours. Every part of the editor draws with these, so a change of
// tone happens in one place.
inline const juce::Colour uiTextColour { 0xffe9e7e2 }; // light text: menus, titles, hints
inline const juce::Colour uiYellow     { 0xffefc430 }; // arpeggiator notes, motion lane B
inline const juce::Colour uiAccent     { 0xffec7a22 }; // orange: button on-colour, highlights
inline const juce::Colour uiBlue       { 0xff3a86d8 }; // arpeggiator ties, the DEGREE lane
inline const juce::Colour uiWhite      { 0xffffffff }; // tooltip text, play markers
inline const juce::Colour uiBlack      { 0xff000000 }; // shadows and dimming
inline const juce::Colour uiRed        { 0xffff6a30 }; // choice-box and preset-box text
inline const juce::Colour uiGrey       { 0xff8a8c91 }; // secondary text
