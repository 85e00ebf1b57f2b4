/*
 * Lets a bot play each mode's levels and keeps disturbing it with pauses, restarts, speed changes
 * and long spells in the background. A turn is one stretch of play, then either an interruption or
 * the end of the level, and finally a way back into a running level for the next turn. All choices
 * come from the fixture's seeded dice, so a round can be replayed from its seed.
 */
#include "drive/bot/Bot.h"
#include "soak/SoakTest.h"

namespace soak {
namespace {

using drive::bot::Bot;
using Status = vortle::GameScene::Status;

constexpr int kRounds = 8;
constexpr int kTurnsInRound = 40;

// In seconds.
constexpr double kLongestTurn = 25;
constexpr double kLongestPause = 10;
constexpr double kLongestAbsence = 600;
constexpr double kLongestLookAtTheEnd = 12;

class InterruptedPlay : public SoakTest, public testing::WithParamInterface<Mode> {
protected:
    /// The bot plays for a while, and then something comes between it and the level.
    void takeTurn() {
        // One turn in four is played with poor aim.
        const drive::bot::Skill skill{.aimErrorDegrees = oneIn(4) ? 30.0F : 1.0F};
        const auto result = Bot(driver(), skill, below(1000)).play(upTo(kLongestTurn));
        if (result.end == drive::bot::Result::End::TimeUp) {
            interrupt();
        } else {
            leaveTheEnd();
        }
        returnToLevel();
    }

private:
    void interrupt() {
        // Of the 24 outcomes three go to the background, two press the speed button, and one each
        // restarts, goes home or replays. The other sixteen only pause and resume, so most levels
        // get the chance to develop.
        switch (below(24)) {
            case 0: return restart(GetParam().scene);
            case 1: return pauseAndPress("home_normal.png");
            case 2: return pauseAndPress("replay_normal.png");
            case 3:
            case 4: return pressIfThere(oneIn(2) ? "x2_normal.png" : "x2_disable.png");
            case 5:
            case 6:
            case 7: return driver().stayInBackground(upTo(kLongestAbsence));
            default: return pauseAndPress("play_normal.png");
        }
    }

    void pauseAndPress(std::string_view button) {
        pressIfThere("pause_normal.png");
        wait(upTo(kLongestPause));
        if (oneIn(8)) driver().stayInBackground(upTo(kLongestAbsence));
        pressIfThere(button);
    }

    /// A panel may not have slid in yet, or the level may have ended meanwhile.
    void pressIfThere(std::string_view button) {
        driver().finishSceneChange();
        if (shows(button)) press(button);
    }

    void leaveTheEnd() {
        wait(upTo(kLongestLookAtTheEnd));
        // Now and then the game is closed while the end is still showing.
        if (oneIn(6)) return restart(GetParam().scene);
        // The watchdog ends a wait that leads nowhere.
        while (!driver().hasExited() && runningLevel() && runningLevel()->gameLayer()->state().isDecided()) {
            monkey().play(1);
        }
    }

    void returnToLevel() {
        driver().finishSceneChange();
        if (!runningLevel()) {
            // Otherwise the level opens at whatever the game itself last saved.
            if (oneIn(2)) chooseLevels();
            openThroughLoading(GetParam().target);
        } else if (runningLevel()->status() == Status::Paused) {
            // Gives the pause panel time to slide in, as pressIfThere() does nothing when the
            // button is not showing.
            wait(0.3);
            pressIfThere("play_normal.png");
        }
    }
};

TEST_P(InterruptedPlay, BreaksNothing) {
    for (int round = 0; round < kRounds; ++round) {
        beginRound(GetParam().scene);
        for (int turn = 0; turn < kTurnsInRound; ++turn) takeTurn();
    }
    EXPECT_THAT(unseen(GetParam(), {"skill", "pause", "win"}), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Soak, InterruptedPlay, testing::ValuesIn(modes().begin(), modes().end()),
                         [](const auto& test) { return testName(test.param.scene); });

}  // namespace
}  // namespace soak
