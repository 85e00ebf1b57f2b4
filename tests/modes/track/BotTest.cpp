/*
 * Plays whole levels in each mode to catch what single cases miss. The bot has to win the first
 * levels at a limited rate of fire, and its own count of shots must agree with the game's. The
 * second test shoots without aim at late levels while a check in every frame watches the order of
 * the balls.
 */
#include "drive/bot/Bot.h"
#include "modes/track/Track.h"
#include "modes/track/TrackLayer.h"
#include "support/game/GameTest.h"

namespace vortle {
namespace {

using drive::bot::Bot;
using End = drive::bot::Result::End;
using BotPlay = support::GameTest;

TEST_F(BotPlay, ClearsTheFirstLevelOfEveryModeAtNoMoreThanTwoShotsASecond) {
    for (const char* scene : {"puzzle", "arcade", "fantasy", "challenge"}) {
        start(scene);
        const auto result = Bot(driver()).play(300);
        EXPECT_EQ(result.end, End::Cleared) << scene;
        EXPECT_LE(result.shots, 2 * result.seconds);
        EXPECT_EQ(result.shots, findNode<TrackLayer>()->getStatisticsData().shootBubbleCount);
    }
}

TEST_F(BotPlay, UnderWildFireEveryChainStaysInOrderAndOnItsTrack) {
    store().set("current_level_id", 396);
    store().set("arcade_current_level", 48);
    store().set("fantasy_current_level", 297);
    store().set("classical_current_level", 295);
    for (const char* scene : {"puzzle", "arcade", "fantasy", "challenge"}) {
        start(scene);
        TrackLayer& game = *findNode<TrackLayer>();
        int faults = 0;
        game.scheduleEveryFrame("test", [&](float) {
            for (const auto& track : game.tracks()) {
                int behind = 0;
                for (const Ball* ball : track->chain().balls()) {
                    // Two balls may share an index, but none may lie behind the one before it.
                    // Starting from 0 also catches negative indices, and the last valid one is
                    // count() - 1.
                    if (ball->pathIndex < behind || ball->pathIndex >= track->path().count()) ++faults;
                    behind = ball->pathIndex;
                }
            }
        });
        for (int shot = 0; shot < 2000 && !game.state().isDecided(); ++shot) {
            // The aim goes round a circle of radius 300 about the middle, 0.4 radians a shot. A
            // full turn takes about 15.7 shots, so the next turn hits slightly different points.
            game.tap(engine::Vec2(320, 568) + engine::Vec2::fromAngle(static_cast<float>(shot) * 0.4F) * 300);
            wait(0.2);
        }
        // Won or lost, the board has to empty itself in the end.
        EXPECT_TRUE(waitUntil([&] { return game.getBallCount() == 0; })) << scene;
        EXPECT_EQ(faults, 0) << scene;
        // The check in every frame refers to this pass's fault count, so the scene has to end
        // before that variable does.
        stop();
    }
}

}  // namespace
}  // namespace vortle
