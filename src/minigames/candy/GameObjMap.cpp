/*
 * Builds the two strips of the course and keeps them moving. Each is a half-size backdrop with its
 * ground and stars as children, so one move carries them all. scroll() slides a strip off to the
 * left and then has wrap() put it back on the right and scroll it again. A strip's number is also
 * its child tag and its index in the course and the stars.
 */
#include "minigames/candy/GameObjMap.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "minigames/candy/Screens.h"

namespace candy {
namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr float kHeight = 320;
constexpr float kPixelsPerSecond = 48;

// What stands on a strip is placed in the strip's own, unscaled pixels.
constexpr float kStarY = 350;
constexpr int kGroundZ = 1;
constexpr int kStarZ = 3;

constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomCentre{0.5F, 0};
constexpr Vec2 kTopLeft{0, 1};

struct Piece {
    std::string_view file;
    Vec2 anchor;
    /// From the foot of its column.
    Vec2 offset{};
    bool mirrored = false;
};

constexpr Piece kWater{"back_5.png", kBottomLeft, {0, -124}};

// One tile may take several pieces. Road anchored at its bottom rises from the column's foot, and
// road anchored at its top hangs below it.
constexpr std::pair<Tile, Piece> kTilePieces[] = {
    {Tile::Palm, {"back_2.png", kBottomCentre, {64, 117}}},
    {Tile::Palm, {"road_2.png", kBottomLeft}},
    {Tile::Palm, {"road_3.png", kTopLeft}},
    {Tile::Shore, {"road_1.png", kBottomLeft, {26, 0}}},
    {Tile::Shore, {"road_4.png", kTopLeft, {26, 0}}},
    {Tile::Crab, {"enemy.png", kBottomCentre, {64, 112}}},
    {Tile::Crab, {"road_1.png", kBottomLeft, {}, true}},
    {Tile::Crab, {"road_4.png", kTopLeft, {}, true}},
    {Tile::Jetty, {"road_5.png", kBottomLeft}},
    {Tile::Footbridge, {"footbridge.png", kBottomLeft, {-32, 0}}},
};

void addPiece(engine::Node& strip, const Piece& piece, int column) {
    auto* sprite = engine::Sprite::createWithFile(piece.file);
    sprite->setAnchor(piece.anchor);
    // The division undoes the backdrop's scale: 100 pixels on the screen are 200 here. The offset
    // is in the strip's own pixels already.
    sprite->setPosition(Vec2(kColumnWidth * column / kPictureScale, 0) + piece.offset);
    sprite->setFlippedX(piece.mirrored);
    strip.addChild(sprite, kGroundZ);
}

}  // namespace

GameObjMap::GameObjMap() {
    const engine::Size window = engine::Director::instance().windowSize();
    setContentSize({kStrips * kStripWidth, kHeight});
    addStrip(0, {0, window.height});
    addStrip(1, {window.width, window.height});
    putBehind(1);
    // Strip 0 starts on the screen and has one width to go; strip 1 starts to its right and has
    // two, as each has after a wrap.
    scroll(0, kStripWidth);
    scroll(1, kStrips * kStripWidth);
}

int GameObjMap::stripAt(float x) const {
    // At a shared edge strip 0 wins; any x outside strip 0 counts as strip 1's.
    return stripX(0) <= x && x <= stripX(0) + kStripWidth ? 0 : 1;
}

void GameObjMap::addStrip(int strip, Vec2 topLeft) {
    auto* backdrop = makePicture("back_1.png", topLeft);
    backdrop->setAnchor(kTopLeft);
    addChild(backdrop, 0, strip);

    addPiece(*backdrop, kWater, 0);
    for (int column = 0; column < kColumns; ++column) {
        for (const auto& [tile, piece] : kTilePieces) {
            if (tile == kCourse[strip][column]) addPiece(*backdrop, piece, column);
        }
    }
    for (int index = 0; index < kStarsPerStrip; ++index) {
        auto* star = engine::make<GameObjStar>();
        star->setPosition({starX(index) / kPictureScale, kStarY});
        backdrop->addChild(star, kStarZ);
        stars_[strip][index] = star;
    }
}

// A strip's last star overhangs the strip to its right, whose sky would cut it off.
void GameObjMap::putBehind(int strip) {
    childByTag(strip)->setZOrder(0);
    childByTag(1 - strip)->setZOrder(1);
}

void GameObjMap::scroll(int strip, float distance) {
    childByTag(strip)->runAction(act::sequence({
        // The time follows from the distance, so both strips keep one speed: 480 pixels would take
        // 10 seconds.
        act::moveBy(distance / kPixelsPerSecond, {-distance, 0}),
        act::call([this, strip] { strip == 0 ? bg1change() : bg2change(); }),
    }));
}

void GameObjMap::wrap(int strip) {
    childByTag(strip)->setPosition({kStripWidth, kHeight});
    putBehind(strip);
    scroll(strip, kStrips * kStripWidth);
    for (GameObjStar* star : stars_[strip]) star->set_visable(true);
}

}  // namespace candy
