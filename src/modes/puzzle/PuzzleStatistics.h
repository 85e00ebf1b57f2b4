// The score rules of the Puzzle mode: the common ones.
#pragma once

#include "modes/track/ScoreRules.h"

namespace vortle {

struct PuzzleStatistics : ScoreRules {};

}  // namespace vortle
