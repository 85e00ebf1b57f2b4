// The fired balls, until each takes a star, joins a chain, hits a bird or leaves the screen.
#pragma once

#include <optional>
#include <vector>

#include "core/balls/Ball.h"
#include "engine/scene/ParticleSystem.h"

namespace vortle {

class TrackLayer;

class Shots {
public:
    explicit Shots(TrackLayer& game) : game_(game) {}

    /// The ball is aimed, and a child of the ball node.
    void add(Ball& ball);
    bool empty() const { return flyingBalls_.empty(); }

    /// Every frame.
    void shootBall(float seconds);
    /// The first chain ball, in the order of the tracks and from their entrances, that the ball touches.
    std::optional<PathFlagPoint> cheackcollision(const Ball& ball) const;

private:
    struct Shot {
        engine::Ref<Ball> ball;
        engine::ParticleSystem* trail;
    };
    enum class Fate { FliesOn, Spent, TookStar, JoinsChain };

    Fate fly(const Shot& shot, float seconds);
    void miss(const Ball& ball);

    TrackLayer& game_;
    /// In the order of firing.
    std::vector<Shot> flyingBalls_;
};

}  // namespace vortle
