/*
 * Runs a game layer frame by frame and checks how chains travel: roll-in, drive, pushes, rushes,
 * the push back at the target score, the loss at the exit and the rest bonus. Each test prepares
 * level_ first, because open and openWith build game_ from it; open begins with the roll-in, while
 * openWith lays the given balls at once. Time then passes through calls such as step, wait and
 * headTravel. Touching balls are 24 path points apart, and index 0 is the ball nearest the
 * entrance.
 */
#include "modes/track/BoardTest.h"

namespace vortle {
namespace {

using testing::ElementsAre;
using Driving = BoardTest;

TEST_F(Driving, RollsInABallEveryThirdFrameAndRefusesShotsMeanwhile) {
    open();
    step(5);
    EXPECT_THAT(indices(), ElementsAre(0, 24, 48));
    game_->tap({320, 900});
    EXPECT_EQ(game_->getStatisticsData().shootBubbleCount, 0);

    finishRollIn();
    EXPECT_EQ(chain().size(), 30);
    open(GAME_MODE_ARCADE);
    finishRollIn();
    EXPECT_EQ(chain().size(), 34);
}

TEST_F(Driving, AShortSecondTrackRollsInWhatFitsIt) {
    setTracks({1500, 450});
    open();
    finishRollIn();
    EXPECT_EQ(chain(1).size(), 30);
    EXPECT_EQ(chain(2).size(), 9);
    EXPECT_FALSE(game_->getIsExitClosed());
}

TEST_F(Driving, MovesAtTheLevelsSpeedOrTwiceThatAndFeedsTheEntrance) {
    open();
    finishRollIn();
    // 100 points in four seconds is 25 a second. At 24 points a ball, that makes room for four
    // more at the entrance, so 30 balls become 34.
    EXPECT_EQ(headTravel(4), 100);
    EXPECT_EQ(chain().size(), 34);
    game_->setDoubleSpeed(true);
    EXPECT_EQ(headTravel(2), 100);
    game_->setDoubleSpeed(false);
    EXPECT_EQ(headTravel(2), 50);
}

TEST_F(Driving, OnlyPuzzleAndArcadeDrawAPushedBallWhereItStood) {
    for (const GameModes mode : kModes) {
        openWith("ab", mode);
        track().pushBallFromPath(0, 10);
        const bool trails = mode == GAME_MODE_PUZZLE || mode == GAME_MODE_ARCADE;
        // The balls stood at 48 and 72, and the first carries the second along. The path index
        // changes at once in each mode; only the drawn position may stay behind at 48.
        EXPECT_THAT(indices(), ElementsAre(58, 82));
        EXPECT_EQ(chain()[0].position(), track().path().get(trails ? 48 : 58).position);
    }
}

TEST_F(Driving, NoPushTakesABallOffThePathOrPastAnother) {
    openWith("ab c");
    // The balls start at 48, 72 and 120. The push takes a to 108 and b to 132, and c moves only as
    // far as b forces it, to 156.
    chain().push(0, 60);
    EXPECT_THAT(indices(), ElementsAre(108, 132, 156));

    const int last = track().path().count() - 1;
    // Puts the head two points before the end, so the first push of 30 already asks for more than
    // is left. The pushes then add up on the same chain.
    lay("abc", last - 50);
    for (const int points : {30, 30, 7, -5000, 5000}) {
        chain().push(0, points);
        EXPECT_TRUE(std::ranges::is_sorted(indices()));
        EXPECT_LE(chain().head().pathIndex, last);
    }
}

TEST_F(Driving, AShortChainRushesByItsModesRules) {
    struct Case {
        GameModes mode;
        int startsAt;
        int endsAt;
        int pointsPerSecond;
    };
    level_.setCombGoal(99);
    // Each row holds the largest chain that starts a rush, the size that ends it and its speed. In
    // Puzzle, 9 balls do not rush, 8 do at 90 points a second, and at 18 the drive returns to 25.
    for (const Case rush : {Case{GAME_MODE_PUZZLE, 8, 18, 90}, Case{GAME_MODE_ARCADE, 7, 15, 90},
                            Case{GAME_MODE_CHALLENGE, 8, 18, 120}}) {
        openWith("", rush.mode);
        lay(std::string(rush.startsAt + 1, 'a'), 0);
        game_->resumePlay();
        step();
        EXPECT_FALSE(game_->state().isRushing);

        lay(std::string(rush.startsAt, 'a'), 0);
        step();
        EXPECT_EQ(headTravel(1), rush.pointsPerSecond);
        ASSERT_TRUE(waitUntil([this] { return !game_->state().isRushing; }));
        EXPECT_EQ(chain().size(), rush.endsAt);
        EXPECT_EQ(headTravel(1), 25);
    }
}

TEST_F(Driving, AtTheTargetALongChainIsPushedBackOnceWhereTheModeDoesThat) {
    for (const GameModes mode : kModes) {
        open(mode);
        finishRollIn();
        game_->addPoints(level_.getLevelScore());
        const bool pushesBack = mode == GAME_MODE_PUZZLE || mode == GAME_MODE_FANTASY;
        // Plain driving covers 2.85 x 25 = 71 points in this time; a push back leaves the head
        // about 139 behind its start instead.
        EXPECT_NEAR(headTravel(2.85), pushesBack ? -139 : 71, 2);

        wait(2);
        const int balls = chain().size();
        // These 100 points would make room for four balls, so an unchanged size shows that feeding
        // has ended. Full travel rules out a second push back.
        EXPECT_EQ(headTravel(4), 100);
        EXPECT_EQ(chain().size(), balls);
    }
}

TEST_F(Driving, ASlowLevelIsFedForSomeSecondsAfterItsPushBack) {
    level_.setSpeed(60);
    open();
    finishRollIn();
    game_->addPoints(level_.getLevelScore());
    wait(3);
    const int balls = chain().size();
    wait(10);
    EXPECT_NEAR(chain().size() - balls, 2, 1);
}

TEST_F(Driving, TheExitWarnsThenSwallowsBothChainsAndFailsTheLevel) {
    setTracks({300, 300});
    openWith("");
    const int points = track().path().count();
    // The head lands 26 points short of the path's count, where the exit only warns. The balls
    // stand still after openWith, so the wait does not bring them closer; the push by a single
    // point is what closes the exit.
    lay("ab", points - 26 - 24);
    wait(4);
    EXPECT_TRUE(shows("die_011.png"));
    EXPECT_FALSE(game_->getIsExitClosed());

    track().pushBallFromPath(0, 1);
    EXPECT_TRUE(game_->getIsExitClosed());
    shootUpAt(chain().head().position(), 'c');
    EXPECT_TRUE(waitUntil([this] { return game_->isFailed(); }, 2));
    EXPECT_FALSE(game_->isCleared());
}

TEST_F(Driving, ABallThatSlidesIntoATrackAlreadyRolledOutDoesNotHoldUpTheLoss) {
    setTracks({300, 1500});
    openWith("");
    lay("a", track().path().count() - 26);
    shootUpAt(chain().head().position(), 'c');
    // The exit has to close while the shot ball is still sliding, or the case would not be tested.
    ASSERT_TRUE(waitUntil([this] { return track().inserter().isSliding(); }));
    track().pushBallFromPath(0, 1);
    EXPECT_TRUE(waitUntil([this] { return game_->isFailed(); }));
}

TEST_F(Driving, NoFastBallShowsOnTopOfTheTunnel) {
    level_.addMapNPC({.name = "a_001.png", .position = {}, .npcUp = 300, .npcDown = 200});
    open();
    int exposed = 0;
    // Adds up the balls between points 200 and 300 that lack the z-order 19 of a ball in a tunnel.
    // It counts before asking isOver, so the last frame is included. A failed ASSERT leaves only
    // the lambda, and the later phases still run.
    const auto watchUntil = [&](auto isOver) {
        ASSERT_TRUE(waitUntil([&] {
            for (const Ball* ball : chain().balls())
                exposed += ball->pathIndex >= 200 && ball->pathIndex <= 300 && ball->zOrder() != 19;
            return isOver();
        }));
    };
    watchUntil([this] { return !game_->getIsRollIn(); });
    game_->pausePlay();
    lay("ab              b");
    track().gaps().addToBallAttracted(chain().head());
    watchUntil([this] { return !track().gaps().isClosing(); });
    game_->startRollOut(nullptr);
    watchUntil([this] { return game_->isFailed(); });
    EXPECT_EQ(exposed, 0);
}

TEST_F(Driving, NothingStartsADriverDuringAPause) {
    for (const GameModes mode : kModes) {
        level_.setCombGoal(99);
        open(mode);
        step(10);
        game_->pausePlay();
        EXPECT_EQ(headTravel(5), 0) << "the roll-in";
        game_->resumePlay();
        finishRollIn();

        // One skill starts before the pause and one during it, and three balls are few enough for
        // a rush. Ten seconds outlast both six-second skills, so an ending that restarted the
        // driver would show up as travel.
        track().driver().stopSkill();
        game_->pausePlay();
        track().driver().slowSkill();
        lay("abc");
        EXPECT_EQ(headTravel(10), 0) << "the rush, and the ends of the skills";
        game_->resumePlay();
        EXPECT_GT(headTravel(3), 0);
    }
}

TEST_F(Driving, TheRestBonusPaysAlongTheTrackAndThenReportsTheLevel) {
    struct Case {
        GameModes mode;
        int points;
        double seconds;
    };
    for (const Case rest : {Case{GAME_MODE_PUZZLE, 1200, 1.7}, Case{GAME_MODE_ARCADE, 1000, 2.0},
                            Case{GAME_MODE_FANTASY, 0, 1.7}, Case{GAME_MODE_CHALLENGE, 1200, 1.7}}) {
        openWith("", rest.mode);
        // Leaves 480 points of track to pay for. The report must then fall within 0.05 seconds of
        // the time in the row.
        track().setRestFrom(track().path().count() - 480);
        game_->showRestScore();
        wait(rest.seconds - 0.05);
        EXPECT_EQ(timesReportedCleared_, 0);
        wait(0.1);
        EXPECT_EQ(timesReportedCleared_, 1);
        wait(1);
        EXPECT_EQ(game_->getScore(), rest.points);
    }
}

TEST_F(Driving, ALevelClearedWithNoRestLengthIsStillReported) {
    for (const GameModes mode : kModes) {
        openWith("", mode);
        game_->addPoints(level_.getLevelScore());
        game_->resumePlay();
        ASSERT_TRUE(game_->isCleared());
        game_->showRestScore();
        wait(1.1);
        EXPECT_EQ(timesReportedCleared_, 1);
    }
}

TEST_F(Driving, ALevelThatCannotBePlayedIsRefusedWithItsReason) {
    const Level sound = level_;
    const auto expectRefused = [&](const char* reason) {
        for (const GameModes mode : kModes) {
            log_.clear();
            open(mode);
            EXPECT_EQ(game_, nullptr);
            EXPECT_EQ(log_.count(reason), 1) << reason;
        }
        // Restoring the level here gives the next case only its own fault.
        level_ = sound;
    };

    level_ = {};
    expectRefused("no shooter point");
    level_.setSpeed(0);
    expectRefused("speed");
    setTracks({});
    expectRefused("path1");
}

TEST_F(Driving, ALayersEventsReachOnlyItsOwnFrameAndScene) {
    openWith("");
    // The newer layer takes over sharedInstance while game_ is still alive, so events that went
    // through the shared bridge would land in the wrong scene.
    engine::Ref<TrackLayer> successor = makeLayer(GAME_MODE_PUZZLE, level_);
    EXPECT_EQ(PuzzleSceneBridge::sharedInstance(), &successor->bridge());

    game_->addScore({}, 5000);
    game_->showRestScore();
    wait(1);
    EXPECT_EQ(game_->bridge().getBarPercentage(), 50);
    EXPECT_EQ(successor->bridge().getBarPercentage(), 0);
    EXPECT_EQ(timesReportedCleared_, 1);

    successor = nullptr;
    step();
    EXPECT_EQ(PuzzleSceneBridge::sharedInstance()->getLbScore(), nullptr);
}

TEST_F(Driving, OnlyTheArcadeLeavesTracksUnreversedAndDecorationsUnturned) {
    setTracks({300});
    level_.setReverse(1);
    level_.addMapWidget({.name = "a_bomb.png", .position = {100, 600}, .angle = 30});
    for (const GameModes mode : kModes) {
        open(mode);
        const bool isArcade = mode == GAME_MODE_ARCADE;
        EXPECT_NEAR(drive::screen::find("game_enter.png")->position().x, isArcade ? 0 : 600, 4);
        EXPECT_EQ(drive::screen::find("a_bomb.png")->rotation(), isArcade ? 0 : 30);
    }
}

}  // namespace
}  // namespace vortle
