/*
 * Keeps a tree of nodes and carries placement, drawing and life-cycle notifications down it. The
 * placement setters only mark the transform stale; transform() rebuilds it when next asked, and
 * drawTree multiplies it on from parent to child. Drawing relies on children_ staying sorted by z,
 * which insertByZ sees to. running_ and entryFinished_ record how far a node has come into its
 * scene, so that addChild can bring a late child level with its parent. Actions and timers are
 * held here and handed to the Scheduler.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Scheduler.h"
#include "engine/scene/Timer.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    unscheduleAll();
    // A child can outlive its parent when something else holds a Ref to it, so it must not keep a
    // pointer to this node.
    for (Node* child : children_) child->parent_ = nullptr;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformIsStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformIsStale_ = true;
}

void Node::setScale(float x, float y) {
    scale_ = {x, y};
    transformIsStale_ = true;
}

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    transformIsStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformIsStale_ = true;
}

void Node::placeByCorner() {
    placedByCorner_ = true;
    transformIsStale_ = true;
}

const Transform& Node::transform() const {
    if (!transformIsStale_) return transform_;
    // Rotation is clockwise while fromAngle counts anticlockwise, hence the minus: 90 degrees
    // gives right = (0, -1) and an up axis of (1, 0).
    const Vec2 right = rotation_ == 0 ? Vec2(1, 0) : Vec2::fromAngle(-toRadians(rotation_));
    const Vec2 pivot(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    transform_.xAxis = right * scale_.x;
    transform_.yAxis = Vec2(-right.y, right.x) * scale_.y;
    // Chooses the origin so that the pivot lands on the position, or on position + pivot when
    // placed by corner. With content 100 by 50, anchor (0.5, 0.5), scale 2 and position (0, 0),
    // the pivot (50, 25) scales to (100, 50), so the origin is (-100, -50), or (-50, -25) by
    // corner.
    transform_.origin = position_ + ((placedByCorner_ ? pivot : Vec2()) - transform_.applyToVector(pivot));
    transformIsStale_ = false;
    return transform_;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

Vec2 Node::worldPosition() const {
    // The position is already in the parent's space, so this node's own transform must stay out of
    // it.
    return parent_ ? parent_->toWorld(position_) : position_;
}

Rect Node::boundingBox() const {
    const Vec2 across = transform().xAxis * contentSize_.width;
    const Vec2 up = transform().yAxis * contentSize_.height;
    // Adding the absolute parts of both edges gives the upright extent: 100 by 50 turned by 90
    // degrees has edges (0, -100) and (50, 0), so the box is 50 by 100.
    return Rect::around(transform().apply(contentSize_.centre()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setColor(Color color) {
    color_ = {color.r, color.g, color.b, color_.a};
    onColorChanged();
}

void Node::setOpacity(int opacity) {
    // Clamped before the cast, which would otherwise wrap 300 to 44.
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
    onColorChanged();
}

void Node::setZOrder(int z) {
    // Without this return, setting the same z again would move the node in front of its equals.
    if (z == zOrder_) return;
    zOrder_ = z;
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->insertByZ(this);
}

void Node::insertByZ(Node* child) {
    // upper_bound finds the place after all equal z, so a new 0 among 0, 0, 1 goes third. It needs
    // the list to be sorted already.
    children_.emplace(std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_), child);
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::addChild(Node* child, int z) {
    if (!child) return;
    // Also covers a child that is already ours: it leaves, gets onExit if it was running, and is
    // inserted anew.
    child->removeFromParent(false);
    child->parent_ = this;
    child->zOrder_ = z;
    insertByZ(child);
    // The parent must be set by now, since enter() looks at its running_. If this node has not
    // finished entering, its own finishEntering() will reach the child later.
    if (running_) child->enter();
    if (entryFinished_) child->finishEntering();
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->setTag(tag);
    addChild(child, z);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // Runs while parent_ is still set, so onExit can still reach the parent.
    child->exit();
    if (cleanup) child->endActionsAndTimers();
    child->parent_ = nullptr;
    std::erase(children_, child);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back());
}

void Node::forEachVisible(const std::function<void(Node&)>& visit) {
    if (!visible_) return;
    auto child = children_.begin();
    // The sorted list lets one iterator serve both halves: negative z before this node, the rest
    // after it. `visit` must not add or remove children here, as that would invalidate the
    // iterator.
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->forEachVisible(visit);
    visit(*this);
    for (; child != children_.end(); ++child) (*child)->forEachVisible(visit);
}

void Node::drawTree(DrawList& list, const Transform& parentToScreen) {
    if (!visible_) return;
    const Transform toScreen = parentToScreen * transform();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->drawTree(list, toScreen);
    draw(list, toScreen);
    for (; child != children_.end(); ++child) (*child)->drawTree(list, toScreen);
}

void Node::runAction(Action* action) {
    if (!action) return;
    // An action that has a target is stopped there and dropped from that node's list first, so it
    // does not stand in two lists.
    if (action->target()) action->target()->stopAction(action);
    actions_.emplace_back(action);
    action->start(this);
    Scheduler::instance().add(action);
}

void Node::stopAction(Action* action) {
    action->stop();
    std::erase(actions_, action);
}

void Node::stopAllActions() {
    for (Action* action : actions_) action->stop();
    actions_.clear();
}

void Node::schedule(std::string_view name, float interval, TimerCallback callback) {
    startTimer(make<Timer>(*this, name, interval, Timer::Firing::Repeatedly, std::move(callback)));
}

void Node::scheduleEveryFrame(std::string_view name, TimerCallback callback) {
    schedule(name, 0, std::move(callback));
}

void Node::scheduleOnce(std::string_view name, float delay, TimerCallback callback) {
    startTimer(make<Timer>(*this, name, delay, Timer::Firing::Once, std::move(callback)));
}

void Node::startTimer(Timer* timer) {
    // Keeps names unique in timers_, which lets unschedule() and isScheduled() stop at the first
    // match.
    unschedule(timer->name());
    timers_.emplace_back(timer);
    Scheduler::instance().add(timer);
}

void Node::unschedule(std::string_view name) {
    const auto found = std::ranges::find(timers_, name, &Timer::name);
    if (found == timers_.end()) return;
    (*found)->stop();
    timers_.erase(found);
}

void Node::unscheduleAll() {
    for (Timer* timer : timers_) timer->stop();
    timers_.clear();
}

bool Node::isScheduled(std::string_view name) const {
    return std::ranges::find(timers_, name, &Timer::name) != timers_.end();
}

// A notification may add or remove children, so each is told only while it is still ours, and each
// operation does nothing for a child that was brought up to date when it was added.
void Node::forEachChild(void (Node::*operation)()) {
    // The copy keeps the loop valid while children_ changes, and its Refs keep each child alive
    // until the loop ends.
    for (Node* child : std::vector(children_)) {
        if (child->parent_ == this) (child->*operation)();
    }
}

void Node::enter() {
    if (parent_ && !parent_->running_) return;  // An earlier notification took the parent out of the scene.
    // The flag is set before onEnter(), so a child added there enters through addChild(), and the
    // pass below then finds it running and returns.
    if (std::exchange(running_, true)) return;
    onEnter();
    forEachChild(&Node::enter);
}

void Node::finishEntering() {
    // A node that onEnter() or a sibling took out of the scene is no longer running and is not
    // told.
    if (!running_ || std::exchange(entryFinished_, true)) return;
    onEnterTransitionFinished();
    forEachChild(&Node::finishEntering);
}

void Node::startExiting() {
    // No flag guards this one: each call notifies the whole branch again.
    onExitTransitionStarted();
    forEachChild(&Node::startExiting);
}

void Node::exit() {
    // The flag falls before onExit(), so a child added there is not entered. A node that never
    // entered gets no onExit().
    if (!std::exchange(running_, false)) return;
    entryFinished_ = false;
    onExit();
    forEachChild(&Node::exit);
}

void Node::endActionsAndTimers() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : children_) child->endActionsAndTimers();
}

}  // namespace engine
