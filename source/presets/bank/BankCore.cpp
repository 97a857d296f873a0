/*
 * Builds the first fifty-one factory presets, numbered 0 to 50, as one list. Each entry has three
 * parts: a category string, a display name and a list of parameter-id and float-value pairs.
 * Entries with the same category sit next to each other: one INIT, ten BASS, ten LEAD, ten PAD,
 * six KEYS, six BRASS & STRINGS and eight PLUCKS & BELLS. A preset lists only the parameters it
 * sets, and the order of its pairs varies from one preset to the next. INIT, for example, sets
 * just the two route values.
 */
#include "presets/bank/FactoryBankGroups.h"

// Entries 0 to 50 of the factory bank, in program order.
std::vector<FactoryPreset> makeCoreSounds()
{
    // An entry's position in this braced list is its program number, and the trailing number
    // comments only mirror that position. Inserting or removing an entry shifts every later
    // program and leaves those comments out of step, and nothing checks them. Parameter ids are
    // plain strings, so a misspelled id still compiles. Values are raw numbers in each parameter's
    // own units, for example CUTOFF from 60 to 9000 and MASTER from -11.5 to 6. The vector is
    // returned by value and built fresh on each call.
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
            { "WAVE1", 4.0f }, { "WAVE2", 3.0f }, { "OSC2_SEMI", 12.0f }, { "OSC2LVL", 0.12f },
            { "DETUNE", 0.0f }, { "CUTOFF", 700.0f }, { "RESO", 0.0f }, { "FENV_AMT", 0.1f },
            { "F_DECAY", 0.2f }, { "ATTACK", 0.003f }, { "DECAY", 0.5f }, { "SUSTAIN", 0.9f },
            { "RELEASE", 0.12f }, { "GLIDE", 0.02f }, { "VELSENS", 0.3f }, { "DRIFT", 0.05f },
            { "KEYTRK", 0.3f }, { "F_RELEASE", 0.1f }, { "MASTER", -1.0f }
        } },
        { "BASS", "Classic Mono Bass", { // 3
            { "WAVE1", 0.0f }, { "WAVE2", 1.0f }, { "OSC2_SEMI", -12.0f }, { "OSC2LVL", 0.6f },
            { "DETUNE", 4.0f }, { "CUTOFF", 380.0f }, { "RESO", 0.35f }, { "DRIVE", 1.8f },
            { "FENV_AMT", 0.5f }, { "F_ATTACK", 0.001f }, { "F_DECAY", 0.35f },
            { "F_SUSTAIN", 0.15f }, { "ATTACK", 0.001f }, { "DECAY", 0.4f }, { "SUSTAIN", 0.8f },
            { "RELEASE", 0.08f }, { "VELSENS", 0.6f }, { "GLIDE", 0.02f }, { "KEYTRK", 0.4f },
            { "DRIFT", 0.2f }, { "F_RELEASE", 0.1f }, { "MASTER", 0.5f }
        } },
        { "BASS", "Reese Bass", { // 4
            { "WAVE1", 0.0f }, { "WAVE2", 0.0f }, { "DETUNE", 18.0f }, { "OSC2LVL", 0.9f },
            { "SUB", 0.4f }, { "CUTOFF", 700.0f }, { "RESO", 0.2f }, { "DRIVE", 2.2f },
            { "FENV_AMT", 0.15f }, { "LFO1_RATE", 0.3f }, { "LFO1_FILTER", 0.15f },
            { "ATTACK", 0.005f }, { "SUSTAIN", 1.0f }, { "RELEASE", 0.2f }, { "PH_RATE", 0.2f },
            { "PH_MIX", 0.3f }, { "DRIFT", 0.4f }, { "KEYTRK", 0.4f }, { "MASTER", -3.0f }
        } },
        { "BASS", "Pluck Bass", { // 5
            { "WAVE1", 1.0f }, { "PW", 0.45f }, { "WAVE2", 0.0f }, { "DETUNE", -6.0f },
            { "OSC2LVL", 0.5f }, { "CUTOFF", 220.0f }, { "RESO", 0.4f }, { "FENV_AMT", 0.7f },
            { "KEYTRK", 0.6f }, { "F_ATTACK", 0.001f }, { "F_DECAY", 0.18f }, { "F_SUSTAIN", 0.0f },
            { "ATTACK", 0.001f }, { "DECAY", 0.35f }, { "SUSTAIN", 0.0f }, { "RELEASE", 0.15f },
            { "VELSENS", 0.7f }, { "F_RELEASE", 0.15f }, { "DRIFT", 0.15f }, { "MASTER", 4.0f }
        } },
        { "BASS", "Sync Bass", { // 6
            { "WAVE1", 0.0f }, { "WAVE2", 0.0f }, { "SYNC", 1.0f }, { "OSC2_SEMI", 7.0f },
            { "PENV", 14.0f }, { "OSC1LVL", 0.5f }, { "OSC2LVL", 0.9f }, { "SUB", 0.4f },
            { "CUTOFF", 900.0f }, { "RESO", 0.25f }, { "DRIVE", 2.0f }, { "FENV_AMT", 0.35f },
            { "F_DECAY", 0.3f }, { "F_SUSTAIN", 0.2f }, { "ATTACK", 0.001f }, { "DECAY", 0.3f },
            { "SUSTAIN", 0.8f }, { "RELEASE", 0.1f }, { "KEYTRK", 0.4f }, { "VELSENS", 0.6f },
            { "GLIDE", 0.03f }, { "MASTER", 0.5f }
        } },
        { "BASS", "FM Bass", { // 7
            { "WAVE1", 12.0f }, { "SHAPE1", 0.55f }, { "WAVE2", 4.0f }, { "OSC2_SEMI", 12.0f },
            { "OSC2LVL", 0.2f }, { "DETUNE", 0.0f }, { "XMOD", 0.15f }, { "SUB", 0.3f },
            { "CUTOFF", 300.0f }, { "RESO", 0.1f }, { "DRIVE", 1.5f }, { "FENV_AMT", 0.6f },
            { "F_DECAY", 0.25f }, { "F_SUSTAIN", 0.2f }, { "ATTACK", 0.001f }, { "DECAY", 0.5f },
            { "SUSTAIN", 0.7f }, { "RELEASE", 0.1f }, { "VELSENS", 0.6f }, { "DRIFT", 0.05f },
            { "KEYTRK", 0.4f }, { "MASTER", -1.0f }
        } },
        { "BASS", "Wobble Bass", { // 8
            { "WAVE1", 0.0f }, { "WAVE2", 1.0f }, { "OSC2_SEMI", -12.0f }, { "OSC2LVL", 0.6f },
            { "DETUNE", 0.0f }, { "SUB", 0.3f }, { "CUTOFF", 500.0f }, { "RESO", 0.55f },
            { "DRIVE", 2.5f }, { "FENV_AMT", 0.1f }, { "KEYTRK", 0.3f }, { "ATTACK", 0.003f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 0.15f }, { "MA_DEST", 1.0f }, { "MA_AMT", 0.8f },
            { "MA_RATE", 1.0f }, { "MA_LEN", 8.0f }, { "MA_SMOOTH", 0.8f }, { "MA_S1", -1.0f },
            { "MA_S2", 0.2f }, { "MA_S3", 1.0f }, { "MA_S4", 0.2f }, { "MA_S5", -1.0f },
            { "MA_S6", -0.4f }, { "MA_S7", 0.6f }, { "MA_S8", -0.4f }, { "GLIDE", 0.04f },
            { "VELSENS", 0.3f }, { "MASTER", -6.0f }
        } },
        { "BASS", "Juno Square Bass", { // 9
            { "WAVE1", 1.0f }, { "OSC2LVL", 0.0f }, { "SUB", 0.6f }, { "CUTOFF", 600.0f },
            { "RESO", 0.2f }, { "FENV_AMT", 0.4f }, { "F_DECAY", 0.3f }, { "F_SUSTAIN", 0.2f },
            { "ATTACK", 0.002f }, { "DECAY", 0.4f }, { "SUSTAIN", 0.85f }, { "RELEASE", 0.12f },
            { "CHORUS", 1.0f }, { "DRIFT", 0.2f }, { "PW", 0.5f }, { "KEYTRK", 0.4f },
            { "VELSENS", 0.6f }, { "MASTER", -1.5f }
        } },
        { "BASS", "Supersaw Bass", { // 10
            { "WAVE1", 2.0f }, { "SS_DETUNE", 0.3f }, { "SS_MIX", 0.6f }, { "WAVE2", 1.0f },
            { "OSC2_SEMI", -12.0f }, { "OSC2LVL", 0.5f }, { "SUB", 0.3f }, { "CUTOFF", 900.0f },
            { "RESO", 0.2f }, { "DRIVE", 1.6f }, { "FENV_AMT", 0.45f }, { "F_DECAY", 0.3f },
            { "F_SUSTAIN", 0.35f }, { "ATTACK", 0.002f }, { "DECAY", 0.3f }, { "SUSTAIN", 0.9f },
            { "RELEASE", 0.15f }, { "KEYTRK", 0.4f }, { "VELSENS", 0.5f }, { "DRIFT", 0.2f },
            { "MASTER", -1.0f }
        } },
        // ---- LEAD ----
        { "LEAD", "Sync Lead", { // 11
            { "WAVE1", 0.0f }, { "WAVE2", 0.0f }, { "SYNC", 1.0f }, { "OSC2_SEMI", 12.0f },
            { "PENV", 12.0f }, { "OSC1LVL", 0.3f }, { "OSC2LVL", 1.0f }, { "CUTOFF", 3500.0f },
            { "RESO", 0.2f }, { "FENV_AMT", 0.25f }, { "F_ATTACK", 0.001f }, { "F_DECAY", 0.6f },
            { "F_SUSTAIN", 0.3f }, { "ATTACK", 0.003f }, { "SUSTAIN", 0.9f }, { "RELEASE", 0.25f },
            { "GLIDE", 0.04f }, { "LFO1_RATE", 5.5f }, { "LFO1_DELAY", 0.5f },
            { "LFO1_PITCH", 0.2f }, { "DLY_MIX", 0.15f }, { "VELSENS", 0.4f }, { "KEYTRK", 0.6f },
            { "MW_DEPTH", 0.8f }, { "MASTER", 0.5f }
        } },
        { "LEAD", "Trance Lead", { // 12
            { "WAVE1", 2.0f }, { "SS_DETUNE", 0.55f }, { "SS_MIX", 0.7f }, { "WAVE2", 0.0f },
            { "OSC2_SEMI", 12.0f }, { "OSC2LVL", 0.4f }, { "CUTOFF", 4500.0f }, { "RESO", 0.25f },
            { "FENV_AMT", 0.5f }, { "F_DECAY", 0.3f }, { "F_SUSTAIN", 0.35f }, { "ATTACK", 0.003f },
            { "SUSTAIN", 0.8f }, { "RELEASE", 0.3f }, { "GLIDE", 0.02f }, { "DLY_FB", 0.5f },
            { "DLY_MIX", 0.3f }, { "REV_MIX", 0.35f }, { "MW_DEPTH", 0.6f },
            { "MASTER", 2.5f }
        } },
        { "LEAD", "Square Lead", { // 13
            { "WAVE1", 1.0f }, { "PW", 0.5f }, { "WAVE2", 1.0f }, { "DETUNE", 9.0f },
            { "OSC2LVL", 0.6f }, { "CUTOFF", 2800.0f }, { "RESO", 0.25f }, { "FENV_AMT", 0.3f },
            { "F_DECAY", 0.5f }, { "F_SUSTAIN", 0.5f }, { "ATTACK", 0.003f }, { "SUSTAIN", 0.9f },
            { "RELEASE", 0.2f }, { "LFO1_DELAY", 0.4f }, { "LFO1_PITCH", 0.15f },
            { "GLIDE", 0.03f }, { "DLY_MIX", 0.12f }, { "PWM", 0.2f }, { "LFO2_RATE", 0.7f },
            { "KEYTRK", 0.6f }, { "MASTER", -4.5f }
        } },
        { "LEAD", "Soft Flute", { // 14
            { "WAVE1", 4.0f }, { "WAVE2", 3.0f }, { "OSC2_SEMI", 12.0f }, { "OSC2LVL", 0.12f },
            { "NOISE", 0.12f }, { "NOISE_TYPE", 1.0f }, { "NOISE_COLOR", 0.5f }, { "CUTOFF", 3500.0f },
            { "RESO", 0.05f }, { "FENV_AMT", 0.2f }, { "F_DECAY", 0.15f }, { "F_SUSTAIN", 0.0f },
            { "KEYTRK", 0.8f }, { "ATTACK", 0.06f }, { "SUSTAIN", 0.9f }, { "RELEASE", 0.2f },
            { "LFO1_RATE", 5.0f }, { "LFO1_DELAY", 0.6f }, { "LFO1_PITCH", 0.1f }, { "REV_MIX", 0.12f },
            { "MW_DEPTH", 0.3f }, { "MASTER", -1.0f }
        } },
        { "LEAD", "Screamer", { // 15
            { "WAVE1", 0.0f }, { "WAVE2", 0.0f }, { "DETUNE", 12.0f }, { "OSC2LVL", 0.9f },
            { "CUTOFF", 1400.0f }, { "RESO", 0.75f }, { "DRIVE", 4.5f }, { "FENV_AMT", 0.4f },
            { "F_ATTACK", 0.02f }, { "F_DECAY", 0.8f }, { "F_SUSTAIN", 0.5f }, { "ATTACK", 0.002f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 0.2f }, { "DIRT_FUZZ", 0.35f }, { "DIRT_TONE", 0.6f },
            { "GLIDE", 0.05f }, { "LFO1_DELAY", 0.3f }, { "LFO1_PITCH", 0.3f },
            { "DLY_MIX", 0.15f }, { "VELSENS", 0.5f }, { "KEYTRK", 0.4f }, { "DRIFT", 0.2f },
            { "MASTER", -3.0f }
        } },
        { "LEAD", "70s Mono Lead", { // 16
            { "WAVE1", 0.0f }, { "WAVE2", 0.0f }, { "DETUNE", 6.0f }, { "OSC2LVL", 0.8f },
            { "O3_ON", 1.0f }, { "O3_WAVE", 1.0f }, { "O3_OCT", -1.0f }, { "O3_LVL", 0.5f },
            { "CUTOFF", 1200.0f }, { "RESO", 0.45f }, { "DRIVE", 2.0f }, { "FENV_AMT", 0.45f },
            { "F_ATTACK", 0.005f }, { "F_DECAY", 0.7f }, { "F_SUSTAIN", 0.45f },
            { "ATTACK", 0.003f }, { "SUSTAIN", 0.95f }, { "RELEASE", 0.18f }, { "GLIDE", 0.08f },
            { "DRIFT", 0.5f }, { "KEYTRK", 0.7f }, { "MW_DEPTH", 0.6f }, { "VELSENS", 0.4f },
            { "MASTER", -3.0f }
        } },
        { "LEAD", "Chiptune Lead", { // 17
            { "WAVE1", 1.0f }, { "PW", 0.25f }, { "OSC2LVL", 0.0f }, { "CUTOFF", 60.0f },
            { "RESO", 0.0f }, { "FENV_AMT", 0.0f }, { "ATTACK", 0.001f }, { "DECAY", 0.1f },
            { "SUSTAIN", 0.8f }, { "RELEASE", 0.05f }, { "VELSENS", 0.0f }, { "DRIFT", 0.0f },
            { "LFO1_RATE", 6.0f }, { "LFO1_DELAY", 0.25f }, { "LFO1_PITCH", 0.3f },
            { "DIRT_BITS", 6.0f }, { "DIRT_RATE", 22000.0f }, { "GLIDE", 0.015f },
            { "FLT_MODE", 3.0f }, { "MASTER", -4.5f }
        } },
        { "LEAD", "Fifth Lead", { // 18
            { "WAVE1", 0.0f }, { "WAVE2", 0.0f }, { "OSC2_SEMI", 7.0f }, { "DETUNE", 3.0f },
            { "OSC2LVL", 0.8f }, { "CUTOFF", 2600.0f }, { "RESO", 0.3f }, { "DRIVE", 1.8f },
            { "FENV_AMT", 0.35f }, { "F_DECAY", 0.5f }, { "F_SUSTAIN", 0.4f }, { "ATTACK", 0.004f },
            { "SUSTAIN", 0.9f }, { "RELEASE", 0.25f }, { "GLIDE", 0.05f }, { "DLY_TIME", 1.0f },
            { "DLY_MIX", 0.15f }, { "KEYTRK", 0.6f }, { "MW_DEPTH", 0.5f }, { "DRIFT", 0.3f },
            { "MASTER", -0.5f }
        } },
        { "LEAD", "Whistle", { // 19
            { "WAVE1", 4.0f }, { "O1_OCT", 1.0f }, { "OSC2LVL", 0.0f }, { "NOISE", 0.03f },
            { "CUTOFF", 6000.0f }, { "RESO", 0.0f }, { "FENV_AMT", 0.0f }, { "ATTACK", 0.05f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 0.2f }, { "GLIDE", 0.08f }, { "LFO1_RATE", 5.5f },
            { "LFO1_DELAY", 0.35f }, { "LFO1_PITCH", 0.25f }, { "REV_SIZE", 0.6f },
            { "REV_MIX", 0.3f }, { "VELSENS", 0.3f }, { "KEYTRK", 1.0f }, { "MW_DEPTH", 0.4f },
            { "MASTER", -2.0f }
        } },
        { "LEAD", "Hollow PWM Lead", { // 20
            { "WAVE1", 1.0f }, { "PW", 0.5f }, { "PWM", 0.14f }, { "LFO2_RATE", 1.5f },
            { "WAVE2", 1.0f }, { "DETUNE", -5.0f }, { "OSC2LVL", 0.5f }, { "CUTOFF", 1100.0f },
            { "RESO", 0.45f }, { "FENV_AMT", 0.2f }, { "F_DECAY", 0.6f }, { "F_SUSTAIN", 0.5f },
            { "ATTACK", 0.01f }, { "SUSTAIN", 0.9f }, { "RELEASE", 0.3f }, { "GLIDE", 0.03f },
            { "CHORUS", 1.0f }, { "DLY_MIX", 0.12f }, { "KEYTRK", 0.6f }, { "NOISE", 0.3f },
            { "MASTER", -5.0f }
        } },
        // ---- PAD ----
        { "PAD", "Chorus Pad", { // 21
            { "WAVE2", 0.0f }, { "DETUNE", 8.0f }, { "OSC2LVL", 0.8f },
            { "CUTOFF", 1600.0f }, { "RESO", 0.15f }, { "FENV_AMT", 0.2f }, { "F_ATTACK", 0.5f },
            { "F_DECAY", 1.5f }, { "F_SUSTAIN", 0.6f }, { "ATTACK", 0.35f }, { "DECAY", 1.0f },
            { "SUSTAIN", 0.85f }, { "RELEASE", 1.2f }, { "CHORUS", 3.0f }, { "REV_SIZE", 0.75f },
            { "REV_MIX", 0.3f }, { "O1_PAN", 0.1f }, { "F_RELEASE", 1.2f },
            { "DRIFT", 0.4f }, { "MASTER", -4.6f }
        } },
        { "PAD", "Warm Analog Pad", { // 22
            { "WAVE1", 0.0f }, { "WAVE2", 1.0f }, { "PW", 0.48f }, { "PWM", 0.3f },
            { "LFO2_RATE", 0.5f }, { "DETUNE", -9.0f }, { "OSC2LVL", 0.55f }, { "CUTOFF", 1100.0f },
            { "RESO", 0.2f }, { "DRIVE", 1.6f }, { "FENV_AMT", 0.25f }, { "F_ATTACK", 0.8f },
            { "F_DECAY", 2.0f }, { "F_SUSTAIN", 0.5f }, { "ATTACK", 0.5f }, { "SUSTAIN", 0.9f },
            { "RELEASE", 1.5f }, { "DRIFT", 0.6f }, { "CHORUS", 1.0f }, { "REV_MIX", 0.25f },
            { "O1_PAN", 0.0f }, { "F_RELEASE", 1.5f }, { "MASTER", -3.0f }
        } },
        { "PAD", "Dark Pad", { // 23
            { "WAVE2", 3.0f }, { "OSC2_SEMI", -12.0f }, { "OSC2LVL", 0.7f },
            { "CUTOFF", 450.0f }, { "RESO", 0.35f }, { "FENV_AMT", 0.15f }, { "KEYTRK", 0.3f },
            { "F_ATTACK", 1.0f }, { "F_DECAY", 2.0f }, { "F_SUSTAIN", 0.5f }, { "ATTACK", 0.6f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 2.0f }, { "LFO1_RATE", 0.15f },
            { "LFO1_FILTER", 0.1f }, { "DRIFT", 0.5f }, { "REV_SIZE", 0.85f }, { "REV_MIX", 0.35f },
            { "O1_PAN", 0.1f }, { "CHORUS", 1.0f }, { "F_RELEASE", 2.0f }, { "MASTER", -5.1f }
        } },
        { "PAD", "Sweep Pad", { // 24
            { "WAVE1", 0.0f }, { "WAVE2", 0.0f }, { "DETUNE", 10.0f }, { "OSC2LVL", 0.8f },
            { "CUTOFF", 400.0f }, { "RESO", 0.55f }, { "FENV_AMT", 0.55f }, { "F_ATTACK", 2.5f },
            { "F_DECAY", 3.0f }, { "F_SUSTAIN", 0.3f }, { "F_RELEASE", 2.0f }, { "ATTACK", 0.3f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 1.5f }, { "CHORUS", 1.0f }, { "PH_RATE", 0.1f },
            { "PH_MIX", 0.35f }, { "REV_MIX", 0.3f }, { "O1_PAN", 0.0f }, { "MASTER", -1.5f }
        } },
        { "PAD", "PWM Pad", { // 25
            { "WAVE1", 1.0f }, { "WAVE2", 1.0f }, { "PW", 0.5f }, { "PWM", 0.3f },
            { "LFO2_RATE", 0.35f }, { "DETUNE", 6.0f }, { "OSC2LVL", 0.5f }, { "CUTOFF", 2000.0f },
            { "RESO", 0.1f }, { "FENV_AMT", 0.1f }, { "F_ATTACK", 0.4f }, { "ATTACK", 0.4f },
            { "DECAY", 1.0f }, { "SUSTAIN", 0.9f }, { "RELEASE", 1.3f }, { "CHORUS", 2.0f },
            { "REV_MIX", 0.25f }, { "OSC1LVL", 0.6f }, { "O1_PAN", 0.0f }, { "F_RELEASE", 1.3f },
            { "DRIFT", 0.4f }, { "MASTER", -4.0f }
        } },
        { "PAD", "Glass Pad", { // 26
            { "WAVE1", 14.0f }, { "SHAPE1", 0.7f }, { "O1_LFO_RATE", 0.2f }, { "O1_LFO_SHP", 0.3f },
            { "WAVE2", 4.0f }, { "OSC2_SEMI", 19.0f }, { "OSC2LVL", 0.25f }, { "CUTOFF", 5000.0f },
            { "RESO", 0.2f }, { "FENV_AMT", 0.15f }, { "F_ATTACK", 0.3f }, { "ATTACK", 0.25f },
            { "DECAY", 1.5f }, { "SUSTAIN", 0.75f }, { "RELEASE", 1.8f }, { "DLY_MIX", 0.15f },
            { "REV_SIZE", 0.85f }, { "REV_MIX", 0.4f }, { "O1_PAN", 0.0f }, { "CHORUS", 1.0f },
            { "F_RELEASE", 1.8f }, { "VELSENS", 0.3f }, { "MASTER", 2.5f }
        } },
        { "PAD", "Supersaw Pad", { // 27
            { "WAVE1", 2.0f }, { "SS_DETUNE", 0.5f }, { "SS_MIX", 0.8f }, { "OSC2LVL", 0.0f },
            { "O3_ON", 1.0f }, { "O3_WAVE", 2.0f }, { "O3_OCT", 1.0f }, { "O3_LVL", 0.4f },
            { "CUTOFF", 2500.0f }, { "RESO", 0.15f }, { "FENV_AMT", 0.15f }, { "F_ATTACK", 0.4f },
            { "ATTACK", 0.4f }, { "DECAY", 1.0f }, { "SUSTAIN", 0.9f }, { "RELEASE", 1.5f },
            { "CHORUS", 1.0f }, { "REV_SIZE", 0.8f }, { "REV_MIX", 0.35f }, { "O1_PAN", 0.0f },
            { "F_RELEASE", 1.5f }, { "MASTER", -2.5f }
        } },
        { "PAD", "Choir Pad", { // 28
            { "WAVE1", 16.0f }, { "SHAPE1", 0.25f }, { "O1_LFO_RATE", 0.3f },
            { "O1_LFO_SHP", 0.2f }, { "WAVE2", 0.0f }, { "DETUNE", 10.0f }, { "OSC2LVL", 0.35f },
            { "CUTOFF", 90.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.0f }, { "ATTACK", 0.6f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 1.5f }, { "LFO1_RATE", 5.0f },
            { "LFO1_PITCH", 0.08f }, { "CHORUS", 3.0f }, { "REV_SIZE", 0.8f }, { "REV_MIX", 0.4f },
            { "O1_PAN", 0.0f }, { "DRIFT", 0.4f }, { "FLT_MODE", 3.0f },
            { "MASTER", -2.5f }
        } },
        { "PAD", "Evolving Pad", { // 29
            { "WAVE1", 14.0f }, { "SHAPE1", 0.3f }, { "O1_LFO_RATE", 0.07f },
            { "O1_LFO_SHP", 0.8f }, { "WAVE2", 0.0f }, { "DETUNE", 12.0f }, { "OSC2LVL", 0.4f },
            { "CUTOFF", 1300.0f }, { "RESO", 0.3f }, { "FENV_AMT", 0.3f }, { "F_ATTACK", 3.0f },
            { "F_DECAY", 4.0f }, { "F_SUSTAIN", 0.4f }, { "LFO1_RATE", 0.12f },
            { "LFO1_FILTER", 0.12f }, { "ATTACK", 0.8f }, { "SUSTAIN", 1.0f }, { "RELEASE", 2.5f },
            { "PH_RATE", 0.05f }, { "PH_MIX", 0.25f }, { "REV_SIZE", 0.9f }, { "REV_MIX", 0.4f },
            { "O1_PAN", 0.1f }, { "CHORUS", 1.0f }, { "F_RELEASE", 2.5f }, { "MASTER", -2.5f }
        } },
        { "PAD", "Space Pad", { // 30
            { "WAVE1", 0.0f }, { "WAVE2", 3.0f }, { "OSC2_SEMI", 12.0f }, { "DETUNE", 5.0f },
            { "OSC2LVL", 0.5f }, { "CUTOFF", 2500.0f }, { "RESO", 0.25f }, { "FENV_AMT", 0.2f },
            { "F_ATTACK", 1.0f }, { "ATTACK", 0.5f }, { "SUSTAIN", 1.0f }, { "RELEASE", 3.0f },
            { "CHORUS", 2.0f }, { "DLY_TIME", 4.0f }, { "DLY_FB", 0.5f }, { "DLY_MIX", 0.25f },
            { "REV_SIZE", 0.95f }, { "REV_MIX", 0.5f }, { "O1_PAN", 0.0f }, { "F_RELEASE", 3.0f },
            { "DRIFT", 0.4f }, { "MASTER", -6.5f }
        } },
        // ---- KEYS ----
        { "KEYS", "Poly Synth Stab", { // 31
            { "WAVE1", 0.0f }, { "WAVE2", 0.0f }, { "DETUNE", 9.0f }, { "OSC2LVL", 0.8f },
            { "CUTOFF", 700.0f }, { "RESO", 0.55f }, { "FENV_AMT", 0.6f }, { "F_DECAY", 0.5f },
            { "F_SUSTAIN", 0.1f }, { "ATTACK", 0.002f }, { "DECAY", 1.0f }, { "SUSTAIN", 0.0f },
            { "RELEASE", 0.3f }, { "VELSENS", 0.6f }, { "CHORUS", 1.0f }, { "REV_MIX", 0.2f },
            { "O1_PAN", 0.0f }, { "F_RELEASE", 0.3f }, { "KEYTRK", 0.6f },
            { "MASTER", -1.5f }
        } },
        { "KEYS", "Electric Piano", { // 32
            { "WAVE1", 13.0f }, { "SHAPE1", 0.4f }, { "WAVE2", 4.0f }, { "DETUNE", 3.0f },
            { "OSC2LVL", 0.5f }, { "CUTOFF", 4000.0f }, { "RESO", 0.0f }, { "FENV_AMT", 0.2f },
            { "F_DECAY", 0.8f }, { "KEYTRK", 0.6f }, { "ATTACK", 0.001f }, { "DECAY", 2.5f },
            { "SUSTAIN", 0.45f }, { "RELEASE", 0.5f }, { "VELSENS", 0.7f }, { "LFO1_RATE", 4.5f },
            { "LFO1_AMP", 0.15f }, { "CHORUS", 1.0f }, { "F_SUSTAIN", 0.2f },
            { "DRIFT", 0.1f }, { "MASTER", -1.5f }
        } },
        { "KEYS", "Clavinet", { // 33
            { "WAVE1", 1.0f }, { "PW", 0.2f }, { "WAVE2", 0.0f }, { "DETUNE", 2.0f },
            { "OSC2LVL", 0.5f }, { "CUTOFF", 220.0f }, { "RESO", 0.3f }, { "FENV_AMT", 0.1f },
            { "F_DECAY", 0.2f }, { "KEYTRK", 0.8f }, { "ATTACK", 0.001f }, { "DECAY", 0.5f },
            { "SUSTAIN", 0.35f }, { "RELEASE", 0.08f }, { "VELSENS", 0.8f }, { "PH_RATE", 0.6f },
            { "PH_MIX", 0.2f }, { "DRIFT", 0.1f }, { "FLT_MODE", 3.0f }, { "MASTER", 2.0f }
        } },
        { "KEYS", "Synth Organ", { // 34
            { "WAVE1", 1.0f }, { "WAVE2", 1.0f }, { "OSC2_SEMI", 12.0f }, { "DETUNE", 2.0f },
            { "OSC2LVL", 0.5f }, { "O3_ON", 1.0f }, { "O3_WAVE", 1.0f }, { "O3_OCT", 1.0f },
            { "O3_SEMI", 7.0f }, { "O3_LVL", 0.3f }, { "CUTOFF", 5000.0f }, { "RESO", 0.0f },
            { "FENV_AMT", 0.0f }, { "ATTACK", 0.004f }, { "DECAY", 0.1f }, { "SUSTAIN", 1.0f },
            { "RELEASE", 0.08f }, { "VELSENS", 0.0f }, { "CHORUS", 3.0f }, { "DRIFT", 0.1f },
            { "KEYTRK", 0.0f }, { "MASTER", -11.5f }
        } },
        { "KEYS", "Harpsichord", { // 35
            { "WAVE1", 1.0f }, { "PW", 0.25f }, { "WAVE2", 0.0f }, { "OSC2_SEMI", 12.0f },
            { "OSC2LVL", 0.5f }, { "CUTOFF", 150.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.05f },
            { "KEYTRK", 1.0f }, { "ATTACK", 0.001f }, { "DECAY", 4.0f }, { "SUSTAIN", 0.15f },
            { "RELEASE", 0.35f }, { "VELSENS", 0.2f }, { "REV_SIZE", 0.4f }, { "REV_MIX", 0.2f },
            { "DRIFT", 0.05f }, { "FLT_MODE", 3.0f }, { "MASTER", -4.0f }
        } },
        { "KEYS", "House Chord Stab", { // 36
            { "WAVE1", 0.0f }, { "WAVE2", 0.0f }, { "DETUNE", 12.0f }, { "OSC2LVL", 0.8f },
            { "CUTOFF", 1600.0f }, { "RESO", 0.25f }, { "FENV_AMT", 0.45f }, { "F_DECAY", 0.2f },
            { "F_SUSTAIN", 0.0f }, { "ATTACK", 0.001f }, { "DECAY", 0.5f }, { "SUSTAIN", 0.0f },
            { "RELEASE", 0.25f }, { "CHORUS", 1.0f }, { "DLY_TIME", 1.0f }, { "DLY_FB", 0.35f },
            { "DLY_MIX", 0.25f }, { "REV_MIX", 0.2f }, { "O1_PAN", 0.0f }, { "F_RELEASE", 0.2f },
            { "VELSENS", 0.5f }, { "MASTER", -1.5f }
        } },
        // ---- BRASS & STRINGS ----
        { "BRASS & STRINGS", "80s Brass", { // 37
            { "WAVE1", 0.0f }, { "WAVE2", 0.0f }, { "DETUNE", 8.0f }, { "OSC2LVL", 0.85f },
            { "CUTOFF", 900.0f }, { "RESO", 0.15f }, { "FENV_AMT", 0.4f }, { "F_ATTACK", 0.08f },
            { "F_DECAY", 0.6f }, { "F_SUSTAIN", 0.5f }, { "ATTACK", 0.03f }, { "DECAY", 0.5f },
            { "SUSTAIN", 0.85f }, { "RELEASE", 0.35f }, { "VELSENS", 0.6f }, { "DRIFT", 0.4f },
            { "CHORUS", 1.0f }, { "REV_MIX", 0.2f }, { "O1_PAN", 0.0f }, { "F_RELEASE", 0.35f },
            { "KEYTRK", 0.5f }, { "LFO1_DELAY", 0.6f },
            { "LFO1_PITCH", 0.06f }, { "MASTER", -2.5f }
        } },
        { "BRASS & STRINGS", "Soft Brass", { // 38
            { "WAVE1", 0.0f }, { "WAVE2", 1.0f }, { "DETUNE", 5.0f }, { "OSC2LVL", 0.5f },
            { "CUTOFF", 600.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.35f }, { "F_ATTACK", 0.35f },
            { "F_DECAY", 1.0f }, { "F_SUSTAIN", 0.6f }, { "ATTACK", 0.2f }, { "SUSTAIN", 0.9f },
            { "RELEASE", 0.6f }, { "VELSENS", 0.7f }, { "CHORUS", 1.0f }, { "REV_MIX", 0.25f },
            { "O1_PAN", 0.0f }, { "F_RELEASE", 0.6f }, { "DRIFT", 0.4f },
            { "MASTER", -3.5f }
        } },
        { "BRASS & STRINGS", "Brass Stab", { // 39
            { "WAVE1", 0.0f }, { "WAVE2", 0.0f }, { "DETUNE", 10.0f }, { "OSC2LVL", 0.9f },
            { "CUTOFF", 800.0f }, { "RESO", 0.2f }, { "DRIVE", 1.8f }, { "FENV_AMT", 0.55f },
            { "F_ATTACK", 0.02f }, { "F_DECAY", 0.25f }, { "F_SUSTAIN", 0.2f },
            { "ATTACK", 0.005f }, { "DECAY", 0.35f }, { "SUSTAIN", 0.0f }, { "RELEASE", 0.25f },
            { "REV_MIX", 0.2f }, { "CHORUS", 1.0f }, { "VELSENS", 0.7f },
            { "MASTER", -1.5f }
        } },
        { "BRASS & STRINGS", "String Ensemble", { // 40
            { "WAVE2", 0.0f }, { "DETUNE", -10.0f }, { "OSC2LVL", 0.8f },
            { "O3_ON", 1.0f }, { "O3_OCT", 1.0f }, { "O3_LVL", 0.35f }, { "CUTOFF", 3000.0f },
            { "RESO", 0.05f }, { "FENV_AMT", 0.0f }, { "ATTACK", 0.25f }, { "SUSTAIN", 1.0f },
            { "RELEASE", 0.8f }, { "CHORUS", 3.0f }, { "REV_MIX", 0.3f }, { "O1_PAN", 0.2f },
            { "DRIFT", 0.4f }, { "LFO1_RATE", 5.5f }, { "LFO1_PITCH", 0.05f },
            { "MASTER", -4.4f }
        } },
        { "BRASS & STRINGS", "Slow Strings", { // 41
            { "WAVE1", 0.0f }, { "WAVE2", 0.0f }, { "DETUNE", 9.0f }, { "OSC2LVL", 0.8f },
            { "FLT_MODE", 1.0f }, { "CUTOFF", 3000.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.25f },
            { "F_ATTACK", 2.0f }, { "F_DECAY", 2.0f }, { "F_SUSTAIN", 0.7f }, { "ATTACK", 1.5f },
            { "SUSTAIN", 1.0f }, { "RELEASE", 2.0f }, { "LFO1_DELAY", 0.8f }, { "LFO1_PITCH", 0.1f },
            { "CHORUS", 3.0f }, { "REV_SIZE", 0.85f }, { "REV_MIX", 0.4f }, { "O1_PAN", 0.1f },
            { "F_RELEASE", 2.0f }, { "DRIFT", 0.4f }, { "MASTER", -6.0f }
        } },
        { "BRASS & STRINGS", "Pizzicato", { // 42
            { "WAVE1", 0.0f }, { "WAVE2", 3.0f }, { "DETUNE", 4.0f }, { "OSC2LVL", 0.8f },
            { "CUTOFF", 900.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.45f }, { "F_DECAY", 0.2f },
            { "F_SUSTAIN", 0.0f }, { "KEYTRK", 0.8f }, { "ATTACK", 0.001f }, { "DECAY", 0.6f },
            { "SUSTAIN", 0.0f }, { "RELEASE", 0.2f }, { "VELSENS", 0.6f }, { "REV_SIZE", 0.55f },
            { "REV_MIX", 0.3f }, { "F_RELEASE", 0.2f }, { "DRIFT", 0.2f },
            { "MASTER", 6.0f }
        } },
        // ---- PLUCKS & BELLS ----
        { "PLUCKS & BELLS", "Ring Bell", { // 43
            { "WAVE1", 4.0f }, { "WAVE2", 4.0f }, { "OSC2_SEMI", 9.0f }, { "DETUNE", 33.0f },
            { "OSC2LVL", 0.6f }, { "RING", 0.8f }, { "CUTOFF", 8000.0f }, { "RESO", 0.0f },
            { "FENV_AMT", 0.0f }, { "ATTACK", 0.001f }, { "DECAY", 2.5f }, { "SUSTAIN", 0.0f },
            { "RELEASE", 1.5f }, { "REV_SIZE", 0.8f }, { "REV_MIX", 0.28f }, { "F_RELEASE", 1.5f },
            { "VELSENS", 0.6f }, { "DRIFT", 0.0f }, { "O1_PAN", 0.3f }, { "MASTER", 2.6f }
        } },
        { "PLUCKS & BELLS", "FM Metal", { // 44
            { "WAVE1", 4.0f }, { "WAVE2", 4.0f }, { "OSC2_SEMI", 19.0f }, { "DETUNE", 35.0f },
            { "OSC2LVL", 0.1f }, { "XMOD", 0.95f }, { "CUTOFF", 9000.0f }, { "RESO", 0.0f },
            { "FENV_AMT", 0.0f }, { "ATTACK", 0.001f }, { "DECAY", 1.8f }, { "SUSTAIN", 0.0f },
            { "RELEASE", 1.2f }, { "DRIFT", 0.0f }, { "REV_MIX", 0.3f }, { "F_RELEASE", 1.2f },
            { "VELSENS", 0.7f }, { "MASTER", 1.5f }
        } },
        { "PLUCKS & BELLS", "Crystal Pluck", { // 45
            { "WAVE1", 14.0f }, { "SHAPE1", 0.6f }, { "WAVE2", 4.0f }, { "OSC2_SEMI", 24.0f },
            { "OSC2LVL", 0.6f }, { "CUTOFF", 2500.0f }, { "RESO", 0.3f }, { "FENV_AMT", 0.5f },
            { "F_DECAY", 0.3f }, { "F_SUSTAIN", 0.0f }, { "ATTACK", 0.001f }, { "DECAY", 1.1f },
            { "SUSTAIN", 0.0f }, { "RELEASE", 0.6f }, { "DLY_TIME", 1.0f }, { "DLY_FB", 0.4f },
            { "DLY_MIX", 0.25f }, { "REV_MIX", 0.3f }, { "F_RELEASE", 0.6f },
            { "VELSENS", 0.5f }, { "MASTER", 6.0f }
        } },
        { "PLUCKS & BELLS", "Kalimba", { // 46
            { "WAVE1", 4.0f }, { "WAVE2", 4.0f }, { "OSC2_SEMI", 24.0f }, { "DETUNE", 14.0f },
            { "OSC2LVL", 0.35f }, { "CUTOFF", 3500.0f }, { "RESO", 0.1f }, { "FENV_AMT", 0.3f },
            { "F_DECAY", 0.08f }, { "F_SUSTAIN", 0.0f }, { "ATTACK", 0.001f }, { "DECAY", 0.6f },
            { "SUSTAIN", 0.0f }, { "RELEASE", 0.4f }, { "REV_MIX", 0.2f }, { "F_RELEASE", 0.4f },
            { "VELSENS", 0.6f }, { "MASTER", 6.0f }
        } },
        { "PLUCKS & BELLS", "Marimba", { // 47
            { "WAVE1", 4.0f }, { "WAVE2", 3.0f }, { "OSC2_SEMI", 24.0f }, { "DETUNE", 0.0f },
            { "OSC2LVL", 0.25f }, { "CUTOFF", 2500.0f }, { "RESO", 0.0f }, { "FENV_AMT", 0.4f },
            { "F_DECAY", 0.1f }, { "F_SUSTAIN", 0.0f }, { "ATTACK", 0.001f }, { "DECAY", 0.45f },
            { "SUSTAIN", 0.0f }, { "RELEASE", 0.3f }, { "VELSENS", 0.6f }, { "REV_MIX", 0.15f },
            { "F_RELEASE", 0.3f }, { "KEYTRK", 0.8f }, { "DRIFT", 0.05f }, { "MASTER", 6.0f }
        } },
        { "PLUCKS & BELLS", "Music Box", { // 48
            { "WAVE1", 4.0f }, { "O1_OCT", 1.0f }, { "WAVE2", 4.0f }, { "OSC2_SEMI", 24.0f },
            { "DETUNE", 4.0f }, { "OSC2LVL", 0.3f }, { "RING", 0.15f }, { "CUTOFF", 6000.0f },
            { "FENV_AMT", 0.0f }, { "ATTACK", 0.001f }, { "DECAY", 1.2f }, { "SUSTAIN", 0.0f },
            { "RELEASE", 0.8f }, { "CHORUS", 1.0f }, { "REV_SIZE", 0.7f }, { "REV_MIX", 0.3f },
            { "F_RELEASE", 0.8f }, { "VELSENS", 0.4f }, { "DRIFT", 0.0f }, { "MASTER", 6.0f }
        } },
        { "PLUCKS & BELLS", "Harp Pluck", { // 49
            { "WAVE1", 3.0f }, { "WAVE2", 0.0f }, { "OSC2LVL", 0.3f }, { "CUTOFF", 1200.0f },
            { "RESO", 0.1f }, { "FENV_AMT", 0.5f }, { "F_DECAY", 0.4f }, { "F_SUSTAIN", 0.05f },
            { "KEYTRK", 0.8f }, { "ATTACK", 0.001f }, { "DECAY", 0.9f }, { "SUSTAIN", 0.0f },
            { "RELEASE", 1.2f }, { "REV_SIZE", 0.7f }, { "REV_MIX", 0.25f }, { "F_RELEASE", 1.2f },
            { "VELSENS", 0.6f }, { "MASTER", 4.7f }
        } },
        { "PLUCKS & BELLS", "Tubular Bell", { // 50
            { "WAVE1", 13.0f }, { "SHAPE1", 0.9f }, { "WAVE2", 4.0f }, { "OSC2_SEMI", 17.0f },
            { "DETUNE", 20.0f }, { "OSC2LVL", 0.35f }, { "RING", 0.3f }, { "CUTOFF", 7000.0f },
            { "FENV_AMT", 0.0f }, { "ATTACK", 0.001f }, { "DECAY", 4.0f }, { "SUSTAIN", 0.0f },
            { "RELEASE", 3.0f }, { "REV_SIZE", 0.85f }, { "REV_MIX", 0.35f }, { "F_RELEASE", 3.0f },
            { "VELSENS", 0.5f }, { "DRIFT", 0.0f }, { "MASTER", -0.5f }
        } },
    };
}
