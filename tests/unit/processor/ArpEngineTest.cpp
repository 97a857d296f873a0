#include "processor/arp/ArpEngine.h"
#include "support/NoteEventLog.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr double tempo = 120.0;
constexpr int samplesPerBeat = 24000;
constexpr int step = 6000; // one 1/16 step at 120 BPM and 48 kHz
constexpr double beatsPerSample = 1.0 / samplesPerBeat;

juce::MidiBuffer keys (std::initializer_list<int> notes, bool down = true, int sample = 0, int velocity = 100, int channel = 1)
{
    juce::MidiBuffer midi;
    for (const int note : notes)
        midi.addEvent (down ? juce::MidiMessage::noteOn (channel, note, (juce::uint8) velocity)
                            : juce::MidiMessage::noteOff (channel, note),
                       sample);
    return midi;
}

class ArpEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine.setSampleRate (sampleRate);
        engine.randomPick.setSeed (5);
        engine.randomMisc.setSeed (7);
        settings.sync = 0; // Free, unless a test says otherwise
    }

    // One block on the free (or key) clock, or on the host clock when a position is given.
    void run (int numSamples, juce::MidiBuffer input = {}, std::optional<double> position = {})
    {
        engine.process (input, numSamples, tempo, position, position.has_value(), settings);
        log.add (input, elapsed);
        elapsed += numSamples;
    }

    // Back to a fresh start: nothing held, nothing logged.
    void restart()
    {
        juce::MidiBuffer discarded;
        engine.reset (discarded);
        log = {};
        elapsed = 0;
    }

    void runFor (int totalSamples, int blockSize = 512)
    {
        for (int done = 0; done < totalSamples; done += blockSize)
            run (juce::jmin (blockSize, totalSamples - done));
    }

    // Blocks on a playing host transport whose position follows the samples exactly.
    void runHostFor (int totalSamples, double startPosition, int blockSize = 512, juce::MidiBuffer firstInput = {})
    {
        for (int done = 0; done < totalSamples; done += blockSize)
            run (juce::jmin (blockSize, totalSamples - done), done == 0 ? firstInput : juce::MidiBuffer {},
                 startPosition + done * beatsPerSample);
    }

    ArpEngine engine;
    ArpSettings settings;
    NoteEventLog log;
    std::int64_t elapsed = 0;
};
} // namespace

//==============================================================================
TEST_F (ArpEngineTest, UpPlaysEachHeldNoteForTheGate)
{
    run (512, keys ({ 64, 60, 67 }));
    runFor (6 * step - 512);

    EXPECT_EQ (log.onNotes(), (std::vector<int> { 60, 64, 67, 60, 64, 67 }));
    EXPECT_EQ (log.onSamples(), (std::vector<std::int64_t> { 0, step, 2 * step, 3 * step, 4 * step, 5 * step }));
    for (const auto& on : log.ons())
    {
        EXPECT_EQ (log.offAfter (on.note, on.sample), on.sample + 4800) << on.sample;
        EXPECT_EQ (on.channel, 1);
        EXPECT_EQ (on.velocity, 100);
    }
}

TEST_F (ArpEngineTest, GateSetsTheNoteLength)
{
    struct Case
    {
        float gate;
        std::int64_t length;
    };

    for (const auto& c : { Case { 0.5f, 3000 }, Case { 2.0f, 12000 }, Case { 0.05f, 300 } })
    {
        restart();
        settings.gate = c.gate;

        run (512, keys ({ 60, 64, 67 }));
        runFor (3 * step);
        EXPECT_EQ (log.offAfter (60, 0), c.length) << c.gate;
        EXPECT_EQ (log.offAfter (64, step), step + c.length) << c.gate;
    }
}

TEST_F (ArpEngineTest, SwingDelaysOddStepsOfTheFreeClock)
{
    struct Case
    {
        float swing;
        std::int64_t delay;
    };

    for (const auto& c : { Case { 50.0f, 0 }, Case { 75.0f, 3000 }, Case { 62.5f, 1500 }, Case { 90.0f, 3000 },
                           Case { 30.0f, 0 } })
    {
        restart();
        settings.swing = c.swing;

        run (512, keys ({ 60 }));
        runFor (4 * step - 512);
        EXPECT_EQ (log.onSamples(),
                   (std::vector<std::int64_t> { 0, step + c.delay, 2 * step, 3 * step + c.delay })) << c.swing;
    }
}

//==============================================================================
TEST_F (ArpEngineTest, HostClockFollowsTheSongPosition)
{
    settings.sync = 1;

    // A block of 512 at quarter note 1.0: one step at sample 0, the fifth of the pattern.
    run (512, keys ({ 60 }), 1.0);
    EXPECT_EQ (log.onSamples(), (std::vector<std::int64_t> { 0 }));
    EXPECT_EQ (engine.currentStep.load(), 4);

    runHostFor (2 * step, 1.0 + 512 * beatsPerSample);
    EXPECT_EQ (log.onSamples(), (std::vector<std::int64_t> { 0, step, 2 * step }));
    EXPECT_EQ (engine.currentStep.load(), 6);
}

TEST_F (ArpEngineTest, HostStepsOnBlockBoundariesPlayOnce)
{
    settings.sync = 1;

    // Blocks exactly one step long: every step falls on a block's first sample. The host's
    // position may be off by rounding in either direction (the last block is exact again); a
    // step then lands a sample early or at the block's start, but it always plays, and only once.
    for (const double jitter : { 0.0, 1.0e-7, -1.0e-7, 2.0e-6, -2.0e-6 })
    {
        restart();

        run (step, keys ({ 60 }), 0.0);
        for (int block = 1; block < 8; ++block)
            run (step, {}, block * 0.25 + (block == 7 ? 0.0 : block % 2 == 0 ? jitter : -jitter));

        const auto samples = log.onSamples();
        ASSERT_EQ (samples.size(), 8u) << jitter;
        for (size_t i = 0; i < samples.size(); ++i)
            EXPECT_LE (std::abs (samples[i] - (std::int64_t) i * step), jitter == 0.0 ? 0 : 1) << jitter << " " << i;
    }
}

TEST_F (ArpEngineTest, HostClockWithSwingAndOddBlockSizes)
{
    settings.sync = 1;
    settings.swing = 75.0f;

    runHostFor (4 * step, 0.0, 333, keys ({ 60 }));
    EXPECT_EQ (log.onSamples(), (std::vector<std::int64_t> { 0, step + 3000, 2 * step, 3 * step + 3000 }));
}

TEST_F (ArpEngineTest, HostClockFollowsARateChange)
{
    settings.sync = 1;
    runHostFor (2 * step, 0.0, 512, keys ({ 60 })); // 1/16: steps at 0 and 6000

    settings.rate = 0; // 1/4 from here: the next quarter note is at 24000
    runHostFor (2 * samplesPerBeat - 2 * step, 2 * step * beatsPerSample);

    settings.rate = 3; // 1/32: every 3000 samples
    runHostFor (step, 2.0);

    EXPECT_EQ (log.onSamples(), (std::vector<std::int64_t> { 0, step, samplesPerBeat, 2 * samplesPerBeat,
                                                              2 * samplesPerBeat + 3000 }));
}

TEST_F (ArpEngineTest, StoppedTransportHandsOverToTheFreeClock)
{
    settings.sync = 1;
    run (512, keys ({ 60 }));  // no position: the free clock runs (step 1 at 0)
    runFor (3 * step - 512);   // steps 2 and 3
    ASSERT_EQ (engine.stepCounter, 3);

    runHostFor (2 * step, 10.0); // the host drives for a while
    const auto stopAt = elapsed;
    run (512);                   // transport stopped

    const auto samples = log.onSamples();
    ASSERT_FALSE (samples.empty());
    EXPECT_EQ (samples.back(), stopAt);
    EXPECT_EQ (engine.currentStep.load(), 3); // the free count continues
}

TEST_F (ArpEngineTest, KeyClockStartsOnTheFirstKey)
{
    settings.sync = 2;

    // In the first block after switching on, the clock start overrides the key's position.
    run (512, keys ({ 60 }, true, 200));
    EXPECT_EQ (log.onSamples(), (std::vector<std::int64_t> { 0 }));

    run (512, keys ({ 60 }, false, 10));
    runFor (2 * step);
    log = {};

    // Running already: a first key at sample 200 starts pattern step 1 there.
    const auto blockStart = elapsed;
    run (512, keys ({ 62 }, true, 200));
    EXPECT_EQ (log.onSamples(), (std::vector<std::int64_t> { blockStart + 200 }));
    EXPECT_EQ (engine.currentStep.load(), 0);

    // A second key while the first is held does not restart the clock.
    run (512, keys ({ 64 }, true, 100));
    runFor (step);
    EXPECT_EQ (log.onSamples(), (std::vector<std::int64_t> { blockStart + 200, blockStart + 200 + step }));
}

//==============================================================================
TEST_F (ArpEngineTest, ChordModeClimbsOctavesAndStrums)
{
    settings.mode = arpModeChord;
    settings.octaves = 3;
    settings.strum = 0.5f;

    run (512, keys ({ 60, 64, 67 }));
    runFor (4 * step - 512);

    EXPECT_EQ (log.onNotes(), (std::vector<int> { 60, 64, 67, 72, 76, 79, 84, 88, 91, 60, 64, 67 }));
    const auto samples = log.onSamples();
    EXPECT_EQ (samples[0], 0);
    EXPECT_EQ (samples[1], 960);
    EXPECT_EQ (samples[2], 1920);
    EXPECT_EQ (samples[3], step);
    EXPECT_EQ (samples[5], step + 1920);
}

TEST_F (ArpEngineTest, AccentRaisesTheVelocityTowardsTheTop)
{
    struct Case
    {
        int velocityMode;
        float accent;
        int expected;
    };

    for (const auto& c : { Case { 0, 0.5f, 114 }, Case { 0, 1.0f, 127 }, Case { 0, 0.0f, 100 }, Case { 1, 0.5f, 94 } })
    {
        restart();
        settings.velocityMode = c.velocityMode;
        settings.accent = c.accent;
        settings.stepTypes[0] = arpStepAccent;

        run (512, keys ({ 60 }, true, 0, 60));
        runFor (step);
        const auto ons = log.ons();
        ASSERT_EQ (ons.size(), 2u);
        EXPECT_EQ (ons[0].velocity, c.expected) << c.accent;
        EXPECT_EQ (ons[1].velocity, c.velocityMode == 1 ? 60 : 100); // the next step is a plain note
    }
}

TEST_F (ArpEngineTest, TiesHoldTheNoteAndRestsStaySilent)
{
    settings.length = 4;
    settings.stepTypes[0] = arpStepNote;
    settings.stepTypes[1] = arpStepTie;
    settings.stepTypes[2] = arpStepTie;
    settings.stepTypes[3] = arpStepRest;

    run (512, keys ({ 60, 64 }));
    runFor (5 * step);

    EXPECT_EQ (log.onSamples(), (std::vector<std::int64_t> { 0, 4 * step }));
    EXPECT_EQ (log.onNotes(), (std::vector<int> { 60, 64 }));
    EXPECT_EQ (log.offAfter (60, 0), 2 * step + 4800);
}

TEST_F (ArpEngineTest, LatchKeepsTheChordUntilANewPhrase)
{
    settings.latch = true;
    run (512, keys ({ 60, 64, 67 }));
    run (512, keys ({ 60, 64, 67 }, false));
    runFor (3 * step);
    EXPECT_EQ (log.onNotes(), (std::vector<int> { 60, 64, 67, 60 }));
    EXPECT_EQ (engine.poolSize.load(), 3);

    run (512, keys ({ 62 }));
    runFor (2 * step);
    EXPECT_EQ (engine.poolSize.load(), 1);
    EXPECT_EQ (log.onNotes().back(), 62);

    // Latch off with nothing held: the pool empties and the walk restarts.
    run (512, keys ({ 62 }, false));
    settings.latch = false;
    run (512);
    runFor (step);
    EXPECT_TRUE (engine.heldNotes.empty());
    EXPECT_EQ (engine.poolSize.load(), 0);
    EXPECT_EQ (engine.poolIndex, -1);
}

TEST_F (ArpEngineTest, RetriggeredNoteEndsTheEarlierOne)
{
    settings.gate = 2.0f; // each note would last into the next step's same note
    run (512, keys ({ 60 }));
    runFor (3 * step);

    // At each later step: note-off then note-on at the same sample; the earlier note-offs are dropped.
    ASSERT_GE (log.events.size(), 5u);
    EXPECT_TRUE (log.events[0].on);
    EXPECT_FALSE (log.events[1].on);
    EXPECT_EQ (log.events[1].sample, step);
    EXPECT_TRUE (log.events[2].on);
    EXPECT_EQ (log.events[2].sample, step);
    EXPECT_EQ (log.balance().faults, 0);
}

TEST_F (ArpEngineTest, ProbabilityGatesNotesButNotTheStep)
{
    settings.probability = 0.0f;
    run (512, keys ({ 60 }));
    runFor (2 * step);
    EXPECT_TRUE (log.events.empty());
    EXPECT_EQ (engine.currentStep.load(), 2);

    // Probability 1 draws nothing.
    settings.probability = 1.0f;
    const auto seedBefore = engine.randomMisc.getSeed();
    runFor (2 * step);
    EXPECT_EQ (log.ons().size(), 2u);
    EXPECT_EQ (engine.randomMisc.getSeed(), seedBefore);
}

TEST_F (ArpEngineTest, StepDegreesPlayFromTheDegreePool)
{
    settings.play = 1;
    settings.length = 4;
    settings.stepDegrees = { 0, 1, 2, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };

    run (512, keys ({ 60 }));
    runFor (3 * step);
    EXPECT_EQ (log.onNotes(), (std::vector<int> { 60, 72, 84, 48 }));
    EXPECT_EQ (engine.poolSize.load(), 0);

    restart();
    settings.source = 1;
    settings.scale = 0; // Major Pentatonic
    run (512, keys ({ 60 }));
    runFor (3 * step);
    EXPECT_EQ (log.onNotes(), (std::vector<int> { 60, 62, 64, 57 }));
}

TEST_F (ArpEngineTest, TransposeLanesShiftNotesAndDropThoseOutOfRange)
{
    settings.length = 2;
    settings.transpose = 12;
    settings.stepTransposes[1] = -5;

    run (512, keys ({ 60, 116 }));
    runFor (3 * step - 512);
    EXPECT_EQ (log.onNotes(), (std::vector<int> { 72, 123, 72 }));

    // 116 + 12 leaves the MIDI range: that step stays silent.
    settings.stepTransposes[1] = 0;
    runFor (step);
    EXPECT_EQ (log.onNotes(), (std::vector<int> { 72, 123, 72 }));
}

TEST_F (ArpEngineTest, RestartAlignsTheWalkWithThePattern)
{
    settings.sync = 1;
    settings.restart = true;
    settings.length = 4;

    // Joining at the song's third step: the walk is where it would be had it run from step 1.
    run (512, keys ({ 60, 64, 67 }), 0.5);
    runHostFor (6 * step, 0.5 + 512 * beatsPerSample);
    EXPECT_EQ (log.onNotes(), (std::vector<int> { 67, 60, 60, 64, 67, 60, 60 }));
}

TEST_F (ArpEngineTest, HumanisingStaysWithinItsRange)
{
    settings.humaniseTime = 1.0f;
    settings.humaniseVelocity = 1.0f;
    run (512, keys ({ 60 }));
    runFor (40 * step - 512);

    const auto ons = log.ons();
    ASSERT_EQ (ons.size(), 40u);
    bool anyLate = false, anyLouder = false, anySofter = false;
    for (size_t i = 0; i < ons.size(); ++i)
    {
        const auto offset = ons[i].sample - (std::int64_t) i * step;
        EXPECT_TRUE (offset >= 0 && offset <= 1440) << i; // up to 30 ms late
        EXPECT_TRUE (ons[i].velocity >= 70 && ons[i].velocity <= 127) << i;
        anyLate |= offset > 0;
        anyLouder |= ons[i].velocity > 100;
        anySofter |= ons[i].velocity < 100;
    }
    EXPECT_TRUE (anyLate && anyLouder && anySofter);
    EXPECT_EQ (log.balance().faults, 0);
}

TEST_F (ArpEngineTest, OtherEventsPassAndNotesOfEveryChannelAreTaken)
{
    juce::MidiBuffer input = keys ({ 60 }, true, 0, 100, 5);
    input.addEvent (juce::MidiMessage::controllerEvent (3, 1, 64), 100);
    input.addEvent (juce::MidiMessage::pitchWheel (2, 1000), 300);
    input.addEvent (juce::MidiMessage::noteOn (9, 64, (juce::uint8) 90), 400);

    engine.process (input, 512, tempo, {}, false, settings);

    int controllers = 0, bends = 0;
    for (const auto metadata : input)
    {
        const auto message = metadata.getMessage();
        if (message.isNoteOnOrOff())
        {
            EXPECT_EQ (message.getChannel(), 1);
            EXPECT_EQ (metadata.samplePosition, 0);
        }
        controllers += message.isController() && metadata.samplePosition == 100 ? 1 : 0;
        bends += message.isPitchWheel() && metadata.samplePosition == 300 ? 1 : 0;
    }
    EXPECT_EQ (controllers, 1);
    EXPECT_EQ (bends, 1);
    EXPECT_EQ (engine.heldNotes.size(), 2);
}

// The notes of a dense block go in where the framework would put them, behind every other event
// at their sample, and in time order, at every block size: a chord of twelve on every 1/64 step,
// swung, with a gate of two steps, and controllers on the steps' own samples.
TEST_F (ArpEngineTest, DenseNotesFollowTheBlocksOtherEventsInTimeOrder)
{
    settings.mode = 14; // Chord
    settings.rate = 6;  // 1/64: 1,500 samples
    settings.gate = 2.0f;
    settings.swing = 75.0f;
    settings.strum = 0.0f;

    for (const int block : { 1, 32, 512, 4096, 16384 })
    {
        restart();
        std::array<bool, 128> sounding {};
        int noteOns = 0;
        for (int done = 0; done < 49152; done += block)
        {
            juce::MidiBuffer midi;
            if (done == 0)
                midi = keys ({ 48, 50, 52, 53, 55, 57, 59, 60, 62, 64, 65, 67 });
            for (int sample = (750 - done % 750) % 750; sample < block; sample += 750) // every step and half step
                midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, sample % 128), sample);

            engine.process (midi, block, tempo, {}, false, settings);

            int lastSample = 0;
            int lastNoteSample = -1;
            for (const auto metadata : midi)
            {
                const auto message = metadata.getMessage();
                ASSERT_GE (metadata.samplePosition, lastSample) << "blocks of " << block;
                lastSample = metadata.samplePosition;
                if (message.isController())
                {
                    EXPECT_NE (lastNoteSample, metadata.samplePosition) << "a note before a controller at its sample, blocks of " << block;
                    continue;
                }
                auto& on = sounding[(size_t) message.getNoteNumber()];
                EXPECT_NE (on, message.isNoteOn()) << "note " << message.getNoteNumber() << " at " << done + metadata.samplePosition
                                                   << ", blocks of " << block;
                on = message.isNoteOn();
                noteOns += on ? 1 : 0;
                lastNoteSample = metadata.samplePosition;
            }
        }
        EXPECT_EQ (noteOns, 12 * 33) << "blocks of " << block; // 33 steps start before sample 49,152
    }
}

TEST_F (ArpEngineTest, AllNotesOffLetsGoOfTheKeys)
{
    settings.latch = true;
    run (512, keys ({ 60, 64 }));
    runFor (2 * step);
    ASSERT_FALSE (engine.heldNotes.empty());

    juce::MidiBuffer panic;
    panic.addEvent (juce::MidiMessage::allNotesOff (4), 20);
    engine.process (panic, 512, tempo, {}, false, settings);
    log.add (panic, elapsed);
    elapsed += 512;

    int passed = 0;
    for (const auto metadata : panic)
        passed += metadata.getMessage().isAllNotesOff() ? 1 : 0;
    EXPECT_EQ (passed, 1); // it still reaches the synthesiser

    const auto onsBefore = log.ons().size();
    runFor (4 * step);

    EXPECT_TRUE (engine.heldNotes.empty());
    EXPECT_EQ (log.ons().size(), onsBefore);
    EXPECT_TRUE (log.balance().open.empty());
}

TEST_F (ArpEngineTest, ResetEndsSoundingNotesAndClearsThePattern)
{
    settings.mode = arpModeChord;
    settings.strum = 0.0f;
    run (512, keys ({ 64, 60 }));
    ASSERT_EQ (log.ons().size(), 2u);

    juce::MidiBuffer out;
    engine.reset (out);
    log = {};
    log.add (out, 0);

    ASSERT_EQ (log.events.size(), 2u);
    EXPECT_EQ (log.events[0].note, 60);
    EXPECT_EQ (log.events[1].note, 64);
    for (const auto& event : log.events)
    {
        EXPECT_FALSE (event.on);
        EXPECT_EQ (event.sample, 0);
    }
    EXPECT_EQ (engine.currentStep.load(), -1);
    EXPECT_EQ (engine.poolSize.load(), 0);
    EXPECT_TRUE (engine.pendingEvents.empty());
    EXPECT_TRUE (engine.heldNotes.empty());
}

//==============================================================================
// Fault: a tied note whose chain never ends (the pattern edited into all ties) used to sound for
// ever; a chain now ends once it has lasted a whole pattern.
TEST_F (ArpEngineTest, AllTiesPatternReleasesTheTiedNote)
{
    settings.length = 4;
    settings.stepTypes[1] = arpStepTie;

    run (512, keys ({ 60 }));
    ASSERT_EQ (log.onNotes(), (std::vector<int> { 60 }));
    ASSERT_FALSE (engine.tiedNotes.empty());

    settings.stepTypes.fill (arpStepTie);
    runFor (8 * step);

    EXPECT_EQ (log.ons().size(), 1u);
    EXPECT_TRUE (log.balance().open.empty());
    EXPECT_LE (log.offAfter (60, 0), 5 * step + 4800);
    for (const int serial : engine.soundingSerials)
        EXPECT_EQ (serial, 0);
}

// Fault: a strummed chord note tied into the next step could start after the tie's note-off,
// which was then dropped and left the note hanging.
TEST_F (ArpEngineTest, StrummedTiedChordNotesAllEnd)
{
    settings.mode = arpModeChord;
    settings.strum = 1.0f; // 1920 samples between chord notes: the last starts after the next step
    settings.length = 3;
    settings.stepTypes[0] = arpStepNote;
    settings.stepTypes[1] = arpStepTie;
    settings.stepTypes[2] = arpStepRest;

    run (512, keys ({ 48, 52, 55, 60, 64, 67, 72, 76 }));
    runFor (6 * step - 512);
    settings.stepTypes.fill (arpStepRest);
    runFor (4 * step);

    const auto balance = log.balance();
    EXPECT_EQ (balance.faults, 0);
    EXPECT_TRUE (balance.open.empty());
    EXPECT_EQ (log.ons().size(), 16u);
}

// Every note-on gets its note-off, whatever the pattern and settings do in between.
TEST_F (ArpEngineTest, NoNoteHangsUnderRandomEdits)
{
    juce::Random random (1234);
    run (512, keys ({ 48, 55, 60, 64, 67 }));

    for (int block = 0; block < 1500; ++block)
    {
        if (block % 7 == 0)
        {
            for (auto& kind : settings.stepTypes)
                kind = random.nextInt (4);
            settings.mode = random.nextInt (numArpModes);
            settings.length = 1 + random.nextInt (16);
            settings.gate = 0.05f + 1.95f * random.nextFloat();
            settings.strum = random.nextFloat();
            settings.humaniseTime = random.nextFloat();
            settings.octaves = 1 + random.nextInt (6);
            settings.figure = random.nextInt (numArpFigures);
            settings.rate = random.nextInt (17);
            settings.sync = random.nextInt (3);
        }
        if (block % 97 == 0)
            run (256, keys ({ 50 + random.nextInt (20) }, random.nextBool()));
        else
            run (64 + random.nextInt (1024), {}, settings.sync == 1 ? std::optional<double> (elapsed * beatsPerSample) : std::nullopt);
    }

    settings.stepTypes.fill (arpStepRest);
    settings.sync = 0;
    runFor (6 * samplesPerBeat * 4);

    const auto balance = log.balance();
    EXPECT_EQ (balance.faults, 0);
    EXPECT_TRUE (balance.open.empty());
    EXPECT_GT (log.ons().size(), 100u);
}

// Fault: a sample rate or tempo that made a step zero samples long looped for ever.
TEST_F (ArpEngineTest, DegenerateStepLengthsNeverSpin)
{
    struct Case
    {
        double sampleRate;
        double tempo;
    };

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    for (const auto& c : { Case { 0.0, 120.0 }, Case { 48000.0, 0.0 }, Case { 1.0e-12, 120.0 }, Case { nan, 120.0 },
                           Case { 48000.0, nan }, Case { 48000.0, -120.0 }, Case { 48000.0, inf }, Case { 100.0, 400.0 } })
    {
        for (const int sync : { 0, 1 })
        {
            ArpEngine fresh;
            fresh.setSampleRate (c.sampleRate);
            settings.sync = sync;
            settings.rate = 6; // 1/64

            juce::MidiBuffer midi = keys ({ 60 });
            for (int block = 0; block < 4; ++block)
            {
                fresh.process (midi, 512, c.tempo, block * 0.01, true, settings);
                // At most one step per sample.
                EXPECT_LE (midi.getNumEvents(), 2 * 513) << c.sampleRate << " " << c.tempo;
                midi.clear();
            }
        }
    }
}
