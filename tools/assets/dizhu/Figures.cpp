/*
 * Puts together the landlord and the farmer, and separately draws beans, single or in a heap. Both
 * figures are stacked from back to front: legs, arms, clothes over the shoulders, then head and
 * hat, with the landlord's tail behind them all. The mood is passed on to the arms and the head,
 * and also picks the landlord's tail. Body parts share one set of coordinates, with the ground at
 * kGround, so moving one means checking its neighbours.
 */
#include "assets/dizhu/Figures.h"

#include "assets/dizhu/Animals.h"
#include "assets/dizhu/Costumes.h"
#include "assets/kit/Kit.h"

namespace assets::dizhu {
namespace {

constexpr Relief kLimb{1.6, 3, 2};
constexpr double kGround = 112;

// The clothes are both filled with this outline and clipped to it, so their trimmings follow any
// change made here.
Path torso() {
    return Path("M-30 -8 C-52 16 -58 60 -46 88 Q0 104 46 88 C58 60 52 16 30 -8 Z");
}

void drawLegs(Canvas& canvas, const Tones& trousers, const Tones& feet) {
    canvas.softFill(ellipse({0, kGround}, 72, 10), {palette::kShadow, 0.35}, {3});
    onBothSides(canvas, [&] {
        solid(canvas, roundedRect({7, 72, 33, 32}, 9), trousers, kLimb);
        solid(canvas, Path("M7 112 C3 94 42 90 48 108 Q48 114 40 114 H12 Z"), feet, kLimb);
    });
}

void drawArms(Canvas& canvas, Mood mood, const Tones& sleeve, const Tones& cuff, const Tones& paw) {
    for (const double side : {1.0, -1.0}) {
        // Joy raises both arms and happiness the one on the picture's right; a sad figure raises
        // none.
        const bool raised = mood == Mood::Joyful || (mood == Mood::Happy && side > 0);
        const auto mirrored = canvas.stretch(side, 1);
        // The arm is drawn lying along x and turned about the shoulder. Raised it points about 34
        // degrees up, at rest about 46 down, and in sadness 62 down. The mirroring comes first, so
        // one angle serves both sides.
        const auto shoulder = canvas.at({33, 16}, raised ? -0.6 : mood == Mood::Sad ? 1.08 : 0.8);
        solid(canvas, circle({52, 0}, 12.5), paw, kLimb);
        canvas.stroke(Path("M57 -4 H63 M57 4 H63"), paw.dark, 1.2);
        solid(canvas, Path("M0 -12 L42 -15 V15 L0 12 C-12 10 -12 -10 0 -12 Z"), sleeve, kLimb);
        // The cuff spans x = 36 to 46 and covers the joint at 42, where the sleeve ends over the
        // paw.
        solid(canvas, roundedRect({36, -16.5, 10, 33}, 4), cuff, {1.4, 2});
    }
}

void drawRainCloud(Canvas& canvas) {
    const auto placed = canvas.at({62, -136});
    for (const Point drop : {Point(-18, 20), Point(0, 28), Point(16, 19), Point(26, 34), Point(12, 44)}) {
        solid(canvas, Path("M0 -5 C5 2 3.5 5 0 5 C-3.5 5 -5 2 0 -5 Z").moved(drop), palette::kBlue, {0.8, 1});
    }
    solid(canvas, pill({-36, -8, 72, 20}) + circle({-12, -9}, 14) + circle({10, -11}, 17), palette::kGrey,
          {1.5, 3});
}

void drawHead(Canvas& canvas, Mood mood, Head head, void (*hat)(Canvas&)) {
    // The cloud is drawn before the canvas is placed for the head, so it is neither tilted nor
    // enlarged with it.
    if (mood == Mood::Sad) drawRainCloud(canvas);
    const auto placed =
        canvas.at({0, mood == Mood::Sad ? -36.0 : -42.0}, mood == Mood::Sad ? -0.1 : 0.05, 1.25);
    head(canvas, mood);
    // This turn adds to that of the head: a sad figure's hat ends up at -0.1 - 0.2 = -0.3, as if
    // it were slipping.
    const auto askew = canvas.at({}, mood == Mood::Sad ? -0.2 : 0);
    hat(canvas);
}

void drawRobe(Canvas& canvas) {
    solid(canvas, torso(), palette::kRed, {1.6, 5, 2});
    {
        // Hem, front band and sash are drawn out to x = 60 or past the torso's ends, and the clip
        // fits them to the body. The clasp comes after the block, so it lies whole over the sash.
        const auto clipped = canvas.clip(torso());
        for (const Point coin : {Point(-27, 36), Point(27, 36), Point(-32, 78), Point(32, 78)}) {
            // Circle and square are stroked as one path, which gives a coin with a square hole.
            canvas.stroke(circle(coin, 7.5) + rectangle(Box::around(coin, 5, 5)), {0xFFD870, 0.7}, 1.3);
        }
        solid(canvas, rectangle({-5, -10, 10, 110}) + Path("M-60 82 Q0 100 60 82 V104 H-60 Z"),
              palette::kGold, {1, 1.5});
        solid(canvas, Path("M-60 49 Q0 59 60 49 V62 Q0 72 -60 62 Z"), palette::kViolet, {1.2, 2, 1.5});
    }
    solid(canvas, circle({0, 60}, 11), palette::kGold, {1.3, 2, 1.5});
    solid(canvas, circle({0, 60}, 6), palette::kGreen, {1, 1.5, 0, 0.9});
}

void drawDungarees(Canvas& canvas) {
    solid(canvas, torso(), palette::kCream, {1.6, 5, 2});
    {
        const auto clipped = canvas.clip(torso());
        solid(
            canvas,
            Path("M-30 -10 H-19 L-17 28 H17 L19 -10 H30 L29 46 Q36 58 60 56 V110 H-60 V56 Q-36 58 -29 46 Z"),
            palette::kBlue, {1.3, 3, 1});
    }
    const Path pocket("M-14 46 H14 V58 Q0 72 -14 58 Z");
    solid(canvas, pocket, palette::kBlue, {1, 1.5});
    // The seam is the pocket's outline shrunk to 0.76. It is first moved so that (0, 55) becomes
    // the origin, as scaling where it stands would shift it upwards; the top corners go from x =
    // 14 to about 10.6.
    canvas.stroke(pocket.moved({0, -55}).placed({0, 55}, 0, 0.76), {kWhite, 0.8}, 0.8, {2, 2});
    solid(canvas, roundedRect({-7, -6, 14, 12}, 2).placed({31, 77}, -0.25), palette::kOrange, {1, 1});
    onBothSides(canvas, [&] { solid(canvas, circle({22, 33}, 3.8), palette::kGold, {1, 1}); });
}

}  // namespace

void drawLandlord(Canvas& canvas, Mood mood) {
    // A sad tail droops to the ground, while in other moods it curls up to y = 54.
    const Path tail = mood == Mood::Sad ? Path("M-40 84 C-60 108 -76 106 -92 104")
                                        : Path("M-40 84 C-80 104 -102 84 -94 54");
    // The wide dark stroke under the narrower one leaves an outline of 1.5 px, and the thin light
    // one, moved up 2 px, rounds the tail.
    canvas.stroke(tail, kTigerFur.dark, 15);
    canvas.stroke(tail, kTigerFur.base, 12);
    canvas.stroke(tail.moved({0, -2}), {kTigerFur.light, 0.7}, 4);
    drawLegs(canvas, palette::kViolet, kBlackFur);
    drawArms(canvas, mood, palette::kRed, palette::kGold, kTigerFur);
    drawRobe(canvas);
    drawHead(canvas, mood, drawTigerHead, drawCrown);
}

void drawFarmer(Canvas& canvas, Mood mood) {
    drawLegs(canvas, palette::kBlue, kBlackFur);
    drawArms(canvas, mood, palette::kCream, palette::kGreen, kBlackFur);
    drawDungarees(canvas);
    drawHead(canvas, mood, drawPandaHead, drawStrawHat);
}

void drawBean(Canvas& canvas, Point centre, double radius, double angle) {
    // The path is 20 px from centre to either end, so dividing by 20 makes `radius` half the
    // bean's length.
    const auto placed = canvas.at(centre, angle, radius / 20);
    solid(canvas, Path("M-20 0 C-20 -14 -9 -15 -3 -11 Q0 -9 3 -11 C9 -15 20 -14 20 0 C20 18 -20 18 -20 0 Z"),
          palette::kGold, {1.6, 3, 1.5, 0.7});
    glint(canvas, {-10, -5}, 4);
}

void drawBeanHeap(Canvas& canvas, Point foot, double beanRadius, int rows) {
    // The fixed seed makes the scatter repeat from one call to the next.
    Random random(5);
    // Rows go from a single bean at the top down to `rows` beans at the foot, so lower ones lie
    // over those behind. With no rows nothing is drawn.
    for (int count = 1; count <= rows; ++count) {
        for (int bean = 0; bean < count; ++bean) {
            // Places are in bean radii. With 3 rows, the second has its beans at x = -0.75 and
            // 0.75 and at y = -0.8, give or take the scatter; the last row lies at the foot.
            const Point place((bean - (count - 1) / 2.0) * 1.5, (count - rows) * 0.8 + random.spread(0.15));
            drawBean(canvas, foot + place * beanRadius, beanRadius, random.spread(0.7));
        }
    }
}

}  // namespace assets::dizhu
