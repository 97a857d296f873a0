/*
 * Drives the editor through host-style parameter writes and selection or page calls, then checks
 * which controls are bound, shown and enabled. Selecting an oscillator rebinds the per-oscillator
 * knobs, choices and toggles to that layer's parameters. Routing a layer shows a note and disables
 * its filter and envelope controls. Other enable rules, play positions and the wave scope catch up
 * on tick(), and only while their page is shown. The last test writes NaN straight into the live
 * values and checks that every page still draws and reads them as the first choice.
 */
#include "support/EditorTestHelpers.h"

#include "editor/ParameterValues.h"
#include "engine/parameters/ParameterIds.h"

#include <limits>

using editortest::EditorFixture;
using editortest::setFromHost;
using editortest::valueOf;

namespace
{
// The controls a routed oscillator disables but keeps visible: its filter, its filter envelope and
// its amp envelope.
const char* const filterEnvKeys[] = { "osc:FLT_MODE", "osc:CUTOFF", "osc:RESO", "osc:DRIVE", "osc:FENV_AMT",
                                      "osc:KEYTRK", "osc:F_ATTACK", "osc:F_DECAY", "osc:F_SUSTAIN",
                                      "osc:F_RELEASE", "osc:ATTACK", "osc:DECAY", "osc:SUSTAIN", "osc:RELEASE" };
} // namespace

using EditorOscillatorTest = EditorFixture;

// After each selection a per-oscillator control edits its own layer's parameter and no other.
TEST_F (EditorOscillatorTest, SelectionRebindsEveryPerOscillatorControl)
{
    // Parameter layers are numbered 1 to 3 while selectOscillator takes 0 to 2. The order goes up,
    // back down to 1, and returns to 3, so a rebinding that only works in one direction or from a
    // fresh editor would fail.
    for (int layer : { 2, 3, 1, 3 })
    {
        editor->selectOscillator (layer - 1);
        EXPECT_EQ (editor->oscSelector.selected, layer - 1);
        // A pointer comparison: the scope must read the selected layer's own live WAVE value.
        EXPECT_EQ (editor->waveScope.waveValue, processor.parameters.getRawParameterValue (makeLayerParamId (layer, "WAVE")));

        for (auto& record : editor->oscKnobs)
        {
            SCOPED_TRACE (record.paramId + " layer " + juce::String (layer));
            ASSERT_NE (record.attachment, nullptr);
            auto& slider = *record.slider;
            // Indexed by layer number 1 to 3, so slot 0 stays unused.
            float before[4] {};
            for (int other = 1; other <= 3; ++other)
                before[other] = valueOf (processor, makeLayerParamId (other, record.paramId));

            // Moves the knob to whichever end it is not at, so the value always changes, even when
            // it already sits at the maximum.
            slider.setValue (slider.getValue() == slider.getMaximum() ? slider.getMinimum() : slider.getMaximum(),
                             juce::sendNotificationSync);
            for (int other = 1; other <= 3; ++other)
            {
                const auto id = makeLayerParamId (other, record.paramId);
                if (other == layer)
                    EXPECT_NEAR (valueOf (processor, id), slider.getValue(), 1.0e-3) << id;
                else
                    EXPECT_EQ (valueOf (processor, id), before[other]) << id << " moved with another layer's knob";
            }
            // The tooltip comes from the bound layer's parameter name, so it changes with the
            // selection as well.
            EXPECT_EQ (slider.getTooltip(),
                       editortest::parameter (processor, makeLayerParamId (layer, record.paramId)).getName (64)
                           + " (double-click: default value)");
        }

        // Every choice is bound on layers 2 and 3; on layer 1 only ROUTE is left unbound, and its
        // control is hidden.
        for (auto& record : editor->oscChoices)
            EXPECT_EQ (record.attachment != nullptr, layer > 1 || record.paramId != "ROUTE") << record.paramId;
        EXPECT_EQ (control ("osc:ROUTE")->isVisible(), layer > 1);
    }
}

TEST_F (EditorOscillatorTest, RoutedOscillatorShowsTheNoteAndDisablesItsFilterAndEnvelopes)
{
    // Routing is switched on for oscillator 2 before it is selected, so the note must appear as
    // part of the selection.
    setFromHost (processor, "O2_ROUTE", 1.0f);
    editor->selectOscillator (1);
    EXPECT_TRUE (editor->routeNote.isVisible());
    EXPECT_EQ (editor->routeNote.getHeadline(), "OSC 2 uses the FILTER and ENVELOPES of OSC 1");
    for (const juce::String key : filterEnvKeys)
    {
        EXPECT_FALSE (control (key)->isEnabled()) << key;
        EXPECT_TRUE (control (key)->isVisible()) << key;
    }
    EXPECT_TRUE (control ("osc:LFO_SYNC")->isEnabled());

    // The note belongs to the synth page: it hides on another page and comes back with the synth
    // page.
    editor->setPage (1);
    EXPECT_FALSE (editor->routeNote.isVisible());
    editor->setPage (0);
    EXPECT_TRUE (editor->routeNote.isVisible());

    editor->selectOscillator (0);
    EXPECT_FALSE (editor->routeNote.isVisible());
    EXPECT_FALSE (control ("osc:ROUTE")->isVisible());
    for (const juce::String key : filterEnvKeys)
        EXPECT_TRUE (control (key)->isEnabled()) << key;

    // Once routing is switched off, the note hides and the controls enable again after a tick,
    // with no new selection.
    setFromHost (processor, "O3_ROUTE", 1.0f);
    editor->selectOscillator (2);
    EXPECT_EQ (editor->routeNote.getHeadline(), "OSC 3 uses the FILTER and ENVELOPES of OSC 1");
    setFromHost (processor, "O3_ROUTE", 0.0f);
    tick();
    EXPECT_FALSE (editor->routeNote.isVisible());
    EXPECT_TRUE (control ("osc:CUTOFF")->isEnabled());
}

// In each SYNC pair exactly one control is enabled: synced enables the division, free-running
// enables the rate.
TEST_F (EditorOscillatorTest, SyncSwitchesEnableRateOrDivision)
{
    setFromHost (processor, makeLayerParamId (1, "LFO_SYNC"), 1.0f);
    setFromHost (processor, "PH_SYNC", 1.0f);
    tick();
    EXPECT_FALSE (control ("osc:LFO_RATE")->isEnabled());
    EXPECT_TRUE (control ("osc:LFO_DIV")->isEnabled());
    EXPECT_FALSE (control ("PH_RATE")->isEnabled());
    EXPECT_TRUE (control ("PH_DIV")->isEnabled());

    // Off the SYNTH page the rules wait until it is shown again.
    editor->setPage (2);
    setFromHost (processor, "PH_SYNC", 0.0f);
    tick();
    // The page-2 change stays unapplied, so the phaser rate remains disabled until the synth page
    // is shown and ticked again.
    EXPECT_FALSE (control ("PH_RATE")->isEnabled());
    editor->setPage (0);
    tick();
    EXPECT_TRUE (control ("PH_RATE")->isEnabled());
    EXPECT_FALSE (control ("PH_DIV")->isEnabled());
}

TEST_F (EditorOscillatorTest, ShapeCaptionFollowsTheWaveform)
{
    // Wave indexes map to knob captions, several to the same one; 18 and -1 lie outside the table
    // and fall back to SHAPE.
    const std::pair<int, const char*> captions[] = {
        { 0, "SHAPE" }, { 4, "SHAPE" }, { 5, "SLOPE" }, { 6, "WIDTH" }, { 7, "DCW" }, { 9, "DCW" },
        { 10, "RESO" }, { 11, "RESO" }, { 12, "INDEX" }, { 13, "INDEX" }, { 14, "WAVE" }, { 15, "DRAWBAR" },
        { 16, "VOWEL" }, { 17, "STEPS" }, { 18, "SHAPE" }, { -1, "SHAPE" },
    };
    for (const auto& [wave, caption] : captions)
        EXPECT_EQ (ZentrikAudioProcessorEditor::shapeCaptionForWave (wave), caption) << wave;

    editor->selectOscillator (2);
    tick();
    EXPECT_EQ (editor->waveScope.lastWave, (int) valueOf (processor, "O3_WAVE"));
    // The caption follows the host value at once, while the scope only picks up the new wave on
    // the next tick.
    setFromHost (processor, "O3_WAVE", 15.0f);
    EXPECT_EQ (editor->getShapeKnobLabel(), "DRAWBAR");
    tick();
    EXPECT_EQ (editor->waveScope.lastWave, 15);

    const auto shape = editor->waveScope.lastShape;
    // Writes the live shape value directly, so the scope's own change threshold is all that
    // decides.
    editor->waveScope.shapeValue->store (shape + 0.00005f);
    tick();
    EXPECT_EQ (editor->waveScope.lastShape, shape) << "a change below 0.0001 redraws nothing";
}

TEST_F (EditorOscillatorTest, ArpPageRulesFollowTheirSettings)
{
    editor->setPage (2);
    tick();
    // No PLAY value has been seen yet.
    EXPECT_EQ (editor->lastArpPlay, 0);

    // With PLAY on, mode, octave, run and restart are disabled, and a PLAY change seen while the
    // page is open moves the pattern view to tab 1.
    setFromHost (processor, "ARP_PLAY", 1.0f);
    tick();
    for (auto key : { "arp:ARP_MODE", "arp:ARP_OCT", "arp:ARP_RUN", "arp:ARP_RESTART" })
        EXPECT_FALSE (control (key)->isEnabled()) << key;
    EXPECT_EQ (editor->arpPatternView.valueTab, 1);

    // Opening the page with PLAY already at Step Degrees leaves the tab alone.
    editor.reset();
    editor = std::make_unique<ZentrikAudioProcessorEditor> (processor);
    editor->setPage (2);
    tick();
    EXPECT_EQ (editor->arpPatternView.valueTab, 0);

    struct Case
    {
        int source;
        bool scale, chord, rootTop;
    };
    // Source 0 enables neither scale nor chord nor root/top; 1 enables scale and root/top; 2
    // enables chord and root/top.
    for (const auto& c : { Case { 0, false, false, false }, Case { 1, true, false, true }, Case { 2, false, true, true } })
    {
        setFromHost (processor, "ARP_SOURCE", (float) c.source);
        tick();
        EXPECT_EQ (control ("arp:ARP_SCALE")->isEnabled(), c.scale) << c.source;
        EXPECT_EQ (control ("arp:ARP_CHORD")->isEnabled(), c.chord) << c.source;
        EXPECT_EQ (control ("arp:ARP_ROOTTOP")->isEnabled(), c.rootTop) << c.source;
    }

    // Mode 14 enables STRUM, and velocity mode 1 disables the fixed VEL knob; both go back at 0.
    setFromHost (processor, "ARP_MODE", 14.0f);
    setFromHost (processor, "ARP_VELMODE", 1.0f);
    tick();
    EXPECT_TRUE (control ("arp:ARP_STRUM")->isEnabled());
    EXPECT_FALSE (control ("arp:ARP_VEL")->isEnabled());
    setFromHost (processor, "ARP_MODE", 0.0f);
    setFromHost (processor, "ARP_VELMODE", 0.0f);
    tick();
    EXPECT_FALSE (control ("arp:ARP_STRUM")->isEnabled());
    EXPECT_TRUE (control ("arp:ARP_VEL")->isEnabled());
}

TEST_F (EditorOscillatorTest, PlayPositionsShowOnlyWhileRunning)
{
    // The arp engine reports step 5, but the pattern view shows -1 (no step) until ARP_ON is on.
    processor.arpEngine.currentStep.store (5);
    editor->setPage (2);
    setFromHost (processor, "ARP_ON", 0.0f);
    tick();
    EXPECT_EQ (editor->arpPatternView.playStep, -1);
    setFromHost (processor, "ARP_ON", 1.0f);
    tick();
    EXPECT_EQ (editor->arpPatternView.playStep, 5);

    editor->setPage (1);
    // The sequencer grid shows -1 while the processor's step is -1, while the second motion lane
    // shows its own lane step.
    processor.currentStep.store (-1);
    processor.voiceShared.laneStep[1].store (7);
    tick();
    EXPECT_EQ (editor->seqGrid.playStep, -1);
    EXPECT_EQ (editor->motionLanes[1]->playStep, 7);
    processor.currentStep.store (3);
    tick();
    EXPECT_EQ (editor->seqGrid.playStep, 3);
}

TEST_F (EditorOscillatorTest, PresetBoxFollowsTheSelectedPresetWithoutLoading)
{
    // Id 0 leaves the box with nothing selected, so it shows its placeholder text, and the test
    // loads no preset.
    processor.selectedPresetId.store (0);
    tick();
    EXPECT_EQ (editor->presetBox.getSelectedId(), 0);
    EXPECT_EQ (editor->presetBox.getTextWhenNothingSelected(), "(unsaved sound)");
}

// Values that are not numbers (damaged automation written straight into the live values) read as
// the first choice everywhere the editor shows or tests them, on every page.
TEST_F (EditorOscillatorTest, NonFiniteLiveValuesAreShownAsTheFirstChoice)
{
    // These values bypass the host path, so no parameter range clamps the NaN before the editor
    // reads it.
    for (auto id : { "WAVE1", "SHAPE1", "PW", "ARP_PLAY", "ARP_LEN", "ARP_MODE", "ARP_SOURCE", "ARP_VELMODE",
                     "O2_ROUTE", "O2_LFO_SYNC", "PH_SYNC", "RIBBON_RANGE" })
        processor.parameters.getRawParameterValue (id)->store (std::numeric_limits<float>::quiet_NaN());

    for (int page : { 0, 1, 2 })
    {
        editor->setPage (page);
        // On the synth page oscillator 2 is selected so its NaN route and sync values are read,
        // while the other pages use oscillator 1.
        editor->selectOscillator (page == 0 ? 1 : 0);
        tick();
        // Drawing each page must complete at the full width even with NaN inputs.
        const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
        EXPECT_EQ (image.getWidth(), 1436);
    }
    EXPECT_EQ (editor->getShapeKnobLabel(), "SHAPE");
    EXPECT_FALSE (editor->routeNoteVisible);
    // A truncated NaN must yield the first wave family's label.
    EXPECT_EQ (WaveScope::getFamilyLabel (truncatedValue (std::numeric_limits<float>::quiet_NaN())), "Analog");
}
