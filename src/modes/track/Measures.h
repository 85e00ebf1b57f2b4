// Distances and depths that several pieces of the track game share.
#pragma once

#include "services/layout/Layout.h"

namespace vortle {

/// Path points between touching balls. A larger difference is a gap.
inline constexpr int kBallSpacing = Layout::BALL_RADIUS;
/// Pixels between the centres of touching balls.
inline constexpr float kBallDiameter = 2 * kBallSpacing;

// Z-orders within the ball node.
inline constexpr int kBallInTunnelZ = 19;
inline constexpr int kTunnelCoverZ = 20;
inline constexpr int kBallZ = 21;

}  // namespace vortle
