#pragma once

#include <atomic>

// The arpeggiator's state inside the processor. The editor reads currentStep and poolSize.
// For now only what the processor frame and the editor read; the engine fills it in.
class ArpEngine
{
public:
    void setSampleRate (double newRate) noexcept { sampleRate = newRate; }
    double getSampleRate() const noexcept { return sampleRate; }

    std::atomic<int> currentStep { -1 };
    std::atomic<int> poolSize { 0 };

private:
    double sampleRate = 44100.0;
};
