/*
 * Holds the constant table that ties a scene's id to its name, its factory, its design size and an
 * optional step to run beforehand. The launch gives the table to the navigation, which opens
 * scenes by id. Starting at a named scene searches the same rows by name, runs the row's
 * preparation and then opens its id. The list of names for the command line is drawn from here
 * too, so a new row with a name shows up there by itself.
 */
#include "app/Scenes.h"

#include "core/statistics/AchivementScene.h"
#include "front/MenuScene.h"
#include "front/PreLoadingScene.h"
#include "minigames/candy/GameAbout.h"
#include "minigames/candy/GameMain.h"
#include "minigames/candy/GameMenu.h"
#include "minigames/chess/SceneGame.h"
#include "minigames/chess/SceneStart.h"
#include "minigames/dizhu/SceneGame.h"
#include "minigames/dizhu/SceneMenu.h"
#include "minigames/plom/GameScene.h"
#include "minigames/plom/MainMenu.h"
#include "minigames/rbubble/RBubbleGameScene.h"
#include "minigames/rbubble/StartLayer.h"
#include "minigames/tdef/TdefSceneGame.h"
#include "modes/arcade/ArcadeAchivementScene.h"
#include "modes/arcade/ArcadeScene.h"
#include "modes/challenge/ChallengeHelpScene.h"
#include "modes/challenge/ChallengeLevelScene.h"
#include "modes/challenge/ChallengeScene.h"
#include "modes/challenge/ChallengeWorldSelectScene.h"
#include "modes/fantasy/FantasyLevelScene.h"
#include "modes/fantasy/FantasyPackSelectScene.h"
#include "modes/fantasy/FantasyScene.h"
#include "modes/puzzle/LevelScene.h"
#include "modes/puzzle/PuzzleScene.h"
#include "modes/puzzle/WorldSelectScene.h"
#include "services/settings/GameConfig.h"

namespace vortle {
namespace {

// A selection screen serves the mode that the main menu's entry would have stored.
template <GameModes mode>
void selectMode() {
    // The mode is a template argument, so each instance is a plain function that needs no captures
    // and can be stored in the constexpr table.
    GameConfig::setCurrentGameMode(mode);
}

// Design sizes of the mini-games, which are laid out for other screens than kDesignSize. A game's
// title and play scenes share one constant, so going from one to the other keeps the size. Tower
// defence has none here, because its scene class declares its own.
constexpr engine::Size kBlocksSize{360, 448};
constexpr engine::Size kChessSize{800, 480};
constexpr engine::Size kRunnerSize{480, 320};
constexpr engine::Size kBubblesSize{704, 1136};
constexpr engine::Size kCardTableSize{1920, 1080};

// Names must be unique, as a search takes the first match. Fields are given by position, so
// kDesignSize is written out where a preparation step has to follow it; shorter rows take the
// defaults of SceneTable::Row. The chess board's factory needs an argument, and a lambda without
// captures fixes it so that it fits the column.
constexpr SceneTable::Row kRows[] = {
    {SceneId::PreLoading, "", PreLoadingScene::scene},
    {SceneId::Menu, "menu", MenuScene::scene},
    {SceneId::Statistics, "statistics", AchivementScene::scene},

    {SceneId::Puzzle, "puzzle", PuzzleScene::scene},
    {SceneId::PuzzleWorlds, "puzzle-worlds", WorldSelectScene::scene, kDesignSize,
     selectMode<GAME_MODE_PUZZLE>},
    {SceneId::PuzzleLevels, "puzzle-levels", LevelScene::scene, kDesignSize, selectMode<GAME_MODE_PUZZLE>},
    {SceneId::Arcade, "arcade", ArcadeScene::scene},
    {SceneId::ArcadeRecords, "arcade-records", ArcadeAchivementScene::scene, kDesignSize,
     selectMode<GAME_MODE_ARCADE>},
    {SceneId::Fantasy, "fantasy", FantasyScene::scene},
    {SceneId::FantasyPacks, "fantasy-packs", FantasyPackSelectScene::scene, kDesignSize,
     selectMode<GAME_MODE_FANTASY>},
    {SceneId::FantasyLevels, "fantasy-levels", FantasyLevelScene::scene, kDesignSize,
     selectMode<GAME_MODE_FANTASY>},
    {SceneId::Challenge, "challenge", ChallengeScene::scene},
    {SceneId::ChallengeWorlds, "challenge-worlds", ChallengeWorldSelectScene::scene, kDesignSize,
     selectMode<GAME_MODE_CHALLENGE>},
    {SceneId::ChallengeLevels, "challenge-levels", ChallengeLevelScene::scene, kDesignSize,
     selectMode<GAME_MODE_CHALLENGE>},
    {SceneId::Help, "help", ChallengeHelpScene::scene},

    {SceneId::Blocks, "blocks", plom::GameScene::createScene, kBlocksSize},
    {SceneId::BlocksTitle, "blocks-title", plom::MainMenu::createScene, kBlocksSize},
    {SceneId::Chess, "chess", chess::SceneStart::scene, kChessSize},
    {SceneId::ChessBoard, "chess-board", [] { return chess::SceneGame::scene(true); }, kChessSize},
    {SceneId::Runner, "runner", candy::GameMain::scene, kRunnerSize},
    {SceneId::RunnerMenu, "runner-menu", candy::GameMenu::scene, kRunnerSize},
    {SceneId::RunnerAbout, "runner-about", candy::GameAbout::scene, kRunnerSize},
    {SceneId::Bubbles, "bubbles", rbubble::RBubbleGameScene::scene, kBubblesSize},
    {SceneId::BubblesTitle, "bubbles-title", rbubble::StartLayer::scene, kBubblesSize},
    {SceneId::TowerDefense, "tower-defense", tdef::TdefSceneGame::createScene,
     tdef::TdefSceneGame::kDesignSize},
    {SceneId::Cards, "cards", dizhu::SceneGame::createScene, kCardTableSize},
    {SceneId::CardsTitle, "cards-title", dizhu::SceneMenu::createScene, kCardTableSize},
};

}  // namespace

std::span<const SceneTable::Row> sceneRows() {
    // The table has static storage, so the span and any iterators into it stay valid for the whole
    // run.
    return kRows;
}

}  // namespace vortle
