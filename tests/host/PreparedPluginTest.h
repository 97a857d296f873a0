#pragma once

// A fixture holding the built bundle loaded, its buses on and prepared as a host prepares it, with
// the layout to find a parameter's host index by its ID.
#include "host/LayoutHolder.h"
#include "host/PluginLoader.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace hosttest
{
class PreparedPluginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        plugin = loadPlugin();
        ASSERT_NE (plugin, nullptr) << bundlePath;
        plugin->enableAllBuses();
        plugin->prepareToPlay (44100.0, 256);
    }

    void TearDown() override
    {
        if (plugin != nullptr)
            plugin->releaseResources();
    }

    // The host's parameter at the registration index of a layout ID.
    juce::AudioProcessorParameter* hosted (const char* id)
    {
        auto* parameter = layout.tree.getParameter (id);
        return parameter != nullptr ? plugin->getParameters()[parameter->getParameterIndex()] : nullptr;
    }

    LayoutHolder layout;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
};
} // namespace hosttest
