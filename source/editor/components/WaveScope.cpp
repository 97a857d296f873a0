/*
 * Draws two cycles of an oscillator's waveform and a label beneath them, reading wave, shape and
 * pulse width straight from the raw parameter atomics that setOscillator binds. Painting draws
 * nothing until a wave value is bound, and a missing shape or pulse-width value falls back to 0
 * and 0.5. Each point of the curve comes from computeWaveSample, so the picture follows the same
 * sample function the engine uses.
 */
#include "editor/components/WaveScope.h"
#include "editor/ParameterValues.h"

#include "editor/look/Palette.h"
#include "engine/oscillators/Waveforms.h"
#include "engine/parameters/ParameterIds.h"

#include <cmath>

void WaveScope::setOscillator (juce::AudioProcessorValueTreeState& tree, int oscillatorNumber)
{
    waveValue = tree.getRawParameterValue (makeLayerParamId (oscillatorNumber, "WAVE"));
    shapeValue = tree.getRawParameterValue (makeLayerParamId (oscillatorNumber, "SHAPE"));
    pulseWidthValue = tree.getRawParameterValue (makeLayerParamId (oscillatorNumber, "PW"));
    // Forgets the wave index seen for the previously bound oscillator, so the timer's next
    // comparison is not made against it.
    lastWave = -1;
    repaint();
}

juce::String WaveScope::getFamilyLabel (int waveIndex)
{
    // Any index not listed, including one out of range, gets the default label.
    switch (waveIndex)
    {
        case 2:  return "JP-8000";
        case 5:  return "Minimoog";
        case 6:  return "Juno-106";
        case 7: case 8: case 9: case 10: case 11: return "CZ-101";
        case 12: case 13: return "DX7";
        case 14: return "PPG Wave";
        case 15: return "Organ";
        case 16: return "Vox";
        case 17: return "NES";
        default: return "Analog";
    }
}

void WaveScope::paint (juce::Graphics& g)
{
    if (waveValue == nullptr)
        return;

    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    g.setColour (juce::Colour (0xff050c08));
    g.fillRoundedRectangle (0.0f, 0.0f, w, h, 3.0f);
    g.setColour (juce::Colour (0xff3a3c41));
    g.drawRoundedRectangle (0.5f, 0.5f, juce::jmax (w - 1.0f, 0.0f), juce::jmax (h - 1.0f, 0.0f), 3.0f, 1.0f);

    // The bottom strip of height l, at most 13 px, holds the label, and v is the plot height above
    // it; with h = 60, l = 13 and v = 47.
    const auto l = juce::jmin (h, 13.0f);
    const auto v = h - l;

    g.setColour (juce::Colour (0xff12261a));
    // Three vertical guides at quarter widths and one horizontal line at mid-height mark the plot
    // area.
    for (int i = 1; i <= 3; ++i)
        g.fillRect ((float) i * w * 0.25f, 3.0f, 1.0f, v - 6.0f);
    g.fillRect (3.0f, v * 0.5f, w - 6.0f, 1.0f);

    const auto wave = truncatedValue (waveValue->load());
    const auto shape = shapeValue != nullptr ? shapeValue->load() : 0.0f;
    const auto pulseWidth = pulseWidthValue != nullptr ? pulseWidthValue->load() : 0.5f;
    // c segments span the width minus a 3 px inset on each side; with w = 100, c = 94 and 95
    // points are drawn.
    const auto c = (int) w - 6;

    if (c > 0)
    {
        juce::Path curve;
        for (int i = 0; i <= c; ++i)
        {
            // Phase runs from 0 to 2 and wraps through fmod, so two cycles fill the width; at i =
            // c/2 the phase returns to 0 and the second cycle begins.
            const auto phase = std::fmod (2.0 * (double) i / (double) c, 1.0);
            const auto sample = computeWaveSample (wave, phase, 0.0, pulseWidth, shape);
            // The clamp at ±1.2 and the 0.36 scale keep the curve within 43.2 % of v from the
            // centre line, so overshooting samples stay inside the plot.
            const auto y = v * 0.5f - 0.36f * v * juce::jlimit (-1.2f, 1.2f, sample);
            if (i == 0)
                curve.startNewSubPath ((float) i + 3.0f, y);
            else
                curve.lineTo ((float) i + 3.0f, y);
        }

        // A wide translucent stroke under a thin bright one gives the trace a glow.
        g.setColour (juce::Colour (0x557cff8a));
        g.strokePath (curve, juce::PathStrokeType (3.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
        g.setColour (juce::Colour (0xff8dffa0));
        g.strokePath (curve, juce::PathStrokeType (1.3f));
    }

    g.setColour (juce::Colour (0xff6fbf80));
    g.setFont (juce::Font (9.5f, juce::Font::bold));
    g.drawText (getFamilyLabel (wave), juce::Rectangle<float> (0.0f, v, w, l), juce::Justification::centred, true);
}
