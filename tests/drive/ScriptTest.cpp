/*
 * Plays short text scripts against a small scene and compares what they print. `Stage` writes what
 * reaches it into the shared `Store`, and the script command `get` reads it back from there, so
 * input and its effect meet only in that store. `ScriptTest` puts the button's picture into the
 * sandbox before it starts the scene that needs it. The scripts find nodes by place, picture or
 * text, so a change to the nodes of `Stage` must be matched in the scripts and in the expected
 * dump.
 */
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TrueTypeLabel.h"
#include "engine/ui/Button.h"
#include "support/SceneTest.h"

namespace drive {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

/// Saves what happens to it, where a script can read it.
class Stage : public Layer {
public:
    bool init() override {
        addChild(ColorLayer::create(kRed, {100, 100}), -1);
        // The five buttons share one picture and differ in place and state. `press button.png`
        // must pick "front", the later of the two that are enabled, visible and inside the design
        // area.
        addButton({100, 500}, "behind");
        addButton({300, 500}, "front");
        addButton({400, 500}, "disabled")->setEnabled(false);
        addButton({500, 500}, "hidden")->setVisible(false);
        addButton({320, -500}, "parked");
        // One node for two checks of the dump: x 200.4 is printed as 200, and the quotes in the
        // text come out escaped.
        addAt({200.4, 900}, TrueTypeLabel::create("Say \"hi\"", "Arial", 20));
        addChild(Sprite::createWithFile("absent.png"));
        setTouchEnabled(true);
        setKeysEnabled(true);
        return true;
    }

    bool onTouchBegan(const Touch&) override { return true; }
    // Adds up the steps, so a drag from x 10 to 130 leaves 120, however many moves it is cut into.
    void onTouchMoved(const Touch& touch) override {
        add("moved", touch.location.x - touch.previousLocation.x);
    }
    void onTouchEnded(const Touch&) override { Store::shared().set("dice", random::next()); }
    // Back ends the game only after a test has set `may_exit`; otherwise a Back key could cut
    // short a run that is meant to go on.
    void onKeyReleased(Key key) override {
        if (key == Key::Back && Store::shared().getBool("may_exit")) Director::instance().end();
    }
    void onExit() override { Store::shared().set("left", true); }

private:
    static void add(const char* key, double amount) {
        Store::shared().set(key, Store::shared().getDouble(key) + amount);
    }

    void addAt(Vec2 position, Node* node) {
        node->setPosition(position);
        addChild(node);
    }

    // The callback keeps the bare pointer `name`, so pass a literal or another string that
    // outlives the button.
    Button* addButton(Vec2 position, const char* name) {
        Button* button =
            Button::create("art/button.png", [name](MenuItem*) { Store::shared().set("pressed", name); });
        addAt(position, button);
        return button;
    }
};

class ScriptTest : public support::SceneTest {
protected:
    ScriptTest() {
        Image picture{20, 20};
        for (int i = 0; i < 20 * 20; ++i) picture.pixels.insert(picture.pixels.end(), {0, 0, 255, 255});
        EXPECT_TRUE(picture.writePng(sandbox_.addResource("art/button.png", "")));
        start();
    }

    void start(std::uint64_t seed = 0) { startScene(Scene::createWith<Stage>, seed); }
};

TEST_F(ScriptTest, DumpsWhatCanBeSeenInDrawingOrder) {
    // Left out are the colour layer, the hidden button, the one below the design area and the
    // sprite without a picture, whose name turns up under `missing` in the statistics.
    EXPECT_EQ(runScript("dump"),
              R"({"scene": "Stage", "nodes": [{"picture": "art/button.png", "x": 100, "y": 500}, )"
              R"({"picture": "art/button.png", "x": 300, "y": 500}, )"
              R"({"picture": "art/button.png", "x": 400, "y": 500}, )"
              R"({"text": "Say \"hi\"", "x": 200, "y": 900}]})"
              "\n");
    EXPECT_THAT(
        runScript("stats"),
        testing::MatchesRegex(R"(\{"draw_calls": 3, "live_objects": [0-9]+, "missing": \["absent.png"\]\})"
                              "\n"));
}

TEST_F(ScriptTest, PlaysTouchesOnSimulatedTime) {
    const std::int64_t startedAt = wallclock::now();
    EXPECT_EQ(
        runScript("# A remark.\n\nget pressed\npress button.png\nget pressed\n tap 100 500 \r\nget pressed\n"
                  "drag 10 10 130 10\nget moved\npress Say \"hi\"\nwait 3600"),
        "{\"value\": null}\n{\"value\": \"front\"}\n{\"value\": \"behind\"}\n{\"value\": 120}\n");
    EXPECT_EQ(wallclock::now() - startedAt, 3600);
}

TEST_F(ScriptTest, AShotHasOnePixelToADesignPixelWhateverTheDesignSize) {
    const std::string path = sandbox_.dataFolder() + "a shot.png";
    for (const Size size : {kDesignSize, Size(1280, 720)}) {
        Director::instance().setDesignSize(size);
        Director::instance().replaceScene(Scene::createWith<Stage>());
        // The wait lets the new scene run before the shot. The blank in the file name shows that
        // `shot` takes the rest of its line as the path.
        runScript("wait 0.1\nshot " + path);

        const Image shot = Image::decode(files::read(path).value()).value();
        ASSERT_EQ(Size(shot.width, shot.height), size);
        // Image rows count from the top and scene positions from the bottom, so row `height - 100`
        // is y 99, the last one inside the red layer of 100 by 100. One pixel further in both
        // directions is background.
        EXPECT_EQ(shot.pixel(99, shot.height - 100), kRed);
        EXPECT_EQ(shot.pixel(100, shot.height - 101), kBlack);
        EXPECT_EQ(shot.pixel(300, shot.height - 500), kBlue);
    }
}

TEST_F(ScriptTest, StopsAtALineThatFailsAndNamesIt) {
    for (const char* line : {"fly", "wait", "wait -1", "wait nan", "tap 1", "tap 1 2x", "dump all",
                             "key enter", "press nothing.png", "monkey 1.5", "shot /no/such/folder.png"}) {
        const auto run = [&] { runScript(format("wait 0\n%s\ntap 100 500", line)); };
        EXPECT_THAT(run, ThrowsMessage<Failure>(HasSubstr(format("line 2, \"%s\"", line))));
    }
    EXPECT_TRUE(Store::shared().find("pressed").isNull());
}

TEST_F(ScriptTest, TheSeedDecidesTheMonkeyAndTheGamesDice) {
    const auto outcome = [this](std::uint64_t seed) {
        // `moved` is a running sum, so a value left over from the run before would make equal
        // seeds give different outcomes.
        Store::shared().close();
        start(seed);
        // Braces evaluate their items from left to right, so the monkey has played before the dice
        // are read. A call to `make_pair` would leave that order open.
        return std::pair{runScript("monkey 200\nget moved\nstats"), runScript("get dice")};
    };
    const auto first = outcome(1);
    const auto other = outcome(2);
    EXPECT_EQ(outcome(1), first);
    EXPECT_NE(other.first, first.first);
    EXPECT_NE(other.second, first.second);
}

TEST_F(ScriptTest, AnExitLeavesTheSceneAndEndsOnlyAMonkeysScriptQuietly) {
    Store::shared().set("may_exit", true);
    // Time and `get` still work after the exit, while a tap, which needs a running scene, throws.
    EXPECT_EQ(runScript("key back\nwait 1\nget left"), "{\"value\": true}\n");
    EXPECT_THROW(runScript("tap 1 1"), Failure);

    start();
    // `may_exit` is still set, so the monkey ends the game and `dump` is never reached: the output
    // is empty, and nothing is thrown.
    EXPECT_EQ(runScript("monkey 100000\ndump"), "");
}

}  // namespace
}  // namespace drive
