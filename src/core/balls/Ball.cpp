/*
 * Creates balls with the picture for their type and skill, and moves them on a track or in flight.
 * Movement goes through placeAt, which keeps lazyPosition and the picture's position equal. A shot
 * needs setRadian first, as updateShootBall advances by the velocity set there.
 */
#include "core/balls/Ball.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "services/layout/Layout.h"

namespace vortle {

namespace {

using engine::Vec2;

/// What follows the colour's letter in a frame's name, by skill.
constexpr std::array kFrameWords{"001", "back", "bomb", "stop", "slow", "laser"};

/// Empty when there is no such picture.
std::string frameName(BubbleSkills skill, BubbleTypes type) {
    if (type == BUBBLE_TYPE_LASER && skill == BUBBLE_SKILL_NONE) return "laser.png";
    // BUBBLE_SKILL_COLOR is 6, past the last index of 5, so it has no picture.
    if (!isColour(type) || skill < 0 || skill >= std::ssize(kFrameWords)) return {};
    // BUBBLE_TYPE_C with BUBBLE_SKILL_BOMB gives "c_bomb.png".
    return engine::format("%c_%s.png", colourLetter(type), kFrameWords[skill]);
}

}  // namespace

Ball* Ball::randomBall(BubbleTypes type, float x, float y) {
    return randomSkillBall(BUBBLE_SKILL_NONE, type, x, y);
}

Ball* Ball::randomSkillBall(BubbleSkills skill, BubbleTypes type, float x, float y) {
    auto* ball = engine::make<Ball>();
    if (const std::string name = frameName(skill, type); !name.empty()) ball->setFrameName(name);
    ball->bubbleType = type;
    ball->setSkill(skill);
    ball->placeAt({x, y});
    return ball;
}

void Ball::setProps(PropsTypes /*type*/, engine::Sprite* badge) {
    propSprite_ = badge;
    if (badge) badge->setPosition(position());
}

void Ball::setPathPosition(Vec2 point, int index) {
    pathIndex = index;
    placeAt(point);
}

void Ball::increasePathPosition(Vec2 point, int delta) {
    pathIndex += delta;
    // The index moves even when the picture does not: from -3, a push of 5 gives 2 and places the
    // ball again.
    if (pathIndex >= 0) placeAt(point);
}

void Ball::setRadian(float direction, float extraSpeed) {
    radian = direction;
    velocity = Vec2::fromAngle(direction) * Layout::BUBBLE_VELOCITY;
    updateShootVelocity(extraSpeed);
}

void Ball::updateShootBall(float seconds) {
    // The cap on the time step keeps a slow frame from making the ball leap ahead.
    placeAt(lazyPosition + velocity * std::min(seconds, Layout::ANIMATION_INTERVAL_MIN));
}

void Ball::moveBall(int distance) {
    // A ball 5 pixels nearer than BALL_DISTANCE goes back by 5.
    placeAt(lazyPosition - Vec2::fromAngle(radian) * static_cast<float>(Layout::BALL_DISTANCE - distance));
}

void Ball::placeAt(Vec2 point) {
    lazyPosition = point;
    setPosition(point);
}

}  // namespace vortle
