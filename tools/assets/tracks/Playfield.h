// The measures of the screen and of the pieces that a board has to make room for.
#pragma once

#include "engine/base/Geometry.h"

namespace assets {

inline constexpr engine::Rect kScreen{0, 0, 640, 1136};
inline constexpr engine::Rect kBottomBar{0, 0, 640, 78};
inline constexpr engine::Rect kStarShelf{210, 0, 220, 112};
inline constexpr engine::Rect kPauseButton{565, 64, 75, 90};

inline constexpr float kBallRadius = 24;
inline constexpr float kChannelRadius = 28;  ///< From the path to the edge of the channel's floor.
inline constexpr float kLipRadius = 35;      ///< From the path to the outside of the channel's lip.
inline constexpr float kBaseRadius = 88;
inline constexpr float kWhirlpoolRadius = 60;
inline constexpr float kEntranceRadius = 52;

/// Level files place these two pictures by their top-left corners.
inline constexpr engine::Size kShooterSize{140, 140};
inline constexpr engine::Size kStarSize{64, 64};

constexpr engine::Vec2 leftOf(engine::Vec2 heading) {
    return {-heading.y, heading.x};
}

/// The rectangle with a margin on every side; a negative one shrinks it.
constexpr engine::Rect grown(const engine::Rect& rect, float margin) {
    return engine::Rect::around(rect.centre(), {rect.size.width + 2 * margin, rect.size.height + 2 * margin});
}

/// How far the point is from the nearest of the bar, its shelf of stars and the pause button.
float distanceToControls(engine::Vec2 point);

}  // namespace assets
