/*
 * Builds the factory bank once, on the first call, by joining the presets of five group makers in
 * a fixed order, so a program's index follows that order; every later call returns the same
 * vector.
 */
#include "presets/FactoryPreset.h"
#include "presets/bank/FactoryBankGroups.h"

#include <iterator>

const std::vector<FactoryPreset>& getFactoryPresets()
{
    static const std::vector<FactoryPreset> bank = []
    {
        std::vector<FactoryPreset> all;
        all.reserve (216);

        for (auto* makeGroup : { &makeCoreSounds, &makePatternSounds, &makeLayeredSounds,
                                 &makeArtistSoundsEarly, &makeArtistSoundsLate })
        {
            auto group = makeGroup();
            // Moved, not copied: each group is a temporary.
            all.insert (all.end(), std::make_move_iterator (group.begin()),
                        std::make_move_iterator (group.end()));
        }

        return all;
    }();

    return bank;
}
