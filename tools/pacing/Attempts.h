// Plays many attempts side by side.
#pragma once

#include <vector>

#include "pacing/Trial.h"

namespace pacing {

struct Attempt {
    const Mode* mode = nullptr;
    int level = 0;
    int seed = 0;
    drive::bot::Result result;

    bool isCleared() const { return result.end == drive::bot::Result::End::Cleared; }
};

/// Fills in every attempt's result. Throws a drive::Failure when a worker fails.
void playAll(std::vector<Attempt>& attempts, drive::bot::Skill skill, int workers);

}  // namespace pacing
