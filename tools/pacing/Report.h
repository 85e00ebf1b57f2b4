// What the attempts say about how hard and how long a mode's levels are.
#pragma once

#include <span>

#include "pacing/Attempts.h"

namespace pacing {

/// The levels at each end of a mode that have a target of their own.
inline constexpr int kEndLevels = 10;

/// Prints the first levels, the stretches between and the last levels. False when one of the ends
/// or the typical length misses its target, or the stretches do not get harder.
bool printReport(const Mode& mode, std::span<const Attempt> attempts);

/// Prints a line for each attempt: mode, level, seed, cleared (1 or 0), seconds and shots.
void printAttempts(std::span<const Attempt> attempts);

}  // namespace pacing
