// The voice's render path: block set-up, the 32-sample control blocks and the per-sample audio.
#include "reference/ReferenceVoice.h"

#include "engine/modulation/LfoDivisions.h"
#include "engine/voice/UnisonLaw.h"
#include "engine/oscillators/Waveforms.h"

#include <cmath>

namespace reference
{

namespace
{
constexpr double twoPi = juce::MathConstants<double>::twoPi;

constexpr float amountThreshold = 0.0001f;  // sub or noise below this does not use filter 0
constexpr float outputScale = 0.2f;
constexpr double maxPhaseIncrement = 0.45;
constexpr float minPulseWidth = 0.05f, maxPulseWidth = 0.95f;
constexpr double minCutoff = 20.0, maxCutoff = 20000.0, maxCutoffShareOfRate = 0.45;
constexpr double driftSemitones = 0.15;
constexpr double filterDriftOctaves = 0.1;
constexpr double filterEnvOctaves = 7.0;
constexpr double lfo1FilterOctaves = 3.0;
constexpr float lfoModDepth = 0.45f;        // LFO 2 and layer LFO on pulse width
constexpr float crossModDepth = 3.0f;
constexpr float ringGain = 1.5f;
constexpr double noiseRegisterStepsPerCycle = 8.0;
constexpr double formantReferenceRate = 44100.0;
constexpr double resonanceScale = 0.9, resonanceFloor = 0.1;

// Beats of the layer LFO's tempo divisions "4 Bars" ... "1/32".

float lfoShapeValue (int shape, double phase, float held) noexcept
{
    switch (shape)
    {
        case 0:  return (float) std::sin (twoPi * phase);
        case 1:  return (float) (1.0 - 4.0 * std::abs (phase - 0.5));
        case 2:  return (float) (2.0 * phase - 1.0);
        case 3:  return phase < 0.5 ? 1.0f : -1.0f;
        default: return held;
    }
}

double noteToIncrement (double pitch, double sampleRate) noexcept
{
    const auto inc = 440.0 * std::exp2 ((pitch - 69.0) / 12.0) / sampleRate;
    return inc > 0.0 ? juce::jmin (inc, maxPhaseIncrement) : 0.0; // NaN lands on 0
}

// Wraps a phase that may have moved by more than one cycle into [0, 1).
double wrapped (double phase) noexcept
{
    return (phase >= 0.0 && phase < 1.0) ? phase : wrapPhase (phase);
}

// Attack, decay and release change the level every sample; sustain and idle hold it.
bool isMoving (const AdsrEnvelope& env) noexcept
{
    return env.stage != AdsrEnvelope::sustainStage && env.stage != AdsrEnvelope::idle;
}

} // namespace

float ReferenceVoice::renderOscillator (int layerIndex, double dt, float pw, float shape, float supersawDetune, float supersawMix) noexcept
{
    auto& osc = layerOsc[layerIndex];
    const int wave = layerBlock[layerIndex].wave;

    if (wave == Waveform::supersaw)
        return renderSupersaw (osc.superPhases, dt, supersawDetune, supersawMix);

    if (wave == Waveform::voxFormant)
        dt *= voiceSampleRate / formantReferenceRate;

    return computeWaveSample (wave, osc.phase, dt, pw, shape);
}

void ReferenceVoice::renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples)
{
    if (isVoiceActive())
    {
        // A call longer than the prepared size is rendered in pieces that fit the scratch buffer.
        const int capacity = filterBuffer.getNumSamples();
        do
        {
            const int n = juce::jmin (juce::jmax (numSamples, 0), capacity);
            renderPiece (output, startSample, n);
            startSample += n;
            numSamples -= n;
        }
        while (numSamples > 0 && isVoiceActive());
    }

    // A stolen note's fade runs to its end, also when the new note ends first.
    if (! isVoiceActive())
    {
        const float silence[ReferenceStealFade::maxChannels] {};
        stealFade.render (output, startSample, numSamples, silence);
    }
}

void ReferenceVoice::setUpBlock() noexcept
{
    readParameters();

    unisonDetune = unison::detuneSemitones (global (uniDetuneParam), unisonPosition);
    unisonSpread = global (uniSpreadParam) * unisonPosition;
    unisonGain = unison::gain (unisonCount, unisonCentre, global (uniBlendParam));

    for (auto& used : filterUsed)
        used = false;

    for (int l = 0; l < numLayers; ++l)
    {
        auto& b = layerBlock[l];
        b.on = isOn (layer (l, onParam));
        b.wave = (int) layer (l, waveParam);
        b.filterIndex = (l > 0 && (int) layer (l, routeParam) == 1) ? 0 : l;
        b.pitchOffset = layer (l, octParam) * 12.0 + (int) layer (l, semiParam) + layer (l, fineParam) / 100.0 + unisonDetune;
        if (b.on)
            filterUsed[b.filterIndex] = true;
    }

    if (global (subParam) > amountThreshold || global (noiseParam) > amountThreshold
        || ! (filterUsed[0] || filterUsed[1] || filterUsed[2]))
        filterUsed[0] = true;

    const bool snap = isOn (global (envSnapParam));
    for (int l = 0; l < numLayers; ++l)
    {
        auto& state = layers[l];
        const auto update = [snap] (AdsrEnvelope& env, float a, float d, float s, float r)
        {
            env.snap = snap;
            if (! (env.attack == a && env.decay == d && env.sustain == s && env.release == r))
                env.setParameters (a, d, s, r);
        };
        update (state.ampEnv, layer (l, attackParam), layer (l, decayParam), layer (l, sustainParam), layer (l, releaseParam));
        update (state.filterEnv, layer (l, fAttackParam), layer (l, fDecayParam), layer (l, fSustainParam), layer (l, fReleaseParam));

        if (filterUsed[l])
        {
            state.filter.setDrive (layer (l, driveParam));
            const int mode = (int) layer (l, fltModeParam);
            if (mode != state.lastFilterMode)
            {
                state.filter.setTapSet (LadderFilter::tapSetForMode (mode));
                state.lastFilterMode = mode;
            }
        }
    }

    ribbonTarget = (global (ribbonRangeParam) + 1.0) * global (ribbonParam) * 12.0;
    vibratoDepth = sharedState->modWheel.load (std::memory_order_relaxed) * global (mwDepthParam) + global (lfo1PitchParam);
}

void ReferenceVoice::stepControlEnvelopes() noexcept
{
    for (int e = 0; e < numControlEnvelopes; ++e)
        if (isMoving (*controlEnvelopes[e]))
            controlEnvelopes[e]->nextSample();
}

void ReferenceVoice::renderControlBlock (int offset, int n, int nextN) noexcept
{
    const double sr = voiceSampleRate;
    const double bpm = sharedState->bpm.load (std::memory_order_relaxed);

    // Motion lanes; only the newest voice publishes its steps.
    MotionLaneSums lanes;
    const bool newest = serial == sharedState->newestSerial;
    laneA.process (n, sr, bpm, lanes, newest ? &sharedState->laneStep[0] : nullptr);
    laneB.process (n, sr, bpm, lanes, newest ? &sharedState->laneStep[1] : nullptr);

    // Amounts the lanes add to.
    const float ssDetune = juce::jlimit (0.0f, 1.0f, global (ssDetuneParam) + lanes.supersawDetune);
    const float ring = juce::jlimit (0.0f, 1.0f, global (ringParam) + lanes.ring);
    const float noiseAmount = juce::jlimit (0.0f, 1.0f, global (noiseParam) + lanes.noise);
    const float crossMod = juce::jlimit (0.0f, 1.0f, global (xmodParam) + lanes.crossMod);
    const float ssMix = global (ssMixParam);

    // Glide.
    const float glide = global (glideParam);
    glidedNote = glide > timeThreshold ? targetNote + (glidedNote - targetNote) * std::exp (-n / (glide * sr)) : targetNote;

    // LFO 1 (vibrato, filter, amplitude).
    const float lfo1Value = lfoShapeValue ((int) global (lfo1ShapeParam), lfo1Phase, lfo1Held);
    lfo1Phase += n * (double) global (lfo1RateParam) / sr;
    if (lfo1Phase >= 1.0)
    {
        lfo1Phase = wrapped (lfo1Phase - 1.0);
        lfo1Held = random.nextFloat() * 2.0f - 1.0f;
    }
    const float lfo1Delay = global (lfo1DelayParam);
    const float lfo1Fade = lfo1Delay > timeThreshold ? (float) juce::jmin (samplesSinceNoteOn / (lfo1Delay * sr), 1.0) : 1.0f;
    const float lfo1 = lfo1Value * lfo1Fade;

    // LFO 2 (pulse-width modulation), from its phase before it moves.
    const float tri2 = (float) (1.0 - 4.0 * std::abs (lfo2Phase - 0.5));
    lfo2Phase += n * (double) global (lfo2RateParam) / sr;
    if (lfo2Phase >= 1.0)
        lfo2Phase = wrapped (lfo2Phase - 1.0);

    // The filter envelopes have already run this control block's n samples (see renderPiece);
    // their levels feed this control block's modulation.
    for (int e = 0; e < numControlEnvelopes; ++e)
        if (controlEnvelopes[e]->stage == AdsrEnvelope::sustainStage)
            controlEnvelopes[e]->level = controlEnvelopes[e]->sustain;
    for (auto& l : layers)
        l.filterEnvValue = l.filterEnv.level;

    // Ribbon and the pitch modulation shared by all layers.
    if (ribbonSemis != ribbonTarget)
        ribbonSemis += (ribbonTarget - ribbonSemis) * (n == controlBlockSize ? ribbonStep : 1.0 - std::exp (-n / (ribbonSmoothingSeconds * sr)));
    const double pitchMod = (double) lfo1 * vibratoDepth + global (bendParam) * pitchWheel + ribbonSemis;

    // Layers: LFO, pitch, pulse width, shape, level. Random draws go LFO 1, layer 1, 2, 3.
    const bool glideOsc2Only = isOn (global (glideOsc2Param));
    const float drift = global (driftParam);
    LayerControl control[numLayers];
    for (int l = 0; l < numLayers; ++l)
    {
        auto& osc = layerOsc[l];
        const auto& b = layerBlock[l];

        float lfo = lfoShapeValue ((int) layer (l, lfoShapeParam), osc.lfoPhase, osc.lfoHeld);
        const float lfoDelay = layer (l, lfoDelayParam);
        if (lfoDelay > timeThreshold)
            lfo *= (float) juce::jmin (samplesSinceNoteOn / (lfoDelay * sr), 1.0);

        double rate = layer (l, lfoRateParam);
        if (isOn (layer (l, lfoSyncParam)))
            rate = bpm / 60.0 / getLfoSyncDivisionBeats ((int) layer (l, lfoDivParam));
        osc.lfoPhase += n * rate / sr;
        if (osc.lfoPhase >= 1.0)
        {
            osc.lfoPhase -= std::floor (osc.lfoPhase);
            osc.lfoHeld = random.nextFloat() * 2.0f - 1.0f;
        }

        const double note = (glideOsc2Only && l != 1) ? targetNote : glidedNote;
        double pitch = note + pitchMod + lanes.pitchSemitones + b.pitchOffset
                       + drift * osc.drift * driftSemitones + (double) lfo * layer (l, lfoPitParam);
        float level = layer (l, levelParam);
        if (l == 1)
        {
            pitch += global (penvParam) * layers[b.filterIndex].filterEnvValue + lanes.osc2PitchSemitones;
            level += lanes.osc2Level;
        }

        auto& c = control[l];
        // Every layer's phase runs, heard or not, so a layer switched on during a note joins in
        // the same phase relationship as one that was on from the start.
        c.inc = noteToIncrement (pitch, sr);
        c.pw = juce::jlimit (minPulseWidth, maxPulseWidth,
                             tri2 * global (pwmParam) * lfoModDepth + layer (l, pwParam) + lanes.pulseWidth + lfo * layer (l, lfoPwParam) * lfoModDepth);
        c.shape = juce::jlimit (0.0f, 1.0f, layer (l, shapeParam) + lfo * layer (l, lfoShpParam) * 0.5f);
        c.level = juce::jlimit (0.0f, 1.0f, (1.0f - (lfo * 0.5f + 0.5f) * layer (l, lfoLvlParam)) * level);
    }

    // Filter targets.
    for (int f = 0; f < numLayers; ++f)
    {
        if (! filterUsed[f])
            continue;

        const double keyNote = glideOsc2Only ? targetNote : glidedNote;
        const double octaves = layer (f, keyTrkParam) * (keyNote - 60.0) / 12.0
                               + layer (f, fenvAmtParam) * layers[f].filterEnvValue * filterEnvOctaves
                               + (double) lfo1 * global (lfo1FilterParam) * lfo1FilterOctaves
                               + drift * filterDrift * filterDriftOctaves + lanes.cutoffOctaves;
        double cutoff = layer (f, cutoffParam) * std::exp2 (octaves);
        cutoff = cutoff == cutoff ? juce::jlimit (minCutoff, juce::jmin (maxCutoffShareOfRate * sr, maxCutoff), cutoff) : minCutoff;

        auto& filter = layers[f].filter;
        filter.setCutoffTarget ((float) std::exp (cutoff * (-twoPi / sr)));
        filter.setResonanceTarget ((float) (juce::jlimit (0.0f, 1.0f, layer (f, resoParam) + lanes.resonance) * resonanceScale + resonanceFloor));
    }

    // Gain target; the samples ramp to it linearly from the last control block's (the first
    // control block of a note has no ramp).
    samplesSinceNoteOn += n;
    const float gain = (1.0f - (1.0f - velocity) * global (velSensParam)) * (1.0f - (lfo1 * 0.5f + 0.5f) * global (lfo1AmpParam))
                       * lanes.gain * outputScale;
    if (lastGain < 0.0f)
        lastGain = gain;

    // Audio.
    const bool on1 = layerBlock[0].on, on2 = layerBlock[1].on, on3 = layerBlock[2].on;
    const bool sync = isOn (global (syncParam));
    const float sub = global (subParam);
    const int noiseType = (int) global (noiseTypeParam);
    const float noiseColour = global (noiseColorParam);
    const double noiseClock = noiseAmount > 0.0f && noiseType == NoiseSource::nesDigital
                                  ? noiseRegisterStepsPerCycle * 440.0 * std::exp2 ((pitchMod + glidedNote - 69.0) / 12.0) / sr
                                  : 0.0;
    const float ringTermGain = (ring > 0.0f && on1 && on2) ? ring * ringGain : 0.0f;
    const float direct = 1.0f - ring;

    const double inc1 = control[0].inc, inc2 = control[1].inc, inc3 = control[2].inc;
    const float level1 = control[0].level, level2 = control[1].level, level3 = control[2].level;
    const int route2 = layerBlock[1].filterIndex, route3 = layerBlock[2].filterIndex;
    auto& phase1 = layerOsc[0].phase;
    auto& phase2 = layerOsc[1].phase;
    auto& phase3 = layerOsc[2].phase;
    const float gainStep = (gain - lastGain) / (float) n;

    // Oscillators, mix, filters and amplitude envelopes share one pass: each filter input is
    // complete once a sample's layers are summed, and the filters and envelopes are long chains
    // of dependent steps that the processor can overlap with each other and with the
    // oscillators when they share a loop. The result is the same as running them one after
    // the other.
    float* filtered[numLayers] {};
    for (int f = 0; f < numLayers; ++f)
    {
        if (! filterUsed[f])
            continue;
        filtered[f] = filterBuffer.getWritePointer (f, offset);
        auto& env = layers[f].ampEnv;
        if (env.stage == AdsrEnvelope::sustainStage)
            env.level = env.sustain; // held: no step needed below
    }

    AdsrEnvelope* moving[2 * numLayers] {};
    int numMoving = 0;
    for (int e = 0; e < numControlEnvelopes; ++e)
        if (isMoving (*controlEnvelopes[e]))
            moving[numMoving++] = controlEnvelopes[e];

    // One filter and its amplitude envelope for one sample.
    const auto filterAndShape = [this] (int f, float in) noexcept
    {
        auto& state = layers[f];
        const float y = state.filter.processSample (in);
        auto& env = state.ampEnv;
        return y * (env.stage == AdsrEnvelope::sustainStage ? env.level : env.nextSample());
    };

    for (int k = 0; k < n; ++k)
    {
        const float osc2 = on2 ? renderOscillator (1, inc2, control[1].pw, control[1].shape, ssDetune, ssMix) : 0.0f;
        // Without cross-mod layer 1's phase must not wait for layer 2's sample.
        const double inc1x = crossMod > 0.0f ? (crossMod * crossModDepth * osc2 + 1.0) * inc1 : inc1;
        const float osc1 = on1 ? renderOscillator (0, inc1x, control[0].pw, control[0].shape, ssDetune, ssMix) : 0.0f;

        phase1 += inc1x;
        if (phase1 >= 1.0)
        {
            phase1 = wrapped (phase1 - 1.0);
            if (sync && inc1x > 0.0)
                phase2 = hardSyncPhase (phase1, inc2, inc1x);
        }
        else if (phase1 < 0.0)
        {
            phase1 = wrapped (phase1 + 1.0);
        }

        phase2 += inc2;
        if (phase2 >= 1.0)
            phase2 -= 1.0;

        const float osc3 = on3 ? renderOscillator (2, inc3, control[2].pw, control[2].shape, ssDetune, ssMix) : 0.0f;
        phase3 += inc3;
        if (phase3 >= 1.0)
            phase3 -= 1.0;

        float subSample = 0.0f;
        if (sub > 0.0f)
        {
            subSample = blepPulse (subPhase, inc1 * 0.5, 0.5);
            subPhase += inc1 * 0.5;
            if (subPhase >= 1.0)
                subPhase -= 1.0;
        }

        const float noiseSample = noiseAmount > 0.0f ? noise.nextSample (noiseType, noiseColour, noiseColourCoef, noiseClock) : 0.0f;
        const float g = lastGain + (float) (k + 1) * gainStep;

        // Channel f collects what feeds filter f: layer 2 feeds filter 0 or 1, layer 3 filter 0 or 2.
        float in0 = ((subSample * sub + level1 * osc1) * direct + osc1 * osc2 * ringTermGain + noiseSample * noiseAmount) * g;
        float in1 = 0.0f, in2 = 0.0f;
        if (on2)
            (route2 == 0 ? in0 : in1) += direct * level2 * osc2 * g;
        if (on3)
            (route3 == 0 ? in0 : in2) += direct * level3 * osc3 * g;

        // The next control block's envelope steps, overlapped with this block's audio. An
        // envelope that reaches sustain or idle on the way only repeats its level from then on.
        if (k < nextN)
            for (int e = 0; e < numMoving; ++e)
                moving[e]->nextSample();

        if (filtered[0] != nullptr)
            filtered[0][k] = filterAndShape (0, in0);
        if (filtered[1] != nullptr)
            filtered[1][k] = filterAndShape (1, in1);
        if (filtered[2] != nullptr)
            filtered[2][k] = filterAndShape (2, in2);
    }

    lastGain = gain;
}

void ReferenceVoice::renderPiece (juce::AudioBuffer<float>& output, int startSample, int numSamples) noexcept
{
    setUpBlock();

    // Envelopes that only feed the control rate (the filter envelopes, and the amplitude
    // envelopes of unused filters, which are not heard but keep their place in case the layer
    // is switched on during the note) step one control block ahead, inside the previous control
    // block's sample loop, where they overlap with the audio work. Their settings only change
    // between pieces, so the levels are the same as stepping them just in time.
    numControlEnvelopes = 0;
    for (int l = 0; l < numLayers; ++l)
    {
        controlEnvelopes[numControlEnvelopes++] = &layers[l].filterEnv;
        if (! filterUsed[l])
            controlEnvelopes[numControlEnvelopes++] = &layers[l].ampEnv;
    }

    for (int k = 0; k < juce::jmin (controlBlockSize, numSamples); ++k)
        stepControlEnvelopes();

    for (int offset = 0; offset < numSamples; offset += controlBlockSize)
    {
        const int n = juce::jmin (controlBlockSize, numSamples - offset);
        renderControlBlock (offset, n, juce::jmin (controlBlockSize, numSamples - offset - n));
    }

    const int outputChannels = output.getNumChannels();
    bool anyActive = false;
    float lastOutput[ReferenceStealFade::maxChannels] {};

    for (int f = 0; f < numLayers; ++f)
    {
        auto& env = layers[f].ampEnv;

        if (! filterUsed[f])
            continue; // its envelope advanced with the control blocks

        const float* samples = filterBuffer.getReadPointer (f);
        anyActive = anyActive || env.stage != AdsrEnvelope::idle;

        if (outputChannels >= 2)
        {
            const float pan = juce::jlimit (-1.0f, 1.0f, layer (f, panParam) + unisonSpread);
            const float left = juce::jmin (1.0f - pan, 1.0f) * unisonGain;
            const float right = juce::jmin (1.0f + pan, 1.0f) * unisonGain;
            output.addFrom (0, startSample, samples, numSamples, left);
            output.addFrom (1, startSample, samples, numSamples, right);
            if (numSamples > 0)
            {
                lastOutput[0] += samples[numSamples - 1] * left;
                lastOutput[1] += samples[numSamples - 1] * right;
            }
        }
        else if (outputChannels == 1)
        {
            output.addFrom (0, startSample, samples, numSamples, unisonGain);
            if (numSamples > 0)
                lastOutput[0] += samples[numSamples - 1] * unisonGain;
        }
    }

    stealFade.render (output, startSample, numSamples, lastOutput);

    if (! anyActive)
        clearCurrentNote();
}
} // namespace reference
