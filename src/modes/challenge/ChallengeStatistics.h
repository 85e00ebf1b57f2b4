// The score rules of the Challenge mode: the common ones.
#pragma once

#include "modes/track/ScoreRules.h"

namespace vortle {

struct ChallengeStatistics : ScoreRules {};

}  // namespace vortle
