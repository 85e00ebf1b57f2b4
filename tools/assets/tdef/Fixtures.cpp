// What a map places on its ground: tower bases, toadstools and balloons.

#include "assets/tdef/Jobs.h"
#include "assets/tdef/Parts.h"

namespace assets::tdef {
namespace {

// Everything here is drawn as circles and flattened to 0.72 of its height, to look like a disc
// lying on the ground. The lower circle, drawn first, shows below the upper one as the side of the
// base.
void drawTowerBase(Canvas& canvas, double phase) {
    const auto tilted = canvas.stretch(1, 0.72);
    solid(canvas, circle({0, 10}, 35), {palette::kStone.base, 0x646080, palette::kStone.dark}, {1.5, 0, 2.5});
    canvas.fill(circle({}, 35), palette::kStone.dark);
    hollow(canvas, circle({}, 26), {0xF4E8D0, 0xD4C0A4, 0x5C4838});
    // Seeded anew for each frame, so that the stones stay the same. A generator carried over from
    // frame to frame would make them flicker.
    Random random(5);
    drawStoneRing(canvas, 25, 36, 11, palette::kStone, random);

    // The sign keeps within the footing of a tower, which hides it.
    const auto pulsing = canvas.at({0, 1}, 0, 0.68 + 0.06 * swing(phase));
    // Brightens from 0.5 to 1 in step with the sign, which grows from 0.62 to 0.74 of its size.
    glow(canvas, {}, 33, {0xFFF070, 0.75 + 0.25 * swing(phase)});
    solid(canvas, iconPath(Icon::Plus), palette::kGreen, {2, 2.5});
}

// The foot is the origin of the drawing, so leaning and scaling leave it planted on the ground.
void drawToadstool(Canvas& canvas, Point foot, double scale, double lean) {
    const auto placed = canvas.at(foot, lean, scale);
    solid(canvas, Path("M-4 -14 H4 C8 -3 7 0 0 0 C-7 0 -8 -3 -4 -14 Z"), palette::kCream, {1.1, 1.5});
    solid(canvas, Path("M0 -28 C9 -28 14 -20 14 -15 C13 -9 -13 -9 -14 -15 C-14 -20 -9 -28 0 -28 Z"),
          palette::kRed, {1.1, 2});
    canvas.fill(ellipse({-6, -20}, 3.2, 2.6) + ellipse({3, -23.5}, 2.6, 1.9) + ellipse({8, -16.5}, 2.6, 2.2) +
                    circle({0, -15}, 1.6),
                0xFFF6E4);
}

void drawToadstools(Canvas& canvas, double phase) {
    drawGroundShadow(canvas, {-1, 13}, 13);
    // The toadstools swell in turn, one growing while the other shrinks. The lean lags by a
    // quarter loop, so it is greatest when the size passes through its mean.
    drawToadstool(canvas, {-3, 13}, 1 + 0.04 * swing(phase), 0.04 * swing(phase, 0.25));
    drawToadstool(canvas, {9, 16}, 0.52 - 0.04 * swing(phase), 0.2);
}

void drawBalloon(Canvas& canvas, double phase) {
    const auto drifting = canvas.at({0, 1.8 * swing(phase)}, 0.04 * swing(phase, 0.25));
    canvas.stroke(Path("M-9 13 L-6 26 M9 13 L6 26"), palette::kWood.dark, 1.1);
    drawFlame(canvas, {0, 25}, 10, phase);
    solid(canvas, roundedPolygon({{-9, 25}, {9, 25}, {7, 35}, {-7, 35}}, 0.2), palette::kWood, {1.1, 1.5});
    canvas.stroke(Path("M-8 28.5 H8 M-7 32 H7"), {0xFFE0A8, 0.6}, 0.9);

    const Path envelope("M0 -36 C32 -36 33 -6 9 14 H-9 C-33 -6 -32 -36 0 -36 Z");
    outlined(canvas, envelope, palette::kPink.base, palette::kPink.dark, 1.4);
    // The envelope is symmetric about x 0, so narrowing it in x alone gives stripes that follow
    // its curve and meet at the top.
    canvas.fill(envelope.scaled(0.68, 1), 0xFFF4DC);
    canvas.fill(envelope.scaled(0.26, 1), palette::kOrange.base);
    // Comes after the stripes, so that one shadow rounds the whole envelope.
    canvas.innerShadow(envelope, {palette::kPink.dark, 0.45}, {4, {-4, -4}});
    solid(canvas, pill({-11, 11, 22, 5}), palette::kGold, {1, 0});
    glint(canvas, {-13, -26}, 6);
}

}  // namespace

// Frame counts and sizes are fixed here, and the drawings know only the phase, so a count can
// change without touching them.
void makeFixtures() {
    saveFlipbook({"Maps/towerbase", 7, 80, 80}, drawTowerBase);
    saveFlipbook({"Maps/fungus_fat", 6, 40, 40}, drawToadstools);
    saveFlipbook({"Maps/airship", 6, 80, 80}, drawBalloon);
}

}  // namespace assets::tdef
