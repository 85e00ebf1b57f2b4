// The tracks of one path file, by the name of their type ("path1", "path2"). It owns them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/path/Path.h"

namespace vortle {

class PathManager {
public:
    void addPath(const std::string& type, Path path);
    /// One of the type's paths, good until a path is added; null when there is none.
    const Path* randomPath(const std::string& type) const;
    /// Reverses one path of every type.
    void reversePath();

private:
    std::map<std::string, std::vector<Path>> paths_;
};

}  // namespace vortle
