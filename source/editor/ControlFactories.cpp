/*
 * Builds the editor's widgets and binds them to the processor's parameters. addControlRows points
 * `targetPageComponents` and `controlKeyPrefix` at one page, then hands each row to addKnob,
 * addToggle or addChoice. Each of those creates the widget, attaches it to the parameter tree,
 * moves it into its owning record vector, appends it to the page's list and registers it in
 * `controlsById` under prefix plus parameter ID. The per-oscillator builders key their widgets as
 * "osc:" plus a base ID and attach no parameter here. The arpeggiator mode and rate boxes bind by
 * item ID through a ParameterAttachment, because their grouped menus list choices out of order.
 */
#include "editor/ZentrikAudioProcessorEditor.h"

#include "editor/ParameterValues.h"

#include "processor/arp/ArpTables.h"
#include "processor/ZentrikAudioProcessor.h"

#include <cmath>

namespace
{
juce::String parameterName (juce::RangedAudioParameter& parameter)
{
    // Caps the name at 64 characters.
    return parameter.getName (64);
}
} // namespace

void ZentrikAudioProcessorEditor::styleKnob (juce::Slider& slider, juce::Colour colour)
{
    slider.setColour (juce::Slider::rotarySliderFillColourId, colour);
    // The value pops up while dragging and on hover, inside the editor, and disappears after 2000
    // ms.
    slider.setPopupDisplayEnabled (true, true, this, 2000);
    addAndMakeVisible (slider);
}

juce::Slider* ZentrikAudioProcessorEditor::addKnob (const juce::String& paramId, const juce::String& label,
                                                    juce::Colour colour)
{
    auto slider = std::make_unique<juce::Slider> (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
    styleKnob (*slider, colour);
    auto attachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (processor.parameters,
                                                                                              paramId, *slider);
    setKnobDefaultAndTooltip (*slider, paramId);

    auto* widget = slider.get();
    knobs.push_back ({ std::move (slider), std::move (attachment), label, paramId });
    // Requires `targetPageComponents` to point at the page being built, which addControlRows sets
    // up.
    targetPageComponents->push_back (widget);
    // With prefix "arp:" and ID X, the key is "arp:X", which is what setArpTooltip looks up. A
    // repeated key replaces the earlier widget in the map.
    controlsById[controlKeyPrefix + paramId] = widget;
    return widget;
}

void ZentrikAudioProcessorEditor::setKnobDefaultAndTooltip (juce::Slider& slider, const juce::String& paramId)
{
    auto* parameter = processor.parameters.getParameter (paramId);
    // For an unknown ID the slider gets no double-click default and no tooltip.
    if (parameter == nullptr)
        return;

    const auto& range = parameter->getNormalisableRange();
    const auto normalised = juce::jlimit (0.0f, 1.0f, parameter->getDefaultValue());
    // The default is stored normalised, so it is clamped, mapped into the real range and snapped
    // to a legal step. For a 0..10 range with step 1 and no skew, 0.53 becomes 5.3 and then 5.
    const auto defaultValue = range.snapToLegalValue (range.convertFrom0to1 (normalised));

    // Alt-click also returns the slider to the default.
    slider.setDoubleClickReturnValue (true, (double) defaultValue, juce::ModifierKeys::altModifier);
    slider.setTooltip (parameterName (*parameter) + " (double-click: default value)");
}

juce::ToggleButton* ZentrikAudioProcessorEditor::addToggle (const juce::String& paramId, const juce::String& label,
                                                            juce::Colour colour)
{
    auto button = std::make_unique<juce::ToggleButton> (label);
    button->setClickingTogglesState (true);
    button->setColour (juce::ToggleButton::tickColourId, colour);
    // The tooltip needs the parameter, but the attachment below is created either way.
    if (auto* parameter = processor.parameters.getParameter (paramId))
        button->setTooltip (parameterName (*parameter));

    addAndMakeVisible (*button);
    auto attachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (processor.parameters,
                                                                                              paramId, *button);
    auto* widget = button.get();
    toggles.push_back ({ std::move (button), std::move (attachment), paramId });
    targetPageComponents->push_back (widget);
    controlsById[controlKeyPrefix + paramId] = widget;
    return widget;
}

juce::ComboBox* ZentrikAudioProcessorEditor::addChoice (const juce::String& paramId, const juce::String& label)
{
    auto box = std::make_unique<juce::ComboBox>();
    ChoiceControl record;
    auto* parameter = processor.parameters.getParameter (paramId);

    // Item IDs carry the choice index plus one, so the position of an item in the grouped menu
    // does not affect the value it selects.
    if (paramId == "ARP_MODE" || paramId == "ARP_RATE")
    {
        const bool isMode = paramId == "ARP_MODE";
        fillChoiceBoxFromSections (*box, isMode ? arpModeMenuSections() : arpRateMenuSections(),
                                   isMode ? getArpModeNames() : getArpRateNames());
        addAndMakeVisible (*box);

        // If the parameter is missing, the box shows its items but has no binding.
        if (parameter != nullptr)
        {
            auto* widget = box.get();
            record.choiceAttachment = std::make_unique<juce::ParameterAttachment> (
                *parameter, [widget] (float value) { choiceParameterChanged (*widget, value); }, nullptr);
            // Shows the current value straight away; without this the box would stay empty until
            // the parameter next changes.
            record.choiceAttachment->sendInitialUpdate();
            auto* attachment = record.choiceAttachment.get();
            // The raw pointers stay valid because the box and the attachment are owned by the
            // record that is kept in `choices`.
            widget->onChange = [widget, attachment] { choiceBoxChanged (*widget, *attachment); };
        }
    }
    else
    {
        if (paramId == "ARP_SCALE" || paramId == "ARP_CHORD")
        {
            const auto& table = paramId == "ARP_SCALE" ? getArpScaleTable() : getArpChordTable();
            for (size_t i = 0; i < table.size(); ++i)
            {
                // A heading is added each time the category changes from the entry before. For
                // categories A, A, B, headings go before entries 0 and 2. A category that appears
                // again later gets a second heading.
                if (i == 0 || table[i].category != table[i - 1].category)
                    box->addSectionHeading (table[i].category);
                box->addItem (table[i].name, (int) i + 1);
            }
        }
        else if (auto* choice = dynamic_cast<juce::AudioParameterChoice*> (parameter))
        {
            // A parameter that is not a choice parameter gets an empty box, which is still
            // attached below.
            fillChoiceBox (*box, choice->choices, false);
        }

        addAndMakeVisible (*box);
        record.attachment = std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (
            processor.parameters, paramId, *box);
    }

    auto* widget = box.get();
    record.box = std::move (box);
    record.label = label;
    record.paramId = paramId;
    choices.push_back (std::move (record));
    targetPageComponents->push_back (widget);
    controlsById[controlKeyPrefix + paramId] = widget;
    return widget;
}

void ZentrikAudioProcessorEditor::addControlRows (std::vector<juce::Component*>& page, const juce::String& keyPrefix,
                                                  std::initializer_list<ControlRow> rows)
{
    // The target and prefix are saved and restored, so the call leaves any page that was being
    // built before it unchanged.
    const auto previousPage = targetPageComponents;
    const auto previousPrefix = controlKeyPrefix;
    targetPageComponents = &page;
    controlKeyPrefix = keyPrefix;

    for (const auto& row : rows)
    {
        switch (row.kind)
        {
            case ControlRow::Kind::knob:   addKnob (row.paramId, row.label, row.colour); break;
            case ControlRow::Kind::toggle: addToggle (row.paramId, row.label, row.colour); break;
            case ControlRow::Kind::choice: addChoice (row.paramId, row.label); break;
        }
    }

    targetPageComponents = previousPage;
    controlKeyPrefix = previousPrefix;
}

void ZentrikAudioProcessorEditor::choiceParameterChanged (juce::ComboBox& box, float value)
{
    // The parameter value is the raw choice index. It is rounded and shifted to an item ID, so 2.0
    // selects ID 3. dontSendNotification keeps onChange from firing and writing the value back.
    box.setSelectedId (truncatedValue (std::nearbyint (value)) + 1, juce::dontSendNotification);
}

void ZentrikAudioProcessorEditor::choiceBoxChanged (juce::ComboBox& box, juce::ParameterAttachment& attachment)
{
    const auto id = box.getSelectedId();
    // ID 0 means nothing is selected, and it is ignored. Each pick is sent to the host as one
    // complete gesture.
    if (id > 0)
        attachment.setValueAsCompleteGesture ((float) (id - 1));
}

// These oscillator controls get no attachment and are not added to any page list; they are reached
// only through their "osc:" key.
juce::Slider* ZentrikAudioProcessorEditor::addOscKnob (const juce::String& baseId, const juce::String& label,
                                                       juce::Colour colour, bool vertical)
{
    auto slider = std::make_unique<juce::Slider> (vertical ? juce::Slider::LinearVertical
                                                           : juce::Slider::RotaryHorizontalVerticalDrag,
                                                  juce::Slider::NoTextBox);
    styleKnob (*slider, colour);
    auto* widget = slider.get();
    oscKnobs.push_back ({ std::move (slider), nullptr, label, baseId });
    controlsById["osc:" + baseId] = widget;
    return widget;
}

juce::ComboBox* ZentrikAudioProcessorEditor::addOscChoice (const juce::String& baseId, const juce::String& label,
                                                           const juce::StringArray& items, bool withHeadings)
{
    auto box = std::make_unique<juce::ComboBox>();
    fillChoiceBox (*box, items, withHeadings);
    addAndMakeVisible (*box);

    auto* widget = box.get();
    ChoiceControl record;
    record.box = std::move (box);
    record.label = label;
    record.paramId = baseId;
    oscChoices.push_back (std::move (record));
    controlsById["osc:" + baseId] = widget;
    return widget;
}

juce::ToggleButton* ZentrikAudioProcessorEditor::addOscToggle (const juce::String& baseId, const juce::String& label,
                                                               juce::Colour colour)
{
    auto button = std::make_unique<juce::ToggleButton> (label);
    button->setClickingTogglesState (true);
    button->setColour (juce::ToggleButton::tickColourId, colour);
    addAndMakeVisible (*button);

    auto* widget = button.get();
    oscToggles.push_back ({ std::move (button), nullptr, baseId });
    controlsById["osc:" + baseId] = widget;
    return widget;
}

void ZentrikAudioProcessorEditor::fillChoiceBox (juce::ComboBox& box, const juce::StringArray& items, bool withHeadings)
{
    for (int i = 0; i < items.size(); ++i)
    {
        // Every heading is checked for each item, and a heading goes in just before the item whose
        // index matches its `firstIndex`.
        if (withHeadings)
            for (const auto& heading : getWaveformHeadings())
                if (heading.firstIndex == i)
                    box.addSectionHeading (heading.text);

        // Empty entries are skipped, but IDs stay at index plus one. Items {"Sine", "", "Saw"} get
        // IDs 1 and 3.
        if (items[i].isNotEmpty())
            box.addItem (items[i], i + 1);
    }
}

void ZentrikAudioProcessorEditor::fillChoiceBoxFromSections (juce::ComboBox& box,
                                                             const std::vector<ArpMenuSection>& sections,
                                                             const juce::StringArray& names)
{
    for (const auto& section : sections)
    {
        box.addSectionHeading (section.heading);
        for (auto k : section.choiceIndices)
        {
            const auto text = names[k]; // an index beyond the list gives an empty text
            if (text.isNotEmpty())
                box.addItem (text, k + 1);
        }
    }
}

void ZentrikAudioProcessorEditor::fillChoiceBoxFromParameter (juce::ComboBox& box, const juce::String& paramId)
{
    if (auto* choice = dynamic_cast<juce::AudioParameterChoice*> (processor.parameters.getParameter (paramId)))
        box.addItemList (choice->choices, 1);
}

void ZentrikAudioProcessorEditor::setArpTooltip (const juce::String& paramId, const juce::String& text)
{
    // Finds only controls that were registered under the "arp:" prefix; an unknown ID does
    // nothing.
    const auto found = controlsById.find ("arp:" + paramId);
    if (found == controlsById.end())
        return;

    // The tooltip is set only if the widget accepts tooltips.
    if (auto* client = dynamic_cast<juce::SettableTooltipClient*> (found->second))
        client->setTooltip (text);
}
