/*
 * Builds, positions and decorates the strip under the pages: an on-screen keyboard, a ribbon, two
 * octave buttons, a RIBBON_RANGE box, and the GLIDE and BEND knobs. setKeyboardBaseNote is the one
 * place that moves the keyboard's window. It clamps the base, updates the keyboard's range and
 * computer-key base, and enables or disables the octave buttons. buildKeyboardStrip calls it at
 * the end, so the starting state follows the same rules. layoutKeyboardStrip records keyboardArea,
 * and paintKeyboardStrip draws nothing until it is set.
 */
#include "editor/ZentrikAudioProcessorEditor.h"

#include "editor/look/Palette.h"
#include "processor/ZentrikAudioProcessor.h"

namespace
{
// The base note is clamped to 12..84, so the top shown key is at most 84 + 36 = 120.
constexpr int lowestBaseNote = 12;
constexpr int highestBaseNote = 84;
constexpr int shownKeys = 36; // three octaves, plus the top C
// From C to the C three octaves up there are 22 white keys, so each key's width is the keyboard's
// width divided by 22.
constexpr int whiteKeysShown = 22;
} // namespace

void ZentrikAudioProcessorEditor::buildKeyboardStrip()
{
    keyboard.setScrollButtonsVisible (false);
    keyboard.setVelocity (0.8f, true);
    keyboard.setOctaveForMiddleC (4);
    keyboard.setColour (juce::MidiKeyboardComponent::whiteNoteColourId, juce::Colour (0xffefece4));
    keyboard.setColour (juce::MidiKeyboardComponent::blackNoteColourId, juce::Colour (0xff111112));
    keyboard.setColour (juce::MidiKeyboardComponent::keySeparatorLineColourId, juce::Colour (0xff77777a));
    keyboard.setColour (juce::MidiKeyboardComponent::keyDownOverlayColourId, juce::Colour (0xccec7a22));
    keyboard.setColour (juce::MidiKeyboardComponent::mouseOverKeyOverlayColourId, juce::Colour (0x30ec7a22));
    keyboard.setColour (juce::MidiKeyboardComponent::shadowColourId, juce::Colour (0x50000000));
    addAndMakeVisible (keyboard);
    addAndMakeVisible (ribbon);

    keyboardOctaveDownButton.onClick = [this] { keyboardOctaveDownClicked(); };
    keyboardOctaveUpButton.onClick = [this] { keyboardOctaveUpClicked(); };
    addAndMakeVisible (keyboardOctaveDownButton);
    addAndMakeVisible (keyboardOctaveUpButton);

    fillChoiceBoxFromParameter (ribbonRangeBox, "RIBBON_RANGE");
    // The box is filled with choices before the attachment is made, so the attachment has items to
    // select.
    ribbonRangeAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (
        processor.parameters, "RIBBON_RANGE", ribbonRangeBox);
    addAndMakeVisible (ribbonRangeBox);

    // Sends the stored base note through the same clamp and updates the buttons.
    setKeyboardBaseNote (keyboardBaseNote);
}

void ZentrikAudioProcessorEditor::setKeyboardBaseNote (int note)
{
    // A request for 96 becomes 84. The computer-key base below rounds up to a multiple of 12, so
    // base 50 gives (61 / 12) × 12 = 60.
    const auto base = juce::jlimit (lowestBaseNote, highestBaseNote, note);
    keyboardBaseNote = base;

    // The range includes base + 36, which makes 37 keys.
    keyboard.setAvailableRange (base, base + shownKeys);
    keyboard.setLowestVisibleKey (base);
    // The computer keys ("a" = C) play from the lowest C the strip shows, so they sound the keys
    // on screen. A key held meanwhile keeps the note it started.
    keyboard.setComputerKeyBaseNote ((base + 11) / 12 * 12);

    // Each octave button is disabled once the base reaches its limit.
    keyboardOctaveDownButton.setEnabled (base > lowestBaseNote);
    keyboardOctaveUpButton.setEnabled (base < highestBaseNote);
    repaint();
}

void ZentrikAudioProcessorEditor::layoutKeyboardStrip (juce::Rectangle<int> area)
{
    // The strip is at most 150 px tall. t is its top row and r is the height below it.
    const juce::Rectangle<int> strip (area.getX(), area.getY(), area.getWidth(), juce::jmin (area.getHeight(), 150));
    keyboardArea = strip;

    // The left column is up to 124 px wide and holds the two octave buttons, each up to 58 px,
    // with a gap of up to 8 px.
    const auto lw = juce::jmin (strip.getWidth(), 124);
    const auto t = juce::jmin (strip.getHeight(), 26);
    const auto r = strip.getHeight() - t;

    const auto b1 = juce::jmin (lw, 58);
    keyboardOctaveDownButton.setBounds (strip.getX(), strip.getY(), b1, t);
    const auto g = juce::jmin (lw - b1, 8);
    keyboardOctaveUpButton.setBounds (strip.getX() + b1 + g, strip.getY(), juce::jmin (lw - b1 - g, 58), t);

    const auto k = juce::jmin (r, 28);
    const auto cap = juce::jmin (r - k, 13);
    // Below the top row come a 28 px band and the 13 px where paintKeyboardStrip draws "RIBBON
    // RANGE". The box then gets up to 24 px at a fixed width of 116 px.
    ribbonRangeBox.setBounds (strip.getX(), strip.getY() + t + k + cap, 116, juce::jmin (r - k - cap, 24));

    auto x = strip.getX() + lw;
    auto remaining = strip.getWidth() - lw;
    const auto knobGap = juce::jmin (remaining, 10);
    x += knobGap;
    remaining -= knobGap;
    const auto column = juce::jmin (remaining, 104);
    // findControl may return null, and a missing knob is skipped. The two knobs are 48 px squares,
    // 62 px apart vertically.
    if (auto* glide = findControl ("GLIDE"))
        glide->setBounds (x + 2, strip.getY() + 4, 48, 48);
    if (auto* bend = findControl ("BEND"))
        bend->setBounds (x + 2, strip.getY() + 66, 48, 48);
    x += column;
    remaining -= column;

    const auto ribbonGap = juce::jmin (remaining, 16);
    x += ribbonGap + 5;
    remaining -= ribbonGap;
    const auto width = juce::jmax (remaining - 10, 0);

    // The ribbon and the keyboard share the same x and width, with the ribbon in the top row and
    // the keys below it.
    ribbon.setBounds (x, strip.getY(), width, t);
    const auto keyGap = juce::jmin (r, 8);
    keyboard.setBounds (juce::Rectangle<int> (x, strip.getY() + t + keyGap, width, r - keyGap).withTrimmedBottom (4));
    // The key width is set from the new size, then the lowest key is set again so the window still
    // starts at keyboardBaseNote.
    keyboard.setKeyWidth ((float) keyboard.getWidth() / (float) whiteKeysShown);
    keyboard.setLowestVisibleKey (keyboardBaseNote);
}

void ZentrikAudioProcessorEditor::paintKeyboardStrip (juce::Graphics& g)
{
    // Nothing is drawn before the first layout has set keyboardArea.
    if (keyboardArea.isEmpty())
        return;

    const auto kb = keyboard.getBounds();
    g.setColour (juce::Colour (0xff0b0b0c));
    // A dark frame 5 px wider than the keyboard on every side.
    g.fillRoundedRectangle ((float) kb.getX() - 5.0f, (float) kb.getY() - 5.0f,
                            (float) juce::jmax (kb.getWidth() + 10, 0), (float) juce::jmax (kb.getHeight() + 10, 0), 3.0f);

    const auto down = keyboardOctaveDownButton.getBounds();
    const auto up = keyboardOctaveUpButton.getBounds();
    g.setColour (uiTextColour);
    g.setFont (juce::Font (13.0f, juce::Font::bold));
    // For example, base 48 reads "C3 - C6" under the octave buttons.
    g.drawText (noteRangeText (keyboardBaseNote, shownKeys),
                down.getX(), down.getBottom() + 3, up.getRight() - down.getX(), 18, juce::Justification::centred);

    const auto box = ribbonRangeBox.getBounds();
    g.setColour (uiGrey);
    g.setFont (juce::Font (9.5f, juce::Font::bold));
    g.drawText ("RIBBON RANGE", box.getX(), box.getY() - 13, box.getWidth(), 12, juce::Justification::left);
}
