/*
 * Builds wobbles and knocks out of engine actions and leaves them running on the node. A wobble
 * loops for ever through three random points around the position at the call, then back to it. The
 * knocks differ in distance and in taking one ball or a map, and all end in strikeBallHandle.
 */
#include "services/util/BallUtils.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "services/layout/Layout.h"
#include "services/util/GameUtils.h"

namespace vortle {
namespace {

namespace act = engine::act;
using engine::Node;
using engine::Vec2;

constexpr float kStrikeSeconds = 0.2f;
// By `Directions`.
constexpr Vec2 kStrikeOffsets[] = {{-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}};

// In tenths, since GameUtils::random yields ints: 20 to 30 gives each leg 2.0 to 3.0 seconds.
constexpr int kShortestWobbleTenths = 20;
constexpr int kLongestWobbleTenths = 30;
// The quadrants that a wobble visits on its way round.
constexpr int kWobblePatternCount = 4;
// Each row starts in a different quadrant and goes on to neighbouring ones in the same turning
// direction.
constexpr Vec2 kWobblePatterns[kWobblePatternCount][3] = {
    {{1, 1}, {-1, 1}, {-1, -1}},
    {{-1, 1}, {-1, -1}, {1, -1}},
    {{-1, -1}, {1, -1}, {1, 1}},
    {{1, -1}, {1, 1}, {-1, 1}},
};

}  // namespace

void BallUtils::shakeAction(Node* node, int min, int max) {
    const float seconds =
        static_cast<float>(GameUtils::random(kShortestWobbleTenths, kLongestWobbleTenths)) / 10;
    // Every leg moves to an absolute point around this one, so a call during a running wobble
    // would take the displaced position as the new centre.
    const Vec2 home = node->position();

    std::vector<engine::Action*> moves;
    for (const Vec2 quadrant : kWobblePatterns[GameUtils::random(1, kWobblePatternCount) - 1]) {
        // Drawn once per corner while the action is built, so each round repeats the same path.
        const Vec2 reach{GameUtils::random(min, max), GameUtils::random(min, max)};
        moves.push_back(act::moveTo(seconds, home + Vec2(quadrant.x * reach.x, quadrant.y * reach.y)));
    }
    moves.push_back(act::moveTo(seconds, home));
    node->runAction(act::repeatForever(act::sequence(moves)));
}

void BallUtils::shakeWithFollower(Node* node, Node* follower, int min, int max) {
    shakeAction(node, min, max);
    // This call draws its own speed and path, so the follower does not copy the motion of the
    // node.
    shakeAction(follower, min, max);
}

void BallUtils::strikeBall(Node* ball, Directions direction) {
    strikeBallHandle(ball, direction, Layout::MOVE_DELTA);
}

void BallUtils::strikeSecondBall(Node* ball, Directions direction) {
    strikeBallHandle(ball, direction, Layout::SECOND_LEVEL_MOVE_DELTA);
}

void BallUtils::strikeBalls(const Neighbours& balls) {
    for (const auto& [direction, ball] : balls) strikeBall(ball, direction);
}

void BallUtils::strikeSecondBalls(const Neighbours& balls) {
    for (const auto& [direction, ball] : balls) strikeSecondBall(ball, direction);
}

void BallUtils::strikeBallHandle(Node* ball, Directions direction, int distance) {
    // The offsets are indexed by Directions, so the two orders must match: DIRECTION_UP_LEFT with
    // a distance of 10 moves by (-10, 10), then back.
    auto* giveWay = act::moveBy(kStrikeSeconds, kStrikeOffsets[direction] * static_cast<float>(distance));
    ball->runAction(act::sequence({giveWay, giveWay->reverse()}));
}

}  // namespace vortle
