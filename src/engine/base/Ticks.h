// Timers and actions count whole ticks, so that remainders carry without drift. A millisecond and
// 1/60, 1/90 and 1/120 of a second are all whole numbers of ticks.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 360'000;

/// The nearest tick; 0 for a negative time or one that is no number.
constexpr Ticks toTicks(double seconds) {
    constexpr double kLongest = 1e9;
    if (!(seconds > 0)) return 0;
    return static_cast<Ticks>(std::min(seconds, kLongest) * 2 * kTicksPerSecond + 1) / 2;
}

constexpr float toSeconds(Ticks ticks) {
    return static_cast<float>(static_cast<double>(ticks) / kTicksPerSecond);
}

}  // namespace engine
