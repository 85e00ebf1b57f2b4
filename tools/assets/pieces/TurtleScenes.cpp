// Little flip-books of the mascot: waving, weeping, sleeping and hatching.
#include "assets/kit/Kit.h"
#include "assets/pieces/Pieces.h"
#include "assets/props/Turtle.h"

namespace assets::pieces {
namespace {

// Draws four short series of the mascot, with frames all of one size. In addTurtleScenes,
// addSeries runs through a range of frame numbers and passes each to a small function that turns
// it into a mood, an angle, a snore count or an opening. The drawing functions take only those
// values and hold no state between frames.
constexpr int kWidth = 132;
constexpr int kHeight = 112;
constexpr double kScale = 0.7;

void drawSwaying(Canvas& canvas, Mood mood, double angle) {
    const auto swaying = canvas.at({}, angle);
    drawMascot(canvas, {}, kScale, mood);
}

void drawSleeping(Canvas& canvas, int snores) {
    // Each snore swells the body by 1.2%. Frame 1 has no letters; frame 4 has three, at (32, -14),
    // (43, -27) and (54, -40), each larger than the last.
    drawMascot(canvas, {}, kScale * (1 + 0.012 * snores), Mood::Asleep);
    for (int snore = 0; snore < snores; ++snore) {
        drawText(canvas, "z", {32.0 + 11 * snore, -14.0 - 13 * snore},
                 labelStyle(16 + 4 * snore, palette::kBlue.dark));
    }
}

void drawHatching(Canvas& canvas, double opening) {
    const Path egg("M0 -34 C17 -34 28 -8 28 10 C28 42 -28 42 -28 10 C-28 -8 -17 -34 0 -34 Z");
    const Points crack{{-40, 4}, {-20, 8}, {-12, 1}, {-3, 9}, {6, 1}, {15, 9}, {22, 2}, {40, 6}};
    const auto drawHalf = [&](double edge) {
        // The crack is closed off far below or above the egg, so 50 keeps the lower half and -50
        // the upper.
        const auto half = canvas.clip(polyline(crack).lineTo({40, edge}).lineTo({-40, edge}));
        solid(canvas, egg, {kWhite, 0xF4DCB0, palette::kCream.dark}, {.bevel = 4});
        const auto within = canvas.clip(egg);
        // Both halves start from the same seed, so their speckles match across the crack.
        Random random(3);
        speckle(canvas, egg.bounds(), 22, {palette::kTurtleSkin.base, 0.7}, random, 3.5);
        canvas.stroke(polyline(crack), palette::kCream.dark, 2.4);
    };
    const auto grounded = canvas.at({0, 14});
    {
        // Drawn before the shell, which therefore hides whatever of the head lies behind it. The
        // inner block ends this placement before the halves are drawn.
        const auto peeping = canvas.at({0, 2 - 17 * opening}, 0, 0.6);
        drawMascotHead(canvas);
    }
    drawHalf(50);
    const auto lifted = canvas.at({3 * opening, -29 * opening}, 0.15 * opening);
    drawHalf(-50);
}

}  // namespace

void addTurtleScenes(Sheet& sheet) {
    const auto addSeries = [&](const char* prefix, int first, int last,
                               const std::function<void(Canvas&, int)>& draw) {
        for (int number = first; number <= last; ++number) {
            sheet.draw(numbered(prefix, number, 3), kWidth, kHeight,
                       [&](Canvas& canvas) { draw(canvas, number); });
        }
    };
    addSeries("tortoise_", 1, 3, [](Canvas& canvas, int number) {
        drawSwaying(canvas, number == 2 ? Mood::Joyful : Mood::Happy, 0.06 * (number - 1));
    });
    addSeries("level_failed_tortoise_", 1, 2,
              [](Canvas& canvas, int number) { drawSwaying(canvas, Mood::Sad, number == 1 ? -0.04 : 0.04); });
    addSeries("sleep_tortoise_", 1, 4, [](Canvas& canvas, int number) { drawSleeping(canvas, number - 1); });
    // The numbers start at 3, and the function tells only 3 from the rest, so a longer series
    // would need more openings.
    addSeries("tortoise_egg_", 3, 4,
              [](Canvas& canvas, int number) { drawHatching(canvas, number == 3 ? 0.35 : 1); });
}

}  // namespace assets::pieces
