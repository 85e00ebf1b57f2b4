/*
 * Plays a small fantasy level through its screens and checks what the player gets to see. One test
 * catches a bird and follows its count from the records to the tallies on the cleared panel, the
 * pause panel and the two selection screens. The other measures the chain's pace with the speed
 * button on and off. Both leave the level's layout and the passing of time to the base fixture.
 */
#include "core/birds/BirdPathManager.h"
#include "modes/fantasy/BirdDisplayLayer.h"
#include "modes/screens/ScreensTest.h"

namespace vortle {
namespace {

class FantasySceneTest : public ScreensTest {
protected:
    /// The counts and pictures of the tally that is to be seen.
    std::vector<std::string> tally() {
        std::vector<std::string> names;
        for (const auto& item : drive::screen::items()) {
            // Keeps only what hangs directly under a bird display, so that other numbers on the
            // screen do not count.
            if (dynamic_cast<BirdDisplayLayer*>(item.node->parent())) names.push_back(item.name);
        }
        return names;
    }
};

TEST_F(FantasySceneTest, ACaughtBirdIsRecordedAndShowsOnAllFourTallies) {
    *BirdPathManager::getInstance() = {};
    sandbox_.addResource("birdpath/paths.json", R"({"paths": [{"path_type": "low", "path": [
        {"x": 320, "y": 200}, {"x": 320, "y": 180}, {"x": 320, "y": 160}, {"x": 320, "y": 20}]}]})");
    addLevel("fantasy", 1, R"("speed": 200, "birdgroups": {"bird_group_interval": 1000,
        "bird_group": [{"bird_name": "bird_a", "bird_rate": 1, "bird_nums": 1}]})");
    start("fantasy");
    ASSERT_TRUE(waitUntil([] { return shows("bird_a_feixiang_001.png"); }));
    waitForRollIn();
    tap({320, 200});
    wait(1);
    win();
    waitForPanel("level_cleared.png");
    EXPECT_EQ(records().getBirdByName("bird_a", 1), 1);
    EXPECT_THAT(tally(), testing::ElementsAre("1", "bird_a.png"));

    press("replay_normal.png");
    waitForNew("FantasyScene");
    pause();
    EXPECT_THAT(tally(), testing::ElementsAre("1", "bird_a.png"));

    press("select_level_normal.png");
    for (const char* screen : {"FantasyPackSelectScene", "FantasyLevelScene"}) {
        ASSERT_TRUE(waitForScene(screen));
        wait(0.6);
        const auto shown = tally();
        // Guards the iterators below, which would run past the end of a shorter list.
        ASSERT_GE(shown.size(), 18U);
        EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 4),
                    testing::ElementsAre("1", "bird_a.png", "  0", "bird_b.png"));
        // On the pack screen this opens the level screen, which the next pass waits for; after the
        // last pass nothing depends on it.
        tap({320, 400});
    }
    *BirdPathManager::getInstance() = {};
}

TEST_F(FantasySceneTest, TheSpeedButtonDoublesThePaceAndRestoresIt) {
    addLevel("fantasy", 1, R"("speed": 200)");
    start("fantasy");
    ASSERT_TRUE(waitUntil([this] { return game().gameLayer()->canChangeSpeed(); }));
    const auto pointsInTwoSeconds = [this] {
        const int before = headOfChain();
        wait(2);
        return headOfChain() - before;
    };

    press("x2_disable.png");
    EXPECT_TRUE(shows("standard_speedx2.png"));
    // Two seconds yield about 20 path points here and 10 at the normal pace below. They also
    // outlast the notice, which must be gone by the next check.
    EXPECT_NEAR(pointsInTwoSeconds(), 20, 1);
    EXPECT_FALSE(shows("standard_speedx2.png"));
    press("x2_normal.png");
    EXPECT_NEAR(pointsInTwoSeconds(), 10, 1);
}

}  // namespace
}  // namespace vortle
