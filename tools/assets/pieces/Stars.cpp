// The star that waits on the field to be shot, and what is left of one that waited too long.
#include "assets/kit/Kit.h"
#include "assets/pieces/Pieces.h"
#include "assets/props/Star.h"

namespace assets::pieces {
namespace {

// Draws the frames of a twinkling gold star and one picture of a broken stone star. Each row of
// kTwinkles tilts the star and sets its halo and glint for one frame, while drawBroken builds its
// star from two clipped halves. All of them are added with the same box, kStarBox.
constexpr double kRadius = 25;
constexpr Box kStarBox = centred(64, 64);

struct Twinkle {
    double angle;
    double halo;
    Point glintAt;
    double glintRadius;
};

/// The first is also the star at rest in its socket.
constexpr Twinkle kTwinkles[] = {
    {0, 0.25, {-9, -11}, 3},
    {0.07, 0.5, {-15, -12}, 10},
    {0, 0.65, {3, -24}, 13},
    {-0.07, 0.5, {21, -7}, 9},
};

void drawTwinkling(Canvas& canvas, const Twinkle& twinkle) {
    // The innermost opacity is one and a half times halo, so halo must stay within two thirds; the
    // largest, 0.65, gives 0.975.
    canvas.fill(circle({}, 44), radial({}, 44,
                                       {{0.3, Color(kWhite, twinkle.halo * 1.5)},
                                        {0.6, Color(0xFFF080, twinkle.halo)},
                                        {0xFFD840, 0.0}}));
    drawGoldStar(canvas, {}, kRadius, twinkle.angle);
    sparkle(canvas, twinkle.glintAt, twinkle.glintRadius);
}

void drawBroken(Canvas& canvas) {
    const Points crack{{5, -40}, {3, -14}, {-4, -6}, {4, 2}, {-3, 9}, {0, 40}};
    const Path whole = star({}, kRadius * 1.08, 5, 0.55, 0.26);
    for (const double side : {-1.0, 1.0}) {
        const auto apart = canvas.at({2.2 * side, 0}, 0.1 * side);
        // The crack closed off along one side forms the clip for that half. It is made after the
        // shift and tilt, so it moves with its piece and opens the gap.
        const auto half = canvas.clip(polyline(crack).lineTo({40 * side, 40}).lineTo({40 * side, -40}));
        solid(canvas, whole, palette::kStone, {.outline = 2, .bevel = 3});
        // Clipping to the star only now keeps the crack lines on the stone without trimming the
        // outline already drawn.
        const auto within = canvas.clip(whole);
        canvas.stroke(polyline(crack), palette::kStone.dark, 3);
        canvas.stroke(Path("M20 -6 L13 -3 L11 2").scaled(side, 1), {palette::kStone.dark, 0.5}, 1.1);
    }
}

}  // namespace

void addStars(Sheet& sheet) {
    for (int number = 1; const Twinkle& twinkle : kTwinkles) {
        sheet.draw(numbered("star_", number++, 3), kStarBox, centred(90, 90),
                   [&](Canvas& canvas) { drawTwinkling(canvas, twinkle); });
    }
    sheet.draw("star_broken.png", kStarBox, centred(72, 72), drawBroken);
}

}  // namespace assets::pieces
