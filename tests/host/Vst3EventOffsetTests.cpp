// A VST3 host sends controllers, the sustain pedal among them, as changes of the parameters the
// plug-in names for them, each at a sample offset. A release placed before the block's first
// sample (a negative offset) plays at that sample and ends the notes the pedal held.
#include "host/RawVst3Host.h"

#include <gtest/gtest.h>

namespace
{
constexpr int note = 60;
constexpr int block = 256;
constexpr int sustainPedal = 64;
} // namespace

TEST (Vst3EventOffsetTest, APedalReleaseBeforeTheBlockEndsTheHeldNotes)
{
    for (const auto releaseAt : { 0, -1, -300 })
    {
        auto instance = rawvst3::makeActive (44100.0, block);
        ASSERT_NE (instance, nullptr);
        void* mapping = nullptr;
        ASSERT_EQ (instance->controller->queryInterface (Steinberg::Vst::IMidiMapping::iid, &mapping), Steinberg::kResultOk);
        Steinberg::Vst::ParamID pedal = 0;
        const auto assigned = static_cast<Steinberg::Vst::IMidiMapping*> (mapping)->getMidiControllerAssignment (0, 0, sustainPedal, pedal);
        static_cast<Steinberg::Vst::IMidiMapping*> (mapping)->release();
        ASSERT_EQ (assigned, Steinberg::kResultOk);

        // Pedal down, the note played and let go under it.
        rawvst3::StereoBlock out (block);
        rawvst3::EventList events;
        events.addNoteOn (note, 0);
        events.addNoteOff (note, 10);
        rawvst3::ParameterChanges down;
        down.add (pedal, 0, 1.0);
        ASSERT_EQ (instance->process (block, out.pointers(), 2, &events, true, &down), Steinberg::kResultOk);
        ASSERT_GT (out.peak (0, block), 0.0f);

        rawvst3::ParameterChanges up;
        up.add (pedal, releaseAt, 0.0);
        float lateLoudest = 0.0f;
        constexpr int threeSeconds = 3 * 44100 / block;
        for (int i = 0; i < threeSeconds; ++i)
        {
            ASSERT_EQ (instance->process (block, out.pointers(), 2, nullptr, true, i == 0 ? &up : nullptr), Steinberg::kResultOk);
            if (i >= threeSeconds - 20)
                lateLoudest = std::max (lateLoudest, out.peak (0, block));
        }
        EXPECT_LT (lateLoudest, 1.0e-3f) << "released at " << releaseAt << ": the note still sounds after 3 s";
    }
}
