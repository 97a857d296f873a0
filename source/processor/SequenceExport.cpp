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
constexpr int streamBufferBytes = 16384;

int microsecondsPerQuarterNote (double bpm) noexcept
{
    // hostBpm is always a clamped tempo; anything else still gives a tempo that fits 24 bits.
    const double tempo = std::isfinite (bpm) && bpm > 0.0 ? juce::jlimit (minTempo, maxTempo, bpm) : defaultTempo;
    return (int) (microsecondsPerMinute / tempo);
}

// Writes `bytes` to a hidden file beside `target` and only then moves it into place, so an old
// target is replaced by a complete new file or not at all.
bool writeWholeFile (const juce::File& target, const juce::MemoryBlock& bytes)
{
    if (target == juce::File() || target.isDirectory())
        return false;

    juce::TemporaryFile temporary (target, juce::TemporaryFile::useHiddenFile);
    const auto& file = temporary.getFile();

    {
        juce::FileOutputStream out (file, streamBufferBytes);
        if (! out.openedOk())
            return false;

        // A stream on an existing file appends: start from nothing whatever was there.
        if (! out.setPosition (0) || out.truncate().failed())
            return false;

        if (! out.write (bytes.getData(), bytes.getSize()))
            return false;

        out.flush();
        if (out.getStatus().failed())
            return false;
    }

    // A short write (a full disk, a file size limit) is not reported as an error by the stream:
    // the size on disk tells.
    if (file.getSize() != (juce::int64) bytes.getSize())
        return false;

    return platform::replaceFileAtomically (file, target);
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

    return writeWholeFile (target, encoded.getMemoryBlock());
}
