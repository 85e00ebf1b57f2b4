// The score, as five digits in the top right corner.
#pragma once

#include <array>

#include "engine/scene/Sprite.h"

namespace candy {

class GameMark : public engine::Node {
public:
    GameMark();

    int score() const { return score_; }
    /// The score stops at the most that five digits can show.
    void addnumber(int points);

private:
    void showScore();

    /// The units first.
    std::array<engine::Ref<engine::Sprite>, 5> digits_;
    int score_ = 0;
};

}  // namespace candy
