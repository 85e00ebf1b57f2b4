/*
 * Holds two balls, places them along one aim angle and moves them through a timed cycle. A shot
 * hands the current ball to the shots or the laser and leaves the slot null; after the reload
 * delay the next ball moves up and a new one is drawn; after a further lock the shooter may fire
 * again. The aim is locked only until the reload, firing until the end of the lock. Code that runs
 * between shot and reload must therefore expect a null current ball, while the next ball is always
 * set.
 */
#include "modes/track/Shooter.h"

#include "core/sprites/AnimationFactory.h"
#include "engine/actions/Actions.h"
#include "engine/render/AnimationCache.h"
#include "modes/track/Clearing.h"
#include "modes/track/Dealer.h"
#include "modes/track/Laser.h"
#include "modes/track/Measures.h"
#include "modes/track/Scenery.h"
#include "modes/track/Shots.h"
#include "modes/track/Sight.h"
#include "modes/track/TrackLayer.h"
#include "services/assets/AudioManager.h"

namespace vortle {

namespace act = engine::act;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr int kBaseZ = 17;
constexpr int kLaserBallZ = 30;

constexpr float kReloadSeconds = 0.1F;
constexpr float kSwapSeconds = 0.1F;

constexpr int kRestingSightDistance = Layout::SIGHT_DISTANCE - 15;
constexpr int kAimingSightDistance = Layout::NEXT_BALL_DISTANCE + Layout::SIGHT_DISTANCE;

constexpr float kBaseTapInset = 30;
/// A base nearer than this is the one that the shooter stands on.
constexpr float kSameBaseDistance = 20;
constexpr Vec2 kAimAfterMove{600, 600};

Vec2 truncated(Vec2 point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

Rect boxAround(Vec2 centre, Size size, float inset) {
    // The inset comes off both sides: a width of 100 with an inset of 30 leaves 40.
    return Rect::around(centre, {size.width - 2 * inset, size.height - 2 * inset});
}

// Sets the lazy position too, because a swap uses it as the place to slide to.
void putAt(Ball& ball, Vec2 point) {
    ball.setPosition(point);
    ball.setLazyPosition(point);
}

}  // namespace

Shooter::Shooter(TrackLayer& game)
    : game_(game),
      sprite_(Sprite::createWithFrameName("shooter_001.png")),
      recoil_(AnimationFactory::createShooterAnimation()) {
    const ShooterRules& rules = game.rules().shooter;
    engine::AnimationCache::instance().add("shooter_animation", recoil_);

    sprite_->setPosition(centreFromTopLeft(game.level().getShooter().front(), sprite_->contentSize()));
    game.ballNode().addChild(sprite_, kBallZ);
    if (rules.hasBases) addBases();
    if (rules.hasSight) {
        sight_ = engine::make<Sight>();
        game.ballNode().addChild(sight_, kBallZ);
        placeSight(kRestingSightDistance);
    }

    currentBall_ = load(game.dealer().createBallByProbalility(alongAim(Layout::BALL_DISTANCE)), kBallZ);
    nextBall_ = load(game.dealer().createBallByProbalility(alongAim(Layout::NEXT_BALL_DISTANCE)), kBallZ);
    nextBall_->setScale(rules.nextBallScale);
    // Needs both the sight and the current ball, so it comes last.
    changeSightColor();
}

void Shooter::addBases() {
    const Size size = sprite_->contentSize();
    for (const Vec2 corner : game_.level().getShooter()) {
        Sprite* base = Sprite::createWithFrameName("shooter_bg.png");
        base->setPosition(centreFromTopLeft(corner, size));
        game_.addChild(base, kBaseZ);
        // Not cut to whole pixels like the picture: a width of 101 gives 50.5 here and 50 there.
        // Bases are therefore compared by distance, not for equality.
        bases_.push_back(corner + Vec2(size.width / 2, -size.height / 2));
    }
}

// Aiming.

Vec2 Shooter::alongAim(int distance) const {
    return position() + Vec2::fromAngle(aimAngle_) * static_cast<float>(distance);
}

float Shooter::aimRotation() const {
    // The angle runs anticlockwise from the right, the sprite's rotation clockwise from the top:
    // straight up is 90 degrees and gives 0, right is 0 and gives 90.
    return 90 - engine::toDegrees(aimAngle_);
}

void Shooter::rotateShooter(Vec2 point) {
    if (isAimLocked_ || game_.state().isLaserShowing) return;
    aimAngle_ = (point - position()).angle();
    sprite_->setRotation(aimRotation());
    placeBalls();
    placeSight(kAimingSightDistance);
}

void Shooter::placeBalls() const {
    // The current slot is empty between a shot and its reload.
    if (currentBall_) putAt(*currentBall_, alongAim(Layout::BALL_DISTANCE));
    putAt(*nextBall_, alongAim(Layout::NEXT_BALL_DISTANCE));
}

void Shooter::placeSight(int distance) const {
    if (!sight_) return;
    sight_->setPosition(alongAim(distance));
    sight_->setRotation(sprite_->rotation());
}

void Shooter::changeSightColor() const {
    if (sight_) sight_->changeSightColor(currentBall_->bubbleType);
}

// Firing and reloading.

bool Shooter::canShoot() const {
    // The shooting flag outlasts the empty slot, so a shot that passes this test has a current
    // ball.
    return game_.state().letsShooterAct() && !isShooting_;
}

void Shooter::shoot(Vec2 point) {
    if (!canShoot()) return;
    game_.clearing().beginShot();
    AudioManager::playShoot();
    isShooting_ = true;
    // Must come before the lock, which would make it refuse the new aim.
    rotateShooter(point);
    isAimLocked_ = true;

    Ball& ball = *currentBall_;
    ball.stopAllActions();  // It may still be sliding from a swap.
    ball.setRadian(aimAngle_);
    if (ball.bubbleType == BUBBLE_TYPE_LASER) {
        game_.laser().fire(ball, aimRotation());
    } else {
        game_.shots().add(ball);
    }
    // Otherwise the next ball to move up would be turned into a laser ball as well.
    game_.state().laserPending = false;
    shootCallback();
}

void Shooter::shootCallback() {
    // Reads both balls, so it has to run before the current one is let go.
    game_.state().skillInPlay =
        currentBall_->getSkill() > BUBBLE_SKILL_NONE || nextBall_->getSkill() > BUBBLE_SKILL_NONE;
    // Drops the shooter's own reference; the ball has been handed on by now.
    currentBall_ = nullptr;
    ++game_.getStatisticsData().shootBubbleCount;

    if (sight_) sight_->setVisible(false);
    sprite_->runAction(act::animate(recoil_));
    game_.runAction(act::after(kReloadSeconds, [this] { shootingAction(); }));
    game_.onShotFired();
}

void Shooter::shootingAction() {
    const ShooterRules& rules = game_.rules().shooter;
    currentBall_ = nextBall_;
    currentBall_->setScale(1);
    nextBall_ = load(game_.drawNextBall(alongAim(Layout::NEXT_BALL_DISTANCE)), kBallZ);
    nextBall_->setScale(rules.nextBallScale);
    // The aim may not have changed since the shot, but the ball that moved up still stands in the
    // next ball's place.
    placeBalls();
    currentBall_->setRotation(sprite_->rotation());
    nextBall_->setRotation(sprite_->rotation());

    game_.runAction(act::after(rules.lockSeconds, [this] { shootedAction(); }));
    game_.onReloaded();
    changeSightColor();
    // The player can aim again now, though firing waits for the lock to run out.
    isAimLocked_ = false;
}

Ball* Shooter::load(Ball* ball, int z) const {
    ball->attachToNode(&game_.ballNode(), z);
    return ball;
}

// Other balls.

void Shooter::swapBall() {
    // The shooting flag is not asked, so balls can be swapped during the lock after a reload.
    if (!game_.state().letsShooterAct() || isSwapping_ || !currentBall_) return;
    // A laser still due would replace the ball that the swap brings in.
    game_.state().laserPending = false;
    isSwapping_ = true;

    std::swap(currentBall_, nextBall_);
    // The lazy positions went along with the balls, so exchanging them back gives each ball the
    // slot it now has to slide to.
    std::swap(currentBall_->lazyPosition, nextBall_->lazyPosition);
    currentBall_->setScale(1);
    nextBall_->setScale(game_.rules().shooter.nextBallScale);
    for (Ball* ball : {currentBall_.get(), nextBall_.get()}) {
        ball->runActionAndProps(act::moveTo(kSwapSeconds, ball->lazyPosition));
    }
    game_.runAction(act::after(kSwapSeconds, [this] { switchBubbleCallback(); }));

    changeSightColor();
    AudioManager::playButton();
}

void Shooter::switchBubbleCallback() {
    isSwapping_ = false;
    placeBalls();  // The aim may have changed while they slid.
}

void Shooter::refreshColour() {
    if (!game_.rules().shooter.refreshesColour || game_.getIsRollIn() || game_.getIsExitClosed()) return;
    // A laser ball has no colour on the tracks and would otherwise be exchanged at once.
    if (!currentBall_ || currentBall_->bubbleType == BUBBLE_TYPE_LASER) return;
    const Dealer& dealer = game_.dealer();
    if (dealer.hasLeftBoard(currentBall_->bubbleType)) replaceCurrentBall(dealer.drawBoardColour(), kBallZ);
}

void Shooter::followLaser() {
    if (!currentBall_) return;
    // The type test keeps a ball that is already a laser from being rebuilt at each call.
    if (game_.state().laserPending && currentBall_->bubbleType != BUBBLE_TYPE_LASER) {
        replaceCurrentBall(BUBBLE_TYPE_LASER, kLaserBallZ);
    }
    currentBall_->setVisible(!game_.state().isLaserShowing);
}

void Shooter::replaceCurrentBall(BubbleTypes type, int z) {
    // The old ball leaves the scene first, while the reference to it is still held.
    currentBall_->removeFromParent();
    currentBall_ = load(Dealer::makeBall({type}, alongAim(Layout::BALL_DISTANCE)), z);
    changeSightColor();
}

// Taps on the shooter and its bases.

bool Shooter::isClickShooterBottom(Vec2 point) const {
    const Rect box =
        boxAround(position(), sprite_->contentSize(), static_cast<float>(game_.rules().shooter.tapInset));
    return Rect(truncated(box.origin), box.size).contains(truncated(point));
}

void Shooter::clickOtherShooter(Vec2 point) {
    if (!currentBall_ && !game_.rules().shooter.movesWhileEmpty) return;
    for (const Vec2 base : bases_) {
        if (!boxAround(base, sprite_->contentSize(), kBaseTapInset).contains(truncated(point))) continue;
        // The first base under the tap decides; if the shooter already stands there, nothing
        // moves.
        if (base.distanceTo(position()) > kSameBaseDistance) changeShooterPosition(base);
        return;
    }
}

void Shooter::changeShooterPosition(Vec2 centre) {
    sprite_->setPosition(centre);
    placeBalls();
    placeSight(Layout::SIGHT_DISTANCE);
    // A move between shot and reload would find the aim locked and keep the old angle.
    isAimLocked_ = false;
    // Turns toward a fixed point and so places balls and sight again. While a laser shows this is
    // refused, and the placing above stands.
    rotateShooter(kAimAfterMove);
    game_.onShooterMoved();
}

}  // namespace vortle
