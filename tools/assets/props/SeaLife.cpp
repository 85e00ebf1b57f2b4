/*
 * Draws shells, starfish, crabs, coral and fish as vector shapes in small fixed coordinates. Each
 * function moves, turns and scales the canvas with canvas.at() and holds the result in a local
 * while it draws; the coral's branches and the fish's outline are prepared before that. Later
 * calls paint over earlier ones, so shadows and dark rims come before the bright colours.
 */
#include "assets/props/SeaLife.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Shapes.h"
#include "assets/kit/Svg.h"

namespace assets {
namespace {

// Angle 0 points up, hence the quarter turn taken off. Each tip grows two branches, three quarters
// as long, until `forks` runs out: a call with 2 gives 1 + 2 + 4 = 7 lines, of length 13, 9.75 and
// about 7.3 from a stem of 13.
Path coralBranch(Point root, double angle, double length, int forks, Random& random) {
    const Point tip = root + polar(length, angle - kPi / 2);
    Path branch = line(root, tip);
    if (forks == 0) return branch;
    for (const double side : {-1.0, 1.0}) {
        branch += coralBranch(tip, angle + side * random.between(0.4, 0.7), length * 0.75, forks - 1, random);
    }
    return branch;
}

}  // namespace

void drawShell(Canvas& canvas, Point centre, double radius, double angle, Color color) {
    constexpr double kHalfFan = 1.1;
    const auto placed = canvas.at(centre, angle, radius / 15);
    const Color dark = mix(color, 0x6A2030, 0.62);
    // The sine is zero at every fifth of `share`, which makes five bulges between radius 21 and
    // 23.4. The point added afterwards closes the fan at the hinge.
    Points fan = sample(60, [](double share) {
        const Point edge =
            polar(21 + 2.4 * std::abs(std::sin(share * kPi * 5)), (2 * share - 1) * kHalfFan - kPi / 2);
        return Point(edge.x * 0.78, edge.y + 9);
    });
    fan.push_back({0, 11});
    solid(canvas, roundedRect({-6, 7, 12, 6}, 2), {color, color, dark}, {1, 0, 2});
    solid(canvas, polygon(fan), {0xFFF6EE, color, dark}, {1, 2, 3});
    for (const double rib : {-0.66, -0.22, 0.22, 0.66}) {
        canvas.stroke(line({0, 9}, {16 * std::sin(rib), 9 - 20 * std::cos(rib)}), {dark, 0.5}, 1);
    }
}

void drawStarfish(Canvas& canvas, Point centre, double radius, double angle, Color color) {
    const auto placed = canvas.at(centre, angle, radius / 20);
    solid(canvas, roundedPolygon(starPoints(24, 5, 0.4), {0.3, 0.35}),
          {lighter(color, 0.25), color, mix(color, 0x601018, 0.65)}, {1.2, 2.5, 3, 0.4});
    for (int arm = 0; arm < 5; ++arm) {
        for (const double along : {4.0, 9.0, 14.0}) {
            canvas.fill(circle(polar(along, arm * kTurn / 5 - kPi / 2), 1.7 - along * 0.05), 0xFFF0D8);
        }
    }
}

void drawCrab(Canvas& canvas, Point centre, double scale, double angle) {
    const auto placed = canvas.at(centre, angle, scale);
    drawSvg(canvas, "wildlife#crab");
}

void drawCoral(Canvas& canvas, Point root, double scale, double angle, Color color, Random& random) {
    Path branches = coralBranch({}, -0.6, 13, 2, random);
    branches += coralBranch({}, 0.55, 14, 2, random);
    const auto placed = canvas.at(root, angle, scale);
    canvas.softStroke(branches, {0x10285A, 0.3}, 7, {2, {2, 3}});
    canvas.stroke(branches, mix(color, 0x501040, 0.55), 7);
    canvas.stroke(branches, color, 4.8);
    canvas.stroke(branches.moved({-0.7, -0.8}), lighter(color, 0.5), 1.5);
}

void drawFish(Canvas& canvas, Point centre, double scale, double angle, Color color) {
    const Path body = svgOutline("scenery#fish");
    const auto placed = canvas.at(centre, angle, scale);
    canvas.softFill(body, {0x063C80, 0.3}, {1.3, {3, 6}});
    canvas.fill(body, linear({13, 0}, {-15, 0}, {mix(color, 0xFFF080, 0.7), color}));
    // Clipped only now: the shadow has to spill past the body, while the stripe must end at its
    // edge.
    const auto clipped = canvas.clip(body);
    canvas.stroke(line({3, -7}, {3, 7}), {kWhite, 0.85}, 2.6);
    canvas.fill(circle({8.5, -1.4}, 1), 0x403050);
}

}  // namespace assets
