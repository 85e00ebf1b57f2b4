// The layers of a map's painted ground, above its sea and islands.
#pragma once

#include "assets/tdef/MapPlan.h"

namespace assets::tdef {

inline constexpr double kRoadWidth = 62;

/// Trodden roads on land and boardwalks over water.
void drawRoads(Canvas& canvas, const MapPlan& plan, Random& random);
/// Plants, rocks and sea life, wherever the plan and the boxes in `reserved` leave room.
void drawScenery(Canvas& canvas, const MapPlan& plan, const std::vector<Box>& reserved, Random& random);

}  // namespace assets::tdef
