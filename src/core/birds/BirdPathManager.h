// The birds' flight paths by name. They are sampled once and kept until the process ends.
#pragma once

#include <map>
#include <string>

#include "core/path/Path.h"

namespace vortle {

class BirdPathManager {
public:
    static BirdPathManager* getInstance();

    /// Adds those paths of the bird-path file whose names are new. Every level uses the same file.
    void initWithFile();

    /// Null for an unknown name.
    const Path* getBirdPathByName(const std::string& name) const;
    int getBirdPathsCount() const { return static_cast<int>(birdPaths_.size()); }
    const std::map<std::string, Path>& getBirdPath() const { return birdPaths_; }

    /// The first path of a name stays.
    void addBirdPath(const std::string& name, Path path) { birdPaths_.insert({name, std::move(path)}); }
    /// No bird may be flying on a path that is removed.
    void removeBirdPath(const std::string& name) { birdPaths_.erase(name); }
    /// Keeps every path: the next level needs them again.
    void clearPath() {}

private:
    std::map<std::string, Path> birdPaths_;
};

}  // namespace vortle
