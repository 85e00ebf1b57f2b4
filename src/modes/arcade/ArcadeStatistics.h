// The score rules of the Arcade mode, whose combos start one clear later.
#pragma once

#include "modes/track/ScoreRules.h"

namespace vortle {

struct ArcadeStatistics : ScoreRules {
    static constexpr int countCombScore(int combo) { return ScoreRules::countCombScore(combo - 1); }
};

}  // namespace vortle
