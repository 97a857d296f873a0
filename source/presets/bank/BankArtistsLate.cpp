/*
 * Builds and returns 69 factory presets as a vector of FactoryPreset values, each made from a
 * category path, a display name, and a list of parameter-ID and float value pairs. Presets sharing
 * a category sit next to each other under a heading comment, but each preset carries its own
 * category string, so the headings affect nothing at run time. Only the parameters each preset
 * names are listed, and the lists vary in length and in key order, so a consumer has to look
 * values up by ID rather than by position. Each call builds a fresh vector from the braced list.
 */
#include "presets/bank/FactoryBankGroups.h"

// Entries 147 to 215 of the factory bank, in program order.
std::vector<FactoryPreset> makeArtistSoundsLate()
{
    // The whole vector comes from one braced initializer list, so element order matches source
    // order. The trailing "// 147" style numbers are not stored, so "Phaedra Sequence" is element
    // 0, and entry N sits at index N minus 147; for example, "VHS Keys", tagged 215, is element
    // 68. Inserting, removing or moving an entry shifts the index of every entry after it.
    // Parameter keys within one preset follow no fixed order; in "Only Bells", for example, WAVE2
    // comes after FENV_AMT.
    return {
        // ---- ARTISTS/Berlin School ----
        { "ARTISTS/Berlin School", "Phaedra Sequence", { // 147
            { "OSC2_SEMI", -12.0f }, { "OSC2LVL", 0.8f }, { "CUTOFF", 650.0f }, { "RESO", 0.55f },
            { "FENV_AMT", 0.45f }, { "F_ATTACK", 0.001f }, { "F_DECAY", 0.18f }, { "F_SUSTAIN", 0.1f },
            { "ATTACK", 0.001f }, { "DECAY", 0.25f }, { "SUSTAIN", 0.6f }, { "RELEASE", 0.15f },
            { "ARP_ON", 1.0f }, { "ARP_MODE", 2.0f }, { "ARP_OCT", 2.0f }, { "ARP_GATE", 0.45f },
            { "ARP_ACCENT", 0.6f }, { "ARP_P1", 2.0f }, { "ARP_P5", 2.0f }, { "ARP_P7", 0.0f },
            { "ARP_P9", 2.0f }, { "ARP_T10", 12.0f }, { "ARP_P13", 2.0f }, { "ARP_P14", 0.0f },
            { "ARP_T15", 7.0f }, { "DLY_MIX", 0.22f }, { "REV_MIX", 0.15f }, { "PH_RATE", 0.08f },
            { "PH_MIX", 0.35f }, { "MASTER", 3.0f }
        } },
        { "ARTISTS/Berlin School", "Rubycon Drone", { // 148
            { "WAVE2", 0.0f }, { "DETUNE", 9.0f }, { "OSC2_SEMI", -12.0f }, { "DRIFT", 0.5f },
            { "CUTOFF", 420.0f }, { "RESO", 0.45f }, { "FENV_AMT", 0.25f }, { "F_ATTACK", 3.0f },
            { "F_DECAY", 4.0f }, { "F_SUSTAIN", 0.5f }, { "ATTACK", 1.5f }, { "SUSTAIN", 1.0f },
            { "RELEASE", 4.0f }, { "LFO1_RATE", 0.09f }, { "LFO1_FILTER", 0.25f }, { "O3_ON", 1.0f },
            { "O3_WAVE", 14.0f }, { "O3_LVL", 0.45f }, { "O3_LFO_RATE", 0.07f }, { "O3_LFO_SHP", 0.6f },
            { "REV_SIZE", 0.9f }, { "REV_MIX", 0.45f }, { "PH_RATE", 0.05f }, { "PH_MIX", 0.35f },
            { "O1_PAN", 0.1f }, { "MASTER", -6.1f }
        } },
        { "ARTISTS/Berlin School", "Train Pluck", { // 149
            { "WAVE1", 1.0f }, { "WAVE2", 0.0f }, { "DETUNE", -6.0f }, { "OSC2LVL", 0.8f },
            { "CUTOFF", 550.0f }, { "RESO", 0.35f }, { "FENV_AMT", 0.6f }, { "F_DECAY", 0.15f },
            { "F_SUSTAIN", 0.0f }, { "ATTACK", 0.001f }, { "DECAY", 0.7f }, { "SUSTAIN", 0.0f },
            { "RELEASE", 0.3f }, { "VELSENS", 0.6f },
            { "DLY_FB", 0.4f }, { "DLY_MIX", 0.25f }, { "REV_MIX", 0.15f }, { "MASTER", 4.0f }
        } },
        { "ARTISTS/Berlin School", "Stratos Flutes", { // 150
            { "WAVE1", 4.0f }, { "WAVE2", 3.0f }, { "OSC2_SEMI", 12.0f }, { "OSC2LVL", 0.35f },
            { "NOISE", 0.05f }, { "NOISE_TYPE", 1.0f }, { "FLT_MODE", 4.0f }, { "CUTOFF", 1100.0f },
            { "RESO", 0.2f }, { "FENV_AMT", 0.0f }, { "ATTACK", 0.15f }, { "SUSTAIN", 0.9f },
            { "RELEASE", 0.6f }, { "CHORUS", 1.0f }, { "REV_SIZE", 0.85f }, { "REV_MIX", 0.45f },
            { "DIRT_TONE", 0.55f }, { "DIRT_WOW", 0.5f }, { "DIRT_FLUTTER", 0.55f }, { "DIRT_HISS", 0.15f },
            { "KEYTRK", 1.0f }, { "MASTER", 6.0f }
        } },
        { "ARTISTS/Berlin School", "Thief Bass", { // 151
            { "DETUNE", -8.0f }, { "OSC2LVL", 0.45f }, { "SUB", 0.5f }, { "CUTOFF", 180.0f },
            { "RESO", 0.5f },
            { "DRIVE", 2.2f }, { "FENV_AMT", 0.55f }, { "KEYTRK", 0.4f }, { "F_DECAY", 0.22f },
            { "F_SUSTAIN", 0.15f }, { "ATTACK", 0.001f }, { "DECAY", 0.4f }, { "SUSTAIN", 0.6f },
            { "RELEASE", 0.12f }, { "DLY_TIME", 2.0f }, { "DLY_FB", 0.25f }, { "DLY_MIX", 0.12f },
            { "MASTER", -2.7f }
        } },
        { "ARTISTS/Berlin School", "Sorcerer Pad", { // 152
            { "OSC2_SEMI", 7.0f }, { "OSC2LVL", 0.4f }, { "RING", 0.15f }, { "CUTOFF", 600.0f },
            { "RESO", 0.35f }, { "FENV_AMT", 0.35f }, { "F_ATTACK", 2.5f }, { "F_DECAY", 3.0f },
            { "F_SUSTAIN", 0.6f }, { "ATTACK", 1.2f }, { "SUSTAIN", 0.9f }, { "RELEASE", 3.0f },
            { "LFO1_RATE", 0.15f }, { "LFO1_FILTER", 0.2f },
            { "CHORUS", 2.0f }, { "REV_SIZE", 0.85f }, { "REV_MIX", 0.4f }, { "MASTER", -5.8f }
        } },
        { "ARTISTS/Berlin School", "Logos Lead", { // 153
            { "WAVE2", 0.0f }, { "DETUNE", 10.0f }, { "DRIFT", 0.45f }, { "CUTOFF", 1400.0f },
            { "FENV_AMT", 0.3f }, { "F_ATTACK", 0.05f }, { "F_DECAY", 0.8f }, { "F_SUSTAIN", 0.5f },
            { "ATTACK", 0.02f }, { "SUSTAIN", 0.9f }, { "RELEASE", 0.4f }, { "LFO1_RATE", 5.5f },
            { "LFO1_DELAY", 0.6f }, { "LFO1_PITCH", 0.15f }, { "GLIDE", 0.08f },
            { "DLY_FB", 0.45f }, { "DLY_MIX", 0.3f }, { "REV_MIX", 0.25f }, { "MASTER", -1.5f }
        } },
        { "ARTISTS/Berlin School", "Tangram Strings", { // 154
            { "WAVE1", 6.0f }, { "WAVE2", 0.0f }, { "SHAPE1", 0.0f }, { "PWM", 0.25f },
            { "OSC2_SEMI", 12.0f },
            { "OSC2LVL", 0.35f }, { "CUTOFF", 3000.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.1f },
            { "ATTACK", 0.45f }, { "DECAY", 1.0f }, { "SUSTAIN", 0.9f }, { "RELEASE", 1.2f },
            { "LFO2_RATE", 0.6f }, { "CHORUS", 3.0f }, { "REV_MIX", 0.3f }, { "O1_PAN", 0.12f },
            { "MASTER", -1.0f }
        } },
        // ---- ARTISTS/Ambient Music ----
        { "ARTISTS/Ambient Music", "Airport Piano", { // 155
            { "WAVE1", 13.0f }, { "WAVE2", 4.0f }, { "SHAPE1", 0.25f }, { "OSC2_SEMI", 12.0f },
            { "OSC2LVL", 0.4f }, { "CUTOFF", 2500.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.2f },
            { "F_DECAY", 1.5f }, { "F_SUSTAIN", 0.2f }, { "ATTACK", 0.03f }, { "DECAY", 4.0f },
            { "SUSTAIN", 0.15f }, { "RELEASE", 2.0f }, { "VELSENS", 0.6f },
            { "DLY_TIME", 4.0f }, { "DLY_FB", 0.45f }, { "DLY_MIX", 0.15f }, { "REV_SIZE", 0.85f },
            { "REV_MIX", 0.45f }, { "DIRT_WOW", 0.15f }, { "DIRT_HISS", 0.1f }, { "O1_PAN", 0.15f },
            { "MASTER", -1.5f }
        } },
        { "ARTISTS/Ambient Music", "Discreet Echoes", { // 156
            { "WAVE1", 4.0f }, { "WAVE2", 3.0f }, { "OSC2_SEMI", 12.0f }, { "OSC2LVL", 0.25f },
            { "CUTOFF", 1800.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.2f }, { "F_DECAY", 0.6f },
            { "F_SUSTAIN", 0.2f }, { "DECAY", 1.2f }, { "SUSTAIN", 0.2f }, { "RELEASE", 1.5f },
            { "DLY_TIME", 0.0f }, { "DLY_FB", 0.4f }, { "DLY_MIX", 0.3f }, { "REV_SIZE", 0.8f },
            { "REV_MIX", 0.35f }, { "DIRT_WOW", 0.1f }, { "O1_PAN", 0.12f }, { "MASTER", 2.5f }
        } },
        { "ARTISTS/Ambient Music", "Ascent Pad", { // 157
            { "WAVE1", 3.0f }, { "WAVE2", 0.0f }, { "DETUNE", 12.0f }, { "OSC1LVL", 0.7f },
            { "OSC2LVL", 0.35f }, { "CUTOFF", 300.0f }, { "RESO", 0.25f }, { "FENV_AMT", 0.55f },
            { "F_ATTACK", 4.0f }, { "F_DECAY", 5.0f }, { "F_SUSTAIN", 0.8f }, { "ATTACK", 1.5f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 5.0f }, { "O3_ON", 1.0f }, { "O3_WAVE", 4.0f },
            { "O3_LVL", 0.25f }, { "O3_OCT", 1.0f }, { "CHORUS", 2.0f }, { "REV_SIZE", 0.95f },
            { "REV_MIX", 0.55f }, { "O1_PAN", 0.2f }, { "MASTER", -4.0f }
        } },
        { "ARTISTS/Ambient Music", "Lunar Atmosphere", { // 158
            { "WAVE1", 4.0f }, { "WAVE2", 3.0f }, { "OSC2_SEMI", 7.0f }, { "OSC2LVL", 0.4f },
            { "NOISE", 0.25f }, { "CUTOFF", 1500.0f }, { "RESO", 0.5f }, { "FENV_AMT", 0.3f },
            { "F_ATTACK", 2.0f }, { "F_DECAY", 3.0f }, { "F_SUSTAIN", 0.4f }, { "ATTACK", 1.5f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 4.0f }, { "LFO1_RATE", 0.12f }, { "LFO1_FILTER", 0.35f },
            { "NOISE_TYPE", 1.0f }, { "NOISE_COLOR", 0.3f },
            { "REV_SIZE", 0.95f }, { "REV_MIX", 0.6f }, { "PH_RATE", 0.05f }, { "PH_MIX", 0.4f },
            { "KEYTRK", 0.8f }, { "O1_PAN", 0.3f }, { "MASTER", -6.1f }
        } },
        { "ARTISTS/Ambient Music", "Drone 1-1", { // 159
            { "WAVE1", 15.0f }, { "WAVE2", 4.0f }, { "SHAPE1", 0.2f }, { "OSC2_SEMI", -12.0f },
            { "OSC2LVL", 0.5f }, { "CUTOFF", 1200.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.1f },
            { "ATTACK", 2.0f }, { "DECAY", 1.0f }, { "SUSTAIN", 1.0f }, { "RELEASE", 4.0f },
            { "LFO1_RATE", 0.2f }, { "LFO1_AMP", 0.15f },
            { "REV_SIZE", 0.9f }, { "REV_MIX", 0.4f }, { "DIRT_WOW", 0.2f }, { "DIRT_HISS", 0.15f },
            { "O1_PAN", 0.25f }, { "MASTER", -5.8f }
        } },
        { "ARTISTS/Ambient Music", "Thursday Bells", { // 160
            { "WAVE1", 4.0f }, { "WAVE2", 4.0f }, { "DETUNE", 40.0f }, { "OSC2_SEMI", 17.0f },
            { "RING", 0.35f }, { "CUTOFF", 4000.0f }, { "RESO", 0.05f }, { "FENV_AMT", 0.1f },
            { "F_DECAY", 2.0f }, { "ATTACK", 0.002f }, { "DECAY", 3.5f }, { "SUSTAIN", 0.0f },
            { "RELEASE", 3.0f }, { "DLY_TIME", 0.0f }, { "DLY_FB", 0.5f }, { "DLY_MIX", 0.2f },
            { "REV_SIZE", 0.9f }, { "REV_MIX", 0.5f }, { "O1_PAN", 0.3f }, { "MASTER", -0.8f }
        } },
        { "ARTISTS/Ambient Music", "Generative Glass", { // 161
            { "WAVE1", 14.0f }, { "WAVE2", 4.0f }, { "SHAPE1", 0.8f }, { "OSC2_SEMI", 12.0f },
            { "OSC2LVL", 0.6f }, { "CUTOFF", 3000.0f }, { "RESO", 0.2f }, { "FENV_AMT", 0.3f },
            { "F_DECAY", 0.6f }, { "F_SUSTAIN", 0.1f }, { "ATTACK", 0.003f }, { "DECAY", 2.5f },
            { "SUSTAIN", 0.2f }, { "RELEASE", 1.5f },
            { "ARP_ON", 1.0f }, { "ARP_RATE", 1.0f }, { "ARP_MODE", 3.0f }, { "ARP_OCT", 3.0f },
            { "ARP_GATE", 1.5f }, { "ARP_HUM_TIME", 0.3f }, { "ARP_HUM_VEL", 0.5f }, { "ARP_PROB", 0.8f },
            { "ARP_TRANSPOSE", 12.0f }, { "ARP_SOURCE", 1.0f }, { "ARP_SCALE", 0.0f }, { "ARP_P2", 0.0f },
            { "ARP_P5", 2.0f }, { "ARP_P7", 0.0f }, { "ARP_P10", 0.0f }, { "ARP_P12", 0.0f },
            { "ARP_P16", 0.0f }, { "DLY_FB", 0.55f }, { "DLY_MIX", 0.35f }, { "REV_SIZE", 0.9f },
            { "REV_MIX", 0.5f }, { "O1_PAN", -0.12f }, { "MASTER", 2.0f }
        } },
        // ---- ARTISTS/Electro Pioneers ----
        { "ARTISTS/Electro Pioneers", "Motorway Bass", { // 162
            { "OSC2LVL", 0.8f }, { "DRIFT", 0.2f }, { "CUTOFF", 650.0f }, { "DRIVE", 1.8f },
            { "FENV_AMT", 0.5f }, { "F_DECAY", 0.3f }, { "F_SUSTAIN", 0.25f }, { "ATTACK", 0.002f },
            { "DECAY", 0.4f }, { "SUSTAIN", 0.5f }, { "RELEASE", 0.1f }, { "GLIDE", 0.03f },
            { "MASTER", 1.5f }
        } },
        { "ARTISTS/Electro Pioneers", "Robot Voice", { // 163
            { "WAVE1", 16.0f }, { "SHAPE1", 0.3f }, { "OSC2LVL", 0.3f }, { "FLT_MODE", 4.0f },
            { "CUTOFF", 1100.0f }, { "RESO", 0.4f }, { "FENV_AMT", 0.1f }, { "SUSTAIN", 1.0f },
            { "RELEASE", 0.15f }, { "O1_LFO_SHAPE", 4.0f }, { "O1_LFO_RATE", 6.0f }, { "O1_LFO_SHP", 0.8f },
            { "MA_DEST", 1.0f }, { "MA_AMT", 0.4f }, { "MA_RATE", 2.0f }, { "MA_LEN", 8.0f },
            { "MA_SMOOTH", 0.3f }, { "MA_S1", 0.5f }, { "MA_S2", -0.3f }, { "MA_S3", 0.8f },
            { "MA_S4", -0.6f },
            { "MA_S5", 0.2f }, { "MA_S6", 0.7f }, { "MA_S7", -0.4f },
            { "DIRT_RATE", 12000.0f }, { "MASTER", -1.5f }
        } },
        { "ARTISTS/Electro Pioneers", "Euro Express Strings", { // 164
            { "WAVE2", 0.0f }, { "DETUNE", 6.0f }, { "OSC2_SEMI", 12.0f }, { "OSC2LVL", 0.6f },
            { "CUTOFF", 2800.0f }, { "RESO", 0.3f }, { "FENV_AMT", 0.1f }, { "ATTACK", 0.25f },
            { "DECAY", 0.8f }, { "SUSTAIN", 0.85f }, { "RELEASE", 0.9f }, { "FLT_MODE", 4.0f },
            { "CHORUS", 1.0f }, { "REV_MIX", 0.25f }, { "PH_RATE", 0.3f }, { "PH_MIX", 0.25f },
            { "MASTER", 4.5f }
        } },
        { "ARTISTS/Electro Pioneers", "Home Computer Lead", { // 165
            { "WAVE1", 1.0f }, { "DETUNE", 0.0f }, { "OSC2_SEMI", 12.0f }, { "OSC2LVL", 0.35f },
            { "CUTOFF", 3500.0f }, { "RESO", 0.2f }, { "FENV_AMT", 0.2f }, { "F_DECAY", 0.3f },
            { "ATTACK", 0.003f }, { "DECAY", 0.2f }, { "SUSTAIN", 0.8f }, { "RELEASE", 0.12f },
            { "DLY_TIME", 2.0f }, { "DLY_MIX", 0.18f }, { "DIRT_BITS", 8.0f }, { "DIRT_RATE", 16000.0f },
            { "DIRT_MIX", 0.5f }, { "MASTER", -3.9f }
        } },
        { "ARTISTS/Electro Pioneers", "Number Bleeps", { // 166
            { "WAVE1", 1.0f }, { "PW", 0.5f }, { "OSC2_SEMI", 24.0f }, { "OSC2LVL", 0.5f },
            { "CUTOFF", 2000.0f }, { "RESO", 0.7f }, { "FENV_AMT", 0.5f }, { "F_DECAY", 0.08f },
            { "F_SUSTAIN", 0.0f }, { "ATTACK", 0.001f }, { "DECAY", 0.25f }, { "SUSTAIN", 0.3f },
            { "RELEASE", 0.08f }, { "ARP_ON", 1.0f }, { "ARP_OCT", 3.0f }, { "ARP_GATE", 0.35f },
            { "ARP_TRANSPOSE", 12.0f }, { "ARP_P1", 2.0f }, { "ARP_P2", 0.0f }, { "ARP_T3", 12.0f },
            { "ARP_P5", 0.0f }, { "ARP_P7", 0.0f }, { "ARP_P9", 2.0f }, { "ARP_P10", 0.0f },
            { "ARP_P13", 0.0f }, { "ARP_T14", 7.0f }, { "ARP_T15", 12.0f }, { "ARP_P16", 0.0f },
            { "DLY_TIME", 3.0f }, { "DLY_FB", 0.3f }, { "DLY_MIX", 0.2f }, { "MASTER", 1.5f }
        } },
        { "ARTISTS/Electro Pioneers", "Cycling Bass", { // 167
            { "WAVE1", 1.0f }, { "WAVE2", 0.0f }, { "PW", 0.45f }, { "DETUNE", -4.0f }, { "OSC2LVL", 0.5f },
            { "SUB", 0.3f }, { "CUTOFF", 450.0f }, { "RESO", 0.2f }, { "DRIVE", 1.5f }, { "FENV_AMT", 0.45f },
            { "F_DECAY", 0.2f }, { "F_SUSTAIN", 0.1f }, { "ATTACK", 0.001f }, { "DECAY", 0.25f },
            { "SUSTAIN", 0.5f }, { "RELEASE", 0.08f }, { "MASTER", -1.0f }
        } },
        { "ARTISTS/Electro Pioneers", "Radio Choir", { // 168
            { "WAVE1", 16.0f }, { "WAVE2", 16.0f }, { "SHAPE1", 0.75f }, { "SHAPE2", 0.1f },
            { "DETUNE", 8.0f },
            { "OSC1LVL", 0.6f }, { "OSC2LVL", 0.4f }, { "FLT_MODE", 3.0f }, { "CUTOFF", 150.0f },
            { "RESO", 0.15f }, { "FENV_AMT", 0.1f }, { "ATTACK", 0.6f }, { "DECAY", 1.0f },
            { "SUSTAIN", 0.9f },
            { "RELEASE", 1.5f }, { "O1_LFO_RATE", 0.3f }, { "O1_LFO_SHP", 0.15f },
            { "CHORUS", 2.0f }, { "REV_SIZE", 0.8f }, { "REV_MIX", 0.4f }, { "DIRT_TONE", 0.6f },
            { "DIRT_HISS", 0.05f }, { "MASTER", 1.5f }
        } },
        { "ARTISTS/Electro Pioneers", "Model Synth Line", { // 169
            { "DETUNE", 5.0f }, { "OSC2LVL", 0.8f }, { "CUTOFF", 1400.0f }, { "RESO", 0.35f },
            { "FENV_AMT", 0.4f }, { "F_DECAY", 0.2f }, { "F_SUSTAIN", 0.2f }, { "ATTACK", 0.002f },
            { "SUSTAIN", 0.7f }, { "RELEASE", 0.15f },
            { "ARP_ON", 1.0f }, { "ARP_GATE", 0.55f }, { "ARP_RUN", 5.0f }, { "ARP_P1", 2.0f },
            { "ARP_P5", 2.0f }, { "ARP_P9", 2.0f }, { "ARP_P13", 2.0f },
            { "CHORUS", 1.0f }, { "DLY_MIX", 0.15f }, { "MASTER", 4.0f }
        } },
        // ---- ARTISTS/Dark Synth Pop ----
        { "ARTISTS/Dark Synth Pop", "Silent Strings", { // 170
            { "WAVE2", 0.0f }, { "DETUNE", 11.0f }, { "OSC2LVL", 0.8f }, { "CUTOFF", 1800.0f },
            { "RESO", 0.2f }, { "FENV_AMT", 0.2f }, { "F_ATTACK", 0.5f }, { "F_DECAY", 1.0f },
            { "F_SUSTAIN", 0.5f }, { "ATTACK", 0.35f }, { "DECAY", 1.0f }, { "SUSTAIN", 0.85f },
            { "RELEASE", 1.2f }, { "O3_ON", 1.0f }, { "O3_LVL", 0.4f }, { "O3_OCT", -1.0f },
            { "CHORUS", 2.0f }, { "REV_SIZE", 0.75f }, { "REV_MIX", 0.35f }, { "MASTER", -5.9f }
        } },
        { "ARTISTS/Dark Synth Pop", "Personal Bass", { // 171
            { "WAVE1", 1.0f }, { "WAVE2", 0.0f }, { "PW", 0.4f }, { "OSC2LVL", 0.4f }, { "SUB", 0.4f },
            { "CUTOFF", 400.0f }, { "RESO", 0.25f }, { "DRIVE", 3.0f }, { "FENV_AMT", 0.35f },
            { "F_DECAY", 0.3f }, { "ATTACK", 0.002f }, { "DECAY", 0.5f }, { "RELEASE", 0.15f },
            { "DIRT_FUZZ", 0.2f }, { "DIRT_TONE", 0.6f }, { "DIRT_MIX", 0.5f }, { "MASTER", -3.3f }
        } },
        { "ARTISTS/Dark Synth Pop", "Early Synth Pop Lead", { // 172
            { "WAVE1", 1.0f }, { "WAVE2", 3.0f }, { "OSC2_SEMI", 12.0f }, { "OSC2LVL", 0.3f },
            { "CUTOFF", 4000.0f }, { "RESO", 0.15f }, { "FENV_AMT", 0.15f }, { "F_DECAY", 0.2f },
            { "ATTACK", 0.002f }, { "DECAY", 0.25f }, { "SUSTAIN", 0.6f }, { "RELEASE", 0.15f },
            { "CHORUS", 1.0f }, { "DLY_TIME", 2.0f }, { "DLY_MIX", 0.15f }, { "MASTER", -1.8f }
        } },
        { "ARTISTS/Dark Synth Pop", "Black Metal Hit", { // 173
            { "WAVE1", 1.0f }, { "DETUNE", 30.0f }, { "OSC2_SEMI", 13.0f }, { "XMOD", 0.35f },
            { "NOISE", 0.3f }, { "RING", 0.6f }, { "CUTOFF", 2500.0f }, { "FENV_AMT", 0.3f },
            { "F_DECAY", 0.15f }, { "F_SUSTAIN", 0.2f }, { "ATTACK", 0.001f }, { "DECAY", 0.9f },
            { "SUSTAIN", 0.0f }, { "RELEASE", 0.9f },
            { "REV_SIZE", 0.85f }, { "REV_MIX", 0.4f }, { "MASTER", -5.0f }
        } },
        { "ARTISTS/Dark Synth Pop", "Violator Pad", { // 174
            { "WAVE1", 1.0f }, { "WAVE2", 0.0f }, { "PWM", 0.25f }, { "DETUNE", -9.0f }, { "OSC2LVL", 0.6f },
            { "CUTOFF", 700.0f }, { "RESO", 0.35f }, { "FENV_AMT", 0.3f }, { "F_ATTACK", 0.8f },
            { "F_DECAY", 2.0f }, { "F_SUSTAIN", 0.4f }, { "ATTACK", 0.5f }, { "SUSTAIN", 0.9f },
            { "RELEASE", 1.8f }, { "LFO1_RATE", 0.25f }, { "LFO1_FILTER", 0.2f }, { "LFO2_RATE", 0.4f },
            { "CHORUS", 1.0f }, { "DLY_TIME", 0.0f }, { "DLY_MIX", 0.12f }, { "REV_MIX", 0.35f },
            { "O1_PAN", 0.05f }, { "MASTER", -8.6f }
        } },
        { "ARTISTS/Dark Synth Pop", "Industrial Clank", { // 175
            { "WAVE1", 4.0f }, { "DETUNE", -23.0f }, { "OSC2_SEMI", 7.0f }, { "XMOD", 0.8f },
            { "PENV", 18.0f },
            { "NOISE", 0.25f }, { "RING", 0.5f }, { "CUTOFF", 3000.0f }, { "RESO", 0.45f },
            { "FENV_AMT", 0.4f }, { "F_DECAY", 0.06f }, { "F_SUSTAIN", 0.0f }, { "ATTACK", 0.001f },
            { "DECAY", 0.5f }, { "SUSTAIN", 0.0f }, { "RELEASE", 0.6f }, { "NOISE_TYPE", 6.0f },
            { "DLY_TIME", 3.0f }, { "DLY_FB", 0.5f }, { "DLY_MIX", 0.2f }, { "REV_MIX", 0.25f },
            { "DIRT_FUZZ", 0.15f }, { "MASTER", 3.0f }
        } },
        { "ARTISTS/Dark Synth Pop", "Shake Bells", { // 176
            { "WAVE1", 13.0f }, { "WAVE2", 4.0f }, { "SHAPE1", 0.8f }, { "OSC2_SEMI", 15.0f },
            { "OSC2LVL", 0.6f }, { "CUTOFF", 3500.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.15f },
            { "F_DECAY", 0.8f }, { "ATTACK", 0.001f }, { "DECAY", 3.0f }, { "SUSTAIN", 0.0f },
            { "RELEASE", 1.5f }, { "RING", 0.45f },
            { "CHORUS", 1.0f }, { "DLY_TIME", 2.0f }, { "DLY_FB", 0.4f }, { "DLY_MIX", 0.18f },
            { "REV_MIX", 0.3f }, { "MASTER", 5.5f }
        } },
        { "ARTISTS/Dark Synth Pop", "Dark Synth Brass", { // 177
            { "WAVE2", 0.0f }, { "DETUNE", 8.0f }, { "OSC2LVL", 0.8f }, { "SUB", 0.2f }, { "CUTOFF", 350.0f },
            { "RESO", 0.15f }, { "DRIVE", 1.8f }, { "FENV_AMT", 0.5f }, { "F_ATTACK", 0.08f },
            { "F_DECAY", 0.6f }, { "F_SUSTAIN", 0.45f }, { "ATTACK", 0.04f }, { "DECAY", 0.6f },
            { "SUSTAIN", 0.85f }, { "RELEASE", 0.35f },
            { "CHORUS", 1.0f }, { "REV_MIX", 0.2f }, { "MASTER", -6.2f }
        } },
        // ---- ARTISTS/French House ----
        { "ARTISTS/French House", "Funk Squelch Lead", { // 178
            { "OSC2_SEMI", -12.0f }, { "OSC2LVL", 0.5f }, { "CUTOFF", 350.0f }, { "RESO", 0.75f },
            { "DRIVE", 3.0f }, { "FENV_AMT", 0.6f }, { "F_DECAY", 0.25f }, { "F_SUSTAIN", 0.2f },
            { "ATTACK", 0.002f }, { "SUSTAIN", 0.8f }, { "RELEASE", 0.1f }, { "VELSENS", 0.6f },
            { "GLIDE", 0.05f }, { "DIRT_FUZZ", 0.25f }, { "DIRT_MIX", 0.6f }, { "MASTER", -4.2f }
        } },
        { "ARTISTS/French House", "Talkbox Robot", { // 179
            { "WAVE1", 16.0f }, { "WAVE2", 0.0f }, { "SHAPE1", 0.4f }, { "OSC2LVL", 0.5f },
            { "FLT_MODE", 4.0f }, { "CUTOFF", 1300.0f }, { "RESO", 0.45f }, { "FENV_AMT", 0.15f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 0.15f }, { "GLIDE", 0.04f }, { "O1_LFO_SHAPE", 0.0f },
            { "O1_LFO_SYNC", 1.0f }, { "O1_LFO_DIV", 3.0f }, { "O1_LFO_SHP", 0.7f },
            { "MA_DEST", 1.0f }, { "MA_AMT", 0.5f }, { "MA_RATE", 2.0f }, { "MA_LEN", 8.0f },
            { "MA_SMOOTH", 0.8f }, { "MA_S1", -0.6f }, { "MA_S2", 0.4f }, { "MA_S3", 0.9f },
            { "MA_S4", 0.1f },
            { "MA_S5", -0.3f }, { "MA_S6", 0.7f }, { "MA_S7", 0.2f }, { "MA_S8", -0.8f }, { "MASTER", -4.2f }
        } },
        { "ARTISTS/French House", "Digital Love Lead", { // 180
            { "WAVE1", 6.0f }, { "WAVE2", 0.0f }, { "SHAPE1", 0.0f }, { "DETUNE", 10.0f },
            { "OSC2LVL", 0.6f },
            { "CUTOFF", 2200.0f }, { "FENV_AMT", 0.3f }, { "F_ATTACK", 0.02f }, { "F_DECAY", 0.5f },
            { "F_SUSTAIN", 0.4f }, { "ATTACK", 0.005f }, { "SUSTAIN", 0.9f }, { "RELEASE", 0.3f },
            { "LFO1_RATE", 5.5f }, { "LFO1_DELAY", 0.4f }, { "LFO1_PITCH", 0.2f }, { "GLIDE", 0.06f },
            { "CHORUS", 1.0f }, { "DLY_MIX", 0.2f }, { "PH_RATE", 0.8f }, { "PH_MIX", 0.3f },
            { "MASTER", 4.5f }
        } },
        { "ARTISTS/French House", "Grid Bass", { // 181
            { "SUB", 0.4f }, { "CUTOFF", 500.0f }, { "RESO", 0.4f }, { "DRIVE", 2.0f }, { "FENV_AMT", 0.45f },
            { "F_DECAY", 0.15f }, { "F_SUSTAIN", 0.1f }, { "ATTACK", 0.001f }, { "DECAY", 0.2f },
            { "SUSTAIN", 0.5f }, { "RELEASE", 0.08f },
            { "ARP_ON", 1.0f }, { "ARP_GATE", 0.45f }, { "ARP_ACCENT", 0.7f }, { "ARP_TRANSPOSE", 0.0f },
            { "ARP_P1", 2.0f }, { "ARP_T3", 12.0f }, { "ARP_P5", 2.0f }, { "ARP_T7", 12.0f },
            { "ARP_P9", 2.0f }, { "ARP_T10", 12.0f }, { "ARP_P13", 2.0f }, { "ARP_T14", 12.0f },
            { "MASTER", 5.5f }
        } },
        { "ARTISTS/French House", "Aero Arp", { // 182
            { "WAVE1", 1.0f }, { "WAVE2", 0.0f }, { "DETUNE", 6.0f }, { "OSC2LVL", 0.7f },
            { "CUTOFF", 1500.0f }, { "RESO", 0.35f }, { "FENV_AMT", 0.45f }, { "F_DECAY", 0.15f },
            { "F_SUSTAIN", 0.2f }, { "ATTACK", 0.001f }, { "DECAY", 0.18f }, { "SUSTAIN", 0.6f },
            { "RELEASE", 0.12f }, { "ARP_ON", 1.0f }, { "ARP_OCT", 3.0f }, { "ARP_GATE", 0.5f },
            { "ARP_P1", 2.0f }, { "ARP_P9", 2.0f }, { "DLY_MIX", 0.15f }, { "PH_RATE", 0.25f },
            { "PH_FEEDBACK", 0.6f }, { "PH_MIX", 0.45f }, { "MASTER", 4.9f }
        } },
        { "ARTISTS/French House", "World Groove Bass", { // 183
            { "WAVE1", 1.0f }, { "OSC2LVL", 0.0f }, { "SUB", 0.35f }, { "CUTOFF", 300.0f }, { "RESO", 0.45f },
            { "DRIVE", 1.6f }, { "FENV_AMT", 0.45f }, { "F_DECAY", 0.18f }, { "F_SUSTAIN", 0.05f },
            { "ATTACK", 0.002f }, { "DECAY", 0.35f }, { "SUSTAIN", 0.45f }, { "RELEASE", 0.1f },
            { "GLIDE", 0.02f }, { "MASTER", -1.4f }
        } },
        { "ARTISTS/French House", "French Filter Chords", { // 184
            { "WAVE2", 0.0f }, { "DETUNE", 9.0f }, { "OSC2LVL", 0.8f }, { "CUTOFF", 1200.0f },
            { "RESO", 0.4f },
            { "FENV_AMT", 0.1f }, { "DECAY", 0.5f }, { "SUSTAIN", 0.9f }, { "RELEASE", 0.3f },
            { "MA_DEST", 1.0f }, { "MA_AMT", 0.6f }, { "MA_LEN", 4.0f }, { "MA_SMOOTH", 0.6f },
            { "MA_S1", -0.7f }, { "MA_S2", -0.2f }, { "MA_S3", 0.3f }, { "MA_S4", 0.6f },
            { "CHORUS", 1.0f }, { "PH_RATE", 0.2f }, { "PH_MIX", 0.35f }, { "MASTER", -3.1f }
        } },
        { "ARTISTS/French House", "Harder Vocoder", { // 185
            { "WAVE1", 16.0f }, { "OSC2LVL", 0.35f }, { "FLT_MODE", 4.0f }, { "CUTOFF", 1200.0f },
            { "FENV_AMT", 0.1f }, { "ATTACK", 0.005f }, { "SUSTAIN", 1.0f }, { "RELEASE", 0.1f },
            { "GLIDE", 0.03f }, { "O1_LFO_SHAPE", 4.0f }, { "O1_LFO_SYNC", 1.0f }, { "O1_LFO_DIV", 8.0f },
            { "O1_LFO_SHP", 0.6f }, { "DIRT_BITS", 9.0f }, { "DIRT_RATE", 14000.0f }, { "DIRT_MIX", 0.6f },
            { "MASTER", -0.3f }
        } },
        // ---- ARTISTS/Uplifting Trance ----
        { "ARTISTS/Uplifting Trance", "State of Supersaw", { // 186
            { "WAVE1", 2.0f }, { "OSC2_SEMI", 12.0f }, { "OSC2LVL", 0.4f }, { "SS_DETUNE", 0.8f },
            { "SS_MIX", 1.0f }, { "CUTOFF", 9000.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.0f },
            { "ATTACK", 0.005f }, { "SUSTAIN", 1.0f }, { "RELEASE", 0.6f }, { "O3_ON", 1.0f },
            { "O3_WAVE", 2.0f }, { "O3_LVL", 0.25f }, { "O3_OCT", -1.0f }, { "CHORUS", 3.0f },
            { "REV_SIZE", 0.95f }, { "REV_MIX", 0.45f }, { "MASTER", -7.5f }
        } },
        { "ARTISTS/Uplifting Trance", "Uplifting Pluck", { // 187
            { "WAVE1", 2.0f }, { "OSC2LVL", 0.0f }, { "SS_DETUNE", 0.35f }, { "CUTOFF", 900.0f },
            { "RESO", 0.2f }, { "FENV_AMT", 0.6f }, { "F_DECAY", 0.25f }, { "F_SUSTAIN", 0.0f },
            { "ATTACK", 0.001f }, { "DECAY", 0.5f }, { "SUSTAIN", 0.0f }, { "RELEASE", 0.3f },
            { "DLY_FB", 0.35f }, { "DLY_MIX", 0.3f }, { "REV_SIZE", 0.8f }, { "REV_MIX", 0.3f },
            { "MASTER", 6.0f }
        } },
        { "ARTISTS/Uplifting Trance", "Gated Euphoria", { // 188
            { "WAVE1", 2.0f }, { "OSC2LVL", 0.0f }, { "SS_DETUNE", 0.45f }, { "CUTOFF", 4500.0f },
            { "RESO", 0.2f }, { "FENV_AMT", 0.1f }, { "ATTACK", 0.005f }, { "SUSTAIN", 1.0f },
            { "RELEASE", 0.25f }, { "O3_ON", 1.0f }, { "O3_LVL", 0.3f }, { "O3_OCT", 1.0f },
            { "MA_DEST", 11.0f }, { "MA_AMT", 1.0f }, { "MA_LEN", 8.0f }, { "MA_SMOOTH", 0.1f },
            { "MA_S2", -1.0f }, { "MA_S4", -1.0f }, { "MA_S7", -1.0f },
            { "DLY_TIME", 2.0f }, { "DLY_MIX", 0.05f }, { "REV_MIX", 0.1f }, { "MASTER", -2.0f }
        } },
        { "ARTISTS/Uplifting Trance", "Rolling Bass", { // 189
            { "WAVE2", 0.0f }, { "DETUNE", -10.0f }, { "OSC2LVL", 0.4f }, { "SUB", 0.3f },
            { "CUTOFF", 400.0f },
            { "DRIVE", 1.8f }, { "FENV_AMT", 0.5f }, { "F_DECAY", 0.12f }, { "F_SUSTAIN", 0.05f },
            { "ATTACK", 0.001f }, { "DECAY", 0.18f }, { "SUSTAIN", 0.3f }, { "RELEASE", 0.06f },
            { "MASTER", 2.5f }
        } },
        { "ARTISTS/Uplifting Trance", "Euphoric Pad", { // 190
            { "WAVE1", 2.0f }, { "WAVE2", 0.0f }, { "OSC2_SEMI", 12.0f }, { "OSC1LVL", 0.7f },
            { "OSC2LVL", 0.25f }, { "SS_DETUNE", 0.6f }, { "SS_MIX", 0.85f }, { "CUTOFF", 2500.0f },
            { "RESO", 0.15f }, { "FENV_AMT", 0.25f }, { "F_ATTACK", 1.2f }, { "F_DECAY", 2.0f },
            { "F_SUSTAIN", 0.6f }, { "ATTACK", 0.8f }, { "SUSTAIN", 1.0f }, { "RELEASE", 2.5f },
            { "CHORUS", 2.0f }, { "REV_SIZE", 0.9f }, { "REV_MIX", 0.45f }, { "MASTER", -3.5f }
        } },
        { "ARTISTS/Uplifting Trance", "Hoover Lead", { // 191
            { "WAVE1", 6.0f }, { "WAVE2", 6.0f }, { "SHAPE1", 0.6f }, { "PWM", 0.7f }, { "DETUNE", 18.0f },
            { "OSC2_SEMI", -12.0f }, { "SS_DETUNE", 0.7f }, { "CUTOFF", 3500.0f }, { "RESO", 0.1f },
            { "FENV_AMT", 0.2f }, { "SUSTAIN", 1.0f }, { "RELEASE", 0.35f }, { "LFO2_RATE", 1.2f },
            { "GLIDE", 0.12f }, { "O3_ON", 1.0f }, { "O3_WAVE", 2.0f }, { "O3_LVL", 0.8f },
            { "CHORUS", 3.0f }, { "DIRT_FUZZ", 0.15f }, { "MASTER", 2.0f }
        } },
        { "ARTISTS/Uplifting Trance", "Pumping Chords", { // 192
            { "WAVE2", 0.0f }, { "DETUNE", 12.0f }, { "OSC2LVL", 0.8f }, { "CUTOFF", 3000.0f },
            { "RESO", 0.2f }, { "FENV_AMT", 0.2f }, { "ATTACK", 0.005f }, { "SUSTAIN", 1.0f },
            { "RELEASE", 0.2f }, { "O3_ON", 1.0f }, { "O3_WAVE", 1.0f }, { "O3_LVL", 0.3f },
            { "O3_OCT", 1.0f },
            { "MA_DEST", 11.0f }, { "MA_AMT", 1.0f }, { "MA_LEN", 4.0f }, { "MA_SMOOTH", 0.7f },
            { "MA_S1", -1.0f }, { "MA_S2", -0.6f }, { "MA_S3", -0.2f }, { "MA_S4", 0.1f },
            { "CHORUS", 1.0f }, { "REV_MIX", 0.2f }, { "MASTER", -3.7f }
        } },
        { "ARTISTS/Uplifting Trance", "Trance Arp 303", { // 193
            { "OSC2LVL", 0.0f }, { "CUTOFF", 280.0f }, { "RESO", 0.82f }, { "DRIVE", 2.8f },
            { "FENV_AMT", 0.65f }, { "F_DECAY", 0.2f }, { "F_SUSTAIN", 0.05f }, { "ATTACK", 0.001f },
            { "SUSTAIN", 0.6f }, { "RELEASE", 0.08f }, { "VELSENS", 0.7f }, { "GLIDE", 0.04f },
            { "ARP_ON", 1.0f }, { "ARP_MODE", 2.0f }, { "ARP_OCT", 2.0f }, { "ARP_GATE", 0.6f },
            { "ARP_ACCENT", 0.8f }, { "ARP_P1", 2.0f }, { "ARP_P3", 3.0f }, { "ARP_P5", 0.0f },
            { "ARP_P6", 2.0f }, { "ARP_T7", 12.0f }, { "ARP_P8", 3.0f }, { "ARP_P10", 0.0f },
            { "ARP_P11", 2.0f }, { "ARP_P13", 3.0f }, { "ARP_T14", 12.0f }, { "ARP_P15", 2.0f },
            { "ARP_P16", 0.0f }, { "DLY_MIX", 0.2f }, { "MASTER", 0.8f }
        } },
        // ---- ARTISTS/Munich Disco ----
        { "ARTISTS/Munich Disco", "Love Sequence Bass", { // 194
            { "OSC2LVL", 0.8f }, { "SUB", 0.3f }, { "CUTOFF", 800.0f }, { "RESO", 0.35f },
            { "FENV_AMT", 0.4f },
            { "F_DECAY", 0.15f }, { "F_SUSTAIN", 0.1f }, { "ATTACK", 0.001f }, { "DECAY", 0.2f },
            { "SUSTAIN", 0.6f }, { "RELEASE", 0.06f },
            { "ARP_ON", 1.0f }, { "ARP_GATE", 0.5f }, { "ARP_TRANSPOSE", 0.0f }, { "ARP_LEN", 4.0f },
            { "ARP_SOURCE", 2.0f }, { "ARP_CHORD", 15.0f }, { "ARP_PLAY", 1.0f }, { "ARP_D2", 4.0f },
            { "DLY_TIME", 3.0f }, { "DLY_FB", 0.3f }, { "DLY_MIX", 0.18f }, { "MASTER", 6.0f }
        } },
        { "ARTISTS/Munich Disco", "Midnight Chase", { // 195
            { "WAVE2", 0.0f }, { "OSC2LVL", 0.6f }, { "CUTOFF", 800.0f }, { "RESO", 0.45f },
            { "FENV_AMT", 0.45f }, { "F_DECAY", 0.14f }, { "F_SUSTAIN", 0.1f }, { "ATTACK", 0.001f },
            { "DECAY", 0.2f }, { "SUSTAIN", 0.4f }, { "RELEASE", 0.08f },
            { "ARP_ON", 1.0f }, { "ARP_OCT", 2.0f }, { "ARP_GATE", 0.4f }, { "ARP_ACCENT", 0.6f },
            { "ARP_TRANSPOSE", 0.0f }, { "ARP_RUN", 9.0f }, { "ARP_P1", 2.0f }, { "ARP_P5", 2.0f },
            { "ARP_P9", 2.0f }, { "ARP_P13", 2.0f }, { "DLY_MIX", 0.15f }, { "PH_RATE", 0.15f },
            { "PH_MIX", 0.3f }, { "MASTER", 3.3f }
        } },
        { "ARTISTS/Munich Disco", "Disco Synth Lead", { // 196
            { "WAVE2", 0.0f }, { "OSC2_SEMI", 12.0f }, { "DETUNE", 4.0f }, { "OSC2LVL", 0.45f },
            { "CUTOFF", 900.0f }, { "RESO", 0.55f }, { "DRIVE", 2.0f }, { "FENV_AMT", 0.6f },
            { "F_DECAY", 0.18f }, { "F_SUSTAIN", 0.2f }, { "ATTACK", 0.002f }, { "SUSTAIN", 0.85f },
            { "RELEASE", 0.12f }, { "GLIDE", 0.03f }, { "DLY_TIME", 3.0f }, { "DLY_FB", 0.25f },
            { "DLY_MIX", 0.2f }, { "MASTER", -0.7f }
        } },
        { "ARTISTS/Munich Disco", "Sparkle Hats Pad", { // 197
            { "WAVE1", 6.0f }, { "WAVE2", 0.0f }, { "SHAPE1", 0.0f }, { "DETUNE", 8.0f }, { "OSC2LVL", 0.6f },
            { "NOISE", 0.04f }, { "CUTOFF", 5000.0f }, { "RESO", 0.15f }, { "FENV_AMT", 0.15f },
            { "F_ATTACK", 0.5f }, { "ATTACK", 0.4f }, { "SUSTAIN", 0.9f }, { "RELEASE", 1.5f },
            { "NOISE_TYPE", 5.0f }, { "MB_DEST", 9.0f }, { "MB_AMT", 0.8f }, { "MB_LEN", 4.0f },
            { "MB_S3", 1.0f }, { "CHORUS", 2.0f }, { "REV_MIX", 0.35f }, { "MASTER", -3.0f }
        } },
        // ---- ARTISTS/New Wave ----
        { "ARTISTS/New Wave", "Car Polysynth", { // 198
            { "DETUNE", 14.0f }, { "OSC2LVL", 0.75f }, { "CUTOFF", 2000.0f }, { "RESO", 0.2f },
            { "FENV_AMT", 0.2f }, { "F_DECAY", 0.8f }, { "F_SUSTAIN", 0.6f }, { "ATTACK", 0.02f },
            { "SUSTAIN", 0.9f }, { "RELEASE", 0.5f }, { "O3_ON", 1.0f }, { "O3_LVL", 0.45f },
            { "O3_FINE", -12.0f }, { "CHORUS", 1.0f }, { "PH_RATE", 0.3f }, { "PH_MIX", 0.3f },
            { "MASTER", -7.0f }
        } },
        { "ARTISTS/New Wave", "Friends Bass", { // 199
            { "WAVE2", 0.0f }, { "DETUNE", 4.0f }, { "OSC2_SEMI", -12.0f }, { "OSC2LVL", 0.6f },
            { "CUTOFF", 450.0f }, { "DRIVE", 3.0f }, { "FENV_AMT", 0.35f }, { "F_DECAY", 0.5f },
            { "F_SUSTAIN", 0.4f }, { "ATTACK", 0.002f }, { "DECAY", 0.6f }, { "SUSTAIN", 0.8f },
            { "RELEASE", 0.15f }, { "GLIDE", 0.03f },
            { "DIRT_FUZZ", 0.15f }, { "DIRT_MIX", 0.5f }, { "MASTER", -2.5f }
        } },
        { "ARTISTS/New Wave", "Cold Vox Humana", { // 200
            { "WAVE1", 16.0f }, { "SHAPE1", 0.35f }, { "PWM", 0.3f }, { "OSC2LVL", 0.5f },
            { "FLT_MODE", 3.0f },
            { "CUTOFF", 120.0f }, { "RESO", 0.2f }, { "FENV_AMT", 0.05f }, { "ATTACK", 0.15f },
            { "DECAY", 0.6f }, { "SUSTAIN", 0.9f }, { "RELEASE", 0.7f }, { "LFO2_RATE", 4.5f },
            { "CHORUS", 3.0f }, { "REV_MIX", 0.25f }, { "MASTER", -5.2f }
        } },
        // ---- ARTISTS/Baroque Moog ----
        { "ARTISTS/Baroque Moog", "Switched-On Lead", { // 201
            { "OSC2_SEMI", 12.0f }, { "OSC2LVL", 0.4f }, { "DRIFT", 0.4f }, { "CUTOFF", 1800.0f },
            { "RESO", 0.2f }, { "FENV_AMT", 0.35f }, { "F_ATTACK", 0.02f }, { "F_DECAY", 0.35f },
            { "F_SUSTAIN", 0.4f }, { "DECAY", 0.2f }, { "SUSTAIN", 0.85f }, { "RELEASE", 0.15f },
            { "LFO1_RATE", 5.5f }, { "LFO1_DELAY", 0.3f }, { "LFO1_PITCH", 0.1f }, { "GLIDE", 0.02f },
            { "MASTER", -0.3f }
        } },
        { "ARTISTS/Baroque Moog", "Baroque Synth Pluck", { // 202
            { "WAVE1", 1.0f }, { "WAVE2", 0.0f }, { "OSC2_SEMI", 12.0f }, { "OSC2LVL", 0.4f },
            { "CUTOFF", 1200.0f }, { "RESO", 0.2f }, { "FENV_AMT", 0.55f }, { "KEYTRK", 0.8f },
            { "F_DECAY", 0.15f }, { "F_SUSTAIN", 0.0f }, { "ATTACK", 0.001f }, { "DECAY", 1.0f },
            { "SUSTAIN", 0.0f }, { "RELEASE", 0.25f }, { "VELSENS", 0.4f },
            { "REV_SIZE", 0.5f }, { "REV_MIX", 0.2f }, { "MASTER", 1.7f }
        } },
        { "ARTISTS/Baroque Moog", "Grid Fanfare", { // 203
            { "WAVE2", 0.0f }, { "OSC2LVL", 0.6f }, { "CUTOFF", 700.0f }, { "RESO", 0.15f },
            { "FENV_AMT", 0.45f }, { "F_ATTACK", 0.06f }, { "F_DECAY", 0.5f }, { "F_SUSTAIN", 0.5f },
            { "ATTACK", 0.03f }, { "SUSTAIN", 0.9f }, { "RELEASE", 0.4f }, { "O3_ON", 1.0f },
            { "O3_WAVE", 1.0f }, { "O3_LVL", 0.25f }, { "O3_OCT", -1.0f },
            { "REV_SIZE", 0.8f }, { "REV_MIX", 0.3f }, { "O1_PAN", 0.2f }, { "MASTER", -7.5f }
        } },
        { "ARTISTS/Baroque Moog", "Clockwork Choir", { // 204
            { "WAVE1", 16.0f }, { "WAVE2", 16.0f }, { "SHAPE1", 0.2f }, { "SHAPE2", 0.6f },
            { "DETUNE", 6.0f },
            { "OSC1LVL", 0.6f }, { "OSC2LVL", 0.4f }, { "FLT_MODE", 3.0f }, { "CUTOFF", 90.0f },
            { "RESO", 0.1f }, { "FENV_AMT", 0.1f }, { "ATTACK", 0.3f }, { "DECAY", 0.8f },
            { "SUSTAIN", 0.9f },
            { "RELEASE", 1.0f }, { "LFO1_PITCH", 0.1f }, { "O1_LFO_SHP", 0.1f },
            { "CHORUS", 2.0f }, { "REV_SIZE", 0.85f }, { "REV_MIX", 0.4f }, { "MASTER", 1.5f }
        } },
        // ---- ARTISTS/Horror Film Scores ----
        { "ARTISTS/Horror Film Scores", "Night Stalker Keys", { // 205
            { "WAVE1", 13.0f }, { "SHAPE1", 0.45f }, { "OSC2_SEMI", 12.0f }, { "OSC2LVL", 0.25f },
            { "CUTOFF", 3000.0f }, { "RESO", 0.15f }, { "FENV_AMT", 0.3f }, { "F_DECAY", 0.6f },
            { "F_SUSTAIN", 0.2f }, { "ATTACK", 0.002f }, { "DECAY", 2.2f }, { "SUSTAIN", 0.3f },
            { "RELEASE", 1.0f }, { "DLY_TIME", 0.0f }, { "DLY_FB", 0.4f }, { "DLY_MIX", 0.18f },
            { "REV_SIZE", 0.8f }, { "REV_MIX", 0.35f }, { "MASTER", -0.5f }
        } },
        { "ARTISTS/Horror Film Scores", "Escape Drone Bass", { // 206
            { "WAVE2", 0.0f }, { "DETUNE", -12.0f }, { "SUB", 0.5f }, { "DRIFT", 0.6f }, { "CUTOFF", 450.0f },
            { "RESO", 0.5f }, { "DRIVE", 2.0f }, { "FENV_AMT", 0.2f }, { "F_ATTACK", 0.5f },
            { "F_DECAY", 1.5f }, { "F_SUSTAIN", 0.5f }, { "ATTACK", 0.05f }, { "DECAY", 1.0f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 1.0f }, { "LFO1_RATE", 0.2f }, { "LFO1_FILTER", 0.3f },
            { "REV_MIX", 0.2f }, { "MASTER", -6.0f }
        } },
        { "ARTISTS/Horror Film Scores", "Assault Synth Stab", { // 207
            { "DETUNE", 9.0f }, { "OSC2LVL", 0.8f }, { "CUTOFF", 500.0f }, { "RESO", 0.25f },
            { "DRIVE", 1.8f },
            { "FENV_AMT", 0.6f }, { "F_DECAY", 0.22f }, { "F_SUSTAIN", 0.15f }, { "ATTACK", 0.001f },
            { "DECAY", 0.45f }, { "SUSTAIN", 0.0f }, { "RELEASE", 0.45f },
            { "DLY_TIME", 0.0f }, { "DLY_MIX", 0.2f }, { "REV_MIX", 0.05f }, { "MASTER", 2.5f }
        } },
        { "ARTISTS/Horror Film Scores", "Fog Pad", { // 208
            { "WAVE1", 3.0f }, { "WAVE2", 3.0f }, { "DETUNE", -14.0f }, { "OSC2LVL", 0.35f },
            { "NOISE", 0.15f }, { "CUTOFF", 900.0f }, { "RESO", 0.4f }, { "FENV_AMT", 0.3f },
            { "F_ATTACK", 2.0f }, { "F_DECAY", 3.0f }, { "F_SUSTAIN", 0.5f }, { "ATTACK", 1.2f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 3.0f }, { "LFO1_RATE", 0.18f }, { "LFO1_FILTER", 0.25f },
            { "NOISE_TYPE", 3.0f }, { "REV_SIZE", 0.9f }, { "REV_MIX", 0.5f }, { "DIRT_WOW", 0.3f },
            { "O1_PAN", 0.22f }, { "MASTER", -6.2f }
        } },
        // ---- ARTISTS/Early 80s Synth Pop ----
        { "ARTISTS/Early 80s Synth Pop", "Only Bells", { // 209
            { "WAVE1", 4.0f }, { "OSC2_SEMI", 22.0f }, { "OSC2LVL", 0.35f }, { "RING", 0.6f },
            { "CUTOFF", 3000.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.2f }, { "WAVE2", 4.0f },
            { "ATTACK", 0.002f }, { "DECAY", 1.4f }, { "SUSTAIN", 0.05f }, { "RELEASE", 0.9f },
            { "CHORUS", 1.0f }, { "REV_MIX", 0.3f }, { "MASTER", 5.0f }
        } },
        { "ARTISTS/Early 80s Synth Pop", "Synth Pop Arp", { // 210
            { "WAVE1", 1.0f }, { "WAVE2", 0.0f }, { "DETUNE", 6.0f }, { "OSC2LVL", 0.7f },
            { "CUTOFF", 1400.0f }, { "FENV_AMT", 0.4f }, { "F_DECAY", 0.18f }, { "F_SUSTAIN", 0.1f },
            { "ATTACK", 0.001f }, { "DECAY", 0.25f }, { "SUSTAIN", 0.6f }, { "RELEASE", 0.12f },
            { "ARP_ON", 1.0f }, { "ARP_MODE", 6.0f }, { "ARP_OCT", 2.0f }, { "ARP_GATE", 0.45f },
            { "ARP_SWING", 56.0f }, { "ARP_P1", 2.0f }, { "ARP_P3", 0.0f }, { "ARP_P6", 0.0f },
            { "ARP_P9", 2.0f }, { "ARP_P11", 0.0f }, { "ARP_P15", 0.0f },
            { "CHORUS", 1.0f }, { "DLY_TIME", 2.0f }, { "DLY_MIX", 0.15f }, { "MASTER", 4.7f }
        } },
        { "ARTISTS/Early 80s Synth Pop", "Bouncy Bass", { // 211
            { "OSC2LVL", 0.5f }, { "PENV", 12.0f }, { "CUTOFF", 700.0f }, { "RESO", 0.55f },
            { "FENV_AMT", 0.55f }, { "F_DECAY", 0.1f }, { "F_SUSTAIN", 0.0f }, { "ATTACK", 0.001f },
            { "DECAY", 0.3f }, { "SUSTAIN", 0.4f }, { "RELEASE", 0.06f }, { "OSC2_SEMI", 12.0f },
            { "MASTER", 2.0f }
        } },
        // ---- ARTISTS/Synthwave ----
        { "ARTISTS/Synthwave", "Nightdrive Bass", { // 212
            { "WAVE2", 0.0f }, { "DETUNE", 8.0f }, { "OSC2LVL", 0.6f }, { "SUB", 0.3f }, { "CUTOFF", 600.0f },
            { "RESO", 0.25f }, { "DRIVE", 1.6f }, { "FENV_AMT", 0.45f }, { "F_DECAY", 0.2f },
            { "F_SUSTAIN", 0.2f }, { "ATTACK", 0.001f }, { "SUSTAIN", 0.6f }, { "RELEASE", 0.1f },
            { "CHORUS", 1.0f }, { "MASTER", -1.0f }
        } },
        { "ARTISTS/Synthwave", "Outrun Lead", { // 213
            { "WAVE1", 6.0f }, { "SHAPE1", 0.9f }, { "WAVE2", 0.0f }, { "DETUNE", 14.0f },
            { "CUTOFF", 2600.0f },
            { "RESO", 0.4f }, { "FENV_AMT", 0.2f }, { "F_DECAY", 0.8f }, { "F_SUSTAIN", 0.5f },
            { "ATTACK", 0.04f }, { "SUSTAIN", 0.9f }, { "RELEASE", 1.2f }, { "LFO1_RATE", 4.5f },
            { "LFO1_DELAY", 0.5f }, { "LFO1_PITCH", 0.25f }, { "GLIDE", 0.08f }, { "CHORUS", 3.0f },
            { "DLY_FB", 0.5f }, { "DLY_MIX", 0.35f }, { "REV_SIZE", 0.9f }, { "REV_MIX", 0.45f },
            { "DIRT_WOW", 0.2f }, { "MASTER", 0.0f }
        } },
        { "ARTISTS/Synthwave", "Neon Pad", { // 214
            { "WAVE1", 6.0f }, { "WAVE2", 0.0f }, { "SHAPE1", 0.0f }, { "PWM", 0.35f }, { "DETUNE", 9.0f },
            { "OSC2LVL", 0.5f }, { "CUTOFF", 1800.0f }, { "RESO", 0.4f }, { "FENV_AMT", 0.2f },
            { "F_ATTACK", 0.6f }, { "F_DECAY", 1.5f }, { "F_SUSTAIN", 0.6f }, { "ATTACK", 0.15f },
            { "SUSTAIN", 0.95f }, { "RELEASE", 1.5f }, { "LFO1_RATE", 0.3f }, { "LFO1_FILTER", 0.4f },
            { "LFO2_RATE", 0.5f }, { "CHORUS", 2.0f }, { "PH_MIX", 0.4f }, { "REV_MIX", 0.35f },
            { "MASTER", 1.0f }
        } },
        { "ARTISTS/Synthwave", "VHS Keys", { // 215
            { "WAVE1", 13.0f }, { "WAVE2", 3.0f }, { "SHAPE1", 0.25f }, { "OSC2LVL", 0.4f },
            { "CUTOFF", 2500.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.25f }, { "F_DECAY", 0.8f },
            { "ATTACK", 0.01f }, { "DECAY", 1.8f }, { "SUSTAIN", 0.45f }, { "RELEASE", 0.8f },
            { "CHORUS", 1.0f }, { "REV_MIX", 0.2f }, { "DIRT_TONE", 0.7f }, { "DIRT_WOW", 0.35f },
            { "DIRT_FLUTTER", 0.3f }, { "DIRT_HISS", 0.2f }, { "MASTER", 0.0f }
        } },
    };
}
