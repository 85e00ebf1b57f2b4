/*
 * Picks random deeds and passes them to the driver, which takes the steps. The choices all draw on
 * dice_ by way of below, so repeating a run from its seed depends on keeping the number and order
 * of the draws.
 */
#include "drive/Monkey.h"

#include <algorithm>
#include <array>

#include "drive/Screen.h"
#include "engine/scene/Director.h"

namespace drive {
namespace {

using engine::Key;

enum class Deed { Tap, TapButton, Drag, Key, Wait };

/// Some taps are aimed, as blind ones would seldom hit a small button.
constexpr std::array kDeeds{Deed::Tap,  Deed::Tap,  Deed::Tap, Deed::Tap,  Deed::TapButton,
                            Deed::Drag, Deed::Drag, Deed::Key, Deed::Wait, Deed::Wait};
constexpr std::array kKeys{Key::Back, Key::Menu, Key::Left, Key::Right, Key::Up, Key::Down};
constexpr int kStepsInLongestWait = 30;

}  // namespace

void Monkey::play(int eventCount) {
    for (int i = 0; i < eventCount && !driver_.hasExited(); ++i) playOne();
}

void Monkey::playOne() {
    // Repeated entries in kDeeds weight the choice: of ten, four are blind taps, one an aimed tap,
    // two drags, one a key and two waits.
    switch (kDeeds[below(kDeeds.size())]) {
        case Deed::Tap: return driver_.tap(anyPoint());
        case Deed::TapButton: return driver_.tap(anyButton());
        case Deed::Key: return driver_.key(kKeys[below(kKeys.size())]);
        case Deed::Wait: return driver_.step(1 + below(kStepsInLongestWait));
        case Deed::Drag: {
            // Drawn in a statement of its own, since the order in which arguments are evaluated is
            // unspecified and could swap the two ends.
            const engine::Vec2 from = anyPoint();
            return driver_.drag(from, anyPoint());
        }
    }
}

void Monkey::playPastButtons() {
    const Deed deed = kDeeds[below(kDeeds.size())];
    const engine::Vec2 point = anyPoint();
    const auto isHit = [point](const engine::Node* button) { return button->containsWorldPoint(point); };
    if (deed == Deed::Wait || std::ranges::any_of(screen::buttons(), isHit)) {
        driver_.step(1 + below(kStepsInLongestWait));
    } else if (deed == Deed::Drag) {
        driver_.drag(point, anyPoint());
    } else {
        // TapButton and Key end up here too, as plain taps at a point that no button contains.
        driver_.tap(point);
    }
}

int Monkey::below(int count) {
    // The count must be above 0; the result runs from 0 to count - 1.
    return static_cast<int>(dice_() % count);
}

engine::Vec2 Monkey::anyPoint() {
    const engine::Size size = engine::Director::instance().shownSize();
    // Adding 1 lets points fall on the far edges: a width of 640 gives 0 to 640.
    return {below(static_cast<int>(size.width) + 1), below(static_cast<int>(size.height) + 1)};
}

engine::Vec2 Monkey::anyButton() {
    const std::vector<engine::Node*> buttons = screen::buttons();
    return buttons.empty() ? anyPoint() : screen::centreOf(*buttons[below(static_cast<int>(buttons.size()))]);
}

}  // namespace drive
