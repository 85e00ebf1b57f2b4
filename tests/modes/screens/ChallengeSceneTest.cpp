/*
 * Plays challenge levels with a limit on time or shots and checks what counts as a record, what
 * loses a level and when the help page holds up play. The tests add a level, write its number to
 * the store and start the scene, then act by touches and keys. Clock and shots are read from the
 * game layer's tally, and are compared with the saved record after a win.
 */
#include "modes/challenge/ChallengeGameLayer.h"
#include "modes/screens/ScreensTest.h"

namespace vortle {
namespace {

class ChallengeSceneTest : public ScreensTest {
protected:
    // `limit` is pasted in as the last members of the level's JSON, so it must not end in a comma.
    // It may set the speed as well.
    void startLevel(int id, const std::string& limit) {
        addLevel("challenge", id,
                 R"("level_score": 90000, "bubble_goals": [{"type": 1, "nums": 3}], )" + limit);
        store().set("classical_current_level", id);
        start("challenge");
    }

    void miss(int shots) {
        waitForRollIn();
        // The half second between the touches lets each one count as a shot of its own.
        for (int shot = 0; shot < shots; ++shot) {
            tap({320, 200});
            wait(0.5);
        }
    }

    const PlayInfo& tally() { return findNode<ChallengeGameLayer>()->getPlayInfo(); }
};

TEST_F(ChallengeSceneTest, OnlyFewerShotsReplaceTheRecord) {
    int best = INT_MAX;
    for (const int misses : {3, 6, 0}) {
        startLevel(1, R"("max_shoots": 30, "speed": 200)");
        miss(misses);
        win();
        waitForPanel("level_cleared.png");
        // Three misses set the first record, six do not beat it and none does. The comparison has
        // to come before `best` is lowered, or it could not be true.
        EXPECT_EQ(tally().getPlayShoots() < best, misses != 6);
        best = std::min(best, tally().getPlayShoots());
        EXPECT_EQ(records().getScore(GAME_MODE_CHALLENGE, 1), static_cast<unsigned>(best));
    }
    EXPECT_EQ(saved("max_classical_level_1"), 2);
}

TEST_F(ChallengeSceneTest, ATimedLevelRecordsItsSeconds) {
    startLevel(1, R"("max_time": 60, "speed": 200)");
    wait(5);
    win();
    waitForPanel("level_cleared.png");
    EXPECT_GE(tally().getPlayTime(), 5);
    EXPECT_EQ(records().getScore(GAME_MODE_CHALLENGE, 1), static_cast<unsigned>(tally().getPlayTime()));
}

TEST_F(ChallengeSceneTest, EitherLimitOrTheExitLosesTheLevel) {
    // The first level runs out of time and the second of shots. In the third, four shots are far
    // from 99 and there is no time limit, so only the chain reaching the exit can end it.
    for (const char* limit :
         {R"("max_time": 3, "speed": 5000)", R"("max_shoots": 2, "speed": 5000)", R"("max_shoots": 99)"}) {
        startLevel(1, limit);
        miss(4);
        waitForPanel("Try it again !");
        EXPECT_EQ(records().getRecord(GAME_MODE_CHALLENGE, 1), nullptr) << limit;
    }
}

TEST_F(ChallengeSceneTest, NothingMovesOnUntilTheHelpIsClosed) {
    for (const auto& [id, page] : {std::pair{20, "chanllenge_help_1.png"}, {31, "chanllenge_help_2.png"}}) {
        startLevel(id, R"("max_time": 60, "speed": 200)");
        waitForPanel(page);
        // Taken with the help open: the head of the chain and the clock must both be the same
        // after the key, the touch and the 10 seconds.
        const std::pair before{headOfChain(), tally().getPlayTime()};
        key(engine::Key::Back);
        tap(kAtTheChain);
        wait(10);
        EXPECT_EQ(std::pair(headOfChain(), tally().getPlayTime()), before);

        press("chelp_back_normal.png");
        wait(2);
        EXPECT_GT(headOfChain(), before.first);
        EXPECT_GT(tally().getPlayTime(), before.second);
        EXPECT_FALSE(shows(page));
    }
}

TEST_F(ChallengeSceneTest, HelpThatOpensOverAPauseLeavesTheGamePaused) {
    startLevel(20, R"("max_time": 60)");
    pause();
    // The help opens although the game is already paused, so closing it must not resume a pause
    // that it did not start.
    waitForPanel("chanllenge_help_1.png");
    press("chelp_back_normal.png");
    wait(0.5);
    EXPECT_EQ(game().status(), Status::Paused);
    press("play_normal.png");
    EXPECT_EQ(game().status(), Status::Playing);
}

}  // namespace
}  // namespace vortle
