/*
 * Checks the order, placement and life cycle of nodes and scenes. Witness layers write their
 * enter, exit and touch events into the fixture's string, which the scene change test reads and
 * empties after each stage. The string outlives the witnesses, because the fixture shuts the
 * director down before its members are destroyed.
 */
#include "StageTest.h"
#include "engine/ui/Menu.h"

namespace engine {
namespace {

using SceneGraphTest = StageTest;

/// Writes what happens to it, each event led by its letter.
class Witness : public Layer {
public:
    Witness(std::string& events, char letter) : events_(events), letter_(letter) { setTouchEnabled(true); }

    bool onTouchBegan(const Touch&) override {
        write("touch");
        return true;
    }

private:
    void onEnter() override { write("enter"); }
    void onEnterTransitionFinished() override { write("entered"); }
    void onExitTransitionStarted() override { write("leaving"); }
    void onExit() override { write("exit"); }
    // The parentheses matter: without them letter_ and ':' would be added as numbers.
    void write(const std::string& event) { events_ += letter_ + (':' + event) + ' '; }

    std::string& events_;
    char letter_;
};

TEST_F(SceneGraphTest, ChildrenGoByZThenByAddingWithNegativeZBehindTheParent) {
    scene->setTag(0);
    for (const auto& [tag, z] : {std::pair{1, 5}, {2, -1}, {3, 0}, {4, 5}, {5, 0}})
        scene->addChild(Node::create(), z, tag);
    // A change of z counts as being added anew, so 3 lands behind 1 and 4, which already had 5.
    // The visit goes 2, the parent 0, 5, then 1, 4, 3.
    scene->childByTag(3)->setZOrder(5);
    scene->forEachVisible([this](Node& node) { events += std::to_string(node.tag()); });
    EXPECT_EQ(events, "205143");
}

TEST_F(SceneGraphTest, NodesTurnClockwiseAboutTheirAnchorAndLayersAboutTheirCentre) {
    Layer* layer = add(Layer::create(), {10, 0});
    layer->setScale(0.5f);
    // The layer measures 200 x 100 and shrinks about its centre, which stays at (110, 50). Its
    // corner lies half of (100, 50) away from there, at (60, 25).
    EXPECT_THAT(layer->toWorld({100, 50}), IsAt(110, 50));
    EXPECT_THAT(layer->toWorld({}), IsAt(60, 25));
    EXPECT_THAT(Menu::create()->position(), IsAt(100, 50));

    Node* beam = Node::create();
    beam->setContentSize({4, 40});
    beam->setAnchor({0.5f, 0});
    beam->setRotation(90);
    layer->addChild(beam);
    // The top of the beam is 40 above its anchor, and after the clockwise turn 40 to the right of
    // it. The layer halves that to 20, so it ends at x = 60 + 20.
    EXPECT_THAT(beam->toWorld({2, 40}), IsAt(80, 25));
    EXPECT_THAT(beam->toLocal({80, 25}), IsAt(2, 40));
    EXPECT_THAT(beam->boundingBox().origin, IsAt(0, -2));
}

TEST_F(SceneGraphTest, ANodeThatLeavesAsItEntersLeavesNoChildRunning) {
    struct Shy : Node {
        void onEnter() override { removeFromParent(false); }
    };
    // Held here because the node drops out of the scene during its own entry.
    const Ref<Node> shy = make<Shy>();
    shy->addChild(Node::create());
    add(shy.get());
    EXPECT_FALSE(shy->children().front()->isRunning());
}

TEST_F(SceneGraphTest, ScenesChangeBetweenStepsAndTakeNoInputMeanwhile) {
    const auto touch = [this] { director.input().beginTouch({}); };
    // The fixture's empty scene plus one Witness is what each later scene should cost.
    const std::size_t objectsOfOneScene = Object::liveCount() + 1;
    director.replaceScene(Scene::createWith<Witness>(events, 'a'));
    EXPECT_EQ(events, "");
    step();
    touch();
    EXPECT_EQ(std::exchange(events, ""), "a:enter a:entered a:touch ");
    EXPECT_EQ(director.runningScene()->name(), "Witness");

    director.replaceScene(Scene::createWith<Witness>(events, 'b'), Transition::fade(0.1f));
    touch();
    step(5);
    touch();
    EXPECT_EQ(std::exchange(events, ""), "a:leaving b:enter ");

    director.replaceScene(Scene::createWith<Witness>(events, 'c'));
    // The third scene arrives one step before the six-step fade ends. The fade is then completed
    // at once, so b still gets its entered and leaving, and every enter is matched by an exit.
    step(2);
    touch();
    EXPECT_EQ(std::exchange(events, ""), "a:exit b:entered b:leaving b:exit c:enter c:entered c:touch ");
    EXPECT_EQ(Object::liveCount(), objectsOfOneScene);

    director.shutDown();
    EXPECT_EQ(events, "c:exit ");
    EXPECT_EQ(Object::liveCount(), 0U);
}

}  // namespace
}  // namespace engine
