/*
 * Plays arcade runs through the real scene and compares what it shows with what it leaves in the
 * store. A run is spread over several saved values, namely the level, its score, the total, the
 * lives and a session for an unfinished level, and the tests check that these agree after a win, a
 * loss, an exit or a sudden stop. Most tests write the starting values first and then start the
 * scene, which reads them; the order cannot be swapped.
 */
#include "core/records/ArcadeAchivementManager.h"
#include "modes/screens/ScreensTest.h"

namespace vortle {
namespace {

class ArcadeSceneTest : public ScreensTest {
protected:
    // A goal beyond what these tests score by playing, so that such a level ends by a loss or by
    // leaving it.
    static constexpr const char* kOutOfReach = R"("level_score": 90000)";

    // The level after the one under test is made as well, with a goal out of reach, so that a run
    // that moves on after a win comes to rest there.
    void startLevel(int id, const std::string& members = {}) {
        addLevel("arcade", id, members);
        addLevel("arcade", id + 1, kOutOfReach);
        store().set("arcade_current_level", id);
        start("arcade");
    }

    // The list has its best run first. It must not be empty here, as `front()` needs an element.
    static ArcadeRecord bestRun() { return ArcadeAchivementManager().getRecords().front(); }
};

TEST_F(ArcadeSceneTest, ARunGainsALifeLosesThemAllAndEntersTheList) {
    // Replaying after the game over starts again from level 1, so that level has to exist too.
    addLevel("arcade", 1);
    startLevel(7);
    win();
    waitForPanel("level_up.png");
    const unsigned score = GameConfig::getArcadeCurrentScore();
    EXPECT_GT(score, 50U * (kNormalTime - 15));
    EXPECT_TRUE(GameConfig::getFirstAddHP());

    // The win raised the 2 lives to 3. Level 8 is then lost four times, showing 3, 2, 1 and 0
    // lives, and only the loss with none left ends the run.
    for (int lives = 3; lives >= 0; --lives) {
        waitForNew("ArcadeScene");
        EXPECT_TRUE(shows("Level 8") && shows(std::to_string(score)));
        EXPECT_EQ(saved("play_live"), lives);
    }
    waitForPanel("game_over.png");
    EXPECT_TRUE(shows("top_one.png"));
    EXPECT_EQ(bestRun(), (ArcadeRecord{8, score}));
    EXPECT_EQ(GameConfig::getArcadeBestScore(), score);
    EXPECT_FALSE(GameConfig::getFirstAddHP());

    press("replay_normal.png");
    waitForNew("ArcadeScene");
    EXPECT_TRUE(shows("Level 1"));
    EXPECT_EQ(saved("play_live"), 2);
    EXPECT_EQ(saved("arcade_current_score"), 0);
}

TEST_F(ArcadeSceneTest, TheLastLevelRepeatsAndLivesStopAtThree) {
    startLevel(50);
    win();
    waitForNew("ArcadeScene");
    // `startLevel` also made a level 51, so it is the game's own limit that keeps the run at 50.
    EXPECT_TRUE(shows("Level 50"));

    store().set("play_live", 3);
    startLevel(15);
    win();
    waitForNew("ArcadeScene");
    EXPECT_EQ(saved("play_live"), 3);
    // The award is marked as used up even though the lives were already full and none was added.
    EXPECT_TRUE(GameConfig::getSecondAddHP());
}

TEST_F(ArcadeSceneTest, ALevelLeftByHomeComesBackWithItsScoresAndClock) {
    startLevel(3, kOutOfReach);
    waitForRollIn();
    tap(kAtTheChain);
    wait(4);
    pause();
    const int score = game().gameLayer()->getScore();
    ASSERT_GT(score, 0);
    // The saved clock runs on through a pause: 4 seconds of play and these 40 make at least the 44
    // expected at the end. That value is read after a second exit, so it has also survived the
    // reload.
    wait(40);
    press("home_normal.png");
    ASSERT_TRUE(waitForScene("MenuScene"));

    start("arcade");
    EXPECT_EQ(game().gameLayer()->getScore(), score);
    EXPECT_TRUE(shows(std::to_string(score)));
    pause();
    press("rank_normal.png");
    ASSERT_TRUE(waitForScene("ArcadeAchivementScene"));
    EXPECT_THAT(GameConfig::getArcadeSession(), testing::ContainsRegex(R"("expend_time":4[4-9],)"));
}

TEST_F(ArcadeSceneTest, ALevelClearedDuringAPauseIsNotSavedAsUnfinished) {
    for (const auto& [button, screen] :
         {std::pair{"home_normal.png", "MenuScene"}, {"rank_normal.png", "ArcadeAchivementScene"}}) {
        // Any value but 0 will do; it shows that the score of the finished level is really reset.
        store().set("arcade_current_level_score", 5);
        startLevel(3);
        pause();
        // The level is won behind the pause panel, so leaving has to save the step to level 4
        // instead of a session for level 3.
        game().gameLayer()->declareCleared();
        press(button);
        ASSERT_TRUE(waitForScene(screen));
        EXPECT_EQ(GameConfig::getArcadeSession(), "");
        EXPECT_EQ(saved("arcade_current_level"), 4);
        EXPECT_EQ(saved("arcade_current_level_score"), 0);
    }
}

TEST_F(ArcadeSceneTest, AGameOverCountsOnceEvenWhenTheWindowClosesAtOnce) {
    store().set("achivement_arcade", "[]");
    store().set("play_live", 0);
    store().set("arcade_current_score", 700);
    startLevel(3, kOutOfReach);
    // Stops at the failure itself, before the panel opens, so the run must already be recorded and
    // the next one prepared by the time the scene closes.
    ASSERT_TRUE(waitUntil([this] { return game().status() == Status::Failed; }, 60));
    stop();
    EXPECT_THAT(ArcadeAchivementManager().getRecords(), testing::ElementsAre(ArcadeRecord{3, 700}));
    EXPECT_EQ(saved("arcade_current_level"), 1);
    EXPECT_EQ(saved("play_live"), 2);
}

TEST_F(ArcadeSceneTest, WhateverStepAKillComesAtTheRunCanBePlayedOn) {
    using Saved = std::pair<std::array<int, 4>, std::string>;
    // The order is shared with the arrays in `Saved`: number 0 belongs to the level, number 3 to
    // the lives.
    constexpr std::array kKeys{"arcade_current_level", "arcade_current_level_score", "arcade_current_score",
                               "play_live"};
    std::set<Saved> states;
    const auto noteStatesUntil = [&](std::string_view picture) {
        return waitUntil(
            [&] {
                // Runs at each check of the wait and copies the saved values as a sudden stop
                // would leave them. The set keeps each combination once.
                Saved state{{}, GameConfig::getArcadeSession()};
                std::ranges::transform(kKeys, state.first.begin(), saved);
                states.insert(state);
                return shows(picture);
            },
            120);
    };

    // The points of a saved level 3 would be enough to win level 4.
    addLevel("arcade", 1);
    store().set("play_live", 1);
    store().set("arcade_current_score", 95000);
    store().set("arcade_current_level_score", 95000);
    startLevel(3);
    win();
    ASSERT_TRUE(noteStatesUntil("top_one.png"));
    EXPECT_GE(states.size(), 5U);

    for (const auto& [numbers, session] : states) {
        // The scene has to be closed before the values are put back, since closing it can write to
        // the store.
        stop();
        for (std::size_t index = 0; index < kKeys.size(); ++index) store().set(kKeys[index], numbers[index]);
        GameConfig::setArcadeSession(session);
        start("arcade");
        pause();
        // A score carried over from level 3 would be 95000, above the 90000 that level 4 asks for,
        // and would win it without a shot.
        EXPECT_EQ(game().gameLayer()->getScore(), 0) << "level " << numbers[0];
    }
}

TEST_F(ArcadeSceneTest, AMedalNeedsMoreThanATieAndAMissingEntryCountsAsNothing) {
    store().set("achivement_arcade", R"([{"level":9,"score":700}])");
    store().set("play_live", 0);
    store().set("arcade_current_score", 700);
    startLevel(3, kOutOfReach);
    waitForPanel("game_over.png");
    // The new run equals the old one at 700. It earns only the second medal, yet is listed ahead
    // of the older entry.
    EXPECT_TRUE(shows("top_two.png"));
    EXPECT_EQ(bestRun().level, 3);
}

}  // namespace
}  // namespace vortle
