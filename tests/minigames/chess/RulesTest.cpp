#include <gmock/gmock.h>

#include "minigames/chess/Position.h"

namespace chess {
namespace {

/// The top row first; rows left out at the top are empty. The capital is the red piece to move: General,
/// Advisor, Elephant, chaRiot, Horse, Cannon or Soldier. A small letter is a black piece, and so is 'x',
/// which it may take; 'g' and 'k' are the black general, the latter to be taken. It may move to each '*'.
using Diagram = std::vector<std::string_view>;

const Diagram kDiagrams[] = {
    {"...k.....",  //
     ".........",  //
     "...G*....",  //
     "...*.....",  //
     "........."},
    {"....g....",  //
     "....s....",  //
     "....*....",  //
     "...*G*..."},
    {".........",  //
     "...A.....",  //
     "....*....",  //
     "........."},
    {"...*.x...",  //
     "....A....",  //
     "...*.*..."},
    {"..E......",  //
     ".s.......",  //
     "....*....",  //
     ".........",  //
     "........."},
    {"..s......",  //
     "..x......",  //
     "**R**x.s.",  //
     "..*......"},
    {"...*.x...",  //
     "..*......",  //
     "....Hs...",  //
     "..*.s....",  //
     "........."},
    {"..x......",  //
     "..s......",  //
     "**C*s.x.s",  //
     "..*......"},
    {"....*....",  //
     "....S....",  //
     ".........",  //
     ".........",  //
     ".........",  //
     "........."},
    {"*........",  //
     "Sx.......",  //
     ".........",  //
     ".........",  //
     ".........",  //
     ".........",  //
     "........."},
};

/// With red above, the diagram is turned upside down.
void expectMoves(const Diagram& diagram, bool redBelow) {
    constexpr std::string_view kLetters = "GAERHCS";
    const auto markAt = [&](int x, int y) {
        const int line = static_cast<int>(diagram.size()) - 1 - (redBelow ? y : kRows - 1 - y);
        return x >= 0 && x < kColumns && line >= 0 && line < std::ssize(diagram) ? diagram[line][x] : '.';
    };

    Position position{.pieces = {}, .redBelow = redBelow};
    position.pieces.fill({.dead = true});
    int others = 0;
    for (int point = 0; point < kColumns * kRows; ++point) {
        const int x = point % kColumns;
        const int y = point / kColumns;
        const char mark = markAt(x, y);
        if (const auto type = kLetters.find(mark); type != std::string_view::npos) {
            position.pieces[0] = {static_cast<Piece::TYPE>(type), x, y, true};
        } else if (mark != '.' && mark != '*') {
            position.pieces[++others] = {mark == 'g' || mark == 'k' ? Piece::JIANG : Piece::BING, x, y};
        }
    }

    for (int x = -2; x < kColumns + 2; ++x) {
        for (int y = -2; y < kRows + 2; ++y) {
            const char mark = markAt(x, y);
            EXPECT_EQ(position.canMove(0, position.getStone(x, y), x, y),
                      mark == '*' || mark == 'x' || mark == 'k')
                << testing::PrintToString(diagram) << " to " << x << ", " << y << "; red below: " << redBelow;
        }
    }
}

TEST(ChessRules, EachKindReachesExactlyTheMarkedPoints) {
    for (const Diagram& diagram : kDiagrams) {
        expectMoves(diagram, true);
        expectMoves(diagram, false);
    }
}

TEST(ChessRules, TheOpeningOffersEachSideItsFortyFourMoves) {
    for (const bool redBelow : {true, false}) {
        Position position{.pieces = {}, .redBelow = redBelow};
        for (int id = 0; id < kPieces; ++id) position.pieces[id] = Piece::atStart(id, redBelow);
        EXPECT_EQ(position.getStone(4, 0), redBelow ? 4 : 20);

        int moves = 0;
        for (int id = 0; id < kPieces; ++id) {
            for (int point = 0; point < kColumns * kRows; ++point) {
                const int target = position.getStone(point % kColumns, point / kColumns);
                if (target != kNoPiece && position.pieces[target].red == position.pieces[id].red) continue;
                moves += position.canMove(id, target, point % kColumns, point / kColumns);
            }
        }
        EXPECT_EQ(moves, 2 * 44);
    }
}

}  // namespace
}  // namespace chess
