#include "presets/bank/FactoryBankGroups.h"

// Entries 120 to 146 of the factory bank, in program order.
std::vector<FactoryPreset> makeArtistSoundsEarly()
{
    return {
        // ---- ARTISTS/Cinematic 80s ----
        { "ARTISTS/Cinematic 80s", "Blade Brass", { // 120
            { "RIBBON_RANGE", 0.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f },
            { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Cinematic 80s", "Rain Tears Pad", { // 121
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Cinematic 80s", "Olympic Piano Brass", { // 122
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Cinematic 80s", "Green Memories", { // 123
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Cinematic 80s", "Conquest Brass", { // 124
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Cinematic 80s", "Ribbon Soft Lead", { // 125
            { "RIBBON_RANGE", 0.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f },
            { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Cinematic 80s", "Heaven Choir", { // 126
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Cinematic 80s", "Antarctic Bells", { // 127
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Cinematic 80s", "Space Station", { // 128
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Cinematic 80s", "Bladerunner Sweep", { // 129
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        // ---- ARTISTS/French Space Pop ----
        { "ARTISTS/French Space Pop", "Oxygen Strings", { // 130
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/French Space Pop", "Oxygen Lead", { // 131
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/French Space Pop", "Oxygen Wind", { // 132
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/French Space Pop", "Equinox Sequence", { // 133
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "ARTISTS/French Space Pop", "Magnetic Lead", { // 134
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/French Space Pop", "Laser Harp", { // 135
            { "ARP_ON", 0.0f }, { "UNI_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f },
            { "RELEASE", 0.4f }, { "O2_ROUTE", 1.0f }, { "O3_ROUTE", 1.0f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/French Space Pop", "Zoo Voices", { // 136
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/French Space Pop", "Rendezvous Theme", { // 137
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/French Space Pop", "Chronology Pulse", { // 138
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "ARTISTS/French Space Pop", "Eminent Organ Strings", { // 139
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        // ---- ARTISTS/Cosmic 70s ----
        { "ARTISTS/Cosmic 70s", "Moondawn Sequence", { // 140
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "ARTISTS/Cosmic 70s", "Mirage Drone", { // 141
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Cosmic 70s", "Timewind Swell", { // 142
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Cosmic 70s", "Big Modular Bass", { // 143
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Cosmic 70s", "Cosmic Voices", { // 144
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Cosmic 70s", "Modular Bleeps", { // 145
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "ARTISTS/Cosmic 70s", "Crystal Lake", { // 146
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
    };
}
