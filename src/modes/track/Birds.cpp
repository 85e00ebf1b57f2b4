/*
 * Releases groups of birds over time, moves the birds in flight and tests shots against them. Two
 * timers drive it once registerBirdScheduleSelector() has run: a fast one moves the birds, and one
 * that ticks each second activates groups and sends out their birds. A group goes from
 * waitingGroups_ to birdGroupQueue_, where it stays until its birds are used up. Each bird sent
 * joins birds_ and leaves it when it is off the screen or caught.
 */
#include "modes/track/Birds.h"

#include "core/birds/BirdAnimationFactory.h"
#include "core/birds/BirdConfig.h"
#include "core/birds/BirdPathManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/WallClock.h"
#include "modes/track/Effects.h"
#include "modes/track/PopUps.h"
#include "modes/track/TrackLayer.h"
#include "services/util/GameUtils.h"

namespace vortle {

namespace act = engine::act;
using engine::Rect;

namespace {

constexpr float kFlightInterval = 0.07F;
constexpr float kGroupInterval = 1;
constexpr float kCaughtFadeSeconds = 0.7F;

// A period of 0 matches second 0 alone, which also avoids a division by zero. A period of 5
// matches 0, 5, 10 and so on.
bool isMultiple(long long second, int period) {
    return period == 0 ? second == 0 : second % period == 0;
}

// Answers an iterator, so that the caller can erase what it drew. The list must not be empty.
template <class Item>
auto drawFrom(std::vector<Item>& items) {
    return items.begin() + GameUtils::random(0, static_cast<int>(items.size()) - 1);
}

}  // namespace

// waitingGroups_ is the level's own copy, which shrinks as groups are drawn. The rules are held by
// reference and must outlive this object.
Birds::Birds(TrackLayer& game, const BirdRules& rules, const BirdGroupJsonValueObject& groups)
    : game_(game),
      rules_(rules),
      groupInterval_(groups.getBirdGroupInterval()),
      waitingGroups_(groups.getBirdGroup()) {
    BirdPathManager::getInstance()->initWithFile();
    BirdAnimationFactory::initAllBirdAnimationCache();
}

void Birds::registerBirdScheduleSelector() {
    game_.schedule("updateBirdMove", kFlightInterval, [this](float) { updateBirdMove(); });
    // The repeating timer is started from inside the first tick, so the one-second rhythm counts
    // from the end of the delay.
    game_.scheduleOnce("first bird tick", rules_.firstTickDelay, [this](float) {
        createBirdByProbality();
        game_.schedule("createBirdByProbality", kGroupInterval, [this](float) { createBirdByProbality(); });
    });
}

void Birds::createBirdByProbality() {
    // Without paths the bag could not be filled, and getUniqueBirdPath() would draw from an empty
    // list.
    if (BirdPathManager::getInstance()->getBirdPathsCount() == 0) return;

    // The exchange stands first in the condition, so the flag is used up on this tick even when
    // the rules force no release.
    const bool isForced = std::exchange(isFirstTick_, false) && rules_.firstTickReleases;
    if (isForced || isMultiple(game_.secondsPlayed(), groupInterval_)) activateGroup();

    // Spent groups go before the loop, so each group it reaches has at least one bird to send.
    std::erase_if(birdGroupQueue_, [](const BirdGroup& group) { return group.getBirdNums() < 1; });
    const long long second = rules_.spawnsByWallClock ? engine::wallclock::now() : game_.secondsPlayed();
    for (BirdGroup& group : birdGroupQueue_) {
        if (isMultiple(second, group.getBirdRate())) sendBird(group);
    }
}

void Birds::activateGroup() {
    if (waitingGroups_.empty()) return;
    const auto group = drawFrom(waitingGroups_);
    // The path is set before the group is copied into the queue, so all its birds share it. The
    // erase comes last because it invalidates the iterator.
    group->setBirdPath(getUniqueBirdPath());
    birdGroupQueue_.push_back(*group);
    waitingGroups_.erase(group);
}

// Names are drawn without repeats while more than one is left. The last name is not erased, so
// without refilling, a bag of 3 gives three different paths and then repeats the third.
std::string Birds::getUniqueBirdPath() {
    if (birdPathBag_.empty()) addAllPathsToBag();
    const auto drawn = drawFrom(birdPathBag_);
    std::string name = *drawn;
    if (birdPathBag_.size() > 1) {
        birdPathBag_.erase(drawn);
    } else if (rules_.refillsPathBag) {
        addAllPathsToBag();
    }
    return name;
}

void Birds::addAllPathsToBag() {
    for (const auto& [name, path] : BirdPathManager::getInstance()->getBirdPath())
        birdPathBag_.push_back(name);
}

void Birds::sendBird(BirdGroup& group) {
    auto* bird = engine::make<Bird>();
    bird->init(&game_, group.getBirdName());
    bird->setBirdPath(BirdPathManager::getInstance()->getBirdPathByName(group.getBirdPath()));
    birds_.emplace_back(bird);
    group.setBirdNums(group.getBirdNums() - 1);
}

void Birds::updateBirdMove() {
    std::erase_if(birds_, [](const Bird* bird) { return bird->isOutOfScreen(); });
    for (Bird* bird : birds_) bird->updateMove();
}

// Only the first bird hit is charged. The return inside the loop is needed, since catchBird()
// erases from the list being walked.
bool Birds::checkBirdCollision(const Ball& ball) {
    const Rect ballBox = Rect::around(ball.position(), ball.contentSize());
    for (Bird* bird : birds_) {
        const engine::Node* body = bird->getBirdBody();
        if (!body) break;
        const engine::Size size = body->contentSize();
        // The box keeps the body's centre and shrinks its sides: a body of 100 by 60 is hit within
        // 65 by 39.
        const Rect birdBox =
            Rect::around(body->position(), {size.width * kHitBoxShare, size.height * kHitBoxShare});
        if (!birdBox.intersects(ballBox)) continue;

        game_.effects().burst(ball.bubbleType, body->position());
        if (bird->minusLifeLen() > 0) {
            bird->updateLifeInfoSprite(&game_);
        } else {
            catchBird(*bird);
        }
        return true;
    }
    return false;
}

void Birds::catchBird(Bird& bird) {
    const std::string& name = bird.getBirdName();
    // The body is taken from the bird so that it can play its last animation, fade and remove
    // itself after the bird has left the list.
    engine::Sprite* body = bird.releaseBody();
    game_.popUps().showScore(BirdConfig::getScoreByName(name), body->position());
    game_.onBirdCaught(name);
    body->runAction(act::sequence({act::animate(BirdAnimationFactory::getAnimationBeiBuByName(name)),
                                   act::fadeOut(kCaughtFadeSeconds), act::removeSelf()}));
    // Erased last, because this may drop the final reference to the bird, which is still used
    // above.
    std::erase(birds_, &bird);
}

}  // namespace vortle
