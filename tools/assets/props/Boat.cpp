/*
 * Paints a rowing boat from the water up: shadow, foam, hull, sunken floor, benches and an oar.
 * Hull and floor come from one outline, and all of it is drawn in the boat's own axes, so place,
 * angle and scale are applied just once.
 */
#include "assets/props/Boat.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Shapes.h"
#include "assets/kit/Svg.h"

namespace assets {

void drawBoat(Canvas& canvas, Point centre, double scale, double angle) {
    constexpr Color kTar = 0x66381A;
    const Path hull = svgOutline("scenery#hull");
    const auto placed = canvas.at(centre, angle, scale);
    canvas.softFill(hull, {0x063C80, 0.35}, {3, {5, 12}});
    // The hull painted next hides the inner half, leaving about 5.5 of foam around it.
    canvas.stroke(hull, {kWhite, 0.7}, 11);
    solid(canvas, hull, {0xFF7C64, 0xD83C38, 0x701C20}, {.bevel = 2});

    const Path floor = hull.scaled(0.85, 0.76).moved({-1, 0});
    outlined(canvas, floor, 0xC88A48, 0xFFF4DC, 1.7);
    {
        const auto clipped = canvas.clip(floor);
        for (double y = -12; y <= 12; y += 6) canvas.stroke(line({-50, y}, {50, y}), {kTar, 0.5}, 0.9);
    }
    // Follows the floorboards so that it shades them too, and precedes the benches, which stay
    // bright above it.
    canvas.innerShadow(floor, {0x40200C, 0.7}, {2.5, {2, 3}});

    for (const double x : {-24.0, 10.0})
        solid(canvas, roundedRect({x, -17, 11, 34}, 2), {0xF6CF8C, 0xDCA560, kTar}, {0.9, 1, 2});
    const Path oar = pill({-30, -3, 52, 3.4}) + pill({18, -5.5, 18, 8.5});
    solid(canvas, oar, {0xFFF0C8, 0xE0B070, kTar}, {0.9, 0, 2});
}

}  // namespace assets
