// The render path allocates nothing: dense playing with unison, both motion lanes and every
// voice feature on, including host blocks larger than the prepared size and SysEx from the host.
#include "processor/ZentrikAudioProcessor.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST (RealTimeVoiceTest, DensePlayingWithUnisonAndLanesAllocatesNothing)
{
    ZentrikAudioProcessor processor;
    const std::pair<const char*, float> patch[] {
        { "WAVE1", 2.0f }, { "WAVE2", 16.0f }, { "O3_ON", 1.0f }, { "O3_WAVE", 14.0f }, { "O3_ROUTE", 1.0f },
        { "SUB", 0.5f }, { "NOISE", 0.3f }, { "NOISE_TYPE", 6.0f }, { "XMOD", 0.4f }, { "RING", 0.3f },
        { "SYNC", 1.0f }, { "GLIDE", 0.05f }, { "LFO1_SHAPE", 4.0f }, { "LFO1_PITCH", 0.5f },
        { "O2_LFO_SYNC", 1.0f }, { "O2_FLT_MODE", 2.0f }, { "UNI_ON", 1.0f }, { "UNI_VOICES", 8.0f },
        { "MA_DEST", 3.0f }, { "MA_S2", 0.5f }, { "MA_MODE", 2.0f }, { "MB_DEST", 11.0f }, { "MB_S1", -0.5f },
        { "MB_SMOOTH", 0.5f }, { "MB_RATE", 0.0f }, { "RIBBON", 0.3f },
        // The master chain behind the voices runs too.
        { "CHORUS", 3.0f }, { "DLY_MIX", 0.3f }, { "REV_MIX", 0.3f }, { "PH_MIX", 0.5f }, { "DIRT_FUZZ", 0.3f },
        { "DIRT_WOW", 0.4f }, { "DIRT_HISS", 0.2f },
    };
    for (const auto& [id, value] : patch)
    {
        auto* parameter = processor.parameters.getParameter (id);
        ASSERT_NE (parameter, nullptr) << id;
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    constexpr double sampleRate = 48000.0;
    constexpr int prepared = 256;
    processor.setPlayConfigDetails (0, 2, sampleRate, prepared);
    processor.prepareToPlay (sampleRate, prepared);

    // Every buffer the loop uses exists before counting starts; some blocks exceed the prepared size.
    const int blockSizes[] { 256, 256, 97, 1024, 256, 3000, 31, 256 };
    std::vector<juce::MidiBuffer> midi;
    std::vector<int> sizes;
    int note = 40;
    for (int b = 0; b * 256 < (int) (4.0 * sampleRate); ++b)
    {
        const int size = blockSizes[b % 8];
        juce::MidiBuffer events;
        if (b % 3 == 0)
        {
            events.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) (60 + b % 60)), size / 3);
            events.addEvent (juce::MidiMessage::noteOn (1, note + 7, (juce::uint8) 100), size / 2);
            events.addEvent (juce::MidiMessage::pitchWheel (1, 4096 + (b * 97) % 8192), 0);
        }
        if (b % 3 == 2)
            events.addEvent (juce::MidiMessage::noteOff (1, note), 0);
        if (b % 5 == 0)
            events.addEvent (juce::MidiMessage::controllerEvent (1, 1, b % 128), 1);
        if (b % 7 == 1)
        {
            // A host passes on what a device sends, SysEx among it, which the sound ignores.
            const juce::uint8 sysex[24] { 0x7e, 0x7f, 0x06, 0x02 };
            events.addEvent (juce::MidiMessage::createSysExMessage (sysex, (int) sizeof (sysex)), size / 4);
        }
        note = 40 + (note + 5) % 36;
        events.ensureSize (4096);
        midi.push_back (std::move (events));
        sizes.push_back (size);
    }
    // Like a host, each block is a view of memory the host owns (a view allocates nothing).
    juce::AudioBuffer<float> storage (2, 3000);

    bool sounded = false, finite = true;
    std::size_t allocations = 0;
    {
        AllocationCounter counter;
        for (size_t b = 0; b < midi.size(); ++b)
        {
            juce::AudioBuffer<float> block (storage.getArrayOfWritePointers(), 2, sizes[b]);
            processor.processBlock (block, midi[b]);
            sounded = sounded || block.getMagnitude (0, 0, sizes[b]) > 0.0f;
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < sizes[b]; ++i)
                    finite = finite && std::isfinite (block.getSample (ch, i));
        }
        allocations = counter.count();
    }

    EXPECT_EQ (allocations, 0u);
    EXPECT_TRUE (sounded);
    EXPECT_TRUE (finite);
}
