// An action that counts the number on a label up, or down, to a value. It starts from whatever the label
// shows when the action starts, and does nothing on a node that is no label.
#pragma once

#include <cstdint>

#include "engine/actions/IntervalAction.h"

namespace engine {
class Label;
}

namespace quenmar2d {

class QLabelGrowTo : public engine::IntervalAction {
public:
    static QLabelGrowTo* actionWithDuration(float duration, int to);
    bool initWithDuration(float duration, int to);

    void update(float progress) override;

protected:
    void begin() override;
    /// Takes the target as the label and its number as the start.
    void readLabel();

    std::int64_t delta_ = 0;

private:
    engine::Label* label_ = nullptr;
    int to_ = 0;
    int start_ = 0;
};

}  // namespace quenmar2d
