/*
 * Draws a glass block as a rounded body with glow, emblem and gloss laid over it, in units of an
 * orb's size that the canvas shrinks to one 16 px cell. drawPiece lays one shadow for all its
 * cells and then calls drawBlock for each.
 */
#include "assets/plom/Blocks.h"

#include "assets/props/Props.h"

namespace assets::plom {
namespace {

/// A block is drawn as large as an orb, whose emblem it carries, and scaled down.
constexpr double kSide = 2 * kOrbRadius;
constexpr Tones kPearl{0xFFFFFF, 0xC8D0E8, 0x545C88};

}  // namespace

void drawBlock(Canvas& canvas, int color) {
    const bool isOrbColor = color < kOrbColors;
    const Tones glass = isOrbColor ? orbTones(color) : kPearl;
    const auto scaled = canvas.at({}, 0, kCell / kSide);
    // The inset of 2.2 leaves room for the outline of 2, so neighbouring blocks do not run into
    // each other.
    const Box box = Box::around({}, kSide, kSide).grown(-2.2);
    const Path body = roundedRect(box, 8);

    solid(canvas, body, {mix(glass.light, glass.base, 0.55), glass.base, glass.dark},
          {.outline = 2, .bevel = 5, .highlight = 0.7});
    const auto clipped = canvas.clip(body);
    glow(canvas, {3, 19}, 22, {glass.light, 0.5});
    const Path emblem = isOrbColor ? orbEmblem(color).scaled(0.88) : circle({}, 9);
    canvas.softFill(emblem, {glass.dark, 0.6}, {1, {0.8, 1.8}});
    canvas.fill(emblem, vertical(-12, 12, {kWhite, lighter(glass.light, 0.6)}));
    gloss(canvas, roundedRect({box.x + 4, box.y + 3, box.width - 8, 15}, 6), 0.3);
    glint(canvas, {-14, -15}, 4);
}

void drawPiece(Canvas& canvas, const Points& cells, int color) {
    Path outline;
    for (const Point cell : cells) outline += rectangle(Box::around(cell * kCell, kCell, kCell));
    // Goes down before the blocks: cast block by block, it would darken neighbours already drawn.
    dropShadow(canvas, outline, 3, 0.45);
    for (const Point cell : cells) {
        const auto placed = canvas.at(cell * kCell);
        drawBlock(canvas, color);
    }
}

}  // namespace assets::plom
