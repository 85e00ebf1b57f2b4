// The stock actions, for `Node::runAction`. Times are seconds, and come first:
//
//     auto* pulse = act::scaleBy(0.2f, 1.2f);
//     star->runAction(act::sequence({pulse, pulse->reverse(), act::call([this] { landed(); })}));
//
// The "by" actions, the fades, and sequences and groups of those can be reversed.
#pragma once

#include <functional>
#include <vector>

#include "engine/actions/IntervalAction.h"
#include "engine/base/Geometry.h"

namespace engine {
class Animation;
}

namespace engine::act {

IntervalAction* moveTo(float seconds, Vec2 position);
IntervalAction* moveBy(float seconds, Vec2 offset);
IntervalAction* jumpBy(float seconds, Vec2 offset, float height, int hops);
IntervalAction* scaleTo(float seconds, float scale);
IntervalAction* scaleBy(float seconds, float factor);
IntervalAction* rotateBy(float seconds, float degrees);
/// From transparent to opaque.
IntervalAction* fadeIn(float seconds);
/// From the present opacity to transparent.
IntervalAction* fadeOut(float seconds);
/// Leaves the node as visible as it found it, also when stopped early.
IntervalAction* blink(float seconds, int times);
IntervalAction* delay(float seconds);
/// Shows the animation's frames on a sprite, once. A null animation ends at once.
IntervalAction* animate(Animation* animation);

/// These ease the action given, and answer it.
IntervalAction* easeIn(IntervalAction* action, float rate);
IntervalAction* easeSineOut(IntervalAction* action);

Action* call(std::function<void()> function);
Action* show();
Action* hide();
/// Takes the node from its parent, with clean-up.
Action* removeSelf();

/// One after another, with no time lost between them. Null entries are passed over.
Action* sequence(const std::vector<Action*>& actions);
/// All at once, until the last has ended.
Action* spawn(const std::vector<Action*>& actions);
Action* repeat(Action* action, int times);
Action* repeatForever(Action* action);

/// A delay, then a call.
Action* after(float seconds, std::function<void()> function);

}  // namespace engine::act
