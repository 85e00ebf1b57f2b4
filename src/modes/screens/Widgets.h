// Shorthands for filling a screen. Each adds a new node to a parent and answers it.
#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace vortle {

/// A frame of a loaded sheet.
engine::Sprite* addPicture(engine::Node* parent, std::string_view frame, int z, engine::Vec2 position = {});

/// A text in a bitmap font.
engine::Label* addLabel(engine::Node* parent, std::string_view text, const char* font, int z,
                        engine::Vec2 position = {});

/// "earned/possible" with a star to its right, centred across the screen at this height.
void addStarTotal(engine::Node* parent, int earned, int possible, int y);

}  // namespace vortle
