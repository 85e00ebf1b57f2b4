/*
 * Turns the stars earned in a mode into its highest unlocked season and saves that.
 */
#include "modes/screens/Campaign.h"

#include "core/records/AchivementManager.h"

namespace vortle {

int Campaign::unlockSeasons() const {
    const int season = seasonUnlockedBy(mode, AchivementManager::sharedAchivementManager()->getAllStar(mode));
    setMaxSeason(season);
    return season;
}

}  // namespace vortle
