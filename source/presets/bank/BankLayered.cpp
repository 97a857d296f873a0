#include "presets/bank/FactoryBankGroups.h"

// Entries 88 to 119 of the factory bank, in program order.
std::vector<FactoryPreset> makeLayeredSounds()
{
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
            { "UNI_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V11", "Equinoxe Phaser Strings", { // 90
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "O2_ROUTE", 1.0f },
            { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V11", "Worn Cassette Keys", { // 91
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "O2_ROUTE", 1.0f },
            { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V11", "8-Bit Crusher Bass", { // 92
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "O2_ROUTE", 1.0f },
            { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V11", "Fuzz Box Lead", { // 93
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "O2_ROUTE", 1.0f },
            { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V11", "Pluck Meets Pad", { // 94
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "O2_ROUTE", 1.0f },
            { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V11", "Polyrhythm Shapes", { // 95
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "O2_ROUTE", 1.0f },
            { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V11", "Brown Noise Wind", { // 96
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "O2_ROUTE", 1.0f },
            { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V11", "NES Noise Snare", { // 97
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "O2_ROUTE", 1.0f },
            { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V11", "Pink Sea Breeze", { // 98
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "O2_ROUTE", 1.0f },
            { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V11", "Supersaw Wall x3", { // 99
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "O2_ROUTE", 1.0f },
            { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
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
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V12 (ARP)", "Strummed Chord Pad", { // 102
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V12 (ARP)", "Euclid 5-16 Keys", { // 103
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V12 (ARP)", "Thumb Up Triplets", { // 104
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V12 (ARP)", "Swing Shuffle Lead", { // 105
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V12 (ARP)", "Legato Tie Arp", { // 106
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V12 (ARP)", "Random Walk Sparks", { // 107
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V12 (ARP)", "Pentatonic Run", { // 108
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V12 (ARP)", "Dorian Thirds", { // 109
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V12 (ARP)", "Hijaz Night", { // 110
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V12 (ARP)", "Hungarian Spark", { // 111
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V12 (ARP)", "Whole Tone Dream", { // 112
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V12 (ARP)", "Diminished Spiral", { // 113
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V12 (ARP)", "One-Finger Maj9", { // 114
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V12 (ARP)", "Varnholt Mist", { // 115
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V12 (ARP)", "Pentatonic 16 Loop", { // 116
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V12 (ARP)", "Minor Pent Riff", { // 117
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V12 (ARP)", "Dorian Cascade", { // 118
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "NEW IN V12 (ARP)", "Minor 9 Dance", { // 119
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
    };
}
