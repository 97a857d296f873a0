/*
 * Checks that the sequence export writes a strict single-track MIDI file, compared both byte by
 * byte and event by event after parsing. `parse` turns the file into absolute-tick events, and the
 * expected list is built from the processor's own step arrays and its static length and rate
 * lookups. Each test gets its own folder from the `ExportFolder` fixture. Tests that count the
 * folder's entries or reread the target check two things after a failed or repeated export: the
 * old file survives and no extra entry is left behind.
 */
#include "processor/ZentrikAudioProcessor.h"
#include "support/FileFailures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
 #include <csignal>
 #include <sys/resource.h>
 #include <unistd.h>
#endif

namespace
{
using Bytes = std::vector<juce::uint8>;

// Takes the plain value, such as a choice index like 6, and converts it to the 0..1 range the host
// interface expects. A failed ASSERT here only leaves this helper; the calling test carries on.
void setParameter (ZentrikAudioProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.parameters.getParameter (id);
    ASSERT_NE (parameter, nullptr) << id;
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

// Copies the whole file into a byte vector so gtest can compare contents with == and print them on
// failure.
Bytes readBytes (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    const auto* data = static_cast<const juce::uint8*> (block.getData());
    return Bytes (data, data + block.getSize());
}

// One event at its absolute tick, with its status and data bytes but no delta time. Equality needs
// both the tick and the bytes to match.
struct FileEvent
{
    juce::int64 tick;
    Bytes bytes;

    bool operator== (const FileEvent& other) const { return tick == other.tick && bytes == other.bytes; }
};

std::ostream& operator<< (std::ostream& os, const FileEvent& e)
{
    os << "tick " << e.tick << ":";
    for (auto b : e.bytes)
        os << " " << std::hex << (int) b << std::dec;
    return os;
}

// Reads a standard MIDI file as strictly as this instrument writes it: one header of six bytes,
// one track whose length is exact, every event with its own status byte, end of track last.
struct ParsedFile
{
    // These stay -1 when parsing fails before the header fields are read.
    int format = -1, numTracks = -1, division = -1;
    std::vector<FileEvent> events;
    std::string error;
};

// Walks the file with the cursor `at`. Any failure returns what was parsed so far, with `error`
// set; an empty `error` means the file passed. It accepts only meta events and note-on/off events,
// each with its own status byte.
ParsedFile parse (const Bytes& file)
{
    ParsedFile result;
    // Returns a copy of the result carrying the message, so each check can `return fail (...)`
    // directly.
    auto fail = [&result] (std::string message)
    {
        result.error = std::move (message);
        return result;
    };
    size_t at = 0;
    auto need = [&] (size_t n) { return at + n <= file.size(); };
    // Reads big-endian. Callers check the length with `need` first, because these readers do no
    // bounds checks themselves.
    auto read32 = [&] { juce::uint32 v = 0; for (int i = 0; i < 4; ++i) v = (v << 8) | file[at++]; return v; };
    auto read16 = [&] { int v = (file[at] << 8) | file[at + 1]; at += 2; return v; };
    // Each byte adds 7 bits, and a set top bit means more bytes follow; at most four bytes are
    // read. For example, 0x83 0x60 gives (3 << 7) | 0x60 = 480. A value still unfinished after
    // four bytes, or cut off by the end of the file, counts as a failure.
    auto readVarLen = [&] (juce::uint32& value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i)
        {
            if (! need (1))
                return false;
            const auto b = file[at++];
            value = (value << 7) | (b & 0x7fu);
            if ((b & 0x80) == 0)
                return true;
        }
        return false;
    };

    // 14 bytes are needed: "MThd", the 4-byte length, and three 16-bit fields.
    if (! need (14) || std::string (file.begin(), file.begin() + 4) != "MThd")
        return fail ("no MThd");
    at = 4;
    if (read32() != 6)
        return fail ("header length");
    result.format = read16();
    result.numTracks = read16();
    result.division = read16();

    // "MTrk" plus its 4-byte length must both be present.
    if (! need (8) || std::string (file.begin() + (long) at, file.begin() + (long) at + 4) != "MTrk")
        return fail ("no MTrk");
    at += 4;
    const auto trackLength = read32();
    // The declared length must match the bytes left exactly, so a short file and trailing bytes
    // both fail. For the default pattern, 22 header bytes plus 162 track bytes give 184.
    if (at + trackLength != file.size())
        return fail ("track length " + std::to_string (trackLength) + " but " + std::to_string (file.size() - at) + " bytes follow");

    juce::int64 tick = 0;
    while (at < file.size())
    {
        juce::uint32 delta = 0;
        if (! readVarLen (delta))
            return fail ("bad delta");
        tick += delta;

        // Running status is rejected: every event must start with a byte that has its top bit set.
        if (! need (1) || (file[at] & 0x80) == 0)
            return fail ("event without status byte");

        const auto start = at;
        const auto status = file[at++];
        if (status == 0xff)
        {
            if (! need (1))
                return fail ("cut meta event");
            ++at; // type
            juce::uint32 length = 0;
            if (! readVarLen (length) || ! need (length))
                return fail ("cut meta event");
            at += length;
        }
        else if ((status & 0xe0) == 0x80) // note-off or note-on
        {
            if (! need (2))
                return fail ("cut note event");
            at += 2;
        }
        else
        {
            return fail ("unexpected status");
        }
        result.events.push_back ({ tick, Bytes (file.begin() + (long) start, file.begin() + (long) at) });
    }

    // An empty track, or one whose last event is not end of track, is reported here, while the
    // parsed events are still returned.
    if (result.events.empty() || result.events.back().bytes != Bytes { 0xff, 0x2f, 0x00 })
        result.error = "no end of track at the end";
    return result;
}

// Builds a track-name meta event (type 3) whose length 19 is the number of characters in the name.
Bytes nameEvent()
{
    Bytes bytes { 0xff, 0x03, 19 };
    for (const char c : std::string ("CORVANE 74 Sequence"))
        bytes.push_back ((juce::uint8) c);
    return bytes;
}

class ExportFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A name of its own per run: ctest runs these cases as parallel processes, which would
        // otherwise pick the same free name and delete each other's folders.
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                     .getChildFile ("corvane-sequence-export-" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()))
                     .getNonexistentSibling();
        // An ASSERT in SetUp stops the test before it runs without a folder.
        ASSERT_TRUE (folder.createDirectory().wasOk());
    }

    void TearDown() override
    {
        // Write access is restored recursively first, so a folder left read-only by a test can
        // still be deleted.
        folder.setReadOnly (false, true);
        folder.deleteRecursively();
    }

    juce::Array<juce::File> folderContents() const
    {
        // Lists only the top level, files and folders alike. Tests compare this count to detect
        // stray temporary files or replaced entries.
        return folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*");
    }

    juce::File folder;
};
} // namespace

//==============================================================================
TEST_F (ExportFolder, DefaultPatternBytes)
{
    ZentrikAudioProcessor processor;
    const auto target = folder.getChildFile ("CORVANE 74 Sequence.mid");
    ASSERT_TRUE (processor.exportSequenceToMidiFile (target));

    // Format 1, one track, and division 0x03c0 = 960 ticks per quarter. The track length of 162 is
    // 184 minus the 22 header bytes.
    Bytes expected { 'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 0x03, 0xc0, 'M', 'T', 'r', 'k', 0, 0, 0, 162 };
    const auto name = nameEvent();
    expected.push_back (0);
    expected.insert (expected.end(), name.begin(), name.end());
    // Step 1 plays note 40 at velocity 127, and its note-off comes 119 ticks later: half a gate of
    // 240 ticks per 1/16 step, minus one tick. The next delta of 121 puts step 2 at tick 240.
    for (const juce::uint8 b : { 0x00, 0xff, 0x51, 0x03, 0x07, 0xa1, 0x20,   // 500000 µs
                                  0x00, 0x90, 0x28, 0x7f, 0x77, 0x80, 0x28, 0x00,   // step 1
                                  0x79, 0x90, 0x34, 0x64, 0x77, 0x80, 0x34, 0x00 }) // step 2
        expected.push_back (b);

    const auto file = readBytes (target);
    ASSERT_EQ (file.size(), 184u);
    EXPECT_EQ (Bytes (file.begin(), file.begin() + (long) expected.size()), expected);

    // The last note-off at tick 3719, the end of the track 121 ticks later.
    EXPECT_EQ (Bytes (file.end() - 8, file.end()), (Bytes { 0x77, 0x80, 0x32, 0x00, 0x79, 0xff, 0x2f, 0x00 }));
}

// The two indexes are parameter choice indexes; `tempo` holds the three data bytes expected in the
// tempo meta event.
struct ExportCase
{
    const char* what;
    int lengthIndex;
    int rateIndex;
    float gate;
    double bpm;
    Bytes tempo;
    int pattern; // 0 default, 1 every step, 2 only rests, 3 out-of-range values stored directly
};

// Inherits the fixture, so every table row gets a fresh folder.
class SequenceExportTest : public ExportFolder, public ::testing::WithParamInterface<ExportCase> {};

TEST_P (SequenceExportTest, FileHoldsThePatternWithinItsLength)
{
    const auto& c = GetParam();
    ZentrikAudioProcessor processor;
    setParameter (processor, "SEQ_LEN", (float) c.lengthIndex);
    setParameter (processor, "SEQ_RATE", (float) c.rateIndex);
    setParameter (processor, "SEQ_GATE", c.gate);
    // The tempo event follows `hostBpm`: 60 000 000 microseconds divided by BPM, so 120 gives
    // 500000 = 0x07a120.
    processor.hostBpm = c.bpm;

    if (c.pattern == 1)
        for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
            processor.setSequencerStep (i, 20 + i, i % 3 == 0 ? 127 : 50 + i);
    if (c.pattern == 2)
        processor.clearSequence();
    if (c.pattern == 3)
    {
        // Writing the arrays directly bypasses `setSequencerStep`. The expectation below clamps
        // notes to 127 and velocities to 1..127, so 200 becomes 127, 0 becomes 1 and 300 becomes
        // 127.
        processor.stepNotes[1] = 200;
        processor.stepVelocities[2] = 0;
        processor.stepVelocities[3] = 300;
    }

    const auto target = folder.getChildFile ("out.mid");
    ASSERT_TRUE (processor.exportSequenceToMidiFile (target));
    const auto parsed = parse (readBytes (target));
    // Stops here when parsing failed, so the event comparison never reads an incomplete list.
    ASSERT_EQ (parsed.error, "");
    EXPECT_EQ (parsed.format, 1);
    EXPECT_EQ (parsed.numTracks, 1);
    EXPECT_EQ (parsed.division, 960);

    // What the file must hold: name and tempo at tick 0, one note pair per step with a note,
    // the end of the track at the end of the last step.
    const int length = ZentrikAudioProcessor::sequencerLengthForIndex (c.lengthIndex);
    // Beats per step times 960, rounded. For example, the 1/12-beat rate gives 80 ticks and a
    // quarter-beat rate gives 240.
    const auto ticksPerStep = (juce::int64) std::lround (ZentrikAudioProcessor::sequencerStepBeatsForIndex (c.rateIndex) * 960.0);
    // The gate share of the step minus one tick, never below one tick. A gate of 1.0 at 80 ticks
    // gives 79, so the note ends before the next step starts. A gate of 0.1 gives 7, and 0.33 at
    // 240 ticks gives 78.2, rounded to 78.
    const auto noteTicks = (juce::int64) std::lround (juce::jmax ((double) c.gate * (double) ticksPerStep - 1.0, 1.0));

    std::vector<FileEvent> expected;
    expected.push_back ({ 0, nameEvent() });
    Bytes tempo { 0xff, 0x51, 0x03 };
    tempo.insert (tempo.end(), c.tempo.begin(), c.tempo.end());
    expected.push_back ({ 0, tempo });
    // Only steps within the length count; pattern 1 fills all 64 steps, but a length of 8 exports
    // only 8.
    for (int i = 0; i < length; ++i)
    {
        const int note = processor.stepNotes[(size_t) i].load();
        // A negative note is a rest and produces no events.
        if (note < 0)
            continue;
        const auto n = (juce::uint8) juce::jmin (note, 127);
        const auto v = (juce::uint8) juce::jlimit (1, 127, processor.stepVelocities[(size_t) i].load());
        expected.push_back ({ i * ticksPerStep, { 0x90, n, v } });
        expected.push_back ({ i * ticksPerStep + noteTicks, { 0x80, n, 0x00 } });
    }
    // End of track comes at the end of the last step, even when that step or every step is a rest.
    // For example, 64 steps of 480 ticks end at 30720.
    expected.push_back ({ length * ticksPerStep, { 0xff, 0x2f, 0x00 } });

    // An ASSERT on the size keeps the loop below from indexing past either vector.
    ASSERT_EQ (parsed.events.size(), expected.size()) << c.what;
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ (parsed.events[i], expected[i]) << c.what << ", event " << i;
}

// Tempo bytes follow the BPM, for example 20 BPM gives 3 000 000 = 0x2dc6c0 and 400 BPM gives
// 150000 = 0x0249f0.
INSTANTIATE_TEST_SUITE_P (Table, SequenceExportTest, ::testing::Values (
    ExportCase { "default", 2, 1, 0.5f, 120.0, { 0x07, 0xa1, 0x20 }, 0 },
    ExportCase { "64 steps of 1/8, ends at 30720", 6, 0, 0.5f, 120.0, { 0x07, 0xa1, 0x20 }, 1 },
    ExportCase { "8 of 64 steps, 1/32 T at full gate", 0, 5, 1.0f, 140.0, { 0x06, 0x8a, 0x1b }, 1 },
    ExportCase { "1/32 T at the shortest gate", 2, 5, 0.1f, 20.0, { 0x2d, 0xc6, 0xc0 }, 1 },
    ExportCase { "only rests", 3, 3, 0.5f, 120.0, { 0x07, 0xa1, 0x20 }, 2 },
    ExportCase { "gate rounded to whole ticks", 2, 1, 0.33f, 400.0, { 0x02, 0x49, 0xf0 }, 0 },
    ExportCase { "48 steps of 1/16 T at an odd tempo", 5, 4, 0.8f, 133.7, { 0x06, 0xd8, 0xfd }, 1 },
    ExportCase { "12 steps of 1/32", 1, 2, 0.6f, 120.0, { 0x07, 0xa1, 0x20 }, 1 },
    ExportCase { "values stored out of range", 2, 1, 0.5f, 120.0, { 0x07, 0xa1, 0x20 }, 3 }));

//==============================================================================
TEST_F (ExportFolder, ANewFileReplacesTheOldOneWhole)
{
    ZentrikAudioProcessor processor;
    const auto target = folder.getChildFile ("CORVANE 74 Sequence.mid");

    // A longer old file: the new one must not be appended to it nor keep its tail.
    setParameter (processor, "SEQ_LEN", 6.0f);
    for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
        processor.setSequencerStep (i, 30 + i, 100);
    ASSERT_TRUE (processor.exportSequenceToMidiFile (target));
    const auto first = readBytes (target);

    // Index 0 means 8 steps, and after clearing they are all rests, so only the name, tempo and
    // end of track remain.
    setParameter (processor, "SEQ_LEN", 0.0f);
    processor.clearSequence();
    ASSERT_TRUE (processor.exportSequenceToMidiFile (target));
    const auto second = readBytes (target);

    // A smaller size shows the file was cut down to the new contents rather than kept at its old
    // length.
    EXPECT_LT (second.size(), first.size());
    const auto parsed = parse (second);
    EXPECT_EQ (parsed.error, "");
    EXPECT_EQ (parsed.events.size(), 3u); // name, tempo, end of track
    EXPECT_EQ (folderContents().size(), 1) << "no temporary file is left behind";
}

// Each case sets up a target that cannot be written. The export must return false and leave the
// folder's entry count as it was.
TEST_F (ExportFolder, AFailedWriteReportsFalseAndKeepsTheOldFile)
{
    const Bytes oldContents { 'o', 'l', 'd', ' ', 'f', 'i', 'l', 'e' };
    ZentrikAudioProcessor processor;

    struct Case
    {
        const char* what;
        std::function<juce::File (const juce::File& folder)> prepare; // returns the target
    };
    // Covers a missing parent folder, a parent that is a regular file, a target path taken by a
    // non-empty folder, and the default empty juce::File.
    const Case cases[] {
        { "folder missing", [] (const juce::File& f) { return f.getChildFile ("missing").getChildFile ("a.mid"); } },
        { "folder is a file",
          [&] (const juce::File& f)
          {
              const auto notAFolder = f.getChildFile ("plain");
              notAFolder.replaceWithData (oldContents.data(), oldContents.size());
              return notAFolder.getChildFile ("a.mid");
          } },
        { "target is a folder",
          [] (const juce::File& f)
          {
              const auto dir = f.getChildFile ("a.mid");
              dir.createDirectory();
              dir.getChildFile ("inside").create();
              return dir;
          } },
        { "empty path", [] (const juce::File&) { return juce::File(); } },
    };

    for (const auto& c : cases)
    {
        const auto target = c.prepare (folder);
        // The count is taken per case, because earlier cases add "plain" and "a.mid" to the
        // folder.
        const auto before = folderContents().size();
        EXPECT_FALSE (processor.exportSequenceToMidiFile (target)) << c.what;
        EXPECT_EQ (folderContents().size(), before) << c.what;
    }
    // After every case, the blocking file and the blocking folder with its content must be
    // unchanged.
    EXPECT_EQ (readBytes (folder.getChildFile ("plain")), oldContents);
    EXPECT_TRUE (folder.getChildFile ("a.mid").isDirectory());
    EXPECT_TRUE (folder.getChildFile ("a.mid").getChildFile ("inside").existsAsFile());
}

#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
// Runs only on POSIX systems, which have RLIMIT_FSIZE.
TEST_F (ExportFolder, AShortWriteKeepsTheOldFile)
{
    // A file size limit makes the write stop part way, as a full disk would; the stream itself
    // reports no error for it.
    const Bytes oldContents { 'o', 'l', 'd' };
    const auto target = folder.getChildFile ("CORVANE 74 Sequence.mid");
    ASSERT_TRUE (target.replaceWithData (oldContents.data(), oldContents.size()));

    ZentrikAudioProcessor processor;
    rlimit previous {};
    ASSERT_EQ (getrlimit (RLIMIT_FSIZE, &previous), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    const auto previousHandler = std::signal (SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Only the soft limit is lowered, so it can be raised back to the saved value.
    limited.rlim_cur = 100; // the file needs 184 bytes
    ASSERT_EQ (setrlimit (RLIMIT_FSIZE, &limited), 0);

    const bool written = processor.exportSequenceToMidiFile (target);

    // The limit and the signal handler are restored before any check, so later writes and the
    // repeat export below run without the limit.
    setrlimit (RLIMIT_FSIZE, &previous);
    std::signal (SIGXFSZ, previousHandler);

    EXPECT_FALSE (written);
    EXPECT_EQ (readBytes (target), oldContents);
    EXPECT_EQ (folderContents().size(), 1) << "no temporary file is left behind";

    // With the limit gone the same export succeeds.
    EXPECT_TRUE (processor.exportSequenceToMidiFile (target));
    EXPECT_EQ (readBytes (target).size(), 184u);
}

TEST_F (ExportFolder, AFolderWithoutWriteAccessKeepsTheOldFile)
{
    const Bytes oldContents { 'o', 'l', 'd' };
    const auto target = folder.getChildFile ("CORVANE 74 Sequence.mid");
    ASSERT_TRUE (target.replaceWithData (oldContents.data(), oldContents.size()));
    // Write access is removed from the folder only, not from the file, so a new entry cannot be
    // created in the folder.
    ASSERT_TRUE (folder.setReadOnly (true, false));

    ZentrikAudioProcessor processor;
    {
        // Folder permissions bind this thread even when the tests run as root.
        filefailures::ScopedPermissionsEnforced enforced;
        EXPECT_FALSE (processor.exportSequenceToMidiFile (target));
    }
    // Write access is restored before reading and counting, and before TearDown deletes the
    // folder.
    folder.setReadOnly (false, false);
    EXPECT_EQ (readBytes (target), oldContents);
    EXPECT_EQ (folderContents().size(), 1);
}
#endif
