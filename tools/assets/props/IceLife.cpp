/*
 * Paints the props of an icy shore as stacks of fills, laid from back to front so that later parts
 * cover the seams of earlier ones. The fir and the crystals are modelled at a fixed size and
 * fitted to `radius` by the scope object from Canvas::at(), which has to live until their last
 * part is drawn. Penguin, snowman and seal are ready SVG drawings, while the igloo takes its
 * outlines from SVG and computes its brickwork. Random does no more than tilt the fir and the
 * crystals.
 */
#include "assets/props/IceLife.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Shapes.h"
#include "assets/kit/Svg.h"

namespace assets {
namespace {

void drawGroundShadow(Canvas& canvas, Point centre, double radius) {
    canvas.softFill(ellipse(centre, radius, radius * 0.38), {0x24508C, 0.38}, {radius / 8, {radius / 5, 1}});
}

/// A skirt of boughs from its tip at the origin down to a hem of `lobes` scallops.
Path firTier(double halfWidth, double height, int lobes) {
    Path tier;
    tier.moveTo({}).quadTo({halfWidth * 0.4, height * 0.6}, {halfWidth, height * 0.88});
    for (int lobe = 1; lobe <= lobes; ++lobe) {
        // `place` counts lobes from the right corner, so `across` runs from 1 to -1: with 5 lobes,
        // place 1 gives 0.6. The hem is lowest in the middle and 0.12 of the height higher at both
        // corners, so the side above has to end at 0.88.
        const auto hem = [&](double place, double sag) {
            const double across = 1 - 2 * place / lobes;
            return Point(across * halfWidth, height * (1 - 0.12 * across * across + sag));
        };
        tier.quadTo(hem(lobe - 0.5, 0.24), hem(lobe, 0));
    }
    return tier.quadTo({-halfWidth * 0.4, height * 0.6}, {}).close();
}

}  // namespace

void drawFloe(Canvas& canvas, const Path& top, const Theme& theme, double thickness) {
    const Path foot = top.moved({0, thickness});
    // Both strokes are centred on the foot's edge and the ice drawn next hides their inner halves,
    // so 1.1 of `thickness` shows as wash and 0.4 as foam.
    canvas.stroke(foot, {theme.lagoon, 0.5}, thickness * 2.2);
    canvas.stroke(foot, {theme.foam, 0.9}, thickness * 0.8);
    outlined(canvas, foot, 0x58A8E0, 0x2C6CB4, 1);
    canvas.fill(top.moved({0, thickness * 0.55}), 0x8CD0F4);
    outlined(canvas, top, theme.sand.light, 0x7CB4E4, 1);
}

void drawFir(Canvas& canvas, double radius, const Theme& theme, Random& random) {
    constexpr int kTiers = 4;
    const auto scaled = canvas.at({}, random.spread(0.05), radius / 50);
    drawGroundShadow(canvas, {2, 40}, 36);
    solid(canvas, roundedRect({-5, 30, 10, 18}, 3), palette::kWood, {1.2, 2});
    // From the lowest tier up, so that a hem covers the tip below it. Integer division gives 5, 5,
    // 4 and 4 scallops, and the snow one fewer.
    for (int tier = 0; tier < kTiers; ++tier) {
        const double halfWidth = 42 - 8 * tier;
        const double height = 46 - 5.5 * tier;
        const auto placed = canvas.at({0, -12.0 - 12.5 * tier});
        solid(canvas, firTier(halfWidth, height, 5 - tier / 2), theme.foliage, {1.3, 3, 3, 0.15});
        solid(canvas, firTier(halfWidth * 0.7, height * 0.72, 4 - tier / 2), kSnow, {0.7, 2.4, 1.5});
    }
}

void drawCrystals(Canvas& canvas, double radius, const Tones& crystal, Random& random) {
    const Path prism("M-4 0 L-7 -24 L0 -35 L7 -24 L4 0 Z");
    const Path litFacet("M-4 0 L-7 -24 L0 -35 L-1 -23 L-.5 0 Z");
    const auto placed = canvas.at({0, radius * 0.65}, 0, radius / 22);
    drawGroundShadow(canvas, {}, 17);
    for (const auto& [lean, size] :
         {std::pair{-0.5, 0.78}, {0.55, 0.72}, {0.0, 1.0}, {-1.05, 0.48}, {1.0, 0.45}}) {
        const auto leaning = canvas.at({lean * 5, 0}, lean + random.spread(0.12), size);
        // Dividing by `size` undoes the scaling of the outline, so short crystals get as strong an
        // edge as the tall one.
        outlined(canvas, prism, vertical(-35, 0, {crystal.light, crystal.base}), crystal.dark, 1 / size);
        canvas.fill(litFacet, {kWhite, 0.45});
        canvas.stroke(line({-1, -23}, {7, -24}), {kWhite, 0.6}, 0.8);
    }
    sparkle(canvas, {-3, -29}, 6);
}

void drawPenguin(Canvas& canvas) {
    drawSvg(canvas, "wildlife#penguin");
}

void drawSnowman(Canvas& canvas) {
    drawSvg(canvas, "wildlife#snowman");
}

void drawSeal(Canvas& canvas) {
    drawSvg(canvas, "wildlife#seal");
}

void drawIgloo(Canvas& canvas) {
    drawGroundShadow(canvas, {0, 22}, 44);
    const Path dome = svgOutline("scenery#igloo");
    solid(canvas, dome, {kWhite, 0xB8DCF4, 0x4878B4}, {1.4, 6});
    {
        const auto clipped = canvas.clip(dome);
        for (int course = 0; course < 4; ++course) {
            const double level = 14 - 13.0 * course;
            const auto onCourse = [level](double x) { return Point(x, level + 12 - x * x / 160); };
            Path joints = polyline(sample(20, [&](double share) { return onCourse(90 * share - 45); }));
            // Odd courses start 9 px later, which is half a block. A joint rises 13 px, the
            // spacing of the courses, so it ends on the line above.
            for (double x = -36 + 9.0 * (course % 2); x < 40; x += 18) {
                joints += line(onCourse(x), onCourse(x * 0.88) - Point(0, 13));
            }
            canvas.stroke(joints.moved({0.6, 1}), {kWhite, 0.8}, 1.1);
            canvas.stroke(joints, {0x4878B4, 0.45}, 1.1);
        }
    }
    solid(canvas, svgOutline("scenery#igloo-porch"), {kWhite, 0xC8E4F8, 0x4878B4}, {1.2, 3, 2});
    outlined(canvas, svgOutline("scenery#igloo-door"), vertical(12, 36, {0x1C2C5C, 0x8C5C48, 0xFFC060}),
             0x4878B4, 0.8);
}

}  // namespace assets
