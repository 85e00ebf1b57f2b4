#include "assets/runner/Hero.h"

#include "assets/props/Props.h"

namespace assets::runner {
namespace {

constexpr Tones kSkin = palette::kTurtleSkin;
constexpr Tones kFarSkin{kSkin.base, 0x48A040, kSkin.dark};

/// Limbs hang straight down at 0, and swing forward as the angle grows.
struct Pose {
    double nearLeg;
    double farLeg;
    double nearArm;
    double farArm;
    double lift = 0;
    double lean = 0.1;
    double flutter = 0;
    Mood mood = Mood::Happy;
};

void drawLeg(Canvas& canvas, Point hip, double swing, const Tones& skin) {
    const auto placed = canvas.at(hip, -swing);
    solid(canvas, Path("M-12 0 C-12 -14 12 -14 12 0 L10 22 C24 22 27 37 17 37 H-5 C-14 37 -11 24 -12 0 Z"),
          skin, {.outline = 1.8});
    canvas.stroke(Path("M12 31 Q14 33 13 36 M18 29 Q20 32 19 35"), {skin.dark, 0.7}, 1.3);
}

void drawArm(Canvas& canvas, Point shoulder, double swing, const Tones& skin) {
    const auto placed = canvas.at(shoulder, -swing);
    solid(canvas, Path("M-8 0 C-8 -10 8 -10 8 0 C8 12 13 22 20 31 C23 38 14 41 6 37 C-8 30 -11 14 -8 0 Z"),
          skin, {.outline = 1.8, .shadow = 1.5});
    canvas.fill(circle({-1, 14}, 2.6) + circle({3, 24}, 2.2) + circle({10, 31}, 1.7), {0x2E8C48, 0.48});
}

void drawTrunk(Canvas& canvas) {
    {
        const auto back = canvas.at({-21, 29}, 0.12);
        drawCarapace(canvas, 37, 44);
    }
    solid(canvas, ellipse({5, 35}, 27, 37), kSkin, {.outline = 1.8, .shadow = 2});
    const Path belly = ellipse({14, 37}, 19, 31, 0.04);
    solid(canvas, belly, {0xFFF8C8, 0xF4CC70, 0x8A5A1C}, {.outline = 1.4});
    const auto clipped = canvas.clip(belly);
    canvas.stroke(Path("M-6 26 Q15 33 36 26 M-6 40 Q15 47 36 40 M-6 53 Q15 60 36 53 M17 8 Q21 38 15 68"),
                  {0xB07C2C, 0.65}, 1.4);
}

void drawScarf(Canvas& canvas, double flutter) {
    const Path tail("M0 0 C-12 -12 -28 -4 -46 -14 C-42 0 -24 12 0 4 Z");
    for (const double angle : {0.5 + 0.2 * flutter, 0.02 - 0.16 * flutter}) {
        solid(canvas, tail.placed({-16, 0}, angle), palette::kRed, {.bevel = 2, .shadow = 1.5});
    }
    solid(canvas, Path("M-20 -6 H40 C42 10 26 16 12 16 C-4 16 -22 10 -20 -6 Z"), palette::kRed,
          {.shadow = 2});
}

void drawHero(Canvas& canvas, const Pose& pose) {
    const auto lifted = canvas.at({0, -pose.lift});
    drawLeg(canvas, {6, 61}, pose.farLeg, kFarSkin);
    const auto leaning = [&] { return canvas.at({2, -2}, pose.lean); };
    {
        const auto upper = leaning();
        drawArm(canvas, {22, 17}, pose.farArm, kFarSkin);
    }
    drawLeg(canvas, {-4, 61}, pose.nearLeg, kSkin);
    const auto upper = leaning();
    drawTrunk(canvas);
    drawArm(canvas, {-6, 23}, pose.nearArm, kSkin);
    drawScarf(canvas, pose.flutter);
    const auto head = canvas.at({13, -39}, 0, 1.14);
    drawMascotHead(canvas, pose.mood);
}

}  // namespace

void drawRunningHero(Canvas& canvas, double share) {
    const double stride = std::sin(share * kTurn + 0.5);
    canvas.softFill(ellipse({0, kHeroFeet - 4}, 36, 4), {palette::kShadow, 0.35}, {1.5});
    drawHero(canvas, {.nearLeg = 0.95 * stride,
                      .farLeg = -0.95 * stride,
                      .nearArm = 0.1 - stride,
                      .farArm = 0.7 + 0.9 * stride,
                      .lift = 2 + 3 * std::abs(stride),
                      .flutter = std::cos(2 * share * kTurn)});
}

void drawJumpingHero(Canvas& canvas) {
    drawHero(canvas, {.nearLeg = -1.1,
                      .farLeg = 1.2,
                      .nearArm = -1.3,
                      .farArm = 1.9,
                      .lift = 6,
                      .lean = 0.02,
                      .flutter = -1,
                      .mood = Mood::Joyful});
}

void drawHurtHero(Canvas& canvas) {
    drawHero(canvas, {.nearLeg = 0.8,
                      .farLeg = 1.5,
                      .nearArm = -1.5,
                      .farArm = 1.8,
                      .lean = -0.25,
                      .flutter = 1,
                      .mood = Mood::Sad});
    const Path drop = orbEmblem(0);
    for (const double angle : {-1.25, -0.85, -0.45, 0.5, 0.9, 1.3}) {
        const Point centre = Point(0, 108) + Point(88 * std::sin(angle), -52 * std::cos(angle));
        solid(canvas, drop.placed(centre, kPi + angle, 0.7), {kWhite, 0x7CDCF8, palette::kBlue.dark},
              {1.2, 2});
    }
    for (const Point star : {Point(-50, -62), Point(-4, -84), Point(48, -72)})
        drawGoldStar(canvas, star, 10, star.x);
}

}  // namespace assets::runner
