// A host's data events (SysEx) reach the plug-in as a size and a pointer. Those the framework's
// MIDI buffer cannot hold (its event sizes have 16 bits) or that point at nothing are dropped
// before they reach it; every other event of the block, the notes after them included, plays.
#include "host/AddressSpaceCap.h"
#include "host/HangWatch.h"
#include "host/RawVst3Host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

TEST (Vst3DataEventTest, DataEventsThatCannotBeHeldAreDroppedAndTheRestPlays)
{
    constexpr int block = 512;
    constexpr int noteAt = 10;
    auto instance = rawvst3::makeActive (44100.0, block);
    ASSERT_NE (instance, nullptr);

    // Payloads without an end-of-SysEx byte inside, as long as the longest case.
    const std::vector<std::uint8_t> payload (70000, 0x11);
    const std::uint8_t shortPayload[] { 0x7e, 0x7f, 0x09, 0x01 };

    struct Case
    {
        const char* what;
        const std::uint8_t* bytes;
        std::uint32_t size;
    };
    const Case cases[] {
        { "4 bytes", shortPayload, 4 },
        { "no bytes", shortPayload, 0 },
        { "65,527 bytes, the longest a MIDI buffer holds", payload.data(), 65527 },
        { "65,528 bytes", payload.data(), 65528 },
        { "65,529 bytes", payload.data(), 65529 },
        { "65,531 bytes", payload.data(), 65531 },
        { "65,533 bytes", payload.data(), 65533 },
        { "70,000 bytes", payload.data(), 70000 },
        { "a size of 2^31 behind 4 bytes", shortPayload, 0x80000000u },
        { "a size of 2^32 - 1 behind 4 bytes", shortPayload, 0xffffffffu },
        { "a size of 16 and no bytes", nullptr, 16 },
    };

    int note = 40;
    for (const auto& c : cases)
    {
        const hosttest::HangWatch watch (c.what, std::chrono::seconds (60));
        rawvst3::StereoBlock out (block);
        rawvst3::EventList events;
        events.addData (c.bytes, c.size, 0);
        events.addNoteOn (++note, noteAt);
        ASSERT_EQ (instance->process (block, out.pointers(), 2, &events), Steinberg::kResultOk) << c.what;
        EXPECT_TRUE (out.allFinite()) << c.what;
        EXPECT_GT (out.peak (noteAt, block), 0.0f) << c.what << ": the note after it is lost";

        rawvst3::EventList off;
        off.addNoteOff (note, 0);
        off.addData (c.bytes, c.size, 1);
        ASSERT_EQ (instance->process (block, out.pointers(), 2, &off), Steinberg::kResultOk) << c.what;
        EXPECT_TRUE (out.allFinite()) << c.what;
    }
}

// However many long data events a host puts in one block, the wrapper passes on only a bounded
// amount of them: each is held in the MIDI buffer, which would otherwise grow with them until its
// size overflows. The notes of the block still play.
TEST (Vst3DataEventTest, TheDataEventsOfOneBlockAreBoundedAndItsNotesPlay)
{
    constexpr int block = 512;
    constexpr int noteAt = 10;
    auto instance = rawvst3::makeActive (44100.0, block);
    ASSERT_NE (instance, nullptr);

    // 6,000 events of the longest size a MIDI buffer holds, all pointing at one buffer of the
    // host's: about 393 MB if each were kept, far more than the room this test leaves.
    constexpr std::uint32_t longest = 65527;
    const std::vector<std::uint8_t> payload (longest, 0x22);
    rawvst3::EventList events;
    for (int i = 0; i < 6000; ++i)
        events.addData (payload.data(), longest, 0);
    events.addNoteOn (60, noteAt);

    rawvst3::StereoBlock out (block);
    {
        const hosttest::HangWatch watch ("6,000 long data events", std::chrono::seconds (60));
        const hosttest::AddressSpaceCap cap (128u << 20);
        ASSERT_TRUE (cap.isCapped());
        ASSERT_EQ (instance->process (block, out.pointers(), 2, &events), Steinberg::kResultOk);
    }
    EXPECT_TRUE (out.allFinite());
    EXPECT_GT (out.peak (noteAt, block), 0.0f) << "the note after the data events is lost";
}
