/*
 * Decides whether a ball's colour run is long enough to go, removes it, and settles the scores,
 * sounds and skills that follow. beginShot() resets the counts of one shot, and clearCheack() is
 * then the way in for a ball whose neighbours have changed. It passes a long enough run to
 * clearBall(), which may hand a new gap between equal colours to the track's gaps. A bomb leads
 * from fireSkills() through bombSkill() back into clearBall(), with bombGoingOff_ telling that
 * clear apart from an ordinary one.
 */
#include "modes/track/Clearing.h"

#include <algorithm>
#include <array>

#include "core/sprites/SpriteFactory.h"
#include "engine/actions/Actions.h"
#include "modes/track/BallAnimations.h"
#include "modes/track/Effects.h"
#include "modes/track/PopUps.h"
#include "modes/track/Track.h"
#include "modes/track/TrackLayer.h"
#include "services/assets/AudioManager.h"
#include "services/layout/Layout.h"

namespace vortle {

namespace act = engine::act;
using engine::Vec2;

namespace {

constexpr int kShortestRun = 3;

/// Path points from the first ball ahead of the gap.
constexpr int kBombReachAhead = 50;
constexpr int kBombReachBehind = 100;

constexpr std::array kChainSounds{AudioManager::playComb1, AudioManager::playComb2, AudioManager::playComb3,
                                  AudioManager::playComb4};

/// The origin and the balls ahead of it, then those behind it.
std::vector<Ball*> inOrderOfClearing(const Chain& chain, Chain::Run run, int origin) {
    // For a run from 2 to 5 with origin 4, the order is 4, 5, 3, 2.
    std::vector<Ball*> balls;
    for (int element = origin; element <= run.last; ++element) balls.push_back(&chain[element]);
    for (int element = origin - 1; element >= run.first; --element) balls.push_back(&chain[element]);
    return balls;
}

// Works in whole numbers: x values of 10.9 and 20.5 give 30 / 2, which is 15. The list must not be
// empty, as its size is the divisor.
Vec2 centreOf(const std::vector<Ball*>& balls) {
    int x = 0;
    int y = 0;
    for (const Ball* ball : balls) {
        x += static_cast<int>(ball->lazyPosition.x);
        y += static_cast<int>(ball->lazyPosition.y);
    }
    return {x / std::ssize(balls), y / std::ssize(balls)};
}

/// Above the chain bonus, which the praise would hide; near the top of the screen, under the combo's.
Vec2 clearOfBonusLabels(Vec2 at) {
    constexpr Vec2 kAbove{0, 70};
    constexpr Vec2 kBelow{0, -110};
    // A label at least 140 below the top edge, with a little to spare, moves up by 70; one nearer
    // to the top moves down by 110.
    return at + (at.y + 2 * kAbove.y < Layout::HEIGHT ? kAbove : kBelow);
}

bool hasSkill(const std::vector<Ball*>& balls, BubbleSkills skill) {
    return std::ranges::find(balls, skill, &Ball::getSkill) != balls.end();
}

}  // namespace

// The combo is left alone here, since it counts clears across shots.
void Clearing::beginShot() {
    clearedThisShot_ = false;
    chainCount_ = 0;
    ballsClearedThisShot_ = 0;
}

void Clearing::breakCombo() {
    hitCombo_ = 0;
    game_.onComboBroken();
}

void Clearing::endChainReaction() {
    // When the rules let a chain last until the next shot, the count stays and beginShot() resets
    // it.
    if (chainCount_ == 0 || game_.rules().scoring.chainLastsUntilNextShot) return;
    game_.onChainReactionOver(chainCount_);
    chainCount_ = 0;
}

// Answers the run's length even when it is too short to be cleared, so a caller can tell the two
// cases apart.
int Clearing::clearCheack(Track& track, int element) {
    const Chain::Run run = track.chain().runAround(element);
    const bool spreadsToEntrance = run.first == 0 && element > 0;
    // A run that reaches element 0 starts the chain count afresh, so its clear is counted as a
    // first one and not as a link.
    if (spreadsToEntrance && !game_.rules().scoring.chainLastsUntilNextShot) chainCount_ = 0;

    if (run.size() >= kShortestRun) {
        clearBall(track, run, element);
        clearedThisShot_ = true;
    } else {
        praise(track.chain()[element].position());
        // A short run does not break the combo if this shot has already cleared something, as when
        // a closing gap brings only two balls together.
        if (!clearedThisShot_) breakCombo();
    }
    return run.size();
}

void Clearing::clearBall(Track& track, Chain::Run run, int origin) {
    Chain& chain = track.chain();
    const Balls balls = inOrderOfClearing(chain, run, origin);
    // Still readable after removeRun(), because a ball leaves the chain at once but stays on the
    // screen until its explosion ends.
    const Ball& first = chain[run.first];

    removeRun(track, balls);
    game_.effects().burst(first.bubbleType, centreOf(balls));
    // Read before countChain() raises the count; afterwards even a first clear would look like a
    // link. A bomb's clear adds nothing to the chain, though it does add to the combo.
    const bool isLink = !bombGoingOff_ && chainCount_ >= 1;
    if (!bombGoingOff_) countChain(first.position());
    countCombo(first.position());
    ballsClearedThisShot_ += run.size();
    game_.getStatisticsData().clearBubbleCount += run.size();

    // With the run gone, run.first is the ball that stood ahead of it. After removing 3 to 5, the
    // old element 6 is now 3 and is compared with 2. If the colours match, the gap may lead to
    // another clear, so the praise waits.
    if (chain.matchesBehind(run.first)) {
        track.gaps().addToBallAttracted(chain[run.first]);
    } else if (!game_.state().isLaserShowing) {
        praise(isLink ? clearOfBonusLabels(first.position()) : first.position());
    }

    // A run that holds a bomb leaves the sound to the bomb's own clear.
    if (!hasSkill(balls, BUBBLE_SKILL_BOMB)) playClearSound();
    // Cleared after the sound, which depends on it, and before the skills, because bombSkill() may
    // set it again.
    bombGoingOff_ = false;
    fireSkills(track, balls, run.first);
}

void Clearing::removeRun(Track& track, const Balls& balls) {
    for (Ball* ball : balls) removeJumpBubble(track, *ball);
    track.setRestFrom(balls.back()->pathIndex);
    if (game_.rules().scoring.runsScore) {
        const int count = static_cast<int>(balls.size());
        // The score appears at the middle of the clearing order: for 5 balls, at the one with
        // index 2.
        game_.popUps().showScore(ScoreRules::countJumpScore(count), balls[count / 2]->position());
    }
}

void Clearing::removeJumpBubble(Track& track, Ball& ball) {
    track.chain().remove(&ball);
    ball.stopAllActions();
    // The ball is out of the chain before it explodes, so later colour checks do not see it. Its
    // picture is removed only when the animation has finished.
    ball.runAction(act::sequence({act::animate(game_.animations().explosion(ball.bubbleType)),
                                  act::call([this, &ball] { deleJumpFinsihed(ball); })}));
}

void Clearing::deleJumpFinsihed(Ball& ball) {
    game_.onBallExploded(ball);
    ball.removeFromParent();
}

void Clearing::countChain(Vec2 at) {
    if (chainCount_ >= 1) {
        // The count still holds the earlier clears: the second clear has 1 and plays the first
        // sound, and from the fifth on the last sound repeats.
        kChainSounds[std::min<std::size_t>(chainCount_, kChainSounds.size()) - 1]();
        if (game_.rules().scoring.paysChainBonus) {
            const int bonus = ScoreRules::countLinkRemoveScore(chainCount_);
            game_.popUps().showLinkScore(chainCount_, bonus, at);
            game_.popUps().payBonus(bonus, at);
        }
    }

    StatisticsData& statistics = game_.getStatisticsData();
    statistics.setBestLinkCount(++chainCount_);
    ++statistics.linkCount;
}

void Clearing::countCombo(Vec2 at) {
    game_.onComboGrew(++hitCombo_);
    const ScoringRules& rules = game_.rules().scoring;
    // With clearsBeforeCombo at 2, the third clear in a row is the first to pay, and it is
    // recorded as a combo of 1.
    if (hitCombo_ <= rules.clearsBeforeCombo) return;

    StatisticsData& statistics = game_.getStatisticsData();
    statistics.setBestCombCount(hitCombo_ - rules.clearsBeforeCombo);
    ++statistics.combCount;

    const int bonus = rules.countCombScore(hitCombo_ - 2);
    game_.showCombScore(bonus, at);
    game_.popUps().payBonus(bonus, at);
}

void Clearing::praise(Vec2 at) const {
    if (!game_.rules().scoring.praises) return;
    if (auto* word = SpriteFactory::productPraiseWord(ballsClearedThisShot_))
        game_.popUps().showPraiseWord(word, at);
}

// The later clears of a chain reaction have their own sounds.
void Clearing::playClearSound() const {
    // countChain() has already run, so 1 means the first clear.
    if (chainCount_ > 1) return;
    if (bombGoingOff_) {
        AudioManager::playBomb();
    } else {
        AudioManager::playComb0();
    }
}

void Clearing::fireSkills(Track& track, const Balls& balls, int gap) {
    if (hasSkill(balls, BUBBLE_SKILL_STOP)) track.driver().stopSkill();
    if (hasSkill(balls, BUBBLE_SKILL_BACK)) track.driver().backSkill();
    // The bomb's whole clear, with any skills among its balls, is finished before the skills below
    // are looked at.
    if (hasSkill(balls, BUBBLE_SKILL_BOMB)) bombSkill(track, gap);
    if (hasSkill(balls, BUBBLE_SKILL_SLOWLY)) track.driver().slowSkill();
    if (hasSkill(balls, BUBBLE_SKILL_LASER)) game_.state().laserPending = true;
    if (hasSkill(balls, BUBBLE_SKILL_COLOR)) game_.state().colourSkillFired = true;
}

void Clearing::bombSkill(Track& track, int gap) {
    const Chain& chain = track.chain();
    const bool isIdle = gap >= chain.size();
    // A bomb is idle when its run included the head and no ball is left ahead. If the rules carry
    // it over, the flag stays set and the next clear is treated as the bomb's.
    bombGoingOff_ = !isIdle || game_.rules().scoring.idleBombCarriesOver;
    if (isIdle) return;

    const int centre = chain[gap].pathIndex;
    // Takes balls by distance, whatever their colour or number. With the centre at 500, neighbours
    // from 400 to 550 go. Another bomb among them goes off in turn, which must end because each
    // clear removes at least one ball.
    Chain::Run zone{gap, gap};
    while (zone.last + 1 < chain.size() && chain[zone.last + 1].pathIndex - centre <= kBombReachAhead)
        ++zone.last;
    while (zone.first > 0 && centre - chain[zone.first - 1].pathIndex <= kBombReachBehind) --zone.first;
    clearBall(track, zone, gap);
}

}  // namespace vortle
