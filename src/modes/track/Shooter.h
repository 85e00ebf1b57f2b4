// The player's shooter with its two balls: aiming, firing, reloading, swapping and changing base.
// Whatever it cannot do at the moment it refuses silently.
#pragma once

#include <vector>

#include "core/balls/Ball.h"
#include "engine/render/Animation.h"

namespace vortle {

class Sight;
class TrackLayer;

class Shooter {
public:
    /// Adds its pictures to the layer, at the level's first base.
    explicit Shooter(TrackLayer& game);

    engine::Vec2 position() const { return sprite_->position(); }
    /// Null from a shot until the reload.
    const Ball* currentBall() const { return currentBall_; }
    const Ball* nextBall() const { return nextBall_; }
    /// The centres of the bases that it can stand on.
    const std::vector<engine::Vec2>& bases() const { return bases_; }
    bool canShoot() const;

    void rotateShooter(engine::Vec2 point);
    void shoot(engine::Vec2 point);
    void swapBall();
    /// The point lies on the shooter itself.
    bool isClickShooterBottom(engine::Vec2 point) const;
    /// Moves to the base under the point, if there is one.
    void clickOtherShooter(engine::Vec2 point);

    /// Exchanges a current ball whose colour has left the tracks.
    void refreshColour();
    /// Takes the laser ball when it is due, and hides the current ball behind a beam.
    void followLaser();

private:
    void addBases();
    engine::Vec2 alongAim(int distance) const;
    float aimRotation() const;
    Ball* load(Ball* ball, int z) const;
    void replaceCurrentBall(BubbleTypes type, int z);
    void placeBalls() const;
    void placeSight(int distance) const;
    void changeSightColor() const;
    void changeShooterPosition(engine::Vec2 centre);

    // The moments of a shot, and the end of a swap.
    void shootCallback();
    void shootingAction();
    void shootedAction() { isShooting_ = false; }
    void switchBubbleCallback();

    TrackLayer& game_;
    engine::Sprite* sprite_;
    engine::Ref<engine::Animation> recoil_;
    /// Null in a mode without one.
    Sight* sight_ = nullptr;
    std::vector<engine::Vec2> bases_;
    engine::Ref<Ball> currentBall_;
    engine::Ref<Ball> nextBall_;

    /// Radians, anticlockwise from the right.
    float aimAngle_ = engine::kPi / 2;
    bool isShooting_ = false;
    bool isAimLocked_ = false;
    bool isSwapping_ = false;
};

}  // namespace vortle
