/*
 * Tests the hero each frame against a course that slides beneath her. She keeps to one x of the
 * screen, so that x is turned into a place on the strip below, where a gap or a star is looked
 * for. A gap counts only while she runs. It changes the hero's state, and it is she who then calls
 * back to setover().
 */
#include "minigames/candy/GameMain.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "minigames/candy/GameMenu.h"
#include "minigames/candy/Screens.h"

namespace candy {
namespace {

using engine::Vec2;

enum ZOrder { kMapZ = 0, kHeroZ = 1, kMarkZ = 4, kGameOverZ = 5 };
constexpr int kBackMenuTag = 25;

constexpr Vec2 kHeroPlace{100, 160};
constexpr int kStarPoints = 200;
/// The hero catches a star within this reach of its x and of `kCatchingY`: not quite from the ground.
constexpr Vec2 kReach{58, 52};
// She stands at y 160, which is 57.5 below this and out of reach. A star needs her above 165.5; a
// jump of 100 takes her to 260, under the upper limit of 269.5.
constexpr float kCatchingY = 217.5F;

void popIn(engine::Node& node, float scale) {
    node.setVisible(true);
    node.setScale(0);
    node.runAction(engine::act::scaleTo(kPopInSeconds, scale));
}

}  // namespace

bool GameMain::init() {
    map_ = engine::make<GameObjMap>();
    // With the map's left edge at 0, a strip's x inside it is also its x on this layer.
    map_->setAnchor({0, 1});
    map_->setPosition({0, contentSize().height});
    addChild(map_, kMapZ);

    hero_ = engine::make<GameObjHero>(*this);
    hero_->setScale(kPictureScale);
    hero_->setPosition(kHeroPlace);
    addChild(hero_, kHeroZ);

    mark_ = engine::make<GameMark>();
    addChild(mark_, kMarkZ);

    addGameOver();
    scheduleEveryFrame("update", [this](float) { update(); });
    return true;
}

void GameMain::addGameOver() {
    const Vec2 centre = contentSize().centre();
    gameOverPicture_ = makePicture("gameover.png", centre + Vec2(0, 70));
    gameOverPicture_->setVisible(false);
    addChild(gameOverPicture_, kGameOverZ);

    backMenu_ = engine::Menu::createAtOrigin(
        {makeButton("back.png", "back.png", centre - Vec2(0, 50), menuBackCallback)});
    backMenu_->setVisible(false);
    backMenu_->setEnabled(false);
    addChild(backMenu_, kGameOverZ, kBackMenuTag);
}

void GameMain::update() {
    if (hero_->state() == GameObjHero::State::Running) isherodrop();
    catchStars();
}

void GameMain::isherodrop() {
    const int strip = map_->stripAt(kHeroPlace.x);
    if (isGap(strip, kHeroPlace.x - map_->stripX(strip))) hero_->setState(GameObjHero::State::Hurt);
}

void GameMain::catchStars() {
    if (std::abs(hero_->position().y - kCatchingY) >= kReach.y) return;
    const int strip = map_->stripAt(kHeroPlace.x);
    for (int index = 0; index < kStarsPerStrip; ++index) {
        GameObjStar& star = *map_->stars(strip)[index];
        // starX() counts from the strip's left edge: with the strip at -200, a star at 330 is at
        // 130, only 30 from the hero.
        const float x = map_->stripX(strip) + starX(index);
        if (!star.get_visable() || std::abs(kHeroPlace.x - x) >= kReach.x) continue;
        // Hidden at once, the star cannot score again in the next frame, when it is still within
        // reach.
        star.set_visable(false);
        mark_->addnumber(kStarPoints);
    }
}

void GameMain::setover() {
    backMenu_->setEnabled(true);
    popIn(*backMenu_, 1);
    popIn(*gameOverPicture_, kPictureScale);
    isOver_ = true;
}

void GameMain::menuBackCallback(engine::MenuItem*) {
    turnBackTo(GameMenu::scene());
}

}  // namespace candy
