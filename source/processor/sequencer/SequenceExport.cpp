#include "processor/ZentrikAudioProcessor.h"

#include "platform/AtomicFileReplace.h"

#include <cmath>

namespace
{
constexpr int ticksPerQuarterNote = 960;
constexpr int midiFileFormat = 1;
constexpr int trackNameMetaType = 3;
constexpr const char* trackName = "CORVANE 74 Sequence";
constexpr int channel = 1;
constexpr int maxNote = 127;
constexpr int minVelocity = 1;
constexpr int maxVelocity = 127;
constexpr double defaultTempo = 120.0;
constexpr double minTempo = 20.0;
constexpr double maxTempo = 400.0;
constexpr double microsecondsPerMinute = 60000000.0;

int microsecondsPerQuarterNote (double bpm) noexcept
{
    // hostBpm is always a clamped tempo; anything else still gives a tempo that fits 24 bits.
    const double tempo = std::isfinite (bpm) && bpm > 0.0 ? juce::jlimit (minTempo, maxTempo, bpm) : defaultTempo;
    return (int) (microsecondsPerMinute / tempo);
}
} // namespace

bool ZentrikAudioProcessor::exportSequenceToMidiFile (const juce::File& target)
{
    const int length = getSequencerLength();
    const double ticksPerStep = getSequencerStepBeats() * ticksPerQuarterNote;
    const double noteTicks = juce::jmax ((double) sequencerGate() * ticksPerStep - 1.0, 1.0);

    // Events with equal times keep the order they were added in.
    juce::MidiMessageSequence track;
    track.addEvent (juce::MidiMessage::textMetaEvent (trackNameMetaType, trackName), 0.0);
    track.addEvent (juce::MidiMessage::tempoMetaEvent (microsecondsPerQuarterNote (hostBpm.load())), 0.0);

    for (int i = 0; i < length; ++i)
    {
        const int note = stepNotes[(size_t) i].load();
        if (note < 0)
            continue;

        // The pattern writers keep both in range; a step stored directly may not be.
        const int safeNote = juce::jmin (note, maxNote);
        const int velocity = juce::jlimit (minVelocity, maxVelocity, stepVelocities[(size_t) i].load());
        const double start = i * ticksPerStep;
        track.addEvent (juce::MidiMessage::noteOn (channel, safeNote, (juce::uint8) velocity), start);
        track.addEvent (juce::MidiMessage::noteOff (channel, safeNote), start + noteTicks);
    }

    track.addEvent (juce::MidiMessage::endOfTrack(), length * ticksPerStep);
    track.updateMatchedPairs();

    juce::MidiFile midiFile;
    midiFile.setTicksPerQuarterNote (ticksPerQuarterNote);
    midiFile.addTrack (track);

    // The whole file is made in memory first, so nothing reaches the disk unless it is complete.
    juce::MemoryOutputStream encoded;
    if (! midiFile.writeTo (encoded, midiFileFormat))
        return false;

    const auto& bytes = encoded.getMemoryBlock();
    return platform::writeFileAtomically (target, bytes.getData(), bytes.getSize());
}
