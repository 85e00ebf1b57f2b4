/*
 * Checks the rules of the falling blocks without a running game: points and levels, the removal of
 * full rows, and whether a piece has room to turn.
 */
#include <gmock/gmock.h>

#include "minigames/plom/Progress.h"
#include "minigames/plom/Shape.h"
#include "minigames/plom/Well.h"
#include "support/Sandbox.h"

namespace plom {
namespace {

using testing::ElementsAre;

TEST(BlockRules, RowsScoreByLevelAndEveryTenthRaisesItUpToTen) {
    for (const auto& [rows, points] : {std::pair{1, 80}, {2, 200}, {3, 600}, {4, 2400}}) {
        Progress progress;
        progress.addRows(rows);
        EXPECT_EQ(progress.score, points);
    }

    Progress progress{.clearedRows = 8};
    progress.addRows(1);
    EXPECT_EQ(progress.dropInterval(), 1);
    progress.addRows(1);
    EXPECT_EQ(progress.dropInterval(), 0.8F);
    progress.addRows(1);
    // The tenth row still counts 80, as points are added before the level rises. The eleventh is
    // the first at level 2 and brings 120.
    EXPECT_EQ(progress.score, 80 + 80 + 120);

    while (progress.clearedRows < 150) progress.addRows(4);
    EXPECT_EQ(progress.level, 10);
}

TEST(BlockRules, TheRowsAboveARemovedOneComeDown) {
    Well well;
    for (int col = 1; col <= Well::kColumns; ++col) {
        for (const int row : {0, 2}) well.fill({col, row});
    }
    well.fill({5, 1});
    well.fill({13, 27});
    EXPECT_THAT(well.fullRows(), ElementsAre(0, 2));

    well.removeRow(0);
    // Removing a row renumbers those above it: the full row 2 is now row 1, so the list taken
    // before is out of date.
    EXPECT_THAT(well.fullRows(), ElementsAre(1));
    EXPECT_FALSE(well.isFree({5, 0}) || well.isFree({13, 26}));
    // Row 0 now holds only what row 1 held, and the top row is left empty.
    EXPECT_TRUE(well.isFree({4, 0}) && well.isFree({13, 27}));
}

TEST(BlockRules, ATurnStaysInsideTheWellAndOffLandedBlocks) {
    const support::Sandbox sandbox;
    Well well;
    const engine::Ref<Shape> bar = Shape::create(0);
    bar->setOrigin({10, 0});
    // canRoate only asks about the turned position; roateShape makes the turn.
    ASSERT_TRUE(bar->canRoate(well));

    Well cluttered;
    cluttered.fill({12, 0});
    EXPECT_FALSE(bar->canRoate(cluttered));

    bar->roateShape();
    EXPECT_THAT(bar->cells(), ElementsAre(Cell{12, 3}, Cell{12, 2}, Cell{12, 1}, Cell{12, 0}));
    // From the last column there is no room to lie flat again.
    bar->moveRight();
    EXPECT_FALSE(bar->canRoate(well));
}

}  // namespace
}  // namespace plom
