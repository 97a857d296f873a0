#include "presets/bank/FactoryBankGroups.h"

// Entries 51 to 87 of the factory bank, in program order.
std::vector<FactoryPreset> makePatternSounds()
{
    return {
        // ---- ARP & SEQUENCE ----
        { "ARP & SEQUENCE", "Crystal Arp", { // 51
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "ARP & SEQUENCE", "Berlin Sequence", { // 52
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "ARP & SEQUENCE", "Random Bleeps", { // 53
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "ARP & SEQUENCE", "Octave Bass Arp", { // 54
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "ARP & SEQUENCE", "Played Pattern", { // 55
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "ARP & SEQUENCE", "8-Bit Arp", { // 56
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "ARP & SEQUENCE", "Trance Gate Arp", { // 57
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "ARP & SEQUENCE", "Pluck Echo Arp", { // 58
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        // ---- MOTION ----
        { "MOTION", "Motion Pad", { // 59
            { "MA_DEST", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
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
            { "MA_DEST", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "MOTION", "Berlin Motion", { // 62
            { "MA_DEST", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "MOTION", "Evolving Glass", { // 63
            { "MA_DEST", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "MOTION", "Rhythmic Wah", { // 64
            { "MA_DEST", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "MOTION", "Talking Sequence", { // 65
            { "MA_DEST", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "MOTION", "Stutter Lead", { // 66
            { "MA_DEST", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "MOTION", "PWM Motion", { // 67
            { "MA_DEST", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "MOTION", "Cross Mod Bells", { // 68
            { "MA_DEST", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "MOTION", "Ping-Pong Arp", { // 69
            { "MA_DEST", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "MOTION", "One Shot Rise", { // 70
            { "MA_DEST", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        // ---- CLASSIC WAVES ----
        { "CLASSIC WAVES", "CZ Reso Bass", { // 71
            { "MA_DEST", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "CLASSIC WAVES", "CZ Phase Lead", { // 72
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "CLASSIC WAVES", "DX Tine Piano", { // 73
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "CLASSIC WAVES", "DX Brass Section", { // 74
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "CLASSIC WAVES", "PPG Glass Sweep", { // 75
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "CLASSIC WAVES", "Juno Pulse Strings", { // 76
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "CLASSIC WAVES", "Shark Tooth Lead", { // 77
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "CLASSIC WAVES", "Drawbar Organ", { // 78
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "CLASSIC WAVES", "Vox Choir", { // 79
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "CLASSIC WAVES", "NES Chip Bass", { // 80
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        // ---- FX ----
        { "FX", "Desert Wind", { // 81
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "FX", "Ocean Waves", { // 82
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "FX", "Laser Zap", { // 83
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "FX", "Sci-Fi Siren", { // 84
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "FX", "Robot Talk", { // 85
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "FX", "Rising Noise", { // 86
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "FX", "Alarm", { // 87
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
    };
}
