/*
 * Keeps the balls of one path sorted by path index and moves them forward, backward or off the
 * exit. place() ties a ball's picture and angle to a point of the path, and most movements go
 * through it, while push() uses pushBall() to advance its group. Movements that could make balls
 * overlap finish with keepInOrder(). Element numbers are positions in balls_, so they shift
 * whenever a ball is added or removed.
 */
#include "modes/track/Chain.h"

#include <algorithm>

#include "modes/track/BallAnimations.h"
#include "modes/track/Measures.h"
#include "modes/track/PlayState.h"

namespace vortle {

namespace {

/// A gap no wider than this many path points is left to the driver.
constexpr int kSlack = 5;

}  // namespace

Chain::Chain(const Path& path, const BallAnimations& animations, const PlayState& state, bool drawsPushAtOnce)
    : path_(path), animations_(animations), state_(state), drawsPushAtOnce_(drawsPushAtOnce) {}

Ball* Chain::getBallFromIndex(int element) const {
    return element >= 0 && element < size() ? balls_[element].get() : nullptr;
}

int Chain::getPositionByObject(const Ball* ball) const {
    const auto found = std::ranges::find(balls_, ball, &engine::Ref<Ball>::get);
    return found == balls_.end() ? -1 : static_cast<int>(found - balls_.begin());
}

// Widens the run one neighbour at a time in both directions. For colours A B B B C and element 2
// it answers 1 to 3. The element itself must exist, as it is not checked here.
Chain::Run Chain::runAround(int element) const {
    Run run{element, element};
    while (matchesBehind(run.last + 1)) ++run.last;
    while (matchesBehind(run.first)) --run.first;
    return run;
}

bool Chain::matchesBehind(int element) const {
    return element >= 1 && element < size() && balls_[element - 1]->bubbleType == balls_[element]->bubbleType;
}

// Up to kSlack points beyond the normal spacing do not count as a gap.
bool Chain::hasGapOfOneColourBehind(int element) const {
    return matchesBehind(element) &&
           balls_[element]->pathIndex - balls_[element - 1]->pathIndex > kBallSpacing + kSlack;
}

// Overlapping balls count as touching too, since only the upper limit is tested.
bool Chain::touchesNext(int element) const {
    return element + 1 < size() &&
           balls_[element + 1]->pathIndex - balls_[element]->pathIndex <= kBallSpacing;
}

void Chain::place(Ball& ball, int pathIndex) const {
    // An index past either end is moved to the nearest end, which keeps the lookup below in range.
    pathIndex = std::clamp(pathIndex, 0, path_.count() - 1);
    const PathPoint& point = path_.points()[pathIndex];
    ball.setPathPosition(point.position, pathIndex);
    ball.setRotation(point.angle);
}

void Chain::addBall(Ball* ball) {
    place(*ball, 0);
    balls_.emplace(balls_.begin(), ball);
}

// The ball is placed first, because the search uses its clamped index. It goes ahead of balls with
// an equal index: among 10, 20, 20 and 30, a ball at 20 becomes element 3.
int Chain::insert(Ball* ball, int pathIndex) {
    place(*ball, pathIndex);
    const auto ahead = std::ranges::upper_bound(balls_, ball->pathIndex, {},
                                                [](const Ball* other) { return other->pathIndex; });
    // Worked out before the insertion, which may invalidate the iterator.
    const int element = static_cast<int>(ahead - balls_.begin());
    balls_.emplace(ahead, ball);
    return element;
}

void Chain::remove(const Ball* ball) {
    std::erase(balls_, ball);
}

// A run whose last is one less than its first is empty and removes nothing; callers use this when
// no ball has to go.
void Chain::removeSpriteArray(Run run) {
    for (int element = run.first; element <= run.last; ++element) balls_[element]->removeFromParent();
    balls_.erase(balls_.begin() + run.first, balls_.begin() + run.last + 1);
}

void Chain::advanceAll(int points) {
    for (Ball* ball : balls_) place(*ball, ball->pathIndex + points);
}

void Chain::push(int element, int points) {
    if (points == 0) return;

    int last = element;
    // Closes overlaps and uneven spacing from the back toward the head. All of it is done before
    // any ball moves, because touchesNext() compares neighbours that must both still be unmoved.
    for (; touchesNext(last); ++last) {
        const int touching = balls_[last]->pathIndex + kBallSpacing;
        Ball& next = *balls_[last + 1];
        if (next.pathIndex != touching && isOnPath(touching)) place(next, touching);
    }
    stopAllBallActions(last + 1);
    for (int moved = element; moved <= last; ++moved) pushBall(*balls_[moved], points);
    keepInOrder(element);
}

void Chain::pushBall(Ball& ball, int points) const {
    const int target = ball.pathIndex + points;
    // A ball that would leave the path stays where it is, so balls behind it can catch up;
    // keepInOrder() then sorts that out.
    if (!isOnPath(target)) return;

    const PathPoint& drawnAt = path_.points()[drawsPushAtOnce_ ? target : ball.pathIndex];
    ball.increasePathPosition(drawnAt.position, points);
    ball.setRotation(drawnAt.angle);
    // A ball that already runs an action gets no second roll on top of it.
    if (ball.runningActionCount() == 0 && !state_.stopActive && !state_.backActive) {
        animations_.startBallRotateAnimation(ball);
    }
}

// A long push can carry a ball over a small gap, or past one that the path's end has held back.
void Chain::keepInOrder(int fromElement) const {
    // Starts at 1 at the lowest, since element 0 has nothing behind it. Going toward the head lets
    // a correction carry on: a ball set forward is what the next one is compared with.
    for (int element = std::max(fromElement, 1); element < size(); ++element) {
        const int behind = balls_[element - 1]->pathIndex;
        if (balls_[element]->pathIndex < behind) place(*balls_[element], behind + kBallSpacing);
    }
}

void Chain::findNeedBackBall(int element, int points) {
    if (empty()) return;

    // Turns the element into the one before it, within the chain. With 5 balls, 0 gives 0, 3 gives
    // 2 and 9 gives 4, the head.
    const int anchor = std::clamp(element, 1, size()) - 1;
    Run group{anchor, anchor};
    while (group.first > 0 && touchesNext(group.first - 1)) --group.first;
    while (touchesNext(group.last)) ++group.last;

    // Starts empty and grows from the group's rear, where the lowest indices are. Removal waits
    // until after the loop, so that the element numbers stay valid in it.
    Run gone{group.first, group.first - 1};
    for (int moved = group.first; moved <= group.last; ++moved) {
        Ball& ball = *balls_[moved];
        if (ball.pathIndex + points <= 0) {
            gone.last = moved;
            continue;
        }
        place(ball, ball.pathIndex + points);
        if (ball.runningActionCount() == 0 && !state_.stopActive && state_.backActive) {
            animations_.startBallReverseRotateAnimation(ball);
        }
    }
    removeSpriteArray(gone);
    // After the removal this number belongs to the first ball left of the group, which may have
    // been drawn back past the ball behind it.
    keepInOrder(group.first);
}

void Chain::rollOut(int points) {
    // Indices rise toward the head, so the search can stop at the first ball that is short of the
    // exit. Removal comes before the advance, so a ball that arrives in this step is dropped by
    // the next call.
    Run gone{size(), size() - 1};
    while (gone.first > 0 && balls_[gone.first - 1]->pathIndex > path_.count() - kBallSpacing) --gone.first;
    removeSpriteArray(gone);
    advanceAll(points);
}

void Chain::stopAllBallActions(int fromElement) const {
    for (int element = fromElement; element < size(); ++element) balls_[element]->stopAllActions();
}

}  // namespace vortle
