/*
 * Runs the editor's timer tick, switches the oscillator the SYNTH page edits, and enables or
 * disables controls that depend on other parameters. Each tick polls the keyboard focus, the
 * on-screen keyboard and the ribbon, then refreshes only the page now shown (0 SYNTH, 1 SEQ /
 * MOTION, 2 ARP), and finally checks the preset list. Last-seen values kept in editor members let
 * most of this repaint only when something changed. Selecting an oscillator rebinds every
 * oscillator control to that layer's parameters and then re-runs the page visibility and
 * dependency updates.
 */
#include "editor/ZentrikAudioProcessorEditor.h"
#include "editor/ParameterValues.h"

#include "engine/parameters/ParameterIds.h"
#include "processor/ZentrikAudioProcessor.h"

#include <cmath>

namespace
{
constexpr int chordMode = 14;
constexpr int stepDegrees = 1;

// An ID the tree does not know reads as 0, the same as an off switch or a first choice.
float rawValue (juce::AudioProcessorValueTreeState& tree, const juce::String& id)
{
    if (auto* value = tree.getRawParameterValue (id))
        return value->load();
    return 0.0f;
}

// A NaN counts as a change, so the comparison is written to be true for it.
bool changed (float now, float before)
{
    // A difference below 0.0001 counts as unchanged: 0.50004 against 0.5 gives false.
    return ! (std::abs (now - before) < 0.0001f);
}
} // namespace

void ZentrikAudioProcessorEditor::timerCallback()
{
    auto& tree = processor.parameters;

    // These run whatever page is shown, so the ribbon is repainted and let go on every tick.
    keyFocus.poll();
    keyboard.releaseKeysLetGoElsewhere();
    ribbon.releaseIfMouseUp();
    ribbon.repaint();

    // Values tracked for a hidden page keep their last state and are compared again once that page
    // shows.
    if (currentPage == 0)
    {
        if (waveScope.waveValue != nullptr)
        {
            // The wave is compared as a whole index; shape and pulse width, read as 0 when absent,
            // go through changed().
            const auto w = truncatedValue (waveScope.waveValue->load());
            const auto s = waveScope.shapeValue != nullptr ? waveScope.shapeValue->load() : 0.0f;
            const auto p = waveScope.pulseWidthValue != nullptr ? waveScope.pulseWidthValue->load() : 0.0f;

            if (w != waveScope.lastWave || changed (s, waveScope.lastShape) || changed (p, waveScope.lastPulseWidth))
            {
                waveScope.lastWave = w;
                waveScope.lastShape = s;
                waveScope.lastPulseWidth = p;
                waveScope.repaint();
                repaint(); // the SHAPE caption follows the waveform
            }
        }

        updateOscillatorDependents();
        oscSelector.repaint();
    }
    else if (currentPage == 2)
    {
        const auto play = truncatedValue (rawValue (tree, "ARP_PLAY"));
        if (play != lastArpPlay)
        {
            // lastArpPlay starts at -1, so the first tick only records the value; later, entering
            // stepDegrees moves the view to value tab 1 and leaving it to tab 0, and only when the
            // tab does not already match.
            if (lastArpPlay >= 0 && (play == stepDegrees) != (arpPatternView.valueTab == 1))
            {
                arpPatternView.valueTab = play == stepDegrees ? 1 : 0;
                arpPatternView.repaint();
            }
            lastArpPlay = play;
            repaint();
        }

        // These four are disabled while play equals stepDegrees.
        for (auto id : { "ARP_MODE", "ARP_OCT", "ARP_RUN", "ARP_RESTART" })
            setControlEnabled (findArpControl (id), play != stepDegrees);

        const bool restart = rawValue (tree, "ARP_RESTART") > 0.5f;
        // All three terms are even, so bit 0 is free for the restart flag. Example: length 8, pool
        // 3, play 1 with restart on gives 16 + 3000 + 100000 = 103016, then 103017. The initial -1
        // never matches, so the first tick repaints.
        auto key = truncatedValue (rawValue (tree, "ARP_LEN")) * 2 + processor.arpEngine.poolSize.load() * 1000 + play * 100000;
        if (restart)
            key |= 1;
        if (key != lastArpHelpKey)
        {
            lastArpHelpKey = key;
            repaint (arpHelpArea);
        }

        // -1 while the arpeggiator is off, so no step shows as playing.
        const auto step = rawValue (tree, "ARP_ON") > 0.5f ? processor.arpEngine.currentStep.load() : -1;
        // The pattern changes behind the view's back too (automation, program changes).
        const auto patternChanged = arpPatternView.pollParameterChanges();
        if (step != arpPatternView.playStep || patternChanged)
        {
            arpPatternView.playStep = step;
            arpPatternView.repaint();
        }

        // Strum is enabled only when the mode equals chordMode.
        setControlEnabled (findArpControl ("ARP_STRUM"), truncatedValue (rawValue (tree, "ARP_MODE")) == chordMode);

        // Source 1 enables the scale, 2 the chord, and any non-zero source the root/top control.
        const auto source = truncatedValue (rawValue (tree, "ARP_SOURCE"));
        setControlEnabled (findArpControl ("ARP_SCALE"), source == 1);
        setControlEnabled (findArpControl ("ARP_CHORD"), source == 2);
        setControlEnabled (findArpControl ("ARP_ROOTTOP"), source != 0);
        setControlEnabled (findArpControl ("ARP_VEL"), truncatedValue (rawValue (tree, "ARP_VELMODE")) == 0);
    }
    else if (currentPage == 1)
    {
        const auto step = processor.currentStep.load();
        if (step != seqGrid.playStep)
        {
            seqGrid.playStep = step;
            seqGrid.repaint();
        }

        // Lanes share two counters by parity: lanes 0 and 2 read laneStep[0], lanes 1 and 3
        // laneStep[1]. The lanes repaint on every tick, changed or not.
        for (size_t i = 0; i < motionLanes.size(); ++i)
        {
            motionLanes[i]->playStep = processor.voiceShared.laneStep[i % 2].load();
            motionLanes[i]->repaint();
        }
    }

    // Only the count is compared here; the list is rebuilt whenever it differs from what was last
    // shown.
    if ((juce::uint64) processor.userPresets.getPresets().size() != shownUserPresetCount)
        rebuildPresetList();

    showSelectedPreset();
}

void ZentrikAudioProcessorEditor::selectOscillator (int index)
{
    // Out-of-range indices clamp to 0..2; layers are one-based, so oscillator 0 edits layer 1.
    const auto o = juce::jlimit (0, 2, index);
    selectedOscillator = o;
    oscSelector.selected = o;
    oscSelector.repaint();

    const auto layer = o + 1;
    auto& tree = processor.parameters;

    // The old binding always goes before the new one, so no control is ever bound to two layers.
    for (auto& record : oscKnobs)
    {
        record.attachment.reset();
        const auto id = makeLayerParamId (layer, record.paramId);
        // A control whose layer lacks that parameter stays unbound, and setPage then keeps it
        // hidden.
        if (tree.getParameter (id) != nullptr)
        {
            record.attachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (tree, id, *record.slider);
            setKnobDefaultAndTooltip (*record.slider, id);
        }
    }

    for (auto& record : oscChoices)
    {
        record.attachment.reset();
        const auto id = makeLayerParamId (layer, record.paramId);
        if (tree.getParameter (id) != nullptr)
            record.attachment = std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (tree, id, *record.box);
    }

    for (auto& record : oscToggles)
    {
        record.attachment.reset();
        const auto id = makeLayerParamId (layer, record.paramId);
        if (tree.getParameter (id) != nullptr)
            record.attachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (tree, id, *record.button);
    }

    waveScope.setOscillator (tree, layer);
    // Reapplies visibility, since which oscillator controls are bound may have changed.
    setPage (currentPage);
    updateOscillatorDependents();
    repaint();
}

void ZentrikAudioProcessorEditor::updateOscillatorDependents()
{
    auto& tree = processor.parameters;
    const auto layer = selectedOscillator + 1;

    // Only layers 2 and 3 can be routed; layer 1 never is.
    const bool routed = layer > 1 && truncatedValue (rawValue (tree, makeLayerParamId (layer, "ROUTE"))) == 1;
    if (routed != routeNoteVisible)
    {
        routeNoteVisible = routed;
        repaint();
    }

    if (routeNote.oscillatorNumber != layer)
    {
        routeNote.oscillatorNumber = layer;
        routeNote.repaint();
    }
    // The note shows only on the SYNTH page.
    routeNote.setVisible (currentPage == 0 && routed);

    const auto& filterEnvIds = getLayerFilterEnvIds();
    // Filter-envelope controls are disabled while the layer is routed.
    for (auto& record : oscKnobs)
        if (filterEnvIds.contains (record.paramId))
            setControlEnabled (record.slider.get(), ! routed);
    for (auto& record : oscChoices)
        if (filterEnvIds.contains (record.paramId))
            setControlEnabled (record.box.get(), ! routed);

    const bool lfoSync = rawValue (tree, makeLayerParamId (layer, "LFO_SYNC")) > 0.5f;
    // Exactly one of rate and division is enabled, depending on sync; the phaser below follows the
    // same rule.
    setControlEnabled (findOscControl ("LFO_RATE"), ! lfoSync);
    setControlEnabled (findOscControl ("LFO_DIV"), lfoSync);

    const bool phaserSync = rawValue (tree, "PH_SYNC") > 0.5f;
    setControlEnabled (findControl ("PH_RATE"), ! phaserSync);
    setControlEnabled (findControl ("PH_DIV"), phaserSync);
}

void ZentrikAudioProcessorEditor::setControlEnabled (juce::Component* control, bool enabled)
{
    // Null and unchanged controls return early, so repeated ticks repaint nothing.
    if (control == nullptr || control->isEnabled() == enabled)
        return;

    control->setEnabled (enabled);
    // A knob's caption sits under it, a box's above it and reaching past its right edge.
    repaint (control->getBounds().expanded (30, 14));
}

juce::String ZentrikAudioProcessorEditor::shapeCaptionForWave (int waveIndex)
{
    // Several indices share a caption; any index not listed, negative ones included, reads
    // "SHAPE".
    switch (waveIndex)
    {
        case 5:  return "SLOPE";
        case 6:  return "WIDTH";
        case 7: case 8: case 9: return "DCW";
        case 10: case 11: return "RESO";
        case 12: case 13: return "INDEX";
        case 14: return "WAVE";
        case 15: return "DRAWBAR";
        case 16: return "VOWEL";
        case 17: return "STEPS";
        default: return "SHAPE";
    }
}

juce::String ZentrikAudioProcessorEditor::getShapeKnobLabel() const
{
    // Reads the WAVE parameter of the selected layer.
    return shapeCaptionForWave (truncatedValue (rawValue (processor.parameters, makeLayerParamId (selectedOscillator + 1, "WAVE"))));
}
