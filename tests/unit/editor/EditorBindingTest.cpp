/*
 * Checks how the editor binds its controls to the processor's parameters, using the
 * EditorFixture's processor and editor. Each global control is found by a key, and a key with a
 * page prefix such as "arp:" names a second control on the same parameter as the bare key. Tests
 * set values as the host would and read back the control, then move the control and read back the
 * parameter, counting gestures where the source of a change matters. Combo boxes are read through
 * their popup menu, with section headings marked "# ".
 */
#include "support/EditorTestHelpers.h"

#include "processor/arp/ArpTables.h"
#include "engine/parameters/ParameterIds.h"

using editortest::EditorFixture;
using editortest::setFromHost;
using editortest::valueOf;

namespace
{
// Every global control by its key, in the order the editor builds them; the parameter is the key
// without its page prefix.
const char* const globalControlKeys[] = {
    "NOISE_TYPE", "NOISE_COLOR", "NOISE", "SUB", "SYNC", "GLIDE_OSC2", "ENV_SNAP", "XMOD", "RING", "PENV", "PWM",
    "SS_DETUNE", "SS_MIX", "DRIFT", "LFO2_RATE", "LFO1_SHAPE", "LFO1_RATE", "LFO1_DELAY", "MW_DEPTH", "LFO1_PITCH",
    "LFO1_FILTER", "LFO1_AMP", "UNI_ON", "UNI_VOICES", "UNI_DETUNE", "UNI_SPREAD", "UNI_BLEND", "DIRT_BITS",
    "DIRT_RATE", "DIRT_FUZZ", "DIRT_TONE", "DIRT_MIX", "DIRT_WOW", "DIRT_FLUTTER", "DIRT_HISS", "DIRT_CRACKLE",
    "CHORUS", "PH_STAGES", "PH_SYNC", "PH_DIV", "PH_RATE", "PH_DEPTH", "PH_FEEDBACK", "PH_MIX", "DLY_TIME", "DLY_FB",
    "DLY_MIX", "REV_SIZE", "REV_MIX", "ARP_ON", "ARP_MODE", "ARP_RATE", "ARP_OCT", "ARP_GATE", "MASTER", "VELSENS",
    "GLIDE", "BEND",
    "MA_DEST", "MA_RATE", "MA_MODE", "MA_AMT", "MA_SMOOTH", "MA_LEN",
    "MB_DEST", "MB_RATE", "MB_MODE", "MB_AMT", "MB_SMOOTH", "MB_LEN",
    "arp:ARP_ON", "arp:ARP_LATCH", "arp:ARP_SYNC", "arp:ARP_MODE", "arp:ARP_RATE", "arp:ARP_OCT",
    "arp:ARP_TRANSPOSE", "arp:ARP_GATE", "arp:ARP_SWING", "arp:ARP_PROB", "arp:ARP_STRUM", "arp:ARP_VELMODE",
    "arp:ARP_VEL", "arp:ARP_ACCENT", "arp:ARP_HUM_VEL", "arp:ARP_HUM_TIME", "arp:ARP_LEN", "arp:ARP_RESTART",
    "arp:ARP_SOURCE", "arp:ARP_SCALE", "arp:ARP_CHORD", "arp:ARP_PLAY", "arp:ARP_RUN", "arp:ARP_ROOTTOP",
};

// Drops everything up to the last colon, so "arp:ARP_GATE" becomes "ARP_GATE"; a key without a
// colon comes back whole.
juce::String parameterIdOf (const juce::String& key)
{
    return key.fromLastOccurrenceOf (":", false, false);
}

juce::StringArray itemTexts (juce::ComboBox& box)
{
    juce::StringArray texts;
    // Walks the box's root menu in order; headings get a "# " prefix so they cannot be mistaken
    // for items with the same text.
    for (juce::PopupMenu::MenuItemIterator it (*box.getRootMenu()); it.next();)
    {
        const auto& item = it.getItem();
        texts.add (item.isSectionHeader ? "# " + item.text : item.text);
    }
    return texts;
}
} // namespace

using EditorBindingTest = EditorFixture;

// Each global control follows a change from the host, and a change made on it reaches exactly its
// own parameter.
TEST_F (EditorBindingTest, EveryGlobalControlIsBoundToItsParameter)
{
    // One entry per control, so a parameter shown on two pages counts twice.
    EXPECT_EQ (editor->knobs.size() + editor->choices.size() + editor->toggles.size(), std::size (globalControlKeys));

    for (const juce::String key : globalControlKeys)
    {
        SCOPED_TRACE (key.toStdString());
        const auto id = parameterIdOf (key);
        auto& p = editortest::parameter (processor, id);
        auto* component = control (key);
        ASSERT_NE (component, nullptr);

        if (auto* slider = dynamic_cast<juce::Slider*> (component))
        {
            // A point 70 % of the way along the range, passed through normalisation and back so it
            // lands on a value the parameter can hold.
            const auto hostValue = p.convertFrom0to1 (p.convertTo0to1 (p.getNormalisableRange().start
                                                                        + 0.7f * p.getNormalisableRange().getRange().getLength()));
            setFromHost (processor, id, hostValue);
            EXPECT_NEAR (slider->getValue(), valueOf (processor, id), 1.0e-3);
            // Synchronous notification makes the write happen before the next check.
            slider->setValue (slider->getMinimum(), juce::sendNotificationSync);
            EXPECT_NEAR (valueOf (processor, id), p.getNormalisableRange().start, 1.0e-4);
        }
        else if (auto* toggle = dynamic_cast<juce::ToggleButton*> (component))
        {
            setFromHost (processor, id, 1.0f);
            EXPECT_TRUE (toggle->getToggleState());
            toggle->setToggleState (false, juce::sendNotificationSync);
            EXPECT_EQ (valueOf (processor, id), 0.0f);
        }
        else if (auto* box = dynamic_cast<juce::ComboBox*> (component))
        {
            auto* choice = dynamic_cast<juce::AudioParameterChoice*> (&p);
            ASSERT_NE (choice, nullptr);
            // Combo IDs are the choice index plus 1, since ID 0 means no selection, so the last
            // choice shows as ID last + 1.
            const auto last = choice->choices.size() - 1;
            setFromHost (processor, id, (float) last);
            EXPECT_EQ (box->getSelectedId(), last + 1);
            EXPECT_EQ (box->getText(), choice->choices[last]);
            box->setSelectedId (1, juce::sendNotificationSync);
            EXPECT_EQ (valueOf (processor, id), 0.0f);
        }
        else
        {
            ADD_FAILURE() << "unknown control kind";
        }
    }
}

TEST_F (EditorBindingTest, BoxesHoldTheirParameterChoicesInChoiceOrder)
{
    for (auto& record : editor->choices)
    {
        // These two boxes group their items under headings in an order of their own: the rate
        // box's first item is choice 4, as the next test shows.
        if (record.paramId == "ARP_MODE" || record.paramId == "ARP_RATE")
            continue;
        auto* choice = dynamic_cast<juce::AudioParameterChoice*> (processor.parameters.getParameter (record.paramId));
        ASSERT_NE (choice, nullptr) << record.paramId;
        ASSERT_EQ (record.box->getNumItems(), choice->choices.size()) << record.paramId;
        // Item i carries ID i + 1, so choice order and menu order match.
        for (int i = 0; i < choice->choices.size(); ++i)
            EXPECT_EQ (record.box->getItemId (i), i + 1) << record.paramId;
    }
}

TEST_F (EditorBindingTest, GroupedArpMenusBindByItemId)
{
    auto& synthMode = widget<juce::ComboBox> ("ARP_MODE");
    auto& arpMode = widget<juce::ComboBox> ("arp:ARP_MODE");
    const auto texts = itemTexts (synthMode);
    EXPECT_EQ (texts.joinIntoString ("|"),
               "# SCALES|Up|Down|Up/Down|Down/Up|Up & Down|Down & Up|# PATTERNS|Converge|Diverge|Thumb Up|Pinky Up|"
               "# RANDOM|Random|Random Walk|Shuffle|# OTHER|As Played|Chord");

    editortest::GestureCounter gestures (processor);
    // ID 15 is choice 14; the box on the arp page follows, and the change makes one gesture.
    synthMode.setSelectedId (15, juce::sendNotificationSync); // Chord
    EXPECT_EQ (valueOf (processor, "ARP_MODE"), 14.0f);
    EXPECT_EQ (arpMode.getSelectedId(), 15);
    EXPECT_EQ (gestures.begins, 1);
    EXPECT_EQ (gestures.ends, 1);

    auto& rate = widget<juce::ComboBox> ("ARP_RATE");
    // Choice 4 shows "1/1", which is the first item in the box.
    setFromHost (processor, "ARP_RATE", 4.0f);
    EXPECT_EQ (rate.getText(), "1/1");
    EXPECT_EQ (rate.getItemText (0), "1/1"); // first item under STRAIGHT
    EXPECT_EQ (gestures.begins, 1) << "a host change must not come back as a gesture";
}

TEST_F (EditorBindingTest, WaveformAndScaleBoxesCarryTheirHeadings)
{
    const auto waves = itemTexts (widget<juce::ComboBox> ("osc:WAVE"));
    EXPECT_EQ (waves[0], "# CLASSIC ANALOG");
    // The last heading has exactly one waveform below it.
    EXPECT_EQ (waves.indexOf ("# 8-BIT"), waves.size() - 2);
    // Index 6 means the heading at 0 is followed by five waveforms.
    EXPECT_EQ (waves.indexOf ("# MOOG MINIMOOG"), 6); // five waveforms under the first heading
    int headings = 0;
    for (auto& text : waves)
        headings += text.startsWith ("# ") ? 1 : 0;
    EXPECT_EQ (headings, 8);

    for (auto [key, table] : { std::pair { "arp:ARP_SCALE", &getArpScaleTable() },
                               std::pair { "arp:ARP_CHORD", &getArpChordTable() } })
    {
        const auto texts = itemTexts (widget<juce::ComboBox> (key));
        int expected = 0;
        for (size_t i = 0; i < table->size(); ++i)
            expected += (i == 0 || (*table)[i].category != (*table)[i - 1].category) ? 1 : 0;
        EXPECT_EQ (texts.size(), (int) table->size() + expected) << key;
        EXPECT_EQ (texts[0], "# " + table->front().category) << key;
    }
}

TEST_F (EditorBindingTest, DoubleClickDefaultsAndTooltips)
{
    auto& volume = widget<juce::Slider> ("MASTER");
    EXPECT_TRUE (volume.isDoubleClickReturnEnabled());
    auto& master = editortest::parameter (processor, "MASTER");
    // The double-click value is the default in real units, not the 0..1 value the parameter
    // stores.
    EXPECT_NEAR (volume.getDoubleClickReturnValue(), master.convertFrom0to1 (master.getDefaultValue()), 1.0e-4);
    EXPECT_EQ (volume.getTooltip(), master.getName (64) + " (double-click: default value)");
    // The sequencer gate slider has neither the double-click reset nor a tooltip.
    EXPECT_FALSE (editor->seqGateSlider.isDoubleClickReturnEnabled());
    EXPECT_TRUE (editor->seqGateSlider.getTooltip().isEmpty());

    auto& arpGate = editortest::parameter (processor, "ARP_GATE");
    // The arp page's gate slider has a tooltip of its own, while the global ARP_GATE control uses
    // the parameter name and the double-click note.
    EXPECT_EQ (widget<juce::Slider> ("arp:ARP_GATE").getTooltip(), "Note length. Above 100 % notes overlap (legato)");
    EXPECT_EQ (widget<juce::Slider> ("ARP_GATE").getTooltip(), arpGate.getName (64) + " (double-click: default value)");
    // A toggle's tooltip is only the parameter name.
    EXPECT_EQ (widget<juce::ToggleButton> ("UNI_ON").getTooltip(), editortest::parameter (processor, "UNI_ON").getName (64));
    EXPECT_EQ (widget<juce::ComboBox> ("arp:ARP_SYNC").getTooltip(),
               "Free: internal clock.  Host: locked to the bar of your DAW.  Key: restarts on the first key you press");
}

// These controls are not in globalControlKeys; they are reached as named editor members.
TEST_F (EditorBindingTest, HostChangeMovesTheFixedSeqAndStripControls)
{
    setFromHost (processor, "SEQ_GATE", 0.25f);
    EXPECT_NEAR (editor->seqGateSlider.getValue(), valueOf (processor, "SEQ_GATE"), 1.0e-4);
    setFromHost (processor, "SEQ_ON", 1.0f);
    EXPECT_TRUE (editor->seqOnButton.getToggleState());
    setFromHost (processor, "RIBBON_RANGE", 0.0f);
    EXPECT_EQ (editor->ribbonRangeBox.getText(), "1 Oct");
    setFromHost (processor, "SEQ_LEN", 2.0f);
    // SEQ_LEN choice 2 shows as ID 3.
    EXPECT_EQ (editor->seqLengthBox.getSelectedId(), 3);
    // The grid range box follows processor.gridOctaves, read from that atomic rather than from a
    // parameter.
    EXPECT_EQ (editor->gridRangeBox.getSelectedId(), processor.gridOctaves.load());
}
