// Runs the actions and then the timers of all running nodes, each kind in the order of starting.
// The game starts them through Node, and comes here only for the time scale.
#pragma once

#include <vector>

#include "engine/base/Ticks.h"
#include "engine/scene/Timer.h"

namespace engine {

class Scheduler {
public:
    static Scheduler& instance();

    float timeScale() const { return timeScale_; }
    /// Scales the time that actions and timers see. At 0 none of them runs.
    void setTimeScale(float scale) { timeScale_ = scale; }

private:
    friend class Director;
    friend class Node;

    Scheduler() = default;

    void add(Action* action);
    void add(Timer* timer);
    void advance(Ticks realTime);
    void dropStopped();

    // An action may be run again after it has stopped, so an entry names the run it stands for.
    struct ActionRun {
        Ref<Action> action;
        unsigned number;

        bool isOver() const { return !action->isInRun(number); }
    };

    std::vector<ActionRun> actions_;
    std::vector<Ref<Timer>> timers_;
    float timeScale_ = 1;
};

}  // namespace engine
