#pragma once

#include "processor/arp/ArpNotePool.h"
#include "processor/MidiBytes.h"
#include "processor/ReservedMidiBuffers.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

// The kind of one pattern step: the value of the choice parameters "ARP_P1" to "ARP_P16".
enum ArpStepState : int
{
    arpStepRest = 0,
    arpStepNote = 1,
    arpStepAccent = 2,
    arpStepTie = 3
};

// One block's arpeggiator settings, filled from the parameters before every block.
struct ArpSettings
{
    static constexpr int numSteps = 16;

    int rate = 2;
    int mode = 0;
    int octaves = 1;
    int sync = 1; // 0 Free, 1 Host, 2 Key
    int velocityMode = 0; // 0 Fixed, 1 As Played
    int velocity = 100;
    int transpose = 0;
    int length = 16;
    int source = 0; // 0 Held Notes, 1 Scale, 2 Chord Type
    int scale = 1;
    int chord = 0;
    int figure = 0;
    bool rootOnTop = false;
    bool restart = false;
    int play = 0; // 0 Mode, 1 Step Degrees
    std::array<int, numSteps> stepDegrees { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 };
    float gate = 0.8f; // note length in steps
    float swing = 50.0f; // percent
    float accent = 0.5f;
    float humaniseTime = 0.0f;
    float humaniseVelocity = 0.0f;
    float probability = 1.0f;
    float strum = 0.15f;
    bool latch = false;
    std::array<int, numSteps> stepTypes { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 };
    std::array<int, numSteps> stepTransposes {};
};

// One pending MIDI event of the arpeggiator. Times are in samples from the start of the current
// block and may lie beyond it.
struct ArpEvent
{
    double time = 0.0;
    bool noteOn = false;
    int note = 0;
    int velocity = 0;
    int serial = 0; // the serial of the note-on the event belongs to
};

// The loop a host reports it is playing, in quarter notes (a VST3 host's cycle).
struct ArpHostLoop
{
    double start = 0.0;
    double end = 0.0;
};

struct ArpTiedNote
{
    int note = 0;
    int serial = 0;
};

// The arpeggiator: takes the note events out of each block's MIDI, keeps the held notes, and
// writes its pattern's note-ons and note-offs back at exact sample positions.
//
// Everything the audio thread touches is a fixed table or a vector reserved here, so a block never
// allocates. The state is public so the processor, the editor and the tests can read it; only the
// audio thread writes it (the editor reads currentStep and poolSize).
class ArpEngine
{
public:
    static constexpr int numNotes = 128;
    static constexpr int outputChannel = 1;
    // The most notes one step can start: a chord of every MIDI note.
    static constexpr std::size_t maxNotesPerStep = numNotes;
    // Pending events; a note is only started while its note-off and every tied note's note-off fit.
    static constexpr std::size_t eventCapacity = 4096 + 2 * maxNotesPerStep;
    // Steps shorter than this are stretched to it, so a step clock always moves forward.
    static constexpr double minimumStepSamples = 1.0;

    // The shortest host loop the clock follows pass by pass: the shortest step the arpeggiator
    // plays at the fastest tempo the processor takes (1/64 at 400 BPM, under 10 ms). Followed, a
    // shorter loop would restart its steps faster than the arpeggiator ever plays, up to every
    // other sample; the song is held still in it instead.
    static double shortestFollowedLoopSeconds() noexcept;

    // The most MIDI events one block of `blockSize` samples can carry out of the arpeggiator.
    static std::size_t maxMidiEventsPerBlock (double sampleRate, int blockSize) noexcept;

    // The MIDI buffer's data is kept within `bytes`: a note-on that would leave too little room
    // for the note-offs of every note sounding is left out, so a note-off is never the one lost.
    // Only a block longer than the one the room was sized for comes near it.
    void limitOutputBytes (std::size_t bytes) noexcept { outputByteLimit = bytes; }

    ArpEngine();

    void setSampleRate (double newRate) noexcept { sampleRate = newRate; }
    double getSampleRate() const noexcept { return sampleRate; }

    // The host clock forgets the block it played last: the next block the host plays is a start,
    // however near the position lies to where that block ended.
    void forgetHostBlock() noexcept
    {
        hostStepKnown = false;
        hostHeldInLoop = false;
    }

    // One block: consumes the note events of `midi`, lets every other event through and adds the
    // arpeggio's notes. `hostLoop` is the loop the host says it plays, if it says so.
    void process (juce::MidiBuffer& midi, int numSamples, double tempo, std::optional<double> positionQuarterNotes,
                  bool playing, const ArpSettings& settings, std::optional<ArpHostLoop> hostLoop = std::nullopt);

    void handleMidiInput (juce::MidiBuffer& midi, const ArpSettings& settings);

    // Note-offs (at sample 0 of `midi`) for every note the arpeggiator sounds, then a full reset of
    // the held notes, the clocks and the walk.
    void reset (juce::MidiBuffer& midi);

    // ---- note pool and walk (ArpNotePool.cpp) ----
    void collectSourceNotes (const ArpSettings& settings, std::vector<ArpNoteEntry>& result) const;
    void buildModePool (const ArpSettings& settings);
    void buildDegreePool (const ArpSettings& settings, std::vector<ArpNoteEntry>& result, int& rootIndex);
    void applyFigure (const ArpSettings& settings);
    void appendIntervalPairs (int k);
    int nextPoolIndex (const ArpSettings& settings, int n);

    // ---- pattern ----
    void scheduleEvent (double time, bool noteOn, int note, int velocity, int serial);
    void triggerStep (double time, int step, double samplesPerStep, const ArpSettings& settings);
    void resetPattern() noexcept;
    void stableSortArpEvents() noexcept;

    // ---- state ----
    double sampleRate = 44100.0;
    ArpHeldNotes heldNotes;     // note to velocity of the notes played from (latched ones stay)
    ArpNoteFlags pressedKeys;   // keys physically down at the input
    ArpNoteOrder playOrder;     // held notes in the order they were pressed
    std::vector<int> shuffleOrder;
    std::vector<ArpTiedNote> tiedNotes;
    std::array<int, numNotes> soundingSerials {}; // serial of the note-on sounding per note; 0 silent
    int soundingCount = 0;                         // the notes of soundingSerials that sound
    int serialCounter = 0;
    std::vector<ArpNoteEntry> pool;
    std::vector<ArpNoteEntry> chosenNotes;
    std::vector<ArpEvent> pendingEvents;
    std::size_t sortedEvents = 0; // pendingEvents up to here are in order
    int poolIndex = -1;
    int direction = 1;
    int sequenceCounter = 0;
    int shufflePosition = 0;
    std::int64_t stepCounter = 0;
    double nextStepTime = 0.0;
    bool freeClockRunning = false;
    bool latchWasOn = false;
    bool walkAligned = false;
    juce::Random randomPick;
    juce::Random randomMisc;
    std::atomic<int> currentStep { -1 };
    std::atomic<int> poolSize { 0 };

    // Tie steps passed since the tied notes started; a chain that has run a whole pattern ends.
    int tieStepsHeld = 0;

    // The host clock remembers the last step it has played or passed and where the next block
    // should begin, so that a step on a block boundary plays once even when the host's next
    // position is off by a rounding error; after a block that reached the host's loop end, the
    // same for a next block at the loop start.
    bool hostStepKnown = false;
    std::int64_t lastHostStep = 0;
    double hostNextPosition = 0.0;
    double hostBeatsPerStep = 0.0;
    bool hostWrapDue = false;
    double hostWrapPosition = 0.0;
    std::int64_t hostWrapLastStep = 0;
    // The last block ended less than a sample after a step it played.
    bool hostEndedJustPastStep = false;
    // The song reached a loop too short to follow and stays there while the host plays it.
    bool hostHeldInLoop = false;
    ArpHostLoop hostHeldLoop;

    // Scratch lists of the pool operations, reserved once.
    std::vector<ArpNoteEntry> sourceNotes;
    std::vector<ArpNoteEntry> figureScratch;
    std::vector<ArpNoteEntry> degreePool;
    std::vector<ArpTiedNote> startedNotes;
    int degreeRootIndex = 0;

private:
    void runHostClock (juce::MidiBuffer& midi, int numSamples, double position, double samplesPerBeat,
                       double beatsPerStep, double swingFactor, const ArpSettings& settings,
                       std::optional<ArpHostLoop> hostLoop);
    void runFreeClock (juce::MidiBuffer& midi, int numSamples, double samplesPerStep, double swingFactor,
                       const ArpSettings& settings);
    void playStep (juce::MidiBuffer& midi, int numSamples, double time, int step, double samplesPerStep,
                   const ArpSettings& settings);
    void emitEventsBefore (juce::MidiBuffer& midi, double limit);
    void dropPendingNoteOns() noexcept;
    void releaseTiedNotes (double time);
    bool hasRoomForNote() const noexcept;

    ReservedMidiBuffer remainingEvents; // the block's events that are not notes
    std::size_t outputByteLimit = std::numeric_limits<std::size_t>::max();
    midibytes::EventRunCursor outputCursor; // where the block's next note goes

    JUCE_DECLARE_NON_COPYABLE (ArpEngine)
};
