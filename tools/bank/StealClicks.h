#pragma once

// Measures the click a voice taken over by note stealing leaves in a preset's output: a dense
// phrase of four-note chords, held, struck faster than the 16 voices can follow, so that the later
// chords take sounding voices.
namespace audition
{
struct StealClicks
{
    float normalStep = 0.0f; // largest sample-to-sample step before the first steal
    float stealStep = 0.0f;  // largest step within a few samples of a steal
    int steals = 0;          // voices taken while sounding

    bool measurable() const noexcept { return steals > 0 && normalStep > 0.0f; }
    bool clicks() const noexcept { return measurable() && stealStep > normalStep; }
};

StealClicks measureStealClicks (int presetIndex);
} // namespace audition
