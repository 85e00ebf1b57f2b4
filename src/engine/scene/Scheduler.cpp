/*
 * Scales real time once per step and hands it to the actions, then to the timers, of running
 * nodes. Stopped entries are skipped but stay in the lists until `dropStopped` erases them. The
 * loops go by index, so nothing may be erased while `advance` runs.
 */
#include "engine/scene/Scheduler.h"

#include <cmath>

namespace engine {

Scheduler& Scheduler::instance() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::add(Action* action) {
    actions_.push_back({action, action->runNumber()});
}

void Scheduler::add(Timer* timer) {
    timers_.emplace_back(timer);
}

void Scheduler::advance(Ticks realTime) {
    // Rounded to whole ticks: 3 ticks at a scale of 0.5 become 2.
    const Ticks time = std::llround(static_cast<double>(realTime) * timeScale_);
    if (time <= 0) return;

    // Callbacks append to both lists; what they start waits for the next step.
    const std::size_t actionCount = actions_.size();
    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < actionCount; ++i) {
        Action* action = actions_[i].action;
        if (actions_[i].isOver() || !action->target()->isRunning()) continue;
        // A callback may have stopped or restarted the action meanwhile; the second check keeps a
        // new run from being stopped.
        if (action->advance(time) && !actions_[i].isOver()) action->target()->stopAction(action);
    }
    for (std::size_t i = 0; i < timerCount; ++i) {
        Timer* timer = timers_[i];
        if (timer->owner() && timer->owner()->isRunning()) timer->advance(time);
    }
}

void Scheduler::dropStopped() {
    std::erase_if(actions_, [](const ActionRun& run) { return run.isOver(); });
    std::erase_if(timers_, [](const Ref<Timer>& timer) { return !timer->owner(); });
}

}  // namespace engine
