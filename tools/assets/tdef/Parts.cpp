/*
 * Draws the props that several pictures share, each from a few vector shapes. Most are laid out on
 * a fixed grid and then moved, turned and scaled to the size asked for, so their proportions hold
 * at any size. The drums instead compute their outlines from heights and radii: the side, the lid
 * and the masonry joints all rest on the same flattened circle, which is why they meet without
 * gaps.
 */
#include "assets/tdef/Parts.h"

namespace assets::tdef {
namespace {

/// How flat a level circle looks.
constexpr double kForeshortening = 0.45;

// Runs from the right end through the point nearest the viewer to the left end. As y grows
// downward, adding the sine picks the front half of the circle.
Points frontRim(double level, double radius) {
    return sample(20, [=](double share) {
        return Point(radius * std::cos(kPi * share),
                     level + radius * kForeshortening * std::sin(kPi * share));
    });
}

}  // namespace

void drawGroundShadow(Canvas& canvas, Point foot, double radius) {
    canvas.softFill(ellipse(foot, radius, radius * 0.28), {palette::kShadow, 0.38}, {1.6, {1.5, 0}});
}

Path Drum::lid() const {
    return ellipse({0, top}, topRadius, topRadius * kForeshortening);
}

// The radius changes evenly with height. For a drum from 0 to 40 with radii 20 and 30, the slice
// from 10 to 20 has radii 22.5 and 25. Top and bottom must differ.
Drum Drum::slice(double from, double to) const {
    const auto radiusAt = [this](double level) {
        return std::lerp(topRadius, bottomRadius, (level - top) / (bottom - top));
    };
    return {from, to, radiusAt(from), radiusAt(to)};
}

void drawDrumSide(Canvas& canvas, const Drum& drum, const Tones& tones) {
    Points outline = frontRim(drum.top, drum.topRadius);
    // Both rims run from right to left. Reversing the upper one joins them into a single loop;
    // otherwise the outline would cross itself.
    std::ranges::reverse(outline);
    for (const Point point : frontRim(drum.bottom, drum.bottomRadius)) outline.push_back(point);
    // The wider end sets the gradient's span, so the light covers the whole side whichever way the
    // cone narrows.
    const double reach = std::max(drum.topRadius, drum.bottomRadius);
    const Paint light =
        linear({-reach, 0}, {reach, 0},
               {tones.base, {0.25, tones.light}, {0.6, tones.base}, mix(tones.base, tones.dark, 0.55)});
    outlined(canvas, polygon(outline), light, tones.dark, 1.2);
}

void drawDrum(Canvas& canvas, const Drum& drum, const Tones& tones) {
    drawDrumSide(canvas, drum, tones);
    solid(canvas, drum.lid(), {lighter(tones.light, 0.25), mix(tones.light, tones.base, 0.45), tones.dark},
          {.outline = 1.2, .bevel = 1.5});
}

void drawMasonry(Canvas& canvas, const Drum& drum, const Tones& tones, int courses) {
    drawDrum(canvas, drum, tones);
    const double height = (drum.bottom - drum.top) / courses;
    Path joints;
    for (int course = 0; course < courses; ++course) {
        // Cutting the drum into slices makes the joints follow its taper, since each course gets
        // its own radii.
        const Drum stones = drum.slice(drum.top + course * height, drum.top + (course + 1) * height);
        const Points upper = frontRim(stones.top, stones.topRadius);
        const Points lower = frontRim(stones.bottom, stones.bottomRadius);
        joints += polyline(lower);
        // The upright joints fall on points 3, 7, 11 and 15 in even courses and on 5, 9, 13 and 17
        // in odd ones, so each stands midway between those of the next course. Both rims have
        // equally many points, so one index serves for both ends.
        for (std::size_t index = course % 2 ? 5 : 3; index < upper.size() - 2; index += 4) {
            joints += line(upper[index], lower[index]);
        }
    }
    // The pale copy goes under the dark joints and shows beside them, which makes them look cut
    // in.
    canvas.stroke(joints.moved({0.8, 0.6}), {kWhite, 0.25}, 0.8);
    canvas.stroke(joints, {tones.dark, 0.55}, 1);
}

void drawBall(Canvas& canvas, Point centre, double radius, const Tones& tones) {
    const Point lit = centre - Point(0.35, 0.4) * radius;
    outlined(canvas, circle(centre, radius),
             radial(lit, radius * 1.55, {tones.light, tones.base, mix(tones.base, tones.dark, 0.5)}),
             tones.dark, 1.2);
    canvas.stroke(arc(centre, radius * 0.8, 0.2, 1.4), {tones.light, 0.6}, radius * 0.14);
    glint(canvas, lit, radius * 0.3);
}

void drawCoconut(Canvas& canvas, Point centre, double radius, double angle) {
    drawBall(canvas, centre, radius, palette::kWood);
    for (int eye = 0; eye < 3; ++eye) {
        const Point place = polar(radius * 0.28, eye * kTurn / 3) + Point(radius * 0.3, 0);
        // The eyes are set off to one side before they are turned, so they travel round as the nut
        // rolls, while the light on the ball stays at the upper left.
        canvas.fill(circle(centre + place.turned(angle), radius * 0.14), palette::kWood.dark);
    }
}

void drawCoin(Canvas& canvas, Point centre, double radius) {
    const auto placed = canvas.at(centre, 0, radius / 20);
    solid(canvas, circle({}, 20), palette::kGold, {.outline = 1.8, .bevel = 2.5});
    hollow(canvas, circle({}, 14.5), {0xFFD23C, 0xF59A14, 0xA3500A}, 2);
    solid(canvas, star({0, 0.5}, 11.5), {0xFFFBC8, 0xFFE04C, 0xC4700C}, {.outline = 0.9, .bevel = 0});
    glint(canvas, {-11, -12}, 4.5);
}

void drawEgg(Canvas& canvas, Point centre, double radius, double angle) {
    // The radius is half the egg's width: at 12 it is 24 wide and 31 high.
    const auto placed = canvas.at(centre, angle, radius / 12);
    solid(canvas,
          Path("M0 -16 C7 -16 12 -4 12 3 C12 11 7 15 0 15 C-7 15 -12 11 -12 3 C-12 -4 -7 -16 0 -16 Z"),
          {kWhite, 0xFFEFCC, 0x8C6030}, {.outline = 1.1, .bevel = 2.5, .shadow = 1.5});
    canvas.fill(circle({4, -5}, 2.8) + circle({-5, 4}, 3.4) + circle({5, 7}, 2) + circle({-1, -11}, 1.4),
                {palette::kTurtleSkin.base, 0.85});
    glint(canvas, {-4.5, -6}, 3);
}

void drawCrystal(Canvas& canvas, Point root, double length, double angle) {
    const auto placed = canvas.at(root, angle, length / 40);
    outlined(canvas, Path("M0 -40 L10 -27 L7 -3 L0 1 L-7 -3 L-10 -27 Z"),
             vertical(-40, 0, {kIce.light, kIce.base}), kIce.dark, 48 / length);
    canvas.fill(Path("M0 -40 L10 -27 L7 -3 L2 0 L3 -25 Z"), {0x2C88DC, 0.5});
    canvas.fill(Path("M0 -40 L-4 -25 L-3 -1 L-7 -3 L-10 -27 Z"), {kWhite, 0.55});
    canvas.stroke(Path("M-10 -27 L-4 -25 L3 -25 L10 -27"), {kWhite, 0.8}, 0.9);
}

void drawFlame(Canvas& canvas, Point root, double height, double phase) {
    const Path tongue =
        Path(
            "M0 0 C-14 0 -16 -14 -10 -25 L-6 -19 C-6 -28 -3 -34 2 -40 C3 -30 8 -27 9 -20 L12 -24 "
            "C17 -12 13 0 0 0 Z")
            .warped([phase](Point point) {
                // The lean is in proportion to the height, so the root at y = 0 stays still and
                // the tip at -40 moves most, by up to 40 / 9 times the swing.
                const double lean = point.y / 9 * swing(phase, point.y / 50);
                return Point(point.x + lean, point.y * (1 + 0.08 * swing(2 * phase, 0.1)));
            });
    const auto placed = canvas.at(root, 0, height / 40);
    outlined(canvas, tongue, vertical(-40, 0, {0xFF4A24, 0xFF9C1C}), 0xA82410, 1.3);
    // The inner flame is the warped tongue itself, made smaller, so the two flicker together.
    canvas.fill(tongue.placed({0, -2}, 0, 0.62), vertical(-26, 0, {0xFFD030, 0xFFFAC0}));
}

void drawPuff(Canvas& canvas, Point centre, double radius, double opacity) {
    const Path cloud = circle({-0.55, 0.15}, 0.6) + circle({0, -0.25}, 0.75) + circle({0.6, 0.15}, 0.55) +
                       circle({0, 0.3}, 0.6);
    const auto bounded = canvas.clip(rectangle(Box::around(centre, 3 * radius + 4, 3 * radius + 4)));
    // The layer fades the finished cloud as a whole. With fill and outline faded one by one, each
    // would show through the other. The clip reaches 1.5 radii and 2 px from the centre, while the
    // cloud's balls end at 1.15.
    const auto faded = canvas.layer(opacity);
    solid(canvas, cloud.placed(centre, 0, radius), kSmoke, {.outline = 1, .bevel = radius / 4});
}

}  // namespace assets::tdef
