// Where a shot ball has hit a chain, kept while the ball slides in.
#pragma once

#include <string>

namespace vortle {

struct PathFlagPoint {
    int hitIndex = 0;     ///< The place in its chain of the ball that was hit.
    int targetIndex = 0;  ///< The path index that the shot ball slides to.
    std::string pathName;
};

}  // namespace vortle
