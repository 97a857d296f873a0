/*
 * Builds one block of factory presets as a single braced list returned by value. Each
 * FactoryPreset holds a group label, a display name and a list of parameter-id/value pairs, with
 * every value stored as a float even where it looks whole-numbered, such as WAVE1 at 14.0f. The
 * first twelve entries share one group label and set O2_ROUTE and O3_ROUTE to 0. The remaining
 * twenty share a second label, set ARP_ON to 1, and set both route parameters to 1. Each entry's
 * parameter list has its own length and its own key order.
 */
#include "presets/bank/FactoryBankGroups.h"

// Entries 88 to 119 of the factory bank, in program order.
std::vector<FactoryPreset> makeLayeredSounds()
{
    // The vector's position decides each preset's bank slot, so index i becomes program 88 + i.
    // Index 0 is "Three Drifting Souls" at 88, index 12 is "Gallop Bass Arp" at 100, and index 31
    // is "Minor 9 Dance" at 119. Inserting, removing or reordering an entry shifts every later
    // slot. Each entry lists only some parameters, and the keys are not sorted, so "ARP_P4" can
    // follow "ARP_ROUTE". Every entry here also sets "MASTER" as its final pair.
    return {
        // ---- NEW IN V11 ----
        { "NEW IN V11", "Three Drifting Souls", { // 88
            { "WAVE1", 6.0f }, { "OSC1LVL", 0.7f }, { "O1_PAN", -0.6f }, { "O1_LFO_SHP", 0.6f },
            { "O1_LFO_RATE", 0.21f }, { "WAVE2", 14.0f }, { "OSC2LVL", 0.7f }, { "O2_PAN", 0.6f },
            { "O2_LFO_SHP", 0.8f }, { "O2_LFO_RATE", 0.13f }, { "O2_LFO_SHAPE", 0.0f },
            { "O3_ON", 1.0f }, { "O3_WAVE", 16.0f }, { "O3_LVL", 0.5f }, { "O3_OCT", 1.0f },
            { "O3_LFO_LVL", 0.5f }, { "O3_LFO_RATE", 0.34f }, { "O3_LFO_SHAPE", 0.0f },
            { "CUTOFF", 900.0f }, { "RESO", 0.3f }, { "FENV_AMT", 0.2f }, { "F_ATTACK", 2.0f },
            { "F_DECAY", 3.0f }, { "F_SUSTAIN", 0.4f }, { "ATTACK", 1.8f }, { "SUSTAIN", 1.0f },
            { "RELEASE", 3.0f }, { "CHORUS", 1.0f }, { "REV_SIZE", 0.9f }, { "REV_MIX", 0.45f },
            { "DLY_MIX", 0.15f }, { "O2_ROUTE", 0.0f }, { "O2_CUTOFF", 1400.0f },
            { "O2_RESO", 0.25f }, { "O2_FENV_AMT", 0.0f }, { "O2_ATTACK", 2.5f },
            { "O2_DECAY", 1.0f }, { "O2_SUSTAIN", 1.0f }, { "O2_RELEASE", 3.0f },
            { "O2_FLT_MODE", 1.0f }, { "O3_ROUTE", 0.0f }, { "O3_CUTOFF", 3200.0f },
            { "O3_RESO", 0.15f }, { "O3_FENV_AMT", 0.0f }, { "O3_ATTACK", 4.0f },
            { "O3_DECAY", 1.0f }, { "O3_SUSTAIN", 1.0f }, { "O3_RELEASE", 4.0f },
            { "MASTER", -3.0f }
        } },
        { "NEW IN V11", "Hoover Unison Lead", { // 89
            { "UNI_ON", 1.0f }, { "UNI_VOICES", 6.0f }, { "UNI_DETUNE", 0.55f },
            { "UNI_SPREAD", 0.9f }, { "WAVE1", 2.0f }, { "SS_DETUNE", 0.5f }, { "SS_MIX", 0.8f },
            { "DRIFT", 0.4f }, { "WAVE2", 0.0f }, { "OSC2_SEMI", -12.0f }, { "DETUNE", -9.0f },
            { "OSC2LVL", 0.6f }, { "PENV", 5.0f }, { "O3_ON", 1.0f }, { "O3_OCT", 1.0f },
            { "O3_LVL", 0.35f }, { "CUTOFF", 2500.0f }, { "RESO", 0.25f }, { "FENV_AMT", 0.35f },
            { "F_DECAY", 0.6f }, { "ATTACK", 0.005f }, { "SUSTAIN", 0.9f }, { "RELEASE", 0.35f },
            { "GLIDE", 0.15f }, { "CHORUS", 2.0f }, { "REV_MIX", 0.2f }, { "O2_ROUTE", 0.0f },
            { "O2_CUTOFF", 1200.0f }, { "O2_FENV_AMT", 0.45f }, { "O2_F_DECAY", 0.25f },
            { "O2_F_SUSTAIN", 0.0f }, { "O2_SUSTAIN", 0.9f }, { "O2_RELEASE", 0.4f },
            { "O3_ROUTE", 0.0f }, { "O3_FLT_MODE", 3.0f }, { "O3_CUTOFF", 900.0f },
            { "O3_SUSTAIN", 0.8f }, { "O3_RELEASE", 0.3f }, { "MASTER", 3.5f }
        } },
        { "NEW IN V11", "Equinoxe Phaser Strings", { // 90
            { "WAVE1", 0.0f }, { "O1_PAN", -0.05f }, { "WAVE2", 6.0f }, { "SHAPE2", 0.3f },
            { "OSC2LVL", 0.6f }, { "DETUNE", 6.0f }, { "O3_ON", 1.0f }, { "O3_LVL", 0.7f },
            { "O3_FINE", -9.0f }, { "O3_PAN", 0.95f }, { "FLT_MODE", 1.0f }, { "CUTOFF", 2600.0f },
            { "RESO", 0.1f }, { "FENV_AMT", 0.1f }, { "ATTACK", 0.4f }, { "SUSTAIN", 1.0f },
            { "RELEASE", 1.2f }, { "O2_ROUTE", 0.0f }, { "O2_FLT_MODE", 3.0f },
            { "O2_CUTOFF", 500.0f }, { "O2_FENV_AMT", 0.0f }, { "O2_ATTACK", 0.6f },
            { "O2_SUSTAIN", 1.0f }, { "O2_RELEASE", 1.4f }, { "O3_ROUTE", 0.0f },
            { "O3_CUTOFF", 1800.0f }, { "O3_FENV_AMT", 0.0f }, { "O3_ATTACK", 0.8f },
            { "O3_SUSTAIN", 1.0f }, { "O3_RELEASE", 1.5f }, { "PH_MIX", 0.7f },
            { "PH_RATE", 0.25f }, { "DLY_MIX", 0.1f }, { "PH_FEEDBACK", 0.25f },
            { "CHORUS", 1.0f }, { "REV_SIZE", 0.8f }, { "REV_MIX", 0.3f }, { "MASTER", -1.5f }
        } },
        { "NEW IN V11", "Worn Cassette Keys", { // 91
            { "WAVE1", 13.0f }, { "SHAPE1", 0.35f }, { "WAVE2", 4.0f }, { "O2_OCT", 1.0f },
            { "OSC2LVL", 0.25f }, { "O3_ON", 1.0f }, { "O3_WAVE", 3.0f }, { "O3_OCT", -1.0f },
            { "O3_LVL", 0.5f }, { "CUTOFF", 3500.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.2f },
            { "F_DECAY", 0.8f }, { "ATTACK", 0.002f }, { "DECAY", 2.5f }, { "SUSTAIN", 0.45f },
            { "RELEASE", 0.45f }, { "VELSENS", 0.7f }, { "O2_ROUTE", 0.0f },
            { "O2_CUTOFF", 5000.0f }, { "O2_FENV_AMT", 0.0f }, { "O2_ATTACK", 0.001f },
            { "O2_DECAY", 0.6f }, { "O2_SUSTAIN", 0.0f }, { "O2_RELEASE", 0.3f },
            { "O3_ROUTE", 0.0f }, { "O3_CUTOFF", 900.0f }, { "O3_FENV_AMT", 0.0f },
            { "O3_DECAY", 2.5f }, { "O3_SUSTAIN", 0.3f }, { "O3_RELEASE", 0.5f },
            { "DIRT_TONE", 0.6f }, { "DIRT_WOW", 0.35f }, { "DIRT_FLUTTER", 0.4f },
            { "DIRT_HISS", 0.25f }, { "CHORUS", 1.0f }, { "MASTER", 0.5f }
        } },
        { "NEW IN V11", "8-Bit Crusher Bass", { // 92
            { "WAVE1", 1.0f }, { "PW", 0.25f }, { "WAVE2", 17.0f }, { "SHAPE2", 0.0f },
            { "O2_OCT", -1.0f }, { "OSC2LVL", 0.8f }, { "DETUNE", 0.0f }, { "O3_ON", 1.0f },
            { "O3_WAVE", 1.0f }, { "O3_OCT", 1.0f }, { "O3_LVL", 0.25f }, { "O3_FINE", 0.0f },
            { "DRIFT", 0.0f }, { "CUTOFF", 3000.0f }, { "RESO", 0.15f }, { "FENV_AMT", 0.3f },
            { "F_DECAY", 0.2f }, { "ATTACK", 0.001f }, { "DECAY", 0.25f }, { "SUSTAIN", 0.6f },
            { "RELEASE", 0.08f }, { "O2_ROUTE", 0.0f }, { "O2_CUTOFF", 1200.0f },
            { "O2_FENV_AMT", 0.0f }, { "O2_ATTACK", 0.001f }, { "O2_SUSTAIN", 1.0f },
            { "O2_RELEASE", 0.08f }, { "O3_ROUTE", 0.0f }, { "O3_CUTOFF", 6000.0f },
            { "O3_FENV_AMT", 0.0f }, { "O3_ATTACK", 0.001f }, { "O3_DECAY", 0.12f },
            { "O3_SUSTAIN", 0.0f }, { "O3_RELEASE", 0.05f }, { "DIRT_BITS", 5.0f },
            { "DIRT_RATE", 11025.0f }, { "DIRT_MIX", 0.8f }, { "DIRT_FUZZ", 0.15f },
            { "MASTER", -0.5f }
        } },
        { "NEW IN V11", "Fuzz Box Lead", { // 93
            { "WAVE1", 0.0f }, { "WAVE2", 1.0f }, { "O2_PW", 0.35f }, { "DETUNE", 8.0f },
            { "O3_ON", 1.0f }, { "O3_OCT", -1.0f }, { "O3_LVL", 0.5f }, { "CUTOFF", 2500.0f },
            { "RESO", 0.3f }, { "DRIVE", 2.0f }, { "FENV_AMT", 0.25f }, { "ATTACK", 0.005f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 0.25f }, { "GLIDE", 0.05f }, { "LFO1_RATE", 5.5f },
            { "LFO1_DELAY", 0.4f }, { "LFO1_PITCH", 0.25f }, { "O2_ROUTE", 0.0f },
            { "O2_CUTOFF", 1800.0f }, { "O2_RESO", 0.2f }, { "O2_SUSTAIN", 1.0f },
            { "O2_RELEASE", 0.25f }, { "O3_ROUTE", 0.0f }, { "O3_CUTOFF", 700.0f },
            { "O3_SUSTAIN", 1.0f }, { "O3_RELEASE", 0.25f }, { "DIRT_FUZZ", 0.65f },
            { "DIRT_TONE", 0.55f }, { "DLY_TIME", 1.0f }, { "DLY_MIX", 0.18f },
            { "REV_MIX", 0.15f }, { "MASTER", -4.0f }
        } },
        { "NEW IN V11", "Pluck Meets Pad", { // 94
            { "WAVE1", 0.0f }, { "WAVE2", 2.0f }, { "OSC2LVL", 0.7f }, { "SS_DETUNE", 0.35f },
            { "O3_ON", 1.0f }, { "O3_WAVE", 3.0f }, { "O3_OCT", 1.0f }, { "O3_LVL", 0.3f },
            { "CUTOFF", 500.0f }, { "RESO", 0.35f }, { "FENV_AMT", 0.6f }, { "F_DECAY", 0.3f },
            { "F_SUSTAIN", 0.0f }, { "ATTACK", 0.001f }, { "DECAY", 0.8f }, { "SUSTAIN", 0.0f },
            { "RELEASE", 0.4f }, { "O2_ROUTE", 0.0f }, { "O2_CUTOFF", 1500.0f },
            { "O2_FENV_AMT", 0.15f }, { "O2_RESO", 0.2f }, { "O2_ATTACK", 0.35f },
            { "O2_SUSTAIN", 1.0f }, { "O2_RELEASE", 1.8f }, { "O3_ROUTE", 0.0f },
            { "O3_CUTOFF", 4000.0f }, { "O3_ATTACK", 0.5f }, { "O3_SUSTAIN", 1.0f },
            { "O3_RELEASE", 2.0f }, { "CHORUS", 1.0f }, { "DLY_MIX", 0.2f }, { "REV_MIX", 0.3f },
            { "MASTER", 4.0f }
        } },
        { "NEW IN V11", "Polyrhythm Shapes", { // 95
            { "WAVE1", 5.0f }, { "SHAPE1", 0.3f }, { "O1_LFO_SYNC", 1.0f }, { "O1_LFO_DIV", 7.0f },
            { "O1_LFO_SHP", 0.8f }, { "WAVE2", 9.0f }, { "O2_LFO_SHAPE", 1.0f },
            { "O2_LFO_SYNC", 1.0f }, { "O2_LFO_DIV", 8.0f }, { "O2_LFO_SHP", 0.9f },
            { "O3_ON", 1.0f }, { "O3_WAVE", 14.0f }, { "O3_OCT", 1.0f }, { "O3_LVL", 0.5f },
            { "O3_LFO_SHAPE", 2.0f }, { "O3_LFO_SYNC", 1.0f }, { "O3_LFO_DIV", 5.0f },
            { "O3_LFO_SHP", 1.0f }, { "CUTOFF", 1200.0f }, { "RESO", 0.35f }, { "FENV_AMT", 0.2f },
            { "SUSTAIN", 0.9f }, { "RELEASE", 0.6f }, { "O2_ROUTE", 0.0f }, { "O2_FLT_MODE", 4.0f },
            { "O2_CUTOFF", 2000.0f }, { "O2_RESO", 0.4f }, { "O2_RELEASE", 0.6f },
            { "O3_ROUTE", 0.0f }, { "O3_CUTOFF", 3000.0f }, { "O3_RELEASE", 0.6f },
            { "MA_DEST", 1.0f }, { "MA_AMT", 0.4f }, { "MA_LEN", 5.0f }, { "MA_S1", 1.0f },
            { "MA_S2", -0.5f }, { "MA_S3", 0.3f }, { "MA_S4", -0.8f }, { "DLY_TIME", 1.0f },
            { "DLY_MIX", 0.2f }, { "MASTER", -4.5f }
        } },
        { "NEW IN V11", "Brown Noise Wind", { // 96
            { "OSC1LVL", 0.0f }, { "NOISE", 1.0f }, { "NOISE_TYPE", 2.0f }, { "NOISE_COLOR", 0.3f },
            { "FLT_MODE", 4.0f }, { "CUTOFF", 600.0f }, { "RESO", 0.55f }, { "KEYTRK", 0.3f },
            { "LFO1_RATE", 0.13f }, { "LFO1_FILTER", 0.45f }, { "FENV_AMT", 0.15f },
            { "F_ATTACK", 2.0f }, { "ATTACK", 1.5f }, { "SUSTAIN", 1.0f }, { "RELEASE", 3.0f },
            { "WAVE2", 4.0f }, { "O2_OCT", 2.0f }, { "OSC2LVL", 0.08f }, { "O2_LFO_LVL", 0.9f },
            { "O2_LFO_RATE", 0.2f }, { "O3_ON", 1.0f }, { "O3_WAVE", 3.0f }, { "O3_OCT", -1.0f },
            { "O3_LVL", 0.15f }, { "O2_ROUTE", 0.0f }, { "O2_CUTOFF", 5000.0f },
            { "O2_ATTACK", 2.5f }, { "O2_SUSTAIN", 1.0f }, { "O2_RELEASE", 3.0f },
            { "O3_ROUTE", 0.0f }, { "O3_CUTOFF", 300.0f }, { "O3_ATTACK", 3.0f },
            { "O3_SUSTAIN", 1.0f }, { "O3_RELEASE", 3.0f }, { "CHORUS", 1.0f },
            { "REV_SIZE", 0.85f }, { "REV_MIX", 0.4f }, { "MASTER", 0.5f }
        } },
        { "NEW IN V11", "NES Noise Snare", { // 97
            { "WAVE1", 17.0f }, { "O1_OCT", 1.0f }, { "OSC1LVL", 0.5f }, { "NOISE", 1.0f },
            { "NOISE_TYPE", 6.0f }, { "NOISE_COLOR", 0.6f }, { "CUTOFF", 7000.0f },
            { "FENV_AMT", 0.0f }, { "ATTACK", 0.001f }, { "DECAY", 0.6f },
            { "SUSTAIN", 0.0f }, { "RELEASE", 0.1f }, { "VELSENS", 0.7f }, { "WAVE2", 3.0f },
            { "O2_OCT", 1.0f }, { "PENV", 12.0f }, { "O3_ON", 1.0f }, { "O3_WAVE", 1.0f },
            { "O3_OCT", 2.0f }, { "O3_LVL", 0.2f }, { "O2_ROUTE", 0.0f }, { "O2_CUTOFF", 3000.0f },
            { "O2_FENV_AMT", 0.0f }, { "O2_F_DECAY", 0.04f }, { "O2_F_SUSTAIN", 0.0f },
            { "O2_ATTACK", 0.001f }, { "O2_DECAY", 0.09f }, { "O2_SUSTAIN", 0.0f },
            { "O2_RELEASE", 0.06f }, { "O3_ROUTE", 0.0f }, { "O3_CUTOFF", 8000.0f },
            { "O3_ATTACK", 0.001f }, { "O3_DECAY", 0.02f }, { "O3_SUSTAIN", 0.0f },
            { "O3_RELEASE", 0.02f }, { "DIRT_BITS", 4.0f }, { "DIRT_MIX", 0.25f }, { "LFO1_SHAPE", 2.0f },
            { "LFO1_RATE", 7.5f }, { "LFO1_AMP", 0.4f }, { "MASTER", 6.0f }
        } },
        { "NEW IN V11", "Pink Sea Breeze", { // 98
            { "WAVE1", 4.0f }, { "OSC1LVL", 0.15f }, { "NOISE", 0.9f }, { "NOISE_TYPE", 1.0f },
            { "FLT_MODE", 3.0f }, { "CUTOFF", 250.0f }, { "RESO", 0.2f }, { "FENV_AMT", 0.0f },
            { "LFO1_RATE", 0.1f }, { "LFO1_FILTER", 0.35f }, { "LFO1_AMP", 0.6f },
            { "ATTACK", 1.2f }, { "SUSTAIN", 1.0f }, { "RELEASE", 2.5f }, { "WAVE2", 3.0f },
            { "O2_OCT", 1.0f }, { "OSC2LVL", 0.3f }, { "O2_LFO_LVL", 0.5f },
            { "O2_LFO_RATE", 0.07f }, { "O3_ON", 1.0f }, { "O3_WAVE", 4.0f }, { "O3_OCT", 2.0f },
            { "O3_LVL", 0.15f }, { "O2_ROUTE", 0.0f }, { "O2_CUTOFF", 2500.0f },
            { "O2_ATTACK", 2.0f }, { "O2_SUSTAIN", 1.0f }, { "O2_RELEASE", 3.0f },
            { "O3_ROUTE", 0.0f }, { "O3_CUTOFF", 6000.0f }, { "O3_ATTACK", 3.0f },
            { "O3_SUSTAIN", 1.0f }, { "O3_RELEASE", 3.5f }, { "CHORUS", 1.0f },
            { "REV_SIZE", 0.9f }, { "REV_MIX", 0.45f }, { "MASTER", -0.5f }
        } },
        { "NEW IN V11", "Supersaw Wall x3", { // 99
            { "WAVE1", 2.0f }, { "O1_PAN", 0.0f }, { "WAVE2", 2.0f }, { "O2_OCT", -1.0f },
            { "DETUNE", 0.0f }, { "O3_ON", 1.0f }, { "O3_WAVE", 2.0f }, { "O3_OCT", 1.0f },
            { "O3_LVL", 0.5f }, { "O3_PAN", 0.45f }, { "SS_DETUNE", 0.55f }, { "SS_MIX", 0.85f },
            { "CUTOFF", 5000.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.15f }, { "ATTACK", 0.02f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 0.8f }, { "O2_ROUTE", 0.0f },
            { "O2_CUTOFF", 1800.0f }, { "O2_FENV_AMT", 0.2f }, { "O2_ATTACK", 0.02f },
            { "O2_SUSTAIN", 1.0f }, { "O2_RELEASE", 0.8f }, { "O3_ROUTE", 0.0f },
            { "O3_FLT_MODE", 3.0f }, { "O3_CUTOFF", 1200.0f }, { "O3_ATTACK", 0.05f },
            { "O3_SUSTAIN", 1.0f }, { "O3_RELEASE", 1.0f }, { "CHORUS", 1.0f },
            { "DLY_MIX", 0.12f }, { "REV_MIX", 0.25f }, { "MASTER", -4.0f }
        } },
        // ---- NEW IN V12 (ARP) ----
        { "NEW IN V12 (ARP)", "Gallop Bass Arp", { // 100
            { "WAVE1", 0.0f }, { "WAVE2", 1.0f }, { "OSC2_SEMI", -12.0f }, { "OSC2LVL", 0.6f },
            { "SUB", 0.3f }, { "CUTOFF", 700.0f }, { "RESO", 0.35f }, { "DRIVE", 2.0f },
            { "FENV_AMT", 0.55f }, { "F_ATTACK", 0.001f }, { "F_DECAY", 0.22f },
            { "F_SUSTAIN", 0.1f }, { "ATTACK", 0.001f }, { "DECAY", 0.25f }, { "SUSTAIN", 0.55f },
            { "RELEASE", 0.15f }, { "VELSENS", 0.6f }, { "ARP_MODE", 0.0f }, { "ARP_RATE", 2.0f },
            { "ARP_OCT", 2.0f }, { "ARP_GATE", 0.6f }, { "ARP_ACCENT", 0.7f }, { "ARP_P1", 2.0f },
            { "ARP_P2", 0.0f }, { "ARP_P3", 1.0f }, { "ARP_P4", 1.0f }, { "ARP_P5", 2.0f },
            { "ARP_P6", 0.0f }, { "ARP_P7", 1.0f }, { "ARP_P8", 1.0f }, { "ARP_P9", 2.0f },
            { "ARP_P10", 0.0f }, { "ARP_P11", 1.0f }, { "ARP_P12", 1.0f }, { "ARP_P13", 2.0f },
            { "ARP_P14", 0.0f }, { "ARP_P15", 1.0f }, { "ARP_P16", 1.0f }, { "ARP_LEN", 16.0f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "ARP_ON", 1.0f }, { "ARP_SYNC", 1.0f },
            { "MASTER", 6.9f }
        } },
        { "NEW IN V12 (ARP)", "Converge Pluck", { // 101
            { "ARP_ON", 1.0f }, { "ARP_MODE", 8.0f }, { "ARP_OCT", 2.0f }, { "ARP_GATE", 0.5f },
            { "ARP_ACCENT", 0.4f }, { "ARP_P1", 2.0f }, { "ARP_P5", 2.0f }, { "ARP_P9", 2.0f },
            { "ARP_P13", 2.0f }, { "WAVE1", 0.0f }, { "OSC2LVL", 0.8f }, { "DETUNE", 5.0f },
            { "CUTOFF", 900.0f }, { "RESO", 0.3f }, { "FENV_AMT", 0.55f }, { "F_DECAY", 0.18f },
            { "F_SUSTAIN", 0.0f }, { "ATTACK", 0.001f }, { "DECAY", 0.6f }, { "SUSTAIN", 0.25f },
            { "RELEASE", 0.25f }, { "DLY_TIME", 1.0f }, { "DLY_MIX", 0.22f }, { "REV_MIX", 0.15f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", 6.0f }
        } },
        { "NEW IN V12 (ARP)", "Strummed Chord Pad", { // 102
            { "ARP_ON", 1.0f }, { "ARP_MODE", 14.0f }, { "ARP_RATE", 0.0f }, { "ARP_GATE", 1.8f },
            { "ARP_STRUM", 0.55f }, { "ARP_LEN", 8.0f }, { "ARP_P1", 2.0f }, { "ARP_P2", 0.0f },
            { "ARP_P4", 3.0f }, { "ARP_P6", 0.0f }, { "WAVE1", 0.0f }, { "WAVE2", 0.0f },
            { "DETUNE", 8.0f }, { "CUTOFF", 1800.0f }, { "FENV_AMT", 0.25f }, { "F_DECAY", 1.0f },
            { "ATTACK", 0.08f }, { "DECAY", 1.5f }, { "RELEASE", 1.2f }, { "CHORUS", 1.0f },
            { "REV_MIX", 0.35f }, { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -2.5f }
        } },
        { "NEW IN V12 (ARP)", "Euclid 5-16 Keys", { // 103
            { "ARP_ON", 1.0f }, { "ARP_MODE", 2.0f }, { "ARP_OCT", 2.0f }, { "ARP_GATE", 1.2f },
            { "ARP_P1", 2.0f }, { "ARP_P2", 0.0f }, { "ARP_P3", 0.0f }, { "ARP_P5", 0.0f },
            { "ARP_P6", 0.0f }, { "ARP_P8", 0.0f }, { "ARP_P9", 0.0f }, { "ARP_P11", 0.0f },
            { "ARP_P12", 0.0f }, { "ARP_P14", 0.0f }, { "ARP_P15", 0.0f }, { "ARP_P16", 0.0f },
            { "WAVE1", 13.0f }, { "SHAPE1", 0.4f }, { "WAVE2", 4.0f }, { "OSC2LVL", 0.5f },
            { "CUTOFF", 4000.0f }, { "FENV_AMT", 0.15f }, { "ATTACK", 0.001f }, { "DECAY", 1.2f },
            { "SUSTAIN", 0.35f }, { "RELEASE", 0.5f }, { "CHORUS", 1.0f }, { "DLY_MIX", 0.15f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", 5.0f }
        } },
        { "NEW IN V12 (ARP)", "Thumb Up Triplets", { // 104
            { "ARP_ON", 1.0f }, { "ARP_MODE", 10.0f }, { "ARP_RATE", 9.0f }, { "ARP_OCT", 2.0f },
            { "ARP_GATE", 0.7f }, { "ARP_LEN", 12.0f }, { "ARP_P1", 2.0f }, { "ARP_P7", 2.0f },
            { "WAVE1", 1.0f }, { "PW", 0.5f }, { "WAVE2", 0.0f }, { "OSC2LVL", 0.4f },
            { "DETUNE", -6.0f }, { "CUTOFF", 1500.0f }, { "RESO", 0.2f }, { "FENV_AMT", 0.45f },
            { "F_DECAY", 0.25f }, { "F_SUSTAIN", 0.1f }, { "DECAY", 0.4f }, { "SUSTAIN", 0.2f },
            { "RELEASE", 0.3f }, { "DLY_TIME", 0.0f }, { "DLY_MIX", 0.15f }, { "O2_ROUTE", 1.0f },
            { "O3_ROUTE", 1.0f }, { "MASTER", 2.0f }
        } },
        { "NEW IN V12 (ARP)", "Swing Shuffle Lead", { // 105
            { "ARP_ON", 1.0f }, { "ARP_MODE", 2.0f }, { "ARP_OCT", 2.0f }, { "ARP_GATE", 0.55f },
            { "ARP_SWING", 64.0f }, { "ARP_ACCENT", 0.6f }, { "ARP_P1", 2.0f }, { "ARP_P4", 2.0f },
            { "ARP_P6", 0.0f }, { "ARP_P7", 2.0f }, { "ARP_P11", 2.0f }, { "ARP_P13", 2.0f },
            { "ARP_P16", 0.0f }, { "WAVE1", 0.0f }, { "OSC2_SEMI", -12.0f }, { "OSC2LVL", 0.5f },
            { "CUTOFF", 1800.0f }, { "RESO", 0.35f }, { "FENV_AMT", 0.35f }, { "F_DECAY", 0.3f },
            { "DECAY", 0.3f }, { "SUSTAIN", 0.7f }, { "RELEASE", 0.2f }, { "GLIDE", 0.03f },
            { "DLY_MIX", 0.15f }, { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", 3.0f }
        } },
        { "NEW IN V12 (ARP)", "Legato Tie Arp", { // 106
            { "ARP_ON", 1.0f }, { "ARP_OCT", 2.0f }, { "ARP_GATE", 1.05f }, { "ARP_P2", 3.0f },
            { "ARP_P4", 3.0f }, { "ARP_P6", 3.0f }, { "ARP_P7", 3.0f }, { "ARP_P10", 3.0f },
            { "ARP_P12", 3.0f }, { "ARP_P14", 3.0f }, { "ARP_P15", 3.0f }, { "WAVE1", 0.0f },
            { "WAVE2", 0.0f }, { "DETUNE", 10.0f }, { "GLIDE", 0.06f }, { "CUTOFF", 1400.0f },
            { "RESO", 0.2f }, { "FENV_AMT", 0.3f }, { "F_DECAY", 0.6f }, { "SUSTAIN", 0.85f },
            { "RELEASE", 0.3f }, { "REV_MIX", 0.2f }, { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f },
            { "MASTER", 0.0f }
        } },
        { "NEW IN V12 (ARP)", "Random Walk Sparks", { // 107
            { "ARP_ON", 1.0f }, { "ARP_MODE", 12.0f }, { "ARP_OCT", 3.0f }, { "ARP_GATE", 0.4f },
            { "ARP_PROB", 0.8f }, { "ARP_HUM_VEL", 0.5f }, { "ARP_TRANSPOSE", 12.0f },
            { "WAVE1", 4.0f }, { "WAVE2", 3.0f }, { "OSC2_SEMI", 19.0f }, { "RING", 0.45f },
            { "CUTOFF", 8000.0f }, { "FENV_AMT", 0.0f }, { "ATTACK", 0.001f }, { "DECAY", 0.5f },
            { "SUSTAIN", 0.35f }, { "RELEASE", 0.3f }, { "DLY_TIME", 3.0f }, { "DLY_FB", 0.45f },
            { "DLY_MIX", 0.3f }, { "REV_SIZE", 0.7f }, { "REV_MIX", 0.3f }, { "O2_ROUTE", 1.0f },
            { "O3_ROUTE", 1.0f }, { "MASTER", 6.0f }
        } },
        { "NEW IN V12 (ARP)", "Pentatonic Run", { // 108
            { "ARP_ON", 1.0f }, { "ARP_SOURCE", 1.0f }, { "ARP_SCALE", 0.0f }, { "ARP_MODE", 2.0f },
            { "ARP_RATE", 10.0f }, { "ARP_OCT", 3.0f }, { "ARP_ROOTTOP", 1.0f }, { "WAVE1", 3.0f },
            { "WAVE2", 4.0f }, { "O2_OCT", 2.0f }, { "OSC2LVL", 0.4f }, { "CUTOFF", 3000.0f },
            { "FENV_AMT", 0.3f }, { "F_DECAY", 0.1f }, { "DECAY", 0.45f }, { "SUSTAIN", 0.0f },
            { "RELEASE", 0.2f }, { "REV_MIX", 0.2f }, { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f },
            { "MASTER", 4.0f }
        } },
        { "NEW IN V12 (ARP)", "Dorian Thirds", { // 109
            { "ARP_ON", 1.0f }, { "ARP_SOURCE", 1.0f }, { "ARP_SCALE", 16.0f }, { "ARP_RUN", 1.0f },
            { "ARP_OCT", 2.0f }, { "ARP_GATE", 0.7f }, { "ARP_P1", 2.0f }, { "ARP_P9", 2.0f },
            { "WAVE1", 15.0f }, { "SHAPE1", 0.4f }, { "OSC2LVL", 0.0f }, { "CUTOFF", 3000.0f },
            { "FENV_AMT", 0.1f }, { "ATTACK", 0.005f }, { "DECAY", 0.4f }, { "SUSTAIN", 0.85f },
            { "RELEASE", 0.15f }, { "CHORUS", 2.0f }, { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f },
            { "MASTER", 5.5f }
        } },
        { "NEW IN V12 (ARP)", "Hijaz Night", { // 110
            { "ARP_ON", 1.0f }, { "ARP_SOURCE", 1.0f }, { "ARP_SCALE", 27.0f },
            { "ARP_MODE", 6.0f }, { "ARP_RATE", 10.0f }, { "ARP_OCT", 2.0f }, { "ARP_GATE", 0.5f },
            { "ARP_LEN", 12.0f }, { "ARP_P6", 0.0f }, { "ARP_P12", 0.0f }, { "WAVE1", 7.0f },
            { "SHAPE1", 0.6f }, { "WAVE2", 10.0f }, { "SHAPE2", 0.4f }, { "OSC2LVL", 0.3f },
            { "CUTOFF", 1800.0f }, { "RESO", 0.25f }, { "FENV_AMT", 0.4f }, { "F_DECAY", 0.2f },
            { "F_SUSTAIN", 0.0f }, { "DECAY", 0.45f }, { "SUSTAIN", 0.0f }, { "RELEASE", 0.35f },
            { "DLY_MIX", 0.2f }, { "REV_SIZE", 0.8f }, { "REV_MIX", 0.35f }, { "O2_ROUTE", 1.0f },
            { "O3_ROUTE", 1.0f }, { "MASTER", 2.5f }
        } },
        { "NEW IN V12 (ARP)", "Hungarian Spark", { // 111
            { "ARP_ON", 1.0f }, { "ARP_SOURCE", 1.0f }, { "ARP_SCALE", 39.0f }, { "ARP_RUN", 6.0f },
            { "ARP_OCT", 2.0f }, { "ARP_GATE", 0.6f }, { "ARP_P1", 2.0f }, { "ARP_P4", 2.0f },
            { "ARP_P7", 2.0f }, { "ARP_P10", 2.0f }, { "ARP_P13", 2.0f }, { "OSC1LVL", 0.5f },
            { "WAVE2", 0.0f }, { "OSC2LVL", 0.8f }, { "SYNC", 1.0f }, { "PENV", 14.0f },
            { "CUTOFF", 2500.0f }, { "FENV_AMT", 0.3f }, { "F_DECAY", 0.15f }, { "DECAY", 0.25f },
            { "SUSTAIN", 0.3f }, { "RELEASE", 0.2f }, { "DLY_TIME", 2.0f }, { "DLY_MIX", 0.18f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", 4.5f }
        } },
        { "NEW IN V12 (ARP)", "Whole Tone Dream", { // 112
            { "ARP_ON", 1.0f }, { "ARP_SOURCE", 1.0f }, { "ARP_SCALE", 49.0f },
            { "ARP_MODE", 2.0f }, { "ARP_RATE", 1.0f }, { "ARP_OCT", 2.0f }, { "ARP_GATE", 1.6f },
            { "WAVE1", 4.0f }, { "WAVE2", 3.0f }, { "O2_OCT", 1.0f }, { "OSC2LVL", 0.4f },
            { "CUTOFF", 2500.0f }, { "FENV_AMT", 0.1f }, { "ATTACK", 0.02f }, { "DECAY", 1.5f },
            { "SUSTAIN", 0.3f }, { "RELEASE", 1.5f }, { "LFO1_RATE", 4.5f },
            { "LFO1_PITCH", 0.08f }, { "CHORUS", 1.0f }, { "DLY_FB", 0.5f }, { "DLY_MIX", 0.3f },
            { "REV_SIZE", 0.9f }, { "REV_MIX", 0.45f }, { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f },
            { "O1_PAN", 0.2f }, { "MASTER", -1.6f }
        } },
        { "NEW IN V12 (ARP)", "Diminished Spiral", { // 113
            { "ARP_ON", 1.0f }, { "ARP_SOURCE", 1.0f }, { "ARP_SCALE", 50.0f }, { "ARP_RUN", 7.0f },
            { "ARP_OCT", 3.0f }, { "WAVE1", 14.0f }, { "SHAPE1", 0.75f }, { "O1_LFO_RATE", 0.3f },
            { "O1_LFO_SHP", 0.3f }, { "WAVE2", 14.0f }, { "SHAPE2", 0.5f }, { "DETUNE", 9.0f },
            { "CUTOFF", 3500.0f }, { "RESO", 0.2f }, { "FENV_AMT", 0.3f }, { "F_DECAY", 0.2f },
            { "DECAY", 0.3f }, { "SUSTAIN", 0.55f }, { "RELEASE", 0.3f }, { "DLY_TIME", 1.0f },
            { "DLY_MIX", 0.2f }, { "REV_MIX", 0.25f }, { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f },
            { "MASTER", 6.0f }
        } },
        { "NEW IN V12 (ARP)", "One-Finger Maj9", { // 114
            { "ARP_ON", 1.0f }, { "ARP_SOURCE", 2.0f }, { "ARP_CHORD", 20.0f },
            { "ARP_MODE", 2.0f }, { "ARP_OCT", 2.0f }, { "WAVE1", 6.0f }, { "SHAPE1", 0.0f },
            { "WAVE2", 3.0f }, { "O2_OCT", 1.0f }, { "OSC2LVL", 0.35f }, { "CUTOFF", 1200.0f },
            { "RESO", 0.15f }, { "FENV_AMT", 0.45f }, { "F_DECAY", 0.3f }, { "F_SUSTAIN", 0.1f },
            { "DECAY", 0.5f }, { "SUSTAIN", 0.7f }, { "RELEASE", 0.35f }, { "CHORUS", 1.0f },
            { "DLY_MIX", 0.15f }, { "REV_MIX", 0.2f }, { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f },
            { "MASTER", 6.0f }
        } },
        { "NEW IN V12 (ARP)", "Varnholt Mist", { // 115
            { "ARP_ON", 1.0f }, { "ARP_SOURCE", 1.0f }, { "ARP_SCALE", 57.0f },
            { "ARP_MODE", 3.0f }, { "ARP_RATE", 1.0f }, { "ARP_OCT", 3.0f }, { "ARP_GATE", 1.8f },
            { "ARP_HUM_TIME", 0.3f }, { "WAVE1", 14.0f }, { "SHAPE1", 0.3f }, { "WAVE2", 4.0f },
            { "O2_OCT", 1.0f }, { "OSC2LVL", 0.5f }, { "NOISE", 0.06f }, { "NOISE_TYPE", 1.0f },
            { "CUTOFF", 1600.0f }, { "FENV_AMT", 0.15f }, { "ATTACK", 0.15f }, { "DECAY", 1.0f },
            { "SUSTAIN", 0.6f }, { "RELEASE", 2.2f }, { "CHORUS", 2.0f }, { "DLY_MIX", 0.25f },
            { "REV_SIZE", 0.92f }, { "REV_MIX", 0.5f }, { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f },
            { "ARP_P4", 0.0f }, { "MASTER", -4.0f }
        } },
        { "NEW IN V12 (ARP)", "Pentatonic 16 Loop", { // 116
            { "ARP_ON", 1.0f }, { "ARP_PLAY", 1.0f }, { "ARP_SOURCE", 1.0f }, { "ARP_SCALE", 0.0f },
            { "ARP_GATE", 0.9f }, { "ARP_D1", 0.0f }, { "ARP_D2", 2.0f }, { "ARP_D3", 4.0f },
            { "ARP_D4", 3.0f }, { "ARP_D5", 5.0f }, { "ARP_D6", 4.0f }, { "ARP_D7", 2.0f },
            { "ARP_D8", 1.0f }, { "ARP_D9", 0.0f }, { "ARP_D10", 2.0f }, { "ARP_D11", 4.0f },
            { "ARP_D12", 7.0f }, { "ARP_D13", 6.0f }, { "ARP_D14", 4.0f }, { "ARP_D15", 3.0f },
            { "ARP_D16", 1.0f }, { "ARP_P1", 2.0f }, { "ARP_P9", 2.0f }, { "WAVE1", 4.0f },
            { "WAVE2", 3.0f }, { "OSC2_SEMI", 24.0f }, { "OSC2LVL", 0.2f }, { "CUTOFF", 5000.0f },
            { "FENV_AMT", 0.2f }, { "F_DECAY", 0.05f }, { "DECAY", 0.35f }, { "SUSTAIN", 0.0f },
            { "RELEASE", 0.25f }, { "REV_MIX", 0.2f }, { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f },
            { "MASTER", 5.0f }
        } },
        { "NEW IN V12 (ARP)", "Minor Pent Riff", { // 117
            { "ARP_ON", 1.0f }, { "ARP_PLAY", 1.0f }, { "ARP_SOURCE", 1.0f },
            { "ARP_TRANSPOSE", -12.0f }, { "ARP_D1", 0.0f }, { "ARP_D2", 0.0f }, { "ARP_D3", 3.0f },
            { "ARP_D4", 0.0f }, { "ARP_D5", 5.0f }, { "ARP_D6", 4.0f }, { "ARP_D7", 3.0f },
            { "ARP_D8", 1.0f }, { "ARP_D9", 0.0f }, { "ARP_D10", 0.0f }, { "ARP_D11", 3.0f },
            { "ARP_D12", 2.0f }, { "ARP_D13", -1.0f }, { "ARP_D14", -1.0f }, { "ARP_D15", 0.0f },
            { "ARP_D16", 1.0f }, { "ARP_P1", 2.0f }, { "ARP_P3", 0.0f }, { "ARP_P5", 2.0f },
            { "ARP_P8", 0.0f }, { "ARP_P11", 3.0f }, { "ARP_P13", 2.0f }, { "WAVE1", 0.0f },
            { "OSC2LVL", 0.5f }, { "DRIVE", 2.5f }, { "CUTOFF", 900.0f }, { "RESO", 0.45f },
            { "FENV_AMT", 0.5f }, { "F_DECAY", 0.2f }, { "DECAY", 0.3f }, { "SUSTAIN", 0.8f },
            { "RELEASE", 0.1f }, { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", 6.0f }
        } },
        { "NEW IN V12 (ARP)", "Dorian Cascade", { // 118
            { "ARP_ON", 1.0f }, { "ARP_SOURCE", 1.0f }, { "ARP_SCALE", 16.0f },
            { "ARP_MODE", 1.0f }, { "ARP_RATE", 10.0f }, { "ARP_OCT", 3.0f }, { "ARP_GATE", 0.6f },
            { "WAVE1", 3.0f }, { "WAVE2", 1.0f }, { "O2_OCT", 1.0f }, { "OSC2LVL", 0.3f },
            { "CUTOFF", 2200.0f }, { "FENV_AMT", 0.35f }, { "F_DECAY", 0.2f }, { "DECAY", 0.4f },
            { "SUSTAIN", 0.0f }, { "RELEASE", 0.4f }, { "DLY_TIME", 1.0f }, { "DLY_FB", 0.55f },
            { "DLY_MIX", 0.3f }, { "REV_MIX", 0.3f }, { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f },
            { "ARP_ROOTTOP", 1.0f }, { "MASTER", 2.5f }
        } },
        { "NEW IN V12 (ARP)", "Minor 9 Dance", { // 119
            { "ARP_ON", 1.0f }, { "ARP_SOURCE", 2.0f }, { "ARP_CHORD", 21.0f },
            { "ARP_MODE", 2.0f }, { "ARP_OCT", 2.0f }, { "ARP_GATE", 0.55f }, { "ARP_P1", 2.0f },
            { "ARP_P2", 0.0f }, { "ARP_P5", 0.0f }, { "ARP_P7", 2.0f }, { "ARP_P8", 0.0f },
            { "ARP_P11", 2.0f }, { "ARP_P13", 0.0f }, { "ARP_P15", 2.0f }, { "WAVE1", 15.0f },
            { "SHAPE1", 0.7f }, { "WAVE2", 0.0f }, { "OSC2LVL", 1.0f }, { "CUTOFF", 3200.0f },
            { "RESO", 0.15f }, { "FENV_AMT", 0.35f }, { "F_DECAY", 0.15f }, { "DECAY", 0.35f },
            { "SUSTAIN", 0.9f }, { "RELEASE", 0.15f }, { "CHORUS", 1.0f }, { "DLY_MIX", 0.12f },
            { "REV_MIX", 0.2f }, { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", 5.5f }
        } },
    };
}
