/*
 * Runs the same checks over the puzzle, arcade, fantasy and challenge modes, with the differences
 * between them held in one table of expected values. Each test loops over the modes it applies to,
 * writes the level number under that mode's own key and starts the scene by the mode's name.
 * Arcade is left out where a test needs the level-cleared panel or a level selection screen.
 * Further tests cover a loss during a pause and levels that cannot be played.
 */
#include "modes/screens/ScreensTest.h"
#include "services/layout/Layout.h"

namespace vortle {
namespace {

using engine::Vec2;

struct Mode {
    const char* name;
    GameModes id;
    // The store key that holds the current level. The scene reads it on starting, so each mode has
    // to be given its own.
    const char* levelKey;
    // Null for arcade, which has no such screen, so a loop that waits for this scene must leave
    // arcade out.
    const char* seasonSelect;
    float pauseY;
    bool offersDoubleSpeed;
    // Whether the Back key pauses the game.
    bool takesKeys;
    // Added to the usual height of 356, so puzzle expects its next button at 406 and the others at
    // 356.
    float endButtonsLift;
    // The levels after which a rating is asked for. Puzzle has 31 and 50, so clearing 10 must not
    // ask.
    std::vector<int> rateLevels;
};

const Mode kPuzzle{"puzzle", GAME_MODE_PUZZLE, "current_level_id", "WorldSelectScene", 114, false, true,
                   50,       {31, 50}};
const Mode kArcade{
    "arcade", GAME_MODE_ARCADE, "arcade_current_level", nullptr, Layout::DOUBLE_Y, false, true, 0, {}};
const Mode kFantasy{
    "fantasy", GAME_MODE_FANTASY, "fantasy_current_level", "FantasyPackSelectScene", 114, true, true,
    0,         {10, 31}};
const Mode kChallenge{"challenge",
                      GAME_MODE_CHALLENGE,
                      "classical_current_level",
                      "ChallengeWorldSelectScene",
                      126,
                      true,
                      false,
                      0,
                      {31}};

class EveryModeTest : public ScreensTest {
protected:
    void startLevel(const Mode& mode, int id, const std::string& members = {}) {
        addLevel(mode.name, id, members);
        store().set(mode.levelKey, id);
        start(mode.name);
    }

    // Gives a default position for a picture that is not shown, so the comparison fails with a
    // message instead of following a null pointer.
    static Vec2 placeOf(std::string_view picture) {
        const engine::Node* node = drive::screen::find(picture);
        return node ? node->worldPosition() : Vec2();
    }
};

TEST_F(EveryModeTest, EachModeHasItsOwnButtonsAndKeys) {
    for (const Mode& mode : {kPuzzle, kArcade, kFantasy, kChallenge}) {
        SCOPED_TRACE(mode.name);
        startLevel(mode, 1);
        EXPECT_EQ(GameConfig::getGameMode(), mode.id);
        EXPECT_EQ(placeOf("pause_normal.png").y, mode.pauseY);
        EXPECT_EQ(shows("x2_disable.png"), mode.offersDoubleSpeed);
        // The key is pressed only once the chain has rolled in, when the game is ready to be
        // paused.
        waitForRollIn();
        key(engine::Key::Back);
        EXPECT_EQ(game().status() == Status::Paused, mode.takesKeys);
    }
}

TEST_F(EveryModeTest, EachModeAsksForARatingAfterItsOwnLevels) {
    for (const Mode& mode : {kPuzzle, kFantasy, kChallenge}) {
        for (const int id : {10, 31, 50}) {
            SCOPED_TRACE(engine::format("%s %d", mode.name, id));
            startLevel(mode, id);
            // Clears the level directly, since only the panel that follows matters here.
            game().gameLayer()->declareCleared();
            waitForPanel("level_cleared.png");
            EXPECT_EQ(placeOf("next_level_normal.png").y, 356 + mode.endButtonsLift);
            EXPECT_EQ(shows("rate_bg.png"), std::ranges::count(mode.rateLevels, id) > 0);
        }
    }
}

TEST_F(EveryModeTest, SelectLevelLeadsToTheGamesOwnMode) {
    for (const Mode& mode : {kPuzzle, kFantasy, kChallenge}) {
        // Arcade is not among the modes tested, so the value checked at the end can only be right
        // if the game has set it.
        GameConfig::setCurrentGameMode(GAME_MODE_ARCADE);
        startLevel(mode, 1);
        pause();
        press("select_level_normal.png");
        ASSERT_TRUE(waitForScene(mode.seasonSelect));
        EXPECT_EQ(GameConfig::getCurrentGameMode(), mode.id);
    }
}

TEST_F(EveryModeTest, ALevelLostDuringAPauseCannotBeResumedAndEndsOnce) {
    startLevel(kFantasy, 1);
    pause();
    // Starts the loss while the game is paused. The status moves to failed behind the panel, and
    // the play button must then lead on to the end and not back into the level.
    game().gameLayer()->startRollOut(nullptr);
    ASSERT_TRUE(waitUntil([this] { return game().status() == Status::Failed; }, 60));
    press("play_normal.png");
    waitForPanel("level_failed.png");
    // One line is logged for each end of a level, so a second would mean that the loss was handled
    // twice.
    EXPECT_EQ(log_.count("gamePlayTime"), 1);
}

TEST_F(EveryModeTest, ALevelThatCannotBePlayedReturnsToTheMenuAndSavesNothing) {
    // A saved arcade run must outlast all the failed starts, including those of arcade itself.
    GameConfig::setArcadeSession(R"({"expend_time":9})");
    for (const Mode& mode : {kPuzzle, kArcade, kFantasy, kChallenge}) {
        // The first fault is valid JSON with a value that cannot be played; the second breaks the
        // whole file. Both have to end in the menu.
        for (const char* fault : {R"("speed": 0)", "not JSON"}) {
            SCOPED_TRACE(engine::format("%s, %s", mode.name, fault));
            startLevel(mode, 20, fault);
            EXPECT_TRUE(waitForScene("MenuScene"));
            // The level number stays as it was written, so a level that cannot be loaded is
            // neither skipped nor reset.
            EXPECT_EQ(saved(mode.levelKey), 20);
        }
    }
    EXPECT_TRUE(store().find("game_mode").isNull());
    EXPECT_EQ(GameConfig::getPlayLevelTimes(), 0);
    EXPECT_EQ(GameConfig::getArcadeSession(), R"({"expend_time":9})");
    engine::forgetMissingResources();
}

}  // namespace
}  // namespace vortle
