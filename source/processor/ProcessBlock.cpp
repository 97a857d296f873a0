#include "processor/ZentrikAudioProcessor.h"

#include "processor/MidiBytes.h"

namespace
{
constexpr int modWheelController = 1;
constexpr int maxUnisonVoices = 8;

bool isOn (float value) noexcept { return value > 0.5f; }
} // namespace

double ZentrikAudioProcessor::sanitiseHostTempo (std::optional<double> hostTempo) noexcept
{
    return safeTempo (hostTempo);
}

void ZentrikAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    juce::ScopedNoDenormals noDenormals;
    const int n = buffer.getNumSamples();
    buffer.clear();

    // Whatever is added to the host's buffer (on-screen keys, the arpeggio, the sequencer, the
    // switch-over's note-offs) goes into storage reserved in prepareToPlay, never grown here.
    hostMidiStorage.makeRoomy (midi);
    // The switch-over's scratch is free until the switch-over, and has the same room.
    midibytes::removeLongEvents (midi, switchMergeScratch);
    midibytes::moveEarlyEventsToStart (midi);
    mergeKeyboard (midi, n);

    std::optional<double> hostTempo;
    std::optional<double> position;
    std::optional<ArpHostLoop> hostLoop;
    bool playing = false;

    if (auto* transport = getPlayHead())
    {
        if (const auto info = transport->getPosition())
        {
            if (const auto bpm = info->getBpm())
                hostTempo = *bpm;
            if (const auto ppq = info->getPpqPosition())
                if (std::isfinite (*ppq))
                    position = *ppq;
            playing = info->getIsPlaying();
            // A host that wraps its loop inside a block says where the loop lies; the arpeggiator
            // needs it to play the loop start on its sample.
            if (info->getIsLooping())
                if (const auto loop = info->getLoopPoints())
                    hostLoop = ArpHostLoop { loop->ppqStart, loop->ppqEnd };
        }
    }

    const double tempo = sanitiseHostTempo (hostTempo);
    hostBpm.store (tempo);

    for (const auto metadata : midi)
        if (midibytes::isController (metadata.data, metadata.numBytes, modWheelController))
            voiceShared.modWheel.exchange ((float) metadata.data[2] / 127.0f);

    const bool seqOn = isOn (load (callbackParams.seqOn));
    const bool arpOn = isOn (load (callbackParams.arpOn));

    // Whatever stops taking notes writes its note-offs into switchOffMidi, which reaches the
    // synthesiser ahead of the block's events: the sequencer's stop never feeds the arpeggiator's
    // input, and an arpeggiator reset never cuts the sequencer's first note. Voices that keys had
    // started directly are released as soon as their note-offs would be taken away.
    const bool arpRuns = arpOn && ! seqOn;

    if (! seqOn && sequencerWasOn)
        stopSequencer (switchOffMidi);
    if (! arpRuns && arpWasActive)
    {
        resetArpeggiator (switchOffMidi);
        arpWasActive = false;
    }
    if (seqOn || arpRuns)
        releasePassedThroughNotes (switchOffMidi);

    if (seqOn)
        processSequencer (midi, n, tempo, position, playing);
    sequencerWasOn = seqOn;

    if (arpRuns)
    {
        runArpeggiator (midi, n, tempo, position, playing, hostLoop);
        arpWasActive = true;
    }

    putSwitchOffsFirst (midi);
    if (! seqOn && ! arpRuns)
        trackPassedThroughNotes (midi);

    voiceShared.bpm.exchange (tempo);

    synth.unisonOn = isOn (load (callbackParams.unisonOn));
    synth.unisonVoices = juce::jlimit (1, maxUnisonVoices, (int) load (callbackParams.unisonVoices, 1.0f));

    synth.renderNextBlock (buffer, midi, 0, n);
    dcBlocker.process (buffer);

    float peak = 0.0f;
    for (int ch = 0; ch < buffer.getNumChannels() && n > 0; ++ch)
        peak = juce::jmax (peak, buffer.getMagnitude (ch, 0, n));

    bool anyVoiceActive = false;
    for (int i = 0; i < synth.getNumVoices() && ! anyVoiceActive; ++i)
    {
        // getVoice takes the synthesiser's lock only for the fetch.
        auto* voice = synth.getVoice (i);
        anyVoiceActive = voice != nullptr && voice->isVoiceActive();
    }
    if (! anyVoiceActive)
    {
        voiceShared.laneStep[0].exchange (-1);
        voiceShared.laneStep[1].exchange (-1);
    }

    processDirt (buffer);
    processPhaser (buffer, tempo);
    processChorus (buffer);
    processDelay (buffer, tempo);
    processReverb (buffer);
    processTape (buffer, peak);
    applyMasterGain (buffer);
}

void ZentrikAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    // The framework's default drops the MIDI, and a note-off, pedal release or panic sent
    // meanwhile would never reach the voices: their notes would sound again for ever after the
    // bypass. Running the whole block also keeps the arpeggiator and sequencer in time and lets
    // the effect tails die away unheard.
    processBlock (buffer, midi);
    buffer.clear();
}
