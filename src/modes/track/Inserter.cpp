/*
 * Takes a shot ball from its contact with the chain to its place in it. insertBall picks a side
 * and a slot and starts the slide; during the slide, cheackPushCollisionPath shoves the balls
 * ahead out of the way; at the end, motionFinished enters the ball in the chain and chooses
 * between gap closing and the match test. The record on the ball carries the target path point
 * from start to end. There is room for one slide per track at a time.
 */
#include "modes/track/Inserter.h"

#include "engine/actions/Actions.h"
#include "modes/track/Clearing.h"
#include "modes/track/Measures.h"
#include "modes/track/Track.h"
#include "modes/track/TrackLayer.h"
#include "services/assets/AudioManager.h"

namespace vortle {

namespace act = engine::act;

namespace {

constexpr float kSlideSeconds = 0.2F;
/// Path points behind the rearmost ball, allowing for the driver's pushes during the slide.
constexpr int kBehindRearmost = 14;
constexpr int kFirstSlot = 3;

}  // namespace

void Inserter::insertBall(Ball& ball, PathFlagPoint hit) {
    const Ball& struck = track_.chain()[hit.hitIndex];
    ball.moveBall(static_cast<int>(ball.lazyPosition.distanceTo(struck.position())));
    AudioManager::playCollision();

    const Slot slot = slotBeside(hit.hitIndex, joinsOnExitSide(ball, struck));
    sliding_ = &ball;
    displaced_ = slot.displaced;

    const Path& path = track_.path();
    // A rearmost ball at point 10 gives 10 - 14 = -4, which is off the path, so the new ball goes
    // to point 3. A slot beyond the far end falls back to the last point but one.
    hit.targetIndex = slot.pathIndex < 0 ? kFirstSlot : slot.pathIndex;
    if (hit.targetIndex >= path.count()) hit.targetIndex = path.count() - 2;
    ball.runAction(act::sequence({act::moveTo(kSlideSeconds, path.get(hit.targetIndex).position),
                                  act::call([this, &ball] { motionFinished(ball); })}));
    ball.flagPoint = std::move(hit);
}

// Compares the shot's distances to the points one spacing behind and ahead of the struck ball; the
// nearer one wins, and a tie goes to the rear. Where either point would be off the path, the exit
// side is taken.
bool Inserter::joinsOnExitSide(const Ball& ball, const Ball& hit) const {
    const Path& path = track_.path();
    const int behind = hit.pathIndex - kBallSpacing;
    const int ahead = hit.pathIndex + kBallSpacing;
    if (behind < 1 || ahead >= path.count()) return true;
    return ball.lazyPosition.distanceTo(path.get(behind).position) >
           ball.lazyPosition.distanceTo(path.get(ahead).position);
}

Inserter::Slot Inserter::slotBeside(int element, bool onExitSide) const {
    const Chain& chain = track_.chain();
    const int behind = onExitSide ? element : element - 1;
    // Happens only when the rearmost ball is struck on its rear side.
    if (behind < 0) return {chain[0].pathIndex - kBehindRearmost};

    // The slot is tight when the next ball is less than two spacings ahead of the one behind. With
    // that one at point 100 and a spacing of s, the new ball goes to 100 + s and needs the next at
    // 100 + 2s or beyond; a nearer one must give way. In a wider gap the new ball settles against
    // the struck ball instead.
    const int afterBehind = chain[behind].pathIndex + kBallSpacing;
    const bool isTight =
        behind + 1 < chain.size() && chain[behind + 1].pathIndex < afterBehind + kBallSpacing;
    if (isTight) return {afterBehind, &chain[behind + 1]};
    return {onExitSide ? afterBehind : chain[element].pathIndex - kBallSpacing};
}

void Inserter::cheackPushCollisionPath() {
    if (!displaced_) return;
    const engine::Vec2 sliding = sliding_->position();
    if (sliding.distanceTo(displaced_->lazyPosition) >= kBallDiameter) return;

    const Path& path = track_.path();
    // Finds the first path point ahead that is a full diameter from the sliding ball, and pushes
    // by the difference. This starts one point on, so a push is at least one point.
    int clear = displaced_->pathIndex + 1;
    while (clear < path.count() && sliding.distanceTo(path.get(clear).position) < kBallDiameter) ++clear;

    const int element = track_.chain().getPositionByObject(displaced_);
    if (element > 0) track_.pushBallFromPath(element, clear - displaced_->pathIndex);
}

void Inserter::motionFinished(Ball& ball) {
    // Read before the reset, which destroys the record.
    const int target = ball.flagPoint->targetIndex;
    ball.flagPoint.reset();
    sliding_ = displaced_ = nullptr;

    // Nothing would ever move a ball that joins a track whose game is over.
    if (game_.isCleared() || track_.hasRolledOut()) {
        ball.removeFromParent();
        return;
    }

    if (game_.rules().chain.insertionEndsAttraction) {
        for (const auto& track : game_.tracks()) track->gaps().abandon();
    }
    GapCloser& gaps = track_.gaps();
    // Must follow the abandoning above, which would otherwise undo it.
    gaps.watch();

    Chain& chain = track_.chain();
    const int element = chain.insert(&ball, target);
    // The list takes the ball ahead of a gap: the new ball when the gap is behind it, its
    // neighbour when the gap is in front. A ball at the very rear is handed over as well, and
    // GapCloser tests its run.
    if (element == 0 || chain.hasGapOfOneColourBehind(element)) {
        gaps.addToBallAttracted(ball);
    } else if (chain.hasGapOfOneColourBehind(element + 1)) {
        gaps.addToBallAttracted(chain[element + 1]);
    }
    // With a gap still closing, the match test is left to the moment of contact.
    if (!gaps.isClosing()) game_.clearing().clearCheack(track_, element);
}

}  // namespace vortle
