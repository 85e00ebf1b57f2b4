/*
 * Plays the bubble shooter by touch and follows each shot from the launch point to its cell. A
 * shot goes through shoot, which colours the ready bubble, taps a target and waits for the flight
 * to end. Tests then compare the grid, which knows the occupied cells, with the bubbles in the
 * scene, which also include the waiting ones and those still fading or falling.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "minigames/rbubble/RBubbleGameScene.h"
#include "support/game/GameTest.h"

namespace rbubble {
namespace {

using engine::Vec2;

constexpr float kTop = 1136;
constexpr Vec2 kLaunchPoint{352, 113.6F};
// Straight above the launch point, so the shot keeps its x and meets no wall.
constexpr Vec2 kStraightUp{352, 800};
/// The ready bubble and the four that wait.
constexpr int kOffBoard = 5;

class BubblesTest : public support::GameTest {
protected:
    void SetUp() override { start("bubbles"); }

    RBubbleGameScene& game() { return *findNode<RBubbleGameScene>(); }

    // The order is that of the scene's children: first the dealt board, then the ready bubble,
    // then the waiting ones.
    std::vector<Bubble*> bubbles() {
        std::vector<Bubble*> found;
        for (engine::Node* child : game().children()) {
            if (auto* bubble = dynamic_cast<Bubble*>(child)) found.push_back(bubble);
        }
        return found;
    }

    int boardCount() {
        const Grid grid = game().grid();
        return static_cast<int>(
            std::ranges::count_if(allCells(), [&](RowCol cell) { return !grid.isFree(cell); }));
    }

    void shoot(BUBBLE_COLOR color, Vec2 target) {
        game().readyBubble()->setBubbleColor(color);
        tap(target);
        // The target must lie above the launch point and no other shot may be in flight, or the
        // tap fires nothing.
        ASSERT_TRUE(game().isShooting());
        ASSERT_TRUE(waitUntil([&] { return !game().isShooting(); }));
    }

    /// Colours that take turns, and so never make three.
    BUBBLE_COLOR nextLoneColor() { return static_cast<BUBBLE_COLOR>(shots_++ % 5); }

private:
    int shots_ = 0;
};

TEST_F(BubblesTest, ATouchAboveTheLaunchPointFiresOneShotAtATime) {
    // Rows hold 11 and 10 cells in turn, so four dealt rows make 11 + 10 + 11 + 10.
    EXPECT_EQ(boardCount(), 42);
    EXPECT_EQ(engine::audio::currentMusic(), "game_scene_bg.mp3");
    EXPECT_EQ(engine::audio::timesPlayed("ready_go.mp3"), 1);
    tap({100, 100});
    EXPECT_FALSE(game().isShooting());

    const engine::Ref<Bubble> shot = game().readyBubble();
    // The board takes the places 0 to 41 and the ready bubble 42, so 43 is the first in the queue.
    const Bubble* next = bubbles()[43];
    tap(kStraightUp);
    // The second touch comes during the flight and must neither fire nor bend the shot.
    tap({10, 300});
    step();
    EXPECT_NEAR(shot->position().x, kLaunchPoint.x, 0.01);
    ASSERT_TRUE(waitUntil([&] { return !game().isShooting(); }));
    EXPECT_EQ(shot->cell(), (RowCol{4, 5}));
    EXPECT_EQ(game().readyBubble(), next);
    EXPECT_NEAR(next->position().distanceTo(kLaunchPoint), 0, 0.01);
    EXPECT_NEAR(bubbles().back()->position().distanceTo({352 + 256, 56.8F}), 0, 0.01);
}

TEST_F(BubblesTest, AClusterFallsWhenWhatItHungFromIsCleared) {
    // Row 3 ends in a pair of the shot's colour; the cluster hangs from that alone.
    game().clearBubble({{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 6}, {3, 7}, {3, 8}, {3, 9}});
    // Gives the cleared bubbles time to leave the scene before the rest are recoloured.
    wait(1);
    for (Bubble* bubble : bubbles())
        bubble->setBubbleColor(bubble->getRowIndex() == 3 ? BUBBLE_COLOR_0 : BUBBLE_COLOR_1);
    const engine::Ref<Bubble> hanger = game().readyBubble();
    shoot(BUBBLE_COLOR_2, centreOf({4, 4}, kTop));
    shoot(BUBBLE_COLOR_3, centreOf({5, 3}, kTop));
    // The rows 0 to 2 hold 32 bubbles; the pair in row 3 and the two shots below it are added.
    ASSERT_EQ(boardCount(), 32 + 2 + 2);

    const engine::Ref<Bubble> cleared = game().readyBubble();
    // The shot lands beside {3, 5} and makes three with the pair. The bubble at {4, 4} loses its
    // only hold, and {5, 3} hung from that one.
    shoot(BUBBLE_COLOR_0, centreOf({4, 6}, kTop));
    EXPECT_EQ(boardCount(), 32);
    const Vec2 from = hanger->position();
    wait(0.5);
    EXPECT_NEAR(cleared->opacity(), 0.4 * 255, 10);
    EXPECT_FLOAT_EQ(hanger->position().x, from.x);
    // Falling bubbles drop 600 px a second, straight down, while cleared ones fade where they are.
    EXPECT_NEAR(hanger->position().y, from.y - 300, 11);
    wait(1.5);
    EXPECT_EQ(bubbles().size(), 32 + kOffBoard);
}

TEST_F(BubblesTest, TouchesAloneBringDownAClusterOfADealtBoard) {
    const auto isFalling = [](const Bubble* bubble) {
        // A falling bubble still knows its old cell, so it is recognised by lying below that
        // cell's centre. Bubbles without a valid cell, such as the waiting ones, are left out.
        return isValid(bubble->cell()) && bubble->position().y < centreOf(bubble->cell(), kTop).y - 1;
    };
    for (int shot = 0; shot < 40; ++shot) {
        // The remainder is taken before the addition, which spreads the targets over 60, 230, 400,
        // 570, 140 and so on.
        tap({60 + shot * 170 % 600, 900});
        if (waitUntil([&] { return std::ranges::count_if(bubbles(), isFalling) >= 2; }, 1)) return;
    }
    FAIL() << "nothing fell";
}

TEST_F(BubblesTest, EvenTheFlattestShotBouncesItsWayToTheBoard) {
    const engine::Ref<Bubble> shot = game().readyBubble();
    // The target is 348 to the side but only 0.4 higher, yet the flight has to end within the wait
    // in shoot.
    shoot(BUBBLE_COLOR_0, {700, 114});
    EXPECT_EQ(shot->getRowIndex(), 4);
}

TEST_F(BubblesTest, ABoardThatIsFullDropsTheShotAndLosesNoBubble) {
    // nextLoneColor gives only the colours 0 to 4, so no shot can match the dealt bubbles and
    // clear them.
    for (Bubble* bubble : bubbles()) bubble->setBubbleColor(BUBBLE_COLOR_5);
    for (int shot = 0; shot < 12; ++shot) shoot(nextLoneColor(), kStraightUp);
    const int full = boardCount();
    shoot(nextLoneColor(), kStraightUp);
    wait(2);
    EXPECT_EQ(boardCount(), full);
    // The extra shot must leave the scene as well as the grid, and the queue must be full again.
    EXPECT_EQ(bubbles().size(), full + kOffBoard);
}

}  // namespace
}  // namespace rbubble
