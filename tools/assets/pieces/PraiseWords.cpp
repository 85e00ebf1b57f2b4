// The words that cheer a large clear, grander the more it took.
#include "assets/kit/Kit.h"
#include "assets/pieces/Pieces.h"

namespace assets::pieces {
namespace {

// Draws each praise word as an arched, slightly tilted headline, with up to three gold stars on
// either side. Each row of kPraises gives a frame its name, text, colours and star count. For each
// row addPraiseWords builds the text style, and drawPraise uses that same style both to measure
// the word and to draw it, so the stars keep their distance from its ends.
struct Praise {
    const char* frame;
    const char* text;
    Tones tones;
    int stars;  ///< On each side.
};

constexpr Praise kPraises[] = {
    {"cool.png", "Cool!", {0xE8FFFF, 0x40C8F8, 0x0C4A9A}, 0},
    {"good.png", "Good!", {0xF4FFA8, 0x78D828, 0x1C6018}, 0},
    {"great.png", "Great!", {0xFFF890, 0xFF9C1C, 0xA02C28}, 1},
    {"excellent.png", "Excellent!", {0xFFECF4, 0xFF78B0, 0x941858}, 1},
    {"wonderful.png", "Wonderful!", {0xF8E8FF, 0xC080FF, 0x4C1C9C}, 2},
    {"awesome.png", "Awesome!", {0xFFF468, 0xFF6430, 0x801020}, 2},
    {"amazing.png", "Amazing!", {0xFFFCC0, 0xFFC020, 0x3C249C}, 3},
};

void drawPraise(Canvas& canvas, const Praise& praise, const TextStyle& style) {
    struct Trimming {
        Point fromEnd;
        double radius;
    };
    // Listed in the order they are added, so one star a side uses only the first. A row of
    // kPraises may ask for three at most, since its count indexes this array.
    constexpr Trimming kStars[] = {{{13, -17}, 11}, {{17, 16}, 8}, {{-17, -33}, 8}};

    const double half = textWidth(praise.text, style) / 2;
    const auto tilted = canvas.at({}, -0.05);
    for (int index = 0; index < praise.stars; ++index) {
        for (const double side : {-1.0, 1.0}) {
            const auto [fromEnd, radius] = kStars[index];
            // Multiplying by side mirrors both place and tilt: with half at 80, the first star
            // sits at 93 and -93.
            const Path shape = star({}, radius).placed({(half + fromEnd.x) * side, fromEnd.y}, 0.35 * side);
            canvas.stroke(shape, kWhite, 5.5);
            solid(canvas, shape, palette::kGold, {.outline = 1.1, .bevel = 1.5});
        }
    }
    drawArchedText(canvas, praise.text, {0, -4}, half * 7, style);
    sparkle(canvas, {10 - half, -15}, 8);
}

}  // namespace

void addPraiseWords(Sheet& sheet) {
    for (const Praise& praise : kPraises) {
        TextStyle style = headlineStyle(52, praise.tones);
        style.maxWidth = 225;
        // A laser's score hangs half this box's height below it.
        sheet.draw(praise.frame, centred(240, 56), centred(300, 120),
                   [&](Canvas& canvas) { drawPraise(canvas, praise, style); });
    }
}

}  // namespace assets::pieces
