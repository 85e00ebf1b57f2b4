/*
 * Takes puzzle levels through starting, pausing, winning, losing and replaying, and compares the
 * pictures shown with what has been saved. Most tests put a level id in the store, start the scene
 * there and let the base fixture shoot or wait until a panel appears. Several act at an awkward
 * moment, such as during a pause or before a panel has settled, to show that a result is neither
 * lost nor counted twice.
 */
#include "engine/audio/Audio.h"
#include "engine/scene/ParticleSystem.h"
#include "modes/screens/ScreensTest.h"
#include "modes/screens/panels/ClearedPanel.h"

namespace vortle {
namespace {

using engine::Key;

class PuzzleSceneTest : public ScreensTest {
protected:
    // The scene takes its level from the store, so the id is set before the start. The level after
    // it is added too, which gives the next button somewhere to lead.
    void startLevel(int id, const std::string& members = {}) {
        addLevel("puzzle", id, members);
        addLevel("puzzle", id + 1);
        store().set("current_level_id", id);
        start("puzzle");
    }
};

TEST_F(PuzzleSceneTest, FromTheMenuOneLevelIsClearedAndTheNextIsLost) {
    addLevel("puzzle", 1);
    // Replaces the usual level score of 10; this level is not shot at, so its chain reaches the
    // exit and loses.
    addLevel("puzzle", 2, R"("level_score": 9000)");
    start("menu");
    wait(1);
    press("puzzle_normal.png");
    ASSERT_TRUE(waitForScene("WorldSelectScene"));
    wait(0.6);
    tap({320, 588});
    ASSERT_TRUE(waitForScene("LevelScene"));
    wait(0.6);
    tap({104, 788});
    ASSERT_TRUE(waitForScene("PuzzleScene"));

    win();
    waitForPanel("level_cleared.png");
    const int total = static_cast<int>(records().getScore(GAME_MODE_PUZZLE, 1));
    const int bonus = total - game().gameLayer()->getScore();
    // With a normal time of 100 the bonus must lie between 50 * 85 = 4250 and 50 * 100 = 5000,
    // both excluded.
    EXPECT_THAT(bonus, testing::AllOf(testing::Gt(50 * (kNormalTime - 15)), testing::Lt(50 * kNormalTime)));
    EXPECT_TRUE(shows(std::to_string(total)) && shows(std::to_string(bonus)));
    EXPECT_EQ(saved("max_puzzle_level_1"), 2);
    // Winning opens level 2 at once, but the current level stays 1 until the next button is
    // pressed.
    EXPECT_EQ(saved("current_level_id"), 1);

    press("next_level_normal.png");
    waitForNew("PuzzleScene");
    EXPECT_TRUE(shows("Level 2"));
    EXPECT_GT(saved("shoot_bubble_count"), 0);
    waitForPanel("level_failed.png");
    EXPECT_FALSE(shows("next_level_normal.png"));
    // A loss leaves no record and does not move the progress on.
    EXPECT_EQ(records().getRecord(GAME_MODE_PUZZLE, 2), nullptr);
    EXPECT_EQ(saved("max_puzzle_level_1"), 2);

    press("replay_normal.png");
    waitForNew("PuzzleScene");
    EXPECT_TRUE(shows("Level 2"));
    // Level 1 once and level 2 twice, the replay included.
    EXPECT_EQ(saved("play_level_times"), 3);
}

TEST_F(PuzzleSceneTest, APauseHoldsTheChainAndTheShooter) {
    startLevel(105);
    pause();
    EXPECT_TRUE(shows("Level 5"));
    // Id 105 is the fifth level of the second season: 105 - 100 = 5.
    EXPECT_EQ(log_.count(" 2-5"), 1);
    const int head = headOfChain();
    tap(kAtTheChain);
    wait(3);
    EXPECT_EQ(headOfChain(), head);
    EXPECT_EQ(engine::audio::timesPlayed("sounds/shoot.ogg"), 0);

    press("sound_normal.png");
    EXPECT_FALSE(store().getBool("sound_switch", true));
    EXPECT_TRUE(shows("sound_disable.png"));

    // A pause that follows a resume at once keeps its panel.
    key(Key::Back);
    // Back resumes and Menu pauses again with no wait between them, so the first panel may still
    // be closing when the second is asked for.
    key(Key::Menu);
    wait(1);
    press("play_normal.png");
    wait(1);
    EXPECT_GT(headOfChain(), head);
    EXPECT_FALSE(shows("play_normal.png"));
}

TEST_F(PuzzleSceneTest, ALevelThatEndsDuringAPauseCannotBeResumedAndEndsOnce) {
    startLevel(1);
    pause();
    // The level is decided behind the pause panel; neither the play button nor Back may then turn
    // the status back to playing.
    game().gameLayer()->declareCleared();
    wait(0.25);
    press("play_normal.png");
    key(Key::Back);
    EXPECT_EQ(game().status(), Status::Cleared);
    waitForPanel("level_cleared.png");
    // Leaves time for a second ending to show itself as another win sound.
    wait(5);
    EXPECT_EQ(engine::audio::timesPlayed("sounds/win.ogg"), 1);
}

TEST_F(PuzzleSceneTest, LeavingBeforeThePanelHasSettledKeepsTheResult) {
    startLevel(42);
    win();
    // Waits only for the picture, since waitForPanel would add the 1.1 seconds in which the panel
    // settles.
    ASSERT_TRUE(waitUntil([] { return shows("level_cleared.png"); }));
    wait(0.25);
    press("next_level_normal.png");
    waitForNew("PuzzleScene");
    EXPECT_GT(records().getScore(GAME_MODE_PUZZLE, 42), 0U);
    EXPECT_EQ(saved("max_puzzle_level_1"), 43);
    EXPECT_EQ(saved("current_level_id"), 43);
}

TEST_F(PuzzleSceneTest, TheLastLevelOfASeasonOffersNoNextAndSomeAskForARating) {
    // Level 101 has been added as well, so a missing next button is due to the season's end and
    // not to a missing level.
    startLevel(100);
    win();
    waitForPanel("level_cleared.png");
    EXPECT_FALSE(shows("next_level_normal.png") || shows("rate_bg.png"));

    startLevel(50);
    win();
    waitForPanel("rate_bg.png");
    press("no_thanks.png");
    EXPECT_FALSE(shows("rate_bg.png"));
    EXPECT_TRUE(shows("next_level_normal.png"));
}

TEST_F(PuzzleSceneTest, StarsFlyInOneByOneAndTheBadgeFollowsTheLast) {
    startLevel(1);
    auto* panel = findNode<ClearedPanel>();
    panel->setVisible(true);
    const auto starsShown = [] {
        return std::ranges::count(drive::screen::items(), "large_star.png", &drive::screen::Item::name);
    };

    // The second argument is the same in both calls, so it is the list of stars that decides about
    // the badge.
    panel->showStars({{1, false}}, true);
    wait(1);
    EXPECT_FALSE(shows("new_highscore.png"));

    panel->showStars({{1, true}, {2, false}, {3, true}}, true);
    wait(0.6);
    EXPECT_EQ(starsShown(), 1);
    wait(0.7);
    EXPECT_EQ(starsShown(), 2);
    EXPECT_FALSE(shows("new_highscore.png"));
    // The badge must appear between 1.3 and 1.5 seconds after the call.
    wait(0.2);
    EXPECT_TRUE(shows("new_highscore.png"));

    // Only the third star bursts, and does so where it is drawn: well above its slot's box.
    std::vector<float> burstHeights;
    for (const engine::Node* child : panel->children()) {
        if (dynamic_cast<const engine::ParticleSystem*>(child)) burstHeights.push_back(child->position().y);
    }
    // The single matcher also demands that there is exactly one burst.
    EXPECT_THAT(burstHeights, testing::ElementsAre(testing::FloatNear(706, 10)));
}

}  // namespace
}  // namespace vortle
