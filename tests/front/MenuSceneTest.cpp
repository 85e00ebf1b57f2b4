/*
 * Drives the real menu scene by button, tag and key, and checks where it leads. Most destinations
 * are replaced by empty scenes that only record their id in opened, so no game screen has to load.
 * A test starts the menu, acts, waits for the slide or dialog to finish, and then reads opened,
 * the settings or the audio state.
 */
#include "engine/audio/Audio.h"
#include "engine/render/SpriteFrameCache.h"
#include "front/LoadingScene.h"
#include "front/MenuScene.h"
#include "services/navigation/Navigation.h"
#include "services/navigation/SceneTable.h"
#include "services/settings/Config.h"
#include "services/settings/GameConfig.h"
#include "support/SceneTest.h"

namespace vortle {
namespace {

namespace audio = engine::audio;
using engine::Key;

std::optional<SceneId> opened;

// With the id as a template argument the factory needs no capture, which lets the table below be
// constexpr.
template <SceneId id>
constexpr SceneTable::Row standIn() {
    return {id, "", [] {
                opened = id;
                return engine::Scene::create();
            }};
}

constexpr SceneTable::Row kStandIns[] = {
    standIn<SceneId::Menu>(),          standIn<SceneId::Statistics>(),      standIn<SceneId::Help>(),
    standIn<SceneId::Puzzle>(),        standIn<SceneId::PuzzleWorlds>(),    standIn<SceneId::Arcade>(),
    standIn<SceneId::ArcadeRecords>(), standIn<SceneId::Fantasy>(),         standIn<SceneId::Challenge>(),
    standIn<SceneId::FantasyPacks>(),  standIn<SceneId::ChallengeWorlds>(), standIn<SceneId::Bubbles>(),
    standIn<SceneId::Runner>(),        standIn<SceneId::Chess>(),           standIn<SceneId::Cards>(),
    standIn<SceneId::Blocks>(),
};

class MenuSceneTest : public support::SceneTest {
protected:
    MenuSceneTest() {
        Layout::init(kDesignSize.width, kDesignSize.height);
        // The loading scene is the real one; only the rows are replaced.
        Navigation::install({.rows = kStandIns, .makeLoadingScene = LoadingScene::scene});
    }

    void startMenu() {
        // Cleared on each start, so that a result left by an earlier case cannot pass for a new
        // one.
        opened.reset();
        startScene(MenuScene::scene);
    }
};

TEST_F(MenuSceneTest, EachEntryOpensItsScreenAfterTheSlide) {
    // Stored before each case. No entry here is expected to set fantasy, so finding it afterwards
    // means that the button left the mode alone.
    constexpr GameModes kUnchanged = GAME_MODE_FANTASY;
    const struct {
        const char* button;
        GameModes lastPlayed;
        const char* savedRun;
        SceneId scene;
        GameModes currentMode;
    } cases[] = {
        {"continue_normal.png", GAME_MODE_PUZZLE, "", SceneId::Puzzle, kUnchanged},
        {"continue_normal.png", GAME_MODE_ARCADE, "", SceneId::Arcade, kUnchanged},
        {"continue_normal.png", GAME_MODE_FANTASY, "", SceneId::Fantasy, kUnchanged},
        {"continue_normal.png", GAME_MODE_CHALLENGE, "", SceneId::Challenge, kUnchanged},
        {"continue_normal.png", GameModes{9}, "", SceneId::Menu, kUnchanged},
        {"puzzle_normal.png", GAME_MODE_ARCADE, "", SceneId::PuzzleWorlds, GAME_MODE_PUZZLE},
        {"adventure_normal.png", GAME_MODE_PUZZLE, "", SceneId::ChallengeWorlds, GAME_MODE_CHALLENGE},
        {"arcade_normal.png", GAME_MODE_PUZZLE, "", SceneId::ArcadeRecords, GAME_MODE_ARCADE},
        {"arcade_normal.png", GAME_MODE_PUZZLE, "{}", SceneId::Arcade, kUnchanged},
        {"achievements_normal.png", GAME_MODE_PUZZLE, "", SceneId::Statistics, kUnchanged},
        {"help_normal.png", GAME_MODE_PUZZLE, "", SceneId::Help, kUnchanged},
    };
    // "Continue" follows the mode last played, and an unknown one such as 9 leads back to the
    // menu. The arcade button depends on the saved run: an empty string opens the records and sets
    // the mode, while "{}" goes straight to the game and leaves the mode as it was.
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.button);
        GameConfig::setGameMode(entry.lastPlayed);
        GameConfig::setCurrentGameMode(kUnchanged);
        GameConfig::setArcadeSession(entry.savedRun);
        startMenu();

        press(entry.button);
        wait(0.4);
        // At 0.4 seconds the slide is still under way, so nothing may have opened; by 1 second in
        // all it has.
        EXPECT_FALSE(opened);
        wait(0.6);
        EXPECT_EQ(opened, entry.scene);
        EXPECT_EQ(GameConfig::getCurrentGameMode(), entry.currentMode);
    }
}

TEST_F(MenuSceneTest, TheHiddenEntriesLeadToFantasyAndTheBonusGames) {
    for (const auto& [tag, scene] : {std::pair{1004, SceneId::FantasyPacks},
                                     {1011, SceneId::Bubbles},
                                     {1013, SceneId::Runner},
                                     {1014, SceneId::Chess},
                                     {1015, SceneId::Cards},
                                     {1016, SceneId::Blocks}}) {
        startMenu();
        auto* entry = dynamic_cast<engine::MenuItem*>(findNode<engine::Menu>()->childByTag(tag));
        ASSERT_NE(entry, nullptr) << tag;
        EXPECT_FALSE(entry->isVisible()) << tag;
        // Called directly, because an invisible item takes no touches.
        entry->activate();
        wait(0.6);
        EXPECT_EQ(opened, scene) << tag;
    }
}

TEST_F(MenuSceneTest, TheExitDialogHoldsTheEntriesUntilItIsClosed) {
    startMenu();
    key(Key::Back);
    wait(0.6);
    // Tapped by position, so that the open dialog gets its chance to hold the touch back from the
    // button beneath.
    tap(drive::screen::find("arcade_normal.png")->worldPosition());
    wait(1);
    EXPECT_FALSE(opened);

    press("no_normal.png");
    // Time for the dialog to close; after that the same entry has to work again.
    wait(0.4);
    EXPECT_FALSE(shows("exit_bg.png"));
    press("arcade_normal.png");
    wait(1);
    EXPECT_TRUE(opened);
}

TEST_F(MenuSceneTest, TheExitDialogStaysWhenReopenedWhileItShrinks) {
    startMenu();
    // The first press opens the dialog, the second starts to close it and the third reopens it
    // before it has gone. The unfinished closing must not take the dialog away later, so the wait
    // comes before the press on "yes".
    for (int presses = 0; presses < 3; ++presses) key(Key::Back);
    wait(1);
    press("yes_normal.png");
    EXPECT_TRUE(driver().hasExited());
}

TEST_F(MenuSceneTest, TheSwitchesClickOnlyWhenTurnedOn) {
    startMenu();
    // Switching music off makes no click even though the sound is still on at this moment, which
    // is why the count below is 0 after both presses.
    press("music_normal.png");
    press("sound_normal.png");
    EXPECT_EQ(audio::musicState(), audio::MusicState::Paused);
    EXPECT_EQ(audio::timesPlayed("sounds/button.ogg"), 0);

    // A new menu has to respect the saved switches: music that was only paused is now not started
    // at all.
    startMenu();
    EXPECT_EQ(audio::musicState(), audio::MusicState::Stopped);
    press("music_disable.png");
    EXPECT_EQ(audio::musicState(), audio::MusicState::Playing);
    EXPECT_EQ(audio::timesPlayed("sounds/button.ogg"), 0) << "the sound is still off";
    press("sound_disable.png");
    EXPECT_EQ(audio::timesPlayed("sounds/button.ogg"), 1);
    EXPECT_TRUE(Config::isMusicOn() && Config::isSoundOn());
}

TEST_F(MenuSceneTest, LoadingFreesTheMenusFramesAndStaysWhenItHasNowhereToGo) {
    // Installed again without rows, so that even a valid target has no scene behind it.
    Navigation::install({.makeLoadingScene = LoadingScene::scene});
    for (const TargetScenes target : {TARGET_SCENE_NONE, TARGET_SCENE_FANTASY_PACK_SELECT}) {
        startMenu();
        // Each round starts a fresh menu, which must have loaded its frames again, or the check
        // after loading would prove nothing.
        ASSERT_TRUE(engine::SpriteFrameCache::instance().contains("logo.png"));
        Navigation::openThroughLoading(target);
        wait(1);
        EXPECT_EQ(sceneName(), "LoadingScene");
        EXPECT_FALSE(engine::SpriteFrameCache::instance().contains("logo.png"));
    }
    // The two targets fail differently: one names no scene, the other names a scene without a row.
    // Each is logged once, so the loading scene does not keep trying while it stays.
    EXPECT_EQ(log_.count("Can't load next invalid scene."), 1);
    EXPECT_EQ(log_.count("No scene is registered"), 1);
}

}  // namespace
}  // namespace vortle
