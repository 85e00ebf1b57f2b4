// The Challenge mode's seasons: its saved progress, its unlock rule and its screens.
#pragma once

#include "core/records/Season.h"
#include "modes/screens/Campaign.h"
#include "services/settings/GameConfig.h"

namespace vortle {

// Describes the Challenge mode to code that works on any Campaign, as a constant table of function
// pointers, scene ids and targets. Progress is read and written through the Classical functions of
// GameConfig. GameConfig also decides whether a level is unlocked, while the unlocking of seasons
// is answered by Season.
inline constexpr Campaign kChallengeCampaign{
    .mode = GAME_MODE_CHALLENGE,
    .seasonCount = 3,
    .currentLevel = GameConfig::getClassicalCurrentLevel,
    .setCurrentLevel = GameConfig::setClassicalCurrentLevel,
    .maxSeason = GameConfig::getClassicalMaxSeason,
    .setMaxSeason = GameConfig::setClassicalMaxSeason,
    .seasonMaxLevel = GameConfig::getClassicalSeasonMaxLevel,
    .setSeasonMaxLevel = GameConfig::setClassicalSeasonMaxLevel,
    .isLevelUnlocked = GameConfig::isUnlockChallengeLevel,
    .seasonUnlockedBy = Season::getUnlockGoalSeason,
    .gameScene = SceneId::Challenge,
    .levelSelect = SceneId::ChallengeLevels,
    .seasonSelect = SceneId::ChallengeWorlds,
    .gameTarget = TARGET_SCENE_CHALLENGE,
    .seasonSelectTarget = TARGET_SCENE_CHALLENGE_WORLD_SELECT,
};

}  // namespace vortle
