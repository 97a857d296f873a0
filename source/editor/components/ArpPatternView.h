#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

// The eight ways the DEGREES tool fills the arpeggiator's degree lane.
enum class DegreeFill
{
    rising = 0,
    falling,
    upAndDown,
    random,
    randomWalk,
    thirds,
    rootBetween,
    allOnRoot
};

// The ARP page's rhythm pattern: a row of 16 step cells (rest, note, accent, tie) over a value
// lane with a TRANSPOSE and a DEGREE tab. Everything it shows is a parameter; the editor's timer
// sets the play step and the tab, so the view itself is neither a timer nor a listener.
class ArpPatternView final : public juce::Component
{
public:
    static constexpr int numSteps = 16;
    static constexpr int transposeTab = 0;
    static constexpr int degreeTab = 1;

    explicit ArpPatternView (juce::AudioProcessorValueTreeState& tree);
    ~ArpPatternView() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseDoubleClick (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

    int getStepState (int step) const;
    int getStepValue (int step) const;   // of the lane the current tab shows
    int getPatternLength() const;
    std::array<juce::Rectangle<float>, 2> getTabBounds() const;   // TRANSPOSE, DEGREE
    void setValueAt (juce::Point<float> position);
    void fillDegrees (int kind);
    void fillDegrees (int kind, juce::Random& random);
    void resetPattern();

    // True when a value the view shows changed since the last call: the host's automation and
    // program changes write the pattern without the view knowing, so the editor's timer asks.
    bool pollParameterChanges();

    // One complete change gesture on a parameter, in its own units; a null parameter is skipped.
    static void writeParameter (juce::RangedAudioParameter* parameter, float value);

    std::array<juce::RangedAudioParameter*, numSteps> stepTypeParams {};
    std::array<juce::RangedAudioParameter*, numSteps> transposeParams {};
    std::array<juce::RangedAudioParameter*, numSteps> degreeParams {};
    juce::RangedAudioParameter* lengthParam = nullptr;
    juce::RangedAudioParameter* onParam = nullptr;
    juce::RangedAudioParameter* playParam = nullptr;
    int playStep = -1;
    int valueTab = transposeTab;

private:
    static constexpr float headerBottom = 34.0f;

    float cellHeight() const noexcept;
    float laneHeight() const noexcept;
    float laneMiddle() const noexcept;
    int stepIndexAt (float x) const noexcept;
    int tabAt (juce::Point<float> position) const;
    void applyDragValue (int step);
    bool isOff() const;
    bool degreesActive() const;
    void paintTabs (juce::Graphics& g, float cell) const;
    void paintStep (juce::Graphics& g, int step, float cell, int length, bool off) const;

    using ShownValues = std::array<int, numSteps * 3 + 3>;
    ShownValues readShownValues() const;

    ShownValues lastSeenValues {};
    int dragMode = 0;   // 1 step row, 2 value lane; anything else makes a drag do nothing
    int dragIndex = -1;
    int dragValue = 1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArpPatternView)
};
