// What the runner's screens have in common: pictures drawn at twice the size they are shown at, and pages
// that turn from one screen to the next.
#pragma once

#include <string_view>

#include "engine/ui/MenuItem.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

namespace candy {

inline constexpr float kPictureScale = 0.5F;
/// The time that a menu or a message takes to grow from nothing.
inline constexpr float kPopInSeconds = 0.5F;

engine::Sprite* makePicture(std::string_view file, engine::Vec2 position);
engine::MenuItem* makeButton(std::string_view normal, std::string_view selected, engine::Vec2 position,
                             engine::MenuItem::Callback callback);

void turnForwardTo(engine::Scene* scene);
void turnBackTo(engine::Scene* scene);

}  // namespace candy
