// The turtle who shoots, from above, with her sight and her rock pool. The game lays the ball that is
// ready in her mouth, and the next one in the setting on her shell.
#include "assets/pieces/Pieces.h"
#include "assets/props/Props.h"

namespace assets::pieces {
namespace {

constexpr Tones kSkin = palette::kTurtleSkin;
constexpr Point kNextBall(0, 23);

struct Pose {
    double stroke = 0;  ///< How far the flippers have swept back.
    double recoil = 0;  ///< How far the head is drawn in.
    bool squinting = false;
};

/// The last frame stays on after a shot, so it is the pose of rest again.
constexpr Pose kPoses[] = {{}, {.stroke = 0.5, .recoil = 3, .squinting = true}, {}};

void drawLimbs(Canvas& canvas, const Pose& pose) {
    drawSvg(canvas, "turtle#tail");
    for (const double side : {1.0, -1.0}) {
        const auto mirrored = canvas.stretch(side, 1);
        solid(canvas, ellipse({32, 57}, 15, 8.5, 0.8 + pose.stroke * 0.6), kSkin,
              {.bevel = 2.5, .shadow = 2});
        canvas.stroke(Path("M36 59 L40 63 M33 61 L36 66"), {kSkin.dark, 0.4}, 1.1);
        const auto shoulder = canvas.at({29, 12}, pose.stroke - 0.5, 0.95);
        drawFlipper(canvas);
    }
}

void drawShellWithSetting(Canvas& canvas) {
    {
        const auto placed = canvas.at(kNextBall + Point(0, 3));
        drawCarapace(canvas, 42, 37);
    }
    solid(canvas, circle(kNextBall, 16), {0xFFF8D0, 0xE8A838, palette::kTurtleShell.dark},
          {.outline = 1, .bevel = 1.5, .shadow = 1.5});
    canvas.fill(circle(kNextBall, 13.2), radial(kNextBall, 13.2, {0x8A4818, 0x40200C}));
}

void drawHead(Canvas& canvas, const Pose& pose) {
    const auto drawnIn = canvas.at({0, pose.recoil});
    drawSvg(canvas, "turtle#head-from-above");
    for (const double side : {1.0, -1.0}) {
        const Point eye(17 * side, -12);
        if (pose.squinting) {
            canvas.stroke(Path("M6 -6 L-5 0 L7 4").scaled(side, 1).moved(eye), kSkin.dark, 2.8);
        } else {
            drawEye(canvas, eye, 8.8, {-1.1 * side, -1.8}, kSkin.dark);
        }
    }
}

/// In greys, since the game tints it with the ball's colour.
void drawSight(Canvas& canvas) {
    constexpr Tones kTintable{kWhite, 0xF0F0F0, 0x585858};
    solid(canvas, roundedPolygon({{0, -17}, {14, 9}, {0, 3}, {-14, 9}}, 0.16), kTintable,
          {.outline = 1.8, .bevel = 2.5, .shadow = 1});
    for (int dot = 0; dot < 3; ++dot) {
        const auto fading = canvas.layer(0.95 - 0.22 * dot);
        outlined(canvas, circle({0, -29.0 - 15 * dot}, 4 - 0.7 * dot), kWhite, kTintable.dark, 1.2);
    }
}

void drawPool(Canvas& canvas, Random& random) {
    constexpr double kRadius = 70;
    const Path water = circle({}, kRadius);
    canvas.fill(water, radial({}, kRadius, {0x9CF8E8, 0x50D8DC, 0x1CA8CC}));
    {
        const auto clipped = canvas.clip(water);
        drawCaustics(canvas, centred(2 * kRadius, 2 * kRadius), {kWhite, 0.3}, random, 26);
    }
    for (const double radius : {47.0, 58.0})
        canvas.stroke(circle({}, radius), {kWhite, 0.55}, 1.6, {radius * 0.6, 12, 6, 14});
    canvas.innerShadow(water, {0x08406C, 0.6}, {4, {2, 5}});
}

/// Hidden under the turtle; on a free base it shows where she can go.
void drawPerch(Canvas& canvas) {
    canvas.fill(circle({}, 26), {kWhite, 0.6});
    solid(canvas, circle({}, 22), palette::kCream, {.outline = 1.3, .shadow = 2});
    const Path limbs = ellipse({10, -4}, 6.5, 2.8, 0.35) + ellipse({7, 11}, 4, 2.4, 0.9);
    canvas.fill(limbs + limbs.mirrored() + ellipse({0, -11}, 4, 5), palette::kFoliage.base);
    outlined(canvas, ellipse({0, 3}, 7.5, 9), palette::kTurtleShell.base, palette::kCream.light, 1);
}

void drawBase(Canvas& canvas) {
    Random random(6);
    canvas.softFill(circle({}, 86), {palette::kShadow, 0.42}, {3.5, {2, 5}});
    drawPool(canvas, random);
    drawPerch(canvas);
    drawStoneRing(canvas, 69, 86, 14, palette::kStone, random);
    drawCoral(canvas, {-50, 50}, 0.6, -2.3, 0xFF7C9C, random);
    drawCoral(canvas, {68, 26}, 0.5, 1.9, 0xFFA060, random);
    drawStarfish(canvas, {-69, -35}, 12, 0.3);
    drawShell(canvas, {44, 65}, 10, 2.5);
}

}  // namespace

void addShooter(Sheet& sheet) {
    for (int number = 1; const Pose& pose : kPoses) {
        sheet.draw(numbered("shooter_", number++, 3), centred(140, 140), centred(170, 170),
                   [&](Canvas& canvas) {
                       drawLimbs(canvas, pose);
                       drawShellWithSetting(canvas);
                       drawHead(canvas, pose);
                   });
    }
    sheet.draw("sight.png", centred(36, 36), centred(40, 140), drawSight);
}

void addShooterBase(Sheet& sheet) {
    sheet.draw("shooter_bg.png", centred(176, 176), centred(204, 204), drawBase);
}

}  // namespace assets::pieces
