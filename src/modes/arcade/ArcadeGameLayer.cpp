/*
 * Plays one Arcade level and ties it to the run kept in the settings and the session. The
 * constructor takes up the saved scores and initBall the saved chains; save writes them back.
 * During play addPoints raises the level's score and the run's score together, and refreshFrame
 * shows them through bridge_. When the chain is through the exit, exitFinished decides between a
 * lost life and the end of the run.
 */
#include "modes/arcade/ArcadeGameLayer.h"

#include <algorithm>
#include <climits>

#include "engine/base/Log.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "modes/arcade/ArcadeStatistics.h"
#include "modes/track/Shooter.h"
#include "modes/track/Track.h"
#include "services/settings/GameConfig.h"

namespace vortle {

namespace {

constexpr TrackRules kArcadeRules{
    .board = {.reversible = false,
              .turnsWidgets = false,
              .tunnelShelters = false,
              .sortsDepthLast = true,
              .neutralBurst = "effects/spark.plist"},
    .chain = {.rollInShare = 1, .pushesBackAtTarget = false},
    .rush = {.startsAtBalls = 7, .endsAtBalls = 15},
    .shooter =
        {.nextBallScale = 0.55F, .hasSight = false, .hasBases = false, .tapInset = 0, .laserBallFlies = true},
    .scoring = {.chainLastsUntilNextShot = true,
                .clearsBeforeCombo = 3,
                .countCombScore = ArcadeStatistics::countCombScore,
                .chainLabel = {.pattern = "Link x%d +%u", .inComboFont = false, .scale = 0.9F},
                .comboLabel = {.pattern = "Combo x%d +%u", .scale = 0.9F},
                .restStep = 48,
                .restPauseSeconds = 1},
    .depths = {.particles = 25,
               .flyingScore = 25,
               .restScore = 25,
               .bonusLabel = 27,
               .praise = 30,
               .laserPraise = 25,
               .laserScore = 25},
};

// The shooter may hold no ball; an empty BallKind is then saved in its place.
BallKind kindOf(const Ball* ball) {
    return ball ? BallKind{ball->bubbleType, ball->getSkill()} : BallKind{};
}

// Both ends of the skill range are allowed. A single ball that fails here makes canResume refuse
// the whole save.
bool isChainBall(const SavedBall& ball) {
    return isColour(ball.kind.type) && ball.kind.skill >= BUBBLE_SKILL_NONE &&
           ball.kind.skill <= BUBBLE_SKILL_COLOR;
}

}  // namespace

ArcadeGameLayer::ArcadeGameLayer(const Level& level)
    : TrackLayer(level, kArcadeRules), runScore_(GameConfig::getArcadeCurrentScore()) {
    // The run's score already includes these points, as save writes both at once. Restoring one
    // without the other would set the label and the bar at odds.
    state().score = GameConfig::getArcadeCurrentLevelScore();
}

void ArcadeGameLayer::initFrameLayer() {
    auto* frame = ArcadeFrameLayer::create();
    addFrame(frame);
    bridge_.connect(frame);
}

void ArcadeGameLayer::initBall() {
    auto& session = *ArcadeSessionManager::sharedArcadeSessionManager();
    SavedChains chains = session.loadBalls();
    // The chains are taken up together or not at all. The check covers every track before the
    // first one is given its balls, so a bad save cannot leave a half-restored board.
    if (!canResume(chains)) {
        engine::log("[ArcadeGameLayer] the saved level does not fit, starting it afresh");
        session.reset();
        chains.clear();
    }

    // Just the kinds go back to the tracks; the saved position and path index are not used here. A
    // name that matches no track is passed over.
    for (const auto& [name, balls] : chains) {
        std::vector<BallKind> kinds;
        for (const SavedBall& ball : balls) kinds.push_back(ball.kind);
        if (Track* resumed = track(name)) resumed->setRollInBalls(std::move(kinds));
    }
    TrackLayer::initBall();
}

// A track without a saved chain fits, so an empty save passes as well. A chain fails if it holds
// more balls than the track's capacity, or one that isChainBall rejects.
bool ArcadeGameLayer::canResume(const SavedChains& chains) const {
    return std::ranges::all_of(tracks(), [&](const auto& track) {
        const auto saved = chains.find(track->name());
        if (saved == chains.end()) return true;
        return std::ssize(saved->second) <= track->capacity() &&
               std::ranges::all_of(saved->second, isChainBall);
    });
}

void ArcadeGameLayer::save() {
    // The scene's rank button also calls this after the end. Writing then would bring back the
    // level progress that ArcadeRun has dropped.
    if (state().isDecided()) return;

    SavedChains chains;
    for (const auto& track : tracks()) {
        auto& saved = chains[track->name()];
        for (const Ball* ball : track->chain().balls())
            saved.push_back({kindOf(ball), ball->position(), ball->pathIndex});
    }

    auto& session = *ArcadeSessionManager::sharedArcadeSessionManager();
    session.setCurrentBall(kindOf(shooter().currentBall()));
    session.setNextBall(kindOf(shooter().nextBall()));
    session.save(chains);
    GameConfig::setArcadeCurrentScore(runScore_);
    GameConfig::setArcadeCurrentLevelScore(getScore());
}

// The base class counts the points of this level, which drive the bar; runScore_ carries on from
// level to level.
void ArcadeGameLayer::addPoints(int points) {
    TrackLayer::addPoints(points);
    runScore_ += static_cast<unsigned>(points);
}

void ArcadeGameLayer::refreshFrame(engine::Vec2 /*at*/) {
    bridge_.updateLbScoreAndBar(runScore_, getScore(), level().getLevelScore());
}

void ArcadeGameLayer::onRushStarted() {
    engine::log("speed:%f", static_cast<double>(rules().rush.interval));
}

void ArcadeGameLayer::exitFinished() {
    // The clamp keeps the subtraction from overflowing at INT_MIN. From 1 life 0 remain and the
    // run goes on; from 0 the result is -1, which fails it.
    const int lives = std::max(GameConfig::getPlayLive(), INT_MIN + 1) - 1;
    GameConfig::setPlayLive(lives);
    engine::log("playLive:%d", lives);
    state().isFailed = lives < 0;
    isLifeLost_ = lives >= 0;
}

}  // namespace vortle
