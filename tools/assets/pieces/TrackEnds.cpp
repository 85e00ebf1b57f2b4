// The two ends of a track: the giant clam that the balls roll out of, and the whirlpool that wants them.
// Every season shows the same pictures, so nothing green grows on them.
#include "assets/pieces/Pieces.h"
#include "assets/props/Props.h"

namespace assets::pieces {
namespace {

// Draws the clam at a track's start and the whirlpool at its end, both ringed or flanked by rocks.
// The clam's outline, ribs, ridges and growth lines all come from onClam, which maps a place on
// the fan to a point, so they stay aligned if its shape changes. The whirlpool is a series in
// which a single strength, rising from 0 to 1, drives the water, red glow, foam and spray
// together.
constexpr int kWhirlpoolFrames = 11;
constexpr int kClamRibs = 7;
constexpr Point kClamHinge(0, -36);

/// A point of the clam's fan: `across` runs from 0 to 1 along the lip, `outward` from the hinge to the lip.
Point onClam(double across, double outward) {
    // A quarter turn points straight down the picture, and the fan opens 1.05 radians to either
    // side. Across runs from left to right, since 0 gives the larger angle.
    const double angle = kPi / 2 + (0.5 - across) * 2.1;
    // This falls to zero at each multiple of one seventh, so the scallops meet exactly where the
    // ribs do. Halfway across, the reach is 48 + 16 + 4.5 = 68.5.
    const double scallop = 4.5 * std::abs(std::sin(across * kPi * kClamRibs));
    const double reach = 48 + 16 * std::sin(across * kPi) + scallop;
    return kClamHinge + polar(reach * outward, angle);
}

Path clamFan(double from, double to) {
    // About twelve samples a rib, whether for the whole fan or a single rib, so the outlines of
    // both follow the same curve.
    Points fan = sample(static_cast<int>((to - from) * 12 * kClamRibs) + 2,
                        [&](double share) { return onClam(std::lerp(from, to, share), 1); });
    fan.push_back(kClamHinge);
    return polygon(fan);
}

void drawClam(Canvas& canvas) {
    constexpr Tones kNacre{0xFFF4F4, 0xF08CB4, 0x7A2458};
    const Path fan = clamFan(0, 1);
    canvas.softFill(fan, {0x1C0C28, 0.75}, {4.5, {0, 8}});
    solid(canvas, roundedPolygon({{-23, -45}, {23, -45}, {17, -22}, {-17, -22}}, 0.25),
          {0xF8B8D4, 0xC8609C, kNacre.dark}, {.bevel = 2});
    outlined(canvas, fan, radial(kClamHinge, 70, {0xB878D8, {0.35, kNacre.base}, {0.7, 0xFFC4CC}, 0xFFF0E0}),
             kNacre.dark, 1.7);
    for (int rib = 0; rib < kClamRibs; ++rib) {
        const double from = static_cast<double>(rib) / kClamRibs;
        const double to = from + 1.0 / kClamRibs;
        canvas.innerShadow(clamFan(from, to), {kNacre.dark, 0.5}, {1.8});
        const Points ridge =
            sample(12, [&](double share) { return onClam(std::lerp(from, to, 0.45), 0.35 + 0.55 * share); });
        // Squaring the share moves the widest point to about 0.71 of the way along, nearer the
        // lip, while both ends still taper to nothing.
        canvas.fill(taperedStroke(ridge, [](double share) { return 3.6 * std::sin(kPi * share * share); }),
                    {kWhite, 0.75});
    }
    for (const double outward : {0.45, 0.68}) {
        canvas.stroke(polyline(sample(85, [&](double share) { return onClam(share, outward); })),
                      {kNacre.dark, 0.2}, 1.1);
    }
    solid(canvas, circle(kClamHinge + Point(0, 2), 7), {kWhite, 0xC8D8F8, 0x5C4C94},
          {.outline = 1.1, .bevel = 2, .shadow = 1.5});
    glint(canvas, kClamHinge + Point(-2, -0.5), 2.6);
}

void drawEntrance(Canvas& canvas) {
    Random random(11);
    for (const double side : {-1.0, 1.0}) {
        drawRock(canvas, {31 * side, -28}, 12, kBeach, random);
        drawRock(canvas, {40 * side, 17}, 12, kBeach, random);
        drawRock(canvas, {41 * side, -8}, 13, kBeach, random);
    }
    drawClam(canvas);
}

void drawSpray(Canvas& canvas, double strength, double spin) {
    // The same seed in each frame gives a drop the same size and distance, so it only turns with
    // the spin. More strength adds drops after those already there: none at 0, 13 at 0.5 and 26 at
    // 1.
    Random random(4);
    for (int drop = 0; drop < 26 * strength; ++drop) {
        const double angle = random.angle() + spin;
        const Point centre = polar(random.between(38, 50), angle);
        outlined(canvas, circle(centre, random.between(1, 2.6)), kWhite, {palette::kSea, 0.6}, 0.6);
    }
}

void drawExit(Canvas& canvas, double strength) {
    constexpr int kRocks = 14;
    const double spin = -3.4 * strength;
    canvas.softFill(circle({}, 58), {palette::kShadow, 0.45}, {3, {1, 3}});
    // The red glow stays out of the first two frames, whose strengths are 0 and 0.1.
    canvas.softFill(circle({}, 60 + 5 * strength), {0xFF3828, 0.85 * smoothStep(0.1, 1, strength)}, {4});
    drawWhirlpool(canvas, {}, 49, 0.12 + 0.88 * strength, spin);
    canvas.stroke(circle({}, 43), {kWhite, 0.35 + 0.5 * strength}, 3);
    // Seeded afresh so that the rocks stay the same from frame to frame while the water turns.
    Random random(2);
    for (int rock = 0; rock < kRocks; ++rock) {
        const double radius = random.between(10.1, 12);
        drawRock(canvas, polar(51.5, rock * kTurn / kRocks), radius, kBeach, random);
    }
    drawSpray(canvas, strength, spin);
}

}  // namespace

void addTrackEnds(Sheet& sheet) {
    sheet.draw("game_enter.png", centred(110, 110), centred(132, 132), drawEntrance);
    for (int frame = 0; frame < kWhirlpoolFrames; ++frame) {
        // The divisor is a double, so the strength is not cut to a whole number: frame 5 gives
        // 0.5, and the last gives exactly 1.
        sheet.draw(numbered("die_", frame + 1, 3), centred(124, 124), centred(156, 156),
                   [&](Canvas& canvas) { drawExit(canvas, frame / (kWhirlpoolFrames - 1.0)); });
    }
}

}  // namespace assets::pieces
