// The small creatures and finds that levels strew beside the track, four for each season.
#include "assets/pieces/Pieces.h"
#include "assets/props/IceLife.h"
#include "assets/props/JungleLife.h"
#include "assets/props/Props.h"
#include "assets/tracks/Spots.h"

namespace assets::pieces {
namespace {

// Adds one small picture to the sheet for each pairing of theme and kind. The kDecorations table
// holds a drawing function for each pairing, with a row to a theme and a column to a kind, and
// addDecorations walks it, taking each frame's name from decorationName. The functions above the
// table compose the pictures that need several steps.
constexpr Tones kMoth{0xE0FFF4, 0x6CE0D0, 0x185868};

void drawGlowingMoth(Canvas& canvas) {
    glow(canvas, {}, 30, {kMoth.base, 0.7});
    drawButterfly(canvas, kMoth);
}

void drawPearl(Canvas& canvas) {
    drawShell(canvas, {}, 17, 0, 0xC8A8F8);
    glow(canvas, {0, 3}, 22, {kWhite, 0.8});
    solid(canvas, circle({0, 3}, 5.5), {kWhite, 0xC8D8F8, 0x5C4C94}, {0.8, 1.5, 1.5});
}

void drawPenguinAndChick(Canvas& canvas) {
    // The smaller one comes second, so it is painted over the larger where they overlap.
    for (const auto& [place, scale] : {std::pair{Point(-6, -2), 0.9}, {Point(13, 8), 0.55}}) {
        const auto placed = canvas.at(place, 0, scale);
        drawPenguin(canvas);
    }
}

using Decoration = void (*)(Canvas&);

// The lambdas capture nothing, which lets them convert to plain function pointers. A row with too
// few entries would still compile, with null pointers at its end.
constexpr Decoration kDecorations[][kDecorationKinds] = {
    {[](Canvas& canvas) {
         drawCrab(canvas, {0, 5}, 0.75);
     },
     [](Canvas& canvas) { drawStarfish(canvas, {}, 17); }, [](Canvas& canvas) { drawShell(canvas, {}, 16); },
     [](Canvas& canvas) { drawShell(canvas, {}, 14, 0.6, 0x8CDCE0); }},
    {[](Canvas& canvas) { drawFrog(canvas, palette::kTurtleSkin); },
     [](Canvas& canvas) { drawButterfly(canvas, palette::kOrange); },
     [](Canvas& canvas) { drawToadstools(canvas, palette::kRed); },
     [](Canvas& canvas) { drawButterfly(canvas, palette::kBlue); }},
    {[](Canvas& canvas) {
         drawCrab(canvas, {0, 5}, 0.65);
     },
     drawGlowingMoth, drawPearl, [](Canvas& canvas) { drawStarfish(canvas, {}, 16, 0, 0xFF8CE8); }},
    {drawPenguin, drawSnowman, drawSeal, drawPenguinAndChick},
};

}  // namespace

void addDecorations(Sheet& sheet) {
    const Box box = centred(kDecorationSize.width, kDecorationSize.height);
    for (int theme = 1; theme <= std::ssize(kDecorations); ++theme) {
        for (int kind = 0; kind < kDecorationKinds; ++kind) {
            // Themes count from 1 but rows from 0, so theme 1 takes row 0.
            sheet.draw(decorationName(theme, kind), box, box.grown(10), kDecorations[theme - 1][kind]);
        }
    }
}

}  // namespace assets::pieces
