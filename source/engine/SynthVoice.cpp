/*
 * A placeholder sine voice. startNote sets a per-sample phase increment from the note's frequency,
 * a gain from the velocity and a release rate of 50 ms from full level. renderNextBlock adds the
 * sine to every channel of the block. After stopNote asks for a tail-off, the level falls by one
 * step per sample until it reaches zero, and then the voice frees itself. Without a tail-off the
 * voice is freed at once.
 */
#include "engine/SynthVoice.h"

SynthVoice::SynthVoice (juce::AudioProcessorValueTreeState&, VoiceSharedState* shared)
    : sharedState (shared)
{
    jassert (sharedState != nullptr);
}

void SynthVoice::prepare (double sampleRate, int)
{
    setCurrentPlaybackSampleRate (sampleRate);
}

void SynthVoice::startNote (int midiNote, float velocity, juce::SynthesiserSound*, int)
{
    // Before a sample rate is set, 44100 Hz is used so the increment and release step stay finite.
    const auto sr = getSampleRate() > 0.0 ? getSampleRate() : 44100.0;
    increment = juce::MidiMessage::getMidiNoteInHertz (midiNote) / sr;
    phase = 0.0;
    gain = 0.25f * velocity;
    level = 1.0f;
    releasing = false;
    // The level falls from 1 to 0 over 0.05 × sr samples: at 48000 Hz that is 2400 samples, a step
    // of about 0.000417.
    releaseStep = (float) (1.0 / (0.05 * sr));
    sharedState->lastNote = midiNote;
    serial = sharedState->nextSerial();
}

void SynthVoice::stopNote (float, bool allowTailOff)
{
    if (allowTailOff)
        releasing = true;
    else
        clearCurrentNote();
}

void SynthVoice::renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples)
{
    if (! isVoiceActive())
        return;

    for (int i = startSample; i < startSample + numSamples; ++i)
    {
        const auto sample = gain * level * (float) std::sin (juce::MathConstants<double>::twoPi * phase);
        phase += increment;
        // The phase stays in [0, 1), so it never grows large enough to lose precision.
        phase -= std::floor (phase);

        for (int ch = 0; ch < output.getNumChannels(); ++ch)
            output.addSample (ch, i, sample);

        if (releasing)
        {
            level -= releaseStep;
            if (level <= 0.0f)
            {
                clearCurrentNote();
                // The note is cleared, so the rest of this block gets no more samples from this
                // voice.
                return;
            }
        }
    }
}
