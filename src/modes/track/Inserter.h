// Slides a shot ball into one track's chain, opening room for it, and hands it on to the gap closing
// or to the match test.
#pragma once

#include "core/balls/Ball.h"

namespace vortle {

class Track;
class TrackLayer;

class Inserter {
public:
    Inserter(TrackLayer& game, Track& track) : game_(game), track_(track) {}

    /// The ball has touched the chain where the record says.
    void insertBall(Ball& ball, PathFlagPoint hit);
    /// Every frame: the balls ahead give way to the one that slides in.
    void cheackPushCollisionPath();
    bool isSliding() const { return sliding_ != nullptr; }

private:
    struct Slot {
        int pathIndex;
        /// The first ball that has to give way, if any.
        Ball* displaced = nullptr;
    };

    bool joinsOnExitSide(const Ball& ball, const Ball& hit) const;
    Slot slotBeside(int element, bool onExitSide) const;
    void motionFinished(Ball& ball);

    TrackLayer& game_;
    Track& track_;
    engine::Ref<Ball> sliding_;
    engine::Ref<Ball> displaced_;
};

}  // namespace vortle
