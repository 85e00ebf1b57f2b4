// An action of a fixed duration that is a function of its progress. A subclass reads its target's
// state in `begin` and sets it in `update`.
#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

class IntervalAction : public Action {
public:
    /// Maps the share of time that has passed to the progress, 0 to 0 and 1 to 1.
    using Easing = std::function<float(float)>;

    float duration() const { return toSeconds(duration_); }
    void setEasing(Easing easing) { easing_ = std::move(easing); }

    std::optional<Ticks> advance(Ticks time) final;

    /// The last call has the progress 1 exactly.
    virtual void update(float progress) = 0;

protected:
    explicit IntervalAction(float seconds = 0) : duration_(toTicks(seconds)) {}

    void setDuration(float seconds) { duration_ = toTicks(seconds); }
    virtual void begin() {}
    /// Gives an action that undoes this one the same easing, run backward.
    IntervalAction* easedInReverse(IntervalAction* reversed) const;

private:
    void onStart() final;

    Ticks duration_;
    Ticks elapsed_ = 0;
    Easing easing_;
};

}  // namespace engine
