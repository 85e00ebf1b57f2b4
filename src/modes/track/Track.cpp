/*
 * Joins a path to the chain on it and takes that chain from roll-in to roll-out. Balls enter
 * through `admit`, from a prepared list or from the dealer. Later `pushBallFromPath` moves the
 * chain and reports a head at the exit to the layer, which answers by calling `startRollOut` on
 * its tracks. Element 0 of the chain is the ball nearest the entrance; the head is at the other
 * end.
 */
#include "modes/track/Track.h"

#include "modes/track/BallAnimations.h"
#include "modes/track/Dealer.h"
#include "modes/track/Measures.h"
#include "modes/track/Scenery.h"
#include "modes/track/TrackLayer.h"
#include "services/assets/AudioManager.h"

namespace vortle {

namespace {

constexpr int kEntranceMarkZ = 25;
constexpr int kBallsThatStartTheRumble = 3;
/// Path points from the end.
constexpr int kWarningDistance = 8 * kBallSpacing;
/// Path points a frame.
constexpr int kSecondRollOutSpeed = 10;

}  // namespace

// The chain and the exit hole are built from `path_`, as the parameter has been moved from, so
// `path_` must stay declared before them. The layer must already have its animations.
Track::Track(TrackLayer& game, int number, Path path)
    : game_(game),
      name_(nameOf(number)),
      timers_(kTrackTimers[number - 1]),
      path_(std::move(path)),
      rollOutSpeed_(number == 1 ? Layout::ROLL_OUT_SPEED : kSecondRollOutSpeed),
      chain_(path_, game.animations(), game.state(), game.rules().chain.drawsPushAtOnce),
      driver_(game, *this),
      gaps_(game, *this),
      inserter_(game, *this),
      exitHole_(game, path_.points().back().position, number) {
    auto* entranceMark = engine::Sprite::createWithFrameName("game_enter.png");
    entranceMark->setPosition(path_.get(0).position);
    entranceMark->setRotation(path_.get(0).angle);
    game.addChild(entranceMark, kEntranceMarkZ);
}

int Track::exitIndex() const {
    return path_.count() - kBallSpacing - 1;
}

int Track::capacity() const {
    // With a spacing of 40, say, and 1000 points, the exit index is 959. Balls at 0, 40 and so on
    // up to 920 stay short of it, and 958 / 40 + 1 gives those 24.
    return (exitIndex() - 1) / kBallSpacing + 1;
}

int Track::naturalRollInCount() const {
    const int roomForBalls = path_.count() / Layout::BALL_DISTANCE;
    return static_cast<int>(roomForBalls * game_.rules().chain.rollInShare);
}

void Track::setRollInCount(int count) {
    // The head of a full roll-in must not start inside the warning stretch. With a spacing of 40
    // and 1000 points it may reach 680, so 18 balls fit.
    const bool fits = (count - 1) * kBallSpacing <= path_.count() - kWarningDistance;
    rollInCount_ = fits ? count : std::min(count, naturalRollInCount());
}

void Track::setRollInBalls(std::vector<BallKind> balls) {
    rollInBalls_ = std::move(balls);
    rollInCount_ = static_cast<int>(rollInBalls_.size());
}

void Track::admitRollInBall() {
    if (chain_.size() < std::ssize(rollInBalls_)) {
        admit(rollInBalls_[chain_.size()]);
    } else {
        feed();
    }
    game_.animations().startBallRotateAnimation(chain_[0]);
}

void Track::rollIn() {
    if (hasRolledIn()) return;
    if (chain_.size() == kBallsThatStartTheRumble) AudioManager::playRolling();
    chain_.advanceAll(Layout::ROLL_IN_SPEED);
    // The test is for equality, so the steps of the roll-in have to land on `kBallSpacing`
    // exactly. If they passed over it, no further ball would be let in.
    if (chain_[0].pathIndex == kBallSpacing) admitRollInBall();
    game_.scenery().sortBallDepths();
}

void Track::feed() {
    admit({game_.dealer().drawLevelColour()});
}

void Track::admit(BallKind kind) {
    Ball* ball = Dealer::makeBall(kind, path_.get(0).position);
    chain_.addBall(ball);
    ball->attachToNode(&game_.ballNode(), kBallZ);
}

void Track::pushBallFromPath(int element, int points) {
    if (points == 0) return;
    chain_.push(element, points);
    if (chain_.head().pathIndex >= exitIndex()) game_.startRollOut(this);
}

void Track::warnOfExit() {
    if (!chain_.empty()) exitHole_.setWarning(path_.count() - chain_.head().pathIndex < kWarningDistance);
}

void Track::startRollOut(bool hasArrived) {
    if (!hasArrived && !chain_.empty()) exitHole_.openAtOnce();
    game_.scheduleEveryFrame(timers_.rollOut, [this](float) { rollOut(); });
}

void Track::rollOut() {
    if (!chain_.empty()) {
        chain_.rollOut(rollOutSpeed_);
        game_.scenery().sortBallDepths();
        return;
    }
    // Reached on the step after the last ball has gone, or on the first step for a track that was
    // already empty.
    hasRolledOut_ = true;
    exitHole_.close();
    game_.unschedule(timers_.rollOut);
}

}  // namespace vortle
