// What plays once over a monster: a burn, a freeze and the puff in which it vanishes.

#include "assets/tdef/Jobs.h"
#include "assets/tdef/Parts.h"

namespace assets::tdef {
namespace {

// Shared by the three animations. Their phases are sevenths, so the last frame is drawn at 6/7 and
// not at 1.
constexpr int kFrames = 7;

/// Quick at first, then slowing toward 1. The first frame has already begun to grow.
double burst(double phase) {
    // Phase 0 gives 1 - 0.88³, about 0.32, and the last frame at 6/7 gives 0.998, so the growth is
    // all but complete when the animation ends.
    return 1 - std::pow(0.88 * (1 - phase), 3);
}

// Full strength up to phase 0.4, then down to zero at 1. The last frame still shows at about 0.14.
double fade(double phase) {
    return 1 - smoothStep(0.4, 1, phase);
}

// The two factors pull against each other: the flame starts 14 px high, peaks near 33 in the fifth
// frame and then sinks a little while it rises and fades.
void drawBurn(Canvas& canvas, double phase) {
    const auto fading = canvas.layer(fade(phase));
    const double height = 44 * burst(phase) * (1 - 0.35 * phase);
    glow(canvas, {0, 4}, 36, {0xFFB030, 0.8 * (1 - phase)});
    for (const double side : {-1.0, 1.0}) {
        // Shifting the phase by 0.3 either way keeps the three flames from flickering in step.
        drawFlame(canvas, {side * 17, 22 - 16 * phase}, height * 0.68, phase + side * 0.3);
        drawBall(canvas, {side * (10 + 18 * phase), -8 - 26 * phase}, 2.2, kLava);
    }
    drawFlame(canvas, {0, 27 - 18 * phase}, height, phase);
}

void drawFreeze(Canvas& canvas, double phase) {
    const auto fading = canvas.layer(0.9 * fade(phase));
    const double grown = burst(phase);
    glow(canvas, {0, 8}, 56 * grown, {0x9CECFF, 0.7});
    canvas.stroke(ellipse({0, 26}, 46 * grown, 17 * grown), {kWhite, 1 - phase}, 3);
    // Drawn from the outside in, so the middle crystal stands in front. The feet follow a curve,
    // from y 29 at the ends to 35 in the middle. The two next to the middle are the tall ones, as
    // -1 % 2 is -1 and counts as true.
    for (const int shard : {-2, 2, -1, 1, 0}) {
        drawCrystal(canvas, {shard * 11.0, 35 - shard * shard * 1.5}, (shard % 2 ? 32 : 23) * grown,
                    shard * 0.36);
    }
    for (int flake = 0; flake < 6; ++flake) {
        // Sparkles alternate between distances of 30 and 46. The term with the bare phase keeps
        // them drifting once the burst has slowed.
        sparkle(canvas, polar((30 + flake % 2 * 16) * grown + 10 * phase, flake * kTurn / 6 + 0.4),
                7 - 4 * phase);
    }
}

void drawVanishing(Canvas& canvas, double phase) {
    constexpr int kPuffs = 7;
    const double grown = burst(phase);
    for (int puff = 0; puff < kPuffs; ++puff) {
        const double angle = puff * kTurn / kPuffs;
        // The sine starts at 0.71, peaks near phase 0.35 and falls to 0.09, so a puff swells
        // briefly and then shrinks away. The remainder of three varies the sizes: 17, 20 and 23.
        const double radius = (17 + puff % 3 * 3) * std::sin(kPi * (0.25 + 0.72 * phase));
        drawPuff(canvas, polar(38 * grown, angle) - Point(0, 10 * phase), radius, fade(phase));
    }
    // The flash fills the first three frames, at 0, 1/7 and 2/7, and covers the middle while the
    // ring of puffs opens.
    if (phase < 0.3) {
        solid(canvas, star({}, 30 + 50 * phase, 8, 0.55, 0.08), {kWhite, 0xFFE040, 0xE8801C}, {1.5, 0});
        glow(canvas, {}, 28, kWhite);
    }
    for (int spark = 0; spark < 5; ++spark) {
        drawGoldStar(canvas, polar(48 * grown + 22 * phase, spark * kTurn / 5 + 0.5), 9 * (1 - phase),
                     3 * phase);
    }
}

}  // namespace

void makeEffects() {
    saveFlipbook({"Anim/fire", kFrames, 80, 80}, drawBurn);
    saveFlipbook({"Anim/ice", kFrames, 160, 160}, drawFreeze);
    saveFlipbook({"Anim/boom", kFrames, 160, 160}, drawVanishing);
}

}  // namespace assets::tdef
