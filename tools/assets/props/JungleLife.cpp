/*
 * Builds plants, animals and a stone idol in layers, from the shadow up to the details. Plants
 * take a random phase and then space their parts evenly round it, so no two need look alike and
 * yet none has a bare side. Parts with two like sides are drawn once for side -1 and once for side
 * 1, with x multiplied by the side or the canvas mirrored. A transparent fruit or blossom colour
 * means that the part is left out.
 */
#include "assets/props/JungleLife.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Shapes.h"
#include "assets/kit/Svg.h"
#include "assets/props/Plants.h"
#include "assets/props/Turtle.h"

namespace assets {
namespace {

void drawClump(Canvas& canvas, Point centre, double radius, const Tones& tones, Random& random) {
    const double phase = random.angle();
    const Path clump = polygon(sample(90, [&](double share) {
        // The absolute sine makes nine round lobes with sharp clefts, between 0.86 and 1 of the
        // radius. It is 0 at both ends of the range, so the outline closes without a step.
        const double lobe = std::abs(std::sin(share * kPi * 9));
        return centre + polar(radius * (0.86 + 0.14 * lobe), phase + share * kTurn);
    }));
    solid(canvas, clump, tones, {.outline = 1.1, .bevel = radius / 6, .shadow = 5, .highlight = 0.22});
    for (int leaf = 0; leaf < 9; ++leaf) {
        // A leaf points away from the centre and reaches at most 0.68 + 0.15 = 0.83 of the radius,
        // so it stays inside the clefts at 0.86.
        const Point place = polar(radius * random.between(0.1, 0.68), random.angle());
        const Color color = place.y < 0 ? Color(lighter(tones.light, 0.3), 0.6) : Color(tones.dark, 0.25);
        canvas.fill(ellipse(centre + place, radius * 0.15, radius * 0.07, place.angle()), color);
    }
}

void drawLotus(Canvas& canvas, Point centre, double radius, Color petals) {
    const Path petal("M0 0 C3 -5 8 -4.5 12 0 C8 4.5 3 5 0 0 Z");
    for (const int tier : {0, 1}) {
        for (int index = 0; index < 7; ++index) {
            // The second ring is turned by half a petal to fill the gaps of the first. Its petals
            // are 12/17 of the radius long, against the full radius below, so both rings show.
            const Path placed =
                petal.placed(centre, (index + tier * 0.5) * kTurn / 7, radius / (12 + 5 * tier));
            outlined(canvas, placed, radial(centre, radius, {kWhite, lighter(petals, 0.4 * tier)}),
                     darker(petals, 0.4), 0.6);
        }
    }
    solid(canvas, circle(centre, radius * 0.2), palette::kGold, {.outline = 0.5, .bevel = 0});
}

void drawToadstool(Canvas& canvas, Point centre, double scale, const Tones& cap) {
    // The lean follows from the position: at x = -4 it is -0.08 radians and at x = 11 it is 0.22,
    // so the pair leans apart.
    const auto placed = canvas.at(centre, centre.x / 50, scale);
    solid(canvas, svgOutline("scenery#toadstool-stem"), palette::kCream, {1, 2, 3});
    const Path dome = svgOutline("scenery#toadstool-cap");
    solid(canvas, dome, cap, {1.1, 2.5, 2});
    canvas.fill(ellipse({-6, -5}, 3, 2.4, -0.6) + ellipse({3, -8}, 2.4, 1.8) + ellipse({8, -1.5}, 2.4, 2) +
                    circle({0, -0.5}, 1.5),
                {kWhite, 0.92});
}

}  // namespace

void drawTree(Canvas& canvas, double radius, const Tones& foliage, Color fruit, Random& random) {
    const auto [light, base, dark] = foliage;
    canvas.softFill(circle({}, radius * 0.9), {0x0C2848, 0.4}, {5, Point(0.11, 0.17) * radius});
    const double phase = random.angle();
    for (const int tier : {0, 1, 2}) {
        // The three tiers get 8, 5 and 1 clumps. The formula gives 0 for the top one, and max()
        // keeps the single clump that closes the crown.
        const int count = std::max(1, 8 - 4 * tier + tier % 2);
        const Tones tones{mix(base, light, 0.25 + 0.37 * tier), mix(mix(dark, base, 0.65), light, 0.2 * tier),
                          dark};
        for (int index = 0; index < count; ++index) {
            // The rings lie at 0.6, 0.3 and 0 of the radius. Adding `tier` as radians keeps the
            // clumps of one ring from lining up with those of the next.
            const Point place = polar(radius * (0.6 - 0.3 * tier), phase + tier + index * kTurn / count);
            drawClump(canvas, place - Point(0.03, 0.06) * radius * tier, radius * random.between(0.33, 0.41),
                      tones, random);
        }
    }
    // The colour is tested in the loop's condition, so a tree without fruit also takes no further
    // numbers from `random`.
    for (int index = 0; fruit.visible() && index < 7; ++index) {
        drawFlower(canvas, polar(radius * random.between(0.3, 0.78), phase + index * kTurn / 7), 7, fruit);
    }
}

void drawBroadleaf(Canvas& canvas, double radius, const Tones& foliage, Random& random) {
    const Path half = svgOutline("scenery#half-broadleaf");
    // Mirroring reverses the direction of the outline and reversed() restores it, so both halves
    // wind the same way and fill alike.
    const Path leaf = half + half.scaled(1, -1).reversed();
    const auto [light, base, dark] = foliage;
    const double phase = random.angle();
    for (const int tier : {0, 1}) {
        const int count = 5 - 2 * tier;
        for (int index = 0; index < count; ++index) {
            // The leaf is modelled 51 px long. The upper three leaves are 0.67 as large as the
            // lower five, which leaves the lower tips in view.
            const double scale = radius / 51 * (1 - 0.33 * tier) * random.between(0.88, 1);
            const auto placed = canvas.at({}, phase + index * kTurn / count + tier * 0.6, scale);
            dropShadow(canvas, leaf, 4);
            outlined(canvas, leaf,
                     linear({8, 0}, {50, 0},
                            {mix(dark, base, 0.6 + 0.4 * tier), mix(base, light, 0.4 + 0.5 * tier)}),
                     dark, 1.1 / scale);
            canvas.fill(half, {light, 0.25});
            canvas.stroke(line({0, 0}, {45, 0}), {lighter(light, 0.4), 0.85}, 1.6);
        }
    }
}

void drawLilyPads(Canvas& canvas, double radius, const Theme& theme, Color blossom, Random& random) {
    const double phase = random.angle();
    const Point largest = polar(radius * 0.3, phase);
    // The largest pad comes last, so it lies over the others and nothing covers its blossom. The
    // two small ones sit roughly opposite, and no pad passes `radius`: the farthest reaches 0.64 +
    // 0.36 = 1.
    const std::pair<Point, double> pads[] = {
        {polar(radius * 0.64, phase + 2.5), 0.36}, {polar(radius * 0.68, phase + 3.8), 0.26}, {largest, 0.6}};
    for (const auto& [centre, share] : pads) {
        const double notch = random.angle();
        const double size = radius * share;
        // A pie shape with inner radius 0, open for 0.44 radians round `notch`. The veins below
        // start from 1 because vein 0 would run through this opening.
        const Path pad = band(centre, 0, size, notch + 0.22, notch + kTurn - 0.22);
        canvas.stroke(circle(centre, size + 3), {theme.foam, 0.45}, 1.4, {size * 2, 7});
        solid(canvas, pad, theme.foliage, {1, 1.6, 3, 0.35});
        for (int vein = 1; vein < 8; ++vein) {
            canvas.stroke(line(centre, centre + polar(size * 0.78, notch + vein * kTurn / 8)),
                          {theme.foliage.dark, 0.25}, 0.9);
        }
    }
    if (blossom.visible()) drawLotus(canvas, largest - Point(1, 2), radius * 0.42, blossom);
}

void drawToadstools(Canvas& canvas, const Tones& cap) {
    drawToadstool(canvas, {-4, -2}, 1, cap);
    drawToadstool(canvas, {11, 8}, 0.58, cap);
}

void drawFrog(Canvas& canvas, const Tones& skin) {
    // Legs go first, so that the body and then the head overlap them.
    for (const int side : {-1, 1}) {
        solid(canvas,
              ellipse(Point(side * 13, 8), 5.5, 8, side * 0.5) + ellipse(Point(side * 15, 15), 5, 2.4), skin,
              {1, 1.5, 3});
    }
    solid(canvas, ellipse({0, 6}, 11, 10), skin, {1.1, 2, 2});
    canvas.fill(ellipse({0, 9}, 6.5, 6), {0xFFF6C8, 0.85});
    solid(canvas, ellipse({0, -4}, 14, 9) + circle({-8, -11}, 5.5) + circle({8, -11}, 5.5), skin,
          {1.1, 2, 1.5});
    for (const int side : {-1, 1}) drawEye(canvas, Point(side * 8, -11), 3.4, {}, skin.dark);
    canvas.stroke(arc({0, -9}, 9, 0.8, kPi - 0.8), skin.dark, 1.2);
}

void drawButterfly(Canvas& canvas, const Tones& wings) {
    const Path wing = svgOutline("scenery#butterfly-wing");
    // Both wings cast one shadow before either is painted. Inside the loop, the second wing's
    // shadow could fall on the first wing.
    canvas.softFill(wing + wing.mirrored(), {palette::kShadow, 0.25}, {1.5, {2, 5}});
    for (const int side : {-1, 1}) {
        const auto mirrored = canvas.stretch(side, 1);
        solid(canvas, wing, wings, {1, 1.5});
        canvas.fill(circle({12, -8}, 2.6) + circle({8, 8}, 1.8), {kWhite, 0.85});
        canvas.stroke(Path("M0 -6 C1 -10 2 -12 4 -14"), wings.dark, 0.9);
    }
    canvas.fill(ellipse({0, 1}, 2, 8), wings.dark);
}

void drawIdol(Canvas& canvas, const Theme& theme, Random& random) {
    const Tones& stone = theme.stone;
    // The head covers the middle of this slab and leaves its ends standing out as ears: at y = 0
    // the head is 23.5 px wide to each side and the slab 30.
    solid(canvas, roundedRect({-30, -12, 60, 24}, 6), stone, {1.4, 3, 5});
    const Path head = roundedPolygon({{-21, -33}, {21, -33}, {26, 33}, {-26, 33}}, 0.2);
    solid(canvas, head, stone, {1.5, 4, 6});
    speckle(canvas, {-20, -28, 40, 58}, 30, {stone.dark, 0.3}, random, 1.4);
    for (const int side : {-1, 1}) {
        hollow(canvas, roundedRect(Box::around(Point(side * 11, -7), 13, 10), 4),
               {stone.dark, stone.dark, stone.dark}, 2);
        solid(canvas, circle(Point(side * 11, -6), 2.6), palette::kGold, {.outline = 0, .bevel = 0});
    }
    solid(canvas, roundedPolygon({{-3, -14}, {3, -14}, {7, 9}, {-7, 9}}, 0.2), stone, {1, 2, 2});
    // The brow goes on after the nose, whose top at y = -14 it covers.
    solid(canvas, roundedRect({-21, -20, 42, 8}, 3), stone, {1, 2, 2});
    canvas.stroke(Path("M-12 18 C-5 23 5 23 12 18"), stone.dark, 3);
    drawBush(canvas, {-15, -31}, 14, theme, random);
    drawFlower(canvas, {-7, -31}, 7);
}

}  // namespace assets
