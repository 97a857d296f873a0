#pragma once

// The reference voice's own copy of the fade that takes the click out of a stolen voice, so that
// a change to the product's fade shows against it.
#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>

namespace reference
{
// Takes the click out of a voice that is cut off while sounding and started again at once (note
// stealing): what the voice last put into each output channel fades linearly to nothing over
// 2 ms, added to the new note's output, and on to its end when the new note ends sooner. Nothing
// else about the new note changes, and a voice that starts from silence renders exactly as before.
class ReferenceStealFade
{
public:
    static constexpr int maxChannels = 2;
    static constexpr double fadeSeconds = 0.002;

    void prepare (double sampleRate) noexcept
    {
        length = juce::jmax (1, (int) std::lround (fadeSeconds * sampleRate));
        clear();
    }

    // The voice was cut off: its last output fades from here on.
    void start() noexcept
    {
        remaining = 0;
        for (int ch = 0; ch < maxChannels; ++ch)
        {
            from[ch] = std::isfinite (last[ch]) ? last[ch] : 0.0f;
            if (from[ch] != 0.0f)
                remaining = length;
        }
    }

    // Nothing of the voice's past is left to fade.
    void clear() noexcept
    {
        remaining = 0;
        for (int ch = 0; ch < maxChannels; ++ch)
            from[ch] = last[ch] = 0.0f;
    }

    // Adds the fade to numSamples of output from startSample and keeps what the voice put into
    // each channel at the last of them: `voiceLast` from its note (zeros when it has none), plus
    // the fade.
    void render (juce::AudioBuffer<float>& output, int startSample, int numSamples, const float* voiceLast) noexcept
    {
        if (numSamples <= 0)
            return;

        const int channels = juce::jmin (maxChannels, output.getNumChannels());
        float fadeLast[maxChannels] {};

        if (remaining > 0)
        {
            const int n = juce::jmin (numSamples, remaining);
            const float scale = 1.0f / (float) length;
            for (int ch = 0; ch < channels; ++ch)
            {
                auto* out = output.getWritePointer (ch, startSample);
                for (int k = 0; k < n; ++k)
                    out[k] += from[ch] * (float) (remaining - 1 - k) * scale;
                if (n == numSamples)
                    fadeLast[ch] = from[ch] * (float) (remaining - n) * scale;
            }
            remaining -= n;
        }

        for (int ch = 0; ch < maxChannels; ++ch)
            last[ch] = ch < channels ? voiceLast[ch] + fadeLast[ch] : 0.0f;
    }

private:
    float from[maxChannels] {};
    float last[maxChannels] {};
    int length = 88;
    int remaining = 0;
};
} // namespace reference
