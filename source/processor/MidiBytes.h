#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cstring>
#include <limits>

// Reading and writing short MIDI events as raw bytes. The audio thread never builds a
// juce::MidiMessage: copying a long SysEx into one allocates.
namespace midibytes
{
constexpr int allSoundOffController = 120;
constexpr int allNotesOffController = 123;

inline int statusOf (const juce::uint8* data, int numBytes) noexcept
{
    return numBytes >= 3 ? (data[0] & 0xf0) : 0;
}

inline bool isNoteOn (const juce::uint8* data, int numBytes) noexcept
{
    return statusOf (data, numBytes) == 0x90 && data[2] > 0;
}

// A note-on of velocity 0 counts as a note-off, as MIDI has it.
inline bool isNoteOff (const juce::uint8* data, int numBytes) noexcept
{
    const auto status = statusOf (data, numBytes);
    return status == 0x80 || (status == 0x90 && data[2] == 0);
}

inline bool isNoteEvent (const juce::uint8* data, int numBytes) noexcept
{
    const auto status = statusOf (data, numBytes);
    return status == 0x80 || status == 0x90;
}

inline bool isController (const juce::uint8* data, int numBytes, int controller) noexcept
{
    return statusOf (data, numBytes) == 0xb0 && data[1] == controller;
}

// "All Notes Off" and "All Sound Off".
inline bool isPanic (const juce::uint8* data, int numBytes) noexcept
{
    return isController (data, numBytes, allNotesOffController) || isController (data, numBytes, allSoundOffController);
}

// channel 1..16
inline void addNote (juce::MidiBuffer& midi, bool noteOn, int channel, int note, int velocity, int samplePosition)
{
    const juce::uint8 bytes[3] { (juce::uint8) ((noteOn ? 0x90 : 0x80) | ((channel - 1) & 0x0f)),
                                 (juce::uint8) juce::jlimit (0, 127, note),
                                 (juce::uint8) (noteOn ? juce::jlimit (0, 127, velocity) : 0) };
    midi.addEvent (bytes, 3, samplePosition);
}

// What one three-byte event takes in a juce::MidiBuffer: a 32-bit sample, a 16-bit size, the bytes.
constexpr int shortEventBytes = (int) (sizeof (juce::int32) + sizeof (juce::uint16)) + 3;

// Where the next event of a run written in time order goes: the byte offset just past the run's
// last event in the buffer's data, and that event's sample.
struct EventRunCursor
{
    int offset = 0;
    int sample = std::numeric_limits<int>::min();
};

// Adds an event where MidiBuffer::addEvent would (after every event at or before its sample), but
// looks for the place from the cursor on rather than from the buffer's start: a run of thousands
// of events in time order then costs what it adds, not the square of it. `numBytes` is the
// event's own length, as a buffer's iteration gives it. The data layout is the framework's own: a
// 32-bit sample, a 16-bit size, then the bytes.
inline void addEventInRun (juce::MidiBuffer& midi, EventRunCursor& cursor, const juce::uint8* bytes, int numBytes,
                           int samplePosition)
{
    constexpr int headerSize = (int) (sizeof (juce::int32) + sizeof (juce::uint16));
    if (numBytes <= 0 || numBytes > (int) std::numeric_limits<juce::uint16>::max())
        return;

    if (samplePosition < cursor.sample || cursor.offset > midi.data.size())
        cursor = {};

    const auto* d = midi.data.begin() + cursor.offset;
    const auto* end = midi.data.end();
    while (d < end && juce::readUnaligned<juce::int32> (d) <= samplePosition)
        d += headerSize + juce::readUnaligned<juce::uint16> (d + sizeof (juce::int32));

    const auto offset = (int) (d - midi.data.begin());
    midi.data.insertMultiple (offset, 0, headerSize + numBytes);
    auto* out = midi.data.begin() + offset;
    juce::writeUnaligned<juce::int32> (out, samplePosition);
    juce::writeUnaligned<juce::uint16> (out + sizeof (juce::int32), (juce::uint16) numBytes);
    std::memcpy (out + headerSize, bytes, (size_t) numBytes);
    cursor = { offset + headerSize + numBytes, samplePosition };
}

// A note added as addNote would, through addEventInRun.
inline void addNoteInRun (juce::MidiBuffer& midi, EventRunCursor& cursor, bool noteOn, int channel, int note,
                          int velocity, int samplePosition)
{
    const juce::uint8 bytes[3] { (juce::uint8) ((noteOn ? 0x90 : 0x80) | ((channel - 1) & 0x0f)),
                                 (juce::uint8) juce::jlimit (0, 127, note),
                                 (juce::uint8) (noteOn ? juce::jlimit (0, 127, velocity) : 0) };
    addEventInRun (midi, cursor, bytes, 3, samplePosition);
}

// Copies every event of `source` into `destination` where addEvent would put it (also those at
// negative positions, which MidiBuffer::addEvents skips), in time linear in both buffers.
inline void appendMidiEvents (juce::MidiBuffer& destination, const juce::MidiBuffer& source)
{
    EventRunCursor cursor;
    for (const auto metadata : source)
        addEventInRun (destination, cursor, metadata.data, metadata.numBytes, metadata.samplePosition);
}

// Moves the events a host put before the block's first sample (its offsets may be negative) to
// that sample: the synthesiser skips them, and a skipped note-off or pedal release would leave its
// note sounding. They all lie at the buffer's start, so it stays in time order, and nothing moves.
inline void moveEarlyEventsToStart (juce::MidiBuffer& midi) noexcept
{
    constexpr int headerSize = (int) (sizeof (juce::int32) + sizeof (juce::uint16));
    auto* d = midi.data.begin();
    const auto* end = midi.data.end();
    while (d < end && juce::readUnaligned<juce::int32> (d) < 0)
    {
        juce::writeUnaligned<juce::int32> (d, 0);
        d += headerSize + juce::readUnaligned<juce::uint16> (d + sizeof (juce::int32));
    }
}

// Takes out every event longer than a channel message (SysEx, meta events), keeping the rest in
// order. The sound ignores them, and every reader of a buffer on the audio path (the keyboard
// state, the synthesiser) turns each event into a MidiMessage, which allocates for one over eight
// bytes. `scratch` must have room for the block's other events, so that nothing allocates.
inline void removeLongEvents (juce::MidiBuffer& midi, juce::MidiBuffer& scratch)
{
    constexpr int longestChannelMessage = 3;
    if (std::none_of (midi.begin(), midi.end(), [] (const juce::MidiMessageMetadata& m) { return m.numBytes > longestChannelMessage; }))
        return;

    scratch.clear();
    EventRunCursor cursor;
    for (const auto metadata : midi)
        if (metadata.numBytes <= longestChannelMessage)
            addEventInRun (scratch, cursor, metadata.data, metadata.numBytes, metadata.samplePosition);

    midi.clear();
    appendMidiEvents (midi, scratch);
}

// Takes every note event out of `midi` and keeps the rest in order. `scratch` must have room for
// the block's other events, so that nothing allocates; the copy back fits in midi's own storage.
inline void removeNoteEvents (juce::MidiBuffer& midi, juce::MidiBuffer& scratch)
{
    scratch.clear();
    EventRunCursor cursor;
    for (const auto metadata : midi)
        if (! isNoteEvent (metadata.data, metadata.numBytes))
            addEventInRun (scratch, cursor, metadata.data, metadata.numBytes, metadata.samplePosition);

    midi.clear();
    appendMidiEvents (midi, scratch);
}
} // namespace midibytes
