// The stock actions that take no time of their own: calls, and arrangements of other actions.
// A callback may stop the very action that runs it, so each checks that its run goes on.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    std::optional<Ticks> advance(Ticks time) override {
        effect_(*target());
        return time;
    }

private:
    std::function<void(Node&)> effect_;
};

class Composite : public Action {
public:
    explicit Composite(const std::vector<Action*>& parts) : parts_(parts.begin(), parts.end()) {
        std::erase(parts_, nullptr);
    }

    void stop() override {
        for (Action* part : parts_) part->stop();
        Action::stop();
    }

protected:
    /// The same arrangement of the parts' reverses, last first; null when a part has none.
    template <class Arrangement, class... Arguments>
    Action* reversedAs(Arguments... arguments) const {
        std::vector<Action*> reverses(parts_.size());
        std::ranges::transform(parts_, reverses.rbegin(), &Action::reverse);
        if (std::ranges::count(reverses, nullptr) > 0) return nullptr;
        return make<Arrangement>(reverses, arguments...);
    }

    std::vector<Ref<Action>> parts_;
};

/// Its parts in turn, for a number of rounds or without end.
class Sequence final : public Composite {
public:
    Sequence(const std::vector<Action*>& parts, std::optional<int> rounds)
        : Composite(parts), rounds_(rounds) {}

    std::optional<Ticks> advance(Ticks time) override {
        const unsigned run = runNumber();
        std::optional<Ticks> timeAtLastRoundEnd;
        while (!isFinished()) {
            const std::optional<Ticks> left = parts_[current_]->advance(time);
            if (!left || !isInRun(run)) return std::nullopt;
            time = *left;
            startNextPart();
            // An endless round that takes no time must not hold up the step.
            if (current_ == 0 && !rounds_ && std::exchange(timeAtLastRoundEnd, time) == time)
                return std::nullopt;
        }
        return time;
    }

    Action* reverse() const override { return reversedAs<Sequence>(rounds_); }

private:
    bool isFinished() const { return parts_.empty() || (rounds_ && round_ >= *rounds_); }

    void onStart() override {
        current_ = 0;
        round_ = 0;
        if (!isFinished()) parts_.front()->start(target());
    }

    void startNextPart() {
        parts_[current_]->stop();
        current_ = (current_ + 1) % parts_.size();
        if (current_ == 0 && rounds_) ++round_;
        if (!isFinished()) parts_[current_]->start(target());
    }

    std::optional<int> rounds_;
    int round_ = 0;
    std::size_t current_ = 0;
};

class Spawn final : public Composite {
public:
    using Composite::Composite;

    std::optional<Ticks> advance(Ticks time) override {
        const unsigned run = runNumber();
        std::optional<Ticks> leastLeft = time;
        for (Action* part : parts_) {
            if (!part->target()) continue;
            const std::optional<Ticks> left = part->advance(time);
            if (!isInRun(run)) return std::nullopt;
            if (left) part->stop();
            leastLeft = std::min(leastLeft, left);  // An empty optional is the least.
        }
        return leastLeft;
    }

    Action* reverse() const override { return reversedAs<Spawn>(); }

private:
    void onStart() override {
        for (Action* part : parts_) part->start(target());
    }
};

}  // namespace

Action* call(std::function<void()> function) {
    return make<Instant>([function = std::move(function)](Node&) {
        if (function) function();
    });
}

Action* show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

Action* removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

Action* sequence(const std::vector<Action*>& actions) {
    return make<Sequence>(actions, 1);
}

Action* spawn(const std::vector<Action*>& actions) {
    return make<Spawn>(actions);
}

Action* repeat(Action* action, int times) {
    return make<Sequence>(std::vector{action}, times);
}

Action* repeatForever(Action* action) {
    return make<Sequence>(std::vector{action}, std::nullopt);
}

Action* after(float seconds, std::function<void()> function) {
    return sequence({delay(seconds), call(std::move(function))});
}

}  // namespace engine::act
