// Decides when balls vanish and what follows: the points, the chain reaction, the combo, the praise
// and the skills that the cleared balls carried.
#pragma once

#include <vector>

#include "modes/track/Chain.h"

namespace vortle {

class Track;
class TrackLayer;

class Clearing {
public:
    explicit Clearing(TrackLayer& game) : game_(game) {}

    /// Clears in a row, over any number of shots.
    int hitCombo() const { return hitCombo_; }
    /// Clears in the chain reaction under way.
    int chainCount() const { return chainCount_; }

    void beginShot();
    void breakCombo();
    /// A track has no gap left to close.
    void endChainReaction();

    /// Clears the run of one colour through the element when it has three balls or more, and answers
    /// its length.
    int clearCheack(Track& track, int element);
    /// Takes the ball out of its chain at once, and off the screen when it has exploded.
    void removeJumpBubble(Track& track, Ball& ball);

private:
    using Balls = std::vector<Ball*>;

    /// `origin` is the element from which the clear spread.
    void clearBall(Track& track, Chain::Run run, int origin);
    void removeRun(Track& track, const Balls& balls);
    void countChain(engine::Vec2 at);
    void countCombo(engine::Vec2 at);
    void praise(engine::Vec2 at) const;
    void playClearSound() const;
    void fireSkills(Track& track, const Balls& balls, int gap);
    void bombSkill(Track& track, int gap);
    void deleJumpFinsihed(Ball& ball);

    TrackLayer& game_;
    int hitCombo_ = 0;
    int chainCount_ = 0;
    int ballsClearedThisShot_ = 0;
    bool clearedThisShot_ = false;
    /// The clear under way is a bomb's: it is no link of a chain reaction.
    bool bombGoingOff_ = false;
};

}  // namespace vortle
