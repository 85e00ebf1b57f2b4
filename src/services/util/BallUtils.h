// Small motions for balls, or any other node: an endless wobble, and giving way to a knock.
#pragma once

#include <map>

namespace engine {
class Node;
}

namespace vortle {

enum Directions : int {
    DIRECTION_UP_LEFT = 0,
    DIRECTION_UP_RIGHT = 1,
    DIRECTION_LEFT = 2,
    DIRECTION_RIGHT = 3,
    DIRECTION_DOWN_LEFT = 4,
    DIRECTION_DOWN_RIGHT = 5,
};

class BallUtils {
public:
    using Neighbours = std::map<Directions, engine::Node*>;

    /// The menus' wobble, which is turned off: the node stays still.
    static void shake(engine::Node*, int /*min*/, int /*max*/) {}
    /// Drifts for ever around the present position, from `min` to `max` pixels away on each axis.
    static void shakeAction(engine::Node* node, int min, int max);
    static void shakeWithFollower(engine::Node* node, engine::Node* follower, int min, int max);

    /// Moves the ball out and back. A ball of the second rank gives way less.
    static void strikeBall(engine::Node* ball, Directions direction);
    static void strikeSecondBall(engine::Node* ball, Directions direction);
    static void strikeBalls(const Neighbours& balls);
    static void strikeSecondBalls(const Neighbours& balls);
    static void strikeBallHandle(engine::Node* ball, Directions direction, int distance);
};

}  // namespace vortle
