/*
 * Seeds the engine's generator and draws ints from a range with both ends included, giving low
 * when the range is reversed.
 */
#include "services/util/GameUtils.h"

#include <cstdint>

#include "engine/base/Random.h"

namespace vortle {

void GameUtils::init() {
    engine::random::seedFromClock();
}

int GameUtils::random(int low, int high) {
    if (high < low) return low;
    // Counted in 64 bits because the full int range has 4294967296 values, too many for an int.
    const std::int64_t count = std::int64_t{high} - low + 1;
    return static_cast<int>(low + engine::random::next() % count);
}

}  // namespace vortle
