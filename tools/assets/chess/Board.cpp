/*
 * Draws the Chinese-chess board in layers: plank, pale field, side ropes, river, then the engraved
 * lines. Both halves come from one routine that counts rows from its own back row, and the grid
 * constants place lines, river and characters. One random sequence runs through wood grain and
 * water, so their order affects the picture.
 */
#include "assets/chess/Board.h"

#include "assets/chess/Stones.h"
#include "assets/props/Props.h"

namespace assets::chess {
namespace {

constexpr double kStep = 46;
constexpr int kLastColumn = 8;
constexpr int kLastRow = 9;
// Centred on (244, 240), the grid is 368 by 414 and starts at (60, 33). Its nine columns and ten
// rows of points count from 0.
constexpr Box kGrid = Box::around(kBoard.centre(), (kLastColumn * kStep), (kLastRow * kStep));
constexpr Box kRiver(kGrid.x, kGrid.y + 4 * kStep, kGrid.width, kStep);

constexpr Point point(int column, int row) {
    return {kGrid.x + column * kStep, kGrid.y + row * kStep};
}

// The pale copy goes first, slightly down and to the right, so it shows beside the ink like the
// lit edge of a groove.
void engrave(Canvas& canvas, const Path& lines, double width) {
    canvas.stroke(lines.moved({0.5, 1}), {0xFFF8DC, 0.8}, width);
    canvas.stroke(lines, palette::kInk, width);
}

/// The small corners round a point on which a cannon or a soldier starts.
Path startMark(int column, int row) {
    Path mark;
    for (const double across : {-1, 1}) {
        // Column 0 has no left half and column 8 no right half, so marks there have two corners
        // instead of four.
        if (column + across < 0 || column + across > kLastColumn) continue;
        for (const double down : {-1, 1}) mark += Path("M4 11 V4 H11").scaled(across, down);
    }
    return mark.moved(point(column, row));
}

/// One side of the river; `forward` is the step in rows toward it.
void drawTerritory(Canvas& canvas, int backRow, int forward) {
    // Turns a rank counted from the back row into a point: for back row 9 and forward -1, rank 3
    // is row 6.
    const auto at = [=](int column, int rank) { return point(column, backRow + forward * rank); };
    canvas.fill(polygon({at(3, 0), at(5, 0), at(5, 2), at(3, 2)}), {0xE07828, 0.2});

    Path lines = line(at(3, 0), at(5, 2)) + line(at(5, 0), at(3, 2));
    for (int rank = 0; rank <= 4; ++rank) lines += line(at(0, rank), at(kLastColumn, rank));
    // Columns stop at rank 4, on the bank, so the river stays free of lines.
    for (int column = 0; column <= kLastColumn; ++column) lines += line(at(column, 0), at(column, 4));
    for (const int column : {1, 7}) lines += startMark(column, backRow + forward * 2);
    for (const int column : {0, 2, 4, 6, 8}) lines += startMark(column, backRow + forward * 3);
    engrave(canvas, lines, 1.4);
}

void drawRiver(Canvas& canvas, Random& random) {
    const auto clipped = canvas.clip(rectangle(kRiver));
    canvas.paint(
        vertical(kRiver.y, kRiver.bottom(), {palette::kShallows, palette::kSea, palette::kShallows}));
    drawCaustics(canvas, kRiver, {kWhite, 0.3}, random, 24);
    drawFish(canvas, kRiver.centre() + Point(-16, 5), 0.75, -0.2);
    drawFish(canvas, kRiver.centre() + Point(14, -5), 0.6, 0.15, 0xFF6C9C);
    canvas.innerShadow(rectangle(kRiver), {palette::kNavy, 0.55}, {2.5, {1, 3}});

    constexpr std::pair<std::string_view, double> kNames[] = {
        {"楚", 1.5}, {"河", 2.5}, {"漢", 5.5}, {"界", 6.5}};
    // A column of 1.5 means midway between columns 1 and 2, at x 129.
    for (const auto& [character, column] : kNames) {
        const auto placed = canvas.at({kRiver.x + column * kStep, kRiver.centre().y});
        drawLetterShapes(canvas, characterPath(character, 28), labelStyle(24, 0x0C5C9C));
    }
}

}  // namespace

void drawBoard(Canvas& canvas) {
    Random random(4);
    drawPlank(canvas, kBoard.grown(-2), kBoardCorner);
    const Box top(kBoard.x + 17, kBoard.y + 8, kBoard.width - 34, kBoard.height - 16);
    const Path field = roundedRect(top, 8);
    outlined(canvas, field, radial(kBoard.centre() - Point(50, 70), 380, {0xFCE4AC, 0xF0C47C, 0xDCA058}),
             palette::kWood.dark, 1);
    {
        // The clip lasts to the end of this block, keeping the grain inside the field and leaving
        // the ropes whole.
        const auto clipped = canvas.clip(field);
        woodGrain(canvas, top, random, 0.12);
        canvas.innerShadow(field, {0x7A4010, 0.45}, {3, {1, 2.5}});
    }
    for (const double x : {kBoard.x + 9.5, kBoard.right() - 9.5}) {
        rope(canvas, {{x, kBoard.y + 16}, {x, kBoard.bottom() - 14}}, 7);
    }

    drawRiver(canvas, random);
    drawTerritory(canvas, 0, 1);
    drawTerritory(canvas, kLastRow, -1);
    // This outline also closes the two sides across the river, which the territories leave open.
    engrave(canvas, rectangle(kGrid), 1.4);
    engrave(canvas, roundedRect(kGrid.grown(5), 2), 2.6);
}

}  // namespace assets::chess
