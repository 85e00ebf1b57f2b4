/*
 * Plays the runner through taps, waits and button presses, and judges it mostly by the pictures on
 * the screen. The score is read back from the digit sprites and the ground from the road and
 * bridge sprites, so the drawing is held to the same rules as the game's own state. The waits are
 * tuned to the running speed and to the length of the animations, so a change to either moves the
 * moments that these tests look at.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "minigames/candy/GameMain.h"
#include "support/game/GameTest.h"

namespace candy {
namespace {

using State = GameObjHero::State;

constexpr engine::Vec2 kAnywhere{300, 200};
constexpr float kHeroX = 100;

class RunnerTest : public support::GameTest {
protected:
    GameObjHero& hero() { return *findNode<GameObjHero>(); }
    GameObjMap& map() { return *findNode<GameObjMap>(); }

    /// As read off the cells of the digit strip that the screen shows.
    static std::string shownScore() {
        std::string digits;
        for (const auto& item : drive::screen::items()) {
            if (item.name != "shu.png") continue;
            const auto cell = static_cast<engine::Sprite*>(item.node)->frame()->area();
            // The strip's cells are 26 wide and zero comes last: an origin at 26 is cell 1 and
            // reads '2', one at 234 is cell 9 and reads '0'. Each digit goes in front because the
            // items come with the lowest place first.
            digits.insert(digits.begin(), "1234567890"[static_cast<int>(cell.origin.x / 26)]);
        }
        return digits;
    }

    /// Whether a picture of something to stand on lies within `reach` of this x of the screen.
    static bool showsGroundAt(float x, float reach) {
        return std::ranges::any_of(drive::screen::items(), [=](const auto& item) {
            if (!item.name.starts_with("road_") && item.name != "footbridge.png") return false;
            const float left = item.node->worldPosition().x;
            // The right edge lies half the content width from the left one: a picture 256 wide at
            // x 64 ends at 192.
            return left - reach <= x && x <= left + item.node->contentSize().width / 2 + reach;
        });
    }
};

TEST_F(RunnerTest, AJumpCatchesTheStarsThatRunningMisses) {
    start("runner");
    wait(0.2);
    EXPECT_EQ(shownScore(), "00000");
    tap(kAnywhere);
    wait(0.2);
    EXPECT_TRUE(shows("s_jump.png"));
    EXPECT_FALSE(map().stars(0)[0]->get_visable());
    EXPECT_EQ(shownScore(), "00200");

    ASSERT_TRUE(waitUntil([&] { return hero().state() == State::Running; }, 3));
    EXPECT_FLOAT_EQ(hero().position().y, 160);
    // A star is worth 200, so two more were caught between the first check and the landing.
    EXPECT_EQ(shownScore(), "00600");
}

TEST_F(RunnerTest, TheFirstGapEndsTheGameAndOffersTheWayToTheMenu) {
    start("runner");
    wait(3.2);
    EXPECT_FALSE(shows("back.png"));
    // The fall comes between 3.2 and 3.3 seconds. The tap that follows shows that a hurt hero
    // cannot jump out of it.
    wait(0.1);
    EXPECT_EQ(hero().state(), State::Hurt);
    tap(kAnywhere);
    EXPECT_EQ(hero().state(), State::Hurt);

    wait(0.6);
    EXPECT_TRUE(shows("gameover.png"));
    press("back.png");
    EXPECT_TRUE(waitForScene("GameMenu"));
}

TEST_F(RunnerTest, TwoLapsCanBeRunByJumpingWhereTheGroundIsSeenToEnd) {
    start("runner");
    for (int frame = 0; frame < 40 * 60; ++frame) {
        ASSERT_NE(hero().state(), State::Hurt) << "frame " << frame;
        // Looks just 6 ahead of the hero, so the jump comes at the last moment; a hero in the air
        // is left alone.
        if (hero().state() == State::Running && !showsGroundAt(kHeroX + 6, 1)) tap(kAnywhere);
        step();
        // The two strips take turns, and any other distance between them would open a hole or an
        // overlap in the ground.
        ASSERT_NEAR(std::abs(map().stripX(0) - map().stripX(1)), kStripWidth, 0.01) << "frame " << frame;
    }
    // More than the ten stars of one lap.
    EXPECT_GT(findNode<GameMark>()->score(), 2000);
}

TEST_F(RunnerTest, TheHeroFallsWhereNoGroundIsDrawnAndNowhereElse) {
    // A shore stops this far short of its column's edge.
    constexpr float kShoreInset = 14;
    constexpr std::string_view kColumnsOfWater[] = {"~...~...", "..~.~..~"};
    start("runner");
    for (int strip = 0; strip < kStrips; ++strip) {
        // Steps of 4 from 2 stay off the borders of the columns, which are 64 wide: x 62 is still
        // column 0 and x 66 is column 1.
        for (float x = 2; x < kStripWidth; x += 4) {
            const float onScreen = map().stripX(strip) + x;
            const bool water = kColumnsOfWater[strip][static_cast<int>(x) / 64] == '~';
            EXPECT_EQ(isGap(strip, x), water) << strip << ", " << x;
            // Over water no picture may cover the point at all; over land one may stop up to the
            // inset short of it.
            EXPECT_NE(showsGroundAt(onScreen, water ? 0 : kShoreInset), water) << strip << ", " << x;
        }
        wait(10);
    }
}

TEST_F(RunnerTest, TheScoreStopsAtFiveNines) {
    start("runner");
    findNode<GameMark>()->addnumber(12340);
    EXPECT_EQ(shownScore(), "12340");
    // Added to 12340, this would overflow an int, so the cap has to hold without that sum being
    // formed.
    findNode<GameMark>()->addnumber(std::numeric_limits<int>::max());
    EXPECT_EQ(shownScore(), "99999");
}

TEST_F(RunnerTest, TheMenuWorksOnceItHasPoppedIn) {
    start("runner-menu");
    wait(0.3);
    // The buttons are absent while the menu pops in, so each press below has to wait for that to
    // end, also after coming back from another scene.
    EXPECT_TRUE(drive::screen::buttons().empty());
    wait(0.3);
    engine::audio::playMusic("main_music.mp3", true);
    press("sound-on-A.png");
    press("sound-off-A.png");
    EXPECT_TRUE(shows("sound-on-A.png"));
    EXPECT_EQ(engine::audio::musicState(), engine::audio::MusicState::Stopped);

    press("aboutA.png");
    ASSERT_TRUE(waitForScene("GameAbout"));
    press("backA.png");
    ASSERT_TRUE(waitForScene("GameMenu"));
    wait(0.6);
    press("continueA.png");
    EXPECT_TRUE(waitForScene("GameMain"));
}

}  // namespace
}  // namespace candy
