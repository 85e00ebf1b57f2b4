/*
 * Turns elapsed ticks into eased progress for the subclass, and hands back the unused time once
 * the duration is reached.
 */
#include "engine/actions/IntervalAction.h"

namespace engine {

void IntervalAction::onStart() {
    elapsed_ = 0;
    begin();
}

std::optional<Ticks> IntervalAction::advance(Ticks time) {
    elapsed_ += time;
    // A zero duration ends here, so the division below never meets it.
    if (elapsed_ >= duration_) {
        update(1);
        return elapsed_ - duration_;
    }
    const float share = static_cast<float>(elapsed_) / static_cast<float>(duration_);
    update(easing_ ? easing_(share) : share);
    return std::nullopt;
}

IntervalAction* IntervalAction::easedInReverse(IntervalAction* reversed) const {
    // An easing that gives 0.25 at half time gives 0.75 there when reversed.
    if (easing_) reversed->setEasing([easing = easing_](float share) { return 1 - easing(1 - share); });
    return reversed;
}

}  // namespace engine
