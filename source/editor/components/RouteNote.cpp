/*
 * Paints a translucent panel with a headline naming `oscillatorNumber` and a one-line hint. The
 * two text lines sit just above and below the vertical centre.
 */
#include "editor/components/RouteNote.h"

#include "editor/look/Palette.h"

void RouteNote::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    g.setColour (juce::Colour (0xe0191a1d));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) w, (float) h, 4.0f);

    g.setColour (uiAccent);
    g.setFont (juce::Font (15.0f, juce::Font::bold));
    g.drawFittedText (getHeadline(), 20, (h - 24) / 2 - 14, w - 40, 24, juce::Justification::centred, 1);

    g.setColour (uiTextColour);
    g.setFont (juce::Font (12.5f));
    g.drawFittedText ("Set  FILTER + ENV  to  \"Own\"  to give it its own filter, filter envelope and amp envelope.",
                      20, (h - 20) / 2 + 14, w - 40, 20, juce::Justification::centred, 1);
}
