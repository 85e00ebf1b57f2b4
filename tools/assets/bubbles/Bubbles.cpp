/*
 * Draws a bubble of a given kind at any place and size. Kinds below the silvery one are passed on
 * to the orb drawing; the special ones are metal-toned glass balls with a sign of arrows, drawn at
 * a fixed size and scaled by the canvas.
 */
#include "assets/bubbles/Bubbles.h"

#include "assets/props/Props.h"

namespace assets::bubbles {
namespace {

constexpr Tones kSilver{kWhite, 0xB4C0D8, 0x3C4468};
constexpr Tones kGold{0xFFFCA8, 0xFFCC14, 0x8C5406};

/// Arrows that start to the left and follow each other clockwise, a sixth of a turn apart.
Path arrows(int count) {
    const Path arrow = roundedPolygon(
        {{0, -1.5}, {11.5, -1.5}, {11, -4.2}, {18.5, 0}, {11, 4.2}, {11.5, 1.5}, {0, 1.5}}, 0.1);
    Path sign = circle({}, 4);
    // Four arrows turn from left through up to right, filling the upper half, while six complete
    // the circle.
    for (int index = 0; index < count; ++index) sign += arrow.turned(kPi + index * kTurn / 6);
    return sign;
}

void drawLineBubble(Canvas& canvas, const Tones& metal, const Path& sign) {
    dropShadow(canvas, circle({}, kOrbRadius - 1), 3, 0.5);
    drawGlassBall(canvas, metal, [](Canvas&) {});
    canvas.stroke(circle({}, 21.4), kWhite, 1.8);
    outlined(canvas, sign, vertical(-14, 16, {mix(metal.dark, metal.base, 0.2), metal.dark}), {kWhite, 0.85},
             0.9);
    sparkle(canvas, {15, -16}, 7);
}

}  // namespace

void drawBubble(Canvas& canvas, Point centre, double radius, int kind) {
    if (kind < kSilvery) return drawOrb(canvas, centre, radius, kind);
    const auto placed = canvas.at(centre, 0, radius / kOrbRadius);
    if (kind == kGolden) return drawLineBubble(canvas, kGold, arrows(6));
    // Four arrows lie mostly above the middle, so the sign is moved down 3.5 to look centred.
    drawLineBubble(canvas, kSilver, arrows(4).moved({0, 3.5}));
}

}  // namespace assets::bubbles
