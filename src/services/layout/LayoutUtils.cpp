/*
 * Reduces each placement to a few vector sums. A direction such as `kLeftTop` picks a point on the
 * screen or on the reference node, and the node is then either centred on that point or pushed off
 * it by half its own size, so that its edge or corner lands there. Sizes and positions are read
 * once, at the call, so a node has to be placed again after it or its reference changes, and
 * references must be placed before the nodes that hang on them.
 */
#include "services/layout/LayoutUtils.h"

#include "engine/scene/Node.h"
#include "services/layout/Layout.h"

namespace vortle {
namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;

// An anchor point, as its direction from the centre of a rectangle.
constexpr Vec2 kCentre{0, 0};
// y grows upwards, so top is positive.
constexpr Vec2 kTop{0, 1};
constexpr Vec2 kRight{1, 0};
constexpr Vec2 kBottom{0, -1};
constexpr Vec2 kLeft{-1, 0};
// Sums of two sides give the corners: left and top make (-1, 1).
constexpr Vec2 kLeftTop = kLeft + kTop;
constexpr Vec2 kRightTop = kRight + kTop;
constexpr Vec2 kRightBottom = kRight + kBottom;
constexpr Vec2 kLeftBottom = kLeft + kBottom;

// Offset from a rectangle's centre to its anchor point: for the right top corner of a 100 by 40
// node, (50, 20).
Vec2 towards(Vec2 anchor, Size size) {
    return {anchor.x * size.width / 2, anchor.y * size.height / 2};
}

// Holds only for a reference anchored at its centre, since the half size is added to its position.
Vec2 pointOf(const Node* ref, Vec2 anchor) {
    return ref->position() + towards(anchor, ref->contentSize());
}

// The screen's origin is its left bottom corner, so a negative direction gives 0, a positive one
// the full size and zero the half. Before `Layout::init` has run, each of these is 0.
Vec2 pointOfScreen(Vec2 anchor) {
    const auto pick = [](float side, int middle, int end) { return side == 0 ? middle : side > 0 ? end : 0; };
    return {pick(anchor.x, Layout::HALF_WIDTH, Layout::WIDTH),
            pick(anchor.y, Layout::HALF_HEIGHT, Layout::HEIGHT)};
}

// Puts the node's own edge at a point, moved in from it by `inset` and along it by `shift`.
void alignEdge(Node* node, Vec2 edge, Vec2 point, int inset, int shift) {
    // Depends on the axis alone, so a positive shift goes right on both the top and bottom edges,
    // and up on both the left and right ones.
    const Vec2 along = edge.x == 0 ? kRight : kTop;
    // Subtracting the edge direction moves the node inwards whichever edge it is. On the right
    // edge of a 640 wide screen, a 100 wide node with an inset of 10 gets x = 640 - 50 - 10 = 580.
    node->setPosition(point - towards(edge, node->contentSize()) - edge * static_cast<float>(inset) +
                      along * static_cast<float>(shift));
}

// Multiplies each inset by the corner's sign, so positive insets lead inwards at all four corners.
// At the left top of a 1136 high screen, a 100 by 40 node with insets 10 and 20 lands on (60,
// 1096).
void alignCorner(Node* node, Vec2 corner, Vec2 point, Vec2 inset) {
    node->setPosition(point - towards(corner, node->contentSize()) -
                      Vec2(corner.x * inset.x, corner.y * inset.y));
}

}  // namespace

void LayoutUtils::toCentre(Node* node, int dx, int dy) {
    node->setPosition(pointOfScreen(kCentre) + Vec2(dx, dy));
}

void LayoutUtils::toCentreTop(Node* node, int inset, int shift) {
    alignEdge(node, kTop, pointOfScreen(kTop), inset, shift);
}

void LayoutUtils::toCentreRight(Node* node, int inset, int shift) {
    alignEdge(node, kRight, pointOfScreen(kRight), inset, shift);
}

void LayoutUtils::toCentreBottom(Node* node, int inset, int shift) {
    alignEdge(node, kBottom, pointOfScreen(kBottom), inset, shift);
}

void LayoutUtils::toCentreLeft(Node* node, int inset, int shift) {
    alignEdge(node, kLeft, pointOfScreen(kLeft), inset, shift);
}

void LayoutUtils::toLeftTop(Node* node, int insetX, int insetY) {
    alignCorner(node, kLeftTop, pointOfScreen(kLeftTop), {insetX, insetY});
}

void LayoutUtils::toRightTop(Node* node, int insetX, int insetY) {
    alignCorner(node, kRightTop, pointOfScreen(kRightTop), {insetX, insetY});
}

void LayoutUtils::toRightBottom(Node* node, int insetX, int insetY) {
    alignCorner(node, kRightBottom, pointOfScreen(kRightBottom), {insetX, insetY});
}

void LayoutUtils::toLeftBottom(Node* node, int insetX, int insetY) {
    alignCorner(node, kLeftBottom, pointOfScreen(kLeftBottom), {insetX, insetY});
}

// The `on` group ignores the node's own size: its centre goes on the point, so without an offset
// half of it hangs over the reference's edge. Here dx and dy are plain right and up offsets, not
// insets.
void LayoutUtils::onCentreTop(const Node* ref, Node* node, int dx, int dy) {
    node->setPosition(pointOf(ref, kTop) + Vec2(dx, dy));
}

void LayoutUtils::onCentreRight(const Node* ref, Node* node, int dx, int dy) {
    node->setPosition(pointOf(ref, kRight) + Vec2(dx, dy));
}

void LayoutUtils::onCentreBottom(const Node* ref, Node* node, int dx, int dy) {
    node->setPosition(pointOf(ref, kBottom) + Vec2(dx, dy));
}

void LayoutUtils::onCentreLeft(const Node* ref, Node* node, int dx, int dy) {
    node->setPosition(pointOf(ref, kLeft) + Vec2(dx, dy));
}

void LayoutUtils::onLeftTop(const Node* ref, Node* node, int dx, int dy) {
    node->setPosition(pointOf(ref, kLeftTop) + Vec2(dx, dy));
}

void LayoutUtils::onRightTop(const Node* ref, Node* node, int dx, int dy) {
    node->setPosition(pointOf(ref, kRightTop) + Vec2(dx, dy));
}

void LayoutUtils::onRightBottom(const Node* ref, Node* node, int dx, int dy) {
    node->setPosition(pointOf(ref, kRightBottom) + Vec2(dx, dy));
}

void LayoutUtils::onLeftBottom(const Node* ref, Node* node, int dx, int dy) {
    node->setPosition(pointOf(ref, kLeftBottom) + Vec2(dx, dy));
}

// Centre on centre, so neither size matters.
void LayoutUtils::inCentre(const Node* ref, Node* node, int dx, int dy) {
    node->setPosition(ref->position() + Vec2(dx, dy));
}

// The same edge is named twice, once for the node and once for the reference, which keeps the node
// inside.
void LayoutUtils::inCentreTop(const Node* ref, Node* node, int inset, int shift) {
    alignEdge(node, kTop, pointOf(ref, kTop), inset, shift);
}

void LayoutUtils::inCentreRight(const Node* ref, Node* node, int inset, int shift) {
    alignEdge(node, kRight, pointOf(ref, kRight), inset, shift);
}

void LayoutUtils::inCentreBottom(const Node* ref, Node* node, int inset, int shift) {
    alignEdge(node, kBottom, pointOf(ref, kBottom), inset, shift);
}

void LayoutUtils::inCentreLeft(const Node* ref, Node* node, int inset, int shift) {
    alignEdge(node, kLeft, pointOf(ref, kLeft), inset, shift);
}

void LayoutUtils::inLeftTop(const Node* ref, Node* node, int insetX, int insetY) {
    alignCorner(node, kLeftTop, pointOf(ref, kLeftTop), {insetX, insetY});
}

void LayoutUtils::inRightTop(const Node* ref, Node* node, int insetX, int insetY) {
    alignCorner(node, kRightTop, pointOf(ref, kRightTop), {insetX, insetY});
}

void LayoutUtils::inRightBottom(const Node* ref, Node* node, int insetX, int insetY) {
    alignCorner(node, kRightBottom, pointOf(ref, kRightBottom), {insetX, insetY});
}

void LayoutUtils::inLeftBottom(const Node* ref, Node* node, int insetX, int insetY) {
    alignCorner(node, kLeftBottom, pointOf(ref, kLeftBottom), {insetX, insetY});
}

// Opposite edges meet: the node's bottom is put at the reference's top. Inwards from a bottom edge
// is up, so the inset becomes a gap. With the reference at y = 500 and 100 high, a 40 high node
// and a gap of 10 give 550 + 20 + 10 = 580.
void LayoutUtils::outCentreTop(const Node* ref, Node* node, int gap, int shift) {
    alignEdge(node, kBottom, pointOf(ref, kTop), gap, shift);
}

void LayoutUtils::outCentreRight(const Node* ref, Node* node, int gap, int shift) {
    alignEdge(node, kLeft, pointOf(ref, kRight), gap, shift);
}

void LayoutUtils::outCentreBottom(const Node* ref, Node* node, int gap, int shift) {
    alignEdge(node, kTop, pointOf(ref, kBottom), gap, shift);
}

void LayoutUtils::outCentreLeft(const Node* ref, Node* node, int gap, int shift) {
    alignEdge(node, kRight, pointOf(ref, kLeft), gap, shift);
}

}  // namespace vortle
