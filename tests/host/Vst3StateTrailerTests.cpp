// The framework's wrapper keeps data of its own behind the plug-in's chunk in the state a host
// saves: its size, then a tag, at the very end. A damaged project (from a broken disk, a broken
// host, or made to do harm) must neither crash nor hold the host there: a size that does not fit
// the state is no trailer, and the private data is read only as far as the wrapper could have
// written it. The plug-in's own state restores as if the trailer were absent.
#include "host/AddressSpaceCap.h"
#include "host/HangWatch.h"
#include "host/RawStates.h"
#include "host/RawVst3Host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace
{
using namespace rawvst3::states;

constexpr auto cutoffId = "CUTOFF";

// A compressed integer as the framework's streams write one: its byte count, then the bytes.
Bytes compressedInt (std::uint32_t value)
{
    return Bytes { 4, (char) (value & 0xff), (char) ((value >> 8) & 0xff), (char) ((value >> 16) & 0xff),
                   (char) ((value >> 24) & 0xff) };
}

Bytes text (const char* s) { return Bytes (s, s + std::strlen (s) + 1); }

constexpr std::uint32_t twoToThe31Less1 = 0x7fffffff;

Bytes claimingProperties() { return text (trailerTag) + compressedInt (twoToThe31Less1); }

Bytes claimingAnArray()
{
    // One property "Bypass" whose value is an array of 2^31 - 1 elements.
    return text (trailerTag) + compressedInt (1) + text ("Bypass") + compressedInt (1) + Bytes { 7 }
           + compressedInt (twoToThe31Less1);
}

Bytes claimingChildren() { return text (trailerTag) + Bytes { 0 } + compressedInt (twoToThe31Less1); }

Bytes nestedLevels (int levels)
{
    // Each level: a type, no properties, one child.
    Bytes result;
    for (int i = 0; i < levels; ++i)
        result = result + Bytes { 'a', 0, 0, 1, 1 };
    return result;
}

// The state restored, and whether the call came back in a sane time and memory.
void restore (rawvst3::Instance& instance, const Bytes& state, const std::string& what)
{
    const hosttest::HangWatch watch (what, std::chrono::seconds (60));
    const hosttest::AddressSpaceCap cap (512 * 1024 * 1024);
    rawvst3::MemoryStream stream (state);
    instance.setState (stream);
}

// A bypassed instance plays silence.
void playsABlock (rawvst3::Instance& instance, const std::string& what, bool bypassed = false)
{
    rawvst3::StereoBlock block (256);
    rawvst3::EventList events;
    events.addNoteOn (60, 0);
    EXPECT_EQ (instance.process (256, block.pointers(), 2, &events), Steinberg::kResultOk) << what;
    EXPECT_TRUE (block.allFinite()) << what;
    if (! bypassed)
    {
        EXPECT_GT (block.peak (0, 256), 0.0f) << what;
    }
    rawvst3::EventList off;
    off.addNoteOff (60, 0);
    instance.process (256, block.pointers(), 2, &off);
}
} // namespace

TEST (Vst3StateTrailerTest, ASizeThatDoesNotFitTheStateIsNoTrailer)
{
    auto instance = rawvst3::makeActive (44100.0, 256);
    ASSERT_NE (instance, nullptr);
    const auto chunk = productChunk (instance->state());
    const auto original = savedValue (instance->state(), cutoffId);
    ASSERT_GT (original, 0.0);

    // Only the size 2^31 and the tag: nothing the plug-in can read, so nothing changes.
    restore (*instance, int64Bytes (0x80000000u) + tagBytes(), "a 23-byte state");
    EXPECT_EQ (savedValue (instance->state(), cutoffId), original);
    playsABlock (*instance, "after a 23-byte state");

    const auto privateData = bypassTree (false);
    // Each claimed size from the bytes in front of the size field (the chunk, the eight zero bytes
    // and the private data); a trailer's private data and its zero bytes fit there.
    using Size = std::uint64_t;
    struct Case
    {
        const char* what;
        Size (*claimed) (Size inFront);
    };
    const Case cases[] {
        { "a size one byte more than fits", [] (Size inFront) { return inFront - 8 + 1; } },
        { "a size 8 bytes more than fits", [] (Size inFront) { return inFront; } },
        { "a size larger than the whole state", [] (Size inFront) { return inFront + 8 + tagSize + 1; } },
        { "the size 2^31", [] (Size) { return (Size) 0x80000000u; } },
        { "the size 2^63", [] (Size) { return (Size) 0x8000000000000000u; } },
        { "the size 2^64 - 1", [] (Size) { return (Size) 0xffffffffffffffffu; } },
    };

    double value = 700.0;
    for (const auto& c : cases)
    {
        const auto edited = withValue (chunk, cutoffId, ++value);
        const std::string what (c.what);
        const auto claimed = c.claimed (edited.size() + 8 + privateData.size());
        restore (*instance, edited + trailer (privateData, claimed), what);
        EXPECT_NEAR (savedValue (instance->state(), cutoffId), value, 0.01) << what;
        playsABlock (*instance, what);
    }
}

TEST (Vst3StateTrailerTest, PrivateDataIsReadOnlyAsTheWrapperWritesIt)
{
    auto instance = rawvst3::makeActive (44100.0, 256);
    ASSERT_NE (instance, nullptr);
    const auto chunk = productChunk (instance->state());

    struct Case
    {
        const char* what;
        Bytes privateData;
        bool bypassAfter; // the flag restored, or the one before kept when the data is refused
    };
    const Case cases[] {
        { "the wrapper's own tree, bypass on", bypassTree (true), true },
        { "2^31 properties claimed", claimingProperties(), true },
        { "a property holding an array of 2^31 elements", claimingAnArray(), true },
        { "2^31 children claimed", claimingChildren(), true },
        { "60,000 nested levels", nestedLevels (60000), true },
        { "the wrapper's own tree, bypass off", bypassTree (false), false },
        { "60,000 nested levels after bypass off", nestedLevels (60000), false },
    };

    double value = 600.0;
    for (const auto& c : cases)
    {
        const auto edited = withValue (chunk, cutoffId, ++value);
        restore (*instance, edited + trailer (c.privateData), c.what);
        const auto saved = instance->state();
        EXPECT_NEAR (savedValue (saved, cutoffId), value, 0.01) << c.what;
        EXPECT_EQ (savedBypass (saved), c.bypassAfter) << c.what;
        playsABlock (*instance, c.what, c.bypassAfter);
    }
}
