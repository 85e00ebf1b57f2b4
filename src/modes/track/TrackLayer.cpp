/*
 * Runs the play of a level: input goes to the shooter, scheduled steps go over the tracks, and the
 * outcome is kept in `state_`. `ballRollIn` hands the chains to their drivers, and `checkStar`
 * looks after the stars, the rush and the end of the level. A level is won through
 * `declareCleared`. It is lost through `startRollOut`, which sets `isExitClosed`; `exitFinished`
 * follows once no ball is left.
 */
#include "modes/track/TrackLayer.h"

#include <algorithm>
#include <climits>

#include "engine/actions/Actions.h"
#include "modes/track/Clearing.h"
#include "modes/track/Dealer.h"
#include "modes/track/Effects.h"
#include "modes/track/PopUps.h"
#include "modes/track/SceneBridge.h"
#include "modes/track/Shooter.h"
#include "modes/track/Stars.h"
#include "modes/track/Track.h"
#include "services/assets/AudioManager.h"
#include "services/settings/GameConfig.h"

namespace vortle {

namespace act = engine::act;
using engine::Vec2;

namespace {

constexpr int kBarPercentPerStar = 25;
/// Below the chain bonus of the same clear.
constexpr Vec2 kComboLabelOffset{0, -50};

}  // namespace

// The player.

void TrackLayer::rotateShooter(Vec2 point) {
    shooter_->rotateShooter(point);
}

void TrackLayer::tap(Vec2 point) {
    if (shooter_->isClickShooterBottom(point)) shooter_->swapBall();
    shooter_->clickOtherShooter(point);
    // Asked again and not remembered from above: a tap on another base has just moved the shooter
    // there, and must not fire as well.
    if (!shooter_->isClickShooterBottom(point)) shooter_->shoot(point);
}

void TrackLayer::pausePlay() {
    state_.isPaused = true;
    for (const auto& track : tracks_) {
        track->driver().stopZeltoRollDriver();
        if (!state_.isRollIn) track->chain().stopAllBallActions();
    }
}

void TrackLayer::resumePlay() {
    state_.isPaused = false;
    // A paused roll-in carries on in `ballRollIn`, which starts the drivers when it ends. Starting
    // them here would drive chains that are still coming in.
    if (state_.isRollIn) return;
    for (const auto& track : tracks_) track->driver().startZeltoRollDriver();
}

bool TrackLayer::canChangeSpeed() const {
    return !state_.isRollIn && !state_.isExitClosed && !state_.isRushing;
}

void TrackLayer::setDoubleSpeed(bool doubled) {
    for (const auto& track : tracks_) {
        RollDriver& driver = track->driver();
        // The speed is an interval in milliseconds, so doubling halves it: 45 becomes 22, or 0.022
        // s. Halving 1 gives 0, which the lower bound turns back into 1.
        const int milliseconds = doubled ? std::max(driver.getSpeed() / 2, 1) : driver.getSpeed();
        driver.start(static_cast<float>(milliseconds) / 1000);
    }
}

// The steps.

void TrackLayer::ballRollIn() {
    if (state_.isPaused) return;
    // A track that is already in waits for the others, so that the drivers start together.
    if (!std::ranges::all_of(tracks_, &Track::hasRolledIn)) {
        for (const auto& track : tracks_) track->rollIn();
        return;
    }

    unschedule(kRollInStep);
    state_.isRollIn = false;
    for (const auto& track : tracks_) track->driver().startZeltoRollDriver();
    AudioManager::stopSounds();
}

void TrackLayer::runMapExitAnimation() {
    if (state_.isDecided() || getBallCount() == 0) {
        unschedule(kExitWarningStep);
        return;
    }
    for (const auto& track : tracks_) track->warnOfExit();
}

void TrackLayer::checkStar() {
    if (stars_) stars_->showDue();
    dealer_->surveyBoard();
    if (tracks_.size() == 1 && !state_.isPaused) checkRush();
    shooter_->followLaser();
    if (getBallCount() == 0) checkLevelEnd();
}

void TrackLayer::checkRush() {
    Track& track = *tracks_.front();
    const bool mayRush = !state_.isRollIn && !state_.isDecided() && !state_.stopActive && !areGoalsMet();
    if (!state_.isRushing && mayRush && track.chain().size() <= rules_.rush.startsAtBalls) {
        state_.isRushing = true;
        onRushStarted();
        track.driver().start(rules_.rush.interval);
    }
    // The rush ends at its own ball count, not at the one that started it. With the end above the
    // start, the chain can grow in between without switching the rush on and off.
    if (state_.isRushing && (track.chain().size() >= rules_.rush.endsAtBalls || areGoalsMet())) {
        state_.isRushing = false;
        track.driver().startZeltoRollDriver();
    }
}

// The drivers notice a cleared level themselves, unless a skill holds them.
void TrackLayer::checkLevelEnd() {
    if (state_.isExitClosed) {
        unschedule(kBoardCheckStep);
        runAction(act::call([this] { exitFinished(); }));
    } else if (areGoalsMet() && (state_.backActive || state_.stopActive)) {
        // Rest from 0 means the whole path, so a level won while `backActive` is set is paid for
        // its full length. Under `stopActive` alone the rest stays as it was.
        if (state_.backActive) {
            for (const auto& track : tracks_) track->setRestFrom(0);
        }
        declareCleared();
    }
}

// The end of the level.

void TrackLayer::declareCleared() {
    state_.isCleared = true;
    unschedule(kBoardCheckStep);
}

void TrackLayer::startRollOut(const Track* arrived) {
    if (state_.isDecided()) return;
    state_.isExitClosed = true;
    for (const auto& track : tracks_) {
        // With no track given none has arrived, so every driver stops and each track that still
        // has balls opens its hole at once.
        const bool hasArrived = track.get() == arrived;
        if (hasArrived || !arrived) track->driver().stopZeltoRollDriver();
        track->startRollOut(hasArrived);
    }
}

void TrackLayer::exitFinished() {
    state_.isFailed = true;
}

void TrackLayer::showRestScore() {
    float seconds = 0;
    // The wait is the longest of the tracks' displays, not their sum, so the bridge hears of the
    // win after the last one is over.
    for (const auto& track : tracks_) seconds = std::max(seconds, popUps_->showRestScore(*track));
    const auto showRestScoreCallback = [this] { bridge().levelCleared(); };
    runAction(act::after(seconds + rules_.scoring.restPauseSeconds, showRestScoreCallback));
}

void TrackLayer::saveStatisticsData() const {
    GameConfig::setStatisticsData(statisticsData_);
}

// Questions.

int TrackLayer::getStars() const {
    return stars_ ? stars_->takenCount() : 0;
}

std::map<int, bool> TrackLayer::getCollectStarMap() const {
    return stars_ ? stars_->getCollectStarMap() : std::map<int, bool>();
}

long long TrackLayer::secondsPlayed() const {
    return statisticsData_.getPlayTime();
}

Track* TrackLayer::track(std::string_view name) const {
    const auto found = std::ranges::find(tracks_, name, &Track::name);
    return found == tracks_.end() ? nullptr : found->get();
}

int TrackLayer::getBallCount() const {
    int count = 0;
    for (const auto& track : tracks_) count += track->chain().size();
    return count;
}

// What a mode does unless it says otherwise.

void TrackLayer::addScore(Vec2 at, int points) {
    addPoints(points);
    refreshFrame(at);
}

// The sum is made in a wider type and then capped: 2147483600 plus 100 would not fit an int, and
// gives 2147483647. There is no lower cap.
void TrackLayer::addPoints(int points) {
    // A saved score may start anywhere.
    state_.score = static_cast<int>(std::min<long long>(0LL + state_.score + points, INT_MAX));
}

bool TrackLayer::isStarDue(int star) {
    // Star 0 needs more than 25 percent, star 1 more than 50 and star 2 more than 75. Exactly 25
    // is not enough.
    return bridge().getBarPercentage() > static_cast<float>(kBarPercentPerStar * (star + 1));
}

Ball* TrackLayer::drawNextBall(Vec2 at) {
    return dealer_->randomBall(at);
}

engine::ParticleSystem& TrackLayer::launch(Ball& ball) {
    return effects_->getShootParticle(ball.bubbleType);
}

void TrackLayer::showCombScore(int bonus, Vec2 at) {
    popUps_->showCombScore(clearing_->hitCombo() - rules_.scoring.clearsBeforeCombo, bonus,
                           at + kComboLabelOffset);
}

}  // namespace vortle
