/*
 * Composes the runner's three large lettered pictures by painting props, panels and text over one
 * another, so a later call covers an earlier one. The title works in the screen's coordinates; the
 * other two work round the origin. A shift, turn or stretch of the canvas lasts as long as the
 * object that holds it, which is why those objects are named and sometimes closed in a block of
 * their own.
 */
#include "assets/runner/Screens.h"

#include "assets/props/Props.h"
#include "assets/runner/Ground.h"
#include "assets/runner/Hero.h"
#include "assets/runner/Horizon.h"

namespace assets::runner {
namespace {

void drawPosy(Canvas& canvas, Point centre, Random& random) {
    drawBush(canvas, centre, 36, kBeach, random);
    drawFlower(canvas, centre + Point(-4, -4), 17);
    drawFlower(canvas, centre + Point(17, 13), 11, 0xFFB030);
}

void drawShores(Canvas& canvas) {
    {
        // Land runs leftwards from the origin, so this shore covers x 770 to 960. The block ends
        // the shift before the left shore sets its own.
        const auto right = canvas.at({kScreen.width, kFootY});
        drawStandingPalm(canvas, {-66, kGroundY}, 1.2);
        drawLand(canvas, 190, LandEnd::Shore);
        drawCrab(canvas, {-130, kGroundY - 20}, 0.95);
    }
    const auto left = canvas.at({0, kFootY});
    // Mirroring makes the same leftward land run right from the screen's left edge, to x 350. The
    // palm's -36 lands at 36.
    const auto mirrored = canvas.stretch(-1, 1);
    drawStandingPalm(canvas, {-36, kGroundY}, 1.35);
    drawLand(canvas, 350, LandEnd::Shore);
}

}  // namespace

void drawTitle(Canvas& canvas) {
    drawFarView(canvas);
    drawNearWater(canvas);
    drawShores(canvas);
    {
        constexpr double kScale = 1.35;
        // The hero's feet are `kHeroFeet` below his origin and grow with the scale, so the scaled
        // distance is taken off to stand him on the ground line.
        const auto placed = canvas.at({236, kFootY + kGroundY - kScale * kHeroFeet}, 0, kScale);
        drawRunningHero(canvas, 0.17);
    }

    constexpr Point kName(560, 150);
    sunburst(canvas, kName, 330, 18, {kWhite, 0.4});
    drawArchedText(canvas, "Vortle", kName - Point(0, 56), 900, headlineStyle(124, palette::kGold));
    drawArchedText(canvas, "Run", kName + Point(0, 62), 900, headlineStyle(112, palette::kPink));
    drawGoldStar(canvas, kName + Point(-156, 70), 32, -0.3);
    drawGoldStar(canvas, kName + Point(156, 70), 32, 0.3);
    sparkle(canvas, kName + Point(-170, -84), 18);
    sparkle(canvas, kName + Point(184, 44), 13);

    const Box board = Box::around({560, 440}, 364, 304);
    drawPanel(canvas, board, 20);
    Random random(2);
    drawPosy(canvas, {board.x + 4, board.bottom() - 8}, random);
    drawStarfish(canvas, {board.right() - 4, board.bottom() - 8}, 27, 0.3);
}

void drawAboutBoard(Canvas& canvas) {
    const Box board = Box::around({0, 0}, 690, 510);
    drawPanel(canvas, board, 24);
    Random random(6);
    drawPosy(canvas, {board.x + 6, board.bottom() - 10}, random);
    drawGoldStar(canvas, {246, -160}, 34, 0.25);
    drawGoldStar(canvas, {204, -190}, 16, -0.2);
    drawMascot(canvas, {board.right() - 30, board.bottom() - 40}, 1.3);
}

void drawGameOver(Canvas& canvas) {
    drawMascot(canvas, {0, -42}, 1.25, Mood::Sad);
    // Set after the mascot is drawn, so it enlarges the ribbon alone.
    const auto enlarged = canvas.at({0, 62}, 0, 1.1);
    drawRibbon(canvas, {}, 320, "Game Over");
}

}  // namespace assets::runner
