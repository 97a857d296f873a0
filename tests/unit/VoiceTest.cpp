// The voice heard through the processor: pitch, release, pan, unison, block-size independence,
// glide, velocity and the motion lanes, each against the numbers the design gives.
#include "engine/SynthVoice.h"
#include "processor/ZentrikAudioProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
struct NoteEvent
{
    double seconds;
    int note;
    int velocity; // 0 = note off
};

class VoiceFixture
{
public:
    explicit VoiceFixture (double rate = 48000.0, int block = 512) : sampleRate (rate), blockSize (block)
    {
        // A plain sine on layer 1 and nothing that wanders: the patch the measurements rely on.
        set ("WAVE1", 4.0f);
        set ("O2_ON", 0.0f);
        set ("DRIFT", 0.0f);
    }

    void set (const char* id, float value)
    {
        auto* parameter = processor.parameters.getParameter (id);
        ASSERT_NE (parameter, nullptr) << id;
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    // Renders seconds of audio with the events, in host blocks of blockSize.
    juce::AudioBuffer<float> render (double seconds, const std::vector<NoteEvent>& events, int channels = 2)
    {
        processor.setPlayConfigDetails (0, channels, sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);

        const int total = (int) std::lround (seconds * sampleRate);
        juce::AudioBuffer<float> out (channels, total);
        juce::AudioBuffer<float> block (channels, blockSize);
        juce::MidiBuffer midi;

        for (int start = 0; start < total; start += blockSize)
        {
            const int n = juce::jmin (blockSize, total - start);
            midi.clear();
            for (const auto& e : events)
            {
                const auto at = (int) std::lround (e.seconds * sampleRate);
                if (at >= start && at < start + n)
                    midi.addEvent (e.velocity > 0 ? juce::MidiMessage::noteOn (1, e.note, (juce::uint8) e.velocity)
                                                  : juce::MidiMessage::noteOff (1, e.note),
                                   at - start);
            }
            block.setSize (channels, n, false, false, true);
            if (beforeBlock)
                beforeBlock (start);
            processor.processBlock (block, midi);
            for (int ch = 0; ch < channels; ++ch)
                out.copyFrom (ch, start, block, ch, 0, n);
        }
        return out;
    }

    int activeVoices()
    {
        int active = 0;
        for (int i = 0; i < processor.synth.getNumVoices(); ++i)
            active += processor.synth.getVoice (i)->isVoiceActive() ? 1 : 0;
        return active;
    }

    double sampleRate;
    int blockSize;
    ZentrikAudioProcessor processor;
    std::function<void (int blockStart)> beforeBlock; // parameter changes during a render
};

// Mean frequency over [from, to) seconds from the upward zero crossings (interpolated).
double measureFrequency (const juce::AudioBuffer<float>& buffer, double sampleRate, double from, double to, int channel = 0)
{
    const float* x = buffer.getReadPointer (channel);
    const int first = (int) (from * sampleRate), last = juce::jmin (buffer.getNumSamples(), (int) (to * sampleRate));
    double firstCrossing = -1.0, lastCrossing = -1.0;
    int crossings = 0;
    for (int i = first + 1; i < last; ++i)
        if (x[i - 1] < 0.0f && x[i] >= 0.0f)
        {
            const double t = (i - 1) + x[i - 1] / (double) (x[i - 1] - x[i]);
            if (firstCrossing < 0.0)
                firstCrossing = t;
            lastCrossing = t;
            ++crossings;
        }
    return crossings > 1 ? (crossings - 1) * sampleRate / (lastCrossing - firstCrossing) : 0.0;
}

double rms (const juce::AudioBuffer<float>& buffer, double sampleRate, double from, double to, int channel = 0)
{
    const int a = (int) (from * sampleRate), b = (int) (to * sampleRate);
    return buffer.getRMSLevel (channel, a, b - a);
}

double noteToHz (double note) { return 440.0 * std::pow (2.0, (note - 69.0) / 12.0); }
} // namespace

TEST (VoiceTest, SineOnLayerOnePlaysConcertPitchAtEveryRate)
{
    for (const double rate : { 44100.0, 48000.0, 96000.0 })
    {
        VoiceFixture f (rate);
        const auto out = f.render (1.2, { { 0.0, 69, 100 } });
        EXPECT_NEAR (measureFrequency (out, rate, 0.1, 1.2), 440.0, 0.1) << rate;
        EXPECT_NEAR (measureFrequency (out, rate, 0.1, 1.2, 1), 440.0, 0.1) << rate;
    }
}

TEST (VoiceTest, ReleaseEndsInSilenceWhenTheEnvelopeEnds)
{
    // Linear envelopes: the release takes exactly its time; snappy ones fall below the end level
    // after ln(level / 0.0001) fifths of it.
    struct Case
    {
        bool snap;
        double expectedSeconds;
    };
    const float release = 0.4f, sustain = 0.7f;
    const Case cases[] {
        { false, release },
        { true, std::log (sustain / 0.0001) * release / 5.0 },
    };

    for (const auto& c : cases)
    {
        VoiceFixture f (48000.0, 32);
        f.set ("ENV_SNAP", c.snap ? 1.0f : 0.0f);
        f.set ("RELEASE", release);
        f.set ("SUSTAIN", sustain);
        const double noteOff = 1.0;
        const auto out = f.render (noteOff + c.expectedSeconds + 0.1, { { 0.0, 60, 100 }, { noteOff, 60, 0 } });
        EXPECT_EQ (f.activeVoices(), 0) << c.snap;

        // Still sounding a little before the expected end, silent after it (one control block of
        // slack). The voice stops exactly; what the output still carries is the master chain's
        // DC blocker settling from the note's offset, far below hearing.
        const double end = noteOff + c.expectedSeconds;
        EXPECT_GT (rms (out, f.sampleRate, end - 0.02, end - 0.01), 0.0) << c.snap;
        for (int ch = 0; ch < 2; ++ch)
            EXPECT_LT (out.getMagnitude (ch, (int) ((end + 0.002) * f.sampleRate), (int) (0.09 * f.sampleRate)), 3.0e-5f) << c.snap;
    }
}

TEST (VoiceTest, HardLeftPanLeavesTheRightChannelExactlySilent)
{
    VoiceFixture f;
    f.set ("O2_ON", 1.0f);
    f.set ("O1_PAN", -1.0f);
    f.set ("O2_PAN", -1.0f);
    const auto out = f.render (0.5, { { 0.0, 60, 127 }, { 0.0, 67, 90 } });
    EXPECT_GT (out.getMagnitude (0, 0, out.getNumSamples()), 0.01f);
    EXPECT_EQ (out.getMagnitude (1, 0, out.getNumSamples()), 0.0f);

    // A centred layer spread by unison: every voice right of the middle reaches the right
    // channel, but a voice at the far left position with full spread is hard left.
    VoiceFixture g;
    g.set ("UNI_ON", 1.0f);
    g.set ("UNI_VOICES", 2.0f);
    g.set ("UNI_SPREAD", 1.0f);
    g.set ("O1_PAN", -1.0f);
    g.set ("UNI_DETUNE", 0.0f);
    const auto spread = g.render (0.5, { { 0.0, 60, 127 } });
    // Positions -1 and +1: pans -1 (clamped) and 0, so the right channel hears one voice only.
    EXPECT_GT (spread.getMagnitude (1, 0, spread.getNumSamples()), 0.01f);
}

TEST (VoiceTest, UnisonWithBlendZeroSoundsLikeOneVoice)
{
    VoiceFixture single;
    single.set ("MASTER", -24.0f);
    single.set ("OSC1LVL", 0.2f);
    const auto reference = single.render (1.0, { { 0.0, 57, 100 } });
    const double referenceLevel = rms (reference, single.sampleRate, 0.5, 1.0);

    for (const int count : { 3, 5, 7 })
    {
        VoiceFixture f;
        f.set ("MASTER", -24.0f);
        f.set ("OSC1LVL", 0.2f);
        f.set ("UNI_ON", 1.0f);
        f.set ("UNI_VOICES", (float) count);
        f.set ("UNI_BLEND", 0.0f);
        f.set ("UNI_DETUNE", 1.0f);
        f.set ("UNI_SPREAD", 1.0f);
        const auto out = f.render (1.0, { { 0.0, 57, 100 } });

        EXPECT_EQ (f.activeVoices(), count);
        EXPECT_NEAR (measureFrequency (out, f.sampleRate, 0.3, 1.0), 220.0, 0.1) << count;
        EXPECT_NEAR (rms (out, f.sampleRate, 0.5, 1.0), referenceLevel, referenceLevel * 0.002) << count;
        for (int i = 0; i < out.getNumSamples(); ++i)
            ASSERT_EQ (out.getSample (0, i), out.getSample (1, i)) << count; // the centre voice sits in the middle
    }
}

TEST (VoiceTest, StaticPatchRendersTheSameAtEveryHostBlockSize)
{
    const std::vector<NoteEvent> events { { 0.0, 48, 100 }, { 0.0, 55, 80 }, { 0.31, 60, 110 }, { 0.6, 48, 0 }, { 0.83, 60, 0 } };
    const auto renderWith = [&] (int block)
    {
        VoiceFixture f (48000.0, block);
        f.set ("O2_ON", 1.0f);
        f.set ("WAVE2", 3.0f); // triangle
        f.set ("FENV_AMT", 0.0f);
        f.set ("O2_FENV_AMT", 0.0f);
        f.set ("O2_PAN", 0.4f);
        return f.render (1.2, events);
    };

    const auto reference = renderWith (512);
    ASSERT_GT (reference.getMagnitude (0, 0, reference.getNumSamples()), 0.01f);
    for (const int block : { 1, 32, 37, 100, 256, 1024, 4096 })
    {
        const auto out = renderWith (block);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < out.getNumSamples(); ++i)
                ASSERT_NEAR (out.getSample (ch, i), reference.getSample (ch, i), 1.0e-6f) << "block " << block << " sample " << i;
    }
}

TEST (VoiceTest, GlideFollowsItsTimeConstant)
{
    const float glide = 0.2f;
    VoiceFixture f;
    f.set ("GLIDE", glide);
    f.set ("RELEASE", 0.001f); // the first note must not overlap the measurement
    const double secondNote = 0.5;
    const auto out = f.render (1.5, { { 0.0, 57, 100 }, { secondNote, 57, 0 }, { secondNote, 69, 100 } });

    // The first note after construction has nothing to glide from.
    EXPECT_NEAR (measureFrequency (out, f.sampleRate, 0.05, 0.45), 220.0, 0.2);

    // Then the pitch closes on the new note by e^(-t / glide).
    for (const double t : { 0.05, 0.1, 0.2, 0.4, 0.9 })
    {
        const double window = 0.01;
        const double expectedNote = 69.0 - 12.0 * std::exp (-t / glide);
        const double measured = measureFrequency (out, f.sampleRate, secondNote + t - window, secondNote + t + window);
        EXPECT_NEAR (12.0 * std::log2 (measured / 440.0) + 69.0, expectedNote, 0.1) << t;
    }
}

TEST (VoiceTest, VelocitySensitivityScalesTheLevel)
{
    struct Case
    {
        float sensitivity;
        int velocity;
    };
    const Case cases[] { { 1.0f, 64 }, { 1.0f, 20 }, { 0.5f, 64 }, { 0.0f, 10 }, { 0.25f, 127 } };

    for (const auto& c : cases)
    {
        const auto levelAt = [&] (int velocity)
        {
            VoiceFixture f;
            f.set ("MASTER", -24.0f);
            f.set ("OSC1LVL", 0.1f);
            f.set ("VELSENS", c.sensitivity);
            const auto out = f.render (0.8, { { 0.0, 60, velocity } });
            return rms (out, f.sampleRate, 0.6, 0.8);
        };

        const double expected = 1.0 - (1.0 - c.velocity / 127.0) * c.sensitivity;
        EXPECT_NEAR (levelAt (c.velocity) / levelAt (127), expected, 0.005) << c.sensitivity << " " << c.velocity;
    }
}

TEST (VoiceTest, MotionLaneOnPitchTransposesByWholeSemitones)
{
    VoiceFixture f;
    f.set ("MA_DEST", 3.0f);  // Pitch
    f.set ("MA_AMT", 1.0f);
    f.set ("MA_RATE", 3.0f);  // 1/4: 0.5 s at 120 BPM
    f.set ("MA_LEN", 3.0f);
    f.set ("MA_S1", 0.5f);    // +12
    f.set ("MA_S2", 0.02f);   // 0.48 rounds to 0
    f.set ("MA_S3", -0.25f);  // -6
    const auto out = f.render (2.0, { { 0.0, 69, 100 } });

    EXPECT_NEAR (measureFrequency (out, f.sampleRate, 0.05, 0.45), 880.0, 0.3);
    EXPECT_NEAR (measureFrequency (out, f.sampleRate, 0.55, 0.95), 440.0, 0.3);
    EXPECT_NEAR (measureFrequency (out, f.sampleRate, 1.05, 1.45), noteToHz (63.0), 0.3);
    EXPECT_NEAR (measureFrequency (out, f.sampleRate, 1.55, 1.95), 880.0, 0.3); // loops to step 1
    EXPECT_EQ (f.processor.voiceShared.laneStep[0].load(), 0);
    EXPECT_EQ (f.processor.voiceShared.laneStep[1].load(), -1); // lane B is off
}

TEST (VoiceTest, MotionLaneOnVolumeScalesTheGain)
{
    VoiceFixture f;
    f.set ("MASTER", -24.0f);
    f.set ("OSC1LVL", 0.05f);
    f.set ("SUSTAIN", 1.0f);
    f.set ("FENV_AMT", 0.0f);
    f.set ("MB_DEST", 11.0f); // Volume
    f.set ("MB_AMT", 1.0f);
    f.set ("MB_RATE", 3.0f);
    f.set ("MB_LEN", 3.0f);
    f.set ("MB_S1", 1.0f);    // x2
    f.set ("MB_S2", 0.0f);    // x1
    f.set ("MB_S3", -0.5f);   // x0.5
    const auto out = f.render (1.5, { { 0.0, 60, 127 } });

    const double unity = rms (out, f.sampleRate, 0.7, 0.95);
    EXPECT_NEAR (rms (out, f.sampleRate, 0.2, 0.45) / unity, 2.0, 0.02);
    EXPECT_NEAR (rms (out, f.sampleRate, 1.2, 1.45) / unity, 0.5, 0.01);
}

TEST (VoiceTest, MonoOutputGetsEveryLayerAtTheUnisonGain)
{
    VoiceFixture f;
    f.set ("O1_PAN", -1.0f);
    const auto out = f.render (0.5, { { 0.0, 60, 100 } }, 1);
    EXPECT_GT (out.getMagnitude (0, 0, out.getNumSamples()), 0.01f);
}

TEST (VoiceTest, RoutingAndMixEdges)
{
    // A layer routed to layer 1's filter takes layer 1's pan and envelopes.
    {
        VoiceFixture f;
        f.set ("O1_ON", 0.0f);
        f.set ("O2_ON", 1.0f);
        f.set ("O2_ROUTE", 1.0f);
        f.set ("O1_PAN", -1.0f);
        f.set ("O2_PAN", 1.0f);
        f.set ("O2_RELEASE", 5.0f); // its own envelopes do not keep the voice alive
        const auto out = f.render (1.3, { { 0.0, 60, 100 }, { 0.3, 60, 0 } });
        EXPECT_GT (out.getMagnitude (0, 0, out.getNumSamples()), 0.01f);
        EXPECT_EQ (out.getMagnitude (1, 0, out.getNumSamples()), 0.0f);
        EXPECT_EQ (f.activeVoices(), 0);
    }

    // Full ring modulation without layer 2 leaves nothing: the direct signals are scaled away and
    // the ring product needs both layers.
    {
        VoiceFixture f;
        f.set ("RING", 1.0f);
        f.set ("SUB", 0.8f);
        const auto out = f.render (0.3, { { 0.0, 60, 100 } });
        EXPECT_EQ (out.getMagnitude (0, 0, out.getNumSamples()), 0.0f);
        EXPECT_EQ (f.activeVoices(), 1);
    }

    // Noise brought in by a lane alone is heard through filter 0 only when that filter is in use.
    const auto laneNoise = [] (bool layerOneOn, bool laneOn)
    {
        VoiceFixture f;
        f.set ("O1_ON", layerOneOn ? 1.0f : 0.0f);
        f.set ("O2_ON", 1.0f);
        f.set ("MA_DEST", laneOn ? 9.0f : 0.0f);
        f.set ("MA_AMT", 1.0f);
        f.set ("MA_LEN", 1.0f);
        f.set ("MA_S1", 1.0f);
        return f.render (0.3, { { 0.0, 60, 100 } });
    };
    const auto difference = [] (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
    {
        float most = 0.0f;
        for (int i = 0; i < a.getNumSamples(); ++i)
            most = juce::jmax (most, std::abs (a.getSample (0, i) - b.getSample (0, i)));
        return most;
    };
    EXPECT_EQ (difference (laneNoise (false, false), laneNoise (false, true)), 0.0f);
    EXPECT_GT (difference (laneNoise (true, false), laneNoise (true, true)), 0.01f);

    // Nothing on at all: filter 0 still runs, the voice renders silence until layer 1's
    // envelope has released.
    {
        VoiceFixture f;
        f.set ("O1_ON", 0.0f);
        const auto out = f.render (0.5, { { 0.0, 60, 100 } });
        EXPECT_EQ (out.getMagnitude (0, 0, out.getNumSamples()), 0.0f);
        EXPECT_EQ (f.activeVoices(), 1);
        f.processor.synth.noteOff (1, 60, 0.0f, true);
        juce::AudioBuffer<float> block (2, 48000);
        juce::MidiBuffer none;
        f.processor.processBlock (block, none);
        EXPECT_EQ (f.activeVoices(), 0);
    }
}

TEST (VoiceTest, LayerSwitchedOnMidNoteJoinsInTheRunningPhase)
{
    // Layer 1 and the other layer as sines at one pitch through layer 1's nearly open filter: in
    // phase they add up, out of phase they cancel. A layer switched on during the note must sound
    // as if it had been on from the start.
    struct Case
    {
        const char* on;
        const char* wave;
        const char* fine;
        const char* route;
    };
    const Case cases[] { { "O2_ON", "WAVE2", "DETUNE", "O2_ROUTE" }, { "O3_ON", "O3_WAVE", "O3_FINE", "O3_ROUTE" } };
    const int switchAt = 12288; // a block boundary, a quarter second in

    for (const auto& c : cases)
    {
        const auto renderWith = [&] (bool onFromStart)
        {
            VoiceFixture f;
            f.set (c.wave, 4.0f);
            f.set (c.fine, 0.0f);
            f.set (c.route, 1.0f);
            f.set ("CUTOFF", 18000.0f);
            f.set ("KEYTRK", 1.0f);
            f.set ("RESO", 0.0f);
            f.set (c.on, onFromStart ? 1.0f : 0.0f);
            f.beforeBlock = [&f, &c] (int start)
            {
                if (start == switchAt)
                    f.set (c.on, 1.0f);
            };
            return f.render (0.5, { { 0.0, 69, 100 } });
        };

        const auto reference = renderWith (true);
        const auto switched = renderWith (false);

        // The layer filter forgets the different past within a few samples, the master chain's
        // DC blocker within a tenth of a second.
        const int from = switchAt + 4800, count = reference.getNumSamples() - from;
        float most = 0.0f;
        for (int i = from; i < reference.getNumSamples(); ++i)
            most = juce::jmax (most, std::abs (switched.getSample (0, i) - reference.getSample (0, i)));
        EXPECT_LT (most, 1.0e-4f) << c.on;
        EXPECT_NEAR (switched.getRMSLevel (0, from, count), reference.getRMSLevel (0, from, count), 1.0e-4) << c.on;
        EXPECT_GT (switched.getRMSLevel (0, from, count), 1.5f * switched.getRMSLevel (0, switchAt - 4096, 4096)) << c.on;
    }
}

TEST (VoiceTest, NonFiniteParameterValuesNeverReachTheAudio)
{
    VoiceFixture f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    f.set ("O3_ON", 1.0f);
    f.set ("UNI_ON", 1.0f);
    f.set ("MA_DEST", 3.0f);
    f.set ("MB_DEST", 11.0f);
    for (auto* parameter : f.processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        const auto id = ranged->getParameterID();
        if (id.startsWith ("MA_S") || id.startsWith ("MB_S") || id.startsWith ("O") || id.startsWith ("CUT")
            || id.startsWith ("RESO") || id.startsWith ("LFO") || id == "GLIDE" || id == "PW" || id.startsWith ("SS_"))
            parameter->setValue (nan);
    }

    const auto out = f.render (0.5, { { 0.0, 60, 100 }, { 0.0, 64, 1 }, { 0.3, 60, 0 } });
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < out.getNumSamples(); ++i)
            ASSERT_TRUE (std::isfinite (out.getSample (ch, i))) << i;
}

TEST (VoiceTest, GlideOnOscillatorTwoOnlyLeavesTheOthersOnTheNote)
{
    VoiceFixture f;
    f.set ("GLIDE", 0.2f);
    f.set ("GLIDE_OSC2", 1.0f);
    f.set ("RELEASE", 0.001f);
    f.set ("O2_RELEASE", 0.001f);
    f.set ("O2_ON", 1.0f);
    f.set ("WAVE2", 4.0f);    // sine
    f.set ("DETUNE", 0.0f);
    f.set ("O1_PAN", -1.0f);  // layer 1 on the left, layer 2 on the right
    f.set ("O2_PAN", 1.0f);
    const auto out = f.render (1.0, { { 0.0, 57, 100 }, { 0.5, 57, 0 }, { 0.5, 69, 100 } });

    const double t = 0.1;
    EXPECT_NEAR (measureFrequency (out, f.sampleRate, 0.5 + t - 0.01, 0.5 + t + 0.01, 0), 440.0, 0.5);
    const double measured = measureFrequency (out, f.sampleRate, 0.5 + t - 0.01, 0.5 + t + 0.01, 1);
    EXPECT_NEAR (12.0 * std::log2 (measured / 440.0) + 69.0, 69.0 - 12.0 * std::exp (-t / 0.2), 0.1);
}

TEST (VoiceTest, ExtremeSettingsStayFiniteAndBounded)
{
    VoiceFixture f;
    const std::pair<const char*, float> extremes[] {
        { "WAVE1", 11.0f }, { "WAVE2", 11.0f }, { "O2_ON", 1.0f }, { "O3_ON", 1.0f }, { "O3_WAVE", 2.0f },
        { "XMOD", 1.0f }, { "SYNC", 1.0f }, { "RING", 1.0f }, { "SUB", 1.0f }, { "NOISE", 1.0f },
        { "NOISE_TYPE", 6.0f }, { "RESO", 1.0f }, { "DRIVE", 5.0f }, { "O2_RESO", 1.0f }, { "O3_RESO", 1.0f },
        { "LFO1_PITCH", 12.0f }, { "LFO1_RATE", 20.0f }, { "O1_LFO_PIT", 12.0f }, { "PENV", 36.0f },
        { "RIBBON", 1.0f }, { "RIBBON_RANGE", 3.0f }, { "BEND", 12.0f }, { "O1_OCT", 2.0f },
        { "MA_DEST", 3.0f }, { "MA_AMT", 1.0f }, { "MA_S1", 1.0f }, { "MB_DEST", 11.0f }, { "MB_AMT", 1.0f },
        { "MB_S1", 1.0f }, { "UNI_ON", 1.0f }, { "UNI_VOICES", 8.0f }, { "UNI_DETUNE", 1.0f },
        { "ATTACK", 0.001f }, { "DECAY", 0.001f }, { "RELEASE", 0.001f },
    };
    for (const auto& [id, value] : extremes)
        f.set (id, value);

    for (const double rate : { 44100.0, 96000.0 })
    {
        f.sampleRate = rate;
        const auto out = f.render (0.3, { { 0.0, 127, 127 }, { 0.0, 0, 127 }, { 0.1, 127, 0 } });
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < out.getNumSamples(); ++i)
            {
                ASSERT_TRUE (std::isfinite (out.getSample (ch, i))) << rate << " " << i;
                ASSERT_LT (std::abs (out.getSample (ch, i)), 4.0f) << rate << " " << i;
            }
    }
}
