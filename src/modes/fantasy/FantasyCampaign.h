// The Fantasy mode's seasons: its saved progress, its unlock rule and its screens.
#pragma once

#include "core/records/Season.h"
#include "modes/screens/Campaign.h"
#include "services/settings/GameConfig.h"

namespace vortle {

// Lets the common screens run this mode without knowing it. The progress entries are functions and
// not values, so each call reads or writes the settings as they stand then. Screens such as
// FantasyLevelScene hand this one table to their base class.
inline constexpr Campaign kFantasyCampaign{
    .mode = GAME_MODE_FANTASY,
    .seasonCount = 3,
    .currentLevel = GameConfig::getFantasyCurrentLevel,
    .setCurrentLevel = GameConfig::setFantasyCurrentLevel,
    .maxSeason = GameConfig::getFantasyMaxSeason,
    .setMaxSeason = GameConfig::setFantasyMaxSeason,
    .seasonMaxLevel = GameConfig::getFantasySeasonMaxLevel,
    .setSeasonMaxLevel = GameConfig::setFantasySeasonMaxLevel,
    .isLevelUnlocked = GameConfig::isUnlockFantasyLevel,
    .seasonUnlockedBy = Season::getUnlockFantasySeason,
    .gameScene = SceneId::Fantasy,
    .levelSelect = SceneId::FantasyLevels,
    .seasonSelect = SceneId::FantasyPacks,
    .gameTarget = TARGET_SCENE_FANTASY,
    .seasonSelectTarget = TARGET_SCENE_FANTASY_PACK_SELECT,
};

}  // namespace vortle
