/*
 * Runs actions on nodes of a live scene and checks the nodes after a given number of steps. The
 * expected values take one step as a sixtieth of a second, so step(30) is half a second. Callbacks
 * report through the fixture's events string, which shows what ran and in what order.
 */
#include "StageTest.h"
#include "engine/render/Animation.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using ActionTest = StageTest;

TEST_F(ActionTest, TweensPassTheirMiddleAndReverseToTheStart) {
    struct Case {
        Ref<Action> action;
        float (*read)(Node&);
        float middle;
        float end;
    };
    const auto x = [](Node& node) { return node.position().x; };
    // The middle is the value after half a second, for a node that starts at x = 10. easeIn with 2
    // squares the time, so 0.5 becomes 0.25, a quarter of 40, and x is 20. The sequence has
    // finished its 26 and done 0.24 / 0.74 of the 74, which is 24, so x is 60.
    const Case cases[] = {
        {act::moveBy(1, {40, 0}), x, 30, 50},
        {act::easeIn(act::moveBy(1, {40, 0}), 2), x, 20, 50},
        {act::easeSineOut(act::moveBy(1, {40, 0})), x, 38.284f, 50},
        {act::sequence({act::moveBy(0.26f, {26, 0}), act::moveBy(0.74f, {74, 0})}), x, 60, 110},
        {act::spawn({act::delay(0.2f), act::moveBy(1, {40, 0})}), x, 30, 50},
        {act::repeat(act::moveBy(0.01f, {1, 0}), 100), x, 60, 110},
        {act::jumpBy(1, {}, 100, 1), [](Node& node) { return node.position().y; }, 100, 0},
        {act::scaleBy(1, 4), [](Node& node) { return node.scaleY(); }, 2.5f, 4},
        {act::rotateBy(1, -90), [](Node& node) { return node.rotation(); }, -45, -90},
        {act::fadeOut(1), [](Node& node) { return static_cast<float>(node.opacity()); }, 127, 0},
    };
    for (const auto& [action, read, middle, end] : cases) {
        SCOPED_TRACE(middle);
        Node* node = add(Node::create(), {10, 0});
        const float start = read(*node);
        node->runAction(action);
        step(30);
        EXPECT_NEAR(read(*node), middle, 0.001);
        step(30);
        EXPECT_EQ(read(*node), end);
        EXPECT_EQ(node->runningActionCount(), 0);

        // A reverse has to retrace the path in time, not just ease the other way: the easeIn case
        // goes from 50 to 20 in its first half, where easing a move of -40 afresh would only reach
        // 40.
        node->runAction(action->reverse());
        step(30);
        EXPECT_NEAR(read(*node), middle, 0.001);
        step(30);
        EXPECT_EQ(read(*node), start);
    }
}

TEST_F(ActionTest, ACallbackThatRemovesItsNodeEndsTheSequenceAndTheNodeOutlivesIt) {
    const std::size_t before = Object::liveCount();
    Node* node = add(Node::create());
    // The tag is written after the removal, so the node must stay alive until the callback
    // returns. Neither "x" nor the sibling "y" may run after that.
    const auto leave = [&] {
        node->removeFromParent();
        node->setTag(7);
        events += std::to_string(node->tag());
    };
    node->runAction(
        act::spawn({act::sequence({act::call(leave), act::call(note("x"))}), act::call(note("y"))}));
    step();
    EXPECT_EQ(events, "7");
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(ActionTest, AnActionRunAgainStartsOverAndRunsOnce) {
    const Ref move = act::moveBy(1, {60, 0});
    Node* node = add(Node::create());
    node->runAction(move);
    step(10);
    node->stopAllActions();
    // The move covers one unit a step: the first run leaves x at 10 and the second adds ten from
    // there.
    node->runAction(move);
    step(10);
    EXPECT_THAT(node->position(), IsAt(20, 0));
}

TEST_F(ActionTest, EndlessRepeatsOfNothingDoNotHang) {
    scene->runAction(act::repeatForever(act::animate(nullptr)));
    scene->runAction(act::repeatForever(nullptr));
    step(2);
    EXPECT_EQ(scene->runningActionCount(), 1);
}

TEST_F(ActionTest, AnimateShowsEachFrameForItsDelayAndRestoresOnlyWhenAsked) {
    const auto frame = [](const char* name) { return SpriteFrame::create(name, nullptr, {0, 0, 1, 1}); };
    const auto play = [&](bool restores, auto arrange) {
        Sprite* sprite = add(Sprite::create(frame("-")));
        sprite->runAction(arrange(
            act::animate(Animation::create({frame("a"), frame("b"), frame("c")}, 2 / 60.f, restores))));
        std::string shown;
        for (int i = 0; i < 8; ++i) {
            step();
            shown += sprite->pictureName();
        }
        return shown;
    };
    // A frame lasts two steps and the elapsed time picks it, so step 1 shows a, steps 2 and 3 b,
    // steps 4 and 5 c. Step 6 ends the animation: c stays, "-" comes back, or the next round
    // begins with a.
    EXPECT_EQ(play(false, std::identity()), "abbccccc");
    EXPECT_EQ(play(true, std::identity()), "abbcc---");
    EXPECT_EQ(play(true, act::repeatForever), "abbccaab");
}

TEST_F(ActionTest, ABlinkStoppedEarlyLeavesTheNodeVisible) {
    Node* node = add(Node::create());
    node->runAction(act::sequence({act::blink(3, 10), act::hide()}));
    step(2);
    EXPECT_FALSE(node->isVisible());
    // The stop comes in a hidden phase of the blink, before hide() has its turn, so the node has
    // to be shown again.
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

}  // namespace
}  // namespace engine
