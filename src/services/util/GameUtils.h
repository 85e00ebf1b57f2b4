// The random whole numbers that every mode draws.
#pragma once

namespace vortle {

class GameUtils {
public:
    /// Seeds the generator from the clock.
    static void init();
    /// From `low` to `high`, both included; `low` when the range is empty.
    static int random(int low, int high);
};

}  // namespace vortle
