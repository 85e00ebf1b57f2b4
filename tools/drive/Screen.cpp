/*
 * Turns the running scene into lists of what is shown and what can be tapped. Both come from a
 * walk over the visible nodes in drawing order, filtered by areaOnScreen, so the last match in a
 * search is the front-most. With no running scene the lists are empty and the searches give null.
 * The node pointers are borrowed from the scene.
 */
#include "drive/Screen.h"

#include <algorithm>
#include <optional>

#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/MenuItem.h"

namespace drive::screen {
namespace {

using engine::MenuItem;
using engine::Node;
using engine::Rect;
using engine::Vec2;

/// The upright box around the node, cut to the screen; nothing when it lies outside.
std::optional<Rect> areaOnScreen(const Node& node) {
    const auto [width, height] = node.contentSize();
    const engine::Transform toScreen = node.worldTransform();
    // Under rotation any corner may become the lowest or highest, so all four are transformed and
    // the extremes kept.
    Vec2 low = toScreen.apply({});
    Vec2 high = low;
    for (const Vec2 corner : {Vec2(width, 0), Vec2(width, height), Vec2(0, height)}) {
        const Vec2 point = toScreen.apply(corner);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    const engine::Size screen = engine::Director::instance().shownSize();
    // A box that only touches the screen's edge counts as outside. Written as a negation, the test
    // also turns away a box whose bounds are NaN.
    if (!(high.x > 0 && high.y > 0 && low.x < screen.width && low.y < screen.height)) return std::nullopt;

    // A node that spans x from -20 to 60 is cut to 0 to 60, so centreOf gives 30 and not 20.
    low = {std::max(low.x, 0.0f), std::max(low.y, 0.0f)};
    return Rect(low, {std::min(high.x, screen.width) - low.x, std::min(high.y, screen.height) - low.y});
}

void forEachVisible(const std::function<void(Node&)>& visit) {
    if (Node* scene = engine::Director::instance().runningScene()) scene->forEachVisible(visit);
}

std::optional<Item> itemOf(Node& node) {
    if (const auto* label = dynamic_cast<engine::Label*>(&node))
        return Item{Item::Kind::Text, label->text(), &node};
    const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
    // A sprite without a frame is no item, though nodes below it are still visited on their own.
    if (sprite && sprite->frame()) return Item{Item::Kind::Picture, stableName(sprite->pictureName()), &node};
    return std::nullopt;
}

bool isNamed(const Item& item, std::string_view name) {
    // The slash makes "logo.png" match "ui/logo.png" but not "biglogo.png". A label's text has to
    // match in full.
    return item.name == name ||
           (item.kind == Item::Kind::Picture && item.name.ends_with("/" + std::string(name)));
}

bool shows(Node& button, std::string_view name) {
    bool found = false;
    button.forEachVisible([&](Node& node) {
        const auto item = itemOf(node);
        found = found || (item && isNamed(*item, name));
    });
    return found;
}

bool isWorkingButton(const Node& node) {
    const auto* item = dynamic_cast<const MenuItem*>(&node);
    // Touches may be taken by the item itself or by its parent, so either one being enabled is
    // enough.
    return item && item->isEnabled() && (item->isTouchEnabled() || item->parent()->isTouchEnabled());
}

}  // namespace

std::vector<Item> items() {
    std::vector<Item> found;
    forEachVisible([&](Node& node) {
        auto item = itemOf(node);
        if (item && node.opacity() > 0 && areaOnScreen(node)) found.push_back(std::move(*item));
    });
    return found;
}

Node* find(std::string_view name) {
    Node* frontMost = nullptr;
    for (const Item& item : items()) {
        if (isNamed(item, name)) frontMost = item.node;
    }
    return frontMost;
}

std::vector<Node*> buttons() {
    std::vector<Node*> found;
    forEachVisible([&](Node& node) {
        if (isWorkingButton(node) && areaOnScreen(node)) found.push_back(&node);
    });
    return found;
}

Node* findButton(std::string_view name) {
    Node* frontMost = nullptr;
    for (Node* button : buttons()) {
        if (shows(*button, name)) frontMost = button;
    }
    return frontMost ? frontMost : find(name);
}

Vec2 centreOf(const Node& node) {
    const auto area = areaOnScreen(node);
    // A node wholly off the screen has no visible part to aim at, so its own position is used.
    return area ? area->centre() : node.worldPosition();
}

std::string stableName(std::string_view file) {
    const std::string& folder = engine::files::writableDirectory();
    // A name that does not start with the folder is returned whole.
    return std::string(file.substr(file.starts_with(folder) ? folder.size() : 0));
}

}  // namespace drive::screen
