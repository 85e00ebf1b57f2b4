// A ball that is yet to be made.
#pragma once

#include "core/balls/BallTypes.h"

namespace vortle {

struct BallKind {
    BubbleTypes type{};
    BubbleSkills skill = BUBBLE_SKILL_NONE;

    bool operator==(const BallKind&) const = default;
};

}  // namespace vortle
