/*
 * Draws panels, boards, slots and ribbons by layering fills, so later calls cover earlier ones and
 * their order matters. drawPanel() stacks a shadow, a plank, parchment and a rope, and returns the
 * area left for content. drawRibbon() works in coordinates centred on the banner and bends its
 * parts and its title along one circle. Random details use fixed or derived seeds, so the same
 * arguments give the same picture.
 */
#include "assets/kit/Panels.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Lettering.h"
#include "assets/kit/Shapes.h"

namespace assets {
namespace {

void drawParchment(Canvas& canvas, const Box& box, double cornerRadius) {
    const Path sheet = roundedRect(box, cornerRadius);
    const Point lit(box.centre().x, box.y + box.height / 3);
    outlined(canvas, sheet,
             radial(lit, std::max(box.width, box.height) * 0.8, {0xFFFCEA, 0xFFF0C8, 0xF4D498}),
             palette::kCream.dark, 2);
    Random random(7);
    // One speck for every 120 square units, so 600 by 400 gets 2000. The smaller box keeps them
    // off the outline.
    speckle(canvas, box.grown(-6), static_cast<int>(box.width * box.height / 120), {0xA86A30, 0.16}, random);
    canvas.innerShadow(sheet, {0x7A4010, 0.5}, {6, {1, 5}});
}

}  // namespace

Box drawPanel(Canvas& canvas, const Box& box, double frameWidth) {
    const double cornerRadius = frameWidth * 1.8;
    canvas.softFill(roundedRect(box, cornerRadius), {0x04041C, 0.55}, {5, {0, 7}});
    drawPlank(canvas, box, cornerRadius, {0xD89C58, 0x9C5C2A, 0x4A240C});
    const Box inside = box.grown(-frameWidth);
    // With the default frame of 26 the corner radii are 46.8 for the board, 33.8 for the rope and
    // 27.3 for the parchment.
    drawParchment(canvas, inside, cornerRadius - frameWidth * 0.75);
    rope(canvas, roundedRect(box.grown(-frameWidth / 2), cornerRadius - frameWidth / 2).flattened(),
         frameWidth * 0.35);
    return inside;
}

void drawPlank(Canvas& canvas, const Box& box, double cornerRadius, const Tones& tones) {
    const Path board = roundedRect(box, cornerRadius);
    // Boards lower than 48 get a thinner bevel: 3 at a height of 36.
    solid(canvas, board, tones, {.outline = 2, .bevel = std::min(4.0, box.height / 12), .highlight = 0.4});
    // Held until the function returns, to keep the grain inside the round corners.
    const auto clipped = canvas.clip(board);
    // Boards that differ in height on the canvas or in width get different grain. The absolute
    // value is needed because converting a negative double to an unsigned integer is undefined.
    Random random(static_cast<std::uint64_t>(std::abs(box.y * 31 + box.width)));
    woodGrain(canvas, box, random);
}

void drawSlot(Canvas& canvas, const Box& box, double cornerRadius) {
    hollow(canvas, roundedRect(box, cornerRadius), {0x74421C, 0x58300F, 0x1C0A00}, 4);
}

void drawRibbon(Canvas& canvas, Point centre, double width, std::string_view title, const Tones& tones) {
    const double half = width / 2;
    // With the first term the ends sink by about half * half / (2 * radius) = 22 at any width.
    // Below a width of 176 the second term wins and the bend is shallower.
    const double radius = std::max(half * half / 44, width);
    // Takes x as a length along the circle and y as a distance below it; (0, 0) stays where it is.
    const auto arch = [radius](Point point) {
        return Point(0, radius) + polar(radius - point.y, point.x / radius - kPi / 2);
    };
    // A negative `reach` runs the edge from right to left, which lets the lower edge continue the
    // upper one in a single loop.
    const auto edge = [&](double y, double reach) {
        return sample(40, [&](double share) { return arch({reach * (2 * share - 1), y}); });
    };
    const auto placed = canvas.at(centre);

    // The tails start 40 inside the band's ends and are drawn first, so the band hides the joint.
    const Path tail = Path("M-40 -16 H58 L38 16 L58 48 H-40 Z").moved({half, 0}).warped(arch);
    const Path fold = Path("M-40 48 L0 36 L-40 24 Z").moved({half, 0}).warped(arch);
    for (const double side : {1.0, -1.0}) {
        const auto mirrored = canvas.stretch(side, 1);
        solid(canvas, tail, {tones.base, mix(tones.base, tones.dark, 0.45), tones.dark},
              {.outline = 2, .shadow = 3, .highlight = 0.3});
        canvas.fill(fold, tones.dark);
    }

    Points outline = edge(-37, half);
    for (const Point point : edge(37, -half)) outline.push_back(point);
    solid(canvas, polygon(outline), tones, {.outline = 2.2, .bevel = 5, .shadow = 5, .highlight = 0.45});
    for (const double y : {-28.0, 28.0})
        canvas.stroke(polyline(edge(y, half - 12)), {0xFFE8B0, 0.85}, 1.8, {7, 7});

    TextStyle style = labelStyle(50, tones.dark);
    // Leaves 25 free at either end.
    style.maxWidth = width - 50;
    drawArchedText(canvas, title, {0, -3}, radius, style);
}

}  // namespace assets
