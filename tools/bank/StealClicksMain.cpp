// corvane_steal_clicks: for each factory preset, the largest output step where note stealing takes
// a sounding voice, against the largest step the preset makes before any voice is taken.
#include "StealClicks.h"

#include "presets/FactoryPreset.h"

#include <juce_events/juce_events.h>

#include <cstdio>

int main()
{
    juce::ScopedJuceInitialiser_GUI juceInitialiser;

    std::printf ("%4s  %-26s %7s %9s %9s %6s\n", "#", "name", "steals", "normal", "at steal", "ratio");
    int measured = 0, clicking = 0;
    const auto& presets = getFactoryPresets();
    for (int index = 0; index < (int) presets.size(); ++index)
    {
        const auto r = audition::measureStealClicks (index);
        const float ratio = r.normalStep > 0.0f ? r.stealStep / r.normalStep : 0.0f;
        std::printf ("%4d  %-26.26s %7d %9.5f %9.5f %6.2f%s\n", index, presets[(size_t) index].name, r.steals,
                     r.normalStep, r.stealStep, ratio, r.clicks() ? "  CLICK" : r.measurable() ? "" : "  (no steal)");
        std::fflush (stdout);
        measured += r.measurable() ? 1 : 0;
        clicking += r.clicks() ? 1 : 0;
    }
    std::printf ("%d presets measured, %d click at a steal\n", measured, clicking);
    return 0;
}
