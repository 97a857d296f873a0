/*
 * Builds and tears down the instrument's window, keeps a fixed-size window around it, and switches
 * pages. The constructor builds the controls in a fixed order, fixes the size, binds oscillator 0,
 * shows the SYNTH page and starts a 33 ms timer, about 30 ticks a second. parentSizeChanged defers
 * fitWindowToEditor to after the resize has been handled. setPage shows each page's components and
 * keeps the three tabs in step with the page shown.
 */
#include "editor/ZentrikAudioProcessorEditor.h"

#include "editor/look/Palette.h"
#include "processor/ZentrikAudioProcessor.h"

ZentrikAudioProcessorEditor::ZentrikAudioProcessorEditor (ZentrikAudioProcessor& p)
    : juce::AudioProcessorEditor (p),
      processor (p),
      oscSelector (p.parameters),
      seqGrid (p),
      dragMidiZone (p),
      keyboard (p.keyboardState, juce::MidiKeyboardComponent::horizontalKeyboard),
      ribbon (p.parameters),
      arpPatternView (p.parameters)
{
    // Cleared again in the destructor, before the look-and-feel member is destroyed.
    setLookAndFeel (&lookAndFeel);

    addAndMakeVisible (oscSelector);
    oscSelector.onSelect = [this] (int row) { oscillatorSelected (row); };
    addAndMakeVisible (waveScope);
    synthPageComponents.push_back (&oscSelector);
    synthPageComponents.push_back (&waveScope);

    // keepControlsFromTakingKeys below walks the children present at that moment, so every build
    // call must come before it.
    buildOscillatorControls();
    buildSynthControls();
    buildMotionLaneControls();
    buildPresetBar();
    buildKeyboardStrip();
    buildSeqControls();
    buildTabs();
    buildArpPage();

    // Added hidden; setPage and updateOscillatorDependents decide when it shows.
    addChildComponent (routeNote);
    routeNote.setInterceptsMouseClicks (true, false);
    keyFocus.keepControlsFromTakingKeys();

    setSize (editorWidth, editorHeight);
    // Whoever places the editor (a host's view, the Standalone app's window) keeps it at this size.
    setResizeLimits (editorWidth, editorHeight, editorWidth, editorHeight);
    // Binding comes first: setPage shows an oscillator control only once it has an attachment.
    selectOscillator (0);
    setPage (0);
    startTimer (33);
}

ZentrikAudioProcessorEditor::~ZentrikAudioProcessorEditor()
{
    // Stopped first, so no later tick reaches members this destructor is tearing down.
    stopTimer();
    closePresetDialogs();
    // A key still held on the on-screen keyboard would otherwise sound on after the window is
    // gone: losing focus makes the keyboard let go of every key it holds.
    keyboard.focusLost (juce::Component::focusChangedDirectly);
    setLookAndFeel (nullptr);
}

void ZentrikAudioProcessorEditor::parentSizeChanged()
{
    // On Linux a window manager can resize the Standalone app's window although it is not
    // resizable: the framework's own moves of the window drop its fixed-size hints. The editor
    // keeps its size; the window gets its own back once the resize has been handled.
    auto* window = findParentComponentOfClass<juce::ResizableWindow>();
    // Nothing to do without such a window, or when that window may be resized.
    if (window == nullptr || window->isResizable())
        return;

    // The SafePointer turns the call into nothing if the editor is deleted before it runs.
    juce::MessageManager::callAsync ([safeThis = juce::Component::SafePointer<ZentrikAudioProcessorEditor> (this)]
    {
        if (safeThis != nullptr)
            safeThis->fitWindowToEditor();
    });
}

void ZentrikAudioProcessorEditor::fitWindowToEditor()
{
    auto* window = findParentComponentOfClass<juce::ResizableWindow>();
    auto* content = window != nullptr ? window->getContentComponent() : nullptr;
    // A full-screen or minimised window is left as it is.
    if (content == nullptr || window->isResizable() || window->isFullScreen() || window->isMinimised())
        return;

    // The editor's bottom-right corner in the content's coordinates; with the editor at the
    // content's origin this gives 1436 by 802.
    const auto needed = content->getLocalArea (this, getLocalBounds()).getBottomRight();
    if (content->getWidth() != needed.x || content->getHeight() != needed.y)
        window->setContentComponentSize (needed.x, needed.y);
}

void ZentrikAudioProcessorEditor::buildPresetBar()
{
    presetBox.setTextWhenNothingSelected ("(unsaved sound)");
    presetBox.setColour (juce::ComboBox::textColourId, uiRed);
    presetBox.onChange = [this] { presetChosen(); };
    addAndMakeVisible (presetBox);
    // Filled now; the timer rebuilds the list whenever the user preset count changes.
    rebuildPresetList();

    previousPresetButton.onClick = [this] { previousPresetClicked(); };
    nextPresetButton.onClick = [this] { nextPresetClicked(); };
    savePresetButton.onClick = [this] { savePresetClicked(); };
    presetMenuButton.onClick = [this] { presetMenuClicked(); };
    savePresetButton.setTooltip ("Save the current sound as a user preset");
    presetMenuButton.setTooltip ("Import, export, delete presets and packs");

    for (auto* button : { &previousPresetButton, &nextPresetButton, &savePresetButton, &presetMenuButton })
        addAndMakeVisible (button);
}

void ZentrikAudioProcessorEditor::buildTabs()
{
    for (auto* tab : { &synthTab, &arpTab, &seqTab })
    {
        tab->setClickingTogglesState (true);
        // The shared radio group keeps exactly one tab toggled on.
        tab->setRadioGroupId (74);
        addAndMakeVisible (tab);
    }

    // No notification is sent, so building the tabs runs no click handler.
    synthTab.setToggleState (true, juce::dontSendNotification);
    synthTab.onClick = [this] { synthTabClicked(); };
    arpTab.onClick = [this] { arpTabClicked(); };
    seqTab.onClick = [this] { seqTabClicked(); };
}

void ZentrikAudioProcessorEditor::setPage (int page)
{
    // Out-of-range pages clamp to 0..2: 0 SYNTH, 1 SEQ / MOTION, 2 ARP.
    const auto p = juce::jlimit (0, 2, page);
    currentPage = p;

    for (auto* component : synthPageComponents)
        component->setVisible (p == 0);

    // Oscillator controls show only when bound to the selected layer.
    for (auto& record : oscKnobs)
        record.slider->setVisible (p == 0 && record.attachment != nullptr);
    for (auto& record : oscChoices)
        record.box->setVisible (p == 0 && record.attachment != nullptr);
    for (auto& record : oscToggles)
        record.button->setVisible (p == 0 && record.attachment != nullptr);

    for (auto* component : seqPageComponents)
        component->setVisible (p == 1);
    for (auto* component : arpPageComponents)
        component->setVisible (p == 2);

    routeNote.setVisible (p == 0 && routeNoteVisible);

    // No notification is sent, so setting the tabs here never calls the click handlers, which
    // would call setPage again.
    synthTab.setToggleState (p == 0, juce::dontSendNotification);
    arpTab.setToggleState (p == 2, juce::dontSendNotification);
    seqTab.setToggleState (p == 1, juce::dontSendNotification);

    repaint();
}
