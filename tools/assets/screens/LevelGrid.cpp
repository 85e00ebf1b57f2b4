/*
 * Draws the level tiles, the star rows laid over them and the padlock that hangs on a locked
 * season's card. Both kinds of tile start from drawTile and add their own surface, and the locked
 * tile shares drawPadlock with the season lock at another scale. Drawing is done round the middle
 * of each picture with y down.
 */
#include "assets/screens/LevelGrid.h"

#include "assets/props/Props.h"

namespace assets::screens {
namespace {

using namespace palette;

/// The stars' frame has the tile's size, because the game lines up their lower left corners.
constexpr int kTileSize = 104;
// Spans y from -48 to 40, above the middle of the 104 px tile. The side below it ends at 45, which
// leaves 7 px for the shadow.
constexpr Box kFace(-46, -48, 92, 88);
// drawTileStars centres its row on index 1, so another number needs a new layout there.
constexpr int kMostStars = 3;

void drawTile(Canvas& canvas, const Tones& tones) {
    // The same shape 5 lower and darker, drawn first, shows under the face as the tile's
    // thickness.
    solid(canvas, roundedRect(kFace.moved({0, 5}), 22),
          {tones.base, mix(tones.base, tones.dark, 0.6), tones.dark}, {.bevel = 0, .shadow = 2});
    solid(canvas, roundedRect(kFace, 22), tones, {.bevel = 4});
}

void drawOpenTile(Canvas& canvas) {
    drawTile(canvas, kBlue);
    // Set only after drawTile, so the side and shadow stay whole while the glow, centred on the
    // face's bottom edge, can't spill over it.
    const auto clipped = canvas.clip(roundedRect(kFace, 22));
    Random random(4);
    drawCaustics(canvas, kFace, {kWhite, 0.16}, random, 30);
    glow(canvas, {8, 40}, 46, {0x9CF8EC, 0.7});
    gloss(canvas, roundedRect({-38, -43, 76, 34}, 16), 0.5);
    glint(canvas, {-29, -33}, 6);
}

void drawPadlock(Canvas& canvas, const Tones& body, const Tones& shackle) {
    // The shackle goes first because the body, which starts at y = -12, has to cover its feet at
    // 0. Unscaled, the lock spans about -49 to 50.
    solid(canvas, Path("M-26 0 V-22 C-26 -58 26 -58 26 -22 V0 H14 V-22 C14 -42 -14 -42 -14 -22 V0 Z"),
          shackle, {.outline = 2.4, .shadow = 3});
    solid(canvas, roundedRect({-38, -12, 76, 62}, 16), body, {.outline = 2.4, .bevel = 5, .shadow = 4});
    gloss(canvas, roundedRect({-31, -7, 62, 20}, 10));
    hollow(canvas, circle({0, 13}, 9) + roundedRect({-4.5, 14, 9, 22}, 4),
           {body.dark, darker(body.dark, 0.4), kShadow});
}

void drawLockedTile(Canvas& canvas) {
    constexpr Tones kSandstone{0xF0DCB4, 0xD0AC7C, 0x86603C};
    drawTile(canvas, kSandstone);
    Random random(6);
    speckle(canvas, kFace.grown(-8), 70, {kSandstone.dark, 0.4}, random, 1.3);
    const auto placed = canvas.at({0, -5}, 0, 0.5);
    drawPadlock(canvas, {0xD4AC74, 0xA87C4C, 0x64401C}, kStone);
}

void drawTileStars(Canvas& canvas, int earned) {
    for (int index = 0; index < kMostStars; ++index) {
        const int side = index - 1;
        // Gives (-26.5, 24), (0, 27) and (26.5, 24), so the row sags by 3 in the middle, and the
        // outer stars lean opposite ways.
        const Point centre(side * 26.5, 27 - 3.0 * std::abs(side));
        if (index < earned) {
            drawGoldStar(canvas, centre, 13, side * -0.2);
        } else {
            hollow(canvas, star({}, 11.5).placed(centre, side * -0.2), {0x1464AC, kBlue.dark, 0x041840}, 2);
        }
    }
}

}  // namespace

void addLevelTiles(Sheet& sheet) {
    sheet.draw("level_block.png", kTileSize, kTileSize, drawOpenTile);
    sheet.draw("level_lock.png", kTileSize, kTileSize, drawLockedTile);
    // Runs up to and including kMostStars, which makes four pictures, for 0 to 3 stars.
    for (int earned = 0; earned <= kMostStars; ++earned) {
        sheet.draw(numbered("level_star_", earned, 3), kTileSize, kTileSize,
                   [earned](Canvas& canvas) { drawTileStars(canvas, earned); });
    }
}

void addSeasonLock(Sheet& sheet) {
    // Tied across the card, so that it belongs at whatever height a mode hangs it.
    sheet.draw("season_lock.png", 560, 220, [](Canvas& canvas) {
        for (const double side : {-1.0, 1.0}) {
            const Point peg(side * 251, -52);
            // The rope follows a parabola from (0, -22) to the peg; halfway to the right it is at
            // (125.5, -29.5). Both halves start behind the shackle's top bar, so the padlock must
            // be drawn after them to hide the join.
            rope(canvas,
                 sample(24,
                        [peg](double share) {
                            return Point(peg.x * share, -22 + (peg.y + 22) * share * share);
                        }),
                 13);
            solid(canvas, circle(peg, 13), kGold, {.bevel = 3, .shadow = 2});
            glint(canvas, peg - Point(4, 5), 4);
        }
        const auto placed = canvas.at({0, 29}, 0, 1.15);
        drawPadlock(canvas, kGold, {kWhite, 0xA8B8D4, 0x445478});
        sparkle(canvas, {-28, -6}, 9);
    });
}

}  // namespace assets::screens
