#pragma once

#include "engine/filters/LadderFilter.h"
#include "engine/filters/SimdFloat4.h"
#include "engine/filters/TanhTable.h"

// A voice's three layer filters side by side, one per SIMD lane (the fourth lane runs idle): the
// ladder of LadderFilter with the same arithmetic lane by lane, so each lane gives the bits a
// LadderFilter would, and with its state in structure-of-arrays form so that one sample of all
// three filters is one pass. The cutoff and resonance ramps are the framework's linear smoothing
// (a countdown of steps, the last landing exactly on the target), kept per lane.
class LayerFilterBank
{
public:
    static constexpr int numLanes = 4;

    LayerFilterBank() noexcept;

    // Every lane: 1 ms ramps, the "LP 24" tap set and a cleared state.
    void prepare (double sampleRate) noexcept;

    // The lane's stages cleared; its ramps jump to their targets.
    void reset (int lane) noexcept;

    void setDrive (int lane, float newDrive) noexcept;  // 1..5
    void setTapSet (int lane, int newTapSet) noexcept;  // 0..4; clears the lane when it changes
    void setCutoffTarget (int lane, float onePoleCoefficient) noexcept; // h = e^(-2 pi fc / sr)
    void setResonanceTarget (int lane, float resonance) noexcept;       // 0.1..1

    // Every lane runs in every sample; a lane whose filter is not in use for a while is set
    // aside first and put back afterwards, so that it resumes where it stopped.
    void setAside (int lane) noexcept;
    void putBack (int lane) noexcept;

    // The per-sample coefficients, which stay the same while no ramp moves.
    struct Coefficients
    {
        Float4 h, a, b, resonanceGain;

        explicit Coefficients (Float4 cutoff, Float4 resonance) noexcept
            : h (Float4::clampUnit (cutoff)),
              a ((Float4::fill (1.0f) - h) * Float4::fill (LadderFilter::stageInputShare)),
              b ((Float4::fill (1.0f) - h) * Float4::fill (LadderFilter::stageCurrentShare)),
              resonanceGain (Float4::fill (LadderFilter::resonanceFeedback) * Float4::clampUnit (resonance))
        {
        }
    };

    // True while every lane's cutoff and resonance sit on their targets: samples can then share
    // one set of coefficients (steadyCoefficients) until a target changes.
    bool isSteady() const noexcept { return cutoff.isIdle() && resonance.isIdle(); }
    Coefficients steadyCoefficients() const noexcept
    {
        return Coefficients (Float4::load (cutoff.target), Float4::load (resonance.target));
    }

    // One sample of every lane; each lane's ramps move one step.
    Float4 processSample (Float4 in) noexcept
    {
        return processSample (in, Coefficients (cutoff.next(), resonance.next()));
    }

    // One sample of every lane with the coefficients of a steady bank.
    Float4 processSample (Float4 in, const Coefficients& c) noexcept
    {
        const auto& h = c.h;
        const auto& a = c.a;
        const auto& b = c.b;

        const auto s1 = Float4::load (stages[0]);
        const auto s2 = Float4::load (stages[1]);
        const auto s3 = Float4::load (stages[2]);
        const auto s4 = Float4::load (stages[3]);

        const auto x1 = saturate (in * Float4::load (drive)) * Float4::load (driveGain);
        const auto feedback = saturate (s4 * Float4::load (feedbackDrive)) * Float4::load (feedbackGain);
        const auto x = x1 - c.resonanceGain * (feedback - Float4::load (feedbackInputWeight) * x1);

        const auto n1 = h * s1 + a * Float4::load (input) + b * x;
        const auto n2 = h * s2 + a * s1 + b * n1;
        const auto n3 = h * s3 + a * s2 + b * n2;
        const auto n4 = h * s4 + a * s3 + b * n3;

        x.store (input);
        n1.store (stages[0]);
        n2.store (stages[1]);
        n3.store (stages[2]);
        n4.store (stages[3]);

        return Float4::load (taps[0]) * x + Float4::load (taps[1]) * n1 + Float4::load (taps[2]) * n2
               + Float4::load (taps[3]) * n3 + Float4::load (taps[4]) * n4;
    }

private:
    // The framework's linear smoothing, per lane.
    struct Ramp
    {
        alignas (16) float current[numLanes];
        alignas (16) float target[numLanes];
        alignas (16) float step[numLanes] {};
        alignas (16) int countdown[numLanes] {};
        int stepsToTarget = 0;

        void setTarget (int lane, float value) noexcept;
        bool isIdle() const noexcept
        {
            return (countdown[0] | countdown[1] | countdown[2] | countdown[3]) == 0;
        }

        void jump (int lane) noexcept
        {
            current[lane] = target[lane];
            countdown[lane] = 0;
        }

        Float4 next() noexcept
        {
            auto count = Int4::load (countdown);
            const auto moving = count.countDown();
            const auto value = Int4::select (moving, Float4::load (current) + Float4::load (step), Float4::load (target));
            count.store (countdown);
            value.store (current);
            return value;
        }
    };

    // The filter's tanh table lookup (lookupTanh), four lanes at a time.
    Float4 saturate (Float4 x) const noexcept
    {
        // Clamping only when a lane needs it keeps the clamp off the filter's feedback path,
        // which decides how fast a voice can run.
        const auto clamped = Float4::allWithin (x, TanhTable::limit) ? x : Float4::clampSymmetric (x, TanhTable::limit);
        const auto index = clamped * Float4::fill (TanhTable::scaler) + Float4::fill (TanhTable::offset);
        alignas (16) int whole[numLanes];
        Float4 wholeAsFloat;
        index.truncate (whole, wholeAsFloat);
        const auto fraction = index - wholeAsFloat;
        Float4 y0, rise;
        Float4::loadPairs (tanhSegments[whole[0]], tanhSegments[whole[1]], tanhSegments[whole[2]],
                           tanhSegments[whole[3]], y0, rise);
        return y0 + fraction * rise;
    }

public:
    // The tanh table as segments: each point with the rise to the next, the same difference
    // lookupTanh takes, so one load per lane fetches both.
    using Segment = float[2];
    static const Segment* getTanhSegments() noexcept;

private:

    // What a sample changes in a lane.
    struct LaneState
    {
        float input = 0.0f;
        float stages[LadderFilter::numStages] {};
        float cutoff = 0.0f, resonance = 0.0f;
        int cutoffCountdown = 0, resonanceCountdown = 0;
    };

    alignas (16) float input[numLanes] {};
    alignas (16) float stages[LadderFilter::numStages][numLanes] {};
    alignas (16) float taps[LadderFilter::numTaps][numLanes] {};
    alignas (16) float feedbackInputWeight[numLanes] {};
    alignas (16) float drive[numLanes] {};
    alignas (16) float feedbackDrive[numLanes] {};
    alignas (16) float driveGain[numLanes] {};
    alignas (16) float feedbackGain[numLanes] {};
    int tapSet[numLanes] {};
    Ramp cutoff, resonance;
    LaneState asideStates[numLanes];
    const Segment* tanhSegments;
};
