// What a fired laser ball does: a beam that destroys every chain ball it crosses and, in a mode where
// the ball flies on unseen, the balls that it meets on its way.
#pragma once

#include "core/balls/Ball.h"
#include "engine/render/Animation.h"

namespace vortle {

class Track;
class TrackLayer;

class Laser {
public:
    explicit Laser(TrackLayer& game);

    /// The ball is aimed and at the muzzle; the rotation is the shooter's.
    void fire(Ball& ball, float rotation);

    /// The flying laser ball has touched a chain ball.
    void laserSkill(const PathFlagPoint& hit);
    /// It has left the screen.
    void endFlight();

private:
    void showLaser(const engine::Node& beam, Track& track);
    void removeLaserFinish(engine::Node& beam);

    TrackLayer& game_;
    engine::Ref<engine::Animation> flicker_;

    int laserHits_ = 0;
    PathFlagPoint lastHit_;
    engine::Vec2 lastHitPosition_;
};

}  // namespace vortle
