#pragma once

#include "processor/MidiBytes.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstddef>

// The least room a MIDI buffer of the processor gets (several thousand short events); the buffers a
// block's arpeggio passes through get more, sized in prepareToPlay from the rate and block size.
constexpr std::size_t reservedMidiBytes = 65536;

// A MIDI buffer whose storage is reserved when it is constructed (on the message thread), so that
// filling it on the audio thread does not allocate.
class ReservedMidiBuffer final : public juce::MidiBuffer
{
public:
    explicit ReservedMidiBuffer (std::size_t bytes = reservedMidiBytes) { ensureSize (bytes); }
};

// The host's MIDI buffer may be too small for what the arpeggiator or the sequencer write into it.
// Rather than letting it grow on the audio thread, a reserved member buffer is swapped in once; the
// host keeps reusing its buffer object, so from then on it holds our storage and never grows.
class MidiStorageExchange
{
public:
    MidiStorageExchange() { spare.ensureSize (reservedMidiBytes); }

    // Message thread (preparation): makes the spare large again after it was handed over, with at
    // least `bytes` of room. The host's buffer may still hold storage handed over before, sized for
    // another block size, so the spare is handed over again at the next block.
    void prepare (std::size_t bytes)
    {
        spare.ensureSize (juce::jmax (bytes, reservedMidiBytes));
        spareIsReserved = true;
    }

    // Audio thread: gives `midi` the reserved storage, keeping its events, once after each
    // preparation. Whether `midi` holds it already is not told by where its data sits: a buffer
    // that never held an event has none, and storage handed over may since have been freed.
    void makeRoomy (juce::MidiBuffer& midi)
    {
        if (! spareIsReserved)
            return;

        spare.clear();
        midibytes::appendMidiEvents (spare, midi);
        midi.swapWith (spare);
        spareIsReserved = false;
    }

private:
    juce::MidiBuffer spare;
    bool spareIsReserved = true;
};
