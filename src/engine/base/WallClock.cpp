#include "engine/base/WallClock.h"

#include <ctime>
#include <optional>

namespace engine::wallclock {
namespace {

std::optional<std::int64_t> simulatedStart;
double simulatedSeconds = 0;

}  // namespace

std::int64_t now() {
    return simulatedStart ? *simulatedStart + static_cast<std::int64_t>(simulatedSeconds)
                          : std::time(nullptr);
}

void simulate(std::int64_t start) {
    simulatedStart = start;
    simulatedSeconds = 0;
}

void advance(double seconds) {
    simulatedSeconds += seconds;
}

}  // namespace engine::wallclock
