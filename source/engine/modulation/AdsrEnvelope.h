#pragma once

// The amplitude and filter envelope of a layer: attack, decay, sustain, release with linear
// ramps or, with snap on, exponential curves (an attack aimed past 1 and cut there, decay and
// release with time constants of a quarter and a fifth of their times).
//
// The settings are public so the voice can compare and store them; updateCoefficients must
// follow any change. Stages: 0 idle, 1 attack, 2 decay, 3 sustain, 4 release.
class AdsrEnvelope
{
public:
    static constexpr float snapAttackTarget = 1.3f;    // the snapped attack aims past 1 and is cut there
    static constexpr float decayEndDistance = 0.0001f; // a snapped decay this close to sustain has arrived
    static constexpr float releaseEndLevel = 0.0001f;  // below this the release has ended

    enum Stage : int { idle = 0, attackStage, decayStage, sustainStage, releaseStage };

    void prepare (double newSampleRate) noexcept; // sets the rate and recomputes
    void setParameters (float attackSeconds, float decaySeconds, float sustainLevel, float releaseSeconds) noexcept;
    void updateCoefficients() noexcept;

    void start() noexcept;        // note on: the attack rises from the current level
    void beginRelease() noexcept; // note off with tail-off
    void reset() noexcept;        // idle at level 0 (note off without tail-off)

    // Inline: the voice steps several envelopes per sample.
    inline float nextSample() noexcept;
    bool isActive() const noexcept { return stage != idle; }

    double sampleRate = 44100.0;
    float attack = 0.01f;
    float decay = 0.1f;
    float sustain = 1.0f;
    float release = 0.1f;
    int stage = idle;
    bool snap = true;
    float level = 0.0f;
    float attackRate = 0.0f;
    float decayRate = 0.0f;
    float releaseRate = 0.0f;
    float attackCoef = 0.0f;
    float decayCoef = 0.0f;
    float releaseCoef = 0.0f;
};

inline float AdsrEnvelope::nextSample() noexcept
{
    switch (stage)
    {
        case attackStage:
            level += snap ? (snapAttackTarget - level) * attackCoef : attackRate;

            if (level >= 1.0f)
            {
                level = 1.0f;
                stage = decayStage;
            }
            break;

        case decayStage:
        {
            bool ended;

            if (snap)
            {
                level = sustain + (level - sustain) * decayCoef;
                ended = level - sustain < decayEndDistance;
            }
            else
            {
                level -= decayRate;
                ended = level <= sustain;
            }

            if (ended)
            {
                level = sustain;
                stage = sustainStage;
            }
            break;
        }

        case sustainStage:
            level = sustain;
            break;

        case releaseStage:
            if (snap)
                level *= releaseCoef;
            else
                level -= releaseRate;

            if (level <= releaseEndLevel)
            {
                level = 0.0f;
                stage = idle;
            }
            break;

        default:
            break;
    }

    return level;
}
