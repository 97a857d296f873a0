#pragma once

#include <atomic>
#include <climits>

// The record the processor owns and every voice shares. Everything is touched on the audio thread
// only, except laneStep, which the editor's timer reads; the callback's own writes are atomic
// exchanges so that the fields read elsewhere never tear.
struct VoiceSharedState
{
    double lastNote = -1.0;                          // glide source: the note started last
    std::atomic<float> modWheel { 0.0f };            // controller 1 / 127
    std::atomic<double> bpm { 120.0 };               // the tempo of the current block
    std::atomic<int> laneStep[2] { { -1 }, { -1 } }; // published steps of motion lanes A and B
    int noteCounter = 0;                             // counts voice starts
    int newestSerial = 0;                            // serial of the voice started last

    // The serial for the next voice start. Wraps from INT_MAX back to 1 instead of overflowing
    // (signed overflow is undefined) and never hands out 0, the serial of a voice never started.
    int nextSerial() noexcept
    {
        noteCounter = noteCounter >= INT_MAX || noteCounter < 0 ? 1 : noteCounter + 1;
        newestSerial = noteCounter;
        return noteCounter;
    }
};
