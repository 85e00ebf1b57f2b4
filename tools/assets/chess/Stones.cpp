/*
 * Paints a piece from back to front round the origin: the thick edge, the raised lacquer disc, the
 * pale face and last the character. The ring for a chosen piece is drawn on its own. Discs and
 * ring take their radii from kStoneRadius and grow with it, but the character keeps its size of
 * 29.
 */
#include "assets/chess/Stones.h"

#include "assets/kit/Kit.h"

namespace assets::chess {
namespace {

constexpr Tones kRedLacquer{0xFF7A5C, 0xD8282C, 0x70101C};
constexpr Tones kBlackLacquer{0x6C7CA8, 0x28304C, 0x0C1024};

}  // namespace

Path characterPath(std::string_view character, double size) {
    const Path outline = Font::chinese().outline(character, size);
    // Centring goes by the ink's own bounds, so a lopsided glyph still sits in the middle.
    return outline.moved(-outline.bounds().centre());
}

void drawStone(Canvas& canvas, Side side, std::string_view character) {
    const Tones& lacquer = side == Side::Red ? kRedLacquer : kBlackLacquer;
    const Color edge = mix(lacquer.base, lacquer.dark, 0.55);
    solid(canvas, circle({0, 1.5}, kStoneRadius), {edge, edge, lacquer.dark},
          {.outline = 1.2, .bevel = 0, .shadow = 3});

    // The disc rises 1.2 px while the edge lies 1.5 px low, so 2.7 px of the edge show beneath it.
    const auto lifted = canvas.at({0, -1.2});
    solid(canvas, circle({}, kStoneRadius), lacquer, {.outline = 1, .bevel = 2.5, .highlight = 0.55});
    const Path face = circle({}, kStoneRadius - 4.6);
    outlined(canvas, face, radial({-6, -8}, 34, {0xFFFEF4, 0xFFF2D0, 0xECC888}), lacquer.dark, 0.7);
    canvas.innerShadow(face, {0x7A4010, 0.35}, {1.2, {0.5, 1.4}});

    // Cut in: a lit lower lip under the ink.
    const Path letter = characterPath(character, 29);
    const Color ink = mix(lacquer.base, lacquer.dark, 0.2);
    outlined(canvas, letter.moved({0.4, 0.8}), kWhite, kWhite, 0.55);
    outlined(canvas, letter, ink, ink, 0.5);
    canvas.stroke(arc({}, kStoneRadius - 2.3, 3.6, 4.3), {kWhite, 0.85}, 1.6);
}

void drawSelection(Canvas& canvas) {
    constexpr double kRadius = kStoneRadius + 3;
    canvas.softStroke(circle({}, kRadius + 1), 0xB0FCFF, 7, {2.5, {}});
    canvas.stroke(circle({}, kRadius), palette::kBlue.dark, 5.6);
    canvas.stroke(circle({}, kRadius), vertical(-kRadius, kRadius, {0xB0FCFF, 0x20B4F0}), 3.6);
    // Before rounding, the tip lies at 29 - 3 = 26, the stone's own rim. The half step in the loop
    // puts the four on the diagonals, at 45, 135, 225 and 315 degrees.
    const Path pointer = roundedPolygon({{kRadius - 3, 0}, {kRadius + 9, -7}, {kRadius + 9, 7}}, 0.2);
    for (int corner = 0; corner < 4; ++corner) {
        solid(canvas, pointer.turned((corner + 0.5) * kPi / 2), palette::kBlue,
              {.outline = 1.2, .bevel = 1.5});
    }
}

}  // namespace assets::chess
