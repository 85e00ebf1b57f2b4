// The stock actions that change a node gradually.
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

/// Runs the function that `prepare` makes from the node as it finds it at the start.
class Tween final : public IntervalAction {
public:
    using Step = std::function<void(float progress)>;
    using Prepare = std::function<Step(Node&)>;
    using Undo = std::function<IntervalAction*()>;

    Tween(float seconds, Prepare prepare, Undo undo = {})
        : IntervalAction(seconds), prepare_(std::move(prepare)), undo_(std::move(undo)) {}

    void update(float progress) override { step_(progress); }
    // The undoing action is made only when asked for, and takes over this one's easing, run
    // backward. Tweens without an undo, such as moveTo and scaleTo, answer null, which also makes
    // a sequence holding them irreversible.
    Action* reverse() const override { return undo_ ? easedInReverse(undo_()) : nullptr; }

private:
    // Runs at every start, so a repeated moveBy of 10 sets out from where the last round ended: 0
    // to 10, then 10 to 20.
    void begin() override { step_ = prepare_(*target()); }

    Prepare prepare_;
    Undo undo_;
    Step step_;
};

class Blink final : public IntervalAction {
public:
    Blink(float seconds, int times) : IntervalAction(seconds), times_(times) {}

    // Each blink is hidden for its first half and shown for its second. With 2 times, progress
    // 0.25 gives a remainder of 0.5, still hidden, and 0.3 gives 0.6, shown. Progress 1 leaves the
    // node hidden until stop restores it.
    void update(float progress) override { target()->setVisible(std::fmod(progress * times_, 1.f) > 0.5f); }
    void stop() override {
        // Sequences and spawns also stop parts that have ended or never begun, and those have no
        // target. The base call clears the target, so it must come after the restoring.
        if (target()) target()->setVisible(wasVisible_);
        IntervalAction::stop();
    }

private:
    void begin() override { wasVisible_ = target()->isVisible(); }

    int times_;
    bool wasVisible_ = true;
};

class Animate final : public IntervalAction {
public:
    // Needs at least one frame, which animate sees to; otherwise size() - 1 in update would wrap
    // around.
    explicit Animate(Animation& animation)
        : IntervalAction(animation.delayPerFrame() * animation.frames().size()), animation_(&animation) {}

    void update(float progress) override {
        if (!sprite_) return;
        // The nudge keeps a step that falls exactly on a frame's start from rounding down.
        constexpr float kNudge = 1e-4f;
        const Animation::Frames& frames = animation_->frames();
        // With 4 frames, progress 0.5 picks index 2; progress 1 gives 4 and is held to 3, the
        // last.
        const auto index =
            std::min(static_cast<std::size_t>(progress * frames.size() + kNudge), frames.size() - 1);
        if (progress >= 1 && animation_->restoresFrame()) {
            sprite_->setFrame(earlierFrame_);
        } else if (shown_ != index) {
            shown_ = index;
            sprite_->setFrame(frames[index]);
        }
    }

private:
    void begin() override {
        sprite_ = dynamic_cast<Sprite*>(target());
        earlierFrame_ = sprite_ ? sprite_->frame() : nullptr;
        // Forgotten at each start, so that a one-frame animation sets its frame again on a second
        // run.
        shown_.reset();
    }

    Ref<Animation> animation_;
    Sprite* sprite_ = nullptr;
    Ref<SpriteFrame> earlierFrame_;
    std::optional<std::size_t> shown_;
};

// std::lerp gives the end value exactly at progress 1, so a move or scaling lands on its target
// without rounding error.
Vec2 between(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

Vec2 scaleOf(const Node& node) {
    return {node.scaleX(), node.scaleY()};
}

// The position is worked out from the captured start, not added to the present one. Two moves
// running on one node at once therefore overwrite each other instead of adding up.
Tween::Step moving(Node& node, Vec2 to) {
    return [&node, from = node.position(), to](float progress) {
        node.setPosition(between(from, to, progress));
    };
}

Tween::Step scaling(Node& node, Vec2 to) {
    return [&node, from = scaleOf(node), to](float progress) {
        const Vec2 scale = between(from, to, progress);
        node.setScale(scale.x, scale.y);
    };
}

Tween::Step fading(Node& node, int from, int to) {
    return [&node, from, to](float progress) {
        node.setOpacity(static_cast<int>(from + (to - from) * progress));
    };
}

}  // namespace

IntervalAction* moveTo(float seconds, Vec2 position) {
    return make<Tween>(seconds, [=](Node& node) { return moving(node, position); });
}

IntervalAction* moveBy(float seconds, Vec2 offset) {
    const auto prepare = [=](Node& node) { return moving(node, node.position() + offset); };
    // The undo is wrapped in a lambda because building it here directly would call moveBy without
    // end.
    return make<Tween>(seconds, prepare, [=] { return moveBy(seconds, -offset); });
}

IntervalAction* jumpBy(float seconds, Vec2 offset, float height, int hops) {
    const auto prepare = [=](Node& node) {
        return [=, &node, from = node.position()](float progress) {
            // Each hop is a parabola: with 2 hops, progress 0.25 is the middle of the first, where
            // 4 * height * 0.5 * 0.5 is the full height. At progress 1 the remainder is 0, so the
            // node lands at the full offset.
            const float hop = std::fmod(progress * hops, 1.f);
            node.setPosition(from + offset * progress + Vec2(0, 4 * height * hop * (1 - hop)));
        };
    };
    return make<Tween>(seconds, prepare, [=] { return jumpBy(seconds, -offset, height, hops); });
}

IntervalAction* scaleTo(float seconds, float scale) {
    return make<Tween>(seconds, [=](Node& node) { return scaling(node, {scale, scale}); });
}

IntervalAction* scaleBy(float seconds, float factor) {
    const auto prepare = [=](Node& node) { return scaling(node, scaleOf(node) * factor); };
    return make<Tween>(seconds, prepare, [=] { return scaleBy(seconds, 1 / factor); });
}

IntervalAction* rotateBy(float seconds, float degrees) {
    const auto prepare = [=](Node& node) {
        return [=, &node, from = node.rotation()](float progress) {
            node.setRotation(from + degrees * progress);
        };
    };
    return make<Tween>(seconds, prepare, [=] { return rotateBy(seconds, -degrees); });
}

IntervalAction* fadeIn(float seconds) {
    const auto prepare = [](Node& node) {
        // Done at the start, so the node does not keep its old opacity until the first update.
        node.setOpacity(0);
        return fading(node, 0, 255);
    };
    return make<Tween>(seconds, prepare, [=] { return fadeOut(seconds); });
}

IntervalAction* fadeOut(float seconds) {
    const auto prepare = [](Node& node) { return fading(node, node.opacity(), 0); };
    return make<Tween>(seconds, prepare, [=] { return fadeIn(seconds); });
}

IntervalAction* blink(float seconds, int times) {
    return make<Blink>(seconds, times);
}

IntervalAction* delay(float seconds) {
    const auto prepare = [](Node&) { return [](float) {}; };
    // Has an undo so that a delay does not keep its sequence from being reversed.
    return make<Tween>(seconds, prepare, [=] { return delay(seconds); });
}

IntervalAction* animate(Animation* animation) {
    if (!animation || animation->frames().empty()) return delay(0);
    return make<Animate>(*animation);
}

IntervalAction* easeIn(IntervalAction* action, float rate) {
    // Replaces any easing set earlier; the two do not stack. With rate 2, half the time gives a
    // quarter of the way.
    action->setEasing([rate](float share) { return std::pow(share, rate); });
    return action;
}

IntervalAction* easeSineOut(IntervalAction* action) {
    // Fast at first: half the time gives about 0.71 of the way.
    action->setEasing([](float share) { return std::sin(share * kPi / 2); });
    return action;
}

}  // namespace engine::act
