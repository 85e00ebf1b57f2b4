/*
 * Runs a board on top of TrackLayer whose hooks feed one tally, playInfo_. Exploded balls, chain
 * reactions and combos change the tally and then go through isCompletedGoal, which refreshes the
 * goal bar through the bridge and latches goalsMet_. The one-second timer and the reload count
 * also raise the tally, and start the roll-out once they pass the level's limit. Once goalsMet_ is
 * set, the target counts as reached and new balls come from TrackLayer's own draw. startSteps has
 * to run before a fast shot, since it prepares the particles and the animation that the shot uses.
 */
#include "modes/challenge/ChallengeGameLayer.h"

#include "core/sprites/AnimationFactory.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/AnimationCache.h"
#include "modes/challenge/ChallengeStatistics.h"
#include "modes/track/Clearing.h"
#include "modes/track/Dealer.h"
#include "modes/track/Effects.h"
#include "modes/track/PopUps.h"
#include "modes/track/Shooter.h"
#include "services/layout/Layout.h"
#include "services/util/GameUtils.h"

namespace vortle {

using engine::Vec2;

namespace {

// Stars carry no points and no score is run, because this board is decided by goals and limits.
constexpr TrackRules kChallengeRules{
    .chain = {.drawsPushAtOnce = true, .pushesBackAtTarget = false, .insertionEndsAttraction = true},
    .rush = {.interval = 1.0F / 120},
    .shooter = {.nextBallScale = 0.55F,
                .movesWhileEmpty = false,
                .tapInset = 0,
                .lockSeconds = 0.1F,
                .refreshesColour = false},
    .stars = StarRules{.points = 0,
                       .marks = {{{Layout::FIRST_GOAL_STAR_BLACK_X, Layout::FIRST_GOAL_STAR_BLACK_Y},
                                  {Layout::SECOND_GOAL_STAR_BLACK_X, Layout::SECOND_GOAL_STAR_BLACK_Y},
                                  {Layout::THIRD_GOAL_STAR_BLACK_X, Layout::THIRD_GOAL_STAR_BLACK_Y}}},
                       .markScale = 0.75F},
    .scoring = {.runsScore = false,
                .paysChainBonus = false,
                .praises = false,
                .idleBombCarriesOver = false,
                .countCombScore = ChallengeStatistics::countCombScore,
                .chainLabel = {.pattern = "Chain x%d ", .inComboFont = false, .scale = 1.2F},
                .comboLabel = {.pattern = "Combo x%d"},
                .labelFadeSeconds = 2.5F},
    .depths = {.particles = 25, .restScore = 25, .bonusLabel = 27, .laserPraise = 25},
};

constexpr auto kPlayTimer = "gameTiming";
constexpr Vec2 kChainLabelPlace{450, 100};
/// Twice the range that the skills' percents are of, so skill balls come half as often.
constexpr int kSkillDrawRange = 200;

constexpr float kFastShotGain = 1.25F;
constexpr auto kFastShotAnimation = "shoot_acc_animation";
// The tag is how the effect is found again, so that it is neither doubled nor left behind.
constexpr int kFastShotEffectTag = 7777;
constexpr int kFastShotEffectZ = 26;

}  // namespace

// The three ranges do not overlap, so the stars fall due in order, for example at 8, 16 and 24
// seconds.
ChallengeGameLayer::ChallengeGameLayer(const Level& level)
    : TrackLayer(level, kChallengeRules),
      starSeconds_{GameUtils::random(7, 10), GameUtils::random(15, 19), GameUtils::random(22, 25)} {}

void ChallengeGameLayer::initFrameLayer() {
    auto* frame = ChallengeFrameLayer::create(level());
    addFrame(frame);
    bridge_.connect(frame);
}

// Particles are added in colour order from a, because launch indexes them by the ball's distance
// from BUBBLE_TYPE_A.
void ChallengeGameLayer::startSteps() {
    for (char letter = 'a'; letter <= colourLetter(BUBBLE_TYPE_G); ++letter) {
        fastShootParticles_.push_back(
            effects().addIdle(engine::format("effects/track_%c%c.plist", letter, letter)));
    }
    engine::AnimationCache::instance().add(kFastShotAnimation, AnimationFactory::createShooterAccAnimation());

    TrackLayer::startSteps();
    registerGamePlayTiming();
}

// The limits.

void ChallengeGameLayer::pausePlay() {
    TrackLayer::pausePlay();
    removeGamePlayTiming();
}

void ChallengeGameLayer::resumePlay() {
    TrackLayer::resumePlay();
    registerGamePlayTiming();
}

// The clock stops first, so that no tick can count or end the play while the rest score is shown.
void ChallengeGameLayer::showRestScore() {
    removeGamePlayTiming();
    TrackLayer::showRestScore();
}

// A level with no time limit gets no timer, so its play time stays 0.
void ChallengeGameLayer::registerGamePlayTiming() {
    if (level().getMaxTime() > 0) schedule(kPlayTimer, 1, [this](float) { gameTiming(); });
}

void ChallengeGameLayer::removeGamePlayTiming() {
    unschedule(kPlayTimer);
}

// The limit itself is still allowed: with 60 seconds, tick 60 passes and tick 61 loses.
void ChallengeGameLayer::gameTiming() {
    playInfo_.setPlayTime(playInfo_.getPlayTime() + 1);
    bridge_.updateTimeTips(playInfo_);
    if (playInfo_.getPlayTime() <= level().getMaxTime()) return;
    gameLoser();
    removeGamePlayTiming();
}

// Reloads are counted only under a shot limit. With a limit of 20, the 21st reload loses.
void ChallengeGameLayer::onReloaded() {
    if (level().getMaxShoots() <= 0) return;
    playInfo_.setPlayShoots(playInfo_.getPlayShoots() + 1);
    bridge_.updateShootTips(playInfo_);
    if (playInfo_.getPlayShoots() > level().getMaxShoots()) gameLoser();
}

// The goals.

void ChallengeGameLayer::isCompletedGoal() {
    if (goalsMet_) return;
    bridge_.updateFrameLayer(playInfo_);
    goalsMet_ = playInfo_.meetsGoalsOf(level());
}

void ChallengeGameLayer::onBallExploded(const Ball& ball) {
    playInfo_.addPlayinfoForBubbles(ball.bubbleType);
    isCompletedGoal();
}

// A single clear is no chain reaction, so it is neither tallied nor shown.
void ChallengeGameLayer::onChainReactionOver(int clears) {
    if (clears < 2) return;
    playInfo_.addPlayInfoForChains(clears);
    isCompletedGoal();
    popUps().showLinkScore(clears, 0, kChainLabelPlace);
}

void ChallengeGameLayer::onComboGrew(int clearsInARow) {
    if (clearsInARow >= 2) setComboWhileShort(clearsInARow);
}

void ChallengeGameLayer::onComboBroken() {
    setComboWhileShort(0);
}

// The combo follows the play up and down until it reaches the goal, then stays. With a goal of 3,
// a broken combo of 2 falls back to 0, but a 3 is kept while the other goals are still open.
void ChallengeGameLayer::setComboWhileShort(int combo) {
    if (playInfo_.getPlayComb() < level().getCombGoal()) playInfo_.setPlayComb(combo);
    isCompletedGoal();
}

void ChallengeGameLayer::showCombScore(int bonus, Vec2 at) {
    constexpr int kTooClose = 190;
    constexpr int kMargin = 200;
    // Keeps the label off the side edges: an x of 100 becomes 200, and one 50 short of the right
    // edge moves to 200 short of it.
    int x = static_cast<int>(at.x);
    if (Layout::WIDTH - x < kTooClose) {
        x = Layout::WIDTH - kMargin;
    } else if (x < kTooClose) {
        x = kMargin;
    }
    popUps().showCombScore(clearing().hitCombo(), bonus, {x, static_cast<int>(at.y)});
}

// The shooter.

Ball* ChallengeGameLayer::drawNextBall(Vec2 at) {
    return goalsMet_ ? TrackLayer::drawNextBall(at) : createAllBallByProbility(at);
}

Ball* ChallengeGameLayer::createAllBallByProbility(Vec2 at) {
    const BubbleTypes colour = dealer().drawLevelColour();
    return Dealer::makeBall({colour, dealer().drawSkill(kSkillDrawRange)}, at);
}

// With all stars won, a colour ball gets the faster velocity and its own trail instead of
// TrackLayer's launch. Other balls must take the common way, as they have no entry in
// fastShootParticles_.
engine::ParticleSystem& ChallengeGameLayer::launch(Ball& ball) {
    if (getStars() < kStarCount || !isColour(ball.bubbleType)) return TrackLayer::launch(ball);
    ball.updateShootVelocity(kFastShotGain);
    return *fastShootParticles_[ball.bubbleType - BUBBLE_TYPE_A];
}

// Runs on each shot and each move of the shooter, so it does nothing while the effect is already
// there.
void ChallengeGameLayer::createShooterAccAni() {
    if (getStars() < kStarCount || childByTag(kFastShotEffectTag)) return;
    auto* effect = engine::Sprite::createWithFrameName("effect_shoot_acc_001.png");
    effect->setPosition(shooter().position());
    effect->runAction(engine::act::repeatForever(
        engine::act::animate(engine::AnimationCache::instance().find(kFastShotAnimation))));
    addChild(effect, kFastShotEffectZ, kFastShotEffectTag);
}

// The effect is placed once, at creation, so it is removed and made anew at the shooter's new
// position.
void ChallengeGameLayer::onShooterMoved() {
    if (Node* effect = childByTag(kFastShotEffectTag)) removeChild(effect);
    createShooterAccAni();
}

}  // namespace vortle
