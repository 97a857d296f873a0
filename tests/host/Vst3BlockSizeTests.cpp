// Some hosts exceed the largest block they announced. A longer block is played in pieces of at
// most the prepared size, with its events in their pieces, and nothing is written outside a
// buffer; a block of a negative size, or one that names an output bus but hands none, is refused.
#include "host/RawVst3Host.h"
#include "support/AllocationCounter.h"

#include <juce_audio_processors/utilities/juce_FlagCache.h>
#include <juce_audio_processors/format_types/juce_VST3Common.h>

#include <gtest/gtest.h>

#include <limits>

namespace
{
constexpr double rate = 44100.0;
constexpr int announced = 64;
} // namespace

TEST (Vst3BlockSizeTest, ALongerBlockThanAnnouncedIsPlayedInPieces)
{
    struct Case
    {
        const char* what;
        int samples;
        int noteAt;
    };
    const Case cases[] {
        { "one sample more", announced + 1, 0 },
        { "4,096 samples, a note late in it", 4096, 3000 },
        { "three pieces and a short one, a note in the last", 3 * announced + 40, 3 * announced + 1 },
        { "2^20 samples", 1 << 20, 0 },
    };

    for (const auto& c : cases)
    {
        auto instance = rawvst3::makeActive (rate, announced);
        ASSERT_NE (instance, nullptr);

        rawvst3::StereoBlock block (c.samples);
        rawvst3::EventList events;
        events.addNoteOn (60, c.noteAt);
        ASSERT_EQ (instance->process (c.samples, block.pointers(), 2, &events), Steinberg::kResultOk) << c.what;
        EXPECT_TRUE (block.allFinite()) << c.what;
        EXPECT_EQ (block.peak (0, c.noteAt), 0.0f) << c.what << ": sound before the note";
        EXPECT_GT (block.peak (c.noteAt, c.samples), 0.0f) << c.what << ": no sound from the note";
        EXPECT_GT (block.peak (c.samples - 16, c.samples), 0.0f) << c.what << ": the block's end not written";

        // And the instance plays on at the size it announced.
        rawvst3::StereoBlock next (announced);
        EXPECT_EQ (instance->process (announced, next.pointers(), 2), Steinberg::kResultOk) << c.what;
        EXPECT_TRUE (next.allFinite()) << c.what;
        EXPECT_GT (next.peak (0, announced), 0.0f) << c.what;
    }
}

TEST (Vst3BlockSizeTest, ABlockOfNegativeSizeOrWithoutItsBusesIsRefused)
{
    auto instance = rawvst3::makeActive (rate, announced);
    ASSERT_NE (instance, nullptr);

    constexpr float untouched = 7.0f;
    struct Case
    {
        const char* what;
        int samples;
        bool withOutputBus;
    };
    const Case cases[] {
        { "-1 samples", -1, true },
        { "the most negative size", std::numeric_limits<int>::min(), true },
        { "no array of output buses", announced, false },
    };

    for (const auto& c : cases)
    {
        rawvst3::StereoBlock block (announced, untouched);
        rawvst3::EventList events;
        events.addNoteOn (60, 0);
        EXPECT_NE (instance->process (c.samples, block.pointers(), 2, &events, c.withOutputBus), Steinberg::kResultOk)
            << c.what;
        EXPECT_EQ (block.left, std::vector<float> ((std::size_t) announced, untouched)) << c.what;
        EXPECT_EQ (block.right, std::vector<float> ((std::size_t) announced, untouched)) << c.what;
    }

    // A block of no samples is a host handing over events and parameters: it is taken, and the
    // note it carried sounds in the next block.
    rawvst3::StereoBlock empty (0);
    rawvst3::EventList events;
    events.addNoteOn (64, 0);
    EXPECT_EQ (instance->process (0, empty.pointers(), 2, &events), Steinberg::kResultOk);
    rawvst3::StereoBlock next (announced);
    EXPECT_EQ (instance->process (announced, next.pointers(), 2), Steinberg::kResultOk);
    EXPECT_TRUE (next.allFinite());
    EXPECT_GT (next.peak (0, announced), 0.0f);
}

TEST (Vst3BlockSizeTest, ANegativeBusCountIsRefused)
{
    auto instance = rawvst3::makeActive (rate, announced);
    ASSERT_NE (instance, nullptr);

    constexpr float untouched = 7.0f;
    struct Case
    {
        const char* what;
        Steinberg::int32 numInputs, numOutputs;
    };
    const Case cases[] {
        { "-1 outputs", 0, -1 },
        { "the most negative count of outputs", 0, std::numeric_limits<Steinberg::int32>::min() },
        { "-1 inputs", -1, 1 },
    };

    for (const auto& c : cases)
    {
        // The arrays are real (a stereo output bus, and the same as an input), only the counts lie.
        rawvst3::StereoBlock block (announced, untouched);
        Steinberg::Vst::AudioBusBuffers bus {};
        bus.numChannels = 2;
        bus.channelBuffers32 = const_cast<float**> (block.pointers());
        rawvst3::EventList events;
        events.addNoteOn (60, 0);

        Steinberg::Vst::ProcessData data {};
        data.processMode = Steinberg::Vst::kRealtime;
        data.symbolicSampleSize = Steinberg::Vst::kSample32;
        data.numSamples = announced;
        data.numInputs = c.numInputs;
        data.inputs = c.numInputs != 0 ? &bus : nullptr;
        data.numOutputs = c.numOutputs;
        data.outputs = &bus;
        data.inputEvents = &events;
        EXPECT_EQ (instance->process (data), Steinberg::kInvalidArgument) << c.what;
        EXPECT_EQ (block.left, std::vector<float> ((std::size_t) announced, untouched)) << c.what;
        EXPECT_EQ (block.right, std::vector<float> ((std::size_t) announced, untouched)) << c.what;
    }

    rawvst3::StereoBlock next (announced);
    rawvst3::EventList events;
    events.addNoteOn (64, 0);
    EXPECT_EQ (instance->process (announced, next.pointers(), 2, &events), Steinberg::kResultOk);
    EXPECT_GT (next.peak (0, announced), 0.0f);
}

// Playing a longer block in pieces stays on the product's reserved MIDI storage: the audio thread
// allocates nothing, in a split block, in a whole block after a split one, or the other way round.
TEST (Vst3BlockSizeTest, BlocksInPiecesAndWholeAllocateNothing)
{
    auto instance = rawvst3::makeActive (rate, announced);
    ASSERT_NE (instance, nullptr);

    constexpr int manyEvents = 1000;
    struct Block
    {
        const char* what;
        int samples;
        int firstEventAt;
    };
    const Block blocks[] {
        { "a whole block after a split one", announced, 0 },
        { "two pieces, the events in the second", 2 * announced, announced + 1 },
        { "three pieces and a short one, events from the first", 3 * announced + 40, 10 },
        { "a whole block again", announced, 5 },
        { "two pieces, the events in the second, again", 2 * announced, announced },
    };

    // The events of each block, made before counting.
    std::vector<rawvst3::EventList> lists (std::size (blocks));
    for (std::size_t b = 0; b < std::size (blocks); ++b)
        for (int i = 0; i < manyEvents; ++i)
        {
            const auto at = std::min (blocks[b].samples - 1, blocks[b].firstEventAt + i / 50);
            if (i % 2 == 0)
                lists[b].addNoteOn (36 + (i / 2) % 48, at);
            else
                lists[b].addNoteOff (36 + (i / 2) % 48, at);
        }

    // The instance is run in with a few blocks of few events, the first and the last of them split
    // (a host that exceeds its announced size from the start).
    rawvst3::StereoBlock block (4 * announced);
    for (int runIn = 0; runIn < 3; ++runIn)
    {
        rawvst3::EventList few;
        few.addNoteOn (60, 3);
        ASSERT_EQ (instance->process (runIn % 2 == 0 ? 2 * announced : announced, block.pointers(), 2, &few),
                   Steinberg::kResultOk);
    }

    for (std::size_t b = 0; b < std::size (blocks); ++b)
    {
        std::size_t allocations = 0;
        Steinberg::tresult result = Steinberg::kResultFalse;
        {
            AllocationCounter counter (AllocationCounter::Threads::calling);
            result = instance->process (blocks[b].samples, block.pointers(), 2, &lists[b]);
            allocations = counter.count();
        }
        EXPECT_EQ (result, Steinberg::kResultOk) << blocks[b].what;
        EXPECT_EQ (allocations, 0u) << blocks[b].what;
        EXPECT_TRUE (block.allFinite()) << blocks[b].what;
    }
}

// The pieces a block is played in cover it exactly, in order, each at most the prepared size, up
// to a block of the largest size a host can send. (Playing such a block through the instance
// takes the better part of a minute; the pieces are what can overflow, and are checked here.)
TEST (Vst3BlockSizeTest, PiecesCoverBlocksUpToTheLargestSize)
{
    constexpr int largest = std::numeric_limits<int>::max();
    struct Case
    {
        int samples, maxPiece;
    };
    const Case cases[] {
        { largest, 64 }, { largest, 1 << 20 }, { largest, largest }, { largest, largest - 1 },
        { largest - 1, 1 << 16 }, { 4096, 64 }, { 3 * 64 + 40, 64 }, { 65, 64 }, { 1, 64 },
    };

    for (const auto& c : cases)
    {
        long long covered = 0, pieces = 0;
        bool inOrder = true, withinSize = true;
        juce::forEachBlockPiece (c.samples, c.maxPiece, [&] (int start, int length)
        {
            inOrder = inOrder && start == covered && ++pieces > 0;
            withinSize = withinSize && length > 0 && length <= c.maxPiece;
            covered = (long long) start + length;
        });
        EXPECT_TRUE (inOrder) << c.samples << " in pieces of " << c.maxPiece;
        EXPECT_TRUE (withinSize) << c.samples << " in pieces of " << c.maxPiece;
        EXPECT_EQ (covered, c.samples) << c.samples << " in pieces of " << c.maxPiece;
        EXPECT_EQ (pieces, ((long long) c.samples + c.maxPiece - 1) / c.maxPiece) << c.samples << " in pieces of " << c.maxPiece;
    }
}
