// Pulls the front part of a broken chain back when the balls on both sides of the gap have one colour,
// tests the joint for a match, and lets the joined chain recoil.
#pragma once

#include <optional>
#include <vector>

#include "core/balls/Ball.h"

namespace vortle {

class Track;
class TrackLayer;

class GapCloser {
public:
    GapCloser(TrackLayer& game, Track& track) : game_(game), track_(track) {}

    /// The ball is the first one ahead of a gap.
    void addToBallAttracted(Ball& ball);
    bool isClosing() const { return attractedBalls_ && !attractedBalls_->empty(); }

    /// A track ends a chain reaction by having no gap to close, but only once it is watched: from its
    /// first insertion or gap on.
    void watch();
    /// Leaves every gap open, and is no longer watched.
    void abandon() { attractedBalls_.reset(); }

    /// Every frame.
    void attractPath();
    /// One step of the recoil.
    void goBackSomeStepsPath();

private:
    /// True when the ball needs no more pulling.
    bool pull(const Ball& ball);

    TrackLayer& game_;
    Track& track_;
    std::optional<std::vector<engine::Ref<Ball>>> attractedBalls_;
    /// The element pulled last; -1 when there is none.
    int attractIndex_ = -1;
};

}  // namespace vortle
