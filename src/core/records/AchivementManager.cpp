/*
 * Loads, merges, saves and totals the level records of the modes that have a row in one table. The
 * constructor reads each row's saved text into a map by level id. A save merges the result into
 * that map and rewrites the mode's whole text when something changed. The questions asked by mode
 * pick the map first and then share the static functions that work on any records.
 */
#include "core/records/AchivementManager.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include <json/value.h>

#include "core/json/JsonDocument.h"
#include "core/records/Season.h"
#include "services/settings/GameConfig.h"

namespace vortle {

namespace {

using Records = AchivementManager::Records;

/// How a mode keeps its records.
struct Book {
    GameModes mode;
    std::string (*load)();
    void (*store)(const std::string&);
    // Returns whether the stored record changed, which decides if the text is written again.
    bool (Record::*merge)(const Record&);
    bool countsBirds = false;
};

// Loading, merging and saving all follow this table, so a mode without a row is neither read nor
// saved. The Challenge mode uses the settings named Classical, and only Fantasy stores birds.
constexpr std::array<Book, 3> kBooks{{
    {GAME_MODE_PUZZLE, GameConfig::getPuzzleAchivement, GameConfig::setPuzzleAchivement, &Record::update},
    {GAME_MODE_FANTASY, GameConfig::getFantasyAchivement, GameConfig::setFantasyAchivement,
     &Record::updateFantasyRecord, true},
    {GAME_MODE_CHALLENGE, GameConfig::getClassicalAchivement, GameConfig::setClassicalAchivement,
     &Record::updateChallengeRecord},
}};

std::unique_ptr<AchivementManager> instance;

const Book* bookOf(GameModes mode) {
    const auto* found = std::ranges::find(kBooks, mode, &Book::mode);
    return found == kBooks.end() ? nullptr : found;
}

// The inverse of saveToFile, so both must use the same keys.
Records initRecord(const Book& book) {
    Records records;
    const JsonDocument text(book.load());
    for (const JsonView entry : text.root().elements()) {
        Record record{entry["stars"].asInt(), entry["score"].asUnsigned()};
        for (std::size_t kind = 0; book.countsBirds && kind < record.birds.size(); ++kind) {
            // saveToFile leaves out a kind with no birds, so loading relies on an absent name
            // reading as 0.
            record.birds[kind] = entry[BirdConfig::kKinds[kind].name].asInt();
        }
        // If an id occurs twice in the text, the later entry replaces the earlier one.
        records[entry["id"].asInt()] = record;
    }
    return records;
}

const Record* recordOf(const Records& records, int id) {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : &found->second;
}

// Copies the records with ids from base + 1 to base + kLevelsPerSeason. Both bounds use
// upper_bound because the base itself belongs to the season before: with a base of 100 and a
// hundred levels, ids 101 to 200 are taken.
Records ofSeason(const Records& records, int season) {
    const int base = Season::getBaseNumber(season);
    return {records.upper_bound(base), records.upper_bound(base + levelids::kLevelsPerSeason)};
}

/// Unsigned, so that whatever a damaged text holds wraps around instead of overflowing.
unsigned sum(const Records& records, const auto& field) {
    unsigned total = 0;
    // The field may be a pointer to a member or a callable such as birdCounter's, since invoke
    // accepts both.
    for (const auto& [id, record] : records) total += static_cast<unsigned>(std::invoke(field, record));
    return total;
}

// The name is looked up once, when the counter is made, and not again for each record. An unknown
// name gives a counter that answers 0.
auto birdCounter(std::string_view name) {
    return
        [kind = BirdConfig::indexOf(name)](const Record& record) { return kind ? record.birds[*kind] : 0; };
}

}  // namespace

AchivementManager* AchivementManager::sharedAchivementManager() {
    if (!instance) instance = std::make_unique<AchivementManager>();
    return instance.get();
}

// Destroys the manager, so pointers from sharedAchivementManager and records reached through them
// must not be used afterwards.
void AchivementManager::purgeAchivementManager() {
    instance.reset();
}

AchivementManager::AchivementManager() {
    for (const Book& book : kBooks) records_[book.mode] = initRecord(book);
}

void AchivementManager::save(GameModes mode, int id, const Record& result) {
    const Book* book = bookOf(mode);
    if (!book) return;
    // A first result is stored as it is, not merged into a default record. In the Challenge mode
    // the lower score wins, so merging with a default score of 0 would keep 0 for good.
    const auto [stored, isFirst] = records_[mode].try_emplace(id, result);
    if (isFirst || std::invoke(book->merge, stored->second, result)) saveToFile(mode);
}

// The mode must have a row in kBooks, because the look-up is not checked here; save has already
// made sure of it.
void AchivementManager::saveToFile(GameModes mode) const {
    const Book& book = *bookOf(mode);
    // Starts as a JSON null and becomes an array at the first append. save calls this only once
    // the mode has at least one record.
    Json::Value list;
    for (const auto& [id, record] : recordsOf(mode)) {
        Json::Value entry;
        entry["id"] = id;
        entry["score"] = record.score;
        entry["stars"] = record.stars;
        for (std::size_t kind = 0; book.countsBirds && kind < record.birds.size(); ++kind) {
            if (record.birds[kind] > 0) entry[BirdConfig::kKinds[kind].name] = record.birds[kind];
        }
        list.append(std::move(entry));
    }
    book.store(writeCompact(list));
}

const Records& AchivementManager::recordsOf(GameModes mode) const {
    // A reference is returned, so the empty answer for a mode without records has to outlive the
    // call.
    static const Records none;
    const auto found = records_.find(mode);
    return found == records_.end() ? none : found->second;
}

const Record* AchivementManager::getRecord(GameModes mode, int id) const {
    return recordOf(recordsOf(mode), id);
}

int AchivementManager::getStar(const Records& records, int id) {
    const Record* record = recordOf(records, id);
    return record ? record->stars : 0;
}

// An uncleared level answers 0, which in the Challenge mode would otherwise read as the best
// result possible; getRecord tells the two apart.
unsigned AchivementManager::getScore(const Records& records, int id) {
    const Record* record = recordOf(records, id);
    return record ? record->score : 0;
}

int AchivementManager::getSeasonStar(const Records& records, int season) {
    return static_cast<int>(sum(ofSeason(records, season), &Record::stars));
}

int AchivementManager::getAllStar(const Records& records) {
    return static_cast<int>(sum(records, &Record::stars));
}

unsigned AchivementManager::getAllScore(const Records& records) {
    return sum(records, &Record::score);
}

int AchivementManager::getBirdByName(std::string_view name, int id) const {
    const Record* record = getRecord(GAME_MODE_FANTASY, id);
    return record ? birdCounter(name)(*record) : 0;
}

int AchivementManager::getSeasonBirdByName(int season, std::string_view name) const {
    return static_cast<int>(sum(ofSeason(recordsOf(GAME_MODE_FANTASY), season), birdCounter(name)));
}

int AchivementManager::getAllBirdByName(std::string_view name) const {
    return static_cast<int>(sum(recordsOf(GAME_MODE_FANTASY), birdCounter(name)));
}

}  // namespace vortle
