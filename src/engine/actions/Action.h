// Something that a node does over time. An action runs on one node at a time, and may be run again.
#pragma once

#include <optional>

#include "engine/base/Object.h"
#include "engine/base/Ticks.h"

namespace engine {

class Node;

class Action : public Object {
public:
    /// Null while it is not running.
    Node* target() const { return target_; }
    /// Counts its starts.
    unsigned runNumber() const { return runNumber_; }
    /// False once that run has been stopped, even if another has begun since.
    bool isInRun(unsigned number) const { return target_ && runNumber_ == number; }

    void start(Node* target) {
        target_ = target;
        ++runNumber_;
        onStart();
    }
    virtual void stop() { target_ = nullptr; }

    /// Once the action has ended, answers the time it did not use.
    virtual std::optional<Ticks> advance(Ticks time) = 0;
    /// A new action that undoes this one; null when there is no such thing.
    virtual Action* reverse() const { return nullptr; }

protected:
    virtual void onStart() {}

private:
    Node* target_ = nullptr;
    unsigned runNumber_ = 0;
};

}  // namespace engine
