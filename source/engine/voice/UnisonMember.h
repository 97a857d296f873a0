#pragma once

// What a voice knows of the unison stack it belongs to. CorvaneSynth::noteOn writes it into each
// member before starting the voice; a voice of any kind that carries it takes part in unison.
struct UnisonMember
{
    int unisonCount = 1;
    float unisonPosition = 0.0f;
    bool unisonCentre = true;
};
