// A host's stream may hand over a state in pieces: a read may return fewer bytes than asked for,
// whether or not the stream tells its size. The pieces are put together, and the whole state (the
// plug-in's chunk and the wrapper's bypass flag behind it) comes back.
#include "host/RawStates.h"
#include "host/RawVst3Host.h"

#include <gtest/gtest.h>

namespace
{
using namespace rawvst3::states;
constexpr auto cutoffId = "CUTOFF";
} // namespace

TEST (Vst3StateStreamTest, AStateReadInPiecesIsPutTogether)
{
    auto instance = rawvst3::makeActive (44100.0, 256);
    ASSERT_NE (instance, nullptr);
    const auto chunk = productChunk (instance->state());

    struct Case
    {
        const char* what;
        Steinberg::int32 maxBytesPerRead;
        bool reportsSize;
    };
    const Case cases[] {
        { "whole, size told", 0x7fffffff, true },
        { "reads of 4,096 bytes, size told", 4096, true },
        { "reads of 1,000 bytes, size told", 1000, true },
        { "reads of 7 bytes, size told", 7, true },
        { "reads of one byte, size told", 1, true },
        { "reads of 1,000 bytes, size not told", 1000, false },
    };

    double value = 500.0;
    for (const auto& c : cases)
    {
        // Something else first, restored whole, so that every case restores a change.
        rawvst3::MemoryStream before (withValue (chunk, cutoffId, 400.0) + trailer (bypassTree (false)));
        ASSERT_EQ (instance->setState (before), Steinberg::kResultOk);

        const auto state = withValue (chunk, cutoffId, ++value) + trailer (bypassTree (true));
        rawvst3::MemoryStream stream (state, c.maxBytesPerRead, c.reportsSize);
        EXPECT_EQ (instance->setState (stream), Steinberg::kResultOk) << c.what;
        EXPECT_GE (stream.reads(), (int) (state.size() / (std::size_t) c.maxBytesPerRead)) << c.what;

        const auto saved = instance->state();
        EXPECT_NEAR (savedValue (saved, cutoffId), value, 0.01) << c.what;
        EXPECT_TRUE (savedBypass (saved)) << c.what;
    }
}
