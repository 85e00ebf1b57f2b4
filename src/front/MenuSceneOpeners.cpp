// Where each entry of the main menu leads, once the buttons have left the screen.
#include "front/MenuScene.h"
#include "services/navigation/Navigation.h"
#include "services/settings/GameConfig.h"

namespace vortle {
namespace {

// The mode is set before the screen opens, so code that runs while the screen is built already
// meets the new one.
void enterMode(GameModes mode, SceneId firstScreen) {
    GameConfig::setCurrentGameMode(mode);
    Navigation::open(firstScreen);
}

}  // namespace

// Returns a function without calling it, as the call has to wait until the buttons have slid away.
// The openers are static and take nothing, so act::call can hold one without a tie to this scene.
MenuScene::Opener MenuScene::openerFor(MenuTag tag) {
    switch (tag) {
        case MenuTag::Puzzle: return menuPuzzleCallback;
        case MenuTag::Arcade: return menuArcadeCallback;
        case MenuTag::Fantasy: return menuFantasyCallback;
        case MenuTag::Adventure: return menuAdventureCallback;
        case MenuTag::Statistics: return menuAchivementCallback;
        case MenuTag::Help: return menuChanggleHelpCallback;
        case MenuTag::Bubbles: return menuRBubbleCallback;
        case MenuTag::Runner: return menuRcandyCallback;
        case MenuTag::Chess: return menuRChessCallback;
        case MenuTag::Cards: return menuRDizhuCallback;
        case MenuTag::Blocks: return menuRPlomCallback;
        case MenuTag::TowerDefense: return menuTDefCallback;
        // Takes in Continue. Sound and Music have their own callbacks and do not come this way.
        default: return menuContinueCallback;
    }
}

void MenuScene::menuContinueCallback() {
    // Each case returns, so the code after the switch is reached just by a mode that matches none
    // of the four. In Fantasy mode, for example, TARGET_SCENE_FANTASY goes to the loading screen,
    // whose table turns it into SceneId::Fantasy.
    switch (GameConfig::getGameMode()) {
        case GAME_MODE_PUZZLE: return Navigation::openThroughLoading(TARGET_SCENE_PUZZLE);
        case GAME_MODE_ARCADE: return Navigation::openThroughLoading(TARGET_SCENE_ARCADE);
        case GAME_MODE_FANTASY: return Navigation::openThroughLoading(TARGET_SCENE_FANTASY);
        case GAME_MODE_CHALLENGE: return Navigation::openThroughLoading(TARGET_SCENE_CHALLENGE);
    }
    // The saved mode is damaged, and this menu has no buttons left.
    Navigation::open(SceneId::Menu);
}

void MenuScene::menuArcadeCallback() {
    // With no stored session there is nothing to resume, so the records screen comes first;
    // otherwise the press leads straight to the game through the loading screen.
    if (GameConfig::getArcadeSession().empty()) {
        enterMode(GAME_MODE_ARCADE, SceneId::ArcadeRecords);
    } else {
        Navigation::openThroughLoading(TARGET_SCENE_ARCADE);
    }
}

void MenuScene::menuPuzzleCallback() {
    enterMode(GAME_MODE_PUZZLE, SceneId::PuzzleWorlds);
}

void MenuScene::menuFantasyCallback() {
    enterMode(GAME_MODE_FANTASY, SceneId::FantasyPacks);
}

void MenuScene::menuAdventureCallback() {
    // The Adventure button belongs to the challenge mode; the two names mean the same entry here.
    enterMode(GAME_MODE_CHALLENGE, SceneId::ChallengeWorlds);
}

void MenuScene::menuAchivementCallback() {
    // Opens without enterMode, as Help does, so a look at the statistics sets no game mode.
    Navigation::open(SceneId::Statistics);
}

void MenuScene::menuChanggleHelpCallback() {
    Navigation::open(SceneId::Help);
}

void MenuScene::menuRBubbleCallback() {
    // The bonus openers set no mode either. Their entries are created hidden, and a hidden item
    // accepts no touch.
    Navigation::open(SceneId::Bubbles);
}

void MenuScene::menuRcandyCallback() {
    Navigation::open(SceneId::Runner);
}

void MenuScene::menuRChessCallback() {
    Navigation::open(SceneId::Chess);
}

void MenuScene::menuRDizhuCallback() {
    Navigation::open(SceneId::Cards);
}

void MenuScene::menuRPlomCallback() {
    Navigation::open(SceneId::Blocks);
}

}  // namespace vortle
