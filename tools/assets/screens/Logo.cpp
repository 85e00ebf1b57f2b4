/*
 * Builds the wordmark, the full logo and the app icon. Five letters come from the display font as
 * outlines, and a glass swirl fills the gap between the first two. drawWordmark stacks backing,
 * depth, gold and highlights in that order, and drawLogo lowers the result over the turtle and her
 * arch of orbs. The canvas.at and canvas.clip results are kept in named variables because their
 * effect lasts for that scope.
 */
#include "assets/screens/Logo.h"

#include "assets/props/Props.h"

namespace assets::screens {
namespace {

constexpr double kLetterSize = 184;
constexpr Point kSwirlCentre(-104, 14);
constexpr double kSwirlRadius = 42;

struct Letter {
    std::string_view text;
    Point baseline;
    double scale;
    double lean;
};
constexpr Letter kLetters[] = {{"V", {-202, 60}, 1.14, -0.1},
                               {"r", {-10, 52}, 1, -0.02},
                               {"t", {62, 52}, 1, 0.02},
                               {"l", {126, 53}, 0.92, 0.04},
                               {"e", {196, 58}, 1, 0.09}};

// Centring on the baseline comes before placing, so that each letter leans about the middle of its
// foot and not about its left edge.
Path outlineOf(const Letter& letter) {
    const Font& font = Font::display();
    const double size = kLetterSize * letter.scale;
    return font.outline(letter.text, size)
        .moved({-font.width(letter.text, size) / 2, 0})
        .placed(letter.baseline, letter.lean);
}

// Stacks copies 2 apart to fake thickness. A depth of 12 gives seven, at 0 to 12; a depth of 9
// gives five and ends at 8. The factor 1.0 makes the offset a double, since braces reject a
// narrowing int.
void drawSwept(Canvas& canvas, const Path& shapes, Color color, double width, int depth) {
    for (int drop = 0; drop <= depth; drop += 2)
        outlined(canvas, shapes.moved({0, 1.0 * drop}), color, color, width);
}

}  // namespace

void drawSwirl(Canvas& canvas, Point centre, double radius) {
    const auto placed = canvas.at(centre, 0, radius / kOrbRadius);
    drawGlassBall(canvas, {0x7CF0F4, 0x1488E0, palette::kNavy}, [](Canvas& inside) {
        // The radius grows to 17 while the angle grows to 13.4 radians, a little over two turns.
        const Path spiral =
            polyline(sample(130, [](double share) { return polar(17 * share, 13.4 * share); }));
        inside.softStroke(spiral, {palette::kNavy, 0.6}, 4, {0.6, {0.6, 1.4}});
        inside.stroke(spiral, kWhite, 3.7);
    });
}

void drawWordmark(Canvas& canvas) {
    Path letters;
    for (const Letter& letter : kLetters) letters += outlineOf(letter);
    // The bar behind the letters closes the gaps between them, so the backing reads as one plate.
    const Path backing[] = {letters, circle(kSwirlCentre, kSwirlRadius - 5),
                            roundedRect({-170, -6, 370, 62}, 14)};

    canvas.softFill(letters, {0x041C54, 0.55}, {8, {3, 22}, 23});
    // White is finished for all three parts before navy starts; otherwise one part's white would
    // cut across its neighbour's navy. The widths 21 and 15 leave a white rim of 3.
    for (const Path& part : backing) drawSwept(canvas, part, kWhite, 21, 12);
    for (const Path& part : backing) drawSwept(canvas, part, palette::kNavy, 15, 12);

    drawSwept(canvas, letters, 0xC8540E, 4, 9);
    // The pale stroke is wider and sits higher than the gold, so it remains as a lit edge at the
    // upper left.
    canvas.stroke(letters.moved({0, -1}), 0xFFFBD8, 8);
    const Paint gold = vertical(-71, 54, {0xFFF690, 0xFFD030, 0xFF9018});
    canvas.stroke(letters.moved({0.5, 1.3}), gold, 5.5);
    canvas.fill(letters.moved({0.5, 1.3}), gold);
    canvas.innerShadow(letters, {0xF07010, 0.5}, {2.5, {-2, -4}});
    canvas.innerShadow(letters, {kWhite, 0.7}, {1.2, {2.5, 4}});

    drawSwirl(canvas, kSwirlCentre, kSwirlRadius);
    sparkle(canvas, {-244, -74}, 15);
    sparkle(canvas, {228, -18}, 12);
    sparkle(canvas, {120, -80}, 9);
}

void drawLogo(Canvas& canvas) {
    // Needs kOrbColors entries, as the loop below runs over that number.
    constexpr int kArchColors[] = {3, 4, 1, 5, 6, 2, 0};
    constexpr Point kArchCentre(0, -84);
    for (int index = 0; index < kOrbColors; ++index) {
        const double share = index / (kOrbColors - 1.0);
        // Sweeps the upper half, since y points down, and stops 0.13 radians short at both ends.
        // The middle orb, at share 0.5, lands at (0, -280) with size 31.
        const Point direction = polar(1, kPi + 0.13 + share * (kPi - 0.26));
        const auto placed =
            canvas.at(kArchCentre + Point(212 * direction.x, 196 * direction.y), (share - 0.5) * 0.8);
        drawOrb(canvas, {}, 27 + 4 * std::sin(share * kPi), kArchColors[index]);
    }
    {
        // The inner block ends this tilt before the wordmark is placed.
        const auto tilted = canvas.at({0, -126}, -0.06);
        drawMascot(canvas, {}, 2.15);
    }
    const auto lowered = canvas.at({0, 48});
    drawWordmark(canvas);
}

Picture appIcon() {
    return renderCentered(256, 256, [](Canvas& canvas) {
        const Path tile = roundedRect(Box::around({}, 240, 240), 56);
        outlined(canvas, tile, vertical(-120, 120, {palette::kShallows, palette::kDeepSea}), palette::kNavy,
                 3);
        const auto clipped = canvas.clip(tile);
        // A radius of 175 passes the square's corners at 120 * √2, about 170, so the clipped tile
        // is filled.
        drawMaelstrom(canvas, {}, 175);
        glow(canvas, {0, -10}, 130, {0xC8FCFF, 0.7});
        drawMascot(canvas, {0, -4}, 1.5);
        drawOrb(canvas, {-62, 86}, 22, 4);
        drawOrb(canvas, {62, 86}, 22, 3);
        drawOrb(canvas, {0, 92}, 22, 5);
        canvas.innerShadow(tile, {kWhite, 0.7}, {2, {1, 5}});
        canvas.innerShadow(tile, {palette::kNavy, 0.5}, {4, {-1, -6}});
    });
}

}  // namespace assets::screens
