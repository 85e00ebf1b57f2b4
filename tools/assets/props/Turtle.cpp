#include "assets/props/Turtle.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Palette.h"
#include "assets/kit/Shapes.h"
#include "assets/kit/Svg.h"

namespace assets {
namespace {

constexpr Tones kSkin = palette::kTurtleSkin;
constexpr Tones kShell = palette::kTurtleShell;

void drawScute(Canvas& canvas, const Points& corners, Point middle) {
    const auto shrunk = [&](double share, double rounding) {
        return roundedPolygon(corners, rounding).moved(-middle).placed(middle, 0, share);
    };
    solid(canvas, shrunk(0.92, 0.16), {kShell.light, kShell.base, 0x7A3410}, {.outline = 0, .bevel = 2});
    canvas.stroke(shrunk(0.52, 0.3), {0xFFE090, 0.45}, 1.1);
}

/// `side` is 1 for the eye on the right, -1 for the other.
void drawMoodyEye(Canvas& canvas, Mood mood, double side) {
    const Point centre(16 * side, 5);
    if (mood == Mood::Joyful)
        return canvas.stroke(arc(centre + Point(0, 4), 7.5, kPi + 0.3, kTurn - 0.3), kSkin.dark, 2.8);
    if (mood == Mood::Asleep) return canvas.stroke(arc(centre, 7.5, 0.4, kPi - 0.4), kSkin.dark, 2.4);
    drawEye(canvas, centre, 9.4, {-1.2 * side, mood == Mood::Sad ? 1.6 : 0.5}, kSkin.dark);
    if (mood != Mood::Sad) return;

    const auto mirrored = canvas.stretch(side, 1);
    {
        const auto clipped = canvas.clip(ellipse({16, 5}, 9.6, 10.7));
        drawSvg(canvas, "turtle#eyelid");
    }
    if (side > 0) drawSvg(canvas, "turtle#tear");
}

}  // namespace

void drawFlipper(Canvas& canvas) {
    drawSvg(canvas, "turtle#flipper");
}

void drawCarapace(Canvas& canvas, double radiusX, double radiusY) {
    constexpr int kRimPlates = 14;
    const auto onRim = [&](double share, double angle) {
        return Point(radiusX * std::cos(angle), radiusY * std::sin(angle)) * share;
    };
    Points rim;
    for (int plate = 0; plate < kRimPlates; ++plate) rim.push_back(onRim(1.045, plate * kTurn / kRimPlates));
    solid(canvas, roundedPolygon(rim, 0.42), {0xFFE9A0, 0xE8A844, kShell.dark}, {1.7, 2.5, 4});
    for (int plate = 0; plate < kRimPlates; ++plate) {
        const double angle = (plate + 0.5) * kTurn / kRimPlates;
        canvas.stroke(line(onRim(0.8, angle), onRim(1, angle)), {0x8A4A18, 0.7}, 1.2);
    }

    const Path dome = ellipse({0, -0.5}, radiusX * 0.86, radiusY * 0.86);
    outlined(canvas, dome, 0x7A3A14, kShell.dark, 1.2);
    {
        const auto clipped = canvas.clip(dome);
        Points crown;
        for (int side = 0; side < 6; ++side) {
            const double from = side * kTurn / 6;
            const double to = from + kTurn / 6;
            crown.push_back(onRim(0.43, from));
            drawScute(canvas, {onRim(0.43, from), onRim(1.05, from), onRim(1.05, to), onRim(0.43, to)},
                      onRim(0.62, (from + to) / 2));
        }
        drawScute(canvas, crown, {});
    }
    canvas.innerShadow(dome, {0x5A2008, 0.5}, {3.5, {-2, -4}});
    canvas.softFill(ellipse({-radiusX * 0.42, -radiusY * 0.4}, radiusX * 0.26, radiusY * 0.11, -0.75),
                    {kWhite, 0.6}, {1.2});
}

void drawEye(Canvas& canvas, Point centre, double radius, Point gaze, Color outline) {
    solid(canvas, ellipse(centre, radius, radius * 1.12), {kWhite, 0xE4F0F4, outline},
          {.outline = 1, .bevel = 0});
    const auto pupil = canvas.at(centre + gaze, 0, radius);
    canvas.fill(ellipse({}, 0.72, 0.82), vertical(-1, 1, {0x141830, 0x1C2440, 0x2C88A0}));
    canvas.fill(circle({-0.24, -0.32}, 0.28) + circle({0.28, 0.32}, 0.13), kWhite);
}

void drawMascotHead(Canvas& canvas, Mood mood) {
    drawSvg(canvas, "turtle#face");
    for (const double side : {1.0, -1.0}) drawMoodyEye(canvas, mood, side);
    drawSvg(canvas, mood == Mood::Sad      ? "turtle#pout"
                    : mood == Mood::Asleep ? "turtle#smile"
                                           : "turtle#laugh");
}

void drawMascot(Canvas& canvas, Point centre, double scale, Mood mood) {
    const bool glad = mood == Mood::Happy || mood == Mood::Joyful;
    const auto placed = canvas.at(centre + Point(0, 9 * scale), mood == Mood::Happy ? -0.06 : 0, scale);
    {
        const auto behind = canvas.at({0, -10});
        drawCarapace(canvas, 54, 47);
    }
    for (const double side : {1.0, -1.0}) {
        const bool raised = mood == Mood::Joyful || (glad && side > 0);
        const auto mirrored = canvas.stretch(side, 1);
        const auto shoulder = canvas.at({30, 19}, raised ? -0.75 : glad ? 0.05 : 0.25);
        drawFlipper(canvas);
    }
    drawMascotHead(canvas, mood);
}

}  // namespace assets
