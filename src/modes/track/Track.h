// One track of a level: its path and the chain on it, with the driver, the gap closing and the
// insertion that work on that chain, and the entrance and exit at its ends.
#pragma once

#include <string>
#include <vector>

#include "modes/track/BallKind.h"
#include "modes/track/Chain.h"
#include "modes/track/ExitHole.h"
#include "modes/track/GapCloser.h"
#include "modes/track/Inserter.h"
#include "modes/track/RollDriver.h"
#include "modes/track/TrackTimers.h"

namespace vortle {

class Track {
public:
    /// The stretch that the rest bonus pays for, in path points.
    struct Rest {
        int start = 0;
        int length = 0;
    };

    /// Tracks are numbered from 1. The path has at least one point.
    Track(TrackLayer& game, int number, Path path);
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;

    static std::string nameOf(int number) { return "path" + std::to_string(number); }
    const std::string& name() const { return name_; }
    const TrackTimers& timers() const { return timers_; }
    const Path& path() const { return path_; }
    Chain& chain() { return chain_; }
    const Chain& chain() const { return chain_; }
    RollDriver& driver() { return driver_; }
    GapCloser& gaps() { return gaps_; }
    Inserter& inserter() { return inserter_; }

    /// The longest touching chain that stops short of the exit.
    int capacity() const;
    /// How many balls a roll-in brings onto a path of this length.
    int naturalRollInCount() const;
    /// A track too short for the count takes its natural one.
    void setRollInCount(int count);
    /// Rolls in these balls, the head first, instead of drawn ones.
    void setRollInBalls(std::vector<BallKind> balls);
    bool hasRolledIn() const { return chain_.size() >= rollInCount_; }
    /// Lets in the next ball of the roll-in, the first included.
    void admitRollInBall();
    void rollIn();

    /// Lets in a ball of a drawn colour.
    void feed();
    /// `Chain::push`, which loses the level when it brings the head to the exit.
    void pushBallFromPath(int element, int points);

    void warnOfExit();
    /// The hole is opened at once unless it is this track's chain that has come to it.
    void startRollOut(bool hasArrived);
    bool hasRolledOut() const { return hasRolledOut_; }

    Rest rest() const { return rest_; }
    void setRestFrom(int pathIndex) { rest_ = {pathIndex, path_.count() - pathIndex}; }

private:
    void admit(BallKind kind);
    int exitIndex() const;
    void rollOut();

    TrackLayer& game_;
    std::string name_;
    const TrackTimers& timers_;
    Path path_;
    int rollOutSpeed_;
    Chain chain_;
    RollDriver driver_;
    GapCloser gaps_;
    Inserter inserter_;
    ExitHole exitHole_;

    int rollInCount_ = 0;
    std::vector<BallKind> rollInBalls_;
    bool hasRolledOut_ = false;
    Rest rest_;
};

}  // namespace vortle
