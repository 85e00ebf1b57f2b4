/*
 * Draws the gold star and its empty socket from one rounded outline. Both scale by the same
 * kRadius, so equal radii make them fit; a change to corners() or outline() alters both. The gold
 * star is layered: body, facets, inner shadows, then glow and highlight.
 */
#include "assets/props/Star.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Palette.h"
#include "assets/kit/Shapes.h"

namespace assets {
namespace {

constexpr double kRadius = 30;

Points corners() {
    return starPoints(33, 5, 0.55);
}

Path outline() {
    return roundedPolygon(corners(), {0.26, 0.12});
}

void drawFacets(Canvas& canvas) {
    // The facets run to the sharp corners, so they are clipped to the rounded outline.
    const auto clipped = canvas.clip(outline());
    const Points points = corners();
    const auto facet = [&](int index) {
        // A triangle from the centre to two neighbouring corners. The remainder closes the ring:
        // facet 9 joins the last corner to corner 0.
        return polygon({{}, points[index], points[(index + 1) % points.size()]});
    };
    for (const int lit : {1, 7, 9}) canvas.fill(facet(lit), {kWhite, 0.36});
    for (const int shaded : {2, 4, 6}) canvas.fill(facet(shaded), {0xE86A00, 0.28});
}

}  // namespace

void drawGoldStar(Canvas& canvas, Point centre, double radius, double angle) {
    const auto placed = canvas.at(centre, angle, radius / kRadius);
    solid(canvas, outline(), palette::kGold, {.outline = 2.4, .bevel = 0, .shadow = 3});
    drawFacets(canvas);
    canvas.innerShadow(outline(), {0xE06A00, 0.6}, {1.5, {-1, -3}});
    canvas.innerShadow(outline(), {0xFFFDE0, 0.95}, {0.5, {0.8, 1.8}});
    glow(canvas, {-3, -5}, 17, {0xFFFBD0, 0.7});
    canvas.fill(ellipse({-4.5, -15}, 2, 5, 0.45), {kWhite, 0.9});
}

void drawStarSocket(Canvas& canvas, Point centre, double radius, double angle) {
    const auto placed = canvas.at(centre, angle, radius / kRadius);
    outlined(canvas, outline(), 0x5A3018, 0xE9B872, 2.6);
    canvas.innerShadow(outline(), {0x200C04, 0.7}, {3, {1, 5}});
}

}  // namespace assets
