/*
 * Closes gaps by moving the ball ahead of each one back a little per frame until it meets the ball
 * behind. Contact runs the match test, which may open a further gap and so carry the chain
 * reaction on. Once the list is empty, a recoil is started through the shared state, and
 * goBackSomeStepsPath spends it step by step. A later frame that finds the list still empty ends
 * the chain reaction.
 */
#include "modes/track/GapCloser.h"

#include "modes/track/Clearing.h"
#include "modes/track/Measures.h"
#include "modes/track/Scenery.h"
#include "modes/track/Track.h"
#include "modes/track/TrackLayer.h"
#include "services/assets/AudioManager.h"

namespace vortle {

namespace {

// In path points.
constexpr int kPullPerFrame = 5;
constexpr int kRecoil = 40;
/// A step of the recoil takes this fraction of what is left, and one point more.
constexpr int kRecoilDamping = 5;

}  // namespace

void GapCloser::watch() {
    if (!attractedBalls_) attractedBalls_.emplace();
}

void GapCloser::addToBallAttracted(Ball& ball) {
    watch();
    attractedBalls_->emplace_back(&ball);
}

void GapCloser::attractPath() {
    if (!attractedBalls_) return;
    auto& balls = *attractedBalls_;
    if (balls.empty()) {
        game_.clearing().endChainReaction();
        return;
    }

    // A contact may clear a run and add the next gap, which waits for the next frame.
    auto waiting = std::ssize(balls);
    // Goes by index and by the count taken beforehand, because a pull can append to this list and
    // so move its storage.
    for (int next = 0; waiting > 0; --waiting) {
        if (pull(*balls[next])) {
            balls.erase(balls.begin() + next);
        } else {
            ++next;
        }
    }

    // The recoil waits until this track's last gap is closed, and does not restart one that is
    // under way.
    int& recoilSteps = game_.state().recoilSteps;
    if (balls.empty() && attractIndex_ >= 1 && recoilSteps <= 0) recoilSteps = kRecoil;
}

bool GapCloser::pull(const Ball& ball) {
    const Chain& chain = track_.chain();
    const int element = chain.getPositionByObject(&ball);
    // A ball at the rear has nothing behind it to be pulled to, so its run is tested here at once.
    if (element == 0 && chain.matchesBehind(1)) game_.clearing().clearCheack(track_, 0);
    // Asked anew each frame, since the neighbours may have changed after the gap was noted.
    if (!chain.matchesBehind(element)) return true;

    const auto distance = [&] { return ball.pathIndex - chain[element - 1].pathIndex; };
    // A gap 7 points too wide takes two frames: 2 points are left after the first, and the second
    // makes contact. Balls that are already too close are pushed apart to the exact spacing.
    track_.pushBallFromPath(element, distance() >= kBallSpacing ? -kPullPerFrame : kBallSpacing - distance());
    game_.scenery().sortBallDepths();
    attractIndex_ = element;
    if (distance() > kBallSpacing) return false;

    AudioManager::playCollision();
    game_.clearing().clearCheack(track_, element - 1);
    return true;
}

void GapCloser::goBackSomeStepsPath() {
    if (attractIndex_ < 1) return;

    int& recoilSteps = game_.state().recoilSteps;
    const bool recoils = recoilSteps > 0 && !track_.chain().empty();
    track_.driver().setHeld(recoils);
    if (recoils) {
        // From 40 the steps are 9, 7, 5, 4, 4, 3, 2, 2 and then four of 1. The extra point lets
        // the recoil reach 0, and a step is never larger than what is left.
        const int points = recoilSteps / kRecoilDamping + 1;
        track_.chain().findNeedBackBall(attractIndex_, -points);
        recoilSteps -= points;
    } else {
        // The driver was released just above. With no index left, later calls return early and
        // leave it alone until the next pull.
        recoilSteps = -1;
        attractIndex_ = -1;
    }
}

}  // namespace vortle
