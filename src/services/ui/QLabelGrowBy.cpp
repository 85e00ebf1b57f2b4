/*
 * Sets up a count by a fixed amount, which the inherited update adds share by share to the number
 * the label showed at the start, and reverses it by counting the negated amount.
 */
#include "services/ui/QLabelGrowBy.h"

namespace quenmar2d {

QLabelGrowBy* QLabelGrowBy::actionWithDuration(float duration, int delta) {
    auto* action = engine::make<QLabelGrowBy>();
    action->initWithDuration(duration, delta);
    return action;
}

bool QLabelGrowBy::initWithDuration(float duration, int delta) {
    setDuration(duration);
    // Set here because begin only reads the label and does not work out a difference as
    // QLabelGrowTo does.
    delta_ = delta;
    return true;
}

engine::Action* QLabelGrowBy::reverse() const {
    return easedInReverse(actionWithDuration(duration(), static_cast<int>(-delta_)));
}

}  // namespace quenmar2d
