#include "presets/bank/FactoryBankGroups.h"

// Entries 147 to 215 of the factory bank, in program order.
std::vector<FactoryPreset> makeArtistSoundsLate()
{
    return {
        // ---- ARTISTS/Berlin School ----
        { "ARTISTS/Berlin School", "Phaedra Sequence", { // 147
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "ARTISTS/Berlin School", "Rubycon Drone", { // 148
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Berlin School", "Train Pluck", { // 149
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Berlin School", "Stratos Flutes", { // 150
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Berlin School", "Thief Bass", { // 151
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Berlin School", "Sorcerer Pad", { // 152
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Berlin School", "Logos Lead", { // 153
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Berlin School", "Tangram Strings", { // 154
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        // ---- ARTISTS/Ambient Music ----
        { "ARTISTS/Ambient Music", "Airport Piano", { // 155
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Ambient Music", "Discreet Echoes", { // 156
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Ambient Music", "Ascent Pad", { // 157
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Ambient Music", "Lunar Atmosphere", { // 158
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Ambient Music", "Drone 1-1", { // 159
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Ambient Music", "Thursday Bells", { // 160
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Ambient Music", "Generative Glass", { // 161
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        // ---- ARTISTS/Electro Pioneers ----
        { "ARTISTS/Electro Pioneers", "Motorway Bass", { // 162
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Electro Pioneers", "Robot Voice", { // 163
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Electro Pioneers", "Euro Express Strings", { // 164
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Electro Pioneers", "Home Computer Lead", { // 165
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Electro Pioneers", "Number Bleeps", { // 166
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "ARTISTS/Electro Pioneers", "Cycling Bass", { // 167
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Electro Pioneers", "Radio Choir", { // 168
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Electro Pioneers", "Model Synth Line", { // 169
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        // ---- ARTISTS/Dark Synth Pop ----
        { "ARTISTS/Dark Synth Pop", "Silent Strings", { // 170
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Dark Synth Pop", "Personal Bass", { // 171
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Dark Synth Pop", "Early Synth Pop Lead", { // 172
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Dark Synth Pop", "Black Metal Hit", { // 173
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Dark Synth Pop", "Violator Pad", { // 174
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Dark Synth Pop", "Industrial Clank", { // 175
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Dark Synth Pop", "Shake Bells", { // 176
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Dark Synth Pop", "Dark Synth Brass", { // 177
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        // ---- ARTISTS/French House ----
        { "ARTISTS/French House", "Funk Squelch Lead", { // 178
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/French House", "Talkbox Robot", { // 179
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/French House", "Digital Love Lead", { // 180
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/French House", "Grid Bass", { // 181
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "ARTISTS/French House", "Aero Arp", { // 182
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "ARTISTS/French House", "World Groove Bass", { // 183
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/French House", "French Filter Chords", { // 184
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/French House", "Harder Vocoder", { // 185
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        // ---- ARTISTS/Uplifting Trance ----
        { "ARTISTS/Uplifting Trance", "State of Supersaw", { // 186
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Uplifting Trance", "Uplifting Pluck", { // 187
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Uplifting Trance", "Gated Euphoria", { // 188
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Uplifting Trance", "Rolling Bass", { // 189
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Uplifting Trance", "Euphoric Pad", { // 190
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Uplifting Trance", "Hoover Lead", { // 191
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Uplifting Trance", "Pumping Chords", { // 192
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Uplifting Trance", "Trance Arp 303", { // 193
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        // ---- ARTISTS/Munich Disco ----
        { "ARTISTS/Munich Disco", "Love Sequence Bass", { // 194
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "ARTISTS/Munich Disco", "Midnight Chase", { // 195
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "ARTISTS/Munich Disco", "Disco Synth Lead", { // 196
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Munich Disco", "Sparkle Hats Pad", { // 197
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        // ---- ARTISTS/New Wave ----
        { "ARTISTS/New Wave", "Car Polysynth", { // 198
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/New Wave", "Friends Bass", { // 199
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/New Wave", "Cold Vox Humana", { // 200
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        // ---- ARTISTS/Baroque Moog ----
        { "ARTISTS/Baroque Moog", "Switched-On Lead", { // 201
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Baroque Moog", "Baroque Synth Pluck", { // 202
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Baroque Moog", "Grid Fanfare", { // 203
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Baroque Moog", "Clockwork Choir", { // 204
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        // ---- ARTISTS/Horror Film Scores ----
        { "ARTISTS/Horror Film Scores", "Night Stalker Keys", { // 205
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Horror Film Scores", "Escape Drone Bass", { // 206
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Horror Film Scores", "Assault Synth Stab", { // 207
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Horror Film Scores", "Fog Pad", { // 208
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        // ---- ARTISTS/Early 80s Synth Pop ----
        { "ARTISTS/Early 80s Synth Pop", "Only Bells", { // 209
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Early 80s Synth Pop", "Synth Pop Arp", { // 210
            { "ARP_ON", 1.0f }, { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "ARTISTS/Early 80s Synth Pop", "Bouncy Bass", { // 211
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        // ---- ARTISTS/Synthwave ----
        { "ARTISTS/Synthwave", "Nightdrive Bass", { // 212
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Synthwave", "Outrun Lead", { // 213
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Synthwave", "Neon Pad", { // 214
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
        { "ARTISTS/Synthwave", "VHS Keys", { // 215
            { "CUTOFF", 2000.0f }, { "FENV_AMT", 0.3f }, { "RELEASE", 0.4f }, { "MASTER", -3.0f }
        } },
    };
}
