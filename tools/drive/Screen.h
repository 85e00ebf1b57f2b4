// What a player could see in the director's running scene. The nodes are good until the next step.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace drive::screen {

struct Item {
    enum class Kind { Picture, Text };

    Kind kind;
    /// The frame's or file's name, or the label's text.
    std::string name;
    engine::Node* node;
};

/// The visible sprites and labels that reach into the screen, in drawing order.
std::vector<Item> items();

/// The front-most of those with this name; null when there is none. A file's name may leave out its folder.
engine::Node* find(std::string_view name);

/// The buttons that a tap could press, in drawing order.
std::vector<engine::Node*> buttons();

/// What to tap for this name: a working button that shows it, else whatever does, since some screens test
/// touches against plain sprites. Null when nothing does.
engine::Node* findButton(std::string_view name);

/// The middle of as much of the node as is on the screen.
engine::Vec2 centreOf(const engine::Node& node);

/// A file's name without the writable directory, which differs from run to run.
std::string stableName(std::string_view file);

}  // namespace drive::screen
