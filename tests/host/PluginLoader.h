/*
 * Finds the built VST3 bundle and creates a running instance of it through the framework's VST3
 * hosting. findPlugin scans the bundle and copies the first description it finds. loadPlugin
 * builds that description into an instance at the given rate and block size.
 */
#pragma once

// Finds and instantiates the built VST3 bundle through the framework's own VST3 hosting.
#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace hosttest
{
inline const char* const bundlePath = CORVANE_VST3_BUNDLE;

inline std::unique_ptr<juce::PluginDescription> findPlugin()
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, bundlePath);
    if (found.isEmpty())
        return {};
    return std::make_unique<juce::PluginDescription> (*found.getFirst());
}

inline std::unique_ptr<juce::AudioPluginInstance> loadPlugin (double sampleRate = 44100.0, int blockSize = 512)
{
    auto description = findPlugin();
    if (description == nullptr)
        return {};

    juce::VST3PluginFormat format;
    juce::String error;
    auto instance = format.createInstanceFromDescription (*description, sampleRate, blockSize, error);
    // Any error text records a non-fatal test failure, but the instance is still returned, and it
    // may be null.
    EXPECT_TRUE (error.isEmpty()) << error;
    return instance;
}
} // namespace hosttest
