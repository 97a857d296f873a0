#pragma once

#include "engine/modulation/HostTempo.h"
#include "engine/effects/MasterChainParameters.h"
#include "engine/effects/MasterChainState.h"

#include <juce_audio_basics/juce_audio_basics.h>

// The master chain's stages, in chain order. Each works in place on the block, reads its
// parameters once per block, keeps its memory in its own state record and leaves the block
// untouched when its amount is negligible.
namespace effects
{
void processDirt (DirtState& dirt, const MasterChainParameters& params, double sampleRate,
                  juce::AudioBuffer<float>& buffer) noexcept;
void processPhaser (PhaserState& phaser, const MasterChainParameters& params, double sampleRate, double bpm,
                    juce::AudioBuffer<float>& buffer) noexcept;
void processChorus (ChorusState& chorus, const MasterChainParameters& params, double sampleRate,
                    juce::AudioBuffer<float>& buffer) noexcept;
void processDelay (DelayState& delay, const MasterChainParameters& params, double sampleRate, double bpm,
                   juce::AudioBuffer<float>& buffer) noexcept;
// Settles the reverb's smoothed gains where the stage starts from and clears its memory.
void prepareReverb (juce::Reverb& reverb, const MasterChainParameters& params, double sampleRate);
void processReverb (juce::Reverb& reverb, const MasterChainParameters& params, juce::AudioBuffer<float>& buffer) noexcept;
// The tape's hiss and crackle follow voicePeak, the loudest voice output of the block.
void processTape (TapeState& tape, const MasterChainParameters& params, double sampleRate, float voicePeak,
                  juce::AudioBuffer<float>& buffer) noexcept;
// Ramps the gain from previousGain to target across the block, soft-clips every sample with tanh
// and leaves previousGain at target.
void applyMasterGain (float& previousGain, float target, juce::AudioBuffer<float>& buffer) noexcept;
} // namespace effects
