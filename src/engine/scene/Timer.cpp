/*
 * Adds up the time fed to a timer and calls back for each full period, so one long step may fire
 * several times.
 */
#include "engine/scene/Timer.h"

namespace engine {

Timer::Timer(Node& owner, std::string_view name, float interval, Firing firing, Node::TimerCallback callback)
    : owner_(&owner),
      name_(name),
      interval_(toTicks(interval)),
      firing_(firing),
      callback_(std::move(callback)) {}

void Timer::advance(Ticks time) {
    // Without an interval, it fires once a step.
    const Ticks period = interval_ > 0 ? interval_ : time;
    elapsed_ += time;
    while (elapsed_ >= period && owner_ && owner_->isRunning()) {
        elapsed_ -= period;
        // Unscheduled first, so the callback may schedule the same name again.
        if (firing_ == Firing::Once) owner_->unschedule(name_);
        callback_(toSeconds(period));
    }
}

}  // namespace engine
