// Every screen that another screen, or the command line, can ask for.
#pragma once

namespace vortle {

enum class SceneId {
    PreLoading,
    Menu,
    Statistics,

    Puzzle,
    PuzzleWorlds,
    PuzzleLevels,
    Arcade,
    ArcadeRecords,
    Fantasy,
    FantasyPacks,
    FantasyLevels,
    Challenge,
    ChallengeWorlds,
    ChallengeLevels,
    Help,

    Blocks,
    BlocksTitle,
    Chess,
    ChessBoard,
    Runner,
    RunnerMenu,
    RunnerAbout,
    Bubbles,
    BubblesTitle,
    Cards,
    CardsTitle,
    TowerDefense,
};

}  // namespace vortle
