#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstdint>
#include <map>
#include <vector>

// The note events of a run of blocks, with positions counted from the first block's start.
struct NoteEvent
{
    std::int64_t sample = 0;
    bool on = false;
    int note = 0;
    int velocity = 0;
    int channel = 1;
};

struct NoteEventLog
{
    std::vector<NoteEvent> events;

    void add (const juce::MidiBuffer& midi, std::int64_t blockStart)
    {
        for (const auto metadata : midi)
        {
            const auto message = metadata.getMessage();
            if (message.isNoteOn())
                events.push_back ({ blockStart + metadata.samplePosition, true, message.getNoteNumber(),
                                    message.getVelocity(), message.getChannel() });
            else if (message.isNoteOff())
                events.push_back ({ blockStart + metadata.samplePosition, false, message.getNoteNumber(), 0,
                                    message.getChannel() });
        }
    }

    std::vector<NoteEvent> ons() const
    {
        std::vector<NoteEvent> result;
        for (const auto& event : events)
            if (event.on)
                result.push_back (event);
        return result;
    }

    std::vector<std::int64_t> onSamples() const
    {
        std::vector<std::int64_t> result;
        for (const auto& event : ons())
            result.push_back (event.sample);
        return result;
    }

    std::vector<int> onNotes() const
    {
        std::vector<int> result;
        for (const auto& event : ons())
            result.push_back (event.note);
        return result;
    }

    // The position of the first note-off of `note` at or after `from`, or -1.
    std::int64_t offAfter (int note, std::int64_t from) const
    {
        for (const auto& event : events)
            if (! event.on && event.note == note && event.sample >= from)
                return event.sample;
        return -1;
    }

    struct Balance
    {
        std::map<std::pair<int, int>, int> open; // channel and note of every key still sounding
        int faults = 0; // a second note-on of a sounding key, or a note-off of a silent one
    };

    Balance balance() const
    {
        Balance result;
        for (const auto& event : events)
        {
            const std::pair<int, int> key { event.channel, event.note };
            const bool sounding = result.open.count (key) != 0;
            if (event.on == sounding)
                ++result.faults;
            if (event.on)
                result.open[key] = 1;
            else
                result.open.erase (key);
        }
        return result;
    }
};
