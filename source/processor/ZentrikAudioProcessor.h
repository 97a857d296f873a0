#pragma once

#include "engine/voice/CorvaneSynth.h"
#include "engine/voice/VoiceSharedState.h"
#include "processor/arp/ArpEngine.h"
#include "engine/effects/DcBlocker.h"
#include "engine/effects/MasterChainStages.h"
#include "processor/ReservedMidiBuffers.h"
#include "presets/UserPresetStore.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_audio_utils/juce_audio_utils.h>

#include <array>
#include <atomic>
#include <optional>
#include <vector>

// The instrument's audio processor and the owner of every piece of engine state.
class ZentrikAudioProcessor final : public juce::AudioProcessor
{
public:
    static constexpr int numSteps = 64;
    static constexpr int numVoices = 16;
    static constexpr int firstUserPresetId = 10000; // selectedPresetId of user preset 0
    static constexpr int numArpParams = 23;
    static constexpr int numArpStepParams = 48;
    static constexpr int maxPendingSeqNoteOffs = 256;
    static constexpr int maxHeldKeys = 128; // every MIDI note once

    ZentrikAudioProcessor();
    ~ZentrikAudioProcessor() override;

    const juce::String getName() const override { return "Corvane 74"; }
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlock;
    // Silent, but the block's MIDI is played as usual, so whatever the host releases while the
    // instrument is bypassed has ended when it comes back, and held keys still sound.
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlockBypassed;
    double getTailLengthSeconds() const override { return 3.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    // ---- programs: the factory bank as the host's program list (message thread) ----
    int getNumPrograms() override;
    int getCurrentProgram() override { return currentProgram; }
    // Loads the factory preset only when `index` differs from the current program.
    void setCurrentProgram (int index) override;
    // Empty out of range.
    const juce::String getProgramName (int index) override;
    void changeProgramName (int, const juce::String&) override {} // factory programs keep their names
    // The bank entry's category path ("BASS", "ARTISTS/Synthwave"), empty out of range.
    juce::String getProgramCategory (int index) const;
    // Applies bank entry `index` (nothing out of range): records it as the program and the
    // selection, forgets the user preset, resets every parameter outside the performance settings
    // to its default, sets the entry's values, then upgrades a single-layer entry.
    void loadFactoryPreset (int index);

    // ---- user presets: the store's operations with the selection kept in step (message thread) ----
    // selectedPresetId follows currentUserPresetFile after the list changed (0 when it is gone).
    void syncUserPresetSelection();
    void rescanUserPresets();
    UserPresetStore::ImportResult importPresets (const juce::File& file);
    // The number of presets imported.
    int importPresetFile (const juce::File& file) { return importPresets (file).written; }
    // False, with the file still listed, when the trash could not take it.
    bool deleteUserPreset (int index, UserPresetStore::Removal removal = UserPresetStore::Removal::toTrash);
    // As the editor deletes: removes `file` only while it is the file the user was asked about
    // (UserPresetStore::deletePresetFile).
    UserPresetStore::DeleteOutcome deleteUserPreset (const juce::File& file, const platform::FileIdentity& asked,
                                                     UserPresetStore::Removal removal);
    bool saveUserPreset (const juce::String& name, const juce::String& pack);
    // As the editor saves: replaces only the file the user was asked about (the identity it had
    // then), or nothing when there was none (UserPresetStore::savePresetChecked).
    UserPresetStore::SaveResult saveUserPreset (const juce::String& name, const juce::String& pack,
                                                const platform::FileIdentity& onlyReplacing);
    bool loadUserPreset (int index);

    // The parameters, the selected program or user preset and the step pattern with its grid,
    // as the framework's binary-wrapped XML. A restore ignores anything not of that form.
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    // The tempo a host reports, made safe: 120 when absent, not finite or not positive, else
    // clamped to 20..400 BPM.
    static double sanitiseHostTempo (std::optional<double> hostTempo) noexcept;

    // The sample rate a host asks for, made one the sound can run at: 44.1 kHz when it is not a
    // positive finite number, else clamped to 1 kHz..768 kHz.
    static double supportedSampleRate (double hostRate) noexcept;

    // ---- step sequencer: the block step runs on the audio thread, the pattern tools and the
    // export on the message thread ----
    void processSequencer (juce::MidiBuffer& midi, int numSamples, double bpm,
                           std::optional<double> positionQuarterNotes, bool playing);
    void stopSequencer (juce::MidiBuffer& midi);
    void triggerSequencerStep (juce::MidiBuffer& midi, int step, int samplePosition, double samplesPerStep);
    void rotateSequence (int n);
    void randomiseSequence();
    void randomiseSequence (juce::Random& random); // the same draws from a given generator
    void clearSequence();
    void setSequencerStep (int index, int note, int velocity);
    int getSequencerLength() const noexcept;
    double getSequencerStepBeats() const noexcept;
    static int sequencerLengthForIndex (int index) noexcept;
    static double sequencerStepBeatsForIndex (int index) noexcept;
    // The grid settings made safe, for the page tools and the state restore alike: 3 or 4
    // octaves, and a base of 0..96 lowered by whole octaves until the grid's top row
    // (base + 12 x octaves) is a MIDI note, so the grid never offers a note above 127.
    static int limitGridOctaves (int octaves) noexcept;
    static int limitGridBase (int base, int octaves) noexcept;
    // True only when the whole file was written; otherwise any old file at the target is left as
    // it was.
    bool exportSequenceToMidiFile (const juce::File& target);

    // ---- arpeggiator glue (audio thread) ----
    void runArpeggiator (juce::MidiBuffer& midi, int numSamples, double bpm,
                         std::optional<double> positionQuarterNotes, bool playing,
                         std::optional<ArpHostLoop> hostLoop = std::nullopt);
    void resetArpeggiator (juce::MidiBuffer& midi);
    ArpSettings readArpSettings() const noexcept;

    // ---- on-screen keyboard (audio thread) ----
    void mergeKeyboard (juce::MidiBuffer& midi, int numSamples);

    // ---- switch-overs between direct play, sequencer and arpeggiator (audio thread) ----
    void trackPassedThroughNotes (const juce::MidiBuffer& midi) noexcept;
    void releasePassedThroughNotes (juce::MidiBuffer& out);
    void putSwitchOffsFirst (juce::MidiBuffer& midi);

    // ---- master chain (audio thread), in chain order: each stage on this processor's state ----
    void processDirt (juce::AudioBuffer<float>& buffer) { effects::processDirt (dirt, effectParams, currentSampleRate, buffer); }
    void processPhaser (juce::AudioBuffer<float>& buffer, double bpm) { effects::processPhaser (phaser, effectParams, currentSampleRate, bpm, buffer); }
    void processChorus (juce::AudioBuffer<float>& buffer) { effects::processChorus (chorus, effectParams, currentSampleRate, buffer); }
    void processDelay (juce::AudioBuffer<float>& buffer, double bpm) { effects::processDelay (delay, effectParams, currentSampleRate, bpm, buffer); }
    void processReverb (juce::AudioBuffer<float>& buffer) { effects::processReverb (reverb, effectParams, buffer); }
    void prepareReverb (double sampleRate) { effects::prepareReverb (reverb, effectParams, sampleRate); }
    void processTape (juce::AudioBuffer<float>& buffer, float voicePeak) { effects::processTape (tape, effectParams, currentSampleRate, voicePeak, buffer); }
    void applyMasterGain (juce::AudioBuffer<float>& buffer) { effects::applyMasterGain (previousMasterGain, masterGainTarget(), buffer); }

    struct PendingNoteOff
    {
        int note = 0;
        double samplesUntilOff = 0.0;
    };

    // Members, in the order they are built (and released in reverse).
    juce::AudioProcessorValueTreeState parameters;
    juce::MidiKeyboardState keyboardState;
    UserPresetStore userPresets;
    std::atomic<int> gridBase { 36 };
    std::atomic<int> gridOctaves { 3 };
    std::array<std::atomic<int>, numSteps> stepNotes;
    std::array<std::atomic<int>, numSteps> stepVelocities;
    std::atomic<int> currentStep { -1 };
    std::atomic<double> hostBpm { 120.0 };
    // std::vector, not juce::Array: juce::Array gives memory back when entries are removed, which
    // on the audio thread would mean freeing and allocating again. Both keep their reserved room.
    std::vector<PendingNoteOff> pendingSeqNoteOffs;
    std::vector<int> heldKeys;
    bool sequencerWasOn = false;
    bool sequencerRunning = false;
    juce::int64 seqStepCounter = 0;
    double seqSamplesToNextStep = 0.0;
    CorvaneSynth synth;
    VoiceSharedState voiceShared;
    double currentSampleRate = 44100.0;
    int currentProgram = 0;
    // What the preset box shows: factory index + 1, or firstUserPresetId + user preset index; 0 none.
    std::atomic<int> selectedPresetId { 1 };
    juce::File currentUserPresetFile;
    ArpEngine arpEngine;
    bool arpWasActive = false;
    std::array<std::atomic<float>*, numArpParams> arpParams {};
    std::array<std::atomic<float>*, numArpStepParams> arpStepParams {};
    static constexpr int numMidiChannels = 16;
    ReservedMidiBuffer switchOffMidi;   // note-offs of whatever stopped taking notes this block
    ReservedMidiBuffer switchMergeScratch;
    ReservedMidiBuffer keyboardScratch;
    ReservedMidiBuffer keyboardHeldBack; // on-screen keys pressed before empty blocks, oldest first
    MidiStorageExchange hostMidiStorage;
    // The room of the host's buffer once it holds hostMidiStorage's storage, and of
    // switchMergeScratch, which holds the same events: sized in prepareToPlay.
    std::size_t midiRoomBytes = reservedMidiBytes;
    std::array<std::array<bool, 128>, numMidiChannels> passedThroughNotes {}; // keys sounding directly
    bool anyNotePassedThrough = false;
    DcBlocker dcBlocker;
    ChorusState chorus;
    DelayState delay;
    juce::Reverb reverb;
    PhaserState phaser;
    DirtState dirt;
    TapeState tape;
    float previousMasterGain = 1.0f;

private:
    // Live values the callback reads every block, looked up once so the audio thread never
    // builds an ID string.
    struct CallbackParameters
    {
        std::atomic<float>* seqOn = nullptr;
        std::atomic<float>* arpOn = nullptr;
        std::atomic<float>* unisonOn = nullptr;
        std::atomic<float>* unisonVoices = nullptr;
        std::atomic<float>* master = nullptr;
    };

    static float load (const std::atomic<float>* value, float fallback = 0.0f) noexcept
    {
        return value != nullptr ? value->load() : fallback;
    }

    CallbackParameters callbackParams;
    MasterChainParameters effectParams;

    // The sequencer's settings, looked up once like the callback's.
    struct SequencerParameters
    {
        std::atomic<float>* mode = nullptr;
        std::atomic<float>* length = nullptr;
        std::atomic<float>* rate = nullptr;
        std::atomic<float>* gate = nullptr;
    };

    SequencerParameters seqParams;
    // Room for the events the sequencer lets through, so taking the notes out never allocates.
    ReservedMidiBuffer seqPassThrough;

    float sequencerGate() const noexcept;
    bool takeIncomingNotes (juce::MidiBuffer& midi);
    void haltSequencer (juce::MidiBuffer& midi);
    void flushSequencerNoteOffs (juce::MidiBuffer& midi);
    void releasePendingNoteOff (juce::MidiBuffer& midi, int index, int latestSample);
    void writeDuePendingNoteOffs (juce::MidiBuffer& midi, int numSamples);

    static BusesProperties makeBuses();
    float masterGainTarget() const noexcept;
    void writeDefaultPattern() noexcept;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZentrikAudioProcessor)
};
