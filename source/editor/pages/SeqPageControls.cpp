/*
 * Builds the sequencer page: two motion lanes, each a row of parameter controls plus a lane view,
 * and the step sequencer's boxes, buttons and gate knob. The parameter-backed controls are bound
 * to the processor's parameters through attachments. Each component created here is added with
 * addChildComponent, so it starts invisible, and is pushed into seqPageComponents so the page can
 * show or hide it along with the rest.
 */
#include "editor/ZentrikAudioProcessorEditor.h"

#include "editor/look/ControlColours.h"
#include "editor/look/Palette.h"
#include "processor/ZentrikAudioProcessor.h"

void ZentrikAudioProcessorEditor::buildMotionLaneControls()
{
    for (const auto lane : { 'A', 'B' })
    {
        // Lane 'A' gives the prefix "MA_", so its parameter ids read "MA_DEST", "MA_RATE" and so
        // on; lane 'B' gives "MB_".
        const auto prefix = juce::String ("M") + lane + "_";
        const auto colour = lane == 'A' ? controlTeal : uiYellow;

        using K = ControlRow::Kind;
        addControlRows (seqPageComponents, {}, {
            { K::choice, prefix + "DEST", "DESTINATION" },
            { K::choice, prefix + "RATE", "STEP RATE" },
            { K::choice, prefix + "MODE", "MODE" },
            { K::knob, prefix + "AMT", "AMOUNT", colour },
            { K::knob, prefix + "SMOOTH", "SMOOTH", colour },
            { K::knob, prefix + "LEN", "LENGTH", colour },
        });

        // The lane view gets the same prefix and colour as its control row. motionLanes owns it,
        // while seqPageComponents keeps only a raw pointer to it.
        motionLanes.push_back (std::make_unique<MotionLaneView> (processor.parameters, prefix, colour));
        addChildComponent (*motionLanes.back());
        seqPageComponents.push_back (motionLanes.back().get());
    }
}

void ZentrikAudioProcessorEditor::buildSeqControls()
{
    // The boxes are filled from their parameters' choices before the attachments below are made,
    // so each attachment finds the items it selects.
    fillChoiceBoxFromParameter (seqModeBox, "SEQ_MODE");
    fillChoiceBoxFromParameter (seqLengthBox, "SEQ_LEN");
    fillChoiceBoxFromParameter (seqRateBox, "SEQ_RATE");

    seqOnButton.setClickingTogglesState (true);
    seqOnButton.setColour (juce::ToggleButton::tickColourId, controlTeal);
    seqOnAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (processor.parameters,
                                                                                              "SEQ_ON", seqOnButton);
    using BoxAttachment = juce::AudioProcessorValueTreeState::ComboBoxAttachment;
    seqModeAttachment = std::make_unique<BoxAttachment> (processor.parameters, "SEQ_MODE", seqModeBox);
    seqLengthAttachment = std::make_unique<BoxAttachment> (processor.parameters, "SEQ_LEN", seqLengthBox);
    seqRateAttachment = std::make_unique<BoxAttachment> (processor.parameters, "SEQ_RATE", seqRateBox);

    seqGateSlider.setColour (juce::Slider::rotarySliderFillColourId, controlTeal);
    seqGateSlider.setPopupDisplayEnabled (true, true, this, 2000);
    seqGateAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (
        processor.parameters, "SEQ_GATE", seqGateSlider);
    seqGateSlider.setDoubleClickReturnValue (false, 0.0); // the attachment's default reset is not wanted here

    // The range box is not a parameter: its item ids equal the octave count, so the processor's
    // stored gridOctaves value selects the matching item directly.
    gridRangeBox.addItem ("3 Octaves", 3);
    gridRangeBox.addItem ("4 Octaves", 4);
    gridRangeBox.setSelectedId (processor.gridOctaves.load(), juce::dontSendNotification);

    gridRangeBox.onChange = [this] { gridRangeChanged(); };
    seqLengthBox.onChange = [this] { seqLengthChanged(); };
    seqRateBox.onChange = [this] { seqRateChanged(); };
    gridOctaveDownButton.onClick = [this] { gridOctaveDownClicked(); };
    gridOctaveUpButton.onClick = [this] { gridOctaveUpClicked(); };
    seqClearButton.onClick = [this] { seqClearClicked(); };
    seqRandomButton.onClick = [this] { seqRandomClicked(); };
    seqRotateLeftButton.onClick = [this] { seqRotateLeftClicked(); };
    seqRotateRightButton.onClick = [this] { seqRotateRightClicked(); };
    saveMidiButton.onClick = [this] { saveMidiClicked(); };

    // This list holds only the components owned as editor members; each one is added hidden and
    // also recorded for the page.
    seqControls = { &seqGrid, &dragMidiZone, &seqOnButton, &seqModeBox, &seqLengthBox, &seqRateBox,
                    &gridRangeBox, &seqGateSlider, &gridOctaveDownButton, &gridOctaveUpButton,
                    &seqClearButton, &seqRandomButton, &seqRotateLeftButton, &seqRotateRightButton,
                    &saveMidiButton };
    for (auto* component : seqControls)
    {
        addChildComponent (component);
        seqPageComponents.push_back (component);
    }
}
