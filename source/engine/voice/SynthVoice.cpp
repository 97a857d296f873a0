/*
 * A voice that binds to the parameter tree once, takes a clamped snapshot of every bound parameter
 * at note start, and from it sets up glide, per-layer oscillator and LFO phases, drift, noise,
 * envelopes and filters for the new note. The constructor points slots it could not bind at a
 * constant zero and prepares at a default rate, so a voice can start before the host prepares it.
 * startNote reads and updates the shared state for the glide source and takes the next serial from
 * it. stopNote releases the envelopes, or cuts them and starts a fade when a sounding voice is
 * taken for another note.
 */
#include "engine/voice/SynthVoice.h"

#include "engine/voice/SynthSound.h"
#include "engine/parameters/ParameterIds.h"

#include <cmath>

namespace
{
constexpr int defaultBlockSize = 512;
constexpr double defaultSampleRate = 44100.0;

// Slot p of params binds the p-th ID here, so the order of this list is the order of the global
// slots.
const char* const globalParamIds[numVoiceGlobalParams] {
    "PWM", "SYNC", "XMOD", "PENV", "SUB", "NOISE", "NOISE_TYPE", "NOISE_COLOR", "RING", "SS_DETUNE",
    "SS_MIX", "DRIFT", "VELSENS", "LFO1_SHAPE", "LFO1_RATE", "LFO1_DELAY", "LFO1_PITCH", "LFO1_FILTER",
    "LFO1_AMP", "LFO2_RATE", "MW_DEPTH", "BEND", "GLIDE", "RIBBON", "RIBBON_RANGE", "UNI_DETUNE",
    "UNI_SPREAD", "UNI_BLEND", "GLIDE_OSC2", "ENV_SNAP"
};

// Stands in for the one slot that names no parameter (layer 1's route) and reads as 0.
std::atomic<float> absentParameter { 0.0f };
} // namespace

SynthVoice::SynthVoice (juce::AudioProcessorValueTreeState& parameters, VoiceSharedState* shared)
    : sharedState (shared)
{
    jassert (sharedState != nullptr);

    // A bound slot keeps the tree's raw atomic value, the range ends used to clamp each read, and
    // the default converted out of 0..1 into the range for reads that are NaN; an ID not in the
    // tree leaves the slot as it was.
    const auto bind = [&parameters] (CachedParam& slot, const juce::String& id)
    {
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters.getParameter (id));
        jassert (parameter != nullptr); // every ID the voice reads exists in the layout
        if (parameter == nullptr)
            return;

        const auto& range = parameter->getNormalisableRange();
        slot.value = parameters.getRawParameterValue (id);
        slot.minimum = range.start;
        slot.maximum = range.end;
        slot.fallback = range.convertFrom0to1 (parameter->getDefaultValue());
    };

    for (int p = 0; p < numVoiceGlobalParams; ++p)
        bind (params[(size_t) p], globalParamIds[p]);

    const auto& baseNames = getLayerBaseNames();
    // Layer blocks follow the globals: parameter p of layer l sits at numVoiceGlobalParams + l *
    // numLayerParams + p, and its ID uses the 1-based layer number.
    for (int l = 0; l < numLayers; ++l)
        for (int p = 0; p < numLayerParams; ++p)
            if (! (l == 0 && p == routeParam)) // layer 1 always uses its own filter
                bind (params[(size_t) (numVoiceGlobalParams + l * numLayerParams + p)], makeLayerParamId (l + 1, baseNames[p]));

    // Any slot still without a value reads absentParameter, so readParameters never follows a null
    // pointer.
    for (auto& slot : params)
        if (slot.value == nullptr)
            slot.value = &absentParameter;

    bindMotionLaneParams (laneA, parameters, "MA_");
    bindMotionLaneParams (laneB, parameters, "MB_");

    // Default rate and block size give valid coefficients and a filter buffer before the host's
    // prepare arrives.
    prepare (defaultSampleRate, defaultBlockSize);
}

SynthVoice::~SynthVoice() = default;

void SynthVoice::prepare (double sampleRate, int maxBlockSize)
{
    // A zero, negative, infinite or NaN rate falls back to 44100 Hz.
    voiceSampleRate = sampleRate > 0.0 && std::isfinite (sampleRate) ? sampleRate : defaultSampleRate;
    // One-pole coefficient for smoothing the ribbon once per control block.
    ribbonStep = 1.0 - std::exp (-controlBlockSize / (ribbonSmoothingSeconds * voiceSampleRate));
    noiseColourCoef = NoiseSource::colourCoefficient (voiceSampleRate);
    stealFade.prepare (voiceSampleRate);

    for (auto& l : layers)
    {
        l.ampEnv.prepare (voiceSampleRate);
        l.filterEnv.prepare (voiceSampleRate);
        l.lastFilterMode = 0;
    }
    filters.prepare (voiceSampleRate);
    for (int l = 0; l < numLayers; ++l)
    {
        incrementMemo[l] = {};
        cutoffMemo[l] = {};
    }

    // At least one sample; reallocated only when the shape changes, but always cleared so nothing
    // from before carries into the next block.
    const int size = juce::jmax (1, maxBlockSize);
    if (filterBuffer.getNumChannels() != numLayers || filterBuffer.getNumSamples() != size)
        filterBuffer.setSize (numLayers, size);
    filterBuffer.clear();
}

bool SynthVoice::canPlaySound (juce::SynthesiserSound* sound)
{
    return dynamic_cast<SynthSound*> (sound) != nullptr;
}

void SynthVoice::readParameters() noexcept
{
    for (size_t i = 0; i < params.size(); ++i)
    {
        const auto& p = params[i];
        const float v = p.value->load (std::memory_order_relaxed);
        // v == v fails only for NaN, which takes the default; anything else, infinities included,
        // is clamped into the range.
        values[i] = v == v ? juce::jlimit (p.minimum, p.maximum, v) : p.fallback;
    }
}

void SynthVoice::startNote (int midiNote, float newVelocity, juce::SynthesiserSound*, int pitchWheelPosition)
{
    readParameters();

    targetNote = midiNote;
    // Glides only when the glide time exceeds timeThreshold and a note has started before
    // (lastNote starts at -1): last note 60, new note 67 starts glidedNote at 60 with targetNote
    // 67.
    glidedNote = (global (glideParam) > timeThreshold && sharedState->lastNote >= 0.0) ? sharedState->lastNote : targetNote;
    sharedState->lastNote = midiNote;

    // A NaN velocity counts as full; others are clamped to 0..1.
    velocity = newVelocity == newVelocity ? juce::jlimit (0.0f, 1.0f, newVelocity) : 1.0f;
    pitchWheelMoved (pitchWheelPosition);

    // The random draws happen in exactly this order.
    for (int l = 0; l < numLayers; ++l)
    {
        auto& osc = layerOsc[l];
        // In a stack of two or more each member starts its oscillator at a random phase; a lone
        // voice starts at 0.
        osc.phase = unisonCount > 1 ? random.nextDouble() : 0.0;
        for (auto& phase : osc.superPhases)
            phase = random.nextDouble();
        // A layer with LFO sync on restarts its LFO at 0, others at a random phase.
        osc.lfoPhase = isOn (layer (l, lfoSyncParam)) ? 0.0 : random.nextDouble();
        osc.lfoHeld = random.nextFloat() * 2.0f - 1.0f;
        osc.drift = random.nextFloat() * 2.0f - 1.0f;
    }

    subPhase = 0.0;
    lfo1Phase = 0.0;
    samplesSinceNoteOn = 0.0;

    lfo2Phase = random.nextDouble();
    lfo1Held = random.nextFloat() * 2.0f - 1.0f;
    filterDrift = random.nextFloat() * 2.0f - 1.0f;
    // The noise generator is never seeded with 0; a zero draw is replaced.
    const auto seed = (std::uint32_t) random.nextInt();
    noise.reseed (seed != 0 ? seed : NoiseSource::zeroSeedReplacement);

    laneA.reset();
    laneB.reset();

    // Ribbon range 1 and ribbon 0.5 give (1 + 1) * 0.5 * 12 = 12 semitones.
    ribbonSemis = (global (ribbonRangeParam) + 1.0) * global (ribbonParam) * 12.0;

    serial = sharedState->nextSerial();

    for (int f = 0; f < numLayers; ++f)
        filters.reset (f);

    for (auto& l : layers)
    {
        l.ampEnv.start();
        l.filterEnv.start();
        l.filterEnvValue = 0.0f;
    }

    lastGain = -1.0f;
}

void SynthVoice::stopNote (float, bool allowTailOff)
{
    for (auto& l : layers)
    {
        if (allowTailOff)
        {
            l.ampEnv.beginRelease();
            l.filterEnv.beginRelease();
        }
        else
        {
            l.ampEnv.reset();
            l.filterEnv.reset();
        }
    }

    // Only a hard stop detaches the voice from its note; a tailing-off voice keeps it here.
    if (! allowTailOff)
    {
        // Cut off while sounding (stolen for a new note): what it was putting out fades away.
        if (isVoiceActive())
            stealFade.start();
        clearCurrentNote();
    }
}

void SynthVoice::pitchWheelMoved (int newValue)
{
    // 8192 is the centre: 0 maps to -1 and 16383 to just under 1.
    pitchWheel = juce::jlimit (-1.0f, 1.0f, (float) (newValue - 8192) / 8192.0f);
}

