// The score rules of the Fantasy mode: the common ones.
#pragma once

#include "modes/track/ScoreRules.h"

namespace vortle {

struct FantasyStatistics : ScoreRules {};

}  // namespace vortle
