/*
 * Checks how an arcade game is saved and taken up again, and how lives run out over several
 * levels. A test stores a session, either through the layer or as handwritten text, then drops the
 * session manager and opens a new layer, which has to rebuild its chains, scores and time from the
 * text. Text that cannot be used must lead to an ordinary start and must not upset the reader.
 */
#include "modes/arcade/ArcadeSessionManager.h"
#include "modes/track/BoardTest.h"
#include "services/settings/GameConfig.h"
#include "support/Mutations.h"

namespace vortle {
namespace {

class ArcadeBoard : public BoardTest {
protected:
    // Valid only after the layer has been opened in arcade mode, as the cast is not checked.
    ArcadeGameLayer& arcade() const { return static_cast<ArcadeGameLayer&>(*game_); }
    static ArcadeSessionManager& session() { return *ArcadeSessionManager::sharedArcadeSessionManager(); }

    void resume() {
        // Without this the new layer would find the values still held in memory, and the saved
        // text would go untested.
        ArcadeSessionManager::purgeArcadeSessionManager();
        open(GAME_MODE_ARCADE);
        finishRollIn();
    }

    // Repeats one ball on the first track only and sets the time to 40, so a test can tell a
    // session that was taken up from a fresh start. The result holds at least one ball, even for a
    // count below one.
    static std::string sessionOf(const std::string& ball, int count) {
        std::string balls = ball;
        for (int more = 1; more < count; ++more) balls += "," + ball;
        return R"({"expend_time":40,"map":[{"pathType":"path1","balls":[)" + balls + "]}]}";
    }
};

TEST_F(ArcadeBoard, TheSavedTextKeepsItsForm) {
    session().reset();
    session().setExpendTime(7);
    session().setNextBall({BUBBLE_TYPE_C, BUBBLE_SKILL_BOMB});
    session().save(
        {{"path1", {{{BUBBLE_TYPE_B}, {1.5F, 2}, 3}, {{BUBBLE_TYPE_E, BUBBLE_SKILL_STOP}, {4, 5}, 27}}},
         {"path2", {}}});
    // The text is compared byte for byte. Keys are in alphabetical order, a chain is written from
    // its last ball to its first (pos 27 before pos 3), and a track without balls has no "balls"
    // member.
    EXPECT_EQ(
        GameConfig::getArcadeSession(),
        R"({"comb_count":0,"current_ball":{"skill_type":0,"type":0},"expend_time":7,"level_id":1,"map":[{"balls":[)"
        R"({"pos":27,"positionX":4.0,"positionY":5.0,"skill_type":3,"type":5},)"
        R"({"pos":3,"positionX":1.5,"positionY":2.0,"skill_type":0,"type":2}],"pathType":"path1"},)"
        R"({"pathType":"path2"}],"next_ball":{"skill_type":2,"type":3},"score":0,"shoot_count":0})"
        "\n");
}

TEST_F(ArcadeBoard, EachTrackComesBackWithItsOwnBallsAndBothScoresAreKept) {
    setTracks({1500, 1200});
    // The score brought along from before the level: 1000 + 2500 earned here gives 3500 in all,
    // while the bar shows only the level's share, 2500 of 10000, or 25 percent.
    GameConfig::setArcadeCurrentScore(1000);
    openWith("abc de", GAME_MODE_ARCADE);
    lay("eeddccbbaa", 200, 2);
    chain()[1].setSkill(BUBBLE_SKILL_LASER);
    game_->addScore({}, 2500);
    session().setExpendTime(40);
    arcade().save();

    resume();
    EXPECT_EQ(letters(1), "abcde");
    EXPECT_EQ(letters(2), "eeddccbbaa");
    EXPECT_EQ(chain()[1].getSkill(), BUBBLE_SKILL_LASER);
    EXPECT_EQ(game_->getScore(), 2500);
    EXPECT_EQ(arcade().getAllScore(), 3500U);
    EXPECT_EQ(game_->bridge().getBarPercentage(), 25);
    EXPECT_EQ(session().getExpendTime(), 40);

    // The second track is absent from this text, so it rolls in its usual 34 balls while the first
    // gets its three.
    GameConfig::setArcadeSession(sessionOf(R"({"type":2})", 3));
    resume();
    EXPECT_EQ(letters(1), "bbb");
    EXPECT_EQ(chain(2).size(), 34);
}

TEST_F(ArcadeBoard, ASavedGameThatDoesNotFitStartsTheLevelAfresh) {
    GameConfig::setArcadeCurrentScore(1000);
    for (const std::string& text :
         {std::string("{\"map\":["), sessionOf(R"({"type":8})", 3), sessionOf("7", 3),
          sessionOf(R"({"type":1,"skill_type":9})", 3), sessionOf(R"({"type":1})", 63)}) {
        GameConfig::setArcadeSession(text);
        resume();
        EXPECT_EQ(chain().size(), 34) << text;
        EXPECT_EQ(session().getExpendTime(), 0);
        EXPECT_EQ(arcade().getAllScore(), 1000U);
    }
}

TEST_F(ArcadeBoard, NoDamageToTheSavedGameBreaksItsReader) {
    support::forEachMutation(sessionOf(R"({"pos":3,"positionX":1.5,"skill_type":2,"type":1})", 3),
                             [](const std::string& text) {
                                 GameConfig::setArcadeSession(text);
                                 // Whatever the reader accepts goes straight to the writer, so a
                                 // damaged value has to survive both ways.
                                 session().save(session().loadBalls());
                                 ASSERT_GE(session().getExpendTime(), 0);
                             });
}

TEST_F(ArcadeBoard, AFinishedLevelIsNotSaved) {
    openWith("", GAME_MODE_ARCADE);
    game_->declareCleared();
    arcade().save();
    EXPECT_EQ(GameConfig::getArcadeSession(), "");
}

TEST_F(ArcadeBoard, EachExitCostsOneLifeAndTheThirdEndsTheRun) {
    setTracks({300});
    // The lives are kept in the settings and carry over from one layer to the next. The run goes
    // on at 0 and ends only at -1, so there the level counts as failed instead of as a life lost.
    for (const int livesLeft : {1, 0, -1}) {
        open(GAME_MODE_ARCADE);
        wait(15);
        EXPECT_EQ(GameConfig::getPlayLive(), livesLeft);
        EXPECT_EQ(arcade().isLifeLost(), livesLeft >= 0);
        EXPECT_EQ(game_->isFailed(), livesLeft < 0);
    }
}

}  // namespace
}  // namespace vortle
