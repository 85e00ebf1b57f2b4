// The result of one level, or the best of all its results. Each field is bettered on its own.
#pragma once

#include "core/birds/BirdConfig.h"

namespace vortle {

struct Record {
    int stars = 0;
    unsigned score = 0;  ///< In the Challenge mode, the seconds or shots used.
    BirdCounts birds{};  ///< Caught in the Fantasy mode.

    static Record make(int stars, int score) { return {stars, static_cast<unsigned>(score)}; }

    // Each takes over what is better in the other record, and says whether anything was.
    /// More stars, a higher score.
    bool update(const Record& other);
    /// More stars, a higher score, more birds of a kind.
    bool updateFantasyRecord(const Record& other);
    /// More stars, fewer seconds or shots.
    bool updateChallengeRecord(const Record& other);

    bool operator==(const Record&) const = default;
};

}  // namespace vortle
