// The keys that reach the game.
#pragma once

namespace engine {

enum class Key { Back = 6, Menu = 18, Left = 26, Right = 27, Up = 28, Down = 29 };

}  // namespace engine
