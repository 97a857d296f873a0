#pragma once

#include <atomic>

// The record every voice shares with the processor. Only laneStep is read off the audio thread
// (by the editor), so only the fields the callback or the editor touch are atomic.
struct VoiceSharedState
{
    double lastNote = -1.0;                 // glide source: the note started last
    std::atomic<float> modWheel { 0.0f };   // controller 1 / 127
    std::atomic<double> bpm { 120.0 };      // the tempo of the current block
    std::atomic<int> laneStep[2] { { -1 }, { -1 } }; // published steps of motion lanes A and B
    int noteCounter = 0;                    // incremented by every voice start
    int newestSerial = 0;                   // serial of the voice started last
};
