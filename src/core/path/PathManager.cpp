/*
 * Files tracks under their type and picks one at random where a type has several.
 */
#include "core/path/PathManager.h"

#include "engine/base/Random.h"

namespace vortle {

namespace {

// The list must not be empty. That holds because addPath creates a list only when it puts a path
// in it. A single path is chosen without drawing a random number.
int pickAmong(const std::vector<Path>& paths) {
    return paths.size() == 1 ? 0 : engine::random::below(static_cast<int>(paths.size()));
}

}  // namespace

void PathManager::addPath(const std::string& type, Path path) {
    paths_[type].push_back(std::move(path));
}

const Path* PathManager::randomPath(const std::string& type) const {
    const auto found = paths_.find(type);
    return found == paths_.end() ? nullptr : &found->second[pickAmong(found->second)];
}

void PathManager::reversePath() {
    for (auto& [type, paths] : paths_) paths[pickAmong(paths)].reversePath();
}

}  // namespace vortle
