#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <initializer_list>

// The building blocks the page layouts slice their sections with. Every number is a fixed pixel
// size; controls that do not fit still get their positions (nothing is clipped).
namespace layout
{
constexpr int knobSize = 48;
constexpr int knobPitchX = 52;
constexpr int knobPitchY = 62; // leaves room for the caption painted under each knob

// Knob k of the list goes to column k mod perRow, row k div perRow of the area.
inline void placeKnobGrid (std::initializer_list<juce::Component*> controls, juce::Rectangle<int> area, int perRow)
{
    int k = 0;
    for (auto* control : controls)
    {
        if (control != nullptr)
            control->setBounds (area.getX() + 2 + (k % perRow) * knobPitchX, area.getY() + (k / perRow) * knobPitchY,
                                knobSize, knobSize);
        ++k;
    }
}

// A column of boxes (with 13 px above each for its caption) and switches, cut from the left of
// the section.
inline void placeControlColumn (std::initializer_list<juce::Component*> controls, juce::Rectangle<int>& section, int w)
{
    const auto colW = juce::jmin (w, section.getWidth());
    const auto gap = juce::jmin (section.getWidth() - colW, 8);
    const auto x = section.getX();
    auto y = section.getY();
    auto h = section.getHeight();
    section.removeFromLeft (colW + gap);

    for (auto* control : controls)
    {
        if (dynamic_cast<juce::ComboBox*> (control) != nullptr)
        {
            const auto cap = juce::jmin (h, 13);
            const auto bh = juce::jmin (h - cap, 24);
            control->setBounds (x, y + cap, juce::jmax (colW - 6, 0), bh);
            const auto advance = cap + bh + juce::jmin (h - cap - bh, 6);
            y += advance;
            h -= advance;
        }
        else
        {
            const auto sh = juce::jmin (h, 36);
            if (control != nullptr)
                control->setBounds (x, y, juce::jmax (juce::jmin (w - 6, 64), 0), sh);
            const auto advance = sh + juce::jmin (h - sh, 6);
            y += advance;
            h -= advance;
        }
    }
}

// Four envelope faders side by side, with 16 px left at the bottom for their captions.
inline void layoutEnvelopeFaders (juce::Rectangle<int> area, std::initializer_list<juce::Component*> faders)
{
    const auto m = juce::jmin (area.getHeight(), 6);
    const auto height = juce::jmax (area.getHeight() - m - 16, 0);
    auto x = area.getX();
    auto remaining = area.getWidth();

    for (auto* fader : faders)
    {
        const auto w = juce::jmin (remaining, 30);
        if (fader != nullptr)
            fader->setBounds (x, area.getY() + m, w, height);
        x += w;
        remaining -= w;
    }
}
} // namespace layout
