#pragma once

// The voice exactly as it rendered before its render loop was rewritten for speed, kept apart
// from the product: the tests hold the voice to its output, and the voice benchmark runs the two
// side by side. Nothing here may change; the building blocks it uses (envelope, ladder filter,
// waveforms, noise, lanes) are the product's own, which the rewrite leaves as they were. The
// steal fade is part of the voice and has its own copy here.

#include "engine/modulation/AdsrEnvelope.h"
#include "engine/filters/LadderFilter.h"
#include "engine/modulation/MotionLane.h"
#include "engine/oscillators/NoiseSource.h"
#include "engine/voice/UnisonMember.h"
#include "engine/voice/VoiceSharedState.h"
#include "reference/ReferenceStealFade.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

namespace reference
{
// The voice-wide parameters, in cache order.
enum VoiceGlobalParam : int
{
    pwmParam, syncParam, xmodParam, penvParam, subParam, noiseParam, noiseTypeParam, noiseColorParam,
    ringParam, ssDetuneParam, ssMixParam, driftParam, velSensParam, lfo1ShapeParam, lfo1RateParam,
    lfo1DelayParam, lfo1PitchParam, lfo1FilterParam, lfo1AmpParam, lfo2RateParam, mwDepthParam,
    bendParam, glideParam, ribbonParam, ribbonRangeParam, uniDetuneParam, uniSpreadParam,
    uniBlendParam, glideOsc2Param, envSnapParam,
    numVoiceGlobalParams
};

// The per-layer parameters, in cache order (the base names of makeLayerParamId).
enum LayerParam : int
{
    onParam, waveParam, shapeParam, pwParam, levelParam, octParam, semiParam, fineParam, panParam,
    routeParam, lfoShapeParam, lfoRateParam, lfoSyncParam, lfoDivParam, lfoDelayParam, lfoShpParam,
    lfoLvlParam, lfoPwParam, lfoPitParam, fltModeParam, cutoffParam, resoParam, driveParam,
    fenvAmtParam, keyTrkParam, fAttackParam, fDecayParam, fSustainParam, fReleaseParam,
    attackParam, decayParam, sustainParam, releaseParam,
    numLayerParams
};

// One of the instrument's 16 voices: three oscillator layers, each with its own LFO, 4-pole
// filter, filter envelope and amplitude envelope (layers 2 and 3 may borrow layer 1's instead),
// plus sub oscillator, noise, ring and cross modulation, hard sync, glide, drift, two voice LFOs,
// pitch wheel and ribbon, unison detune/spread/gain and two motion lanes. Parameters are read once
// per block, modulation once per 32-sample control block, audio per sample.
class ReferenceVoice final : public juce::SynthesiserVoice,
                             public UnisonMember
{
public:
    static constexpr int numLayers = 3;
    static constexpr int numParams = numVoiceGlobalParams + numLayers * numLayerParams;
    static constexpr int controlBlockSize = 32;

    ReferenceVoice (juce::AudioProcessorValueTreeState& parameters, VoiceSharedState* shared);
    ~ReferenceVoice() override;

    // Sample rate and the largest block a render call renders in one piece (longer calls are
    // cut into pieces of this size). Message thread, while no audio runs.
    void prepare (double sampleRate, int maxBlockSize);

    bool canPlaySound (juce::SynthesiserSound*) override;
    void startNote (int midiNote, float velocity, juce::SynthesiserSound*, int pitchWheelPosition) override;
    void stopNote (float velocity, bool allowTailOff) override;
    void pitchWheelMoved (int newValue) override;
    void controllerMoved (int, int) override {}
    void renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples) override;
    using juce::SynthesiserVoice::renderNextBlock;

    // One sample of a layer's oscillator at its current phase (the supersaw advances its own
    // seven phases; the caller advances the main phase).
    float renderOscillator (int layer, double dt, float pw, float shape, float supersawDetune, float supersawMix) noexcept;

    int getSerial() const noexcept { return serial; }

    void seedRandom (juce::int64 seed) noexcept { random.setSeed (seed); }

private:
    static constexpr float timeThreshold = 0.001f; // glide and LFO delays at or below are off
    static constexpr double ribbonSmoothingSeconds = 0.012;

    struct LayerOscState
    {
        double phase = 0.0;
        double superPhases[7] {};
        double lfoPhase = 0.0;
        float lfoHeld = 0.0f;
        float drift = 0.0f;
    };

    struct LayerVoiceState
    {
        AdsrEnvelope ampEnv;
        AdsrEnvelope filterEnv;
        LadderFilter filter;
        float filterEnvValue = 0.0f;
        int lastFilterMode = 0;
    };

    // A cached parameter: its live value and what it may hold, so a NaN or an out-of-range value
    // written by a host cannot reach the arithmetic.
    struct CachedParam
    {
        std::atomic<float>* value = nullptr;
        float minimum = 0.0f, maximum = 0.0f, fallback = 0.0f;
    };

    // The block's layer settings derived from the parameters.
    struct LayerBlock
    {
        bool on = false;
        int wave = 0;
        int filterIndex = 0;
        double pitchOffset = 0.0;
    };

    // Per-control-block values of a layer that the sample loop uses.
    struct LayerControl
    {
        double inc = 0.0;
        float pw = 0.5f, shape = 0.0f, level = 0.0f;
    };

    float global (int p) const noexcept { return values[(size_t) p]; }
    float layer (int l, int p) const noexcept { return values[(size_t) (numVoiceGlobalParams + l * numLayerParams + p)]; }
    static bool isOn (float v) noexcept { return v > 0.5f; }

    void readParameters() noexcept;
    void renderPiece (juce::AudioBuffer<float>& output, int startSample, int numSamples) noexcept;
    void setUpBlock() noexcept;
    void renderControlBlock (int offset, int n, int nextN) noexcept;
    void stepControlEnvelopes() noexcept;

    VoiceSharedState* sharedState;
    std::array<CachedParam, numParams> params {};
    std::array<float, numParams> values {};
    LayerOscState layerOsc[numLayers];
    LayerVoiceState layers[numLayers];
    juce::AudioBuffer<float> filterBuffer;
    juce::Random random;
    NoiseSource noise;
    double voiceSampleRate = 44100.0;
    ReferenceStealFade stealFade;
    double targetNote = 60.0;
    double glidedNote = 60.0;
    double subPhase = 0.0;
    double lfo1Phase = 0.0;
    double lfo2Phase = 0.0;
    double samplesSinceNoteOn = 0.0;
    float lfo1Held = 0.0f;
    float velocity = 1.0f;
    float pitchWheel = 0.0f;
    float lastGain = -1.0f;
    float filterDrift = 0.0f;
    MotionLane laneA, laneB;
    double ribbonSemis = 0.0;
    int serial = 0;

    // Block state (set up once per rendered piece).
    LayerBlock layerBlock[numLayers];
    bool filterUsed[numLayers] {};
    float unisonGain = 1.0f, unisonSpread = 0.0f;
    double unisonDetune = 0.0;
    double ribbonTarget = 0.0;
    double ribbonStep = 0.0; // the ribbon smoother's share for a full control block
    float vibratoDepth = 0.0f;
    float noiseColourCoef = 0.0f;
    AdsrEnvelope* controlEnvelopes[2 * numLayers] {};
    int numControlEnvelopes = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReferenceVoice)
};
} // namespace reference
