/*
 * Flies a bird's body and life badge together along a path of points. After init and setBirdPath,
 * each updateMove goes one point further. The flight ends by shrinking at the path's end, by
 * leaving the screen or by destruction, and these meet in birdRemoveCallBack, which can run more
 * than once without harm. A catch goes another way: releaseBody gives up the body, after which
 * updateMove does nothing.
 */
#include "core/birds/Bird.h"

#include <array>

#include "core/birds/BirdAnimationFactory.h"
#include "core/birds/BirdConfig.h"
#include "core/path/Path.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace vortle {

namespace {

namespace act = engine::act;
using engine::Sprite;

constexpr int kBodyZ = 26;
constexpr int kBadgeZ = 27;
constexpr int kFlapsPerRound = 3;
constexpr int kGlidesPerRound = 2;
constexpr float kShrinkSeconds = 0.3F;
constexpr float kShrinkFactor = 0.2F;

constexpr int kFewestLivesWithBadge = 2;
constexpr std::array kBadgePatterns{"two_life_%d.png", "three_life_%d.png", "four_life_%d.png",
                                    "five_life_%d.png"};

// Clearing the reference makes a second call do nothing.
void discard(engine::Ref<Sprite>& sprite) {
    if (sprite) sprite->removeFromParent();
    sprite = nullptr;
}

void place(Sprite* sprite, PathPoint point) {
    if (!sprite) return;
    sprite->setPosition(point.position);
    sprite->setRotation(point.angle);
}

}  // namespace

Bird::~Bird() {
    // Stops the body's actions as well, so the callback from endFlight, which holds a bare this,
    // cannot run after the bird is gone.
    birdRemoveCallBack();
}

void Bird::init(engine::Node* layer, const std::string& name) {
    birdName_ = name;
    lifeLen_ = fullLifeLen_ = BirdConfig::getLifeLenByName(name);
    birdBody_ = Sprite::createWithFrameName(engine::format("%s_feixiang_001.png", name.c_str()));
    layer->addChild(birdBody_, kBodyZ);
    initAnimations();
    lifeInfoSprite_ = getLifeInoSprite();
    layer->addChild(lifeInfoSprite_, kBadgeZ);
}

void Bird::initAnimations() {
    engine::Animation* flight = BirdAnimationFactory::getAnimationFeiXiangByName(birdName_);
    engine::Animation* glide = BirdAnimationFactory::getAnimationHuaXiangByName(birdName_);
    // Without both animations the body stays on its first flight frame.
    if (!flight || !glide) return;
    birdBody_->runAction(
        act::repeatForever(act::sequence({act::repeat(act::animate(flight), kFlapsPerRound),
                                          act::repeat(act::animate(glide), kGlidesPerRound)})));
}

Sprite* Bird::getLifeInoSprite() const {
    // The full number of lives picks the pattern and the lives left fill it in: a bird of three
    // lives has index 1, and with two left it shows "three_life_2.png". Kinds with one life, or
    // more than five, have no badge.
    const int index = fullLifeLen_ - kFewestLivesWithBadge;
    if (index < 0 || index >= std::ssize(kBadgePatterns)) return nullptr;
    Sprite* badge = Sprite::createWithFrameName(engine::format(kBadgePatterns[index], lifeLen_));
    place(badge, {birdBody_->position(), birdBody_->rotation()});
    return badge;
}

void Bird::setBirdPath(const Path* path) {
    birdPath_ = path;
    if (!birdBody_ || !path) return;
    // Takes just the position, so the bird starts at PathPoint's default angle.
    const PathPoint start{path->get(0).position};
    place(birdBody_, start);
    place(lifeInfoSprite_, start);
}

void Bird::updateMove() {
    if (!birdBody_ || !birdPath_ || birdPath_->count() == 0) return;
    // With 5 points, the first three calls place the bird on points 1 to 3 and the fourth starts
    // the ending, so the last point is not used. The index goes on counting after that, and
    // isEnding_ keeps the shrinking from starting again.
    if (++stepIndex_ < birdPath_->count() - 1) {
        place(birdBody_, birdPath_->get(stepIndex_));
        place(lifeInfoSprite_, birdPath_->get(stepIndex_));
    } else if (!isEnding_) {
        endFlight();
    }
    if (isOutOfScreen()) birdRemoveCallBack();
}

void Bird::endFlight() {
    isEnding_ = true;
    discard(lifeInfoSprite_);
    // Ends the endless flapping before the shrinking starts.
    birdBody_->stopAllActions();
    birdBody_->runAction(act::sequence(
        {act::scaleBy(kShrinkSeconds, kShrinkFactor), act::call([this] { birdRemoveCallBack(); })}));
}

void Bird::birdRemoveCallBack() {
    if (birdBody_) birdBody_->stopAllActions();
    discard(birdBody_);
    discard(lifeInfoSprite_);
}

bool Bird::isOutOfScreen() const {
    const engine::Rect window({}, engine::Director::instance().windowSize());
    // A body that is partly on the screen still counts as inside.
    return !birdBody_ || !birdBody_->boundingBox().intersects(window);
}

void Bird::updateLifeInfoSprite(engine::Node* layer) {
    // Has to be worked out before the old badge is discarded, since that clears the reference
    // tested here.
    const bool keepsBadge = lifeInfoSprite_ && birdBody_ && lifeLen_ > 0;
    discard(lifeInfoSprite_);
    if (!keepsBadge) return;
    lifeInfoSprite_ = getLifeInoSprite();
    layer->addChild(lifeInfoSprite_, kBadgeZ);
}

Sprite* Bird::releaseBody() {
    Sprite* body = birdBody_;
    if (body) body->stopAllActions();
    // Gives up the bird's own reference; the layer, as the parent, still holds the body.
    birdBody_ = nullptr;
    discard(lifeInfoSprite_);
    return body;
}

}  // namespace vortle
