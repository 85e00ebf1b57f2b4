// Expands a plan into its levels.
#pragma once

#include <json/value.h>

#include "assets/levels/Course.h"
#include "assets/levels/Plan.h"

namespace assets {

/// The level files' contents, from level 1 on. A level's board and colours do not change when
/// speeds, targets or limits are tuned.
std::vector<Json::Value> makeLevels(const Plan& plan, const std::vector<Course>& courses);

}  // namespace assets
