#include "assets/runner/Ground.h"

#include "assets/props/Props.h"

namespace assets::runner {
namespace {

constexpr Tones kBank{0xF8D890, 0xC88848, 0x6E3A1C};
constexpr Tones kDeck{0xF0C080, 0xC88848, palette::kWood.dark};
constexpr double kWaterY = 16;
/// Outlines and shading are carried this far beyond a cut, so that they do not show on it.
constexpr double kOverrun = 32;

/// From `left` to beyond the origin; the same, mirrored, about every edge of a column.
Points wave(double left, double y, double swing, int perColumn) {
    return sample(static_cast<int>(kOverrun - left) / 2, [=](double share) {
        const double x = std::lerp(left, kOverrun, share);
        return Point(x, y + swing * std::abs(std::cos(x * kPi * perColumn / kColumnWidth)));
    });
}

Path between(Points upper, const Points& lower) {
    upper.insert(upper.end(), lower.rbegin(), lower.rend());
    return polygon(upper);
}

void drawBank(Canvas& canvas, double left, const Box& clear, Random& random) {
    const Path bank = Path("M6 -112 C2 -84 16 -72 12 -50 C8 -30 20 -22 14 0 C12 12 18 16 30 16")
                          .moved({left, 0})
                          .lineTo({kOverrun, kWaterY})
                          .lineTo({kOverrun, -112})
                          .close();
    solid(canvas, bank, kBank, {.outline = 2, .bevel = 4, .highlight = 0.3});
    const auto clipped = canvas.clip(bank);
    for (const auto& [y, thickness] : {std::pair(-70.0, 13.0), std::pair(-36.0, 17.0)}) {
        const Points lower = wave(left, y + thickness, 5, 2);
        canvas.fill(between(wave(left, y, -4, 3), lower), {0xA8602C, 0.26});
        canvas.stroke(polyline(lower).moved({0, 1.5}), {0xFFF0C0, 0.55}, 1.6);
    }
    canvas.paint(vertical(-18, kWaterY, {{kBank.dark, 0.0}, {kBank.dark, 0.55}}));
    const int grains = static_cast<int>(-left * 1.4);
    speckle(canvas, {left, -100, -left, 110}, grains, {kBank.dark, 0.4}, random, 1.2);
    speckle(canvas, {left, -100, -left, 110}, grains, {kWhite, 0.6}, random, 1.1);
    const int finds = static_cast<int>(clear.width / 24);
    for (int index = 0; index < finds; ++index) {
        const Point place(clear.x + clear.width * (index + 0.5) / finds,
                          (index % 2 == 0 ? -58 : -26) + random.spread(8));
        if (index % 4 == 1) {
            drawShell(canvas, place, 10, random.spread(0.7));
        } else {
            solid(canvas, ellipse(place, random.between(6, 10), 5.5, random.spread(0.4)), palette::kStone,
                  {1.2, 2, 1.5});
        }
    }
}

void drawTurf(Canvas& canvas, double left, const Box& clear, Random& random) {
    const auto [light, base, dark] = palette::kFoliage;
    const Path turf = between(wave(left + 14, -98, 0, 1), wave(left + 14, -98, 11, 5)) +
                      roundedRect({left + 2, kGroundY - 7, kOverrun - left + 16, 31}, 15);
    solid(canvas, turf, {light, base, dark}, {.outline = 2, .bevel = 3, .shadow = 4});
    const auto clipped = canvas.clip(turf);
    canvas.fill(between(wave(left, kGroundY - 8, 0, 1), wave(left, kGroundY + 5, 4, 8)), {0xD8FC80, 0.6});
    for (int index = static_cast<int>(clear.width / 8); index > 0; --index) {
        const Point root = random.inside({clear.x, -106, clear.width, 10});
        canvas.stroke(polyline({root + Point(-2.5, -4), root, root + Point(2, -5)}), {dark, 0.35}, 1.3);
    }
}

void drawWash(Canvas& canvas, double left) {
    const Path shade = pill({left + 8, kWaterY, kOverrun * 2 - left, 26});
    canvas.softFill(shade, {palette::kNavy, 0.35}, {3});
    canvas.stroke(polyline(wave(left + 10, kWaterY + 17, 4, 3)), {kWhite, 0.55}, 2.2);
    const Path foam = between(wave(left + 10, kWaterY - 3, -5, 6), wave(left + 10, kWaterY + 4, 6, 4)) +
                      ellipse({left + 13, kWaterY + 1}, 11, 7);
    outlined(canvas, foam, vertical(kWaterY, kWaterY + 12, {kWhite, 0xC8F4FC}), {palette::kShallows, 0.8}, 1);
}

void drawPile(Canvas& canvas, double x) {
    constexpr double kFootY = -12;
    canvas.fill(ellipse({x, kFootY + 1}, 22, 8), {palette::kNavy, 0.25});
    canvas.stroke(ellipse({x, kFootY + 1}, 22, 8), {kWhite, 0.6}, 1.8, {30, 8, 14, 6});
    canvas.fill(ellipse({x, kFootY}, 15, 5.5), kWhite);
    const Path pile = roundedRect({x - 9, -108, 18, 108 + kFootY + 2}, 6);
    outlined(canvas, pile, linear({x - 9, 0}, {x + 9, 0}, {0xD89C58, 0x9C5C2A, 0x74401C}),
             palette::kWood.dark, 1.8);
    {
        const auto clipped = canvas.clip(pile);
        canvas.paint(
            vertical(-100, kFootY,
                     {{0x30140C, 0.5}, {0.25, {0x30140C, 0.0}}, {0.7, {0x2C7840, 0.0}}, {0x2C7840, 0.8}}));
        canvas.stroke(Path("M-3 -96 Q-5 -60 -2 -24 M4 -70 Q3 -50 5 -30").moved({x, 0}),
                      {palette::kWood.dark, 0.35}, 1.2);
    }
    for (const double y : {-84.0, -78.0}) rope(canvas, {{x - 9, y}, {x + 9, y + 2}}, 5.5);
}

void drawFrond(Canvas& canvas, double angle, double length, const Tones& tones) {
    const auto spine = [=](double share) {
        return polar(length * share, angle) + Point(0, 0.46 * length * share * share);
    };
    const Points rib = sample(41, spine);
    const Path leaf = taperedStroke(rib, [](double share) {
        const double tooth = share < 0.3 ? 1 : 0.72 + 0.28 * std::fmod(share * 5.7, 1.0);
        return 29 * std::pow(std::sin(kPi * std::min(share, 0.999)), 0.75) * tooth;
    });
    solid(canvas, leaf, tones, {.bevel = 2.5, .highlight = 0.35});
    canvas.stroke(polyline({rib.begin(), rib.end() - 5}), {0xF0FFB8, 0.75}, 1.5);
}

}  // namespace

void drawLand(Canvas& canvas, double length, LandEnd leftEnd) {
    const bool shore = leftEnd == LandEnd::Shore;
    const double left = shore ? -length : -length - 2 * kOverrun;
    const double margin = shore ? 22 : 6;
    const Box clear(margin - length, 0, length - margin - 6, 0);
    Random random(static_cast<std::uint64_t>(length));
    drawBank(canvas, left, clear, random);
    drawTurf(canvas, left, clear, random);
    drawWash(canvas, left);
    drawFlower(canvas, {clear.x + clear.width * 0.3, -101}, 8, shore ? 0xFFB030 : 0xFF5A7C);
}

void drawJetty(Canvas& canvas) {
    for (const Path& brace : {line({28, -92}, {100, -40}), line({100, -92}, {28, -40})}) {
        canvas.stroke(brace, palette::kWood.dark, 10);
        canvas.stroke(brace, 0x9C5C2A, 6.5);
        canvas.stroke(brace.moved({0, -1.5}), {0xE0A868, 0.6}, 1.5);
    }
    for (const double x : {26.0, 102.0}) drawPile(canvas, x);
    drawPlank(canvas, {2, -108, kColumnWidth - 4, 15}, 3);
    for (const double x : {26.0, 102.0}) solid(canvas, circle({x, -99.5}, 2.4), palette::kStone, {1, 1});
    constexpr int kBoards = 5;
    constexpr double kPitch = (kColumnWidth - 2) / kBoards;
    for (int board = 0; board < kBoards; ++board)
        drawPlank(canvas, {2 + board * kPitch, kGroundY - 6, kPitch - 2, 15}, 3, kDeck);
}

void drawFootbridge(Canvas& canvas, double length) {
    const auto along = [length](double share, double y) {
        return Point(length * share, y + 3 * std::sin(kPi * share));
    };
    rope(canvas, sample(20, [&](double share) { return along(share, kGroundY + 12); }), 6);
    const int boards = static_cast<int>(length / 20);
    for (int board = 0; board < boards; ++board) {
        drawPlank(canvas, Box::around(along((board + 0.5) / boards, kGroundY), length / boards - 4, 14), 3,
                  kDeck);
    }
}

void drawStandingPalm(Canvas& canvas, Point root, double scale) {
    const auto placed = canvas.at(root, 0, scale);
    const auto trunk = [](double share) { return Point(-22 * share * share + 4 * share, -7 - 138 * share); };
    constexpr int kRings = 9;
    for (int ring = 0; ring < kRings; ++ring) {
        const double share = ring / (kRings - 1.0);
        const Path bark = roundedPolygon({{-13, -11}, {13, -11}, {10.5, 9}, {-10.5, 9}}, 0.22);
        solid(canvas, bark.placed(trunk(share), -0.28 * share, 1.05 - 0.25 * share),
              {0xE8B470, 0xA86A30, palette::kWood.dark}, {.bevel = 2.5});
    }
    const auto crown = canvas.at(trunk(1) - Point(0, 6));
    const auto [light, base, dark] = palette::kFoliage;
    for (const double angle : {-2.0, -1.2, 0.35, 2.8})
        drawFrond(canvas, angle, angle < 0 ? 78 : 62, {base, mix(base, dark, 0.45), dark});
    for (const Point nut : {Point(-9, 12), Point(10, 11), Point(1, 19)}) {
        solid(canvas, circle(nut, 8.5), {0xB87C44, 0x6E401E, 0x40200C}, {1.4, 2.5, 1.5, 0.4});
    }
    for (const double angle : {-2.45, -0.72, -2.95, -0.2}) drawFrond(canvas, angle, 88, {light, base, dark});
}

}  // namespace assets::runner
