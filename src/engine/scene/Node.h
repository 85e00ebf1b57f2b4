// A member of the scene graph. A parent owns its children; a node owns its actions and timers, which
// run only while it is in a running scene. Space is design pixels, y up, rotation in degrees
// clockwise; a node's own space has its origin at the bottom-left corner of its content.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "engine/base/Transform.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

class DrawList;
class Timer;

class Node : public Object {
public:
    /// Gets the seconds that one firing stands for: the interval, or the step for a per-frame timer.
    using TimerCallback = std::function<void(float seconds)>;

    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;
    static Node* create() { return make<Node>(); }

    // Placement.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    /// The point, in fractions of the content size, that stands at the position and about which the
    /// node turns and scales.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    /// Unscaled.
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);

    /// From the node's own space to its parent's, and to the screen's.
    const Transform& transform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().unapply(world); }
    /// Where the position lies on the screen.
    Vec2 worldPosition() const;
    /// The upright box around the turned and scaled content, in the parent's space.
    Rect boundingBox() const;
    bool containsWorldPoint(Vec2 point) const { return Rect({}, contentSize_).contains(toLocal(point)); }

    // Look. Colour and opacity are the node's own: they do not pass to its children.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, as are all its ancestors.
    bool isShown() const;
    Color color() const { return color_; }
    /// Tints the node; the opacity stays as it is.
    void setColor(Color color);
    /// 0 to 255.
    int opacity() const { return color_.a; }
    void setOpacity(int opacity);

    // The tree. Children draw by z, then in order of adding; those of negative z behind the parent.

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    /// A changed z puts the node in front of its siblings of that z.
    void setZOrder(int z);
    Node* parent() const { return parent_; }
    /// In drawing order. Walk a copy when the loop adds or removes children.
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;

    /// A child that has another parent leaves it, keeping its actions. Null is passed over.
    void addChild(Node* child, int z = 0);
    void addChild(Node* child, int z, int tag);
    /// With `cleanup`, the actions and timers of the child and all below it end; without, they wait
    /// until it is added again. A node that is not a child is passed over.
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren();

    /// Calls `visit` for this node and all below it that are visible, in drawing order.
    void forEachVisible(const std::function<void(Node&)>& visit);

    // Actions (see actions/Actions.h). One started during a step makes its first move in the next.

    void runAction(Action* action);
    void stopAllActions();
    int runningActionCount() const { return static_cast<int>(actions_.size()); }

    // Timers, known by name. Starting one whose name is in use starts it anew. The timers of a step
    // run after its actions, in the order in which they were started; one started during a step
    // counts from the end of that step.

    /// Fires as often as it is due, carrying the remainder. An interval of 0 means every frame.
    void schedule(std::string_view name, float interval, TimerCallback callback);
    void scheduleEveryFrame(std::string_view name, TimerCallback callback);
    void scheduleOnce(std::string_view name, float delay, TimerCallback callback);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool isScheduled(std::string_view name) const;

    /// From the start of its scene's entry until the scene has left.
    bool isRunning() const { return running_; }

    // Input reaches a node that has turned it on, while the node is shown.

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool areKeysEnabled() const { return keysEnabled_; }
    void setKeysEnabled(bool enabled) { keysEnabled_ = enabled; }

    /// Any touch of the screen is offered; true claims it.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled() {}
    virtual void onKeyPressed(Key) {}
    virtual void onKeyReleased(Key) {}

    /// Draws the node and all below it; `parentToScreen` places its parent's space.
    void drawTree(DrawList& list, const Transform& parentToScreen);

protected:
    // Notifications, parents first. An override need not call these.
    virtual void onEnter() {}
    virtual void onEnterTransitionFinished() {}
    virtual void onExitTransitionStarted() {}
    virtual void onExit() {}

    virtual void onColorChanged() {}
    /// Draws the node's own content.
    virtual void draw(DrawList&, const Transform& /*toScreen*/) {}

    /// Makes the position that of the bottom-left corner, while the anchor stays the pivot.
    void placeByCorner();

private:
    friend class Director;
    friend class Scheduler;

    void enter();
    void finishEntering();
    void startExiting();
    void exit();
    void endActionsAndTimers();
    void forEachChild(void (Node::*operation)());
    void insertByZ(Node* child);
    void startTimer(Timer* timer);
    void stopAction(Action* action);

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0;
    Color color_;
    int tag_ = kNoTag;
    int zOrder_ = 0;

    mutable Transform transform_;
    mutable bool transformIsStale_ = false;
    bool placedByCorner_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool entryFinished_ = false;
    bool touchEnabled_ = false;
    bool keysEnabled_ = false;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Action>> actions_;
    std::vector<Ref<Timer>> timers_;
};

}  // namespace engine
