/*
 * Gives a skill to a laid ball, clears that ball in a run of three and checks what the skill does
 * to the chains, the score and the shooter. Stop, slow and back act on the movement of a chain,
 * while the bomb and the laser remove further balls. The timed skills need a chain that is being
 * driven, so their tests finish the roll-in first.
 */
#include "modes/track/BoardTest.h"
#include "modes/track/Shooter.h"

namespace vortle {
namespace {

using testing::ElementsAre;

class Skills : public BoardTest {
protected:
    // With two tracks there is no rush.
    Skills() { setTracks({1500, 1500}); }

    /// Clears three balls at the head of a driven chain, one of them with the skill.
    void use(BubbleSkills skill) {
        // The b and c balls alternate, so the clear at the head leaves no gap and no second run
        // that could disturb the timing.
        lay("bcbcbcbcbaa", 0);
        chain()[10].setSkill(skill);
        insertAfter(9, 'a');
        ASSERT_EQ(letters().find('a'), std::string::npos);
    }

    void openDriven() {
        open();
        finishRollIn();
    }
};

TEST_F(Skills, StopHoldsItsChainForSixSecondsFromTheLatestUse) {
    openDriven();
    use(BUBBLE_SKILL_STOP);
    const int otherHead = chain(2).head().pathIndex;
    EXPECT_EQ(headTravel(4), 0);
    EXPECT_EQ(chain(2).head().pathIndex, otherHead + 100);

    // Four seconds of the first use have passed. Without a fresh start the chain would move again
    // after two more, well inside the 5.9 seconds measured here.
    use(BUBBLE_SKILL_STOP);
    EXPECT_EQ(headTravel(5.9), 0);
    wait(0.2);
    EXPECT_EQ(headTravel(2), 50);
}

TEST_F(Skills, SlowHalvesTheSpeedForSixSecondsFromTheLatestUse) {
    openDriven();
    use(BUBBLE_SKILL_SLOWLY);
    wait(4);
    use(BUBBLE_SKILL_SLOWLY);
    // Half of 25 points a second gives 50 in four seconds. They end eight seconds after the first
    // use, so only a restarted timer explains them.
    EXPECT_EQ(headTravel(4), 50);
    wait(2.1);
    EXPECT_EQ(headTravel(2), 50);
}

TEST_F(Skills, BackWalksTheChainTwoHundredPointsAndLosesWhatReachesTheEntrance) {
    openWith("");
    lay("bcbcbcbcbcaa", 24);
    chain()[11].setSkill(BUBBLE_SKILL_BACK);
    insertAfter(10, 'a');
    step(210);
    // The clear leaves ten balls at 24 to 240. Going back 200 points brings the last two to 16 and
    // 40, and the other eight pass the entrance and are lost.
    EXPECT_THAT(indices(), ElementsAre(16, 40));
    EXPECT_FALSE(game_->state().backActive);
}

TEST_F(Skills, ABombClearsAroundTheGapAndSetsOffTheBombsItFinds) {
    openWith("bcdaaefgbc");
    chain()[3].setSkill(BUBBLE_SKILL_BOMB);
    insertAfter(3, 'a');
    EXPECT_EQ(letters(), "bcbc");
    EXPECT_EQ(game_->getStatisticsData().linkCount, 1);

    lay("bcdaaefgbcde");
    chain()[3].setSkill(BUBBLE_SKILL_BOMB);
    chain()[6].setSkill(BUBBLE_SKILL_BOMB);
    insertAfter(3, 'a');
    // The first bomb takes d and efg, as before. The f among them is a bomb as well and also
    // removes the next b, c and d.
    EXPECT_EQ(letters(), "bce");
}

TEST_F(Skills, TracksEmptiedUnderASkillClearTheLevel) {
    openWith("aa");
    lay("", 0, 2);
    chain()[0].setSkill(BUBBLE_SKILL_BACK);
    game_->addPoints(level_.getLevelScore());
    insertAfter(0, 'a');
    step();
    EXPECT_TRUE(game_->isCleared());
    EXPECT_EQ(track(2).rest().length, track(2).path().count());
}

TEST_F(Skills, TheLaserCutsBothChainsAndTheirGapsClose) {
    openWith("caab");
    chain()[1].setSkill(BUBBLE_SKILL_LASER);
    insertAfter(1, 'a');
    wait(3);
    ASSERT_EQ(game_->shooter().currentBall()->bubbleType, BUBBLE_TYPE_LASER);

    lay("dbbcbe", 88);
    lay("fgf", 136, 2);
    // The beam crosses both tracks at point 160 and removes c and g, worth 20 each. That gap then
    // closes into bbb, which clears and leaves de, while ff is too short to clear.
    game_->tap({320, 1000});
    EXPECT_EQ(letters(1), "dbbbe");
    EXPECT_EQ(letters(2), "ff");
    EXPECT_EQ(game_->getScore(), 60 + 2 * 20);

    wait(0.5);
    EXPECT_EQ(letters(), "de");
    EXPECT_FALSE(game_->shooter().canShoot());
    wait(0.2);
    EXPECT_TRUE(game_->shooter().canShoot());
}

TEST_F(Skills, OnlyTheArcadesLaserBallFliesOnAndEatsWhatItMeets) {
    for (const GameModes mode : kModes) {
        openWith("", mode);
        lay("a", 0, 2);
        fireLaserAt({320, 1000});
        // Laid only after the beam has passed, so whatever vanishes was met by the ball that flies
        // on.
        lay("abc", 136);
        wait(1);
        EXPECT_EQ(letters().find('b') == std::string::npos, mode == GAME_MODE_ARCADE);
        EXPECT_EQ(game_->getScore(), 0);
    }
}

TEST_F(Skills, ABombAtTheHeadCostsTheNextClearItsLinkOnlyInPuzzleAndArcade) {
    for (const GameModes mode : kModes) {
        openWith("dbbcaa", mode);
        chain()[4].setSkill(BUBBLE_SKILL_BOMB);
        insertAfter(4, 'a');
        insertAfter(1, 'b');
        ASSERT_EQ(letters(), "dc");
        const bool carriesOver = mode == GAME_MODE_PUZZLE || mode == GAME_MODE_ARCADE;
        EXPECT_EQ(game_->getStatisticsData().linkCount, carriesOver ? 1 : 2);
    }
}

}  // namespace
}  // namespace vortle
