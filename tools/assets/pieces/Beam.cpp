// The shooter's powers: the laser beam, and the comets that circle her while her shots are fast.
#include "assets/kit/Kit.h"
#include "assets/pieces/Pieces.h"

namespace assets::pieces {
namespace {

/// Longer than the screen's diagonal. The beam clears what this box touches; it starts at the origin.
constexpr Box kBeamBox(-18, -1320, 36, 1320);
constexpr Color kBeamBlue = 0x28B4FF;
constexpr int kCometFrames = 10;
constexpr int kComets = 3;

// Zigzags from the origin in steps of 8 to 30 until it passes the far end of the beam box, so the
// last corner may lie up to 30 beyond it.
Path lightning(Random& random, double swing) {
    Points corners{{}};
    for (double side = 1; corners.back().y > kBeamBox.y; side = -side) {
        // The side flips at each corner, but the slightly negative lower bound lets some corners
        // stay on the old side: with a swing of 23, x lies between -6.9 and 23 on the positive
        // side.
        const double x = side * random.between(-0.3, 1) * swing;
        corners.push_back({x, corners.back().y - random.between(8, 30)});
    }
    return polyline(corners);
}

void drawBeam(Canvas& canvas, int frame) {
    // Seeding with the frame number repeats the same bolts and sparkles in every run, yet gives
    // the two frames different ones.
    Random random(frame);
    const double pulse = frame == 1 ? 1 : 1.25;
    const Path axis = line({0, -8}, {0, kBeamBox.y});
    // The strokes go from widest to narrowest, 34 down to 8, because each later one covers the
    // middle of those before it.
    canvas.softStroke(axis, {0x5048FF, 0.75}, 34 * pulse, {5});
    canvas.softStroke(axis, kBeamBlue, 23 * pulse, {2});
    canvas.softStroke(axis, 0xA8F8FF, 15 * pulse, {1.5});
    canvas.stroke(axis, kWhite, 8 * pulse);
    for (const Color color : {Color(0xFFF078), kWhite}) {
        const Path bolt = lightning(random, 23);
        canvas.softStroke(bolt, kBeamBlue, 5, {1.5});
        canvas.stroke(bolt, color, 1.7);
    }
    for (int index = 0; index < 26; ++index) {
        const Point centre = random.inside(kBeamBox.grown(8));
        sparkle(canvas, centre, random.between(4, 9));
    }
    glow(canvas, {}, 40, kBeamBlue);
    // Eight points stand a quarter of kPi apart, so this turn puts one frame's points in the
    // other's gaps.
    canvas.fill(star({}, 24 * pulse, 8, 0.5, 0.05).turned(frame * kPi / 8),
                radial({}, 30, {kWhite, kWhite, 0x80ECFF}));
}

void drawComets(Canvas& canvas, double phase) {
    constexpr double kOrbit = 79;
    for (int comet = 0; comet < kComets; ++comet) {
        // The cycle carries each comet a third of a turn, to where the next one started, so the
        // ten frames loop.
        const auto turned = canvas.at({}, (comet + phase) * kTurn / kComets);
        // The angle rises to 0 at the head, so path.back() is where the glow and star belong.
        const Points path = sample(30, [](double share) { return polar(kOrbit, (share - 1) * 1.5); });
        const Paint fire = linear(path.front(), path.back(), {{0xFF3020, 0.0}, 0xFF5818, 0xFFB820});
        canvas.softFill(taperedStroke(path, [](double share) { return 18 * share; }), fire, {1.6});
        // The square makes the white core thin out faster than the fire: halfway along it is 1.25
        // against 9.
        canvas.fill(taperedStroke(path, [](double share) { return 5 * share * share; }), {kWhite, 0.9});
        glow(canvas, path.back(), 17, 0xFFF4A0);
        solid(canvas, star({}, 12).placed(path.back(), phase * kTurn / 5), palette::kGold,
              {.outline = 1, .bevel = 1.5});
        sparkle(canvas, path[14] * 1.1, 4 + 2 * std::sin(phase * kTurn));
    }
}

}  // namespace

void addBeam(Sheet& sheet) {
    // Reaches 42 past the origin and to either side, which leaves room for the glow of 40 around
    // the beam's start.
    constexpr Box kWithGlow(-42, kBeamBox.y, 84, kBeamBox.height + 42);
    for (const int frame : {1, 2}) {
        sheet.draw(numbered("dian_", frame, 3), kBeamBox, kWithGlow,
                   [&](Canvas& canvas) { drawBeam(canvas, frame); });
    }
    for (int frame = 0; frame < kCometFrames; ++frame) {
        sheet.draw(numbered("effect_shoot_acc_", frame + 1, 3), 196, 196,
                   [&](Canvas& canvas) { drawComets(canvas, static_cast<double>(frame) / kCometFrames); });
    }
}

}  // namespace assets::pieces
