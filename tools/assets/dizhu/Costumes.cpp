/*
 * Paints hats, a flower and eyewear in the coordinates of a head at the origin. A costume
 * therefore goes on after the head and under the same placement, or it would be covered or miss
 * its mark. Within each one the parts run from back to front, and bands, beads and brims hide the
 * joints beneath them. Nothing here depends on the mood; whoever wants a hat askew turns the
 * canvas first.
 */
#include "assets/dizhu/Costumes.h"

#include "assets/dizhu/Animals.h"
#include "assets/props/Props.h"

namespace assets::dizhu {
namespace {

constexpr Relief kCloth{1.5, 2.5, 2};

// The bevel follows the radius, so small beads stay round: 2 px at a radius of 6, under 0.9 px at
// 2.6.
void drawBead(Canvas& canvas, Point centre, double radius, const Tones& tones) {
    solid(canvas, circle(centre, radius), tones, {.outline = 1, .bevel = radius / 3, .highlight = 0.8});
}

}  // namespace

void drawCrown(Canvas& canvas) {
    solid(
        canvas,
        roundedPolygon({{-26, -32}, {-33, -63}, {-14, -49}, {0, -70}, {14, -49}, {33, -63}, {26, -32}}, 0.08),
        palette::kGold, {1.5, 2.5, 2, 0.8});
    // The band is laid over the crown's straight lower edge and bends it round the head.
    solid(canvas, Path("M-28 -38 Q0 -43 28 -38 L27 -29 Q0 -34 -27 -29 Z"), palette::kGold,
          {1.3, 1.5, 1, 0.8});
    for (const Point tip : {Point(-32, -63), Point(0, -70), Point(32, -63)}) {
        drawBead(canvas, tip, 4.2, palette::kGold);
    }
    drawBead(canvas, {0, -50}, 5, palette::kRed);
    onBothSides(canvas, [&] { drawBead(canvas, {20, -45}, 2.6, palette::kBlue); });
}

void drawStrawHat(Canvas& canvas) {
    constexpr Tones kStraw{0xFFF0A8, 0xE8B850, 0x84501C};
    const auto tilted = canvas.at({0, -2}, -0.08);
    const Path cone("M-3 -66 Q0 -68 3 -66 Q32 -42 66 -26 Q0 -12 -66 -26 Q-32 -42 -3 -66 Z");
    solid(canvas, cone, kStraw, {1.5, 2.5, 3});
    // The clip holds to the end of the function, so it trims the ribbon as well as the straws.
    const auto clipped = canvas.clip(cone);
    // Thirteen straws fan out from just above the peak, to x = -66 up to 66 in steps of 11. They
    // end below the brim and rely on the clip to cut them off.
    for (int straw = -6; straw <= 6; ++straw) {
        canvas.stroke(line({0, -68}, {straw * 11.0, -18}), {kStraw.dark, 0.28}, 0.8);
    }
    canvas.stroke(Path("M-60 -32 Q0 -18 60 -32"), {kStraw.dark, 0.35}, 0.8);
    // At this height the cone is about 27 px wide to either side, so ends at 30 make the ribbon
    // reach the edge.
    canvas.stroke(Path("M-30 -48 Q0 -38 30 -48"), palette::kRed.base, 4.5);
}

void drawJesterCap(Canvas& canvas) {
    // The middle horn comes first, so that the two at the sides overlap its foot.
    solid(canvas, Path("M-16 -30 Q-16 -62 4 -82 Q10 -56 18 -30 Z"), palette::kOrange, kCloth);
    const Path horn("M0 -30 C6 -62 44 -74 60 -40 C48 -48 40 -42 38 -22 Z");
    solid(canvas, horn, palette::kViolet, kCloth);
    // The horns differ in colour, so the path is mirrored by hand instead of using onBothSides().
    solid(canvas, horn.mirrored(), palette::kPink, kCloth);
    solid(canvas, Path("M-38 -29 Q0 -46 38 -29 L41 -19 Q0 -35 -41 -19 Z"), palette::kGold, kCloth);
    for (const Point tip : {Point(-60, -37), Point(4, -82), Point(60, -37)}) {
        drawBead(canvas, tip, 6, palette::kGold);
    }
}

void drawSailorCap(Canvas& canvas) {
    const auto tilted = canvas.at({}, 0.1);
    solid(canvas, Path("M-32 -30 C-56 -48 -24 -60 0 -60 C24 -60 56 -48 32 -30 Z"), kWhiteFur, kCloth);
    solid(canvas, Path("M-34 -35 Q0 -44 34 -35 L34 -25 Q0 -14 -34 -25 Z"), palette::kNight, kCloth);
    canvas.stroke(Path("M-32 -28 Q0 -35 32 -28"), palette::kGold.light, 2);
    solid(canvas, star({0, -47}, 8), palette::kGold, {1, 1});
}

void drawTopHat(Canvas& canvas) {
    const auto tilted = canvas.at({0, 2}, -0.16);
    solid(canvas, ellipse({0, -35}, 34, 7), kBlackFur, kCloth);
    solid(canvas, Path("M-20 -37 L-23 -62 Q0 -69 23 -62 L20 -37 Q0 -31 -20 -37 Z"), kBlackFur, kCloth);
    // The lower edge repeats that of the hat above, so the ribbon follows its curve. Change the
    // two together.
    canvas.fill(Path("M-20 -37 L-21 -45 Q0 -39 21 -45 L20 -37 Q0 -31 -20 -37 Z"), palette::kRed.base);
}

void drawBandana(Canvas& canvas) {
    // The ends of the knot are drawn before the cloth, which hides where they join it.
    solid(canvas, ellipse({52, -26}, 11, 5, -0.7) + ellipse({54, -13}, 11, 5, 0.5), palette::kRed, kCloth);
    const Path cloth("M-45 -12 C-42 -52 42 -52 45 -14 Q0 -28 -45 -12 Z");
    solid(canvas, cloth, palette::kRed, kCloth);
    for (const Point dot :
         {Point(-28, -25), Point(-12, -34), Point(2, -27), Point(16, -35), Point(30, -25)}) {
        canvas.fill(circle(dot, 2.8), kWhite);
    }
}

void drawBobbleHat(Canvas& canvas) {
    solid(canvas, Path("M-38 -24 C-34 -62 34 -62 38 -24 Z"), palette::kPink, kCloth);
    solid(canvas, Path("M-40 -29 Q0 -42 40 -29 L43 -17 Q0 -30 -43 -17 Z"), kWhiteFur, kCloth);
    solid(canvas, star({0, -56}, 10, 9, 0.8, 0.5), kWhiteFur, kCloth);
}

void drawBlossom(Canvas& canvas) {
    drawFlower(canvas, {-27, -29}, 16);
}

void drawSunglasses(Canvas& canvas) {
    // One line serves as both arms and the bridge. The lenses cover x = 4 to 34 on either side,
    // which leaves 8 px of it in the middle as the bridge.
    canvas.stroke(Path("M-46 -8 L-30 -6 H30 L46 -8"), kBlackFur.dark, 3);
    for (const double x : {-19.0, 19.0}) {
        const Path lens = Path("M-15 -10 H15 C16 18 -16 18 -15 -10 Z").moved({x, 0});
        outlined(canvas, lens, vertical(-10, 12, {0x241848, 0xC83C98}), kBlackFur.dark, 1.8);
        // The streak is placed from the lens's centre and not mirrored, so the light falls from
        // the same side on both lenses.
        canvas.stroke(line({x - 9, 2}, {x - 2, -6}), {kWhite, 0.7}, 2.2);
    }
}

void drawSpectacles(Canvas& canvas) {
    const Path frame = circle({-20, 1}, 16) + circle({20, 1}, 16) + Path("M-4 -2 Q0 -6 4 -2");
    // The second, thinner stroke of the same path leaves (3.8 - 2) / 2 = 0.9 px of dark gold at
    // each edge.
    canvas.stroke(frame, palette::kGold.dark, 3.8);
    canvas.stroke(frame, palette::kGold.light, 2);
}

}  // namespace assets::dizhu
