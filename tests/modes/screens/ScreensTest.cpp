/*
 * Drives the game screens for the tests: it supplies level data, starts a scene from stored values
 * alone, and offers waits that end on something seen, logged or reached. Winning, pausing and
 * waiting for a panel all build on these waits, and a wait that runs out fails the test where it
 * stands.
 */
#include "modes/screens/ScreensTest.h"

#include "core/records/ArcadeAchivementManager.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "modes/track/Track.h"

namespace vortle {

// The path runs right along y = 900, turns at x = 610 and comes back along y = 1080. The aiming
// point (200, 900) lies on its first leg.
ScreensTest::ScreensTest() {
    sandbox_.addResource("paths/900.json", R"({"paths": [{"path_type": "path1", "path": [
        {"x": 20, "y": 900}, {"x": 320, "y": 900}, {"x": 610, "y": 900}, {"x": 610, "y": 1080},
        {"x": 320, "y": 1080}, {"x": 60, "y": 1080}]}]})");
}

void ScreensTest::addLevel(const std::string& mode, int id, const std::string& members) {
    // The extra members come last and bring their own comma only when there are any, as a comma
    // before the closing brace would spoil the JSON.
    sandbox_.addResource(engine::format("level/%s/%d.txt", mode.c_str(), id),
                         engine::format(R"({"id": %d, "path_id": 900, "speed": 60, "level_score": 10,
                             "normal_time": %d, "shooter": [{"x": 250, "y": 470}],
                             "props": [{"percent": 100, "type": 1}] %s %s})",
                                        id, kNormalTime, members.empty() ? "" : ",", members.c_str()));
}

void ScreensTest::start(const std::string& scene) {
    stop();
    // The managers outlive a scene and would go on with what they hold in memory. They are dropped
    // after the old scene has stopped and before the new one can ask for them.
    AchivementManager::purgeAchivementManager();
    ArcadeAchivementManager::purgeArcadeAchivementManager();
    ArcadeSessionManager::purgeArcadeSessionManager();
    GameTest::start(scene);
    wait(0.6);
}

GameScene& ScreensTest::game() {
    // The cast to a reference throws when another kind of screen is showing, so a wrong scene
    // cannot go unnoticed.
    return dynamic_cast<GameScene&>(*driver().scene().layer());
}

int ScreensTest::headOfChain() {
    const auto& balls = game().gameLayer()->tracks().front()->chain().balls();
    // The head is the last ball of the chain; -1 stands for an empty chain.
    return balls.empty() ? -1 : balls.back()->pathIndex;
}

void ScreensTest::waitForRollIn() {
    ASSERT_TRUE(waitUntil([this] { return !game().gameLayer()->getIsRollIn(); }));
}

void ScreensTest::win() {
    waitForRollIn();
    for (int shot = 0; shot < 20 && game().status() == Status::Playing; ++shot) {
        tap(kAtTheChain);
        // A shot may miss, so running out of time here is no failure. Twenty shots of at most 1.5
        // seconds bound the attempt to about half a minute.
        std::ignore = waitUntil([this] { return game().status() != Status::Playing; }, 1.5);
    }
    ASSERT_EQ(game().status(), Status::Cleared);
}

void ScreensTest::waitForPanel(std::string_view picture) {
    ASSERT_TRUE(waitUntil([picture] { return shows(picture); }, 60)) << picture;
    wait(1.1);
}

void ScreensTest::pause() {
    waitForRollIn();
    press("pause_normal.png");
    wait(0.3);
    ASSERT_EQ(game().status(), Status::Paused);
}

void ScreensTest::waitForNew(std::string_view scene) {
    // Replaying leads from a scene to another of the same name, so the name alone would match at
    // once. A new line in the log proves that the old scene has gone.
    const int before = log_.count(": left");
    ASSERT_TRUE(waitUntil([&] { return log_.count(": left") > before; }, 60));
    ASSERT_TRUE(waitForScene(scene));
}

void ScreensTest::swipeLeft() {
    drag({500, 600}, {300, 600});
    wait(0.3);
}

void ScreensTest::swipeRight() {
    drag({300, 600}, {500, 600});
    wait(0.3);
}

}  // namespace vortle
