#pragma once

// A processor with the sequencer switched on, driven block by block, and the note events it sends
// to the synthesiser, for the sequencer tests.
#include "processor/ZentrikAudioProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace seqtest
{
constexpr int keyTrigger = 0;
constexpr int hostSync = 1;
constexpr int rate8th = 0, rate16th = 1, rate32nd = 2, rate8thT = 3, rate16thT = 4, rate32ndT = 5;
constexpr int len8 = 0, len16 = 2, len64 = 6;

inline void setParameter (ZentrikAudioProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.parameters.getParameter (id);
    ASSERT_NE (parameter, nullptr) << id;
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

struct NoteEvent
{
    juce::int64 sample; // counted from the first block
    bool on;
    int note;
    int velocity;
};

// Drives processSequencer block by block, keeps the host's song position in step with the samples
// played and collects what the sequencer writes, on one time line.
class SequencerRig
{
public:
    SequencerRig (double sampleRate, double bpmIn, int mode, int rateIndex, int lengthIndex = len16)
        : bpm (bpmIn)
    {
        processor.prepareToPlay (sampleRate, 512);
        setParameter (processor, "SEQ_MODE", (float) mode);
        setParameter (processor, "SEQ_RATE", (float) rateIndex);
        setParameter (processor, "SEQ_LEN", (float) lengthIndex);
    }

    double samplesPerBeat() const { return 60.0 / bpm * processor.currentSampleRate; }
    double samplesPerStep() const { return samplesPerBeat() * processor.getSequencerStepBeats(); }

    // Every step its own pitch (30 + step), so a note names the step that played it.
    void numberSteps()
    {
        for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
            processor.setSequencerStep (i, 30 + i, 100);
    }

    juce::MidiBuffer input;
    void press (int note, int sample = 0) { input.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 90), sample); }
    void release (int note, int sample = 0) { input.addEvent (juce::MidiMessage::noteOff (1, note), sample); }

    // One block; returns the block's own output and adds its note events to `events`.
    juce::MidiBuffer run (int numSamples)
    {
        juce::MidiBuffer midi;
        midi.swapWith (input);
        std::optional<double> position;
        if (hasPosition)
            position = positionOffset + (double) now / samplesPerBeat();
        processor.processSequencer (midi, numSamples, bpm, position, playing);

        for (const auto metadata : midi)
        {
            const auto message = metadata.getMessage();
            if (message.isNoteOnOrOff())
                events.push_back ({ now + metadata.samplePosition, message.isNoteOn(), message.getNoteNumber(), message.getVelocity() });
        }
        now += numSamples;
        return midi;
    }

    void runFor (juce::int64 totalSamples, const std::vector<int>& blockSizes)
    {
        const auto end = now + totalSamples;
        for (size_t b = 0; now < end; ++b)
            run ((int) juce::jmin ((juce::int64) blockSizes[b % blockSizes.size()], end - now));
    }

    std::vector<NoteEvent> noteOns() const
    {
        std::vector<NoteEvent> result;
        for (const auto& e : events)
            if (e.on)
                result.push_back (e);
        return result;
    }

    ZentrikAudioProcessor processor;
    double bpm;
    bool playing = true;
    bool hasPosition = false;
    double positionOffset = 0.0;
    juce::int64 now = 0;
    std::vector<NoteEvent> events;
};

// Every note-on is followed by exactly one note-off of its pitch before that pitch starts again.
inline void expectNotesPaired (const std::vector<NoteEvent>& events, bool allEnded)
{
    std::map<int, int> sounding;
    for (const auto& e : events)
    {
        auto& count = sounding[e.note];
        count += e.on ? 1 : -1;
        ASSERT_TRUE (count == 0 || count == 1) << "note " << e.note << " at sample " << e.sample;
    }
    if (! allEnded)
        return;
    for (const auto& [note, count] : sounding)
        EXPECT_EQ (count, 0) << "note " << note << " never ended";
}

inline juce::int64 expectedSample (double exactSample) { return (juce::int64) std::floor (exactSample + 1.0e-6); }
} // namespace seqtest
