/*
 * Checks the goals and limits of the challenge mode against its tally and its labels. Tests add
 * goals or limits to the level before opening it, then clear balls on a held board or let time and
 * shots run out. Meeting the goals closes the entrance and leaves the rest of the chain to be
 * cleared, whereas passing a limit closes the exit and loses.
 */
#include "modes/track/BoardTest.h"

namespace vortle {
namespace {

class ChallengeBoard : public BoardTest {
protected:
    const PlayInfo& tally() const { return static_cast<ChallengeGameLayer*>(game_)->getPlayInfo(); }

    // Shoots an 'a' in beside the two laid ones, which makes three and leaves "cdb", where nothing
    // matches. The chain is laid anew each time, so calls can follow one another.
    void clearThree() {
        lay("cdaab");
        insertAfter(2, 'a');
    }
};

TEST_F(ChallengeBoard, ColourAndChainGoalsCloseTheEntranceAndThenEmptyTracksWin) {
    level_.addBubbleGoals({BUBBLE_TYPE_A, 5});
    level_.addChainGoals({2, 1});
    level_.addChainGoals({5, 1});
    openWith("", GAME_MODE_CHALLENGE);
    clearThree();
    EXPECT_TRUE(shows("0/5")) << "balls count when they have exploded";
    wait(0.5);
    EXPECT_TRUE(shows("3/5"));
    clearThree();
    wait(0.5);
    // Six have gone by now, but the label stops at the goal of 5.
    EXPECT_TRUE(shows("5/5"));
    EXPECT_TRUE(shows("check_icon.png"));
    EXPECT_FALSE(game_->areGoalsMet());

    // Once the three a's are gone, 'b' meets "bb" and these burst too, which is the second link of
    // a chain. Only "de" remains.
    lay("dbaabbe");
    insertAfter(2, 'a');
    wait(1);
    EXPECT_EQ(tally().chainsOf(2), 1);
    EXPECT_TRUE(game_->areGoalsMet());

    game_->resumePlay();
    wait(3);
    // Three seconds of play bring no new balls, so the entrance is closed.
    EXPECT_EQ(letters(), "de");
    lay("");
    step(3);
    EXPECT_TRUE(game_->isCleared());
}

TEST_F(ChallengeBoard, TheComboFallsBackOnlyUntilItsGoalIsReached) {
    level_.setCombGoal(3);
    // No ball of this colour is cleared here, so the goals stay open for the whole test.
    level_.addBubbleGoals({BUBBLE_TYPE_G, 50});
    openWith("", GAME_MODE_CHALLENGE);
    std::vector<int> combos;
    for (const bool clears : {true, true, false, true, true, true, true, false}) {
        if (clears) {
            clearThree();
        } else {
            insertAfter(0, 'e');
        }
        combos.push_back(tally().getPlayComb());
    }
    // The first clear shows 0, the second 2 and the third 3. A miss sets a run of two back to 0,
    // but once the goal of 3 is reached neither a further clear nor a miss changes it.
    EXPECT_THAT(combos, testing::ElementsAre(0, 2, 0, 0, 2, 3, 3, 3));
}

TEST_F(ChallengeBoard, TheTimeLimitCountsOnlyPlayAndLosesASecondAfterItIsUp) {
    level_.setMaxTime(5);
    open(GAME_MODE_CHALLENGE);
    wait(3.1);
    game_->pausePlay();
    wait(10);
    // 3.1 of the 5 seconds have been played, so 2 are left, and the ten seconds of the pause do
    // not count.
    EXPECT_TRUE(shows("2"));
    game_->resumePlay();
    wait(2.9);
    // 6.0 seconds of play so far; the exit closes a second after the limit, between here and 6.1.
    EXPECT_FALSE(game_->getIsExitClosed());
    wait(0.2);
    EXPECT_TRUE(game_->getIsExitClosed());
    EXPECT_TRUE(waitUntil([this] { return game_->isFailed(); }));
}

TEST_F(ChallengeBoard, TheShotPastTheLimitIsFiredAndLosesAtItsReload) {
    level_.setMaxShoots(2);
    openWith("ab", GAME_MODE_CHALLENGE);
    for (int shot = 0; shot < 3; ++shot) {
        wait(0.5);
        // Straight down and away from the track, so no shot touches the chain.
        game_->tap({320, 0});
    }
    EXPECT_FALSE(game_->getIsExitClosed());
    wait(0.15);
    EXPECT_EQ(tally().getPlayShoots(), 3);
    EXPECT_TRUE(game_->getIsExitClosed());
}

TEST_F(ChallengeBoard, AGoalWithoutAnIconOrAPlaceIsLoggedAndHarmsNothing) {
    // Colour 99 has no icon, and one of the others finds no place left; each is logged once. The
    // first goal, 11 balls of colour 1, must go on counting.
    for (const int colour : {1, 2, 3, 99, 5}) level_.addBubbleGoals({colour, 10 + colour});
    openWith("", GAME_MODE_CHALLENGE);
    clearThree();
    wait(0.5);
    EXPECT_TRUE(shows("3/11"));
    EXPECT_EQ(log_.count("no icon"), 1);
    EXPECT_EQ(log_.count("more goals"), 1);
}

TEST_F(ChallengeBoard, TheShooterIsDealtTheLevelsColoursUntilTheGoalsAreMetAndThenTheBoards) {
    level_.setCombGoal(99);
    openWith("bb", GAME_MODE_CHALLENGE);
    // The level deals F and G only, and the combo goal of 99 keeps the goals unmet. After the
    // switch the draw follows the board, which holds nothing but b.
    EXPECT_GE(game_->drawNextBall({})->bubbleType, BUBBLE_TYPE_F);
    static_cast<ChallengeGameLayer*>(game_)->stopProductBubble();
    EXPECT_EQ(game_->drawNextBall({})->bubbleType, BUBBLE_TYPE_B);
}

}  // namespace
}  // namespace vortle
