// One finished Arcade run.
#pragma once

namespace vortle {

struct ArcadeRecord {
    int level = 1;  ///< The level being played when the run ended.
    unsigned score = 0;

    static ArcadeRecord make(int level, int score) { return {level, static_cast<unsigned>(score)}; }

    bool operator==(const ArcadeRecord&) const = default;
};

}  // namespace vortle
