/*
 * Fills a process-wide map of named flight paths from one JSON file and looks paths up in it.
 * Until initWithFile has run, or when its file is missing or invalid, lookups find only what
 * addBirdPath put there.
 */
#include "core/birds/BirdPathManager.h"

#include "core/json/JsonDocument.h"
#include "core/path/PathFactory.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace vortle {

namespace {

constexpr const char* kFile = "birdpath/paths.json";

}  // namespace

BirdPathManager* BirdPathManager::getInstance() {
    static BirdPathManager instance;
    return &instance;
}

void BirdPathManager::initWithFile() {
    if (!engine::files::exists(kFile)) {
        engine::log("BirdPathManager cannot find the file!!!");
        return;
    }
    const JsonDocument file = JsonDocument::load(kFile);
    if (!file.isValid()) {
        engine::log("BirdPathManager read bird path failed");
        return;
    }

    engine::log("BirdPathManager read bird path file begin...");
    const std::vector<JsonView> entries = file.root()["paths"].elements();
    engine::log("BirdPathManager Total Bird Path Size:%d", static_cast<int>(entries.size()));
    for (const JsonView entry : entries) {
        const std::string name = entry["path_type"].asString();
        // The test comes first to spare the work of readPath: the insert would refuse a known name
        // too, but only after the path was built.
        if (!birdPaths_.contains(name)) addBirdPath(name, PathFactory::readPath(entry));
    }
    engine::log("BirdPathManager read bird path file end");
}

const Path* BirdPathManager::getBirdPathByName(const std::string& name) const {
    const auto found = birdPaths_.find(name);
    // Points into the map itself, so it survives later insertions but not the removal of this
    // name.
    return found == birdPaths_.end() ? nullptr : &found->second;
}

}  // namespace vortle
