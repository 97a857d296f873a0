#include "Audition.h"

#include "presets/FactoryPreset.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace
{
bool switchesArpeggiatorOn (const FactoryPreset& preset)
{
    for (const auto& v : preset.values)
        if (std::strcmp (v.paramID, "ARP_ON") == 0)
            return v.value > 0.5f;
    return false;
}

// "Generative Glass" thins its eighth notes by chance (probability, rests, humanised timing): a
// two-second audition may catch only one or two notes, so its loudness and note count vary too
// much from run to run to be held to the bank's window. "Three Drifting Souls" swells in over two
// to four seconds (its layers' attacks are 1.8, 2.5 and 4 s), so the audition measures it mid-swell,
// between about -23 and -27 dBFS depending on its random start phases; "Ocean Waves" swells and
// ebbs over eight seconds, and the audition catches it at the foot of a wave. Their level is held
// by the review's held chord, measured until it stops rising.
const std::set<size_t> sparseByDesign { 82, 88, 161 };
} // namespace

// Every factory sound, loaded as a host's program change loads it and played with the phrase of its
// category, must sound: finite, audible, not clipping, and as loud as its neighbours in the bank
// (a musician switching programs should not have to reach for the volume).
TEST (FactoryBankSoundTest, EveryPresetSoundsAtTheBankLevel)
{
    const auto& bank = getFactoryPresets();
    std::vector<float> levels (bank.size(), -200.0f);

    for (size_t i = 0; i < bank.size(); ++i)
    {
        SCOPED_TRACE (std::to_string (i) + " " + bank[i].name);
        const auto result = audition::render ((int) i);

        EXPECT_TRUE (result.finite);
        EXPECT_GE (result.peak, 0.05f);
        EXPECT_LE (result.peak, 1.0f);
        levels[i] = result.rmsDb;

        // No offset and no slow wander: they take headroom, bend the clipper and move a speaker
        // cone without making a sound. The curved feedback of the phaser and the clipper, after the
        // chain's high-pass, leave a trace that varies with the random start phases, up to about
        // 0.9 % (sawtooth pads through more than 0.5 phaser feedback went past 1 %); an offset
        // from the voices measured 10 to 280 %.
        EXPECT_LT (result.dcRatio, 0.01f);
        EXPECT_LE (result.lowShare, 0.05f) << "power below 20 Hz";

        // A held chord must come out of the arpeggiator as a stream of notes, not one chord.
        if (switchesArpeggiatorOn (bank[i]) && sparseByDesign.count (i) == 0)
        {
            EXPECT_GT (result.voiceStarts, 3) << "the arpeggiator should play a run of notes, not the held chord";
        }
    }

    std::vector<float> measured;
    for (size_t i = 0; i < bank.size(); ++i)
        if (sparseByDesign.count (i) == 0)
            measured.push_back (levels[i]);
    const float median = audition::median (measured);
    EXPECT_GT (median, -30.0f);
    EXPECT_LT (median, -12.0f);

    for (size_t i = 0; i < bank.size(); ++i)
        if (sparseByDesign.count (i) == 0)
        {
            EXPECT_NEAR (levels[i], median, 6.0f) << i << " " << bank[i].name << " is out of the bank's loudness window";
        }
}
