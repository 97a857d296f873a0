#include "presets/bank/FactoryBankGroups.h"

// Entries 0 to 50 of the factory bank, in program order.
std::vector<FactoryPreset> makeCoreSounds()
{
    return {
        // ---- INIT ----
        { "INIT", "Init", { // 0
            { "O2_ROUTE", 0.0f }, { "O3_ROUTE", 0.0f }
        } },
        // ---- BASS ----
        { "BASS", "Acid Bass", { // 1
            { "WAVE1", 0.0f }, { "OSC2LVL", 0.0f }, { "SUB", 0.3f }, { "CUTOFF", 250.0f },
            { "RESO", 0.8f }, { "DRIVE", 2.5f }, { "FENV_AMT", 0.75f }, { "KEYTRK", 0.3f },
            { "F_ATTACK", 0.001f }, { "F_DECAY", 0.25f }, { "F_SUSTAIN", 0.0f },
            { "F_RELEASE", 0.2f }, { "ATTACK", 0.001f }, { "DECAY", 0.3f }, { "SUSTAIN", 0.7f },
            { "RELEASE", 0.1f }, { "GLIDE", 0.06f }, { "VELSENS", 0.8f }, { "DRIFT", 0.1f },
            { "MASTER", -2.5f }
        } },
        { "BASS", "Sub Bass", { // 2
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "BASS", "Classic Mono Bass", { // 3
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "BASS", "Reese Bass", { // 4
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "BASS", "Pluck Bass", { // 5
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "BASS", "Sync Bass", { // 6
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "BASS", "FM Bass", { // 7
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "BASS", "Wobble Bass", { // 8
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "BASS", "Juno Square Bass", { // 9
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "BASS", "Supersaw Bass", { // 10
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        // ---- LEAD ----
        { "LEAD", "Sync Lead", { // 11
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "LEAD", "Trance Lead", { // 12
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "LEAD", "Square Lead", { // 13
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "LEAD", "Soft Flute", { // 14
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "LEAD", "Screamer", { // 15
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "LEAD", "70s Mono Lead", { // 16
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "LEAD", "Chiptune Lead", { // 17
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "LEAD", "Fifth Lead", { // 18
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "LEAD", "Whistle", { // 19
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "LEAD", "Hollow PWM Lead", { // 20
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        // ---- PAD ----
        { "PAD", "Chorus Pad", { // 21
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "PAD", "Warm Analog Pad", { // 22
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "PAD", "Dark Pad", { // 23
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "PAD", "Sweep Pad", { // 24
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "PAD", "PWM Pad", { // 25
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "PAD", "Glass Pad", { // 26
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "PAD", "Supersaw Pad", { // 27
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "PAD", "Choir Pad", { // 28
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "PAD", "Evolving Pad", { // 29
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "PAD", "Space Pad", { // 30
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        // ---- KEYS ----
        { "KEYS", "Poly Synth Stab", { // 31
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "KEYS", "Electric Piano", { // 32
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "KEYS", "Clavinet", { // 33
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "KEYS", "Synth Organ", { // 34
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "KEYS", "Harpsichord", { // 35
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "KEYS", "House Chord Stab", { // 36
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        // ---- BRASS & STRINGS ----
        { "BRASS & STRINGS", "80s Brass", { // 37
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "BRASS & STRINGS", "Soft Brass", { // 38
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "BRASS & STRINGS", "Brass Stab", { // 39
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "BRASS & STRINGS", "String Ensemble", { // 40
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "BRASS & STRINGS", "Slow Strings", { // 41
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "BRASS & STRINGS", "Pizzicato", { // 42
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        // ---- PLUCKS & BELLS ----
        { "PLUCKS & BELLS", "Ring Bell", { // 43
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "PLUCKS & BELLS", "FM Metal", { // 44
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "PLUCKS & BELLS", "Crystal Pluck", { // 45
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "PLUCKS & BELLS", "Kalimba", { // 46
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "PLUCKS & BELLS", "Marimba", { // 47
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "PLUCKS & BELLS", "Music Box", { // 48
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "PLUCKS & BELLS", "Harp Pluck", { // 49
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "PLUCKS & BELLS", "Tubular Bell", { // 50
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
    };
}
