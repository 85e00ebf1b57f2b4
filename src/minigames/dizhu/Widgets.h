// The buttons and labels of the card game, and the placing of its nodes.
#pragma once

#include <string_view>

#include "engine/scene/Place.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/MenuItem.h"

namespace dizhu {

/// A button from image files. It darkens while pressed.
engine::MenuItem* customMenuItem(std::string_view normalPicture, std::string_view disabledPicture,
                                 std::function<void()> callback);
/// The same from frames of a loaded sheet.
engine::MenuItem* customMenuItemWithSpriteFrameName(std::string_view normalFrame,
                                                    std::string_view disabledFrame,
                                                    std::function<void()> callback);

engine::Label* makeLabel(std::string_view text, float size, engine::Color color = engine::kWhite);

using engine::place;

engine::Sprite* placeFile(engine::Node& parent, std::string_view file, engine::Vec2 position, int z = 0);
engine::Sprite* placeFrame(engine::Node& parent, std::string_view frame, engine::Vec2 position, int z = 0);

}  // namespace dizhu
