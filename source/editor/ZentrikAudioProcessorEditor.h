#pragma once

#include "editor/ControlRecords.h"
#include "editor/KeyboardFocusKeeper.h"
#include "editor/components/ArpPatternView.h"
#include "editor/components/DragMidiZone.h"
#include "editor/components/MotionLaneView.h"
#include "editor/components/OnScreenKeyboard.h"
#include "editor/components/OscSelector.h"
#include "editor/components/PresetBox.h"
#include "editor/components/RibbonStrip.h"
#include "editor/components/RouteNote.h"
#include "editor/components/SeqGrid.h"
#include "editor/components/WaveScope.h"
#include "editor/look/VazezizLook.h"
#include "presets/UserPresetStore.h"

#include <juce_audio_utils/juce_audio_utils.h>

#include <map>
#include <memory>
#include <vector>

class ZentrikAudioProcessor;

// The instrument's window: a header with the page tabs and the preset bar, the SYNTH, SEQ /
// MOTION and ARP pages, and the keyboard strip. Everything it shows lives in the processor, so
// any number of editors can come and go. The members are public: the page tools and the tests
// work on them directly.
class ZentrikAudioProcessorEditor : public juce::AudioProcessorEditor,
                                    public juce::Timer
{
public:
    static constexpr int editorWidth = 1436;
    static constexpr int editorHeight = 802;

    explicit ZentrikAudioProcessorEditor (ZentrikAudioProcessor&);
    ~ZentrikAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;
    void parentSizeChanged() override;

    // Gives the window the editor stands in (the Standalone app's) back the size that holds the
    // editor, when that window is not meant to be resized.
    void fitWindowToEditor();

    // ---- shell ----
    void setPage (int page);
    void synthTabClicked() { setPage (0); }
    void arpTabClicked() { setPage (2); }
    void seqTabClicked() { setPage (1); }
    void oscillatorSelected (int row) { selectOscillator (row); }

    // ---- control factories and bindings ----
    juce::Slider* addKnob (const juce::String& paramId, const juce::String& label, juce::Colour colour);
    juce::ToggleButton* addToggle (const juce::String& paramId, const juce::String& label, juce::Colour colour);
    juce::ComboBox* addChoice (const juce::String& paramId, const juce::String& label);
    // Adds the rows' controls, in order, to `page`; controlsById keys each as keyPrefix + its ID.
    void addControlRows (std::vector<juce::Component*>& page, const juce::String& keyPrefix,
                         std::initializer_list<ControlRow> rows);
    juce::Slider* addOscKnob (const juce::String& baseId, const juce::String& label, juce::Colour colour, bool vertical);
    juce::ComboBox* addOscChoice (const juce::String& baseId, const juce::String& label,
                                  const juce::StringArray& items, bool withHeadings);
    juce::ToggleButton* addOscToggle (const juce::String& baseId, const juce::String& label, juce::Colour colour);
    void styleKnob (juce::Slider& slider, juce::Colour colour);
    void setKnobDefaultAndTooltip (juce::Slider& slider, const juce::String& paramId);
    static void fillChoiceBox (juce::ComboBox& box, const juce::StringArray& items, bool withHeadings);
    static void fillChoiceBoxFromSections (juce::ComboBox& box, const std::vector<ArpMenuSection>& sections,
                                           const juce::StringArray& names);
    void fillChoiceBoxFromParameter (juce::ComboBox& box, const juce::String& paramId);
    void setArpTooltip (const juce::String& paramId, const juce::String& text);
    static void choiceParameterChanged (juce::ComboBox& box, float value);
    static void choiceBoxChanged (juce::ComboBox& box, juce::ParameterAttachment& attachment);

    // ---- refresh timer and oscillator selection ----
    void selectOscillator (int index);
    void updateOscillatorDependents();
    // Enables or disables a control that depends on other parameters, repainting its caption
    // (drawn by the editor, dimmed while the control is disabled) when the state changes.
    void setControlEnabled (juce::Component* control, bool enabled);
    juce::String getShapeKnobLabel() const;
    static juce::String shapeCaptionForWave (int waveIndex);

    // ---- layout ----
    juce::Rectangle<int> addSection (juce::Rectangle<int>& row, int width, const juce::String& title,
                                     juce::Colour colour, int page);
    void layoutSynthPage (juce::Rectangle<int>& area);
    void layoutKeyboardStrip (juce::Rectangle<int> area);
    void layoutArpPage (juce::Rectangle<int> pageArea);
    void layoutSeqPage (juce::Rectangle<int> area);
    void layoutMotionLanes (juce::Rectangle<int> motionArea);
    juce::Component* findControl (const juce::String& id) const;
    juce::Component* findOscControl (const juce::String& baseId) const;
    juce::Component* findArpControl (const juce::String& id) const;

    // ---- painting ----
    void paintBackground (juce::Graphics&);
    void paintSections (juce::Graphics&);
    void paintCaptions (juce::Graphics&);
    void paintSeqPageTexts (juce::Graphics&);
    void paintArpPageTexts (juce::Graphics&);
    void paintKeyboardStrip (juce::Graphics&);
    juce::String getArpHelpText (juce::Colour& colour) const;
    // "C2 - C5": the lowest note and the one `span` semitones above it, middle C as C4.
    static juce::String noteRangeText (int lowestNote, int span);

    // ---- keyboard strip ----
    void setKeyboardBaseNote (int note);
    void keyboardOctaveDownClicked() { setKeyboardBaseNote (keyboardBaseNote - 12); }
    void keyboardOctaveUpClicked() { setKeyboardBaseNote (keyboardBaseNote + 12); }

    // ---- SEQ / MOTION page tools ----
    void gridRangeChanged();
    void seqLengthChanged();
    void seqRateChanged();
    void gridOctaveDownClicked();
    void gridOctaveUpClicked();
    void seqClearClicked();
    void seqRandomClicked();
    void seqRotateLeftClicked();
    void seqRotateRightClicked();
    void saveMidiClicked();
    // The chooser's answer: the empty file when cancelled.
    void midiFileChosen (const juce::File& result);
    void writeMidiFile (const juce::File& file);
    static std::unique_ptr<juce::FileChooser> makeMidiExportChooser (const juce::File& startFile);
    static juce::File midiExportStartFile();

    // ---- ARP page tools ----
    void arpPatternsClicked();
    void arpPatternChosen (int menuId);
    void arpRandomClicked();
    void arpRandomTransposeClicked();
    void arpDegreesClicked();
    void arpDegreeFillChosen (int menuId);
    void arpResetClicked();

    // ---- preset bar, menu and dialogs ----
    void rebuildPresetList();
    void presetChosen();
    void stepPreset (int delta);
    void showSelectedPreset();
    void previousPresetClicked() { stepPreset (-1); }
    void nextPresetClicked() { stepPreset (+1); }
    void savePresetClicked();
    void presetMenuClicked();
    juce::PopupMenu createPresetMenu (const juce::StringArray& packNames) const;
    void showPresetMenu();
    void presetMenuItemChosen (int resultId, const juce::StringArray& packNames);
    void showSaveDialog();
    void saveDialogFinished (int result, juce::AlertWindow& dialog);
    // Asks before replacing what has the name now, then saves; the save replaces only that file.
    void confirmOrSave (const juce::String& name, const juce::String& pack);
    void replacePresetConfirmed (const juce::String& name, const juce::String& pack, const platform::FileIdentity& asked);
    void savePresetAs (const juce::String& name, const juce::String& pack, const platform::FileIdentity& asked);
    std::unique_ptr<juce::FileChooser> makeImportChooser (const juce::File& startLocation) const;
    void chooseImportFile();
    void importFileChosen (const juce::File& chosen);
    void chooseExportPackFile (const juce::String& pack);
    void exportPackFileChosen (const juce::File& chosen, const juce::String& pack);
    void exportPackTo (const juce::File& target, const juce::String& pack);
    static juce::String describeImport (const UserPresetStore::ImportResult& result);
    static juce::String describeExport (const UserPresetStore::ExportResult& result, const juce::String& pack);
    void confirmDeleteCurrentPreset();
    // Both remove only the file the question was about (`asked`), and say so when it changed.
    void deletePresetConfirmed (const juce::String& name, const juce::File& file, const platform::FileIdentity& asked);
    void deletePermanentlyConfirmed (const juce::String& name, const juce::File& file, const platform::FileIdentity& asked);
    // Tells what stopped a delete; false when the outcome needs no message.
    bool reportDeleteProblem (const juce::String& name, UserPresetStore::DeleteOutcome outcome);
    // Virtual so that tests can read what would be asked or said without a desktop window.
    virtual void showMessage (const juce::String& title, const juce::String& message);
    virtual void showConfirmDialog (const juce::String& title, const juce::String& message,
                                    const juce::String& confirmText, std::function<void()> action);
    // The one question before a chosen file is written under another name that already exists
    // (SAVE .MID and the pack export); `replace` runs only once the user agrees.
    void confirmReplacingFile (const juce::File& file, std::function<void()> replace);
    // Opens `dialog` as an asynchronous modal window that deletes itself when dismissed and calls
    // `onResult` with the button's result only while this editor still exists.
    void launchDialog (std::unique_ptr<juce::AlertWindow> dialog, std::function<void (int)> onResult);
    void closePresetDialogs();

    // ---- members, in the order they are built (and destroyed in reverse) ----
    ZentrikAudioProcessor& processor;
    juce::SharedResourcePointer<SharedDefaultLook> sharedDefaultLook;
    VazezizLook lookAndFeel;
    juce::TooltipWindow tooltipWindow { this, 600 };
    std::vector<KnobControl> knobs;
    std::vector<KnobControl> oscKnobs;
    std::vector<ChoiceControl> choices;
    std::vector<ChoiceControl> oscChoices;
    std::vector<ToggleControl> toggles;
    std::vector<ToggleControl> oscToggles;
    std::vector<SectionPanel> sections;
    std::vector<juce::Component*> synthPageComponents;
    std::vector<juce::Component*> seqPageComponents;
    std::vector<juce::Component*> arpPageComponents;
    std::vector<juce::Component*>* targetPageComponents = &synthPageComponents;
    juce::String controlKeyPrefix;
    std::map<juce::String, juce::Component*> controlsById;
    OscSelector oscSelector;
    WaveScope waveScope;
    int selectedOscillator = 0;
    juce::Rectangle<int> filterColumnArea;
    bool routeNoteVisible = false;
    RouteNote routeNote;
    int currentPage = 0;
    juce::TextButton synthTab { "SYNTH" };
    juce::TextButton arpTab { "ARP" };
    juce::TextButton seqTab { "SEQ / MOTION" };
    SeqGrid seqGrid;
    DragMidiZone dragMidiZone;
    juce::ToggleButton seqOnButton { "SEQ ON" };
    juce::ComboBox seqModeBox, seqLengthBox, seqRateBox, gridRangeBox;
    juce::Slider seqGateSlider { juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox };
    juce::TextButton gridOctaveDownButton { "OCT -" };
    juce::TextButton gridOctaveUpButton { "OCT +" };
    juce::TextButton seqClearButton { "CLEAR" };
    juce::TextButton seqRandomButton { "RANDOM" };
    juce::TextButton seqRotateLeftButton { "<<" };
    juce::TextButton seqRotateRightButton { ">>" };
    juce::TextButton saveMidiButton { "SAVE .MID" };
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> seqOnAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> seqModeAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> seqLengthAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> seqRateAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> seqGateAttachment;
    juce::Rectangle<int> seqMatrixArea;
    std::vector<juce::Component*> seqControls;
    std::vector<std::unique_ptr<MotionLaneView>> motionLanes;
    OnScreenKeyboard keyboard;
    RibbonStrip ribbon;
    ArpPatternView arpPatternView;
    juce::TextButton arpPatternsButton { "PATTERNS" };
    juce::TextButton arpRandomButton { "RANDOM" };
    juce::TextButton arpRandomTransposeButton { "RANDOM TRANSP." };
    juce::TextButton arpDegreesButton { "DEGREES" };
    juce::TextButton arpResetButton { "RESET" };
    juce::Rectangle<int> arpStepHintArea, arpRootHintArea, arpHelpArea;
    int lastArpHelpKey = -1;
    int lastArpPlay = -1;
    juce::TextButton keyboardOctaveDownButton { "OCT -" };
    juce::TextButton keyboardOctaveUpButton { "OCT +" };
    juce::ComboBox ribbonRangeBox;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> ribbonRangeAttachment;
    juce::Rectangle<int> keyboardArea;
    int keyboardBaseNote = 48;
    PresetBox presetBox;
    juce::TextButton previousPresetButton { "<" };
    juce::TextButton nextPresetButton { ">" };
    juce::TextButton savePresetButton { "SAVE" };
    juce::TextButton presetMenuButton { "MENU" };
    std::unique_ptr<juce::FileChooser> fileChooser;
    juce::String lastPackName { "My Presets" };
    juce::uint64 shownUserPresetCount = 0;
    // The preset dialogs now open (they delete themselves when dismissed); the last one is the
    // newest. Closed with the editor, since they draw with its look-and-feel.
    juce::Array<juce::Component::SafePointer<juce::AlertWindow>> presetDialogs;
    KeyboardFocusKeeper keyFocus { *this, keyboard };

private:
    void buildOscillatorControls();
    void buildSynthControls();
    void buildMotionLaneControls();
    void buildPresetBar();
    void buildKeyboardStrip();
    void buildSeqControls();
    void buildTabs();
    void buildArpPage();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZentrikAudioProcessorEditor)
};
