/*
 * Sends touches and keys straight to the director's input router and checks which item or listener
 * answers. Each item appends its name to the fixture's events string, so the string gives both the
 * receivers and their order. Most checks need no step, as input is delivered within the call.
 */
#include "StageTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"

namespace engine {
namespace {

class InputTest : public StageTest {
protected:
    /// 20 x 20, in a menu of its own.
    MenuItem* addItem(const std::string& name, Vec2 position, int z = 0) {
        Node* picture = Node::create();
        picture->setContentSize({20, 20});
        MenuItem* item = MenuItem::create(picture, Node::create(), nullptr, note(name));
        item->setPosition(position);
        // Each item gets its own menu, so z sets the order of menus and a switch on the parent
        // affects this item alone.
        add(Menu::createAtOrigin({item}), {}, z);
        return item;
    }

    void drag(Vec2 from, Vec2 to) {
        input.beginTouch(from);
        input.moveTouch(to);
        input.endTouch(to);
    }
    void tap(Vec2 point) { drag(point, point); }

    InputRouter& input = director.input();
};

TEST_F(InputTest, ATouchGoesToTheFrontMostItemThatIsShownAndEnabled) {
    MenuItem* front = addItem("F", {50, 50}, 2);
    addItem("b", {50, 50}, 1);
    const std::function<void(bool)> switches[] = {
        [&](bool on) { front->setVisible(on); },
        [&](bool on) { front->setEnabled(on); },
        [&](bool on) { front->parent()->setVisible(on); },
        [&](bool on) { front->parent()->setTouchEnabled(on); },
        [&](bool on) { front->parent()->setScale(on ? 1 : 0); },
    };
    // Switched off, the front item lets the tap through to "b"; switched on again, it takes the
    // tap itself. Five switches therefore give "bF" five times.
    for (const auto& turn : switches) {
        for (const bool on : {false, true}) {
            turn(on);
            tap({59, 41});
        }
    }
    // The items reach from 40 to 60, so this tap just misses both and adds nothing.
    tap({61, 50});
    EXPECT_EQ(events, "bFbFbFbFbF");
}

TEST_F(InputTest, AnItemActsOnlyWhenTheTouchBeginsAndEndsOnIt) {
    addImage("button.png", 20, std::vector<Color>(400));
    add(Button::create("button.png", note("B")), {150, 50});
    MenuItem* item = addItem("I", {50, 50});
    for (const Vec2 centre : {Vec2(50, 50), Vec2(150, 50)}) {
        // The point (100, 50) is on neither control. Dragging out and dragging in must both do
        // nothing; only the third drag, which shifts but stays inside, counts.
        drag(centre, {100, 50});
        drag({100, 50}, centre);
        drag(centre, centre + Vec2(5, 5));
    }
    EXPECT_EQ(events, "IB");

    input.beginTouch({50, 50});
    EXPECT_FALSE(item->normalPicture()->isVisible());
    // Hiding the menu in mid-touch cancels the press: the picture comes back, but the item does
    // not act.
    item->parent()->setVisible(false);
    input.endTouch({50, 50});
    EXPECT_TRUE(item->normalPicture()->isVisible());
    EXPECT_EQ(events, "IB");
}

TEST_F(InputTest, KeysReachListenersWhilePausedButNotOnceTheSceneIsLeaving) {
    struct Listener : Node {
        void onKeyPressed(Key key) override { seen += 'v' + std::to_string(static_cast<int>(key)); }
        void onKeyReleased(Key key) override { seen += '^' + std::to_string(static_cast<int>(key)); }
        std::string seen;
    };
    auto* listener = add(make<Listener>());
    // Ignored, because the listener has not enabled keys yet.
    input.pressKey(Key::Up);
    listener->setKeysEnabled(true);
    director.pause();
    input.pressKey(Key::Left);
    input.releaseKey(Key::Back);
    director.replaceScene(Scene::create());
    input.releaseKey(Key::Menu);
    // 26 and 6 are the values of Left and Back. The release of Menu is dropped although no step
    // has run since the scene was replaced: asking for the change is enough to shut out keys.
    EXPECT_EQ(listener->seen, "v26^6");
}

}  // namespace
}  // namespace engine
