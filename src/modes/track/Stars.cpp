/*
 * Takes each star through one life: due, flying in, open to shots, and off to its mark. `showDue`
 * brings stars out, while `take` and `breakOverdue` both end in `sendToMark`, with a flag for
 * taken or broken. In `stars_` a set `sprite` means that the star is on the board, and `isDone`
 * that it must not come out again. `sendToMark` clears `sprite` at once, so a star cannot end
 * twice.
 */
#include "modes/track/Stars.h"

#include <algorithm>

#include "core/sprites/AnimationFactory.h"
#include "engine/actions/Actions.h"
#include "modes/track/Effects.h"
#include "modes/track/PopUps.h"
#include "modes/track/Scenery.h"
#include "modes/track/TrackLayer.h"
#include "services/assets/AudioManager.h"
#include "services/layout/Layout.h"
#include "services/util/GameUtils.h"

namespace vortle {

namespace act = engine::act;
using engine::Rect;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr int kMarkZ = 6;
constexpr int kStarZ = 26;
constexpr float kEntranceScale = 3;
constexpr float kShrinkSeconds = 0.8F;
constexpr float kFlyInSeconds = 0.7F;
constexpr int kLifeSeconds = 10;
constexpr float kFlightToMarkSeconds = 1;

void starBrokenMoveFinished(Sprite& star, Sprite& mark) {
    star.setFrameName("star_broken.png");
    mark.removeFromParent();
}

Rect boxOf(const engine::Node& node) {
    return Rect::around(node.position(), node.contentSize());
}

}  // namespace

Stars::Stars(TrackLayer& game, const StarRules& rules)
    : game_(game), rules_(rules), starPoints_(game.level().getStarsPoint()) {
    for (int index = 0; index < kStarCount; ++index) {
        Sprite* mark = stars_[index].mark = Sprite::createWithFrameName("star_black.png");
        mark->setPosition(rules.marks[index]);
        mark->setScale(rules.markScale);
        game.addChild(mark, kMarkZ);
    }
}

std::array<Vec2, kStarCount> Stars::marksOnScoreFrame() {
    return {{{Layout::FIRST_STAR_BLACK_X, Layout::SECOND_STAR_BLACK_Y},
             {Layout::SECOND_STAR_BLACK_X, Layout::SECOND_STAR_BLACK_Y},
             {Layout::THIRD_STAR_BLACK_X, Layout::SECOND_STAR_BLACK_Y}}};
}

// Broken stars are in the map too, as false, so its size would count too many.
int Stars::takenCount() const {
    return static_cast<int>(
        std::ranges::count_if(collectStarMap_, [](const auto& star) { return star.second; }));
}

void Stars::showDue() {
    if (game_.getIsRollIn()) return;
    for (int index = 0; index < kStarCount; ++index) {
        if (!stars_[index].sprite && !stars_[index].isDone && game_.isStarDue(index)) show(index);
    }
}

void Stars::show(int index) {
    Star& star = stars_[index];
    const int starsToCome = kStarCount - 1 - index;
    // The bound is 2, 1 and 0 for the three stars, which is the last index left when the level
    // gave three points and each star used one. With fewer points the draw can fall past the end;
    // that star is then done without having appeared, and gets no entry in `collectStarMap_`.
    const int drawn = starsToCome > 0 ? GameUtils::random(0, starsToCome) : 0;
    if (drawn >= std::ssize(starPoints_)) {
        star.isDone = true;
        return;
    }

    Sprite* sprite = star.sprite = Sprite::createWithFrameName("large_star.png");
    // Worked out from the size of the large picture, so it has to come before the frame is changed
    // below.
    const Vec2 place = centreFromTopLeft(starPoints_[drawn], sprite->contentSize());
    starPoints_.erase(starPoints_.begin() + drawn);
    star.shownAt = game_.secondsPlayed();

    // The spin starts on the next step, and the panel's large picture must not show until then.
    sprite->setFrameName("star_001.png");
    sprite->setPosition(Layout::centre());
    sprite->setScale(kEntranceScale);
    game_.addChild(sprite, kStarZ, index + 1);
    sprite->runAction(act::scaleTo(kShrinkSeconds, 1));
    sprite->runAction(
        act::sequence({act::moveTo(kFlyInSeconds, place), act::call([&star] { star.isReady = true; })}));
    sprite->runAction(act::repeatForever(act::animate(AnimationFactory::createCoinAnimation())));
}

bool Stars::take(const Ball& ball) {
    for (int index = 0; index < kStarCount; ++index) {
        const engine::Node* star = hittable(index);
        if (!star || !boxOf(*star).intersects(boxOf(ball))) continue;

        AudioManager::playStar();
        game_.effects().burst(ball.bubbleType, star->position());
        if (rules_.points > 0) game_.popUps().showScore(rules_.points, star->position());
        sendToMark(index, true);
        return true;
    }
    return false;
}

void Stars::breakOverdue() {
    for (int index = 0; index < kStarCount; ++index) {
        const Star& star = stars_[index];
        // The ten seconds count from `show`, so the 0.7 s of the fly-in are part of them. The
        // clock gives whole seconds: a star shown at 12 breaks once it reads 22.
        if (star.sprite && game_.secondsPlayed() - star.shownAt >= kLifeSeconds) sendToMark(index, false);
    }
}

void Stars::sendToMark(int index, bool taken) {
    Star& star = stars_[index];
    Sprite* sprite = std::exchange(star.sprite, nullptr);
    star.isDone = true;
    collectStarMap_[index + 1] = taken;

    const auto arrive = [this, sprite, mark = star.mark, taken] {
        // The spin has to stop first, or its next picture would replace the broken one.
        starMoveFinished(*sprite);
        if (!taken) starBrokenMoveFinished(*sprite, *mark);
    };
    // A star can be hit after 0.7 s but shrinks for 0.8 s, so a quick shot may catch it still
    // scaling. The 0.2 s delay outlasts the 0.1 s left, and the swell and its reverse are over at
    // 0.6 s, within the one-second flight.
    auto* swell = act::scaleBy(0.2F, 1.2F);
    sprite->runAction(act::sequence({act::delay(0.2F), swell, swell->reverse()}));
    sprite->runAction(
        act::sequence({act::moveTo(kFlightToMarkSeconds, rules_.marks[index]), act::call(arrive)}));
}

void Stars::starMoveFinished(Sprite& sprite) const {
    sprite.stopAllActions();
    sprite.setFrameName("star_001.png");
    sprite.setScale(rules_.markScale);
}

}  // namespace vortle
