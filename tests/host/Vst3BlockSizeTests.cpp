// Some hosts exceed the largest block they announced. A longer block is played in pieces of at
// most the prepared size, with its events in their pieces, and nothing is written outside a
// buffer; a block of a negative size, or one that names an output bus but hands none, is refused.
#include "host/RawVst3Host.h"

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
