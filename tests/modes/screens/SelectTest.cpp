/*
 * Checks the selection screens: how pages turn, what is locked, where Back leads and what the
 * lists show. Each case writes records or progress to the store, starts a screen by name, and then
 * taps, drags or presses keys as a player would. Positions on the grid of levels are given as
 * plain coordinates, so a change of layout has to be followed here.
 */
#include "modes/screens/ScreensTest.h"

namespace vortle {
namespace {

using engine::Key;
using SelectTest = ScreensTest;

constexpr engine::Vec2 kMiddle{320, 568};

/// Records with this many stars in all.
std::string starRecords(int stars) {
    // Each record ends in a comma and the last one is turned into the closing bracket, so at least
    // one star has to be asked for.
    std::string text = "[";
    for (int id = 1; id <= stars; ++id) text += engine::format(R"({"id":%d,"score":9,"stars":1},)", id);
    text.back() = ']';
    return text;
}

TEST_F(SelectTest, PagesTurnOneAtATimeAndSpringBackFromAShortDrag) {
    start("puzzle-worlds");
    swipeRight();
    // There is no page before the first, and 40 units are too short to turn one, so the first
    // world must come to rest at x = 320 again. The swipes below cover 200 units.
    drag(kMiddle, kMiddle - engine::Vec2(40, 0));
    wait(1);
    EXPECT_EQ(drive::screen::find("world_select_01.png")->worldPosition().x, 320);

    swipeLeft();
    EXPECT_TRUE(shows("world_select_02.png"));
    EXPECT_EQ(drive::screen::find("page_dot_white.png")->worldPosition(), engine::Vec2(280, 63));
    // Five more swipes lead to the page that opens nothing: it is still there a second after the
    // tap.
    for (int page = 0; page < 5; ++page) swipeLeft();
    tap(kMiddle);
    wait(1);
    EXPECT_TRUE(shows("world_coming.png"));
}

TEST_F(SelectTest, StarsUnlockASeasonAndItsLevelsOpenByTheirGlobalId) {
    // Levels are stored under a global id: level 27 of the second season is 100 + 27 = 127.
    addLevel("puzzle", 127);
    addLevel("challenge", 127);
    struct Mode {
        const char *seasons, *recordsKey, *progressKey, *currentKey, *hint, *levels, *game;
    };
    for (const Mode& mode :
         {Mode{"puzzle-worlds", "achivement_puzzle", "max_puzzle_level_2", "current_level_id",
               "collect_en_01.png", "LevelScene", "PuzzleScene"},
          Mode{"challenge-worlds", "achivement_classical", "max_classical_level_2", "classical_current_level",
               "goal_collect_en_01.png", "ChallengeLevelScene", "ChallengeScene"}}) {
        // One star short of the 50 that open the second season, so the tap must bring up a hint
        // instead of the levels.
        store().set(mode.recordsKey, starRecords(49));
        start(mode.seasons);
        swipeLeft();
        tap(kMiddle);
        wait(0.2);
        // After 0.2 seconds the hint is still growing; a second later it must still be there.
        EXPECT_LT(drive::screen::find(mode.hint)->scaleX(), 0.9);
        wait(1);
        EXPECT_TRUE(shows(mode.hint));

        store().set(mode.recordsKey, starRecords(50));
        // Progress is counted within the season: 27 leaves levels 1 to 27 open and 28 locked.
        store().set(mode.progressKey, 27);
        start(mode.seasons);
        swipeLeft();
        tap(kMiddle);
        ASSERT_TRUE(waitForScene(mode.levels));
        wait(0.6);
        // Level 27 is on the second page: it lies at x = 212 and 28 at 320, so the row begins with
        // 26 at 104.
        swipeLeft();
        tap({320, 788});  // Level 28 is locked.
        wait(0.5);
        // This tap reaches its level only if the one on the locked level has not led away from the
        // screen.
        tap({212, 788});
        ASSERT_TRUE(waitForScene(mode.game));
        EXPECT_EQ(saved(mode.currentKey), 127);
    }
}

TEST_F(SelectTest, BackLeadsToTheScreenBefore) {
    for (const auto& [from, to] : {std::pair{"puzzle-levels", "WorldSelectScene"},
                                   {"fantasy-levels", "FantasyPackSelectScene"},
                                   {"challenge-levels", "ChallengeWorldSelectScene"},
                                   {"fantasy-packs", "MenuScene"},
                                   {"arcade-records", "MenuScene"},
                                   {"help", "MenuScene"}}) {
        start(from);
        key(Key::Back);
        EXPECT_TRUE(waitForScene(to, 0.6)) << from;
    }
}

TEST_F(SelectTest, AScreenStartedByNameStoresItsMode) {
    // Neighbours in this list differ in their mode, so a value left over from the entry before
    // cannot pass the check.
    for (const auto& [scene, mode] : {std::pair{"fantasy-packs", GAME_MODE_FANTASY},
                                      {"challenge-worlds", GAME_MODE_CHALLENGE},
                                      {"puzzle-worlds", GAME_MODE_PUZZLE},
                                      {"fantasy-levels", GAME_MODE_FANTASY},
                                      {"challenge-levels", GAME_MODE_CHALLENGE},
                                      {"puzzle-levels", GAME_MODE_PUZZLE}}) {
        start(scene);
        EXPECT_EQ(GameConfig::getCurrentGameMode(), mode) << scene;
    }
}

TEST_F(SelectTest, OnlyTheFirstRequestToLeaveCounts) {
    start("puzzle-levels");
    press("back_normal.png");
    // The button, a level and the key all ask for another screen with no wait between them. Only
    // the first may win, and the log must show the season screen being prepared once.
    tap({104, 788});
    key(Key::Back);
    wait(2);
    EXPECT_EQ(sceneName(), "WorldSelectScene");
    EXPECT_EQ(log_.count("maxUnlockSeason"), 1);
}

TEST_F(SelectTest, TheArcadeListShowsWhatItHas) {
    start("arcade-records");
    EXPECT_FALSE(shows("20"));
    swipeLeft();
    swipeLeft();
    EXPECT_TRUE(shows("20"));

    // The score is above 2147483647, the largest signed 32-bit number, and must not turn negative
    // or be cut off on its way to the screen.
    store().set("achivement_arcade", R"([{"level":41,"score":3000000000}])");
    start("arcade-records");
    swipeLeft();
    EXPECT_TRUE(shows("Level-41") && shows("3000000000") && shows("top_one.png"));
    // A single record fills the first place only.
    EXPECT_FALSE(shows("top_two.png"));

    addLevel("arcade", 1);
    // This is not JSON. The screen must still open, and its play button must still start the
    // arcade.
    store().set("achivement_arcade", "damaged");
    start("arcade-records");
    swipeLeft();
    EXPECT_EQ(drive::screen::find("page_dot_white.png")->worldPosition().x, 320);
    press("play_normal.png");
    EXPECT_TRUE(waitForScene("ArcadeScene"));
}

}  // namespace
}  // namespace vortle
