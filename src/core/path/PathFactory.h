// Reads the packaged path files.
#pragma once

#include "core/json/JsonView.h"
#include "core/path/PathManager.h"

namespace vortle {

class PathFactory {
public:
    /// A file that is missing or not JSON gives no paths.
    [[nodiscard]] static PathManager create(int pathId);
    /// Samples one entry of a file's "paths" list.
    [[nodiscard]] static Path readPath(JsonView entry);
};

}  // namespace vortle
