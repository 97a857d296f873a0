/*
 * Builds the part of the factory preset bank that holds its arpeggiator patterns, step-sequenced
 * motion sounds, classic-waveform emulations and sound effects, and returns them as one vector.
 * Each FactoryPreset here is brace-initialised from three pieces: a category string, a display
 * name, and a list of parameter-key/float pairs. The vector holds 37 presets: 8 under "ARP &
 * SEQUENCE", 12 under "MOTION", 10 under "CLASSIC WAVES" and 7 under "FX", in that order. A preset
 * lists only the keys it sets, so the lists differ in length and in which keys they name.
 */
#include "presets/bank/FactoryBankGroups.h"

// Entries 51 to 87 of the factory bank, in program order.
std::vector<FactoryPreset> makePatternSounds()
{
    // A new vector is built from this braced list on every call, and the vector keeps the order
    // written, so index i holds bank entry 51 + i: index 0 is "Crystal Arp" (51) and index 36 is
    // "Alarm" (87). Every value is a float whose scale depends on its key: CUTOFF runs from 60 to
    // 18000 here, RESO from 0 to 0.7, and MASTER can be negative (down to -10.5). Step lists can
    // skip indices. "Evolving Glass" has MA_LEN 8 but gives only MA_S2 to MA_S8, and "Robot Talk"
    // leaves out MA_S6, so those steps get no value from this function.
    return {
        // ---- ARP & SEQUENCE ----
        { "ARP & SEQUENCE", "Crystal Arp", { // 51
            { "ARP_ON", 1.0f }, { "ARP_RATE", 2.0f }, { "ARP_MODE", 2.0f }, { "ARP_OCT", 3.0f },
            { "ARP_GATE", 0.7f }, { "ARP_ACCENT", 0.4f }, { "ARP_P1", 2.0f }, { "ARP_P5", 2.0f },
            { "ARP_P9", 2.0f }, { "ARP_P13", 2.0f }, { "WAVE1", 14.0f }, { "SHAPE1", 0.8f },
            { "WAVE2", 4.0f }, { "OSC2_SEMI", 12.0f }, { "OSC2LVL", 0.6f }, { "CUTOFF", 2500.0f },
            { "RESO", 0.25f }, { "FENV_AMT", 0.45f }, { "F_DECAY", 0.2f }, { "F_SUSTAIN", 0.1f },
            { "ATTACK", 0.001f }, { "DECAY", 0.4f }, { "SUSTAIN", 0.5f }, { "RELEASE", 0.4f },
            { "DLY_TIME", 1.0f }, { "DLY_FB", 0.4f }, { "DLY_MIX", 0.3f }, { "REV_MIX", 0.3f },
            { "ARP_SWING", 54.0f }, { "CHORUS", 1.0f }, { "REV_SIZE", 0.8f },
            { "VELSENS", 0.4f }, { "MASTER", 6.0f }
        } },
        { "ARP & SEQUENCE", "Berlin Sequence", { // 52
            { "ARP_ON", 1.0f }, { "ARP_RATE", 2.0f }, { "ARP_MODE", 0.0f }, { "ARP_OCT", 2.0f },
            { "ARP_RUN", 9.0f }, { "ARP_GATE", 0.5f }, { "ARP_TRANSPOSE", 0.0f },
            { "ARP_ACCENT", 0.6f }, { "ARP_P1", 2.0f }, { "ARP_P4", 2.0f }, { "ARP_P7", 2.0f },
            { "ARP_P11", 2.0f }, { "ARP_P13", 2.0f }, { "WAVE1", 0.0f }, { "WAVE2", 1.0f },
            { "OSC2_SEMI", -12.0f }, { "OSC2LVL", 0.5f }, { "CUTOFF", 450.0f }, { "RESO", 0.55f },
            { "DRIVE", 1.6f }, { "FENV_AMT", 0.55f }, { "F_DECAY", 0.18f }, { "F_SUSTAIN", 0.05f },
            { "ATTACK", 0.001f }, { "DECAY", 0.25f }, { "SUSTAIN", 0.3f }, { "RELEASE", 0.1f },
            { "LFO1_RATE", 0.1f }, { "LFO1_FILTER", 0.2f }, { "DLY_TIME", 1.0f },
            { "DLY_FB", 0.35f }, { "DLY_MIX", 0.2f }, { "ARP_T3", 12.0f }, { "ARP_T7", 12.0f },
            { "ARP_T10", 7.0f }, { "ARP_T14", 12.0f }, { "ARP_T15", -5.0f }, { "F_RELEASE", 0.1f },
            { "KEYTRK", 0.4f }, { "DRIFT", 0.2f }, { "MASTER", 4.0f }
        } },
        { "ARP & SEQUENCE", "Random Bleeps", { // 53
            { "ARP_ON", 1.0f }, { "ARP_RATE", 2.0f }, { "ARP_MODE", 3.0f }, { "ARP_OCT", 3.0f },
            { "ARP_SOURCE", 1.0f }, { "ARP_SCALE", 1.0f }, { "ARP_PROB", 0.85f },
            { "ARP_GATE", 0.3f }, { "ARP_TRANSPOSE", 12.0f }, { "ARP_HUM_VEL", 0.4f },
            { "WAVE1", 1.0f }, { "PW", 0.48f }, { "OSC2LVL", 0.0f }, { "CUTOFF", 3000.0f },
            { "RESO", 0.4f }, { "FENV_AMT", 0.3f }, { "F_DECAY", 0.1f }, { "F_SUSTAIN", 0.0f },
            { "ATTACK", 0.001f }, { "DECAY", 0.12f }, { "SUSTAIN", 0.0f }, { "RELEASE", 0.08f },
            { "DLY_TIME", 3.0f }, { "DLY_FB", 0.45f }, { "DLY_MIX", 0.3f }, { "REV_MIX", 0.2f },
            { "ARP_HUM_TIME", 0.1f }, { "PH_RATE", 0.3f }, { "PH_MIX", 0.2f }, { "MASTER", 6.0f }
        } },
        { "ARP & SEQUENCE", "Octave Bass Arp", { // 54
            { "ARP_ON", 1.0f }, { "ARP_RATE", 2.0f }, { "ARP_MODE", 0.0f }, { "ARP_OCT", 1.0f },
            { "ARP_RUN", 5.0f }, { "ARP_GATE", 0.45f }, { "ARP_TRANSPOSE", 0.0f },
            { "ARP_ACCENT", 0.5f }, { "ARP_P1", 2.0f }, { "ARP_P2", 1.0f }, { "ARP_P3", 1.0f },
            { "ARP_P4", 1.0f }, { "ARP_P5", 2.0f }, { "ARP_P6", 1.0f }, { "ARP_P7", 1.0f },
            { "ARP_P8", 1.0f }, { "WAVE1", 0.0f }, { "WAVE2", 1.0f }, { "OSC2_SEMI", -12.0f },
            { "OSC2LVL", 0.5f }, { "SUB", 0.3f }, { "CUTOFF", 500.0f }, { "RESO", 0.4f },
            { "FENV_AMT", 0.5f }, { "F_DECAY", 0.15f }, { "F_SUSTAIN", 0.1f }, { "ATTACK", 0.001f },
            { "DECAY", 0.2f }, { "SUSTAIN", 0.5f }, { "RELEASE", 0.08f }, { "ARP_P9", 2.0f },
            { "ARP_P10", 1.0f }, { "ARP_P11", 0.0f }, { "ARP_P12", 1.0f }, { "ARP_P13", 2.0f },
            { "ARP_P14", 1.0f }, { "ARP_P15", 1.0f }, { "ARP_P16", 0.0f }, { "ARP_SWING", 54.0f },
            { "DRIVE", 1.8f }, { "MASTER", 3.0f }
        } },
        { "ARP & SEQUENCE", "Played Pattern", { // 55
            { "ARP_ON", 1.0f }, { "ARP_RATE", 1.0f }, { "ARP_MODE", 4.0f }, { "ARP_OCT", 2.0f },
            { "ARP_SWING", 58.0f }, { "ARP_GATE", 0.7f }, { "ARP_VELMODE", 1.0f },
            { "ARP_ACCENT", 0.5f }, { "ARP_P1", 2.0f }, { "ARP_P2", 1.0f }, { "ARP_P3", 0.0f },
            { "ARP_P4", 1.0f }, { "ARP_P5", 2.0f }, { "ARP_P6", 0.0f }, { "ARP_P7", 1.0f },
            { "ARP_P8", 1.0f }, { "ARP_P9", 2.0f }, { "ARP_P10", 1.0f }, { "ARP_P11", 0.0f },
            { "ARP_P12", 1.0f }, { "ARP_P13", 2.0f }, { "ARP_P14", 0.0f }, { "ARP_P15", 1.0f },
            { "ARP_P16", 3.0f }, { "WAVE1", 6.0f }, { "SHAPE1", 0.0f }, { "OSC2LVL", 0.4f },
            { "CUTOFF", 1500.0f }, { "RESO", 0.2f }, { "FENV_AMT", 0.4f }, { "F_DECAY", 0.3f },
            { "F_SUSTAIN", 0.2f }, { "ATTACK", 0.002f }, { "DECAY", 0.5f }, { "SUSTAIN", 0.3f },
            { "RELEASE", 0.3f }, { "CHORUS", 1.0f }, { "REV_MIX", 0.2f }, { "ARP_HUM_TIME", 0.15f },
            { "ARP_HUM_VEL", 0.2f }, { "MASTER", 6.0f }
        } },
        { "ARP & SEQUENCE", "8-Bit Arp", { // 56
            { "ARP_ON", 1.0f }, { "ARP_RATE", 3.0f }, { "ARP_MODE", 0.0f }, { "ARP_OCT", 2.0f },
            { "ARP_GATE", 0.9f }, { "WAVE1", 1.0f }, { "PW", 0.25f }, { "OSC2LVL", 0.0f },
            { "CUTOFF", 60.0f }, { "RESO", 0.0f }, { "FENV_AMT", 0.0f }, { "ATTACK", 0.001f },
            { "DECAY", 0.1f }, { "SUSTAIN", 0.8f }, { "RELEASE", 0.02f }, { "VELSENS", 0.0f },
            { "DRIFT", 0.0f }, { "DIRT_BITS", 6.0f }, { "DIRT_RATE", 16000.0f },
            { "ARP_RUN", 8.0f }, { "ARP_ACCENT", 0.4f }, { "ARP_P1", 2.0f }, { "ARP_P5", 2.0f },
            { "ARP_P9", 2.0f }, { "ARP_P13", 2.0f }, { "FLT_MODE", 3.0f }, { "MASTER", -4.5f }
        } },
        { "ARP & SEQUENCE", "Trance Gate Arp", { // 57
            { "ARP_ON", 1.0f }, { "ARP_RATE", 2.0f }, { "ARP_MODE", 14.0f }, { "ARP_STRUM", 0.0f },
            { "ARP_GATE", 0.6f }, { "ARP_ACCENT", 0.6f }, { "ARP_P1", 2.0f }, { "ARP_P2", 1.0f },
            { "ARP_P3", 0.0f }, { "ARP_P4", 1.0f }, { "ARP_P5", 1.0f }, { "ARP_P6", 0.0f },
            { "ARP_P7", 1.0f }, { "ARP_P8", 1.0f }, { "ARP_P9", 2.0f }, { "ARP_P10", 1.0f },
            { "ARP_P11", 0.0f }, { "ARP_P12", 1.0f }, { "ARP_P13", 1.0f }, { "ARP_P14", 1.0f },
            { "ARP_P15", 0.0f }, { "ARP_P16", 1.0f }, { "WAVE1", 2.0f }, { "SS_DETUNE", 0.5f },
            { "SS_MIX", 0.8f }, { "OSC2LVL", 0.0f }, { "CUTOFF", 4000.0f }, { "RESO", 0.1f },
            { "FENV_AMT", 0.2f }, { "F_DECAY", 0.2f }, { "ATTACK", 0.002f }, { "DECAY", 0.2f },
            { "SUSTAIN", 0.7f }, { "RELEASE", 0.08f }, { "DLY_TIME", 1.0f }, { "DLY_MIX", 0.2f },
            { "REV_MIX", 0.25f }, { "CHORUS", 1.0f }, { "DLY_FB", 0.3f }, { "REV_SIZE", 0.7f },
            { "MASTER", 2.5f }
        } },
        { "ARP & SEQUENCE", "Pluck Echo Arp", { // 58
            { "ARP_ON", 1.0f }, { "ARP_RATE", 1.0f }, { "ARP_MODE", 6.0f }, { "ARP_OCT", 2.0f },
            { "ARP_GATE", 0.5f }, { "ARP_P4", 0.0f }, { "ARP_P12", 0.0f }, { "WAVE1", 0.0f },
            { "WAVE2", 1.0f }, { "OSC2LVL", 0.9f }, { "CUTOFF", 900.0f }, { "RESO", 0.3f },
            { "FENV_AMT", 0.55f }, { "F_DECAY", 0.15f }, { "F_SUSTAIN", 0.0f },
            { "ATTACK", 0.001f }, { "DECAY", 0.7f }, { "SUSTAIN", 0.1f }, { "RELEASE", 0.2f },
            { "DLY_TIME", 1.0f }, { "DLY_FB", 0.5f }, { "DLY_MIX", 0.4f }, { "REV_MIX", 0.25f },
            { "ARP_P1", 2.0f }, { "ARP_P6", 3.0f }, { "ARP_SWING", 55.0f }, { "CHORUS", 1.0f },
            { "KEYTRK", 0.5f }, { "MASTER", 6.0f }
        } },
        // ---- MOTION ----
        { "MOTION", "Motion Pad", { // 59
            { "WAVE2", 0.0f }, { "DETUNE", 9.0f }, { "OSC2LVL", 0.8f },
            { "CUTOFF", 900.0f }, { "RESO", 0.35f }, { "FENV_AMT", 0.1f }, { "ATTACK", 0.4f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 1.5f }, { "CHORUS", 3.0f }, { "REV_MIX", 0.35f },
            { "MA_DEST", 1.0f }, { "MA_AMT", 0.6f }, { "MA_RATE", 3.0f }, { "MA_LEN", 8.0f },
            { "MA_SMOOTH", 0.9f }, { "MA_MODE", 2.0f }, { "MA_S1", -0.8f }, { "MA_S2", -0.3f },
            { "MA_S3", 0.2f }, { "MA_S4", 0.7f }, { "MA_S5", 1.0f }, { "MA_S6", 0.4f },
            { "MA_S7", -0.2f }, { "MA_S8", -0.6f }, { "MB_DEST", 6.0f }, { "MB_AMT", 0.6f },
            { "MB_RATE", 4.0f }, { "MB_LEN", 4.0f }, { "MB_SMOOTH", 1.0f }, { "MB_S1", -1.0f },
            { "MB_S3", 0.5f }, { "MB_S4", -0.5f }, { "O1_PAN", 0.12f }, { "MASTER", -4.5f }
        } },
        { "MOTION", "Trance Gate", { // 60
            { "WAVE1", 2.0f }, { "SS_DETUNE", 0.55f }, { "SS_MIX", 0.85f }, { "OSC2LVL", 0.0f },
            { "CUTOFF", 6000.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.0f }, { "ATTACK", 0.01f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 0.3f }, { "DLY_TIME", 1.0f }, { "DLY_FB", 0.3f },
            { "DLY_MIX", 0.2f }, { "REV_MIX", 0.25f }, { "MA_DEST", 11.0f }, { "MA_AMT", 1.0f },
            { "MA_RATE", 1.0f }, { "MA_LEN", 16.0f }, { "MA_SMOOTH", 0.15f }, { "MA_MODE", 0.0f },
            { "MA_S1", 0.0f }, { "MA_S2", 0.0f }, { "MA_S3", -1.0f }, { "MA_S4", 0.0f },
            { "MA_S5", 0.0f }, { "MA_S6", -1.0f }, { "MA_S7", 0.0f }, { "MA_S8", 0.0f },
            { "MA_S9", 0.0f }, { "MA_S10", 0.0f }, { "MA_S11", -1.0f }, { "MA_S12", 0.0f },
            { "MA_S13", -1.0f }, { "MA_S14", 0.0f }, { "MA_S15", 0.0f }, { "MA_S16", -1.0f },
            { "MASTER", -2.0f }
        } },
        { "MOTION", "Melody Machine", { // 61
            { "WAVE1", 1.0f }, { "PW", 0.45f }, { "WAVE2", 0.0f }, { "OSC2LVL", 0.3f },
            { "CUTOFF", 2200.0f }, { "RESO", 0.2f }, { "FENV_AMT", 0.2f }, { "ATTACK", 0.005f },
            { "SUSTAIN", 0.9f }, { "RELEASE", 0.3f }, { "DLY_TIME", 1.0f }, { "DLY_MIX", 0.2f },
            { "MA_DEST", 3.0f }, { "MA_AMT", 1.0f }, { "MA_RATE", 2.0f }, { "MA_LEN", 16.0f },
            { "MA_SMOOTH", 0.0f }, { "MA_S1", 0.0f }, { "MA_S2", 0.125f }, { "MA_S3", 0.2917f },
            { "MA_S4", 0.5f }, { "MA_S5", 0.4167f }, { "MA_S6", 0.2917f }, { "MA_S7", 0.125f },
            { "MA_S8", 0.2083f }, { "MA_S9", 0.0f }, { "MA_S10", 0.2917f }, { "MA_S11", 0.2083f },
            { "MA_S12", 0.125f }, { "MA_S13", 0.0833f }, { "MA_S14", 0.125f },
            { "MA_S15", -0.2083f }, { "MA_S16", -0.0833f }, { "MB_DEST", 11.0f },
            { "MB_AMT", 0.9f }, { "MB_RATE", 1.0f }, { "MB_LEN", 2.0f }, { "MB_SMOOTH", 0.4f },
            { "MB_S1", 0.0f }, { "MB_S2", -0.6f }, { "MASTER", -6.0f }
        } },
        { "MOTION", "Berlin Motion", { // 62
            { "WAVE1", 0.0f }, { "WAVE2", 1.0f }, { "OSC2_SEMI", -12.0f }, { "OSC2LVL", 0.5f },
            { "CUTOFF", 400.0f }, { "RESO", 0.6f }, { "DRIVE", 1.8f }, { "FENV_AMT", 0.2f },
            { "ATTACK", 0.002f }, { "SUSTAIN", 1.0f }, { "RELEASE", 0.2f }, { "DLY_TIME", 1.0f },
            { "DLY_FB", 0.3f }, { "DLY_MIX", 0.15f }, { "MA_DEST", 1.0f }, { "MA_AMT", 0.7f },
            { "MA_RATE", 1.0f }, { "MA_LEN", 16.0f }, { "MA_SMOOTH", 0.1f }, { "MA_S1", 1.0f },
            { "MA_S2", -0.6f }, { "MA_S3", 0.3f }, { "MA_S4", -0.6f }, { "MA_S5", 0.8f },
            { "MA_S6", -0.6f }, { "MA_S7", 0.2f }, { "MA_S8", -0.4f }, { "MA_S9", 1.0f },
            { "MA_S10", -0.6f }, { "MA_S11", 0.4f }, { "MA_S12", 0.1f }, { "MA_S13", 0.7f },
            { "MA_S14", -0.5f }, { "MA_S15", 0.5f }, { "MA_S16", -0.3f }, { "MB_DEST", 3.0f },
            { "MB_AMT", 1.0f }, { "MB_RATE", 1.0f }, { "MB_LEN", 4.0f }, { "MB_S1", 0.0f },
            { "MB_S2", 0.5f }, { "MB_S3", 0.0f }, { "MB_S4", 0.2917f }, { "MASTER", -7.0f }
        } },
        { "MOTION", "Evolving Glass", { // 63
            { "WAVE1", 4.0f }, { "WAVE2", 14.0f }, { "SHAPE2", 0.7f }, { "OSC2_SEMI", 12.0f },
            { "OSC2LVL", 0.6f }, { "CUTOFF", 6000.0f }, { "RESO", 0.15f }, { "FENV_AMT", 0.1f },
            { "ATTACK", 0.3f }, { "DECAY", 1.0f }, { "SUSTAIN", 0.8f }, { "RELEASE", 1.8f },
            { "REV_SIZE", 0.85f }, { "REV_MIX", 0.4f }, { "DLY_MIX", 0.15f }, { "MA_DEST", 8.0f },
            { "MA_AMT", 0.6f }, { "MA_RATE", 3.0f }, { "MA_LEN", 8.0f }, { "MA_SMOOTH", 1.0f },
            { "MA_S2", 0.3f }, { "MA_S3", 0.6f }, { "MA_S4", 0.2f },
            { "MA_S5", 0.8f }, { "MA_S6", 0.4f }, { "MA_S7", 0.1f }, { "MA_S8", 0.5f },
            { "MB_DEST", 1.0f }, { "MB_RATE", 5.0f }, { "MB_LEN", 4.0f },
            { "MB_SMOOTH", 1.0f }, { "MB_MODE", 2.0f }, { "MB_S1", -0.6f }, { "MB_S2", 0.2f },
            { "MB_S3", 0.8f }, { "CHORUS", 2.0f }, { "O1_PAN", 0.2f }, { "MASTER", 0.4f }
        } },
        { "MOTION", "Rhythmic Wah", { // 64
            { "WAVE1", 6.0f }, { "SHAPE1", 0.4f }, { "OSC2LVL", 0.5f }, { "WAVE2", 0.0f },
            { "DETUNE", 5.0f }, { "FLT_MODE", 4.0f }, { "CUTOFF", 900.0f }, { "RESO", 0.5f },
            { "FENV_AMT", 0.1f }, { "KEYTRK", 0.3f }, { "ATTACK", 0.005f }, { "SUSTAIN", 1.0f },
            { "RELEASE", 0.25f }, { "MA_DEST", 1.0f }, { "MA_AMT", 0.6f }, { "MA_RATE", 1.0f },
            { "MA_LEN", 8.0f }, { "MA_SMOOTH", 0.5f }, { "MA_S1", -1.0f }, { "MA_S2", 0.6f },
            { "MA_S3", 1.0f }, { "MA_S4", 0.0f }, { "MA_S5", -1.0f }, { "MA_S6", 0.8f },
            { "MA_S7", -0.4f }, { "MA_S8", 0.6f }, { "PH_MIX", 0.2f }, { "DRIVE", 1.5f },
            { "VELSENS", 0.3f }, { "CHORUS", 1.0f }, { "MASTER", -2.0f }
        } },
        { "MOTION", "Talking Sequence", { // 65
            { "WAVE1", 16.0f }, { "SHAPE1", 0.5f }, { "O1_LFO_SHAPE", 4.0f },
            { "O1_LFO_RATE", 6.0f }, { "O1_LFO_SHP", 0.9f }, { "WAVE2", 0.0f },
            { "OSC2_SEMI", -12.0f }, { "OSC2LVL", 0.3f }, { "CUTOFF", 1400.0f }, { "RESO", 0.45f },
            { "FENV_AMT", 0.1f }, { "ATTACK", 0.003f }, { "SUSTAIN", 1.0f }, { "RELEASE", 0.2f },
            { "MA_DEST", 1.0f }, { "MA_AMT", 0.5f }, { "MA_RATE", 2.0f }, { "MA_LEN", 8.0f },
            { "MA_SMOOTH", 0.3f }, { "MA_S1", 0.8f }, { "MA_S2", -0.2f }, { "MA_S3", 0.4f },
            { "MA_S4", -0.6f }, { "MA_S5", 1.0f }, { "MA_S6", 0.0f }, { "MA_S7", -0.4f },
            { "MA_S8", 0.3f }, { "DLY_TIME", 2.0f }, { "DLY_MIX", 0.15f }, { "MB_DEST", 2.0f },
            { "MB_AMT", 0.4f }, { "MB_RATE", 1.0f }, { "MB_LEN", 6.0f }, { "MB_SMOOTH", 0.5f },
            { "MB_S1", 0.5f }, { "MB_S2", -0.3f }, { "MB_S3", 0.8f }, { "MB_S4", 0.0f },
            { "MB_S5", -0.5f }, { "MB_S6", 0.3f }, { "FLT_MODE", 4.0f }, { "MASTER", -1.0f }
        } },
        { "MOTION", "Stutter Lead", { // 66
            { "WAVE1", 0.0f }, { "WAVE2", 1.0f }, { "DETUNE", 8.0f }, { "OSC2LVL", 0.6f },
            { "CUTOFF", 2600.0f }, { "RESO", 0.3f }, { "FENV_AMT", 0.3f }, { "F_DECAY", 0.4f },
            { "F_SUSTAIN", 0.5f }, { "ATTACK", 0.002f }, { "SUSTAIN", 1.0f }, { "RELEASE", 0.15f },
            { "GLIDE", 0.03f }, { "MA_DEST", 11.0f }, { "MA_AMT", 1.0f }, { "MA_RATE", 0.0f },
            { "MA_LEN", 16.0f }, { "MA_SMOOTH", 0.05f }, { "MA_S1", 0.0f }, { "MA_S2", 0.0f },
            { "MA_S3", -1.0f }, { "MA_S4", 0.0f }, { "MA_S5", -1.0f }, { "MA_S6", 0.0f },
            { "MA_S7", 0.0f }, { "MA_S8", -1.0f }, { "MA_S9", 0.0f }, { "MA_S10", -1.0f },
            { "MA_S11", 0.0f }, { "MA_S12", -1.0f }, { "MA_S13", 0.0f }, { "MA_S14", 0.0f },
            { "MA_S15", -1.0f }, { "MA_S16", -1.0f }, { "DLY_TIME", 3.0f }, { "DLY_MIX", 0.15f },
            { "LFO1_DELAY", 0.3f }, { "LFO1_PITCH", 0.15f }, { "MASTER", -3.0f }
        } },
        { "MOTION", "PWM Motion", { // 67
            { "WAVE1", 1.0f }, { "WAVE2", 1.0f }, { "DETUNE", -7.0f }, { "OSC2LVL", 0.7f },
            { "PW", 0.5f }, { "CUTOFF", 1800.0f }, { "RESO", 0.25f }, { "FENV_AMT", 0.15f },
            { "ATTACK", 0.05f }, { "SUSTAIN", 1.0f }, { "RELEASE", 0.6f }, { "CHORUS", 1.0f },
            { "REV_MIX", 0.25f }, { "MA_DEST", 5.0f }, { "MA_AMT", 0.9f }, { "MA_RATE", 1.0f },
            { "MA_LEN", 16.0f }, { "MA_SMOOTH", 0.6f }, { "MA_S1", -0.9f }, { "MA_S2", -0.6f },
            { "MA_S3", -0.2f }, { "MA_S4", 0.3f }, { "MA_S5", 0.8f }, { "MA_S6", 0.4f },
            { "MA_S7", -0.1f }, { "MA_S8", -0.5f }, { "MA_S9", -0.9f }, { "MA_S10", 0.2f },
            { "MA_S11", 0.9f }, { "MA_S12", 0.2f }, { "MA_S13", -0.5f }, { "MA_S14", 0.6f },
            { "MA_S15", -0.3f }, { "MA_S16", 0.0f }, { "MB_DEST", 1.0f }, { "MB_AMT", 0.4f },
            { "MB_RATE", 3.0f }, { "MB_LEN", 4.0f }, { "MB_SMOOTH", 1.0f }, { "MB_S1", -0.5f },
            { "MB_S2", 0.3f }, { "MB_S3", 0.8f }, { "MB_S4", 0.0f }, { "MASTER", -10.5f }
        } },
        { "MOTION", "Cross Mod Bells", { // 68
            { "WAVE1", 4.0f }, { "WAVE2", 4.0f }, { "OSC2_SEMI", 18.0f }, { "O1_OCT", 1.0f },
            { "OSC2LVL", 0.3f }, { "XMOD", 0.45f }, { "CUTOFF", 8000.0f }, { "RESO", 0.0f },
            { "FENV_AMT", 0.0f }, { "ATTACK", 0.004f }, { "DECAY", 2.8f }, { "SUSTAIN", 0.0f },
            { "RELEASE", 1.2f }, { "REV_SIZE", 0.8f }, { "REV_MIX", 0.35f }, { "MA_DEST", 10.0f },
            { "MA_AMT", 0.8f }, { "MA_RATE", 2.0f }, { "MA_LEN", 8.0f }, { "MA_SMOOTH", 0.2f },
            { "MA_S1", 0.8f }, { "MA_S2", 0.1f }, { "MA_S3", 0.5f }, { "MA_S4", 0.0f },
            { "MA_S5", 0.9f }, { "MA_S6", 0.2f }, { "MA_S7", 0.6f }, { "MA_S8", 0.05f },
            { "DRIFT", 0.0f }, { "DLY_FB", 0.4f }, { "DLY_MIX", 0.12f }, { "O1_PAN", 0.2f },
            { "MASTER", -1.5f }
        } },
        { "MOTION", "Ping-Pong Arp", { // 69
            { "WAVE1", 3.0f }, { "WAVE2", 1.0f }, { "PW", 0.48f }, { "OSC2_SEMI", 12.0f },
            { "OSC2LVL", 0.3f }, { "CUTOFF", 2400.0f }, { "RESO", 0.2f }, { "FENV_AMT", 0.2f },
            { "ATTACK", 0.002f }, { "SUSTAIN", 0.9f }, { "RELEASE", 0.3f }, { "DLY_TIME", 1.0f },
            { "DLY_FB", 0.45f }, { "DLY_MIX", 0.3f }, { "REV_MIX", 0.2f }, { "MA_DEST", 3.0f },
            { "MA_AMT", 1.0f }, { "MA_RATE", 1.0f }, { "MA_LEN", 8.0f }, { "MA_SMOOTH", 0.0f },
            { "MA_MODE", 2.0f }, { "MA_S1", 0.0f }, { "MA_S2", 0.1667f }, { "MA_S3", 0.2917f },
            { "MA_S4", 0.5f }, { "MA_S5", 0.6667f }, { "MA_S6", 0.7917f }, { "MA_S7", 1.0f },
            { "MA_S8", 0.5f }, { "MB_DEST", 11.0f }, { "MB_AMT", 1.0f }, { "MB_RATE", 0.0f },
            { "MB_LEN", 2.0f }, { "MB_S1", 0.0f }, { "MB_S2", -0.8f }, { "MASTER", -1.5f }
        } },
        { "MOTION", "One Shot Rise", { // 70
            { "WAVE1", 2.0f }, { "SS_DETUNE", 0.35f }, { "SS_MIX", 0.75f }, { "OSC2LVL", 0.0f },
            { "NOISE", 0.15f }, { "CUTOFF", 250.0f }, { "RESO", 0.45f }, { "FENV_AMT", 0.0f },
            { "ATTACK", 0.05f }, { "SUSTAIN", 1.0f }, { "RELEASE", 1.5f }, { "REV_SIZE", 0.8f },
            { "REV_MIX", 0.35f }, { "DLY_MIX", 0.2f }, { "MA_DEST", 1.0f }, { "MA_AMT", 1.0f },
            { "MA_RATE", 2.0f }, { "MA_LEN", 16.0f }, { "MA_SMOOTH", 1.0f }, { "MA_MODE", 1.0f },
            { "MA_S1", -0.2f }, { "MA_S2", -0.1f }, { "MA_S3", 0.0f }, { "MA_S4", 0.1f },
            { "MA_S5", 0.2f }, { "MA_S6", 0.3f }, { "MA_S7", 0.4f }, { "MA_S8", 0.5f },
            { "MA_S9", 0.6f }, { "MA_S10", 0.7f }, { "MA_S11", 0.8f }, { "MA_S12", 0.85f },
            { "MA_S13", 0.9f }, { "MA_S14", 0.95f }, { "MA_S15", 1.0f }, { "MA_S16", 1.0f },
            { "MB_DEST", 9.0f }, { "MB_AMT", 0.5f }, { "MB_RATE", 3.0f }, { "MB_LEN", 8.0f },
            { "MB_MODE", 1.0f }, { "MB_SMOOTH", 1.0f }, { "MB_S1", 0.0f }, { "MB_S2", 0.15f },
            { "MB_S3", 0.3f }, { "MB_S4", 0.45f }, { "MB_S5", 0.6f }, { "MB_S6", 0.75f },
            { "MB_S7", 0.9f }, { "MB_S8", 1.0f }, { "PH_MIX", 0.3f }, { "MASTER", -1.0f }
        } },
        // ---- CLASSIC WAVES ----
        { "CLASSIC WAVES", "CZ Reso Bass", { // 71
            { "WAVE1", 10.0f }, { "SHAPE1", 0.45f }, { "OSC2LVL", 0.85f }, { "WAVE2", 4.0f },
            { "CUTOFF", 1800.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.2f }, { "F_DECAY", 0.2f },
            { "F_SUSTAIN", 0.3f }, { "ATTACK", 0.001f }, { "DECAY", 0.3f }, { "SUSTAIN", 0.8f },
            { "RELEASE", 0.1f }, { "MA_DEST", 1.0f }, { "MA_AMT", 0.5f }, { "MA_RATE", 0.0f },
            { "MA_LEN", 4.0f }, { "MA_MODE", 1.0f }, { "MA_SMOOTH", 0.5f }, { "MA_S1", 0.6f },
            { "MA_S2", 0.3f }, { "MA_S3", 0.0f }, { "MA_S4", -0.3f }, { "DRIFT", 0.1f },
            { "VELSENS", 0.6f }, { "MASTER", 1.5f }
        } },
        { "CLASSIC WAVES", "CZ Phase Lead", { // 72
            { "WAVE1", 7.0f }, { "SHAPE1", 0.6f }, { "O1_LFO_RATE", 0.5f }, { "O1_LFO_SHP", 0.3f },
            { "WAVE2", 8.0f }, { "SHAPE2", 0.4f }, { "DETUNE", 8.0f }, { "OSC2LVL", 0.5f },
            { "CUTOFF", 6000.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.1f }, { "ATTACK", 0.005f },
            { "SUSTAIN", 0.9f }, { "RELEASE", 0.3f }, { "GLIDE", 0.03f }, { "LFO1_DELAY", 0.4f },
            { "LFO1_PITCH", 0.15f }, { "DLY_MIX", 0.15f }, { "CHORUS", 1.0f }, { "REV_MIX", 0.15f },
            { "MASTER", -3.5f }
        } },
        { "CLASSIC WAVES", "DX Tine Piano", { // 73
            { "WAVE1", 13.0f }, { "SHAPE1", 0.6f }, { "WAVE2", 13.0f }, { "SHAPE2", 0.3f },
            { "DETUNE", 4.0f }, { "OSC2LVL", 0.6f }, { "CUTOFF", 7000.0f }, { "RESO", 0.0f },
            { "FENV_AMT", 0.15f }, { "F_DECAY", 0.6f }, { "ATTACK", 0.001f }, { "DECAY", 3.0f },
            { "SUSTAIN", 0.4f }, { "RELEASE", 0.6f }, { "VELSENS", 0.7f }, { "CHORUS", 1.0f },
            { "REV_MIX", 0.2f }, { "LFO1_RATE", 4.0f }, { "LFO1_AMP", 0.1f }, { "MASTER", -2.5f }
        } },
        { "CLASSIC WAVES", "DX Brass Section", { // 74
            { "WAVE1", 12.0f }, { "SHAPE1", 0.65f }, { "WAVE2", 12.0f }, { "SHAPE2", 0.6f },
            { "DETUNE", 8.0f }, { "OSC2LVL", 0.8f }, { "CUTOFF", 2800.0f }, { "RESO", 0.1f },
            { "FENV_AMT", 0.4f }, { "F_ATTACK", 0.06f }, { "F_DECAY", 0.5f },
            { "F_SUSTAIN", 0.55f }, { "ATTACK", 0.04f }, { "SUSTAIN", 0.9f }, { "RELEASE", 0.3f },
            { "LFO1_DELAY", 0.5f }, { "LFO1_PITCH", 0.1f }, { "REV_MIX", 0.2f }, { "CHORUS", 1.0f },
            { "VELSENS", 0.6f }, { "DRIFT", 0.2f }, { "MASTER", -6.5f }
        } },
        { "CLASSIC WAVES", "PPG Glass Sweep", { // 75
            { "WAVE1", 14.0f }, { "SHAPE1", 0.1f }, { "O1_LFO_SHAPE", 1.0f },
            { "O1_LFO_RATE", 0.15f }, { "O1_LFO_SHP", 0.9f }, { "WAVE2", 14.0f },
            { "SHAPE2", 0.6f }, { "DETUNE", 10.0f }, { "OSC2LVL", 0.5f }, { "CUTOFF", 3000.0f },
            { "RESO", 0.35f }, { "FENV_AMT", 0.3f }, { "F_ATTACK", 1.5f }, { "F_DECAY", 2.0f },
            { "ATTACK", 0.3f }, { "SUSTAIN", 1.0f }, { "RELEASE", 1.5f }, { "DLY_MIX", 0.15f },
            { "REV_MIX", 0.35f }, { "O2_LFO_RATE", 0.11f }, { "O2_LFO_SHP", 0.6f },
            { "O1_PAN", 0.15f }, { "MASTER", -6.5f }
        } },
        { "CLASSIC WAVES", "Juno Pulse Strings", { // 76
            { "WAVE1", 6.0f }, { "SHAPE1", 0.0f }, { "PWM", 0.25f }, { "LFO2_RATE", 0.6f },
            { "OSC2LVL", 0.0f }, { "SUB", 0.2f }, { "CUTOFF", 5000.0f }, { "RESO", 0.1f },
            { "FENV_AMT", 0.1f }, { "ATTACK", 0.3f }, { "SUSTAIN", 1.0f }, { "RELEASE", 0.9f },
            { "CHORUS", 2.0f }, { "REV_MIX", 0.25f }, { "DRIFT", 0.4f }, { "VELSENS", 0.3f },
            { "MASTER", -1.0f }
        } },
        { "CLASSIC WAVES", "Shark Tooth Lead", { // 77
            { "WAVE1", 5.0f }, { "SHAPE1", 0.7f }, { "O1_LFO_SHP", 0.2f }, { "WAVE2", 5.0f },
            { "SHAPE2", 0.3f }, { "DETUNE", 10.0f }, { "OSC2LVL", 0.7f }, { "CUTOFF", 3000.0f },
            { "RESO", 0.3f }, { "DRIVE", 2.0f }, { "FENV_AMT", 0.3f }, { "F_DECAY", 0.5f },
            { "F_SUSTAIN", 0.4f }, { "ATTACK", 0.003f }, { "SUSTAIN", 0.9f }, { "RELEASE", 0.25f },
            { "GLIDE", 0.05f }, { "DLY_MIX", 0.15f }, { "LFO1_DELAY", 0.4f },
            { "LFO1_PITCH", 0.15f }, { "MASTER", 0.0f }
        } },
        { "CLASSIC WAVES", "Drawbar Organ", { // 78
            { "WAVE1", 15.0f }, { "SHAPE1", 0.2f }, { "WAVE2", 15.0f }, { "SHAPE2", 0.8f },
            { "OSC2_SEMI", 12.0f }, { "DETUNE", 1.0f }, { "OSC2LVL", 0.35f },
            { "CUTOFF", 10000.0f }, { "RESO", 0.0f }, { "FENV_AMT", 0.0f }, { "ATTACK", 0.002f },
            { "DECAY", 0.1f }, { "SUSTAIN", 1.0f }, { "RELEASE", 0.05f }, { "VELSENS", 0.0f },
            { "LFO1_RATE", 6.5f }, { "LFO1_AMP", 0.1f }, { "DIRT_FUZZ", 0.1f }, { "CHORUS", 3.0f },
            { "KEYTRK", 0.0f }, { "MASTER", -3.5f }
        } },
        { "CLASSIC WAVES", "Vox Choir", { // 79
            { "WAVE1", 16.0f }, { "SHAPE1", 0.1f }, { "O1_LFO_RATE", 0.25f },
            { "O1_LFO_SHP", 0.15f }, { "WAVE2", 16.0f }, { "SHAPE2", 0.6f }, { "DETUNE", -9.0f },
            { "OSC2LVL", 0.7f }, { "O3_ON", 1.0f }, { "O3_WAVE", 16.0f }, { "O3_SHAPE", 0.35f },
            { "O3_OCT", 1.0f }, { "O3_LVL", 0.4f }, { "CUTOFF", 120.0f }, { "RESO", 0.05f },
            { "FENV_AMT", 0.0f }, { "ATTACK", 0.4f }, { "SUSTAIN", 1.0f }, { "RELEASE", 1.2f },
            { "LFO1_RATE", 5.2f }, { "LFO1_PITCH", 0.08f }, { "CHORUS", 3.0f }, { "REV_MIX", 0.4f },
            { "O1_PAN", 0.15f }, { "O2_LFO_RATE", 0.19f }, { "O2_LFO_SHP", 0.2f },
            { "FLT_MODE", 3.0f }, { "MASTER", -1.5f }
        } },
        { "CLASSIC WAVES", "NES Chip Bass", { // 80
            { "WAVE1", 17.0f }, { "SHAPE1", 0.5f }, { "OSC2LVL", 0.0f }, { "CUTOFF", 18000.0f },
            { "RESO", 0.0f }, { "FENV_AMT", 0.0f }, { "KEYTRK", 0.0f }, { "ATTACK", 0.001f },
            { "DECAY", 0.1f }, { "SUSTAIN", 1.0f }, { "RELEASE", 0.03f }, { "VELSENS", 0.0f },
            { "DRIFT", 0.0f }, { "GLIDE", 0.02f }, { "MASTER", 0.0f }
        } },
        // ---- FX ----
        { "FX", "Desert Wind", { // 81
            { "NOISE", 1.0f }, { "NOISE_TYPE", 1.0f }, { "OSC1LVL", 0.0f }, { "OSC2LVL", 0.0f },
            { "FLT_MODE", 4.0f }, { "CUTOFF", 2500.0f }, { "RESO", 0.7f }, { "FENV_AMT", 0.0f },
            { "KEYTRK", 0.3f }, { "LFO1_RATE", 0.2f }, { "LFO1_FILTER", 0.3f }, { "ATTACK", 1.0f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 2.5f }, { "PH_RATE", 0.07f }, { "PH_MIX", 0.3f },
            { "REV_SIZE", 0.9f }, { "REV_MIX", 0.5f }, { "NOISE_COLOR", -0.3f }, { "CHORUS", 2.0f },
            { "MASTER", 0.5f }
        } },
        { "FX", "Ocean Waves", { // 82
            { "NOISE", 1.0f }, { "NOISE_TYPE", 1.0f }, { "OSC1LVL", 0.0f }, { "OSC2LVL", 0.0f },
            { "CUTOFF", 90.0f }, { "FENV_AMT", 0.0f }, { "LFO1_RATE", 0.12f },
            { "LFO1_AMP", 0.6f }, { "LFO1_FILTER", 0.25f }, { "ATTACK", 1.5f }, { "SUSTAIN", 1.0f },
            { "RELEASE", 3.0f }, { "CHORUS", 2.0f }, { "REV_SIZE", 0.95f }, { "REV_MIX", 0.5f },
            { "NOISE_COLOR", -0.8f }, { "PH_MIX", 0.2f }, { "FLT_MODE", 3.0f }, { "MASTER", -6.0f }
        } },
        { "FX", "Laser Zap", { // 83
            { "OSC1LVL", 0.0f }, { "WAVE2", 0.0f }, { "OSC2_SEMI", 12.0f }, { "OSC2LVL", 1.0f },
            { "PENV", 36.0f }, { "CUTOFF", 3000.0f }, { "RESO", 0.5f }, { "FENV_AMT", 0.3f },
            { "F_ATTACK", 0.001f }, { "F_DECAY", 0.25f }, { "F_SUSTAIN", 0.0f },
            { "ATTACK", 0.001f }, { "DECAY", 0.3f }, { "SUSTAIN", 0.0f }, { "RELEASE", 0.2f },
            { "LFO1_RATE", 12.0f }, { "LFO1_PITCH", 0.5f }, { "DLY_TIME", 3.0f },
            { "DLY_FB", 0.55f }, { "DLY_MIX", 0.4f }, { "MASTER", 6.0f }
        } },
        { "FX", "Sci-Fi Siren", { // 84
            { "WAVE1", 1.0f }, { "OSC2LVL", 0.0f }, { "CUTOFF", 3000.0f }, { "RESO", 0.3f },
            { "FENV_AMT", 0.0f }, { "ATTACK", 0.05f }, { "SUSTAIN", 1.0f }, { "RELEASE", 0.5f },
            { "LFO1_SHAPE", 1.0f }, { "LFO1_RATE", 0.8f }, { "LFO1_PITCH", 7.0f },
            { "DLY_TIME", 0.0f }, { "DLY_FB", 0.4f }, { "DLY_MIX", 0.25f }, { "REV_MIX", 0.3f },
            { "PH_MIX", 0.3f }, { "CHORUS", 1.0f }, { "MASTER", -1.0f }
        } },
        { "FX", "Robot Talk", { // 85
            { "WAVE1", 16.0f }, { "SHAPE1", 0.4f }, { "O1_LFO_SHAPE", 4.0f },
            { "O1_LFO_RATE", 8.0f }, { "O1_LFO_SHP", 1.0f }, { "WAVE2", 4.0f },
            { "OSC2_SEMI", 7.0f }, { "OSC2LVL", 0.3f }, { "RING", 0.6f }, { "CUTOFF", 3500.0f },
            { "RESO", 0.3f }, { "FENV_AMT", 0.0f }, { "ATTACK", 0.01f }, { "SUSTAIN", 1.0f },
            { "RELEASE", 0.2f }, { "DIRT_BITS", 8.0f }, { "DIRT_RATE", 12000.0f },
            { "MA_DEST", 3.0f }, { "MA_AMT", 0.5f }, { "MA_RATE", 1.0f }, { "MA_LEN", 8.0f },
            { "MA_S1", 0.0f }, { "MA_S2", 0.25f }, { "MA_S3", -0.1667f }, { "MA_S4", 0.0833f },
            { "MA_S5", 0.4167f }, { "MA_S7", -0.25f }, { "MA_S8", 0.1667f }, { "DIRT_MIX", 0.75f },
            { "MASTER", 6.0f }
        } },
        { "FX", "Rising Noise", { // 86
            { "NOISE", 1.0f }, { "OSC1LVL", 0.0f }, { "OSC2LVL", 0.0f }, { "CUTOFF", 300.0f },
            { "RESO", 0.5f }, { "FENV_AMT", 0.8f }, { "F_ATTACK", 2.0f }, { "F_SUSTAIN", 1.0f },
            { "ATTACK", 0.6f }, { "SUSTAIN", 1.0f }, { "RELEASE", 1.5f }, { "PH_MIX", 0.3f },
            { "REV_MIX", 0.4f }, { "NOISE_COLOR", 0.3f }, { "F_RELEASE", 1.5f }, { "DLY_FB", 0.5f },
            { "DLY_MIX", 0.2f }, { "MASTER", 0.0f }
        } },
        { "FX", "Alarm", { // 87
            { "WAVE1", 1.0f }, { "WAVE2", 1.0f }, { "OSC2_SEMI", 12.0f }, { "DETUNE", 0.0f },
            { "OSC2LVL", 0.5f }, { "CUTOFF", 4000.0f }, { "RESO", 0.2f }, { "FENV_AMT", 0.0f },
            { "ATTACK", 0.005f }, { "SUSTAIN", 1.0f }, { "RELEASE", 0.1f }, { "LFO1_SHAPE", 3.0f },
            { "LFO1_RATE", 2.0f }, { "LFO1_PITCH", 2.5f }, { "DIRT_FUZZ", 0.2f },
            { "REV_MIX", 0.15f }, { "MASTER", -3.0f }
        } },
    };
}
