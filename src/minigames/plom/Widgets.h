// The pictures, labels and text buttons that the game's three screens are made of. Places are given in
// fractions of the window.
#pragma once

#include <string_view>

#include "engine/text/Label.h"
#include "engine/ui/MenuItem.h"

namespace plom {

inline constexpr std::string_view kHandwriting = "fonts/Marker Felt.ttf";

/// A picture from the window's lower-left corner.
engine::Node* makeBackdrop(std::string_view file);
engine::Label* makeLabel(std::string_view text, std::string_view font, float size, engine::Color color,
                         engine::Vec2 place);
engine::MenuItem* makeTextButton(std::string_view text, engine::Color color, engine::Vec2 place,
                                 engine::MenuItem::Callback callback);

}  // namespace plom
