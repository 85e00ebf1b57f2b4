/*
 * Renders the picture characters for the statistics' rows as bitmap glyphs. A strip glyph lies
 * behind a whole row, while icons and tokens stand in the line like letters. The characters are
 * the keys by which the text picks a picture, so changing one here means changing the text too.
 */
#include "assets/screens/RowMarks.h"

#include "assets/props/Props.h"

namespace assets::screens {
namespace {

using namespace palette;

/// From the start of the row's caption; it reaches beyond the value at the row's other end.
constexpr Box kStrip(-22, -25, 480, 50);
constexpr int kIconSize = 48;

/// A strip takes no room in the line, so the rest of the row is written over it.
BitmapGlyph strip(char32_t character, bool pale) {
    // The picture is centred on its origin, so it must be twice as wide as the strip's reach to
    // the right: 2 * (458 + 8) = 932. Most of the left half stays empty.
    const int width = 2 * static_cast<int>(kStrip.right() + 8);
    return {character,
            renderCentered(width, 64, [pale](Canvas& canvas) { drawRowStrip(canvas, kStrip, pale); }), 0};
}

BitmapGlyph icon(char32_t character, const Drawing& drawing) {
    // Advances 38 for a 48 px picture, so neighbouring text moves into its margin.
    return {character, renderCentered(kIconSize, kIconSize, drawing), kIconSize - 10};
}

BitmapGlyph token(char32_t character, const Tones& tones, const Path& sign) {
    return icon(character, [&](Canvas& canvas) {
        // The white ring reaches 17 + 3 = 20, within the picture's 24. The disc then covers its
        // inner half and leaves a 3 px rim.
        canvas.stroke(circle({}, 17), kWhite, 6);
        solid(canvas, circle({}, 17), tones, {.outline = 1.2, .bevel = 2});
        const auto shrunk = canvas.at({}, 0, 0.56);
        drawSign(canvas, sign, tones.dark);
    });
}

}  // namespace

std::vector<BitmapGlyph> rowMarkGlyphs() {
    return {strip(U'▬', false),
            strip(U'▭', true),
            icon(U'★',
                 [](Canvas& canvas) {
                     drawGoldStar(canvas, {0, 1}, 18);
                 }),
            icon(U'●', [](Canvas& canvas) { drawOrb(canvas, {}, 18, 4); }),
            token(U'♛', kOrange, iconPath(Icon::Trophy)),
            token(U'♕', kPink, iconPath(Icon::Trophy)),
            token(U'⚑', kPink, svgOutline("icons#flag")),
            token(U'◎', kRed, svgOutline("icons#target")),
            token(U'◷', kViolet, svgOutline("icons#clock")),
            token(U'↯', kOrange, skillSign(OrbSkill::Laser).scaled(1.2)),
            token(U'∞', kGreen, svgOutline("icons#links"))};
}

// The gloss is inset from the box by fixed margins, 14 at the sides and 3 at the top, so a box
// must be wider than 28.
void drawRowStrip(Canvas& canvas, const Box& box, bool pale) {
    const Tones tones = pale ? Tones{0x58C8E8, 0x2C9CD4, kNavy} : Tones{0x34ACE0, 0x1878C0, kNavy};
    solid(canvas, pill(box), tones, {.outline = 1.2, .shadow = 1.5, .highlight = 0.35});
    gloss(canvas, pill({box.x + 14, box.y + 3, box.width - 28, box.height * 0.4}), 0.25);
}

}  // namespace assets::screens
