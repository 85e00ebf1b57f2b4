// The menus, the pause, the waves and the end, by touches.

#include "TowerDefenseTest.h"
#include "engine/audio/Audio.h"
#include "minigames/tdef/TdefAudioManager.h"

namespace tdef {
namespace {

using TdefPlayTest = TowerDefenseTest;

// A place with neither a base nor a button, where a touch just closes what is open.
constexpr engine::Vec2 kOpenGround{20, 20};

TEST_F(TdefPlayTest, TowersAreBuiltReplacedAndSold) {
    startLevel(0);
    // Less than type 3 costs, but exactly the price of type 0, which is bought next and leaves 0.
    DataManager::money_current = 90;
    build(0, 3);
    EXPECT_TRUE(shows("tip3.png"));
    EXPECT_FALSE(base(0).HasTower());

    build(0, 0);
    EXPECT_TRUE(base(0).HasTower());
    EXPECT_TRUE(shows("0"));

    DataManager::money_current = 100;
    build(0, 2);
    EXPECT_EQ(base(0).GetTypeIndex(), 2);
    // Type 2 costs 75, so 100 becomes 25; the old tower brings in nothing when it is replaced.
    EXPECT_TRUE(shows("25"));
    // A third child would mean that the replaced tower is still attached to the base.
    EXPECT_EQ(base(0).children().size(), 2U) << "its own sprite and one tower";

    choose(0, "TestUI/icon_tower.png");
    EXPECT_FALSE(base(0).HasTower());
    // The sale pays 50 on top of the 25 that were left.
    EXPECT_TRUE(shows("75"));
    tap(base(0).position());
    EXPECT_TRUE(shows("icon_tower3.png"));
}

TEST_F(TdefPlayTest, ARefusedReplacementKeepsTheTower) {
    // Type 1 costs more than its button asks for, and type 2 less.
    sandbox_.addResource("Info/tower.json", R"({"plasma": [500, 440, 0, 0], "plasma_up": [500, 61, 0, 0],
                                                "plasma_up_up": [500, 10, 0, 0]})");
    startLevel(0);
    build(0, 0);
    // Type 0 costs 440 and leaves 60. Type 1 is refused because its row asks for 61, and type 2
    // because its button asks for more than 60 although its row says 10. Both prices have to be
    // covered.
    for (const int type : {1, 2}) {
        build(0, type);
        EXPECT_TRUE(shows("tip3.png"));
        EXPECT_TRUE(base(0).HasTower());
        EXPECT_EQ(base(0).GetTypeIndex(), 0);
        EXPECT_EQ(DataManager::money_current, 60);
        // The tip has to be gone before the next round, where it would otherwise pass for the new
        // one.
        wait(1.1);
        EXPECT_FALSE(shows("tip3.png"));
    }
}

TEST_F(TdefPlayTest, AMenuSlowsTheGameAndThePauseStopsIt) {
    startLevel(0);
    tap(base(0).position());
    EXPECT_FLOAT_EQ(timeScale(), 0.15F);
    tap(base(0).position() + engine::Vec2(-90, 100));
    EXPECT_TRUE(shows("mask.png")) << "a touch on the panel's edge leaves it open";

    press("pause.png");
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(shows("continue.png"));
    press("pause.png");
    // The menu stayed open through the pause, so play resumes at the slowed speed and not at 1.
    EXPECT_FLOAT_EQ(timeScale(), 0.15F);

    press("pause.png");
    // A touch still closes the menu during a pause, but must not end the pause itself.
    tap(kOpenGround);
    EXPECT_FALSE(shows("mask.png"));
    // Long enough for the first wave to come, had any game time passed.
    wait(10);
    EXPECT_EQ(DataManager::num_monster, 0);
    press("pause.png");
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(shows("button_restart.png"));
}

TEST_F(TdefPlayTest, NoTipOrSoldTowerLingersThroughAPause) {
    startLevel(0);
    build(4, 0);
    ASSERT_TRUE(waitUntil([] { return shows("tip0.png"); }));
    press("pause.png");
    EXPECT_FALSE(shows("tip0.png"));

    const std::size_t shownWithTower = drive::screen::items().size();
    choose(4, "icon_destroy.png");
    // One item fewer is the tower itself. It has to go at once, since with time stopped a removal
    // that waited for the game's clock would leave it on the screen.
    EXPECT_EQ(drive::screen::items().size(), shownWithTower - 1);

    DataManager::money_current = 0;
    build(4, 0);
    EXPECT_TRUE(shows("tip3.png"));
    tap(kOpenGround);
    EXPECT_FALSE(shows("tip3.png"));
}

TEST_F(TdefPlayTest, RestartKeepsTheLevelAndBackLeadsToTheFirst) {
    startLevel(2);
    // The order matters: restart is pressed first and has to stay on level 2, from which back then
    // leads to level 0.
    for (const auto& [button, level] : {std::pair("button_restart.png", 2), {"button_back.png", 0}}) {
        build(0, 0);
        press("pause.png");
        press(button);
        step();
        EXPECT_EQ(DataManager::level_current, level);
        EXPECT_EQ(timeScale(), 1);
        EXPECT_FALSE(base(0).HasTower());
        EXPECT_TRUE(shows("500"));
    }
}

TEST_F(TdefPlayTest, WavesComeOnTimeAndArrivalsLoseTheGame) {
    setWaves(R"("0": ["95", "0", "2", "0"], "1": ["95", "0", "3", "1"])");
    startLevel(0);
    wait(2.9);
    EXPECT_FALSE(shows("tip0.png"));
    wait(0.3);
    EXPECT_TRUE(shows("tip0.png"));
    // Readings at about 3.2, 3.7, 4.2 and 4.7 seconds: the monsters come one by one, half a second
    // apart, and the second 2 shows that the wave stops at its count.
    for (const int monsters : {0, 1, 2, 2}) {
        EXPECT_EQ(DataManager::num_monster, monsters);
        wait(0.5);
    }
    ASSERT_TRUE(waitUntil([] { return shows("tip1.png"); }, 60));
    // Both monsters of the first wave have arrived by now, 5 - 2 = 3. The three of the final wave
    // take the rest, which loses the game.
    EXPECT_TRUE(shows("3"));

    EXPECT_EQ(playOut(), State::Lost);
    EXPECT_TRUE(shows("tip4.png"));
    wait(2.2);
    EXPECT_FALSE(shows("button_restart.png"));
    wait(0.2);
    EXPECT_FALSE(shows("button_next.png"));
    press("button_restart.png");
    step();
    EXPECT_EQ(game().state(), State::Playing);
    EXPECT_TRUE(shows("5"));
}

TEST_F(TdefPlayTest, KillsPayLessAndLess) {
    setWaves(R"("0": ["91", "0", "99", "0"], "1": ["91", "0", "3", "1"])");
    sandbox_.addResource("Info/monster.json", R"({"small_eye": [100, 1]})");
    startLevel(0);
    for (const int index : {0, 1, 2}) build(index, 0);
    // Taken after the three purchases, so that the difference below is made up of rewards alone.
    const int before = DataManager::money_current;
    ASSERT_EQ(playOut(), State::Won);
    EXPECT_EQ(DataManager::num_kill, 102);
    // The reward starts at 10 and drops by 1 after every ten kills until it reaches 1. The first
    // 90 of the 102 kills pay 10 * 54 = 540 and the last 12 pay 1 each, 552 in all.
    EXPECT_EQ(DataManager::money_current - before, 10 * (10 + 9 + 8 + 7 + 6 + 5 + 4 + 3 + 2) + 12);
}

TEST_F(TdefPlayTest, TheSoundSwitchSilencesItAndIsSavedWithTheCounters) {
    startLevel(0);
    EXPECT_EQ(engine::audio::currentMusic(), "Audio/battle.wav");
    TdefAudioManager::PreLoadAll();
    TdefAudioManager::CloseAudio();
    build(0, 0);
    EXPECT_EQ(engine::audio::timesPlayed("Audio/click1.wav"), 0);

    DataManager::num_kill = 7;
    DataManager::saveRecord();
    // Both the counter and the switch are changed after saving, so the values found at the end can
    // only come from the record.
    DataManager::num_kill = 0;
    TdefAudioManager::OpenAudio();
    build(1, 0);
    EXPECT_EQ(engine::audio::timesPlayed("Audio/click1.wav"), 1);

    DataManager::initRecord();
    EXPECT_EQ(DataManager::num_kill, 7);
    // Checks that the switch was saved as off and turns it on again, as it is static and would
    // silence the tests that follow.
    EXPECT_FALSE(std::exchange(DataManager::is_audio, true));
}

}  // namespace
}  // namespace tdef
