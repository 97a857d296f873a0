#include "processor/ZentrikAudioProcessor.h"

#include "editor/ZentrikAudioProcessorEditor.h"

#include "engine/voice/SynthSound.h"
#include "engine/voice/SynthVoice.h"
#include "engine/filters/TanhTable.h"
#include "engine/oscillators/Wavetables.h"
#include "presets/FactoryPreset.h"
#include "processor/arp/ArpTables.h"
#include "engine/parameters/ParameterIds.h"
#include "processor/ParameterLayout.h"
#include "processor/MidiBytes.h"

namespace
{
constexpr int defaultPatternLength = 16;
constexpr int defaultPatternNotes[defaultPatternLength] { 40, 52, 47, 52, 55, 52, 50, 47,
                                                          40, 52, 47, 52, 57, 55, 54, 50 };
constexpr int accentVelocity = 127;
constexpr int plainVelocity = 100;

constexpr double chorusMaxSeconds = 0.05;
constexpr double delayMaxSeconds = 4.0;
constexpr double tapeMaxSeconds = 0.03;
constexpr int tapeExtraSamples = 8;

// The rates the sound runs at: up to the highest any interface offers, down to where its 1 ms
// ramps still hold a sample. Beyond them it cannot run: the framework's reverb sizes its lines
// from the rate in 32-bit integer arithmetic, which overflows a little above 1.3 MHz, and a few
// hundred hertz leave its shortest line without a single sample.
constexpr double lowestSampleRate = 1000.0;
constexpr double highestSampleRate = 768000.0;
constexpr double fallbackSampleRate = 44100.0;

// Beyond this the room stops growing (a block of many seconds); the arpeggiator then leaves out
// the note-ons that would not fit, never a note-off.
constexpr std::size_t maxMidiRoomBytes = (std::size_t) 8 << 20;

// The room the host's buffer needs for one block of at most `maxBlock` samples: the arpeggiator's
// densest output (the sequencer writes far less, and the two never run together), the note-offs of
// a switch-over (every key of every channel passed through, every arpeggiated note, every pending
// sequencer note), and the host's own events, for which the old fixed room stays. At 48 kHz and
// 16,384 samples: 2 x (128 x 76 steps + 4,352 pending) + 128 = 28,288 events, plus 2,432 switch-off
// events, at 9 bytes each and 64 KiB for the host: 342,016 bytes.
std::size_t midiRoomBytesFor (double sampleRate, int maxBlock) noexcept
{
    constexpr std::size_t switchOffEvents = 16 * 128 + ArpEngine::numNotes
                                            + (std::size_t) ZentrikAudioProcessor::maxPendingSeqNoteOffs;
    const auto events = ArpEngine::maxMidiEventsPerBlock (sampleRate, maxBlock) + switchOffEvents;
    return juce::jlimit (reservedMidiBytes, maxMidiRoomBytes,
                         events * (std::size_t) midibytes::shortEventBytes + reservedMidiBytes);
}

const char* const arpParameterIds[ZentrikAudioProcessor::numArpParams] {
    "ARP_RATE", "ARP_MODE", "ARP_OCT", "ARP_GATE", "ARP_SYNC", "ARP_LATCH", "ARP_SWING", "ARP_VELMODE",
    "ARP_VEL", "ARP_ACCENT", "ARP_HUM_TIME", "ARP_HUM_VEL", "ARP_PROB", "ARP_STRUM", "ARP_TRANSPOSE",
    "ARP_LEN", "ARP_SOURCE", "ARP_SCALE", "ARP_CHORD", "ARP_RUN", "ARP_ROOTTOP", "ARP_RESTART", "ARP_PLAY"
};
} // namespace

juce::AudioProcessor::BusesProperties ZentrikAudioProcessor::makeBuses()
{
    return BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true);
}

ZentrikAudioProcessor::ZentrikAudioProcessor()
    : juce::AudioProcessor (makeBuses()),
      parameters (*this, nullptr, "PARAMS", createParameterLayout()),
      userPresets (parameters)
{
    // The arpeggiator reads these tables on the audio thread; build them here, never there.
    prepareArpTables();
    // The shared DSP tables are built here, so no voice ever builds one on the audio thread.
    getMorphWavetable();
    getOrganWavetable();
    lookupTanh (0.0f);
    // The factory bank too: hosts ask for program names before anything plays.
    getFactoryPresets();

    userPresets.rescan();

    for (auto& note : stepNotes)
        note.store (0);
    for (auto& velocity : stepVelocities)
        velocity.store (0);

    writeDefaultPattern();
    pendingSeqNoteOffs.reserve ((size_t) maxPendingSeqNoteOffs);

    for (int i = 0; i < numArpParams; ++i)
        arpParams[(size_t) i] = lookupRawParameter (parameters, arpParameterIds[i]);

    for (int n = 1; n <= 16; ++n)
    {
        arpStepParams[(size_t) (n - 1)] = lookupRawParameter (parameters, "ARP_P" + juce::String (n));
        arpStepParams[(size_t) (16 + n - 1)] = lookupRawParameter (parameters, "ARP_T" + juce::String (n));
        arpStepParams[(size_t) (32 + n - 1)] = lookupRawParameter (parameters, "ARP_D" + juce::String (n));
    }

    callbackParams.seqOn = lookupRawParameter (parameters, "SEQ_ON");
    callbackParams.arpOn = lookupRawParameter (parameters, "ARP_ON");
    callbackParams.unisonOn = lookupRawParameter (parameters, "UNI_ON");
    callbackParams.unisonVoices = lookupRawParameter (parameters, "UNI_VOICES");
    callbackParams.master = lookupRawParameter (parameters, "MASTER");
    effectParams.bind (parameters);

    seqParams.mode = lookupRawParameter (parameters, "SEQ_MODE");
    seqParams.length = lookupRawParameter (parameters, "SEQ_LEN");
    seqParams.rate = lookupRawParameter (parameters, "SEQ_RATE");
    seqParams.gate = lookupRawParameter (parameters, "SEQ_GATE");
    heldKeys.reserve ((size_t) maxHeldKeys);

    synth.addSound (new SynthSound());
    for (int i = 0; i < numVoices; ++i)
        synth.addVoice (new SynthVoice (parameters, &voiceShared));
}

ZentrikAudioProcessor::~ZentrikAudioProcessor() = default;

void ZentrikAudioProcessor::writeDefaultPattern() noexcept
{
    for (int i = 0; i < numSteps; ++i)
    {
        stepNotes[(size_t) i].store (i < defaultPatternLength ? defaultPatternNotes[i] : -1);
        stepVelocities[(size_t) i].store (i % 8 == 0 && i < defaultPatternLength ? accentVelocity : plainVelocity);
    }
}

double ZentrikAudioProcessor::supportedSampleRate (double hostRate) noexcept
{
    if (! std::isfinite (hostRate) || hostRate <= 0.0)
        return fallbackSampleRate;
    return juce::jlimit (lowestSampleRate, highestSampleRate, hostRate);
}

void ZentrikAudioProcessor::prepareToPlay (double hostSampleRate, int maximumExpectedSamplesPerBlock)
{
    // A host that asks for a rate no interface runs at (none, negative, megahertz) still gets a
    // working instrument, at the nearest rate it can run, rather than a crash on activation.
    const auto sampleRate = supportedSampleRate (hostSampleRate);
    const auto maxBlock = juce::jmax (1, maximumExpectedSamplesPerBlock);

    currentSampleRate = sampleRate;
    arpEngine.setSampleRate (sampleRate);
    // Audio starts again from here: whatever the host plays first is a transport start.
    arpEngine.forgetHostBlock();
    midiRoomBytes = midiRoomBytesFor (sampleRate, maxBlock);
    hostMidiStorage.prepare (midiRoomBytes);
    switchMergeScratch.ensureSize (midiRoomBytes);

    // Ends every sounding note at once when the rate changes.
    synth.setCurrentPlaybackSampleRate (sampleRate);

    for (int i = 0; i < synth.getNumVoices(); ++i)
    {
        // getVoice holds the synthesiser's lock for the fetch only.
        if (auto* synthVoice = dynamic_cast<SynthVoice*> (synth.getVoice (i)))
            synthVoice->prepare (sampleRate, maxBlock);
    }

    dcBlocker.prepare (sampleRate);

    const juce::dsp::ProcessSpec monoSpec { sampleRate, (juce::uint32) maxBlock, 1 };

    for (auto* line : { &chorus.left, &chorus.right })
    {
        line->prepare (monoSpec);
        line->setMaximumDelayInSamples ((int) (sampleRate * chorusMaxSeconds));
    }
    for (auto* line : { &delay.left, &delay.right })
    {
        line->prepare (monoSpec);
        line->setMaximumDelayInSamples ((int) (sampleRate * delayMaxSeconds));
    }
    delay.smoothedLeft = delay.smoothedRight = 0.0f;

    for (auto* line : { &tape.left, &tape.right })
    {
        line->prepare (monoSpec);
        line->reset();
        line->setMaximumDelayInSamples (tapeExtraSamples + (int) (sampleRate * tapeMaxSeconds));
    }

    tape.prepared = false;
    phaser.clearChannels();
    tape.clearNoiseFilters();
    dirt.clearChannels();

    prepareReverb (sampleRate);

    previousMasterGain = masterGainTarget();
}

bool ZentrikAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();
    return output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo();
}

juce::AudioProcessorEditor* ZentrikAudioProcessor::createEditor()
{
    return new ZentrikAudioProcessorEditor (*this);
}

float ZentrikAudioProcessor::masterGainTarget() const noexcept
{
    const auto db = load (callbackParams.master, -3.0f);
    return db > -100.0f ? std::pow (10.0f, db * 0.05f) : 0.0f;
}
