// What each packaged level gives the renderer to do, found by having the bot play them all.
#pragma once

#include <string>
#include <vector>

#include "pacing/Trial.h"

namespace bench {

struct LevelLoad {
    const pacing::Mode* mode = nullptr;
    int level = 0;

    // Of a frame.
    double meanQuads = 0;
    double meanDrawCalls = 0;
    double mostDrawCalls = 0;

    std::string name() const { return mode->scene + (" " + std::to_string(level)); }
};

/// Taken when it is first asked for, at which time no game may exist.
const std::vector<LevelLoad>& survey();
LevelLoad mostBy(double LevelLoad::*figure);

}  // namespace bench
