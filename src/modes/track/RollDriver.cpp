/*
 * Runs one track's clock. Each tick first checks whether the level is over, then feeds the
 * entrance if it may, then pushes the chain from ball 0 by the push direction. Skills never move
 * the chain through the tick itself: stop and slow reschedule the driver timer, while back and the
 * push-back at the target run a second timer that holds the driver and walks the chain backwards.
 * That second timer must run to its end, because its last call is what releases the hold.
 */
#include "modes/track/RollDriver.h"

#include "engine/base/WallClock.h"
#include "modes/track/Measures.h"
#include "modes/track/Track.h"
#include "modes/track/TrackLayer.h"
#include "services/assets/AudioManager.h"

namespace vortle {

namespace {

constexpr float kSkillSeconds = 6;
constexpr int kBackSkillSteps = 200;

constexpr int kShortestPushedBackChain = 10;
constexpr int kPushBackSteps = 140;
constexpr float kPushBackInterval = 0.02F;

/// A slow level is fed for longer after its push-back.
int graceSeconds(int speed) {
    // The bounds are exclusive: a speed of 50 gives 5 seconds, 45 gives 4 and 40 gives 3.
    if (speed > 50) return 6;
    if (speed > 45) return 5;
    return speed > 40 ? 4 : 3;
}

}  // namespace

RollDriver::RollDriver(TrackLayer& game, Track& track)
    : game_(game), track_(track), speed_(game.level().getSpeed()) {}

void RollDriver::start(float interval) {
    if (game_.state().isPaused) return;
    // The interval is fixed here, so a speed set later changes the pace only at the next start.
    game_.schedule(track_.timers().driver, interval, [this](float) { tick(); });
    tick();
}

void RollDriver::stopZeltoRollDriver() {
    game_.unschedule(track_.timers().driver);
}

void RollDriver::tick() {
    const bool targetReached = game_.isTargetReached();
    // This comes before feeding and pushing, so a finished level gets no further ball and is
    // declared once its timer has stopped.
    if (targetReached && !game_.getIsExitClosed() && game_.getBallCount() == 0) {
        stopZeltoRollDriver();
        game_.declareCleared();
        return;
    }

    // Taken before feeding: the first ball put into an empty chain is not pushed until the next
    // tick.
    const int ballsBefore = track_.chain().size();
    if (!targetReached) {
        if (hasRoomAtEntrance()) track_.feed();
    } else if (game_.rules().chain.pushesBackAtTarget) {
        // Happens once for the track. A chain of 9 balls at the target just rolls on unfed, as
        // grace needs a push-back first.
        if (!hasPushedBack_ && ballsBefore >= kShortestPushedBackChain) {
            pushBackAtTarget();
        } else if (ballsBefore > 0 && hasRoomAtEntrance() && isInGrace()) {
            track_.feed();
        }
    }
    if (ballsBefore > 0) track_.pushBallFromPath(0, pushDirection_);
}

bool RollDriver::hasRoomAtEntrance() const {
    const Chain& chain = track_.chain();
    return pushDirection_ > 0 && !game_.state().isDecided() &&
           (chain.empty() || chain[0].pathIndex >= kBallSpacing);
}

bool RollDriver::isInGrace() const {
    return hasPushedBack_ && engine::wallclock::now() - game_.state().pushBackTime <= graceSeconds(speed_);
}

void RollDriver::pushBackAtTarget() {
    hasPushedBack_ = true;
    game_.state().pushBackTime = engine::wallclock::now();
    startWalkBack(kPushBackSteps, kPushBackInterval);
}

void RollDriver::backSkill() {
    game_.state().backActive = true;
    startWalkBack(kBackSkillSteps, 0);
}

void RollDriver::startWalkBack(int steps, float interval) {
    AudioManager::playPropBack();
    track_.chain().stopAllBallActions();
    // Replaces the steps left from an earlier walk instead of adding to them. The push-back takes
    // 140 steps of 0.02 seconds, about 2.8 seconds.
    backSteps_ = steps;
    game_.schedule(track_.timers().walkBack, interval, [this](float) { walkBack(); });
}

void RollDriver::walkBack() {
    Chain& chain = track_.chain();
    if (backSteps_ > 0) {
        --backSteps_;
        // The step is already counted, so the walk still ends if the chain empties on the way.
        if (chain.empty()) return;
        chain.findNeedBackBall(chain.size(), -1);
        setHeld(true);
        return;
    }

    game_.unschedule(track_.timers().walkBack);
    setHeld(false);
    game_.state().backActive = false;
    chain.stopAllBallActions();
    AudioManager::stopSounds();
}

void RollDriver::stopSkill() {
    if (game_.isCleared()) return;
    stopZeltoRollDriver();
    restartAfterSkill(track_.timers().endOfStop, game_.state().stopActive);
    track_.chain().stopAllBallActions();
}

void RollDriver::slowSkill() {
    if (game_.isCleared()) return;
    AudioManager::playPropStop();
    // A speed of 40 gives a tick each 0.08 seconds instead of 0.04.
    start(2 * normalInterval());
    restartAfterSkill(track_.timers().endOfSlow, game_.state().slowActive);
}

void RollDriver::restartAfterSkill(const char* timer, bool& skillActive) {
    skillActive = true;
    // The flag is captured by reference, so it must outlive the timer; both callers pass a field
    // of the game's state.
    game_.scheduleOnce(timer, kSkillSeconds, [this, &skillActive](float) {
        startZeltoRollDriver();
        skillActive = false;
    });
}

}  // namespace vortle
