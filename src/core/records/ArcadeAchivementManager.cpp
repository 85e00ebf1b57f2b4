/*
 * Keeps a ranked list of runs, loaded by the constructor and written back after each save. The
 * order comes from inserting every new run at its rank; nothing sorts the list, and a loaded text
 * is taken in the order it was written.
 */
#include "core/records/ArcadeAchivementManager.h"

#include <algorithm>
#include <memory>

#include <json/value.h>

#include "core/json/JsonDocument.h"
#include "engine/base/Log.h"
#include "services/settings/GameConfig.h"

namespace vortle {

namespace {

std::unique_ptr<ArcadeAchivementManager> instance;

}  // namespace

ArcadeAchivementManager* ArcadeAchivementManager::sharedArcadeAchivementManager() {
    if (!instance) instance = std::make_unique<ArcadeAchivementManager>();
    return instance.get();
}

void ArcadeAchivementManager::purgeArcadeAchivementManager() {
    instance.reset();
}

ArcadeAchivementManager::ArcadeAchivementManager() {
    const std::string text = GameConfig::getArcadeAchivement();
    // With nothing saved, the list is filled with default runs of level 1 and score 0, which later
    // runs push out.
    if (text.empty()) records_.resize(kCapacity);

    const JsonDocument saved(text);
    for (const JsonView entry : saved.root().elements()) {
        records_.push_back({entry["level"].asInt(), entry["score"].asUnsigned()});
    }
}

unsigned ArcadeAchivementManager::getScore(int index) const {
    return isRunnerUp(index) ? records_[index].score : 0;
}

int ArcadeAchivementManager::getLevel(int index) const {
    return isRunnerUp(index) ? records_[index].level : 0;
}

void ArcadeAchivementManager::save(ArcadeRecord run) {
    // The scores fall from front to back, so the first one not above the run marks its rank. With
    // 900, 500 and 500 stored, a new 500 goes to index 1, ahead of both older ones.
    const auto place =
        std::ranges::find_if(records_, [&](const ArcadeRecord& entry) { return entry.score <= run.score; });
    // A run below every entry is dropped. An empty list has no entry to beat, so it is tested
    // separately.
    if (place != records_.end() || records_.empty()) records_.insert(place, run);
    // Cuts off the lowest run when the insertion made the list one too long.
    if (std::ssize(records_) > kCapacity) records_.resize(kCapacity);
    saveToFile();
}

void ArcadeAchivementManager::saveToFile() const {
    // Made an array from the start, so that an empty list is written as an array and not as null.
    Json::Value list(Json::arrayValue);
    for (const ArcadeRecord& record : records_) {
        Json::Value entry;
        entry["level"] = record.level;
        entry["score"] = record.score;
        list.append(std::move(entry));
    }
    const std::string text = writeCompact(list);
    engine::log("arcade achivement:%s", text.c_str());
    GameConfig::setArcadeAchivement(text);
}

}  // namespace vortle
