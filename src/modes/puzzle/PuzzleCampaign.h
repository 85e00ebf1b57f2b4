// The Puzzle mode's seasons: its saved progress, its unlock rule and its screens.
#pragma once

#include "core/records/Season.h"
#include "modes/screens/Campaign.h"
#include "services/settings/Config.h"
#include "services/settings/GameConfig.h"

namespace vortle {

// Binds the Puzzle mode's settings functions and screens into the table that the shared screens
// read. The progress members are function pointers, so a value is fetched at each call and none is
// cached here. With 4 seasons, hasLevelAfter turns false from id 4 * kLevelsPerSeason on.
inline constexpr Campaign kPuzzleCampaign{
    .mode = GAME_MODE_PUZZLE,
    .seasonCount = 4,
    .currentLevel = Config::getCurrentLevel,
    .setCurrentLevel = Config::setCurrentLevel,
    .maxSeason = GameConfig::getPuzzleMaxSeason,
    .setMaxSeason = GameConfig::setPuzzleMaxSeason,
    .seasonMaxLevel = GameConfig::getPuzzleSeasonMaxLevel,
    .setSeasonMaxLevel = GameConfig::setPuzzleSeasonMaxLevel,
    .isLevelUnlocked = GameConfig::isUnlockPuzzleLevel,
    .seasonUnlockedBy = Season::getUnlockSeason,
    .gameScene = SceneId::Puzzle,
    .levelSelect = SceneId::PuzzleLevels,
    .seasonSelect = SceneId::PuzzleWorlds,
    .gameTarget = TARGET_SCENE_PUZZLE,
    .seasonSelectTarget = TARGET_SCENE_WORLD_SELECT,
};

}  // namespace vortle
