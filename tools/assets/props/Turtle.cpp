#include "assets/props/Turtle.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Palette.h"
#include "assets/kit/Shapes.h"

namespace assets {
namespace {

constexpr Tones kSkin = palette::kTurtleSkin;
constexpr Tones kShell = palette::kTurtleShell;
constexpr Color kFreckle{0x2E8C48, 0.48};

struct Freckle {
    Point centre;
    double radius;
};

void drawFreckles(Canvas& canvas, std::initializer_list<Freckle> freckles) {
    for (const auto& [centre, radius] : freckles)
        canvas.fill(ellipse(centre, radius, radius * 0.8), kFreckle);
}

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
        outlined(canvas, Path("M4 -3 Q16 -2.5 28 5 V-10 H4 Z"), mix(kSkin.light, kSkin.base, 0.55),
                 kSkin.dark, 1.1);
    }
    if (side > 0)
        solid(canvas, Path("M24 13 C29 19 28.5 23.5 24.5 23.5 C20.5 23.5 20 19 24 13 Z"), palette::kBlue,
              {0.6, 1, 0, 0.9});
}

void drawMouth(Canvas& canvas, Mood mood) {
    if (mood == Mood::Sad) return canvas.stroke(Path("M-8 27 Q0 19.5 8 27"), kSkin.dark, 2);
    if (mood == Mood::Asleep) return canvas.stroke(Path("M-6 22 Q0 27 6 22"), kSkin.dark, 1.8);
    const Path mouth("M-11 19.5 C-4 22 4 22 11 19.5 C10 34 -10 34 -11 19.5 Z");
    outlined(canvas, mouth, 0x7C1C38, kSkin.dark, 1);
    const auto clipped = canvas.clip(mouth);
    canvas.fill(ellipse({0, 30.5}, 7, 4.8), 0xFF8094);
}

}  // namespace

void drawFlipper(Canvas& canvas) {
    solid(canvas,
          Path("M0 -8 C12 -22 30 -25 40 -12 C46 -4 48 8 45 16 C43 20 39 18 36 13 C29 3 18 3 6 9 C-2 12 -7 1 "
               "0 -8 Z"),
          kSkin, {1.6, 3, 3});
    drawFreckles(canvas, {{{20, -11}, 3.4},
                          {{29, -10}, 2.8},
                          {{35, -3}, 2.6},
                          {{26, -3}, 1.9},
                          {{39, 5}, 1.8},
                          {{13, -5}, 2}});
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
    solid(canvas,
          Path("M0 -22 C22 -22 33 -8 35 6 C42 26 24 38 0 38 C-24 38 -42 26 -35 6 C-33 -8 -22 -22 0 -22 Z"),
          kSkin, {1.6, 3.5, 4});
    canvas.softFill(ellipse({0, 26}, 20, 8), {0xF6FFC0, 0.65}, {3});
    canvas.softFill(ellipse({-14, -13}, 9, 3.5, -0.45), {kWhite, 0.6}, {1});
    drawFreckles(canvas, {{{2, -14}, 3.6}, {{10, -15}, 2.2}, {{7, -8.5}, 1.7}, {{-4, -9}, 1.5}});
    for (const double side : {1.0, -1.0}) {
        canvas.softFill(ellipse({26 * side, 19}, 6, 4), {0xFF7C88, 0.8}, {1.1});
        drawMoodyEye(canvas, mood, side);
        canvas.fill(circle({2.6 * side, 14}, 0.85), kSkin.dark);
    }
    drawMouth(canvas, mood);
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
