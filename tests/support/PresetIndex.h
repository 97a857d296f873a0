#pragma once

// A factory preset's program index by its name, for tests that name the sounds they hold to a
// measure; a name the bank lacks fails the test.
#include "presets/FactoryPreset.h"

#include <gtest/gtest.h>

#include <cstring>

namespace testsupport
{
inline int presetIndex (const char* name)
{
    const auto& bank = getFactoryPresets();
    for (size_t i = 0; i < bank.size(); ++i)
        if (std::strcmp (bank[i].name, name) == 0)
            return (int) i;
    ADD_FAILURE() << "no preset named " << name;
    return 0;
}
} // namespace testsupport
