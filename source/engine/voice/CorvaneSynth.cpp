#include "engine/voice/CorvaneSynth.h"

#include "engine/voice/UnisonMember.h"
#include "engine/voice/UnisonLaw.h"

#include <array>

namespace
{
constexpr int minimumSubBlock = 32;

bool contains (juce::SynthesiserVoice* const* chosen, int numChosen, const juce::SynthesiserVoice* voice) noexcept
{
    for (int i = 0; i < numChosen; ++i)
        if (chosen[i] == voice)
            return true;
    return false;
}
} // namespace

CorvaneSynth::CorvaneSynth()
{
    setNoteStealingEnabled (true);
    setMinimumRenderingSubdivisionSize (minimumSubBlock, false);
}

void CorvaneSynth::noteOn (int midiChannel, int midiNoteNumber, float velocity)
{
    const int count = unisonOn ? juce::jlimit (1, unison::maxVoices, unisonVoices) : 1;

    const juce::ScopedLock sl (lock);

    for (auto* sound : sounds)
    {
        if (! sound->appliesToNote (midiNoteNumber) || ! sound->appliesToChannel (midiChannel))
            continue;

        // A key struck again releases every voice of its earlier stack (pedals may still hold it).
        for (auto* voice : voices)
            if (voice->getCurrentlyPlayingNote() == midiNoteNumber && voice->isPlayingChannel (midiChannel))
                voice->stopNote (1.0f, true);

        // Every member is chosen before any is started. Started one by one, the stealing rule
        // (oldest voice on the same note first) would pick the members just started, collapsing
        // the stack onto one voice.
        std::array<juce::SynthesiserVoice*, unison::maxVoices> stack {};
        for (int i = 0; i < count; ++i)
            stack[(size_t) i] = chooseStackVoice (sound, midiNoteNumber, stack.data(), i);

        for (int i = 0; i < count; ++i)
        {
            auto* voice = stack[(size_t) i];
            if (voice == nullptr)
                continue; // left out of the stack; the others keep their full-stack layout

            if (auto* member = dynamic_cast<UnisonMember*> (voice))
            {
                member->unisonCount = juce::jmax (count, 1);
                member->unisonPosition = unison::position (i, count);
                member->unisonCentre = unison::isCentre (i, count);
            }

            startVoice (voice, sound, midiChannel, midiNoteNumber, velocity);
        }
    }
}

juce::SynthesiserVoice* CorvaneSynth::chooseStackVoice (juce::SynthesiserSound* sound, int midiNoteNumber,
                                                        juce::SynthesiserVoice* const* chosen, int numChosen) const
{
    for (auto* voice : voices)
        if (! voice->isVoiceActive() && voice->canPlaySound (sound) && ! contains (chosen, numChosen, voice))
            return voice;

    return isNoteStealingEnabled() ? chooseVoiceToSteal (sound, midiNoteNumber, chosen, numChosen) : nullptr;
}

// The framework's stealing rule (oldest voice on the same note; else the oldest released voice,
// then the oldest without a key down, then the oldest of the rest, sparing the lowest and the
// highest held notes as long as possible), applied to the voices not yet chosen for this stack.
// It scans instead of sorting, so it needs no scratch list.
juce::SynthesiserVoice* CorvaneSynth::chooseVoiceToSteal (juce::SynthesiserSound* sound, int midiNoteNumber,
                                                          juce::SynthesiserVoice* const* chosen, int numChosen) const
{
    juce::SynthesiserVoice* low = nullptr;
    juce::SynthesiserVoice* top = nullptr;

    const auto usable = [&] (juce::SynthesiserVoice* voice)
    {
        return voice->canPlaySound (sound) && ! contains (chosen, numChosen, voice);
    };

    for (auto* voice : voices)
    {
        if (! usable (voice) || voice->isPlayingButReleased())
            continue;

        const auto note = voice->getCurrentlyPlayingNote();
        if (low == nullptr || note < low->getCurrentlyPlayingNote())
            low = voice;
        if (top == nullptr || note > top->getCurrentlyPlayingNote())
            top = voice;
    }

    if (top == low)
        top = nullptr;

    const auto oldest = [&] (auto&& predicate) -> juce::SynthesiserVoice*
    {
        juce::SynthesiserVoice* found = nullptr;
        for (auto* voice : voices)
            if (usable (voice) && predicate (voice) && (found == nullptr || voice->wasStartedBefore (*found)))
                found = voice;
        return found;
    };

    const auto unprotected = [&] (juce::SynthesiserVoice* voice) { return voice != low && voice != top; };

    if (auto* voice = oldest ([&] (auto* v) { return v->getCurrentlyPlayingNote() == midiNoteNumber; }))
        return voice;
    if (auto* voice = oldest ([&] (auto* v) { return unprotected (v) && v->isPlayingButReleased(); }))
        return voice;
    if (auto* voice = oldest ([&] (auto* v) { return unprotected (v) && ! v->isKeyDown(); }))
        return voice;
    if (auto* voice = oldest (unprotected))
        return voice;

    return top != nullptr ? top : low;
}
