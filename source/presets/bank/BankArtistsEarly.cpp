/*
 * Builds, in one brace-initialised vector, the factory presets numbered 120 to 146, under three
 * categories. Each entry gives a category path, a display name and a list of parameter ID and
 * float value pairs. The pairs follow no fixed order, and each preset lists only the IDs it sets,
 * so lists differ in length. The section comments and the trailing numbers only help readers. The
 * code reads only the category string written in each entry, so moving or renaming a category
 * means editing that string in every entry that uses it.
 */
#include "presets/bank/FactoryBankGroups.h"

// Entries 120 to 146 of the factory bank, in program order.
std::vector<FactoryPreset> makeArtistSoundsEarly()
{
    // The vector keeps the order written here, so a preset's index is its program number less 120.
    // For example, "Blade Brass" (120) is at index 0 and "Crystal Lake" (146) at index 26, which
    // gives 27 entries: 10 in Cinematic 80s, 10 in French Space Pop and 7 in Cosmic 70s. Inserting
    // or removing an entry shifts the index of every entry after it, and the numbers in the
    // trailing comments then no longer match. "Laser Harp" lists MA_S1 to MA_S48 and MB_S1 to
    // MB_S12, which match its MA_LEN of 48 and MB_LEN of 12.
    return {
        // ---- ARTISTS/Cinematic 80s ----
        { "ARTISTS/Cinematic 80s", "Blade Brass", { // 120
            { "RIBBON_RANGE", 0.0f }, { "WAVE1", 0.0f }, { "WAVE2", 0.0f }, { "DETUNE", 9.0f },
            { "OSC2LVL", 0.8f }, { "CUTOFF", 500.0f }, { "RESO", 0.15f }, { "FENV_AMT", 0.5f },
            { "F_ATTACK", 0.18f }, { "F_DECAY", 1.2f }, { "F_SUSTAIN", 0.45f }, { "ATTACK", 0.08f },
            { "DECAY", 1.0f }, { "SUSTAIN", 0.85f }, { "RELEASE", 0.9f }, { "VELSENS", 0.7f },
            { "LFO1_RATE", 5.5f }, { "LFO1_DELAY", 0.6f }, { "LFO1_PITCH", 0.12f },
            { "CHORUS", 1.0f }, { "REV_SIZE", 0.85f }, { "REV_MIX", 0.35f }, { "MASTER", -4.5f }
        } },
        { "ARTISTS/Cinematic 80s", "Rain Tears Pad", { // 121
            { "WAVE1", 0.0f }, { "DRIFT", 0.5f }, { "VELSENS", 0.6f }, { "F_SUSTAIN", 0.6f },
            { "WAVE2", 0.0f }, { "DETUNE", -8.0f }, { "OSC2LVL", 0.4f }, { "CUTOFF", 1100.0f },
            { "RESO", 0.2f }, { "FENV_AMT", 0.2f }, { "F_ATTACK", 1.5f }, { "F_DECAY", 2.5f },
            { "ATTACK", 1.0f }, { "SUSTAIN", 1.0f }, { "RELEASE", 3.0f }, { "CHORUS", 2.0f },
            { "DLY_TIME", 0.0f }, { "DLY_FB", 0.45f }, { "DLY_MIX", 0.2f }, { "REV_SIZE", 0.95f },
            { "REV_MIX", 0.5f }, { "OSC1LVL", 0.6f }, { "LFO1_RATE", 5.0f }, { "LFO1_DELAY", 1.0f },
            { "LFO1_PITCH", 0.05f }, { "O1_PAN", 0.15f }, { "MASTER", -3.5f }
        } },
        { "ARTISTS/Cinematic 80s", "Olympic Piano Brass", { // 122
            { "WAVE1", 0.0f }, { "WAVE2", 12.0f }, { "SHAPE2", 0.5f }, { "OSC2LVL", 0.6f },
            { "O3_ON", 1.0f }, { "O3_WAVE", 13.0f }, { "O3_OCT", 1.0f }, { "O3_LVL", 0.4f },
            { "CUTOFF", 1200.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.45f }, { "F_ATTACK", 0.005f },
            { "F_DECAY", 0.9f }, { "F_SUSTAIN", 0.35f }, { "ATTACK", 0.003f }, { "DECAY", 1.2f },
            { "SUSTAIN", 0.55f }, { "RELEASE", 0.7f }, { "VELSENS", 0.7f }, { "CHORUS", 1.0f },
            { "DLY_MIX", 0.1f }, { "REV_SIZE", 0.8f }, { "REV_MIX", 0.3f }, { "MASTER", -2.0f }
        } },
        { "ARTISTS/Cinematic 80s", "Green Memories", { // 123
            { "WAVE1", 3.0f }, { "WAVE2", 4.0f }, { "O2_OCT", 1.0f }, { "OSC2LVL", 0.4f },
            { "CUTOFF", 2200.0f }, { "FENV_AMT", 0.2f }, { "F_DECAY", 1.5f }, { "ATTACK", 0.005f },
            { "DECAY", 2.5f }, { "SUSTAIN", 0.35f }, { "RELEASE", 1.2f }, { "LFO1_RATE", 4.8f },
            { "LFO1_DELAY", 0.8f }, { "LFO1_PITCH", 0.06f }, { "CHORUS", 1.0f },
            { "DLY_TIME", 0.0f }, { "DLY_FB", 0.4f }, { "DLY_MIX", 0.25f }, { "REV_SIZE", 0.85f },
            { "REV_MIX", 0.4f }, { "MASTER", 0.5f }
        } },
        { "ARTISTS/Cinematic 80s", "Conquest Brass", { // 124
            { "WAVE1", 0.0f }, { "WAVE2", 0.0f }, { "OSC2_SEMI", -12.0f }, { "OSC2LVL", 0.5f },
            { "DETUNE", 5.0f }, { "O3_ON", 1.0f }, { "O3_LVL", 0.3f }, { "O3_FINE", -9.0f },
            { "CUTOFF", 600.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.45f }, { "F_ATTACK", 0.6f },
            { "F_DECAY", 2.0f }, { "F_SUSTAIN", 0.5f }, { "ATTACK", 0.35f }, { "SUSTAIN", 1.0f },
            { "RELEASE", 1.6f }, { "CHORUS", 1.0f }, { "REV_SIZE", 0.92f }, { "REV_MIX", 0.45f },
            { "O3_SEMI", 7.0f }, { "MASTER", -8.0f }
        } },
        { "ARTISTS/Cinematic 80s", "Ribbon Soft Lead", { // 125
            { "RIBBON_RANGE", 0.0f }, { "WAVE1", 3.0f }, { "OSC2_SEMI", 12.0f },
            { "OSC2LVL", 0.35f }, { "CUTOFF", 1800.0f }, { "RESO", 0.15f }, { "FENV_AMT", 0.2f },
            { "F_DECAY", 0.8f }, { "ATTACK", 0.04f }, { "SUSTAIN", 0.9f }, { "RELEASE", 0.6f },
            { "GLIDE", 0.12f }, { "LFO1_RATE", 5.2f }, { "LFO1_DELAY", 0.5f },
            { "LFO1_PITCH", 0.15f }, { "DLY_MIX", 0.25f }, { "REV_MIX", 0.3f },
            { "MW_DEPTH", 0.6f }, { "VELSENS", 0.6f }, { "F_SUSTAIN", 0.5f }, { "O1_PAN", 0.12f },
            { "MASTER", -0.5f }
        } },
        { "ARTISTS/Cinematic 80s", "Heaven Choir", { // 126
            { "WAVE1", 16.0f }, { "SHAPE1", 0.55f }, { "O1_LFO_RATE", 0.3f },
            { "O1_LFO_SHP", 0.15f }, { "WAVE2", 16.0f }, { "SHAPE2", 0.7f }, { "DETUNE", 10.0f },
            { "OSC2LVL", 0.5f }, { "CUTOFF", 110.0f }, { "FENV_AMT", 0.05f }, { "ATTACK", 0.7f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 2.2f }, { "LFO1_RATE", 4.5f },
            { "LFO1_PITCH", 0.07f }, { "CHORUS", 2.0f }, { "REV_SIZE", 0.95f }, { "REV_MIX", 0.5f },
            { "OSC1LVL", 0.6f }, { "FLT_MODE", 3.0f }, { "MASTER", 0.0f }
        } },
        { "ARTISTS/Cinematic 80s", "Antarctic Bells", { // 127
            { "WAVE1", 4.0f }, { "WAVE2", 4.0f }, { "OSC2_SEMI", 14.0f }, { "DETUNE", 37.0f },
            { "RING", 0.5f }, { "O3_ON", 1.0f }, { "O3_WAVE", 4.0f }, { "O3_OCT", 2.0f },
            { "O3_LVL", 0.2f }, { "CUTOFF", 6000.0f }, { "FENV_AMT", 0.0f }, { "ATTACK", 0.002f },
            { "DECAY", 3.0f }, { "SUSTAIN", 0.0f }, { "RELEASE", 2.5f }, { "VELSENS", 0.6f },
            { "CHORUS", 1.0f }, { "DLY_TIME", 0.0f }, { "DLY_FB", 0.5f }, { "DLY_MIX", 0.25f },
            { "REV_SIZE", 0.95f }, { "REV_MIX", 0.45f }, { "O3_FINE", 13.0f }, { "O1_PAN", -0.3f },
            { "MASTER", 3.1f }
        } },
        { "ARTISTS/Cinematic 80s", "Space Station", { // 128
            { "WAVE1", 14.0f }, { "SHAPE1", 0.6f }, { "WAVE2", 4.0f }, { "OSC2_SEMI", 7.0f },
            { "RING", 0.3f }, { "NOISE", 0.15f }, { "NOISE_TYPE", 3.0f }, { "CUTOFF", 900.0f },
            { "RESO", 0.5f }, { "FENV_AMT", 0.1f }, { "ATTACK", 1.2f }, { "SUSTAIN", 1.0f },
            { "RELEASE", 3.0f }, { "LFO1_RATE", 0.08f }, { "LFO1_FILTER", 0.3f },
            { "MA_DEST", 8.0f }, { "MA_AMT", 0.6f }, { "MA_RATE", 3.0f }, { "MA_LEN", 8.0f },
            { "MA_SMOOTH", 0.6f }, { "MA_S1", 0.5f }, { "MA_S2", -0.3f }, { "MA_S3", 0.2f },
            { "MA_S4", -0.3f }, { "MA_S5", 0.9f }, { "MA_S6", -0.3f }, { "MA_S7", 0.0f },
            { "MA_S8", -0.3f }, { "PH_MIX", 0.5f }, { "PH_RATE", 0.1f }, { "REV_SIZE", 0.9f },
            { "REV_MIX", 0.45f }, { "MASTER", -0.5f }
        } },
        { "ARTISTS/Cinematic 80s", "Bladerunner Sweep", { // 129
            { "WAVE1", 0.0f }, { "WAVE2", 0.0f }, { "DETUNE", 12.0f }, { "OSC2LVL", 0.9f },
            { "CUTOFF", 250.0f }, { "RESO", 0.45f }, { "FENV_AMT", 0.6f }, { "F_ATTACK", 3.5f },
            { "F_DECAY", 4.0f }, { "F_SUSTAIN", 0.6f }, { "ATTACK", 0.6f }, { "SUSTAIN", 1.0f },
            { "RELEASE", 3.0f }, { "CHORUS", 1.0f }, { "DLY_MIX", 0.15f }, { "REV_SIZE", 0.95f },
            { "REV_MIX", 0.5f }, { "LFO1_RATE", 4.5f }, { "LFO1_DELAY", 1.2f },
            { "LFO1_PITCH", 0.1f }, { "MASTER", -9.0f }
        } },
        // ---- ARTISTS/French Space Pop ----
        { "ARTISTS/French Space Pop", "Oxygen Strings", { // 130
            { "WAVE1", 0.0f }, { "WAVE2", 0.0f }, { "DETUNE", -7.0f }, { "OSC2LVL", 0.8f },
            { "O2_OCT", 1.0f }, { "CUTOFF", 3000.0f }, { "FLT_MODE", 1.0f }, { "RESO", 0.05f },
            { "FENV_AMT", 0.0f }, { "KEYTRK", 0.7f }, { "ATTACK", 0.35f }, { "SUSTAIN", 1.0f },
            { "RELEASE", 1.2f }, { "CHORUS", 3.0f }, { "PH_MIX", 0.5f }, { "PH_RATE", 0.18f },
            { "REV_MIX", 0.3f }, { "O3_ON", 1.0f }, { "O3_OCT", -1.0f }, { "O3_LVL", 0.5f },
            { "O3_FINE", 5.0f }, { "PH_FEEDBACK", 0.3f }, { "O1_PAN", 0.1f }, { "MASTER", -5.0f }
        } },
        { "ARTISTS/French Space Pop", "Oxygen Lead", { // 131
            { "WAVE1", 1.0f }, { "WAVE2", 3.0f }, { "OSC2_SEMI", 12.0f }, { "OSC2LVL", 0.4f },
            { "CUTOFF", 2200.0f }, { "RESO", 0.2f }, { "FENV_AMT", 0.2f }, { "ATTACK", 0.03f },
            { "SUSTAIN", 0.9f }, { "RELEASE", 0.5f }, { "GLIDE", 0.08f }, { "LFO1_RATE", 5.5f },
            { "LFO1_DELAY", 0.3f }, { "LFO1_PITCH", 0.2f }, { "DLY_TIME", 1.0f },
            { "DLY_FB", 0.55f }, { "DLY_MIX", 0.35f }, { "REV_MIX", 0.35f }, { "PH_MIX", 0.3f },
            { "PH_RATE", 0.15f }, { "O1_PAN", 0.1f }, { "MASTER", -1.5f }
        } },
        { "ARTISTS/French Space Pop", "Oxygen Wind", { // 132
            { "OSC1LVL", 0.0f }, { "OSC2LVL", 0.0f }, { "NOISE", 1.0f }, { "FLT_MODE", 4.0f },
            { "CUTOFF", 900.0f }, { "RESO", 0.7f }, { "KEYTRK", 0.0f }, { "LFO1_SHAPE", 1.0f },
            { "LFO1_RATE", 0.18f }, { "LFO1_FILTER", 0.6f }, { "FENV_AMT", 0.3f },
            { "F_ATTACK", 2.5f }, { "F_DECAY", 3.0f }, { "ATTACK", 1.5f }, { "SUSTAIN", 1.0f },
            { "RELEASE", 3.5f }, { "PH_MIX", 0.4f }, { "REV_SIZE", 0.9f }, { "REV_MIX", 0.5f },
            { "NOISE_COLOR", 0.2f }, { "MASTER", -7.0f }
        } },
        { "ARTISTS/French Space Pop", "Equinox Sequence", { // 133
            { "ARP_ON", 1.0f }, { "ARP_OCT", 2.0f }, { "ARP_GATE", 0.5f }, { "ARP_P1", 2.0f },
            { "ARP_P4", 0.0f }, { "ARP_P7", 2.0f }, { "ARP_P11", 2.0f }, { "WAVE1", 0.0f },
            { "WAVE2", 1.0f }, { "OSC2_SEMI", 12.0f }, { "OSC2LVL", 0.5f }, { "CUTOFF", 600.0f },
            { "RESO", 0.55f }, { "FENV_AMT", 0.5f }, { "F_DECAY", 0.18f }, { "F_SUSTAIN", 0.0f },
            { "DECAY", 0.35f }, { "SUSTAIN", 0.5f }, { "RELEASE", 0.15f }, { "DLY_TIME", 1.0f },
            { "DLY_FB", 0.4f }, { "DLY_MIX", 0.25f }, { "PH_MIX", 0.3f }, { "MASTER", 5.0f }
        } },
        { "ARTISTS/French Space Pop", "Magnetic Lead", { // 134
            { "WAVE1", 1.0f }, { "WAVE2", 1.0f }, { "DETUNE", 14.0f }, { "CUTOFF", 1600.0f },
            { "RESO", 0.4f }, { "FENV_AMT", 0.35f }, { "F_DECAY", 0.5f }, { "F_SUSTAIN", 0.5f },
            { "ATTACK", 0.01f }, { "SUSTAIN", 0.85f }, { "RELEASE", 0.5f }, { "GLIDE", 0.06f },
            { "LFO1_SHAPE", 1.0f }, { "LFO1_RATE", 6.0f }, { "LFO1_PITCH", 0.25f },
            { "CHORUS", 1.0f }, { "DLY_TIME", 2.0f }, { "DLY_FB", 0.5f }, { "DLY_MIX", 0.3f },
            { "REV_MIX", 0.3f }, { "O1_PAN", 0.15f }, { "MASTER", -4.0f }
        } },
        { "ARTISTS/French Space Pop", "Laser Harp", { // 135
            { "ARP_ON", 0.0f }, { "UNI_ON", 1.0f }, { "UNI_VOICES", 3.0f }, { "UNI_DETUNE", 0.3f },
            { "UNI_SPREAD", 0.8f }, { "WAVE1", 0.0f }, { "CUTOFF", 1500.0f }, { "RESO", 0.35f },
            { "FENV_AMT", 0.45f }, { "F_DECAY", 0.9f }, { "F_SUSTAIN", 0.2f }, { "DECAY", 2.5f },
            { "SUSTAIN", 0.5f }, { "RELEASE", 2.5f }, { "ATTACK", 0.002f }, { "F_ATTACK", 0.001f },
            { "F_RELEASE", 1.5f }, { "KEYTRK", 0.5f }, { "DRIVE", 1.2f }, { "OSC1LVL", 0.8f },
            { "O1_PAN", 0.15f }, { "SUB", 0.0f }, { "WAVE2", 1.0f }, { "O2_PW", 0.2f },
            { "OSC2_SEMI", 12.0f }, { "OSC2LVL", 0.5f }, { "O2_ROUTE", 0.0f },
            { "O2_FLT_MODE", 3.0f }, { "O2_CUTOFF", 3500.0f }, { "O2_ATTACK", 0.002f },
            { "O2_DECAY", 1.2f }, { "O2_SUSTAIN", 0.2f }, { "O2_RELEASE", 1.8f },
            { "DETUNE", 6.0f }, { "O2_PAN", 0.75f }, { "O2_RESO", 0.3f }, { "O2_FENV_AMT", 0.45f },
            { "O2_F_DECAY", 0.9f }, { "O2_F_SUSTAIN", 0.2f }, { "O3_ON", 1.0f },
            { "O3_WAVE", 4.0f }, { "O3_OCT", -1.0f }, { "O3_LVL", 0.45f }, { "O3_ROUTE", 0.0f },
            { "O3_CUTOFF", 2000.0f }, { "O3_SUSTAIN", 0.8f }, { "O3_RELEASE", 3.0f },
            { "O3_FINE", -7.0f }, { "O3_PAN", 0.45f }, { "O3_FLT_MODE", 0.0f },
            { "O3_RESO", 0.25f }, { "O3_FENV_AMT", 0.3f }, { "O3_ATTACK", 0.004f },
            { "O3_DECAY", 2.5f }, { "MA_DEST", 1.0f }, { "MA_AMT", 0.5f }, { "MA_RATE", 1.0f },
            { "MA_LEN", 48.0f }, { "MA_SMOOTH", 0.5f }, { "MA_MODE", 0.0f }, { "MA_S1", -0.6f },
            { "MA_S2", -0.5f }, { "MA_S3", -0.4f }, { "MA_S4", -0.3f }, { "MA_S5", -0.2f },
            { "MA_S6", -0.1f }, { "MA_S7", 0.0f }, { "MA_S8", 0.1f }, { "MA_S9", 0.2f },
            { "MA_S10", 0.3f }, { "MA_S11", 0.4f }, { "MA_S12", 0.5f }, { "MA_S13", 0.6f },
            { "MA_S14", 0.7f }, { "MA_S15", 0.8f }, { "MA_S16", 0.9f }, { "MA_S17", 0.9f },
            { "MA_S18", 0.7f }, { "MA_S19", 0.5f }, { "MA_S20", 0.3f }, { "MA_S21", 0.1f },
            { "MA_S22", -0.1f }, { "MA_S23", -0.3f }, { "MA_S24", -0.5f }, { "MA_S25", -0.6f },
            { "MA_S26", -0.4f }, { "MA_S27", -0.2f }, { "MA_S28", 0.0f }, { "MA_S29", 0.2f },
            { "MA_S30", 0.0f }, { "MA_S31", -0.2f }, { "MA_S32", -0.4f }, { "MA_S33", 0.6f },
            { "MA_S34", -0.4f }, { "MA_S35", 0.5f }, { "MA_S36", -0.3f }, { "MA_S37", 0.4f },
            { "MA_S38", -0.2f }, { "MA_S39", 0.3f }, { "MA_S40", -0.1f }, { "MA_S41", 0.6f },
            { "MA_S42", -0.4f }, { "MA_S43", 0.5f }, { "MA_S44", -0.3f }, { "MA_S45", 0.4f },
            { "MA_S46", -0.2f }, { "MA_S47", 0.3f }, { "MA_S48", -0.1f }, { "MB_DEST", 5.0f },
            { "MB_AMT", 0.6f }, { "MB_RATE", 0.0f }, { "MB_LEN", 12.0f }, { "MB_SMOOTH", 1.0f },
            { "MB_MODE", 0.0f }, { "MB_S1", 0.0f }, { "MB_S2", 0.5f }, { "MB_S3", 0.9f },
            { "MB_S4", 1.0f }, { "MB_S5", 0.7f }, { "MB_S6", 0.3f }, { "MB_S7", -0.2f },
            { "MB_S8", -0.6f }, { "MB_S9", -0.9f }, { "MB_S10", -1.0f }, { "MB_S11", -0.7f },
            { "MB_S12", -0.3f }, { "ARP_MODE", 6.0f }, { "ARP_RATE", 1.0f }, { "ARP_OCT", 2.0f },
            { "ARP_GATE", 1.2f }, { "ARP_P1", 2.0f }, { "ARP_P2", 1.0f }, { "ARP_P3", 1.0f },
            { "ARP_P4", 3.0f }, { "ARP_P5", 2.0f }, { "ARP_P6", 1.0f }, { "ARP_P7", 0.0f },
            { "ARP_P8", 1.0f }, { "ARP_P9", 2.0f }, { "ARP_P10", 1.0f }, { "ARP_P11", 1.0f },
            { "ARP_P12", 3.0f }, { "ARP_P13", 2.0f }, { "ARP_P14", 0.0f }, { "ARP_P15", 1.0f },
            { "ARP_P16", 1.0f }, { "ARP_SOURCE", 0.0f }, { "ARP_TRANSPOSE", 0.0f },
            { "ARP_ACCENT", 0.6f }, { "ARP_SWING", 50.0f }, { "ARP_PROB", 1.0f },
            { "ARP_LEN", 16.0f }, { "ARP_HUM_VEL", 0.1f }, { "ARP_HUM_TIME", 0.05f },
            { "CHORUS", 1.0f }, { "DLY_TIME", 1.0f }, { "DLY_FB", 0.55f }, { "DLY_MIX", 0.25f },
            { "REV_SIZE", 0.9f }, { "REV_MIX", 0.45f }, { "VELSENS", 0.7f }, { "LFO1_RATE", 5.5f },
            { "LFO1_DELAY", 0.6f }, { "LFO1_PITCH", 0.08f }, { "MW_DEPTH", 0.3f },
            { "GLIDE", 0.0f }, { "DRIFT", 0.15f }, { "MASTER", 0.5f }
        } },
        { "ARTISTS/French Space Pop", "Zoo Voices", { // 136
            { "WAVE1", 16.0f }, { "SHAPE1", 0.4f }, { "O1_LFO_SHAPE", 0.0f },
            { "O1_LFO_RATE", 3.0f }, { "O1_LFO_SHP", 0.8f }, { "WAVE2", 16.0f }, { "SHAPE2", 0.8f },
            { "OSC2_SEMI", 12.0f }, { "OSC2LVL", 0.4f }, { "O2_LFO_SHAPE", 0.0f },
            { "O2_LFO_RATE", 0.4f }, { "O2_LFO_SHP", 0.6f }, { "CUTOFF", 120.0f },
            { "RESO", 0.05f }, { "FENV_AMT", 0.15f }, { "ATTACK", 0.05f }, { "SUSTAIN", 0.9f },
            { "RELEASE", 0.8f }, { "GLIDE", 0.1f }, { "LFO1_PITCH", 0.1f }, { "DLY_MIX", 0.2f },
            { "REV_MIX", 0.35f }, { "FLT_MODE", 3.0f }, { "MASTER", -1.5f }
        } },
        { "ARTISTS/French Space Pop", "Rendezvous Theme", { // 137
            { "WAVE1", 4.0f }, { "OSC1LVL", 0.6f }, { "OSC2_SEMI", 12.0f }, { "DETUNE", 0.0f },
            { "OSC2LVL", 0.9f }, { "CUTOFF", 3200.0f }, { "RESO", 0.2f }, { "FENV_AMT", 0.25f },
            { "ATTACK", 0.02f }, { "SUSTAIN", 0.9f }, { "RELEASE", 0.6f }, { "GLIDE", 0.06f },
            { "LFO1_DELAY", 0.3f }, { "LFO1_PITCH", 0.3f }, { "PH_MIX", 0.5f }, { "PH_FEEDBACK", 0.6f },
            { "DLY_TIME", 4.0f }, { "DLY_FB", 0.45f }, { "DLY_MIX", 0.3f }, { "REV_SIZE", 0.85f },
            { "REV_MIX", 0.35f }, { "MASTER", -6.5f }
        } },
        { "ARTISTS/French Space Pop", "Chronology Pulse", { // 138
            { "ARP_ON", 1.0f }, { "ARP_RUN", 9.0f }, { "ARP_GATE", 0.3f }, { "ARP_P1", 2.0f },
            { "ARP_P9", 2.0f }, { "WAVE1", 1.0f }, { "PWM", 0.2f }, { "OSC2LVL", 0.3f },
            { "OSC2_SEMI", -12.0f }, { "CUTOFF", 1400.0f }, { "RESO", 0.3f }, { "FENV_AMT", 0.4f },
            { "F_DECAY", 0.12f }, { "DECAY", 0.15f }, { "SUSTAIN", 0.2f }, { "RELEASE", 0.1f },
            { "DLY_TIME", 1.0f }, { "DLY_FB", 0.35f }, { "DLY_MIX", 0.25f }, { "PH_MIX", 0.35f },
            { "PH_RATE", 0.2f }, { "ARP_OCT", 2.0f }, { "MASTER", 4.0f }
        } },
        { "ARTISTS/French Space Pop", "Eminent Organ Strings", { // 139
            { "WAVE1", 15.0f }, { "SHAPE1", 0.5f }, { "WAVE2", 0.0f }, { "DETUNE", -6.0f },
            { "OSC2LVL", 0.7f }, { "CUTOFF", 2800.0f }, { "FENV_AMT", 0.0f }, { "ATTACK", 0.12f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 0.9f }, { "CHORUS", 3.0f }, { "PH_MIX", 0.45f },
            { "PH_RATE", 0.3f }, { "PH_FEEDBACK", 0.55f }, { "REV_MIX", 0.3f }, { "O3_ON", 1.0f },
            { "O3_OCT", -1.0f }, { "O3_LVL", 0.4f }, { "O3_FINE", 8.0f }, { "O1_PAN", 0.15f },
            { "MASTER", -3.0f }
        } },
        // ---- ARTISTS/Cosmic 70s ----
        { "ARTISTS/Cosmic 70s", "Moondawn Sequence", { // 140
            { "ARP_ON", 1.0f }, { "ARP_MODE", 2.0f }, { "ARP_OCT", 2.0f }, { "ARP_GATE", 0.4f },
            { "WAVE1", 0.0f }, { "WAVE2", 1.0f }, { "OSC2_SEMI", -12.0f }, { "OSC2LVL", 0.5f },
            { "CUTOFF", 450.0f }, { "RESO", 0.6f }, { "DRIVE", 1.8f }, { "FENV_AMT", 0.45f },
            { "F_DECAY", 0.2f }, { "F_SUSTAIN", 0.0f }, { "DECAY", 0.3f }, { "SUSTAIN", 0.4f },
            { "RELEASE", 0.2f }, { "LFO1_SHAPE", 1.0f }, { "LFO1_RATE", 0.07f },
            { "LFO1_FILTER", 0.35f }, { "DLY_TIME", 1.0f }, { "DLY_FB", 0.5f }, { "DLY_MIX", 0.3f },
            { "REV_MIX", 0.3f }, { "MASTER", 3.0f }
        } },
        { "ARTISTS/Cosmic 70s", "Mirage Drone", { // 141
            { "WAVE1", 15.0f }, { "SHAPE1", 0.2f }, { "WAVE2", 3.0f }, { "OSC2_SEMI", 7.0f },
            { "OSC2LVL", 0.5f }, { "SUB", 0.3f }, { "CUTOFF", 800.0f }, { "RESO", 0.35f },
            { "FENV_AMT", 0.1f }, { "ATTACK", 2.5f }, { "SUSTAIN", 1.0f }, { "RELEASE", 4.0f },
            { "MA_DEST", 1.0f }, { "MA_AMT", 0.35f }, { "MA_RATE", 5.0f }, { "MA_LEN", 6.0f },
            { "MA_SMOOTH", 1.0f }, { "MA_MODE", 2.0f }, { "MA_S1", -0.4f }, { "MA_S2", 0.2f },
            { "MA_S3", 0.7f }, { "MA_S4", 0.1f }, { "MA_S5", 0.5f }, { "MA_S6", 1.0f },
            { "CHORUS", 1.0f }, { "REV_SIZE", 0.9f }, { "REV_MIX", 0.5f }, { "O1_PAN", 0.3f },
            { "MASTER", -5.0f }
        } },
        { "ARTISTS/Cosmic 70s", "Timewind Swell", { // 142
            { "WAVE1", 0.0f }, { "WAVE2", 0.0f }, { "DETUNE", 11.0f }, { "OSC2LVL", 0.9f },
            { "O3_ON", 1.0f }, { "O3_OCT", -1.0f }, { "O3_LVL", 0.5f }, { "CUTOFF", 300.0f },
            { "RESO", 0.3f }, { "FENV_AMT", 0.3f }, { "F_ATTACK", 4.0f }, { "ATTACK", 3.0f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 4.0f }, { "MA_DEST", 1.0f }, { "MA_AMT", 0.5f },
            { "MA_RATE", 5.0f }, { "MA_LEN", 4.0f }, { "MA_SMOOTH", 1.0f }, { "MA_MODE", 1.0f },
            { "MA_S1", -0.6f }, { "MA_S3", 0.6f }, { "MA_S4", 0.3f }, { "PH_MIX", 0.5f },
            { "PH_RATE", 0.05f }, { "PH_FEEDBACK", 0.4f }, { "REV_SIZE", 0.95f },
            { "REV_MIX", 0.3f }, { "O1_PAN", 0.25f }, { "MASTER", -2.9f }
        } },
        { "ARTISTS/Cosmic 70s", "Big Modular Bass", { // 143
            { "WAVE1", 0.0f }, { "WAVE2", 1.0f }, { "OSC2_SEMI", -12.0f }, { "OSC2LVL", 0.7f },
            { "SUB", 0.4f }, { "CUTOFF", 280.0f }, { "RESO", 0.45f }, { "DRIVE", 2.5f },
            { "FENV_AMT", 0.55f }, { "KEYTRK", 0.4f }, { "F_DECAY", 0.28f }, { "F_SUSTAIN", 0.15f },
            { "ATTACK", 0.001f }, { "DECAY", 0.4f }, { "RELEASE", 0.12f }, { "GLIDE", 0.03f },
            { "VELSENS", 0.6f }, { "F_RELEASE", 0.15f }, { "SUSTAIN", 0.75f }, { "MASTER", -4.0f }
        } },
        { "ARTISTS/Cosmic 70s", "Cosmic Voices", { // 144
            { "WAVE1", 16.0f }, { "SHAPE1", 0.2f }, { "O1_LFO_RATE", 0.15f },
            { "O1_LFO_SHP", 0.3f }, { "WAVE2", 16.0f }, { "SHAPE2", 0.35f }, { "DETUNE", -12.0f },
            { "O3_ON", 1.0f }, { "O3_WAVE", 16.0f }, { "O3_SHAPE", 0.5f }, { "O3_OCT", 1.0f },
            { "O3_LVL", 0.4f }, { "CUTOFF", 100.0f }, { "FENV_AMT", 0.0f }, { "ATTACK", 1.6f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 3.0f }, { "PH_MIX", 0.35f }, { "PH_RATE", 0.12f },
            { "CHORUS", 2.0f }, { "DLY_FB", 0.6f }, { "DLY_MIX", 0.2f }, { "REV_SIZE", 0.95f },
            { "REV_MIX", 0.55f }, { "OSC1LVL", 1.0f }, { "OSC2LVL", 0.8f }, { "FLT_MODE", 3.0f },
            { "MASTER", -2.0f }
        } },
        { "ARTISTS/Cosmic 70s", "Modular Bleeps", { // 145
            { "ARP_ON", 1.0f }, { "ARP_MODE", 3.0f }, { "ARP_OCT", 3.0f }, { "ARP_GATE", 0.5f },
            { "ARP_PROB", 0.7f }, { "ARP_TRANSPOSE", 12.0f }, { "WAVE1", 4.0f },
            { "OSC2LVL", 0.7f }, { "XMOD", 0.25f }, { "CUTOFF", 3000.0f }, { "RESO", 0.5f },
            { "FENV_AMT", 0.5f }, { "F_DECAY", 0.08f }, { "F_SUSTAIN", 0.0f }, { "DECAY", 0.25f },
            { "SUSTAIN", 0.2f }, { "RELEASE", 0.1f }, { "DLY_TIME", 2.0f }, { "DLY_FB", 0.5f },
            { "DLY_MIX", 0.3f }, { "REV_MIX", 0.3f }, { "MASTER", 3.0f }
        } },
        { "ARTISTS/Cosmic 70s", "Crystal Lake", { // 146
            { "WAVE1", 14.0f }, { "SHAPE1", 0.9f }, { "O1_LFO_RATE", 0.25f },
            { "O1_LFO_SHP", 0.2f }, { "WAVE2", 3.0f }, { "O2_OCT", 1.0f }, { "OSC2LVL", 0.6f },
            { "CUTOFF", 4000.0f }, { "RESO", 0.25f }, { "FENV_AMT", 0.2f }, { "F_DECAY", 1.5f },
            { "ATTACK", 0.01f }, { "DECAY", 2.0f }, { "SUSTAIN", 0.7f }, { "RELEASE", 2.0f },
            { "CHORUS", 1.0f }, { "DLY_TIME", 0.0f }, { "DLY_FB", 0.5f }, { "DLY_MIX", 0.3f },
            { "REV_SIZE", 0.9f }, { "REV_MIX", 0.45f }, { "O1_PAN", -0.25f }, { "MASTER", 1.6f }
        } },
    };
}
