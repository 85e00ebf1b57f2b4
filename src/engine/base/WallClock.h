// The one seam for the time of day, so that a run on simulated time can be replayed.
#pragma once

#include <cstdint>

namespace engine::wallclock {

/// Whole seconds since 1970.
std::int64_t now();

/// From here on the clock starts at this second and moves only by `advance`.
void simulate(std::int64_t start);
/// Lets simulated time pass. The real clock is not affected.
void advance(double seconds);

}  // namespace engine::wallclock
