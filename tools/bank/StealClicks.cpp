#include "StealClicks.h"

#include "Audition.h"
#include "common/SteadyPlayHead.h"

#include "engine/voice/SynthVoice.h"
#include "processor/ZentrikAudioProcessor.h"

#include <array>
#include <cmath>
#include <vector>

namespace audition
{
namespace
{
constexpr int block = 512;
constexpr int blocksPerChord = 12;    // a chord every 128 ms: four fill the 16 voices
constexpr int numChords = 8;
constexpr int blocksAfter = 12;
constexpr int stealWindow = 16;       // samples from a steal in which its step is looked for
constexpr int stealSettle = 256;      // samples from a steal that do not count as normal play
constexpr int chordSize = 4;
constexpr juce::int64 voiceSeedBase = 74;

// Chord c: four notes an octave apart, each chord a semitone higher, so no note repeats.
int chordNote (int chord, int member) { return 36 + chord + 12 * member; }

float largestStep (const juce::AudioBuffer<float>& audio, int from, int to)
{
    float largest = 0.0f;
    for (int ch = 0; ch < audio.getNumChannels(); ++ch)
    {
        const auto* s = audio.getReadPointer (ch);
        for (int i = juce::jmax (1, from); i < juce::jmin (to, audio.getNumSamples()); ++i)
            largest = juce::jmax (largest, std::abs (s[i] - s[i - 1]));
    }
    return largest;
}
} // namespace

namespace
{
// Plays chords first..first + count - 1 of the phrase, each struck blocksPerChord blocks after the
// last and all held, then released; returns the output and the first samples of the blocks in
// which a voice was taken while sounding another note.
juce::AudioBuffer<float> playChords (int presetIndex, int first, int count, std::vector<int>& stealStarts, int& steals)
{
    ZentrikAudioProcessor processor;
    loadPreset (processor, presetIndex);
    processor.setPlayConfigDetails (0, 2, sampleRate, block);
    processor.prepareToPlay (sampleRate, block);
    SteadyPlayHead playHead;
    playHead.bpm = bpm;
    processor.setPlayHead (&playHead);

    const int numBlocks = count * blocksPerChord + blocksAfter;
    juce::AudioBuffer<float> audio (2, numBlocks * block);
    juce::AudioBuffer<float> buffer (2, block);
    juce::MidiBuffer midi;

    // Seeded voices: the same render every run.
    auto& synth = processor.synth;
    for (int v = 0; v < synth.getNumVoices(); ++v)
        if (auto* voice = dynamic_cast<SynthVoice*> (synth.getVoice (v)))
            voice->seedRandom (voiceSeedBase + v);
    std::vector<int> notesBefore ((size_t) synth.getNumVoices());

    for (int b = 0; b < numBlocks; ++b)
    {
        midi.clear();
        const bool strikes = b % blocksPerChord == 0 && b / blocksPerChord < count;
        if (strikes)
            for (int m = 0; m < chordSize; ++m)
                midi.addEvent (juce::MidiMessage::noteOn (1, chordNote (first + b / blocksPerChord, m), (juce::uint8) 100), 0);
        if (b == count * blocksPerChord)
            for (int c = 0; c < count; ++c)
                for (int m = 0; m < chordSize; ++m)
                    midi.addEvent (juce::MidiMessage::noteOff (1, chordNote (first + c, m)), 0);

        for (int v = 0; v < synth.getNumVoices(); ++v)
            notesBefore[(size_t) v] = synth.getVoice (v)->getCurrentlyPlayingNote();

        playHead.seconds = b * block / sampleRate;
        buffer.clear();
        processor.processBlock (buffer, midi);
        for (int ch = 0; ch < 2; ++ch)
            audio.copyFrom (ch, b * block, buffer, ch, 0, block);

        if (! strikes)
            continue;

        // A voice that sounded another note before this chord and plays one of its notes now
        // was taken while sounding.
        int taken = 0;
        for (int v = 0; v < synth.getNumVoices(); ++v)
        {
            const int before = notesBefore[(size_t) v];
            const int now = synth.getVoice (v)->getCurrentlyPlayingNote();
            taken += before >= 0 && now >= 0 && now != before ? 1 : 0;
        }
        if (taken > 0)
            stealStarts.push_back (b * block);
        steals += taken;
    }

    processor.releaseResources();
    processor.setPlayHead (nullptr);
    return audio;
}
} // namespace

StealClicks measureStealClicks (int presetIndex)
{
    StealClicks result;
    std::vector<int> stealStarts;
    const auto audio = playChords (presetIndex, 0, numChords, stealStarts, result.steals);

    // Normal play: the phrase away from the steals (the chords held on, the new ones' attacks
    // after the first few milliseconds), and each chord struck alone (the later chords are
    // higher, and a brighter note moves further from one sample to the next).
    int from = 1;
    for (int start : stealStarts)
    {
        result.normalStep = juce::jmax (result.normalStep, largestStep (audio, from, start));
        from = start + stealSettle;
    }
    result.normalStep = juce::jmax (result.normalStep, largestStep (audio, from, audio.getNumSamples()));
    for (int c = 0; c < numChords; ++c)
    {
        std::vector<int> none;
        int ignored = 0;
        const auto alone = playChords (presetIndex, c, 1, none, ignored);
        result.normalStep = juce::jmax (result.normalStep, largestStep (alone, 1, alone.getNumSamples()));
    }

    for (int start : stealStarts)
        result.stealStep = juce::jmax (result.stealStep, largestStep (audio, start, start + stealWindow));
    return result;
}
} // namespace audition
