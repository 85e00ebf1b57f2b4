// The pictures that explain the Challenge goals, shown by the help scene and in the levels that bring them
// in.
#pragma once

#include <string>

#include "engine/base/Log.h"

namespace vortle::helppages {

inline constexpr const char* kSheet = "chelp";
inline constexpr const char* kBackButton = "chelp_back";
inline constexpr int kCount = 2;

/// Pages count from 1.
inline std::string picture(int page) {
    return engine::format("chanllenge_help_%d.png", page);
}

}  // namespace vortle::helppages
