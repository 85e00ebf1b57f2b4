// One of a node's timers. The node starts and stops it; the scheduler feeds it time.
#pragma once

#include <string>

#include "engine/base/Ticks.h"
#include "engine/scene/Node.h"

namespace engine {

class Timer : public Object {
public:
    enum class Firing { Once, Repeatedly };

    Timer(Node& owner, std::string_view name, float interval, Firing firing, Node::TimerCallback callback);

    const std::string& name() const { return name_; }
    /// Null once stopped.
    Node* owner() const { return owner_; }
    void stop() { owner_ = nullptr; }
    void advance(Ticks time);

private:
    Node* owner_;
    std::string name_;
    Ticks interval_;
    Ticks elapsed_ = 0;
    Firing firing_;
    Node::TimerCallback callback_;
};

}  // namespace engine
