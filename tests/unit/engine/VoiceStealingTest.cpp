// A voice taken over by note stealing: the old note's last output fades away instead of dropping
// to nothing in one sample, so a dense phrase over the 16 voices leaves no click where a voice is
// taken, in programs that clicked there worst.
#include "StealClicks.h"

#include "engine/voice/StealFade.h"
#include "engine/voice/SynthVoice.h"
#include "presets/FactoryPreset.h"
#include "processor/ZentrikAudioProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace
{
int presetIndex (const char* name)
{
    const auto& bank = getFactoryPresets();
    for (size_t i = 0; i < bank.size(); ++i)
        if (std::strcmp (bank[i].name, name) == 0)
            return (int) i;
    return -1;
}
} // namespace

TEST (VoiceStealingTest, DensePhraseStepsNoFurtherAtASteal)
{
    // Pads, basses, a flute and a bell that clicked at every steal, by as much as four times
    // their largest step in normal play.
    for (const char* name : { "Dark Pad", "Sub Bass", "Wobble Bass", "Soft Flute", "PWM Pad", "Ring Bell" })
    {
        const int index = presetIndex (name);
        ASSERT_GE (index, 0) << name;

        const auto clicks = audition::measureStealClicks (index);
        EXPECT_GE (clicks.steals, 8) << name;
        EXPECT_GT (clicks.normalStep, 0.0f) << name;
        EXPECT_LE (clicks.stealStep, clicks.normalStep) << name << ": largest step at a steal " << clicks.stealStep
                                                        << ", in normal play " << clicks.normalStep;
    }
}

// Fault: a voice whose new note ended within the fade (here at once: its note-off came with its
// note-on) went idle, and its next block dropped what was left of the fade in one sample.
TEST (VoiceStealingTest, FadeRunsToItsEndWhenTheNewNoteEndsAtOnce)
{
    constexpr double rate = 48000.0;
    constexpr int held = 57, thief = 64;
    constexpr int strikes = 4;
    constexpr int strikeSamples = 2400;   // the held note sounds 50 ms before it is taken
    constexpr int phaseSpacing = 37;      // successive steals meet the sine at other phases
    constexpr int splitAfter = 40;        // a later event ends the synthesiser's sub-block there
    constexpr int settle = 256;           // samples from a steal that do not count as normal play
    const int fadeSamples = (int) std::lround (StealFade::fadeSeconds * rate);

    for (const int block : { 1, 32, 100, 512, 4096 })
    {
        // One voice, so the second note takes it from the first; a plain sine.
        ZentrikAudioProcessor processor;
        processor.synth.clearVoices();
        processor.synth.addVoice (new SynthVoice (processor.parameters, &processor.voiceShared));
        const std::pair<const char*, float> patch[] { { "WAVE1", 4.0f }, { "O2_ON", 0.0f }, { "DRIFT", 0.0f } };
        for (const auto& [id, value] : patch)
        {
            auto* parameter = processor.parameters.getParameter (id);
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
        }
        processor.prepareToPlay (rate, block);

        std::vector<int> steals;
        juce::MidiBuffer events;
        for (int i = 0; i < strikes; ++i)
        {
            const int start = i * (strikeSamples + 2 * settle);
            const int steal = start + strikeSamples + i * phaseSpacing;
            events.addEvent (juce::MidiMessage::noteOn (1, held, (juce::uint8) 100), start);
            events.addEvent (juce::MidiMessage::noteOn (1, thief, (juce::uint8) 100), steal);
            events.addEvent (juce::MidiMessage::noteOff (1, thief), steal);
            events.addEvent (juce::MidiMessage::controllerEvent (1, 74, 64), steal + splitAfter);
            steals.push_back (steal);
        }

        const int total = (steals.back() + 2 * settle) / block * block + block;
        juce::AudioBuffer<float> out (1, total);
        juce::AudioBuffer<float> audio (2, block);
        for (int from = 0; from < total; from += block)
        {
            juce::MidiBuffer midi;
            midi.addEvents (events, from, block, -from);
            processor.processBlock (audio, midi);
            out.copyFrom (0, from, audio, 0, 0, block);
        }

        // The note's own largest step away from the steals, and the output's peak.
        const auto* x = out.getReadPointer (0);
        float normalStep = 0.0f, stealStep = 0.0f, peak = 0.0f;
        for (int i = 1; i < total; ++i)
        {
            const float step = std::abs (x[i] - x[i - 1]);
            const bool nearSteal = std::any_of (steals.begin(), steals.end(), [i] (int s) { return i >= s && i < s + settle; });
            (nearSteal ? stealStep : normalStep) = juce::jmax (nearSteal ? stealStep : normalStep, step);
            peak = juce::jmax (peak, std::abs (x[i]));
        }

        // A linear fade steps by at most a fade's share of the level at each sample.
        ASSERT_GT (normalStep, 0.0f) << block;
        EXPECT_LE (stealStep, normalStep + 1.1f * peak / (float) fadeSamples)
            << "blocks of " << block << ": largest step at a steal " << stealStep << ", in normal play " << normalStep
            << ", peak " << peak;
    }
}
