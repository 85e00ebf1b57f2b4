#include "assets/runner/Horizon.h"

#include "assets/props/Props.h"
#include "assets/runner/Ground.h"

namespace assets::runner {
namespace {

constexpr double kHorizonY = 330;
constexpr Color kHaze = 0xC8F4F8;

/// Draws what crosses one edge of the screen at the other as well.
void drawRepeating(Canvas& canvas, const Drawing& drawing) {
    for (const double turn : {-1.0, 0.0, 1.0}) {
        const auto placed = canvas.at({turn * kScreen.width, 0});
        drawing(canvas);
    }
}

void drawCloud(Canvas& canvas, Point foot, double scale, double opacity) {
    const auto placed = canvas.at(foot, 0, std::abs(scale));
    const auto facing = canvas.stretch(std::copysign(1, scale), 1);
    const Path cloud = pill({-92, -26, 184, 26}) + circle({-48, -29}, 24) + circle({-8, -42}, 35) +
                       circle({34, -31}, 26) + circle({62, -21}, 17);
    const auto faded = canvas.layer(opacity);
    canvas.fill(cloud, vertical(-60, 0, {kWhite, kWhite, 0xD4EEFC}));
    canvas.innerShadow(cloud, {0x88B4EC, 0.55}, {4, {-2, -6}});
    canvas.stroke(arc({-40, -20}, 20, -1.6, -0.3) + arc({30, -16}, 22, -2.9, -1.7), {0xA8CCF4, 0.5}, 2);
}

void drawGull(Canvas& canvas, Point centre, double scale) {
    const Path wing("M0 3 C5 -9 15 -11 26 -3 C16 -5 8 -2 0 7 Z");
    outlined(canvas, (wing + wing.mirrored()).placed(centre, -0.12, scale), kWhite, {0x2C6CB0, 0.7}, 0.8);
}

void drawPeak(Canvas& canvas, double x, double scale) {
    const auto placed = canvas.at({x, kHorizonY + 3}, 0, scale);
    const Path peak(
        "M-170 0 C-110 -14 -70 -50 -34 -112 Q-22 -124 -8 -116 Q6 -124 16 -110 C36 -74 52 -56 72 -52 "
        "C92 -70 108 -50 124 -28 Q146 -6 180 0 Z");
    canvas.fill(peak, vertical(-120, 0, {0x8C9CDC, {0.45, 0x64B8C0}, 0x68CCB0}));
    const auto clipped = canvas.clip(peak);
    canvas.fill(Path("M-4 -120 L-12 -84 L8 -62 L0 -36 L34 0 H190 V-120 Z"), {0x3C64B0, 0.2});
    canvas.stroke(Path("M-30 -100 Q-42 -66 -66 -42 M-20 -76 Q-24 -52 -40 -30 M84 -50 Q82 -34 72 -22"),
                  {kWhite, 0.3}, 2.5);
    Random random(4);
    for (int bush = -9; bush <= 9; ++bush) {
        const double radius = random.between(11, 19);
        canvas.fill(circle({bush * 18.0, -2}, radius), vertical(-20, 0, {0x90E0A0, 0x48B498}));
    }
    canvas.fill(rectangle({-180, -3, 360, 3}), 0xFFF4D0);
}

void drawIslet(Canvas& canvas, Point centre) {
    const auto placed = canvas.at(centre);
    const auto hazy = canvas.layer();
    canvas.fill(ellipse({0, 1}, 84, 8), {kWhite, 0.85});
    drawStandingPalm(canvas, {-12, -10}, 0.4);
    {
        const auto mirrored = canvas.stretch(-1, 1);
        drawStandingPalm(canvas, {-18, -8}, 0.3);
    }
    solid(canvas, Path("M-72 1 C-40 -20 36 -20 72 1 Q0 8 -72 1 Z"), palette::kSand,
          {.outline = 0.8, .bevel = 2});
    const auto tinted = canvas.blend(Blend::Atop);
    canvas.paint({kHaze, 0.34});
}

void drawSailboat(Canvas& canvas, Point keel) {
    const auto placed = canvas.at(keel, 0.03);
    const auto hazy = canvas.layer(0.88);
    canvas.fill(ellipse({0, 1}, 34, 3.5), kWhite);
    canvas.stroke(line({0, -6}, {0, -62}), palette::kWood.base, 2);
    solid(canvas, Path("M-3 -60 Q-10 -34 -28 -14 H-3 Z"), {kWhite, 0xE4ECFA, 0x6C88B8}, {0.8, 2});
    solid(canvas, Path("M3 -56 Q24 -36 24 -14 H3 Z"), palette::kPink, {0.8, 2});
    solid(canvas, Path("M-28 -10 H30 Q24 1 14 1 H-18 Q-25 -1 -28 -10 Z"), palette::kWood, {0.8, 2});
}

/// Paired dark and light wavelets, which grow toward the viewer.
void drawWavelets(Canvas& canvas, double top, double bottom, int count) {
    Random random(8);
    for (int index = 0; index < count; ++index) {
        const Point place = random.inside({0, top, kScreen.width, bottom - top});
        const double size = 0.35 + (place.y - kHorizonY) / 230;
        const Path crest = Path("M-22 2 Q-14 3 -8 -2 Q0 4 9 -2 Q15 3 23 2").placed(place, 0, size);
        canvas.stroke(crest.moved({0, 2 * size}), {palette::kDeepSea, 0.22}, 2.4 * size);
        canvas.stroke(crest, {kWhite, random.between(0.25, 0.7)}, 1.8 * size);
    }
}

void drawSwell(Canvas& canvas, double y, int crests, double phase, Color color) {
    const Points crest = sample(500, [=](double share) {
        const double x = (kScreen.width + 40) * share - 20;
        return Point(x, y + 11 * std::abs(std::sin(x * kPi * crests / kScreen.width + phase)));
    });
    const Path body = polyline(crest).lineTo({crest.back().x, 680}).lineTo({crest.front().x, 680});
    canvas.fill(body, vertical(y, y + 60, {lighter(color, 0.16), color}));
    canvas.stroke(polyline(crest).moved({0, 5}), {palette::kLagoon, 0.3}, 5);
    canvas.stroke(polyline(crest), {kWhite, 0.8}, 2.6);
}

}  // namespace

void drawFarView(Canvas& canvas) {
    canvas.paint(vertical(0, kHorizonY, {0x2490E8, {0.45, 0x6CCCF8}, {0.82, kHaze}, 0xFFF8DC}));
    drawRepeating(canvas, [](Canvas& sky) {
        for (const double x : {20.0, 330.0, 470.0, 850.0})
            drawCloud(sky, {x, kHorizonY + 6}, x < 400 ? 0.9 : -0.75, 0.7);
        drawCloud(sky, {150, 126}, 1.05, 0.96);
        drawCloud(sky, {470, 96}, -0.62, 0.85);
        drawCloud(sky, {760, 146}, -0.9, 0.92);
        drawCloud(sky, {940, 250}, 0.5, 0.7);
        drawCloud(sky, {460, 250}, 0.42, 0.65);
    });
    drawGull(canvas, {300, 80}, 0.75);
    drawGull(canvas, {342, 108}, 0.5);
    drawGull(canvas, {610, 112}, 0.55);

    canvas.fill(
        rectangle({0, kHorizonY, kScreen.width, kFootY - kHorizonY}),
        vertical(kHorizonY, kFootY, {0x2C9CE0, {0.2, 0x28BCE4}, {0.55, palette::kShallows}, 0x20BCDC}));
    canvas.fill(rectangle({0, kHorizonY, kScreen.width, 14}),
                vertical(kHorizonY, kHorizonY + 14, {{kWhite, 0.55}, {kWhite, 0.0}}));
    drawRepeating(canvas, [](Canvas& sea) { drawWavelets(sea, kHorizonY + 10, kFootY - 14, 110); });
    drawPeak(canvas, 660, 1);
    drawPeak(canvas, 250, 0.45);
    drawIslet(canvas, {110, kHorizonY + 24});
    drawSailboat(canvas, {884, kHorizonY + 22});
}

void drawNearWater(Canvas& canvas) {
    canvas.fill(rectangle({0, kFootY - 12, kScreen.width, 160}),
                vertical(kFootY - 12, kFootY + 60, {{0x20BCDC, 0.0}, {0.12, 0x20BCDC}, palette::kSea}));
    drawRepeating(canvas, [](Canvas& sea) { drawWavelets(sea, kFootY + 2, kFootY + 40, 14); });
    drawSwell(canvas, 582, 12, 0, 0x1094D4);
    drawSwell(canvas, 612, 9, 1, palette::kDeepSea);
    const auto submerged = canvas.layer(0.85);
    for (const Point fish :
         {Point(150, 604), Point(186, 607), Point(590, 631), Point(628, 633), Point(820, 605)}) {
        drawFish(canvas, fish, 0.95, kPi);
    }
}

}  // namespace assets::runner
