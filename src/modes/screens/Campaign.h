// A mode whose levels lie in seasons, as its screens see it: where its progress is saved, what unlocks its
// seasons and which screens are its own. Each such mode has one constant of this type.
#pragma once

#include "services/navigation/SceneId.h"
#include "services/navigation/TargetScenes.h"
#include "services/settings/GameModes.h"
#include "services/settings/LevelIds.h"

namespace vortle {

struct Campaign {
    static constexpr int kStarsPerLevel = 3;
    static constexpr int kStarsPerSeason = kStarsPerLevel * levelids::kLevelsPerSeason;

    GameModes mode;
    int seasonCount;

    int (*currentLevel)();
    void (*setCurrentLevel)(int id);
    int (*maxSeason)();
    void (*setMaxSeason)(int season);
    int (*seasonMaxLevel)(int season);
    void (*setSeasonMaxLevel)(int id);
    bool (*isLevelUnlocked)(int id);
    int (*seasonUnlockedBy)(GameModes mode, int stars);

    SceneId gameScene;
    SceneId levelSelect;
    SceneId seasonSelect;
    TargetScenes gameTarget;
    TargetScenes seasonSelectTarget;

    bool hasLevelAfter(int id) const { return id < seasonCount * levelids::kLevelsPerSeason; }
    /// Unlocks the seasons that the records have earned, and answers the highest of those.
    int unlockSeasons() const;
};

}  // namespace vortle
