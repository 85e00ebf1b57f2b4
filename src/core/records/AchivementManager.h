// The best result of every Puzzle, Fantasy and Challenge level, by global level id. Each mode's records
// are one JSON text in the saved settings, rewritten at every change. Any other mode has no records.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/records/Record.h"
#include "services/settings/GameModes.h"

namespace vortle {

class AchivementManager {
public:
    using Records = std::map<int, Record>;

    static AchivementManager* sharedAchivementManager();
    /// The next access reads the saved texts again.
    static void purgeAchivementManager();

    AchivementManager();

    /// Merges a level's result into its record.
    void save(GameModes mode, int id, const Record& result);

    /// Null when the level has never been cleared.
    const Record* getRecord(GameModes mode, int id) const;
    int getStar(GameModes mode, int id) const { return getStar(recordsOf(mode), id); }
    unsigned getScore(GameModes mode, int id) const { return getScore(recordsOf(mode), id); }
    int getSeasonStar(GameModes mode, int season) const { return getSeasonStar(recordsOf(mode), season); }
    int getAllStar(GameModes mode) const { return getAllStar(recordsOf(mode)); }
    unsigned getAllScore(GameModes mode) const { return getAllScore(recordsOf(mode)); }

    // The same questions, of any records.
    static int getStar(const Records& records, int id);
    static unsigned getScore(const Records& records, int id);
    static int getSeasonStar(const Records& records, int season);
    static int getAllStar(const Records& records);
    static unsigned getAllScore(const Records& records);

    // Birds caught in the Fantasy mode; 0 for a name that is no kind's.
    int getBirdByName(std::string_view name, int id) const;
    int getSeasonBirdByName(int season, std::string_view name) const;
    int getAllBirdByName(std::string_view name) const;

private:
    const Records& recordsOf(GameModes mode) const;
    void saveToFile(GameModes mode) const;

    std::map<GameModes, Records> records_;
};

}  // namespace vortle
