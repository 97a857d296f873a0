// A voice taken over by note stealing: the old note's last output fades away instead of dropping
// to nothing in one sample, so a dense phrase over the 16 voices leaves no click where a voice is
// taken, in programs that clicked there worst.
#include "StealClicks.h"

#include "presets/FactoryPreset.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
int presetIndex (const char* name)
{
    const auto& bank = getFactoryPresets();
    for (size_t i = 0; i < bank.size(); ++i)
        if (std::strcmp (bank[i].name, name) == 0)
            return (int) i;
    return -1;
}
} // namespace

TEST (VoiceStealingTest, DensePhraseStepsNoFurtherAtASteal)
{
    // Pads, basses, a flute and a bell that clicked at every steal, by as much as four times
    // their largest step in normal play.
    for (const char* name : { "Dark Pad", "Sub Bass", "Wobble Bass", "Soft Flute", "PWM Pad", "Ring Bell" })
    {
        const int index = presetIndex (name);
        ASSERT_GE (index, 0) << name;

        const auto clicks = audition::measureStealClicks (index);
        EXPECT_GE (clicks.steals, 8) << name;
        EXPECT_GT (clicks.normalStep, 0.0f) << name;
        EXPECT_LE (clicks.stealStep, clicks.normalStep) << name << ": largest step at a steal " << clicks.stealStep
                                                        << ", in normal play " << clicks.normalStep;
    }
}
