/*
 * Paints small lights, each a wide glow with a bright body over it.
 */
#include "assets/props/Lantern.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Shapes.h"

namespace assets {

void drawLantern(Canvas& canvas, Point centre, double scale) {
    const auto placed = canvas.at(centre, 0, scale);
    glow(canvas, {0, 6}, 105, {0xFFB050, 0.55});
    canvas.stroke(arc({0, -22}, 7, kPi, kTurn), 0x4A2410, 2.4);
    solid(canvas, roundedRect({-13, -16, 26, 32}, 10), {0xFFFBD0, 0xFFB030, 0x7A3C10}, {1.4, 2, 3});
    canvas.stroke(Path("M-5 -15 Q-9 0 -5 15 M5 -15 Q9 0 5 15"), {0xC87418, 0.5}, 1);
    // This second glow lies over the ribs and washes them out in the middle, as if lit from
    // within. The caps come last and hide the rib ends at y = -15 and 15.
    glow(canvas, {}, 22, {kWhite, 0.85});
    for (const double y : {-21.0, 13.0})
        solid(canvas, roundedRect({-12, y, 24, 7}, 3), {0xB87A38, 0x7A4420, 0x3E1E0A}, {1, 1});
}

void drawFirefly(Canvas& canvas, Point centre, double glowRadius) {
    glow(canvas, centre, glowRadius, {0xD8FF90, 0.55});
    canvas.fill(circle(centre, 1.5), 0xF8FFD8);
}

}  // namespace assets
