/*
 * Builds coastlines from landmarks and paints the land they enclose. coastThrough() comes first,
 * since the other steps shift its evenly spaced, clockwise points outward or inward to get surf,
 * waterline and dry sand. drawIsland() then paints from the water inward, each layer covering the
 * middle of the one before. Sand and grass scatter their details over a bounding box, limited to
 * what is visible, and trim them to the shape.
 */
#include "assets/props/Shore.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Shapes.h"

namespace assets {
namespace {

// One item per `areaEach` square pixels, rounded down: a box of 400 by 300 gets 120000 / 18000 = 6
// patches of light, and one smaller than `areaEach` gets none.
int countIn(const Box& box, double areaEach) {
    return box.empty() ? 0 : static_cast<int>(box.width * box.height / areaEach);
}

// A negative distance moves the line inland. A full wave is 2 pi times `stride` long, about 195 px
// for 31.
Points wavyOffset(const Points& coast, double distance, double swing, double stride) {
    return offset(coast, [=](double along) { return distance + swing * std::sin(along / stride); });
}

// The two broken lines keep to 37–47 and 23–31 px off the coast, so they don't cross. The foam is
// filled right across the land, so this has to run before the sand is painted.
void drawSurf(Canvas& canvas, const Points& coast, const Theme& theme, Random& random) {
    canvas.stroke(polygon(wavyOffset(coast, 42, 5, 31)), {theme.foam, 0.45}, 2.2, {46, 18, 8, 30, 70, 40});
    canvas.stroke(polygon(wavyOffset(coast, 27, 4, 22)), {theme.foam, 0.8}, 3, {90, 12, 4, 10, 40, 22});
    const Path foam = scalloped(coast, 8, 7, 15);
    canvas.stroke(foam.moved({1, 2}), {theme.sea, 0.3}, 3);
    canvas.fill(foam, theme.foam);
    drawBubbles(canvas, coast, 23, theme, random);
}

void drawWindRipples(Canvas& canvas, Point start, double length, const Theme& theme) {
    for (int row = 0; row < 3; ++row) {
        const Path ripple = polyline(sample(20, [&](double share) {
            // Each row starts 6 px further right and is 6 px shorter, so all three end at the same
            // x: with a length of 40, the last runs from 12 to 40. Using start.x as phase keeps
            // separate groups from waving alike.
            const double along = share * (length - row * 6);
            return start +
                   Point(along + row * 6, row * 8 + 2.6 * std::sin(along / 7 + start.x) - along * 0.18);
        }));
        canvas.stroke(ripple, {theme.sand.dark, 0.11}, 2);
        canvas.stroke(ripple.moved({0, 1.8}), {theme.lip, 0.5}, 1.4);
    }
}

}  // namespace

Path scalloped(const Points& edge, double distance, double depth, double stride) {
    return polygon(offset(edge, [=](double along) {
        // The absolute value turns the wave into bulges that meet in sharp notches; the inner sine
        // shifts its phase to make them uneven in length.
        return distance + depth * std::abs(std::sin(along / stride + std::sin(along / (stride * 3.1))));
    }));
}

void drawBubbles(Canvas& canvas, const Points& coast, double reach, const Theme& theme, Random& random) {
    for (const Point bubble : offset(resampled(coast, 9), [&](double) { return random.between(5, reach); })) {
        const double radius = random.between(1, 3);
        // The two radii differ by 1.4, so every bubble has a foam rim of that width whatever its
        // size.
        canvas.fill(circle(bubble, radius + 1.2), theme.foam);
        canvas.fill(circle(bubble, radius - 0.2), {theme.lagoon, 0.9});
    }
}

Points coastThrough(const Points& landmarks) {
    Points coast = resampled(spline(landmarks, Ends::Closed).flattened(), 3);
    double area = 0;
    for (std::size_t index = 0; index < coast.size(); ++index) {
        const Point next = coast[(index + 1) % coast.size()];
        area += coast[index].x * next.y - next.x * coast[index].y;
    }
    // The sum is twice the signed area, positive for clockwise since y points down: (0, 0), (10,
    // 0), (10, 10) gives 100 and stays. Other lines are reversed, so landmarks may be listed
    // either way round and outward offsets still point to sea.
    if (area < 0) std::ranges::reverse(coast);
    return coast;
}

void drawIsland(Canvas& canvas, const Points& coast, const Theme& theme, Random& random) {
    drawSurf(canvas, coast, theme, random);
    const Path waterline = polygon(wavyOffset(coast, 0, 2.5, 13));
    canvas.fill(waterline, mix(theme.wetSand, theme.sand.base, 0.35));
    canvas.stroke(waterline, {theme.lagoon, 0.35}, 4);
    // Lies 12 to 22 px inland, leaving a band of wet sand between it and the waterline.
    const Path dry = polygon(wavyOffset(coast, -17, 5, 37));
    canvas.stroke(dry, {theme.sand.base, 0.5}, 4);
    drawSand(canvas, dry, theme, random);
}

void drawSand(Canvas& canvas, const Path& shape, const Theme& theme, Random& random) {
    const Box box = shape.bounds().overlap(canvas.visibleBox());
    if (box.empty()) return;
    // Cut out once at the end: clipping thousands of grains to a long outline is slow.
    const auto bounded = canvas.clip(rectangle(
        {std::floor(box.x), std::floor(box.y), std::ceil(box.width) + 1, std::ceil(box.height) + 1}));
    const auto sand = canvas.layer();
    canvas.paint(theme.sand.base);
    glow(canvas, box.centre() - Point(box.width, box.height) / 14, std::max(box.width, box.height) * 0.6,
         theme.sand.light);
    const Color patches[] = {theme.sand.light, theme.lip, theme.sand.base};
    for (int index = countIn(box, 18000); index > 0; --index) {
        const Point centre = random.inside(box);
        const double radius = random.between(40, 110);
        glow(canvas, centre, radius, {random.pick(patches), 0.45});
    }
    for (int index = countIn(box, 10000); index > 0; --index) {
        const Point start = random.inside(box);
        drawWindRipples(canvas, start, random.between(25, 60), theme);
    }
    speckle(canvas, box, countIn(box, 170), {theme.sand.dark, 0.3}, random);
    speckle(canvas, box, countIn(box, 210), {kWhite, 0.6}, random);

    // Erases what lies outside the shape. This must happen within the layer, or the sea and wet
    // sand beneath would be erased too; the locals end in reverse order, so the layer closes after
    // the erasing is done.
    const auto outside = canvas.clipOutside(shape);
    const auto erasing = canvas.blend(Blend::Erase);
    canvas.paint(kWhite);
}

void drawGrass(Canvas& canvas, const Points& landmarks, const Theme& theme, Random& random) {
    const auto [light, base, dark] = theme.foliage;
    const Path lawn = scalloped(coastThrough(landmarks), 0, 5, 6);
    solid(canvas, lawn, {mix(light, base, 0.55), mix(base, dark, 0.18), mix(base, dark, 0.7)},
          {.outline = 1.2, .bevel = 4, .shadow = 3, .highlight = 0.25});
    canvas.innerShadow(lawn, {light, 0.6}, {6, {0, 5}});

    const Box box = lawn.bounds().overlap(canvas.visibleBox());
    Path shaded;
    Path lit;
    // Tufts are scattered over the whole bounding box and gathered into two paths, so that two
    // strokes draw them all. The clip below cuts off those beyond the lawn; it comes after
    // solid(), whose shadow must fall outside.
    for (int index = countIn(box, 190); index > 0; --index) {
        const Point root = random.inside(box);
        (random.chance(0.6) ? shaded : lit) += polyline({root + Point(-2.5, -4), root, root + Point(2, -5)});
    }
    const auto clipped = canvas.clip(lawn);
    canvas.stroke(shaded, {dark, 0.28}, 1.2);
    canvas.stroke(lit, {lighter(light, 0.55), 0.5}, 1.2);
}

}  // namespace assets
