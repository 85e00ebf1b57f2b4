// The bird groups of a level, and how often one of them sets off.
#pragma once

#include <vector>

#include "core/level/BirdGroup.h"

namespace vortle {

class BirdGroupJsonValueObject {
public:
    int getBirdGroupInterval() const { return birdGroupInterval_; }
    void setBirdGroupInterval(int seconds) { birdGroupInterval_ = seconds; }
    const std::vector<BirdGroup>& getBirdGroup() const { return birdGroup_; }
    void addBirdGroup(BirdGroup group) { birdGroup_.push_back(std::move(group)); }

private:
    int birdGroupInterval_ = 0;
    std::vector<BirdGroup> birdGroup_;
};

}  // namespace vortle
