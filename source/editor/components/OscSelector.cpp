/*
 * Draws the three oscillator rows and binds each row's ON toggle to the "ON" parameter of layers 1
 * to 3. `getRowHeight` and `getRowTop` give the same geometry to `resized`, `mouseDown` and
 * `paint`, so the toggles, the click areas and the drawn rows line up. A click inside a row
 * reports its 0-based index through `onSelect`. The waveform label is read from each layer's raw
 * "WAVE" value on each paint.
 */
#include "editor/components/OscSelector.h"
#include "editor/ParameterValues.h"

#include "editor/look/Palette.h"
#include "engine/parameters/ParameterIds.h"

OscSelector::OscSelector (juce::AudioProcessorValueTreeState& tree) : parameterTree (tree)
{
    for (int i = 0; i < 3; ++i)
    {
        auto& toggle = onToggles[(size_t) i];
        toggle.setButtonText ("ON");
        toggle.setClickingTogglesState (true);
        toggle.setColour (juce::ToggleButton::tickColourId, juce::Colour (0xffd0d3d8));
        toggle.setTooltip ("Switch oscillator " + juce::String (i + 1) + " on or off (its settings are kept)");
        addAndMakeVisible (toggle);
        // Layer numbers in parameter ids are 1-based, so row 0 binds `makeLayerParamId(1, "ON")`.
        onAttachments[(size_t) i] = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (
            parameterTree, makeLayerParamId (i + 1, "ON"), toggle);
        // Repaints so the row's dimming and label follow the toggle at once.
        toggle.onClick = [this] { repaint(); };
    }
}

OscSelector::~OscSelector()
{
    // Releases the attachments while the toggles they are bound to still exist.
    for (auto& attachment : onAttachments)
        attachment.reset();
}

void OscSelector::resized()
{
    const auto w = getWidth();
    const auto r = getRowHeight();
    // The toggle sits in a column at most 40 px wide at the right edge. For example, with a height
    // of 120 the rows are (120 - 12) / 3 = 36 px tall and start at 0, 42 and 84.
    const auto s = juce::jmin (w, 40);

    for (int i = 0; i < 3; ++i)
        onToggles[(size_t) i].setBounds (w - s + 5, getRowTop (i) + 4, juce::jmax (s - 10, 0),
                                         r < 34 ? juce::jmax (r - 8, 0) : 26);
}

void OscSelector::mouseDown (const juce::MouseEvent& event)
{
    const auto r = getRowHeight();

    for (int i = 0; i < 3; ++i)
    {
        const auto top = getRowTop (i);
        // Clicks in the 6 px gaps between rows, or outside the width, select nothing.
        if (event.x >= 0 && event.x < getWidth() && event.y >= top && event.y < top + r)
        {
            if (onSelect)
                onSelect (i);
            return;
        }
    }
}

void OscSelector::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto r = (float) getRowHeight();
    const auto names = getWaveformNames();

    for (int i = 0; i < 3; ++i)
    {
        const auto y = (float) getRowTop (i);
        const bool on = onToggles[(size_t) i].getToggleState();
        const bool isSelected = i == selected;

        g.setColour (juce::Colour (isSelected ? 0xff35291fu : 0xff26282cu));
        g.fillRoundedRectangle (0.0f, y, w, r, 3.0f);

        g.setColour (isSelected ? uiAccent : juce::Colour (0xff3c3e43));
        g.drawRoundedRectangle (1.0f, y + 1.0f, juce::jmax (w - 2.0f, 0.0f), juce::jmax (r - 2.0f, 0.0f), 3.0f,
                                isSelected ? 2.0f : 1.0f);

        // `a` is the row's text area height. The title takes up to 22 px at its top and the
        // waveform label up to 14 px at its bottom.
        const auto a = juce::jmax (r - 12.0f, 0.0f);
        // The title of a switched-off oscillator is drawn at reduced alpha.
        g.setColour (uiTextColour.withAlpha ((juce::uint8) (on ? 255 : 115)));
        g.setFont (juce::Font (17.0f, juce::Font::bold | juce::Font::italic));
        g.drawText ("OSC " + juce::String (i + 1),
                    juce::Rectangle<float> (9.0f, y + 6.0f, juce::jmax (w - 18.0f, 0.0f), juce::jmin (a, 22.0f)),
                    juce::Justification::topLeft, true);

        juce::String label ("OFF (settings kept)");
        if (on)
        {
            label = {};
            if (auto* wave = parameterTree.getRawParameterValue (makeLayerParamId (i + 1, "WAVE")))
            {
                // The raw choice value is truncated to an index into the waveform names. An index
                // outside the list leaves the label empty.
                const auto index = truncatedValue (wave->load());
                if (index >= 0 && index < names.size())
                    label = names[index].toUpperCase();
            }
        }

        const auto b = juce::jmin (a, 14.0f);
        g.setColour (uiGrey.withAlpha ((juce::uint8) (on ? 255 : 153)));
        g.setFont (juce::Font (10.0f, juce::Font::bold));
        g.drawText (label, juce::Rectangle<float> (9.0f, y + 6.0f + a - b, juce::jmax (w - 18.0f, 0.0f), b),
                    juce::Justification::bottomLeft, true);
    }
}
