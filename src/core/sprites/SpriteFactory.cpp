/*
 * Chooses sprites by looking up frame names: praise words by the number of balls, stars by their
 * count and badges by the kind of prop. Praise words come from the locale's sprites, the others
 * directly by frame name.
 */
#include "core/sprites/SpriteFactory.h"

#include <array>

#include "core/balls/Ball.h"
#include "engine/base/Log.h"
#include "services/util/U.h"

namespace vortle {

namespace {

using engine::Sprite;

constexpr int kFewestPraised = 5;

struct Praise {
    int fewest;
    int most;
    const char* frame;
};

// Both ends of a row are included and the rows do not overlap, so their order does not affect the
// result. Nine balls, for example, give "good.png".
constexpr std::array<Praise, 6> kPraises{{
    {6, 7, "cool.png"},
    {8, 9, "good.png"},
    {10, 11, "great.png"},
    {12, 13, "excellent.png"},
    {14, 15, "wonderful.png"},
    {16, 19, "awesome.png"},
}};

const char* badgeFrame(PropsTypes type) {
    switch (type) {
        case PROPS_TYPE_PUSH_UP: return "push_up.png";
        case PROPS_TYPE_PULL_DOWN: return "pull_down.png";
        case PROPS_TYPE_DOUBLE_SCORE: return "double_score.png";
    }
    // Reached by a type without a badge; addProps then leaves the ball as it is.
    return nullptr;
}

}  // namespace

Sprite* SpriteFactory::productPraiseWord(int balls) {
    return balls < kFewestPraised ? nullptr : LaserPraiseWord(balls);
}

Sprite* SpriteFactory::LaserPraiseWord(int balls) {
    for (const Praise& praise : kPraises) {
        if (balls >= praise.fewest && balls <= praise.most) return U::getSpriteOfLocale(praise.frame);
    }
    // Large counts end up here: 20 is above the last row, which stops at 19.
    return U::getSpriteOfLocale("amazing.png");
}

Sprite* SpriteFactory::productLevelStar(int stars) {
    // The number is padded to three digits, so 3 stars use "level_star_003.png".
    return Sprite::createWithFrameName(engine::format("level_star_%03d.png", stars));
}

void SpriteFactory::addProps(Ball* ball, PropsTypes type) {
    const char* frame = badgeFrame(type);
    // Both checks come before the sprite is made, so none is created that no ball would take.
    if (ball && frame) ball->setProps(type, Sprite::createWithFrameName(frame));
}

}  // namespace vortle
