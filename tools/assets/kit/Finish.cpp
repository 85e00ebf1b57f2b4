/*
 * Builds raised, sunken, glowing and textured looks by stacking fills, strokes and blurred shadows
 * on a canvas. Layers are painted from back to front, so the order of calls in a function is part
 * of its look. Sizes are mostly fractions of one measure, such as a bevel or a radius, so an
 * effect keeps its proportions when scaled. The textures take their randomness from the caller's
 * generator, which they advance.
 */
#include "assets/kit/Finish.h"

#include "assets/kit/Palette.h"
#include "assets/kit/Shapes.h"

namespace assets {
namespace {

/// A gradient across the shape, from the top of the picture to its bottom however the shape is turned.
Paint topToBottom(const Canvas& canvas, const Path& shape, std::vector<Stop> stops) {
    // Turning the shape until `down` points along +y lets its bounds give the extent in that
    // direction. If `down` is (1, 0), the turn is a quarter, and the old x range becomes the y
    // range that places the two ends of the gradient.
    const Point down = canvas.down();
    const Box upright = shape.turned(kPi / 2 - down.angle()).bounds();
    return linear(down * upright.y, down * upright.bottom(), std::move(stops));
}

}  // namespace

void solid(Canvas& canvas, const Path& shape, const Tones& tones, const Relief& relief) {
    const auto [outline, bevel, shadow, highlight] = relief;
    if (shadow > 0)
        canvas.softFill(shape, {palette::kShadow, 0.36}, {shadow * 0.55, {shadow / 2, shadow}, outline});
    // The stroke is centred on the edge and the fill then covers its inner half, so it is drawn at
    // twice the wanted width: 1.5 needs 3.
    if (outline > 0) canvas.stroke(shape, tones.dark, outline * 2);
    canvas.fill(shape, topToBottom(canvas, shape, {tones.light, tones.base}));
    if (bevel <= 0) return;
    // Inner shadows go on after the fill, which would hide them. A bevel of 3 moves the dark one
    // by (-1.35, -3) and the light one by (0.75, 1.65), so they show on opposite edges.
    canvas.innerShadow(shape, {tones.dark, 0.42}, {bevel * 0.6, {-bevel * 0.45, -bevel}});
    canvas.innerShadow(shape, {kWhite, highlight}, {bevel * 0.25, {bevel * 0.25, bevel * 0.55}});
}

void hollow(Canvas& canvas, const Path& shape, const Tones& tones, double depth) {
    canvas.softFill(shape, {kWhite, 0.5}, {0.5, {0, 1.8}, 0.6});
    // The stops are the reverse of those in solid: the darker tone on top makes the shape look
    // sunken.
    canvas.fill(shape, topToBottom(canvas, shape, {tones.base, tones.light}));
    canvas.innerShadow(shape, {tones.dark, 0.65}, {depth * 0.75, {depth / 4, depth}});
}

void dropShadow(Canvas& canvas, const Path& shape, double distance, double opacity) {
    canvas.softFill(shape, {palette::kShadow, opacity}, {distance * 0.55, {distance / 2, distance}});
}

void outlined(Canvas& canvas, const Path& shape, const Paint& fill, Color outline, double width) {
    // The fill must come second to hide the inner half of the doubled stroke; a translucent fill
    // lets that half show through.
    canvas.stroke(shape, outline, width * 2);
    canvas.fill(shape, fill);
}

void gloss(Canvas& canvas, const Path& shape, double opacity) {
    canvas.fill(shape, topToBottom(canvas, shape, {{kWhite, opacity}, {kWhite, opacity * 0.08}}));
}

void glint(Canvas& canvas, Point centre, double radius, double opacity) {
    canvas.fill(ellipse(centre, radius, radius / 2, -0.7), {kWhite, opacity});
    canvas.fill(circle(centre + Point(-1.05, 1.3) * radius, radius / 4), {kWhite, opacity * 0.9});
}

void glow(Canvas& canvas, Point centre, double radius, Color color) {
    // The stops make the light fall faster than a straight fade: 40% is left at 0.45 of the radius
    // instead of 55%, and 11% at 0.75 instead of 25%.
    canvas.fill(circle(centre, radius), radial(centre, radius,
                                               {color,
                                                {0.45, Color(color, color.alpha * 0.4)},
                                                {0.75, Color(color, color.alpha * 0.11)},
                                                Color(color, 0)}));
}

void sparkle(Canvas& canvas, Point centre, double radius, Color color) {
    glow(canvas, centre, radius * 1.3, {color, color.alpha * 0.55});
    canvas.fill(roundedPolygon(starPoints(radius, 4, 0.16), {0.03, 0.45}).moved(centre), color);
}

void sunburst(Canvas& canvas, Point centre, double radius, int rays, Color color) {
    Path wedges;
    for (int ray = 0; ray < rays; ++ray) {
        // A ray fills half of its share of the turn. With 12 rays a share is 30 degrees, so ray 0
        // runs from -7.5 to 7.5 degrees and a gap of 15 follows.
        wedges += band(centre, 0, radius, (ray - 0.25) * kTurn / rays, (ray + 0.25) * kTurn / rays);
    }
    canvas.fill(wedges, radial(centre, radius, {{0.15, color}, Color(color, 0)}));
}

void vignette(Canvas& canvas, const Box& box, Color color) {
    // A corner lies at 0.5 of the diagonal, or 0.86 of this reach, so it gets about 69% of the
    // colour's opacity.
    const double reach = std::hypot(box.width, box.height) * 0.58;
    canvas.fill(rectangle(box), radial(box.centre(), reach, {{0.55, Color(color, 0)}, color}));
}

void speckle(Canvas& canvas, const Box& box, int count, Color color, Random& random, double radius) {
    for (int grain = 0; grain < count; ++grain) {
        // Place, size and opacity are drawn in separate statements, which fixes their order;
        // moving one changes the whole pattern.
        const Point centre = random.inside(box);
        const Path dot = circle(centre, radius * random.between(0.35, 1));
        canvas.fill(dot, {color, color.alpha * random.between(0.3, 1)});
    }
}

void woodGrain(Canvas& canvas, const Box& box, Random& random, double strength) {
    constexpr double kAreaPerLine = 600;
    // Starting up to 40 px left of the box lets fibres run in across its left edge. A 200 by 100
    // box gives 240 * 100 / 600 = 40 fibres.
    const Box starts(box.x - 40, box.y, box.width + 40, box.height);
    for (int index = 0; index < starts.width * starts.height / kAreaPerLine; ++index) {
        const Point from = random.inside(starts);
        const double length = random.between(30, 130);
        const Point firstBend(length / 3, random.spread(3));
        const Point secondBend(length * 0.6, random.spread(3));
        const Path fibre = Path().moveTo({}).curveTo(firstBend, secondBend, {length, 0}).moved(from);
        const double opacity = strength * random.between(0.4, 1);
        canvas.stroke(fibre, {0x5A2C0C, opacity}, random.between(0.7, 1.6));
        canvas.stroke(fibre.moved({0, 1.4}), {0xFFE0A8, strength * 0.6}, 0.8);
    }
}

void rope(Canvas& canvas, const Points& line, double width) {
    canvas.softStroke(polyline(line), {0x2A1408, 0.5}, width, {width / 4.5, {width / 9, width / 3}});
    // The step equals half the length of a strand, so neighbours overlap and leave no gaps. At
    // width 9 the strands are about 13 long and 6.5 apart.
    const Points twists = resampled(line, width * 0.72);
    const Path strand = ellipse({}, width * 0.72, width * 0.34);
    const Paint hemp = vertical(-width * 0.34, width * 0.34, {0xFFF2C8, 0xD6A45C});
    for (std::size_t index = 0; index < twists.size(); ++index) {
        const auto placed = canvas.at(twists[index], headingAt(twists, index) - 0.85);
        outlined(canvas, strand, hemp, 0x7A4A20, 0.9);
    }
}

}  // namespace assets
