// The game piece: a ball of a chain, of the shooter, or in flight. The track game reads and writes its
// fields directly.
#pragma once

#include <optional>

#include "core/balls/BallTypes.h"
#include "core/path/PathFlagPoint.h"
#include "engine/scene/Sprite.h"

namespace vortle {

class Ball : public engine::Sprite {
public:
    // The ball sheet must be loaded. A colour or a skill that has no picture gives a ball without one.
    static Ball* randomBall(BubbleTypes type, float x, float y);
    /// With no skill, the same as `randomBall`.
    static Ball* randomSkillBall(BubbleSkills skill, BubbleTypes type, float x, float y);

    BubbleSkills getSkill() const { return skill_; }
    /// The picture stays as it is.
    void setSkill(BubbleSkills skill) { skill_ = skill; }
    float getRotate() const { return rotate_; }
    void setRotate(float angle) { rotate_ = angle; }
    /// Keeps the badge and puts it where the ball is; it is up to the caller to show it.
    void setProps(PropsTypes type, engine::Sprite* badge);
    engine::Sprite* propSprite() const { return propSprite_; }

    // On a track.
    void setPathPosition(engine::Vec2 point, int index);
    /// A ball that is pushed behind the entrance stays where it was on the screen.
    void increasePathPosition(engine::Vec2 point, int delta);
    void setLazyPosition(engine::Vec2 point) { lazyPosition = point; }
    void setMXY(float x, float y) { lazyPosition = {x, y}; }

    // In flight.
    /// Aims the ball, at the standard speed or faster by the given share of it.
    void setRadian(float direction, float extraSpeed = 0);
    void updateShootVelocity(float extraSpeed) { velocity *= 1 + extraSpeed; }
    void updateShootBall(float seconds);
    /// Backs off along the line of flight from a ball this far away, to about where the two touch.
    void moveBall(int distance);

    void attachToNode(engine::Node* holder, int z) { holder->addChild(this, z); }
    void removeFromNode(engine::Node* holder, bool cleanup) { holder->removeChild(this, cleanup); }
    void runActionAndProps(engine::Action* action) { runAction(action); }

    BubbleTypes bubbleType = BUBBLE_TYPE_A;
    /// Its place on its track, in path points.
    int pathIndex = 0;
    /// Where it counts as being; the picture lags behind while an action moves it.
    engine::Vec2 lazyPosition;
    /// The direction of its flight.
    float radian = 0;
    /// Design pixels a second.
    engine::Vec2 velocity;
    /// Set while a shot ball slides into a chain.
    std::optional<PathFlagPoint> flagPoint;

private:
    void placeAt(engine::Vec2 point);

    BubbleSkills skill_ = BUBBLE_SKILL_NONE;
    float rotate_ = 0;
    engine::Ref<engine::Sprite> propSprite_;
};

/// Null is passed over.
inline void addToBallArray(std::vector<engine::Ref<Ball>>& balls, Ball* ball) {
    if (ball) balls.emplace_back(ball);
}

}  // namespace vortle
