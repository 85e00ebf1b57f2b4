/*
 * Paints things that float or lie about: a parasol with its towel, a lifebuoy, a treasure chest, a
 * campfire, a jellyfish and a ray. Each function draws round the canvas origin, so the caller must
 * set place and size beforehand. They share no state and can be called in any order. Depth comes
 * only from painting order, with what is nearer drawn later.
 */
#include "assets/props/Flotsam.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Palette.h"
#include "assets/kit/Shapes.h"
#include "assets/kit/Svg.h"

namespace assets {

void drawParasol(Canvas& canvas, const Tones& stripes, const Tones& towel) {
    constexpr int kPanels = 10;
    constexpr double kRadius = 36;
    {
        const auto placed = canvas.at({16, 14}, -0.5);
        solid(canvas, roundedRect({-17, -32, 34, 64}, 3), towel, {0.9, 1.5, 1.5});
        // Five stripes, from y = -26 to 22, each 4 wide and 12 from the next.
        for (double y = -26; y < 30; y += 12) canvas.fill(rectangle({-17, y, 34, 4}), {kWhite, 0.75});
    }
    const auto placed = canvas.at({-11, -11});
    const Path canopy = roundedPolygon(starPoints(kRadius, kPanels, 0.92), {0.1, 0.5});
    canvas.softFill(canopy, {palette::kShadow, 0.32}, {2.5, {7, 12}});
    outlined(canvas, canopy, 0xFFFAF0, stripes.dark, 1.2);
    {
        const auto clipped = canvas.clip(canopy);
        // Paints every other panel, so the pale canopy below shows through as the stripes between.
        // Panel 0 starts straight up, and panel 2 spans -18 to 18 degrees.
        for (int panel = 0; panel < kPanels; panel += 2) {
            const double from = panel * kTurn / kPanels - kPi / 2;
            canvas.fill(band({}, 0, kRadius, from, from + kTurn / kPanels),
                        radial({}, kRadius, {stripes.light, stripes.base}));
        }
        // Light from the upper left and shade to the lower right go over all the panels at once,
        // to make them read as one dome.
        canvas.paint(linear({-20, -20}, {26, 26}, {{kWhite, 0.3}, {kWhite, 0.0}, {stripes.dark, 0.3}}));
    }
    solid(canvas, circle({}, 3), palette::kCream, {0.8, 1, 1.5});
}

void drawLifebuoy(Canvas& canvas) {
    canvas.stroke(circle({0, 2}, 24), {kWhite, 0.6}, 2, {34, 9});
    // The inner circle runs the other way round, which makes it a hole in the ring and not a
    // second disc.
    const Path ring = circle({}, 19) + circle({}, 9).reversed();
    solid(canvas, ring, {kWhite, 0xF0ECF0, palette::kRed.dark}, {1.1, 0, 4});
    for (int stripe = 0; stripe < 4; ++stripe) {
        // Four bands a quarter turn, or 1.57 radians, apart. Each covers 0.75, which leaves 0.82
        // of white between them.
        const double from = 0.3 + stripe * kTurn / 4;
        canvas.fill(band({}, 9, 19, from, from + 0.75),
                    vertical(-19, 19, {palette::kRed.light, palette::kRed.base}));
    }
    canvas.innerShadow(ring, {palette::kRed.dark, 0.4}, {1.5, {-1, -2.5}});
    canvas.stroke(arc({}, 15, 3.5, 4.5), {kWhite, 0.8}, 2);
}

void drawTreasureChest(Canvas& canvas, Random& random) {
    solid(canvas, roundedRect({-23, -24, 46, 24}, 8), palette::kWood, {1.3, 2, 4});
    canvas.fill(roundedRect({-19, -20, 38, 20}, 5), vertical(-20, 0, {0x5C1C28, 0xB83848}));
    for (int coin = 0; coin < 26; ++coin) {
        const double across = random.spread(18);
        // Heaps the coins highest in the middle: at 18 from the centre they lie 324 / 60 = 5.4
        // lower. Later coins also sink by 0.3 each and overlap earlier ones, and the front of the
        // chest, drawn next, hides those that reach below its edge.
        solid(canvas, ellipse({across, -9 + across * across / 60 + coin * 0.3}, 4, 3), palette::kGold,
              {0.6, 0.8});
    }
    solid(canvas, roundedRect({-24, 0, 48, 22}, 4), palette::kWood, {1.3, 2.5, 4});
    canvas.stroke(line({-23, 8}, {23, 8}) + line({-23, 15}, {23, 15}), {palette::kWood.dark, 0.4}, 1);
    for (const double left : {-19.0, 13.0})
        solid(canvas, rectangle({left, 0, 6, 22}), palette::kGold, {0.7, 1});
    solid(canvas, roundedRect({-5, 1, 10, 11}, 3), palette::kGold, {0.7, 1});
    canvas.fill(ellipse({0, 6.5}, 1.4, 2.4), palette::kWood.dark);
    sparkle(canvas, {9, -10}, 7);
}

void drawCampfire(Canvas& canvas) {
    glow(canvas, {}, 110, {0xFFB860, 0.6});
    for (const double angle : {0.45, -0.45}) {
        solid(canvas, pill({-22, -4.5, 44, 9}).placed({0, 11}, angle), palette::kWood, {1.1, 2, 3});
    }
    const Path flame = svgOutline("scenery#flame");
    outlined(canvas, flame, vertical(-26, 12, {0xFF5C2C, 0xFFA428}), 0xB83018, 0.8);
    // The same flame at 0.6 of its size and 4 lower makes the bright core.
    canvas.fill(flame.placed({0, 4}, 0, 0.6), vertical(-12, 12, {0xFFD840, 0xFFFCD8}));
}

void drawJellyfish(Canvas& canvas, Color light) {
    glow(canvas, {0, -4}, 44, {light, 0.6});
    for (const double root : {-7.5, -2.5, 2.5, 7.5}) {
        const Points tentacle = sample(14, [root](double share) {
            // The root is part of the phase as well, so the four tentacles do not sway in step.
            // Their tops at y = -4 are covered by the bell.
            return Point(root + 2.4 * std::sin(share * 8 + root), -4 + 24 * share);
        });
        canvas.stroke(polyline(tentacle), vertical(-4, 22, {{lighter(light, 0.6), 0.9}, {light, 0.3}}), 2);
    }
    const Path bell = svgOutline("scenery#jellyfish");
    outlined(canvas, bell, vertical(-19, 0, {{kWhite, 0.9}, {light, 0.8}}), {lighter(light, 0.5), 0.7}, 0.8);
    glint(canvas, {-5, -14}, 3);
}

void drawRay(Canvas& canvas) {
    // Only a dark, blurred shape with no outline, so that the ray seems to swim below the surface.
    canvas.softFill(svgOutline("scenery#ray"), {0x063C80, 0.34}, {1.4});
}

}  // namespace assets
