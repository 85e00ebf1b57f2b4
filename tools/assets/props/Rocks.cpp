/*
 * Builds weathered stone from rough polygons, as single rocks and as a ring of blocks. A rock is
 * two outlines with matching corners, a foot and a smaller cap, and the space between them reads
 * as its sides. Foam goes under the body, while facets, cracks and moss go over it. The ring lays
 * its blocks on a dark band that shows through the gaps as joints.
 */
#include "assets/props/Rocks.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Shapes.h"

namespace assets {
namespace {

constexpr int kCorners = 7;
/// A smaller rock is a pebble, with no room for facets and cracks.
constexpr double kLeastDetailedRadius = 10;

void drawMoss(Canvas& canvas, double radius, const Tones& foliage, Random& random) {
    Path moss;
    for (int tuft = 0; tuft < 9; ++tuft) {
        // The box covers x from -0.75 to -0.05 and y from -0.75 to -0.3 of the radius, so moss
        // gathers at the upper left. Tufts can reach past the stone, and the caller's clip trims
        // them.
        const Point centre = random.inside({-0.75, -0.75, 0.7, 0.45}) * radius;
        moss += circle(centre, radius * random.between(0.14, 0.27));
    }
    solid(canvas, moss, foliage, {.outline = 0.7, .bevel = 1.5, .highlight = 0.3});
}

}  // namespace

void drawRock(Canvas& canvas, Point centre, double radius, const Theme& theme, Random& random,
              RockLook look) {
    const auto [light, base, dark] = theme.stone;
    const double firstAngle = random.angle();
    Points foot;
    Points top;
    for (int index = 0; index < kCorners; ++index) {
        const Point corner =
            polar(radius * random.between(0.88, 1.14), firstAngle + index * kTurn / kCorners);
        foot.push_back({corner.x, corner.y * 0.85});
        // The cap is the foot shrunk to 0.68 and moved up and slightly left. Deriving it from the
        // same corner keeps the indexes paired, which the facet lines below rely on.
        top.push_back(foot.back() * 0.68 - Point(0.08, 0.2) * radius);
    }

    const auto placed = canvas.at(centre);
    if (look.inWater) {
        // Both rings enlarge the foot's own outline, so the foam follows the shape of the rock.
        // The body then covers their middle.
        const Path ring = roundedPolygon(foot, 0.5);
        canvas.stroke(ring.placed({0, 3}, 0, 1.55), {theme.foam, 0.6}, 2, {30, 9});
        canvas.fill(ring.placed({0, 3}, 0, 1.32), {theme.foam, 0.9});
    }
    const Path body = roundedPolygon(foot, 0.27);
    const Path cap = roundedPolygon(top, 0.22);
    // Outline and shadow shrink with small rocks and stop growing on large ones: the outline is
    // 1.3 at radius 10 and stays at 1.6 from about 12.3.
    solid(canvas, body, {mix(light, base, 0.5), base, dark},
          {std::min(1.6, radius * 0.13), radius * 0.16, std::min(radius * 0.28, 7.0), 0.25});
    canvas.fill(cap, linear(Point(-1, -1) * radius, Point(0.6, 0.6) * radius,
                            {lighter(light, 0.4), mix(light, base, 0.3)}));
    if (radius > kLeastDetailedRadius) {
        for (int index = 0; index < kCorners; ++index)
            canvas.stroke(line(foot[index] * 0.9, top[index]), {dark, 0.22}, 1.2);
        canvas.innerShadow(cap, {kWhite, 0.6}, {0.4, {1, 1.3}});
        speckle(canvas, {-radius / 2, -radius * 0.55, radius * 0.9, radius * 0.8}, 7, {dark, 0.3}, random,
                1.6);
        // The crack is drawn for a radius of 1. Scaling the path and not the canvas keeps its
        // stroke 1.1 px wide.
        canvas.stroke(Path("M.4 -.05 L.16 -.16 L.1 -.36").scaled(radius), {dark, 0.4}, 1.1);
    }
    if (look.mossy) {
        const auto clipped = canvas.clip(body);
        drawMoss(canvas, radius, theme.foliage, random);
    }
}

void drawStoneRing(Canvas& canvas, double inner, double outer, int count, const Tones& stone,
                   Random& random) {
    canvas.stroke(circle({}, (inner + outer) / 2), stone.dark, outer - inner - 2);
    for (int index = 0; index < count; ++index) {
        const double from = index * kTurn / count;
        // Dividing by `outer` turns 2.6 px into an angle: at an outer radius of 100 the gap is
        // 0.026 radians. It narrows toward the inner edge.
        const double to = from + kTurn / count - 2.6 / outer;
        const double middle = (from + to) / 2;
        const double reach = outer - random.between(0, 2);
        const double weathering = random.between(0, 0.25);
        // The extra points at `middle` bend the long sides of the block along the ring, where two
        // corners alone would give a straight edge.
        const Path block = roundedPolygon({polar(inner, from), polar(reach, from), polar(reach + 1, middle),
                                           polar(reach, to), polar(inner, to), polar(inner, middle)},
                                          0.24);
        solid(canvas, block,
              {mix(lighter(stone.light, 0.4), 0xFFC8B8, weathering * 1.6),
               mix(stone.light, stone.base, 0.45 + weathering), stone.dark},
              {.outline = 1, .bevel = (outer - inner) / 7});
        const double grain = (outer - inner) * 0.6;
        speckle(canvas, Box::around(polar((inner + outer) / 2, middle), grain, grain), 4, {stone.dark, 0.3},
                random, 1.3);
    }
}

}  // namespace assets
