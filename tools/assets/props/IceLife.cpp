#include "assets/props/IceLife.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Shapes.h"

namespace assets {
namespace {

constexpr Color kCoal = 0x20243C;
constexpr Color kBlush{0xFF8CA0, 0.7};

void drawFace(Canvas& canvas, Point centre, double halfWidth) {
    for (const int side : {-1, 1}) {
        const Point eye = centre + Point(side * halfWidth, 0);
        canvas.fill(ellipse(eye + Point(side * 2, 3.2), 2, 1.3), kBlush);
        canvas.fill(ellipse(eye, 1.5, 1.8), kCoal);
        canvas.fill(circle(eye - Point(0.5, 0.7), 0.55), kWhite);
    }
}

void drawGroundShadow(Canvas& canvas, Point centre, double radius) {
    canvas.softFill(ellipse(centre, radius, radius * 0.38), {0x24508C, 0.38}, {radius / 8, {radius / 5, 1}});
}

/// A skirt of boughs from its tip at the origin down to a hem of `lobes` scallops.
Path firTier(double halfWidth, double height, int lobes) {
    Path tier;
    tier.moveTo({}).quadTo({halfWidth * 0.4, height * 0.6}, {halfWidth, height * 0.88});
    for (int lobe = 1; lobe <= lobes; ++lobe) {
        const auto hem = [&](double place, double sag) {
            const double across = 1 - 2 * place / lobes;
            return Point(across * halfWidth, height * (1 - 0.12 * across * across + sag));
        };
        tier.quadTo(hem(lobe - 0.5, 0.24), hem(lobe, 0));
    }
    return tier.quadTo({-halfWidth * 0.4, height * 0.6}, {}).close();
}

}  // namespace

void drawFloe(Canvas& canvas, const Path& top, const Theme& theme, double thickness) {
    const Path foot = top.moved({0, thickness});
    canvas.stroke(foot, {theme.lagoon, 0.5}, thickness * 2.2);
    canvas.stroke(foot, {theme.foam, 0.9}, thickness * 0.8);
    outlined(canvas, foot, 0x58A8E0, 0x2C6CB4, 1);
    canvas.fill(top.moved({0, thickness * 0.55}), 0x8CD0F4);
    outlined(canvas, top, theme.sand.light, 0x7CB4E4, 1);
}

void drawFir(Canvas& canvas, double radius, const Theme& theme, Random& random) {
    constexpr int kTiers = 4;
    const auto scaled = canvas.at({}, random.spread(0.05), radius / 50);
    drawGroundShadow(canvas, {2, 40}, 36);
    solid(canvas, roundedRect({-5, 30, 10, 18}, 3), palette::kWood, {1.2, 2});
    for (int tier = 0; tier < kTiers; ++tier) {
        const double halfWidth = 42 - 8 * tier;
        const double height = 46 - 5.5 * tier;
        const auto placed = canvas.at({0, -12.0 - 12.5 * tier});
        solid(canvas, firTier(halfWidth, height, 5 - tier / 2), theme.foliage, {1.3, 3, 3, 0.15});
        solid(canvas, firTier(halfWidth * 0.7, height * 0.72, 4 - tier / 2), kSnow, {0.7, 2.4, 1.5});
    }
}

void drawCrystals(Canvas& canvas, double radius, const Tones& crystal, Random& random) {
    const Path prism("M-4 0 L-7 -24 L0 -35 L7 -24 L4 0 Z");
    const Path litFacet("M-4 0 L-7 -24 L0 -35 L-1 -23 L-.5 0 Z");
    const auto placed = canvas.at({0, radius * 0.65}, 0, radius / 22);
    drawGroundShadow(canvas, {}, 17);
    for (const auto& [lean, size] :
         {std::pair{-0.5, 0.78}, {0.55, 0.72}, {0.0, 1.0}, {-1.05, 0.48}, {1.0, 0.45}}) {
        const auto leaning = canvas.at({lean * 5, 0}, lean + random.spread(0.12), size);
        outlined(canvas, prism, vertical(-35, 0, {crystal.light, crystal.base}), crystal.dark, 1 / size);
        canvas.fill(litFacet, {kWhite, 0.45});
        canvas.stroke(line({-1, -23}, {7, -24}), {kWhite, 0.6}, 0.8);
    }
    sparkle(canvas, {-3, -29}, 6);
}

void drawPenguin(Canvas& canvas) {
    constexpr Tones kCoat{0x5C6898, 0x2C3458, 0x141830};
    drawGroundShadow(canvas, {0, 17}, 13);
    for (const int side : {-1, 1}) {
        solid(canvas, ellipse(Point(side * 6, 17.5), 4.6, 2.4), palette::kOrange, {0.8, 0});
        solid(canvas, ellipse(Point(side * 14, 3), 3.4, 9, side * -0.55), kCoat, {0.9, 1});
    }
    solid(canvas,
          Path("M0 -20 C10 -20 11 -10 13 0 C16 12 10 17 0 17 C-10 17 -16 12 -13 0 C-11 -10 -10 -20 0 -20 Z"),
          kCoat, {1, 2, 0, 0.3});
    canvas.fill(ellipse({0, 5.5}, 9.5, 10.5) + ellipse({-4, -9}, 4.8, 6) + ellipse({4, -9}, 4.8, 6),
                vertical(-14, 16, {kWhite, kWhite, 0xD4E4F8}));
    drawFace(canvas, {0, -10}, 4);
    solid(canvas, roundedPolygon({{-3, -7.5}, {3, -7.5}, {0, -3}}, 0.2), palette::kOrange, {0.5, 0});
}

void drawSnowman(Canvas& canvas) {
    drawGroundShadow(canvas, {0, 18}, 13);
    const Path arm("M9 4 L18 -3 M15 -.7 L19 1");
    canvas.stroke(arm + arm.mirrored(), palette::kWood.base, 1.6);
    solid(canvas, circle({0, 9}, 11.5), kSnow, {0.9, 3});
    solid(canvas, circle({0, -6}, 8.6), kSnow, {0.9, 2.4});
    solid(canvas, pill({-8, -0.5, 16, 4.4}) + pill({3, 1, 4.2, 10}), palette::kRed, {0.7, 1});
    solid(canvas, Path("M-8 -11 C-8 -21 8 -21 8 -11 C3 -13 -3 -13 -8 -11 Z") + circle({0, -19.5}, 2.4),
          palette::kBlue, {0.7, 1.2});
    drawFace(canvas, {0, -7.5}, 3.2);
    outlined(canvas, polygon({{0, -5.8}, {5.5, -3.6}, {0, -3.2}}), palette::kOrange.base,
             palette::kOrange.dark, 0.4);
    canvas.fill(circle({-1, 8}, 1.2) + circle({-1, 13}, 1.2), kCoal);
}

void drawSeal(Canvas& canvas) {
    constexpr Tones kFur{0xF0F0F8, 0xA8B4D0, 0x485880};
    drawGroundShadow(canvas, {0, 9}, 17);
    solid(canvas, ellipse({18, -4}, 5, 2.6, -0.5) + ellipse({14, -6}, 5, 2.6, -1.5), kFur, {0.9, 1});
    solid(canvas, Path("M-19 0 C-20 -14 -3 -15 1 -6 C5 -2 11 1 15 -4 C18 6 8 12 -6 12 C-14 12 -19 8 -19 0 Z"),
          kFur, {1, 2.5});
    solid(canvas, ellipse({-3, 11}, 5, 2.6, 0.5), kFur, {0.8, 1});
    drawFace(canvas, {-10, -3}, 4);
    canvas.fill(ellipse({-10, 0}, 1.6, 1.1), kCoal);
    canvas.stroke(arc({-11.6, 1}, 1.6, 0, 2.6) + arc({-8.4, 1}, 1.6, 0.5, kPi), kCoal, 0.6);
}

void drawIgloo(Canvas& canvas) {
    drawGroundShadow(canvas, {0, 22}, 44);
    const Path dome("M-43 16 C-45 -50 45 -50 43 16 C26 33 -26 33 -43 16 Z");
    solid(canvas, dome, {kWhite, 0xB8DCF4, 0x4878B4}, {1.4, 6});
    {
        const auto clipped = canvas.clip(dome);
        for (int course = 0; course < 4; ++course) {
            const double level = 14 - 13.0 * course;
            const auto onCourse = [level](double x) { return Point(x, level + 12 - x * x / 160); };
            Path joints = polyline(sample(20, [&](double share) { return onCourse(90 * share - 45); }));
            for (double x = -36 + 9.0 * (course % 2); x < 40; x += 18) {
                joints += line(onCourse(x), onCourse(x * 0.88) - Point(0, 13));
            }
            canvas.stroke(joints.moved({0.6, 1}), {kWhite, 0.8}, 1.1);
            canvas.stroke(joints, {0x4878B4, 0.45}, 1.1);
        }
    }
    solid(canvas, Path("M-28 32 C-30 -6 6 -6 5 34 C-4 38 -20 37 -28 32 Z"), {kWhite, 0xC8E4F8, 0x4878B4},
          {1.2, 3, 2});
    outlined(canvas, Path("M-21 34 C-22 8 -2 8 -2 35 C-8 37 -15 36 -21 34 Z"),
             vertical(12, 36, {0x1C2C5C, 0x8C5C48, 0xFFC060}), 0x4878B4, 0.8);
}

}  // namespace assets
