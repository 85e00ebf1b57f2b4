/*
 * Checks how stored lifetime values and level records turn into the statistics screen, the
 * submitted totals and the unlocked achievements. Tests fill the settings store and the shared
 * record manager first, then open the scene or call the achievement code directly. Results are
 * read from the screen, from the log or through a host method registered for the purpose.
 */
#include <algorithm>

#include "core/records/AchivementManager.h"
#include "core/statistics/GameCenterUtils.h"
#include "services/host/GamePlatform.h"
#include "services/host/HostMethods.h"
#include "support/game/GameTest.h"

namespace vortle {
namespace {

using testing::ElementsAre;

class StatisticsTest : public support::GameTest {
protected:
    // The manager is shared by the whole process, so records of an earlier test would otherwise be
    // counted here.
    StatisticsTest() { AchivementManager::purgeAchivementManager(); }
    // Registered host methods outlive a test too, unless they are dropped.
    ~StatisticsTest() override { engine::host::forgetMethods(); }

    /// Clears the first Puzzle levels with three stars and 1000 points each.
    static void clearLevels(int count) {
        for (int id = 1; id <= count; ++id) {
            AchivementManager::sharedAchivementManager()->save(GAME_MODE_PUZZLE, id,
                                                               {.stars = 3, .score = 1000});
        }
    }

    static std::vector<int> unlockedAchievements() {
        std::vector<int> ids;
        // The callback stands in for the host and notes the first argument, the achievement's id,
        // in the order of the calls.
        engine::host::registerMethod(hostmethods::kUnlockAchievement, [&](std::span<const int> arguments) {
            ids.push_back(arguments[0]);
            return 0;
        });
        GameCenterUtils::unlockAllAchievements();
        // The callback refers to the local `ids`, so it must be gone before this method returns.
        engine::host::forgetMethods();
        return ids;
    }

    static std::vector<std::string> rightColumnFromTheTop() {
        auto items = drive::screen::items();
        // The y axis points up, so the greatest y comes first.
        std::ranges::sort(items, std::greater{}, [](const auto& item) { return item.node->position().y; });
        std::vector<std::string> texts;
        for (const auto& [kind, name, node] : items) {
            // Texts further left are passed over, which leaves the column of values.
            if (kind == drive::screen::Item::Kind::Text && node->position().x > 360) texts.push_back(name);
        }
        return texts;
    }
};

TEST_F(StatisticsTest, ShowsTheLifetimeValuesAndLeavesByTheBackKey) {
    clearLevels(2);
    store().set("arcade_best_level", 7);
    store().set("arcade_best_score", -1);
    store().set("shoot_bubble_count", 800);
    store().set("clear_bubble_count", 900);
    store().set("play_game_time", 3599);
    store().set("best_comb_count", 11);
    store().set("best_link_count", 4);

    start("statistics");
    wait(0.6);
    // Two levels give 2 * 3 = 6 stars and 2 * 1000 points. The score of -1 is shown as an unsigned
    // 32-bit number, and 3599 seconds are 59 full minutes, with the rest dropped.
    EXPECT_THAT(rightColumnFromTheTop(),
                ElementsAre("6", "2000", "7", "4294967295", "800", "900", "59min", "11", "4"));

    key(engine::Key::Back);
    EXPECT_TRUE(waitForScene("MenuScene", 0.6));
}

TEST_F(StatisticsTest, TheDesktopHostNamesWhatWasSubmitted) {
    clearLevels(17);
    store().set("arcade_best_score", 4200);
    start("statistics");
    wait(0.6);

    press("leaderboard_normal.png");
    press("achievements_normal.png");
    // 17 levels give 51 stars and 17000 points. 51 passes the mark of 50 stars but not that of
    // 150.
    for (const char* line :
         {"Puzzle stars: 51", "Puzzle score: 17000", "Arcade best score: 4200", "Earned 50 Puzzle stars"}) {
        EXPECT_EQ(log_.count(line), 1) << line;
    }
    EXPECT_EQ(log_.count("Earned 150"), 0);
}

TEST_F(StatisticsTest, TheDesktopHostOnlyLogsAdsAndStorePages) {
    start("statistics");
    GamePlatform::sharedInstance()->showSpotAdDirect();
    GamePlatform::sharedInstance()->rateMe();
    GameCenterUtils::doMoreGames();
    for (const char* method : {"showSpotAd", "rateMe", "doMoreGames"})
        EXPECT_EQ(log_.count(method), 1) << method;
}

TEST_F(StatisticsTest, AchievementsUnlockExactlyAtTheirThresholds) {
    // `ids` lists everything unlocked at the threshold, lower steps included. For the play time,
    // 6060 seconds are 101 full minutes while 6059 are still 100.
    const struct {
        const char* key;
        int threshold;
        std::vector<int> ids;
    } cases[] = {
        {"max_puzzle_level_1", 100, {4}},   {"max_puzzle_level_3", 100, {6}},
        {"arcade_best_level", 6, {13}},     {"arcade_best_level", 20, {13, 14, 15, 16}},
        {"clear_bubble_count", 1001, {17}}, {"clear_bubble_count", 100001, {17, 18, 19}},
        {"play_game_time", 6060, {20}},     {"play_game_time", 300060, {20, 21, 22}},
    };
    for (const auto& [key, threshold, ids] : cases) {
        store().set(key, threshold);
        EXPECT_EQ(unlockedAchievements(), ids) << key;
        store().set(key, threshold - 1);
        // One below the threshold, just the highest step is missing: arcade level 19 unlocks three
        // achievements instead of four.
        EXPECT_EQ(unlockedAchievements().size(), ids.size() - 1) << key;
        // Puts the key back below its thresholds, so that it adds nothing to the following cases.
        store().set(key, 1);
    }

    clearLevels(100);
    // 100 levels amount to 300 stars and 100000 points; the keys reset above contribute nothing.
    EXPECT_THAT(unlockedAchievements(), ElementsAre(7, 10, 11, 12));
}

}  // namespace
}  // namespace vortle
