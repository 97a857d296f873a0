#pragma once

#include <cmath>
#include <optional>

namespace hostTempo
{
constexpr double fallbackBpm = 120.0;
constexpr double minimumBpm = 20.0;
constexpr double maximumBpm = 400.0;
} // namespace hostTempo

// The tempo a host reports, made safe: 120 BPM when absent, not finite or not positive, else
// clamped to 20..400 BPM. It must never reach a delay time or a step length unchecked.
inline double safeTempo (std::optional<double> bpm) noexcept
{
    if (! bpm.has_value() || ! std::isfinite (*bpm) || *bpm <= 0.0)
        return hostTempo::fallbackBpm;
    return *bpm < hostTempo::minimumBpm ? hostTempo::minimumBpm
         : *bpm > hostTempo::maximumBpm ? hostTempo::maximumBpm : *bpm;
}
