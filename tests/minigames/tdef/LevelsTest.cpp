// The packaged levels, played from the first wave to the end panel.

#include <span>

#include "TowerDefenseTest.h"

namespace tdef {
namespace {

// One order in a list that is worked through from the front. A later order for the same base
// replaces its tower: {1, 0} and then {1, 2} puts type 2 where type 0 stood.
struct Purchase {
    int base;
    int type;
};

/// A mix of all three families on the bases that the maps list first, improved as the money comes in.
constexpr Purchase kShoppingList[] = {{0, 3}, {1, 0}, {2, 6}, {3, 0}, {1, 2}, {0, 4}, {2, 7}, {3, 1},
                                      {4, 3}, {4, 5}, {5, 6}, {5, 8}, {6, 0}, {6, 2}, {7, 3}, {7, 4}};
/// What the money at the start pays for.
constexpr int kOpeningPurchases = 5;

class TdefLevelsTest : public TowerDefenseTest {
protected:
    /// Buys each tower as soon as it can be paid for.
    State playWith(std::span<const Purchase> purchases) {
        // The costs come from the tables that the game uses, so a change of price does not need a
        // change here.
        const Tables tables = Tables::LoadInfo(DataManager::level_current);
        const auto isOver = [this] { return game().state() != State::Playing; };
        for (const auto [baseIndex, type] : purchases) {
            const int cost = tables.tower(type).value().cost;
            // Money comes in only through kills, so the wait also stops when the level ends; a
            // lost level would otherwise use up the full 300 seconds and fail here.
            EXPECT_TRUE(waitUntil([&] { return DataManager::money_current >= cost || isOver(); }, 300));
            // The order that was being waited for is dropped, as a level that has ended takes no
            // more towers.
            if (isOver()) break;
            build(baseIndex, type);
            EXPECT_TRUE(base(baseIndex).HasTower());
            EXPECT_EQ(base(baseIndex).GetTypeIndex(), type);
        }
        return playOut();
    }
};

TEST_F(TdefLevelsTest, AllSixAreWonInTurnWithSensibleBuilding) {
    startLevel(0);
    // Only the first level is started directly. The others are reached through the next button,
    // which is why the level number is checked at the top of each round.
    for (int level = 0; level <= DataManager::kLastLevel; ++level) {
        ASSERT_EQ(DataManager::level_current, level);
        ASSERT_EQ(playWith(kShoppingList), State::Won) << "level " << level;
        EXPECT_TRUE(shows("tip2.png"));
        wait(2.4);
        press("button_next.png");
        step();
    }
    EXPECT_EQ(DataManager::num_win, 6);
    // The next button on the last level's panel leads round to the first.
    EXPECT_EQ(DataManager::level_current, 0);
    // Complaints about tables and waves contain these words, as in "row 0 cannot be used", so none
    // may turn up with the packaged files.
    EXPECT_EQ(log_.count("cannot be"), 0);
}

TEST_F(TdefLevelsTest, EachIsLostWithNoTowers) {
    for (int level = 0; level <= DataManager::kLastLevel; ++level) {
        startLevel(level);
        EXPECT_EQ(playOut(), State::Lost) << "level " << level;
        // Nothing was bought and nothing was killed, so the starting money is untouched.
        EXPECT_EQ(DataManager::money_current, 500);
    }
}

TEST_F(TdefLevelsTest, TheOpeningTowersAloneWinTheFirstButNotTheLast) {
    // The first five orders leave four bases in use, since the fifth replaces the tower on base 1.
    const auto opening = std::span(kShoppingList).first(kOpeningPurchases);
    startLevel(0);
    EXPECT_EQ(playWith(opening), State::Won);
    startLevel(DataManager::kLastLevel);
    EXPECT_EQ(playWith(opening), State::Lost);
}

TEST_F(TdefLevelsTest, EachSendsMoreHitPointsThanTheOneBefore) {
    int before = 0;
    for (int level = 0; level <= DataManager::kLastLevel; ++level) {
        const Tables tables = Tables::LoadInfo(level);
        int total = 0;
        Wave wave;
        // Reads rows up to and including the final one. `value()` makes the test fail if a
        // packaged level runs out of rows first.
        for (int index = 0; !wave.isFinal; ++index) {
            wave = tables.wave(index).value();
            // Element 1 of a monster's row is its hit points, so two monsters with 100 each add
            // 200 to the total.
            for (const struct_monster monster : wave.monsters)
                total += tables.monster(monster.type)->values[1].asInt();
        }
        EXPECT_GT(total, before) << "level " << level;
        before = total;
    }
}

TEST_F(TdefLevelsTest, EveryBaseCanBeBuiltOnAndItsPanelIsOnTheScreen) {
    for (int level = 0; level <= DataManager::kLastLevel; ++level) {
        startLevel(level);
        for (int index = 0; index < std::ssize(game().board().towerBases()); ++index) {
            const engine::Vec2 place = base(index).position();
            // The map is 1280 by 720, so this keeps 100 free on both sides, and 40 below and 140
            // above for the panel that opens around the base.
            EXPECT_TRUE(place.x >= 100 && place.x <= 1180 && place.y >= 40 && place.y <= 580);
            // Filled up for each base, or the towers on the earlier ones would use up the money.
            DataManager::money_current = 500;
            build(index, 6);
            EXPECT_TRUE(base(index).HasTower()) << "level " << level << ", base " << index;
        }
    }
}

}  // namespace
}  // namespace tdef
