#pragma once

// Mouse events made by hand, so the editor's components can be driven headless through their own
// handlers.
#include <juce_gui_basics/juce_gui_basics.h>

namespace mousetest
{
inline const juce::ModifierKeys leftButton { juce::ModifierKeys::leftButtonModifier };
inline const juce::ModifierKeys rightButton { juce::ModifierKeys::rightButtonModifier };

// An event at `position` in `component`'s coordinates, for a press that began at `downPosition`.
inline juce::MouseEvent event (juce::Component& component, juce::Point<float> position,
                               juce::Point<float> downPosition, juce::ModifierKeys mods = leftButton,
                               int clicks = 1)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods,
                             juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f,
                             &component, &component, now, downPosition, now, clicks,
                             position != downPosition);
}

inline juce::MouseEvent press (juce::Component& component, juce::Point<float> position,
                               juce::ModifierKeys mods = leftButton)
{
    return event (component, position, position, mods);
}

// The colour of one pixel of a component as it paints itself.
inline juce::Colour pixelAt (juce::Component& component, int x, int y)
{
    const auto image = component.createComponentSnapshot (component.getLocalBounds(), false, 1.0f);
    return image.getPixelAt (x, y);
}
} // namespace mousetest
