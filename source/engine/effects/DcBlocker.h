#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// A second-order Butterworth high-pass per channel at the master chain's input. Narrow or
// modulated pulses, shaped waves and formant voices carry a DC offset that wanders at their LFO's
// rate: it costs headroom, makes the dirt stage and the soft clipper asymmetric and thumps at note
// starts and ends. The corner sits far enough below the audible range that 30 Hz and up pass
// within 0.1 dB at every sample rate.
class DcBlocker
{
public:
    static constexpr double cornerHz = 10.0;
    static constexpr int maxChannels = 2;

    DcBlocker() { prepare (44100.0); }

    // Computes the coefficients for the rate and clears the memories.
    void prepare (double sampleRate) noexcept;
    void reset() noexcept;
    void process (juce::AudioBuffer<float>& buffer) noexcept;

private:
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double rate = 44100.0;

    // Transposed direct form II in double: at a 10 Hz corner the poles sit so close to 1 that
    // float memories would round the response away at high sample rates.
    struct Channel
    {
        double s1 = 0.0, s2 = 0.0;
    };

    Channel channels[maxChannels];
};
