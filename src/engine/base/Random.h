// The one seam for the game's random numbers: a seed gives the same draws on every machine.
#pragma once

#include <cstdint>

namespace engine::random {

void seed(std::uint64_t value);
/// Seeds with the wall clock's second, mixed with the salt.
void seedFromClock();
/// Tells apart runs that start at the same simulated second.
void setSalt(std::uint64_t salt);

/// From 0 to 2^31 - 1.
int next();
/// From 0 to count - 1; 0 when count is not positive.
int below(int count);
/// From 0 up to, not including, 1.
float unit();

}  // namespace engine::random
