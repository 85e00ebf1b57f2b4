/*
 * Checks positions computed from the window size and from a reference node, and the hit test on a
 * node's box. Layout keeps its measures in static members, so a test that depends on the window
 * calls init first. The nodes are scaled by two, yet the expected numbers use the plain content
 * size, which shows that the scale is ignored.
 */
#include <gtest/gtest.h>

#include "services/layout/BTouchHelper.h"
#include "services/layout/Layout.h"
#include "services/layout/LayoutUtils.h"

namespace vortle {
namespace {

using engine::Node;
using engine::Vec2;
using Place = LayoutUtils;

Node* box(Vec2 position, engine::Size size) {
    Node* node = Node::create();
    node->setPosition(position);
    node->setContentSize(size);
    node->setScale(2);
    return node;
}

TEST(Layout, FollowsTheWindowByTruncating) {
    Layout::init(720.9f, 1280.9f);
    EXPECT_EQ(Layout::LEVEL_MAX_Y, 887);
    EXPECT_EQ(Layout::LEVEL_MIN_X, 144);
    // This is 100 * 720 / 640. Had the width stayed at 720.9, it would be about 112.64.
    EXPECT_EQ(Layout::toLocalXPix(100), 112.5f);

    Layout::init(640, 1136);
    EXPECT_EQ(Layout::LEVEL_MAX_Y, 788);
    EXPECT_EQ(Layout::LEVEL_MIN_X, 104);
    EXPECT_FLOAT_EQ(Layout::BUBBLE_VELOCITY, 1385.3658f);
}

TEST(LayoutUtils, PlacesAgainstTheScreen) {
    Layout::init(640, 1136);
    // Offsets from a screen edge point inwards and leave room for half the node: on the right x is
    // 640 - 3 - 20 = 617. At the centre of the top and bottom edges the first number is the
    // distance from the edge and the second the shift along it, giving 320 + 7 and 1136 - 3 - 10.
    const std::pair<void (*)(Node*, int, int), Vec2> cases[] = {
        {Place::toCentre, {323, 575}},      {Place::toCentreTop, {327, 1123}},
        {Place::toCentreRight, {617, 575}}, {Place::toCentreBottom, {327, 13}},
        {Place::toCentreLeft, {23, 575}},   {Place::toLeftTop, {23, 1119}},
        {Place::toRightTop, {617, 1119}},   {Place::toRightBottom, {617, 17}},
        {Place::toLeftBottom, {23, 17}},
    };
    for (int row = 0; const auto& [place, expected] : cases) {
        Node* node = box({}, {40, 20});
        place(node, 3, 7);
        EXPECT_EQ(node->position(), expected) << "row " << row;
        ++row;
    }
}

TEST(LayoutUtils, PlacesAgainstANodeByUnscaledSizes) {
    const Node* ref = box({300, 500}, {400, 200});
    // The reference spans x 100 to 500 and y 400 to 600. The on functions put the node's centre at
    // the edge plus the offsets, 600 + 7 = 607. The in functions keep it inside, 600 - 3 - 10 =
    // 587, and the out functions beyond, 600 + 3 + 10 = 613.
    const std::pair<void (*)(const Node*, Node*, int, int), Vec2> cases[] = {
        {Place::onCentreTop, {303, 607}},     {Place::onCentreRight, {503, 507}},
        {Place::onCentreBottom, {303, 407}},  {Place::onCentreLeft, {103, 507}},
        {Place::onLeftTop, {103, 607}},       {Place::onRightTop, {503, 607}},
        {Place::onRightBottom, {503, 407}},   {Place::onLeftBottom, {103, 407}},
        {Place::inCentreTop, {307, 587}},     {Place::inCentreRight, {477, 507}},
        {Place::inCentreBottom, {307, 413}},  {Place::inCentreLeft, {123, 507}},
        {Place::inLeftTop, {123, 583}},       {Place::inRightTop, {477, 583}},
        {Place::inRightBottom, {477, 417}},   {Place::inLeftBottom, {123, 417}},
        {Place::outCentreTop, {307, 613}},    {Place::outCentreRight, {523, 507}},
        {Place::outCentreBottom, {307, 387}}, {Place::outCentreLeft, {77, 507}},
        {Place::inCentre, {303, 507}},
    };
    for (int row = 0; const auto& [place, expected] : cases) {
        Node* node = box({}, {40, 20});
        place(ref, node, 3, 7);
        EXPECT_EQ(node->position(), expected) << "row " << row;
        ++row;
    }
}

TEST(BTouchHelper, CountsTheEdgesOfTheUnscaledBox) {
    // The unscaled box spans x 80 to 120 and y 90 to 110, so the first point is its very corner.
    // With the scale applied, 121 would be inside too.
    const Node* tile = box({100, 100}, {40, 20});
    EXPECT_TRUE(BTouchHelper::isTouch(tile, {120, 90}));
    EXPECT_FALSE(BTouchHelper::isTouch(tile, {121, 100}));
}

}  // namespace
}  // namespace vortle
